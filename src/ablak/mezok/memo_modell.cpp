#include "ablak/mezok/memo.h"

#include <QTextBlock>
#include <QTimer>
#include <algorithm>

#include "ablak/mezok/belso/memo_seged.h"
#include "szovegbe/kodlap.h"

namespace szk {

namespace memo {

QString Kep(const std::vector<Sorterkep::Sor>& sorok) {
  std::size_t hossz = 0;
  for (const auto& s : sorok) hossz += s.tartalom.size() + 1;
  std::string egyben;
  egyben.reserve(hossz);
  for (std::size_t i = 0; i < sorok.size(); ++i) {
    if (i > 0) egyben += '\n';
    egyben += sorok[i].tartalom;
  }
  return Dekodol(Nezet(egyben));
}

// The bytes of document blocks b0..b1, converted in one go. Sets `hianyzo`
// when a character had to become "?".
std::vector<std::string> Tartalmak(const QTextBlock& b0, const QTextBlock& b1, bool& hianyzo) {
  QTextCursor c(b0);
  c.setPosition(b1.position() + b1.length() - 1, QTextCursor::KeepAnchor);
  // selectedText() keeps every character (a no-break space too) and puts
  // U+2029 between blocks; no block holds an LF, so LF can stand for it.
  QString t = c.selectedText();
  t.replace(QChar::ParagraphSeparator, QChar(u'\n'));
  bool h = false;
  const QByteArray k = Kodol(t, &h);
  hianyzo = hianyzo || h;
  std::vector<std::string> ki;
  qsizetype tol = 0;
  while (true) {
    const qsizetype ig = k.indexOf('\n', tol);
    ki.emplace_back(k.constData() + tol, std::size_t((ig < 0 ? k.size() : ig) - tol));
    if (ig < 0) break;
    tol = ig + 1;
  }
  return ki;
}

}  // namespace memo

using memo::Tartalmak;

// --- Keeping the model in step ---------------------------------------------

// The document changed at pane position `poz`: `torolt` characters went and
// `hozzaadott` came. The lines that held the removed range are replaced in
// the model by the blocks that now hold the added range.
void Memo::Valtozott(int poz, int torolt, int hozzaadott) {
  if (sajat_) return;
  programKijeloles_ = false;
  if (!extraSelections().isEmpty()) setExtraSelections({});  // a highlight of the old text
  const std::int64_t regiHossz = terkep_.DokHossz();
  const std::int64_t ujHossz = document()->characterCount() - 1;
  // Qt counts the document's final paragraph mark in some changes.
  const std::int64_t p = std::clamp<std::int64_t>(poz, 0, std::min(regiHossz, ujHossz));
  const std::int64_t toroltVeg = std::clamp<std::int64_t>(std::int64_t{poz} + torolt, p, regiHossz);
  const std::int64_t ujVeg = std::clamp<std::int64_t>(std::int64_t{poz} + hozzaadott, p, ujHossz);
  int elso = terkep_.SorDokPoz(p);
  int utolso = terkep_.SorDokPoz(toroltVeg);
  QTextBlock b0 = document()->findBlock(int(p));
  QTextBlock b1 = document()->findBlock(int(ujVeg));
  if (b0.blockNumber() != elso) {
    // Never expected; fall back to the whole text rather than drift.
    elso = 0;
    utolso = terkep_.SorDb() - 1;
    b0 = document()->begin();
    b1 = document()->lastBlock();
  }

  bool hianyzo = false;
  const std::vector<std::string> tartalmak = Tartalmak(b0, b1, hianyzo);
  std::vector<Sorterkep::Sor> uj;
  uj.reserve(tartalmak.size());
  for (std::size_t i = 0; i < tartalmak.size(); ++i)
    uj.push_back({i == 0 ? terkep_.Elotte(elso) : Sortores::CRLF, tartalmak[i]});

  const std::int64_t tol = terkep_.BajtKezdet(elso);
  const std::int64_t ig = terkep_.BajtKezdet(utolso) + terkep_.SorHossz(utolso);
  std::string regi = terkep_.Reszlet(tol, ig);
  terkep_.Csere(elso, utolso, uj);
  const int ujUtolso = elso + int(uj.size()) - 1;
  const std::int64_t hossz = terkep_.BajtKezdet(ujUtolso) + terkep_.SorHossz(ujUtolso) - tol;

  // Record only what changed, so that typing merges into one undo step.
  std::size_t eleje = 0;
  const std::string most = terkep_.Reszlet(tol, tol + hossz);
  while (eleje < regi.size() && eleje < most.size() && regi[eleje] == most[eleje]) ++eleje;
  std::size_t vege = 0;
  while (vege < regi.size() - eleje && vege < most.size() - eleje &&
         regi[regi.size() - 1 - vege] == most[most.size() - 1 - vege])
    ++vege;
  Feljegyez({tol + std::int64_t(eleje), regi.substr(eleje, regi.size() - eleje - vege),
             hossz - std::int64_t(eleje + vege)});
  if (hianyzo) Javit();
  Osszevon(elso - 1, ujUtolso + 1);
  for (int i = elso; i <= ujUtolso; ++i)
    if (terkep_.SorHossz(i) > kMaxSorHossz && !tagolasVar_) {
      tagolasVar_ = true;
      QTimer::singleShot(0, this, &Memo::Tagol);
    }
}

// Drops the pane break before line `sor` and puts `uj` in the model in
// place of lines sor - 1 .. utolso; the text's bytes stay, and so do the
// caret and the selection.
void Memo::TorestElhagy(int sor, int utolso, const std::vector<Sorterkep::Sor>& uj) {
  const KurzorBajt k = KurzorBajtban();
  QTextCursor t(document());
  t.setPosition(int(terkep_.DokKezdet(sor) - 1));
  t.setPosition(int(terkep_.DokKezdet(sor)), QTextCursor::KeepAnchor);
  sajat_ = true;
  t.removeSelectedText();
  sajat_ = false;
  terkep_.Csere(sor - 1, utolso, uj);
  KurzorVissza(k);
}

// Lines tol..ig after an edit, made as the text would be read anew:
void Memo::Osszevon(int tol, int ig) {
  // a soft break beside an empty line cuts nothing, so the two are one;
  for (int i = std::max(tol, 1); i <= ig + 1 && i < terkep_.SorDb(); ++i) {
    if (terkep_.Elotte(i) != Sortores::Puha ||
        (terkep_.SorHossz(i) != 0 && terkep_.SorHossz(i - 1) != 0))
      continue;
    TorestElhagy(i, i, {{terkep_.Elotte(i - 1), std::string(terkep_.Tartalom(i - 1)) +
                                                     std::string(terkep_.Tartalom(i))}});
    --i;
    --ig;
  }
  // a lone CR and a lone LF with an empty line between are the bytes CR LF.
  for (int i = std::max(tol, 1); i <= ig && i + 1 < terkep_.SorDb(); ++i) {
    if (terkep_.SorHossz(i) != 0 || terkep_.Elotte(i) != Sortores::CR ||
        terkep_.Elotte(i + 1) != Sortores::LF)
      continue;
    TorestElhagy(i, i + 1,
                 {{terkep_.Elotte(i - 1), std::string(terkep_.Tartalom(i - 1))},
                  {Sortores::CRLF, std::string(terkep_.Tartalom(i + 1))}});
    --ig;
  }
}

// one is: the text stays as it is, the caret and selection where they were.
void Memo::Tagol() {
  tagolasVar_ = false;
  const KurzorBajt k = KurzorBajtban();
  for (int i = terkep_.HosszuSor(0, kMaxSorHossz); i >= 0; i = terkep_.HosszuSor(i + 1, kMaxSorHossz)) {
    std::vector<Sorterkep::Sor> darabok = Sorterkep::Feloszt(terkep_.Tartalom(i));
    darabok.front().elotte = terkep_.Elotte(i);
    SorokatMutat(i, i, darabok);
    i += int(darabok.size()) - 1;
  }
  KurzorVissza(k);
}

// The caret and the selection's anchor as text offsets, which a change of
// pane lines alone leaves as they are.
Memo::KurzorBajt Memo::KurzorBajtban() const {
  const QTextCursor c = textCursor();
  return {BajtPoz(c.anchor()), BajtPoz(c.position())};
}

void Memo::KurzorVissza(const KurzorBajt& k) {
  QTextCursor c(document());
  c.setPosition(int(terkep_.DokPoz(k.horgony, false)));
  c.setPosition(int(terkep_.DokPoz(k.hely, false)), QTextCursor::KeepAnchor);
  setTextCursor(c);
}

// A character the code page lacks reached the document by a way the input
// filters do not cover: the model already holds "?", so show it too.
void Memo::Javit() {
  if (javitasVar_) return;
  javitasVar_ = true;
  QTimer::singleShot(0, this, [this] {
    javitasVar_ = false;
    for (QTextBlock b = document()->begin(); b.isValid(); b = b.next()) {
      const QString t = b.text();
      const QString tiszta = Tisztit(t);
      if (t == tiszta) continue;
      QTextCursor c(b);
      c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
      sajat_ = true;
      c.insertText(tiszta);
      sajat_ = false;
    }
  });
}

}  // namespace szk
