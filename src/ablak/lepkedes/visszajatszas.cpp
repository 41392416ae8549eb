#include "ablak/lepkedes/visszajatszas.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <algorithm>

#include "ablak/alap/lepteto.h"
#include "ablak/mezok/tablacimke.h"

namespace szk {

Visszajatszo::Visszajatszo(Kijelzo& ablak, Lepteto& lepteto, const KeresesiAllapot& allapot)
    : ablak_(ablak), lepteto_(lepteto), allapot_(allapot) {
  // The live search goes on: what it shows is shown again.
  connect(&lepteto_, &Lepteto::tovabbEngedve, this, [this] {
    Visszater(Panel::KMP);
    Visszater(Panel::BM);
  });
}

void Visszajatszo::Indit(Lepesnaplo& naplo) { naplo_ = &naplo; }

std::size_t Visszajatszo::Meret(Panel p) const { return naplo_ ? naplo_->Meret(p) : 0; }

std::optional<std::size_t> Visszajatszo::Mutatott(Panel p) const {
  const std::size_t n = Meret(p);
  if (n == 0) return std::nullopt;
  const Sav& s = Sav_(p);
  return s.kovet ? n - 1 : std::min(s.mutatott, n - 1);
}

RogzitettLepes Visszajatszo::Lepes(Panel p, std::size_t i) const { return naplo_->Lepes(p, i); }

void Visszajatszo::Ugrik(Panel p, std::size_t i) {
  const std::size_t n = Meret(p);
  if (n == 0) return;
  i = std::min(i, n - 1);
  if (Fut(p) && i == n - 1) {  // the step the search waits on
    Visszater(p);
    return;
  }
  // Away from what the search shows: hold it first, as "Szünet" does.
  if (szunetek_ > 0) lepteto_.Tart();
  Sav& s = Sav_(p);
  s.kovet = false;
  s.mutatott = i;
  const RogzitettLepes l = naplo_->Lepes(p, i);
  // Showing a highlight focuses its pane; the keys stay where they were.
  QPointer<QWidget> fokusz = QApplication::focusWidget();
  ablak_.Kijelol(p, l.start, l.hossz);
  if (fokusz) fokusz->setFocus(Qt::OtherFocusReason);
  ablak_.Felirat(p, l.felirat);
  ablak_.Eltolas(p, LepesKiemeltje(p, l));  // the entry the step's sentence names
  emit valtozott(p);
}

void Visszajatszo::Elso(Panel p) { Ugrik(p, 0); }

void Visszajatszo::Elozo(Panel p) {
  const auto i = Mutatott(p);
  if (i) Ugrik(p, *i > 0 ? *i - 1 : 0);
}

void Visszajatszo::Kovetkezo(Panel p) {
  const auto i = Mutatott(p);
  if (i && *i + 1 < Meret(p)) Ugrik(p, *i + 1);
}

void Visszajatszo::Utolso(Panel p) {
  if (Meret(p) > 0) Ugrik(p, Meret(p) - 1);
}

void Visszajatszo::Visszater(Panel p, bool kijelolessel) {
  Sav& s = Sav_(p);
  if (s.kovet) return;
  s.kovet = true;
  if (kijelolessel && s.eloKijeloles) {
    QPointer<QWidget> fokusz = QApplication::focusWidget();
    ablak_.Kijelol(p, s.eloKijeloles->first, s.eloKijeloles->second);
    if (fokusz) fokusz->setFocus(Qt::OtherFocusReason);
  }
  if (s.eloFelirat) ablak_.Felirat(p, *s.eloFelirat);
  ablak_.Eltolas(p, s.eloKiemelt);
  emit valtozott(p);
}

void Visszajatszo::Torol(Panel p) {
  if (naplo_) naplo_->Torol(p);
  Sav& s = Sav_(p);
  SorokatTorol(s);
  // The highlight belonged to the old text; the caption and emphasis are
  // the live ones again.
  Visszater(p, false);
  emit valtozott(p);
}

// --- The trace table -----------------------------------------------------

void Visszajatszo::SorokatTorol(Sav& s) {
  s.sorok.clear();
  s.feldolgozott = 0;
  s.levagott = 0;
  ++s.torlesek;
}

const std::deque<IllesztesSor>& Visszajatszo::Sorok(Panel p) {
  Sav& s = Sav_(p);
  if (!naplo_) return s.sorok;
  const std::uint64_t eld = naplo_->Eldobott(p);
  const std::uint64_t vege = eld + naplo_->Meret(p);
  if (vege < s.feldolgozott) SorokatTorol(s);  // cleared meanwhile
  // Steps dropped for the record's limit take their rows with them.
  while (!s.sorok.empty() && s.sorok.front().utolso < eld) {
    s.sorok.pop_front();
    ++s.levagott;
  }
  if (!s.sorok.empty() && s.sorok.front().elso < eld) s.sorok.front().elso = eld;
  std::uint64_t tol = std::max(s.feldolgozott, eld);
  // The last row may have grown or learnt its outcome since: made again.
  if (!s.sorok.empty()) {
    tol = std::max(eld, s.sorok.back().elso);
    s.sorok.pop_back();
  }
  const auto m = std::int64_t(s.minta.size());
  for (std::uint64_t sz = tol; sz < vege; ++sz) {
    const RogzitettLepes l = naplo_->Lepes(p, std::size_t(sz - eld));
    const Magyarazat& x = l.lepes;
    const bool uj = x.fajta == Esemeny::Illeszt || x.fajta == Esemeny::Atlep ||
                    (p == Panel::BM && x.k == x.e) || s.sorok.empty() ||
                    s.sorok.back().eredmeny != IllesztesSor::Fut;
    if (uj) {
      IllesztesSor r;
      r.elso = sz;
      s.sorok.push_back(r);
    }
    IllesztesSor& r = s.sorok.back();
    r.utolso = sz;
    switch (x.fajta) {
      case Esemeny::Illeszt:
        r.kezdet = x.K;
        r.hasonlitas = 1;  // the comparison that ends the alignment, counted after it
        break;
      case Esemeny::Atlep:
        r.kezdet = std::int64_t{x.P} - m + 1;
        r.hasonlitas = 1;
        r.eredmeny = IllesztesSor::Atlepes;
        r.eltolas = x.T;
        break;
      default:
        r.kezdet = std::int64_t{x.P} - x.J + 1;
        if (!uj || p == Panel::BM) r.hasonlitas += 1;
        if (uj && p == Panel::KMP) r.hasonlitas = 2;
        if (x.fajta == Esemeny::Egyezik && x.J == 1) r.eredmeny = IllesztesSor::Talalat;
        if (x.fajta == Esemeny::Elter) r.eredmeny = IllesztesSor::Elteres;
        break;
    }
    if (l.eltol) {
      r.eredmeny = IllesztesSor::Elteres;
      r.eltolas = p == Panel::KMP ? l.eltol->K - l.eltol->k : l.eltol->K - l.eltol->e;
    }
  }
  s.feldolgozott = vege;
  return s.sorok;
}

std::optional<std::size_t> Visszajatszo::SorA(Panel p, std::size_t i) {
  const auto& sorok = Sorok(p);
  const std::uint64_t sz = naplo_->Eldobott(p) + i;
  auto it = std::upper_bound(sorok.begin(), sorok.end(), sz,
                             [](std::uint64_t v, const IllesztesSor& r) { return v < r.elso; });
  if (it == sorok.begin()) return std::nullopt;
  return std::size_t(it - sorok.begin() - 1);
}

void Visszajatszo::SorraUgrik(Panel p, std::size_t sor) {
  const auto& sorok = Sorok(p);
  if (sor >= sorok.size()) return;
  Ugrik(p, std::size_t(sorok[sor].elso - naplo_->Eldobott(p)));
}

std::optional<int> Visszajatszo::Bejegyzes(Panel p, const RogzitettLepes& l) const {
  if (p != Panel::BM) return std::nullopt;
  if (l.lepes.fajta == Esemeny::Atlep) return l.lepes.T;
  if (l.lepes.fajta != Esemeny::Elter) return std::nullopt;
  if (l.eltol) return l.eltol->T;
  // Not shifted yet: the entry the shift will read.
  if (l.lepes.X < 0) return int(Sav_(p).minta.size());
  return allapot_.BMTabla[std::size_t(l.lepes.X)];
}

// --- Kijelzo -----------------------------------------------------------------

std::string Visszajatszo::Minta() {
  nyito_ = true;
  return ablak_.Minta();
}

Pillanatkep Visszajatszo::Szoveg(Panel panel) { return ablak_.Szoveg(panel); }

void Visszajatszo::Kijelol(Panel panel, std::int32_t start, std::int32_t hossz) {
  Sav& s = Sav_(panel);
  s.eloKijeloles = std::pair{start, hossz};
  utolso_ = panel;
  if (s.kovet) ablak_.Kijelol(panel, start, hossz);
}

void Visszajatszo::Kesleltet(int n) {
  // The record has just noted the step whose pause this is.
  const Panel p = utolso_;
  Sav& s = Sav_(p);
  ++s.szunetek;
  ++szunetek_;
  struct Vege {
    Sav& s;
    int& osszes;
    ~Vege() {
      --s.szunetek;
      --osszes;
    }
  } vege{s, szunetek_};
  // The rows take in every step before the record can drop it, panel open
  // or not, so that a row cut by the limit keeps its count and number; a
  // block at a time, which costs the same per step before and after.
  if (naplo_) {
    const std::uint64_t eddig = naplo_->Eldobott(p) + naplo_->Meret(p);
    if (eddig - std::min(eddig, s.feldolgozott) >= std::min<std::size_t>(4096, naplo_->Korlat())) Sorok(p);
  }
  emit valtozott(p);  // while replaying: one more step to go to
  if (s.kovet) emit lepesMutatva(p);
  ablak_.Kesleltet(n);
}

void Visszajatszo::Felirat(Panel panel, std::int32_t db) {
  Sav& s = Sav_(panel);
  if (nyito_) {
    // A new command on the pane: it is shown as it runs, and the other pane
    // shows what its own search showed last, not a step gone back to.
    nyito_ = false;
    Visszater(panel);
    Visszater(panel == Panel::KMP ? Panel::BM : Panel::KMP);
    ++s.parancsok;
    s.eloFelirat = db;
    if (s.kovet) ablak_.Felirat(panel, db);
    return;
  }
  s.eloKiemelt = kNincsKiemeles;  // a command ends with nothing emphasised
  if (s.parancsok > 0) --s.parancsok;
  s.eloFelirat = db;
  if (s.kovet) ablak_.Felirat(panel, db);
  emit valtozott(panel);  // what the panel shows of the ended command is final
}

void Visszajatszo::TablaEpult(Panel panel, const std::string& minta) {
  Sav& s = Sav_(panel);
  Visszater(panel);
  s.minta = minta;
  SorokatTorol(s);
  s.eloKiemelt = kNincsKiemeles;
  ablak_.TablaEpult(panel, minta);
  emit valtozott(panel);
}

void Visszajatszo::Eltolas(Panel panel, int bejegyzes) {
  Sav& s = Sav_(panel);
  s.eloKiemelt = bejegyzes;
  if (s.kovet) ablak_.Eltolas(panel, bejegyzes);
}

void Visszajatszo::Magyaraz(Panel panel, const Magyarazat& m) {
  ablak_.Magyaraz(panel, m);
  // A bridge or shift is now part of the record's last step.
  if (!LepesE(m.fajta)) emit valtozott(panel);
}

}  // namespace szk
