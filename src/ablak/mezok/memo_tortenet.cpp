#include "ablak/mezok/memo.h"

#include <QTextBlock>
#include <QTextCursor>

#include "ablak/mezok/belso/memo_seged.h"

// Undo and redo of the pane's edits, kept on the byte model.
namespace szk {

void Memo::Feljegyez(Lepes l) {
  if (l.regi.empty() && l.hossz == 0) return;  // nothing changed in the text
  for (const Lepes& u : ujra_) tortenetBajt_ -= u.regi.size();
  ujra_.clear();
  l.csoport = csoportban_ && !visszavonas_.empty() ? visszavonas_.back().csoport : ++csoportDb_;
  // Typing one character after another is undone as one step.
  if (egyesithet_ && !visszavonas_.empty()) {
    Lepes& elozo = visszavonas_.back();
    if (l.regi.empty() && elozo.regi.empty() && l.tol == elozo.tol + elozo.hossz) {
      elozo.hossz += l.hossz;
      return;
    }
  }
  tortenetBajt_ += l.regi.size();
  visszavonas_.push_back(std::move(l));
  Korlatoz();
}

// Drops the undo history's oldest groups while both histories together hold
// more than the budget, never its latest group. The redo history is left
// whole, so whatever was undone can be redone all the way.
void Memo::Korlatoz() {
  while (tortenetBajt_ > keret_ && !visszavonas_.empty() &&
         visszavonas_.front().csoport != visszavonas_.back().csoport) {
    const int csoport = visszavonas_.front().csoport;
    std::size_t n = 0;
    for (; n < visszavonas_.size() && visszavonas_[n].csoport == csoport; ++n)
      tortenetBajt_ -= visszavonas_[n].regi.size();
    visszavonas_.erase(visszavonas_.begin(), visszavonas_.begin() + std::ptrdiff_t(n));
  }
}

bool Memo::Visszavon() { return Alkalmaz(visszavonas_, ujra_); }
bool Memo::Ujra() { return Alkalmaz(ujra_, visszavonas_); }

// Takes the last step off `honnan`, puts its old bytes back, and leaves the
// step that reverses it on `hova`.
bool Memo::Alkalmaz(std::vector<Lepes>& honnan, std::vector<Lepes>& hova) {
  egyesithet_ = false;
  if (honnan.empty()) return false;
  const int csoport = honnan.back().csoport;
  while (!honnan.empty() && honnan.back().csoport == csoport) AlkalmazEgyet(honnan, hova);
  Korlatoz();
  return true;
}

bool Memo::AlkalmazEgyet(std::vector<Lepes>& honnan, std::vector<Lepes>& hova) {
  Lepes l = std::move(honnan.back());
  honnan.pop_back();
  tortenetBajt_ -= l.regi.size();
  const std::int64_t veg = l.tol + l.hossz;
  // The whole lines that hold the step; the first keeps the break before it.
  const int elso = terkep_.SorBajtPoz(l.tol);
  int utolso = terkep_.SorBajtPoz(veg);
  // A step that ends inside a break takes the line after it too.
  if (veg > terkep_.BajtKezdet(utolso) + terkep_.SorHossz(utolso)) ++utolso;
  const std::int64_t tol = terkep_.BajtKezdet(elso);
  const std::int64_t ig = terkep_.BajtKezdet(utolso) + terkep_.SorHossz(utolso);
  std::string uj = terkep_.Reszlet(tol, l.tol) + l.regi + terkep_.Reszlet(veg, ig);
  Lepes ellentett{l.tol, terkep_.Reszlet(l.tol, veg), static_cast<std::int64_t>(l.regi.size()),
                  l.csoport};
  std::vector<Sorterkep::Sor> sorok = Sorterkep::Feloszt(uj);
  sorok.front().elotte = terkep_.Elotte(elso);
  SorokatMutat(elso, utolso, sorok);
  Osszevon(elso - 1, elso + int(sorok.size()));
  tortenetBajt_ += ellentett.regi.size();
  hova.push_back(std::move(ellentett));
  QTextCursor c(document());
  c.setPosition(int(terkep_.DokPoz(l.tol + std::int64_t(l.regi.size()), true)));
  setTextCursor(c);
  return true;
}

// Replaces lines elso..utolso in the model and in the document.
void Memo::SorokatMutat(int elso, int utolso, const std::vector<Sorterkep::Sor>& uj) {
  QTextCursor c(document());
  c.setPosition(int(terkep_.DokKezdet(elso)));
  c.setPosition(int(terkep_.DokKezdet(utolso) + terkep_.SorHossz(utolso)), QTextCursor::KeepAnchor);
  sajat_ = true;
  c.insertText(memo::Kep(uj));
  sajat_ = false;
  terkep_.Csere(elso, utolso, uj);
}

}  // namespace szk
