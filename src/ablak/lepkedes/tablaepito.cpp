#include "ablak/lepkedes/tablaepito.h"

#include <QWidget>
#include <algorithm>

#include "ablak/alap/lepteto.h"
#include "ablak/feladatok/kerdezo.h"
#include "ablak/mezok/panelsor.h"
#include "ablak/mezok/tablacimke.h"
#include "ablak/feladatok/tablakerdes.h"
#include "ablak/lepkedes/visszajatszas.h"

namespace szk {
namespace {

// Collects a build's events.
struct Gyujto final : TablaFigyelo {
  std::vector<TablaLepes> lepesek;
  void Lepes(const TablaLepes& l) override { lepesek.push_back(l); }
};

// The lower label's item of every byte; the rest's for bytes it lacks.
std::array<int, 256> Elemek(const std::string& minta) {
  const std::vector<unsigned char> kar = BMKarakterek(minta);
  std::array<int, 256> e;
  e.fill(int(kar.size()));
  for (std::size_t i = 0; i < kar.size(); ++i) e[kar[i]] = int(i);
  return e;
}

EpitesAllas Kezdo(Panel p, const std::string& minta) {
  EpitesAllas a;
  if (p == Panel::KMP) {
    a.ertekek.assign(minta.size(), 0);
    a.rejtett.assign(minta.size(), true);
  } else {
    a.ertekek.assign(256, 0);
    a.rejtett.assign(BMKarakterek(minta).size() + 1, true);
  }
  return a;
}

// What one event changes in the state, and in the rows; `szam` is its
// step number.
void Alkalmaz(EpitesAllas& a, std::vector<EpitesSor>* sorok, const std::array<int, 256>& elem,
              const TablaLepes& l, std::size_t szam) {
  const auto sorba = [&](bool uj, int ertek, bool hasonlit, bool kesz) {
    if (!sorok) return;
    if (uj || sorok->empty()) {
      EpitesSor s;
      s.elso = szam;
      s.I = l.I;
      s.X = l.fajta == TablaEsemeny::BMAlap || l.fajta == TablaEsemeny::BMNulla ? -1 : l.X;
      sorok->push_back(s);
    }
    EpitesSor& s = sorok->back();
    s.utolso = szam;
    if (ertek >= 0) s.ertek = ertek;
    if (hasonlit) ++s.hasonlitas;
    s.kesz = s.kesz || kesz;
  };
  const auto fel = [&](int i) { return std::size_t(i - 1); };
  switch (l.fajta) {
    case TablaEsemeny::KMPKezd:
      a.ertekek[fel(l.I)] = std::uint16_t(l.T);
      a.rejtett[fel(l.I)] = false;
      a.kiemelt = l.I;
      sorba(true, l.T, false, false);
      break;
    case TablaEsemeny::KMPHasonlit:
      ++a.hasonlitas;
      a.kiemelt = l.I;
      sorba(false, -1, true, false);
      break;
    case TablaEsemeny::KMPNovel:
      a.ertekek[fel(l.I)] = std::uint16_t(l.T);
      a.kiemelt = l.I;
      sorba(false, l.T, false, false);
      break;
    case TablaEsemeny::KMPKesz:
      a.kiemelt = l.I;
      sorba(false, l.T, false, true);
      break;
    case TablaEsemeny::BMAlap:
      std::fill(a.ertekek.begin(), a.ertekek.end(), std::uint16_t(l.M));
      a.rejtett.back() = false;
      a.kiemelt = -1;
      sorba(true, l.M, false, true);
      break;
    case TablaEsemeny::BMNulla:
      a.ertekek[std::size_t(l.X)] = 0;
      a.rejtett[std::size_t(elem[std::size_t(l.X)])] = false;
      a.kiemelt = l.X;
      sorba(false, -1, false, true);
      break;
    case TablaEsemeny::BMVizsgal:
      ++a.hasonlitas;
      a.rejtett[std::size_t(elem[std::size_t(l.X)])] = false;
      a.kiemelt = l.X;
      sorba(true, l.T, true, true);
      break;
    case TablaEsemeny::BMBeir:
      a.ertekek[std::size_t(l.X)] = std::uint16_t(l.V);
      a.kiemelt = l.X;
      sorba(false, l.V, false, true);
      break;
  }
}

}  // namespace

EpitesAllas EpitesAllasa(Panel panel, const std::string& minta, std::span<const TablaLepes> lepesek) {
  EpitesAllas a = Kezdo(panel, minta);
  const std::array<int, 256> elem = Elemek(minta);
  for (std::size_t i = 0; i < lepesek.size(); ++i) Alkalmaz(a, nullptr, elem, lepesek[i], i);
  return a;
}

TablaEpito::TablaEpito(QWidget* ablak, Lepteto& lepteto, Visszajatszo& vissza,
                       std::function<PanelSor&(Panel)> sor)
    : QObject(ablak), lepteto_(lepteto), vissza_(vissza), sor_(std::move(sor)) {
  // The live command goes on: what it shows is shown again.
  connect(&lepteto_, &Lepteto::tovabbEngedve, this, [this] {
    Visszater(Panel::KMP);
    Visszater(Panel::BM);
  });
  // A live search step shown on a pane whose build step was gone back to:
  // the pane follows the command again.
  connect(&vissza_, &Visszajatszo::lepesMutatva, this, [this](Panel p) {
    if (Sav_(p).visszanez && vissza_.Kovet(p)) Visszater(p);
  });
}

void TablaEpito::Bekapcsol(bool be) {
  if (be == be_) return;
  be_ = be;
  emit bekapcsolva(be);
}

void TablaEpito::Uj(Panel p, const std::string& minta) {
  Sav& s = Sav_(p);
  s = Sav{};
  s.minta = minta;
  s.sorszam = ++sorszamok_;
  s.allas = Kezdo(p, minta);
  s.elem = Elemek(minta);
}

void TablaEpito::Epult(Panel p, const std::string& minta) {
  Uj(p, minta);
  // A new command: the other pane, too, shows what its command showed last.
  Visszater(p == Panel::KMP ? Panel::BM : Panel::KMP);
  Sav& s = Sav_(p);
  if (!Be() || minta.empty()) {
    Cimke(p);
    emit valtozott(p);
    return;
  }
  Gyujto gy;
  if (p == Panel::KMP) {
    std::vector<std::uint16_t> t(minta.size() + 1);
    KMPTablaEpit(t, minta, &gy);
  } else {
    std::array<std::uint16_t, 256> t;
    BMTablaEpit(t, minta, &gy);
  }
  s.lepesek = std::move(gy.lepesek);
  s.fut = true;
  const std::uint64_t sajat = s.sorszam;
  // The question mode's entries, each before the step that begins it.
  std::vector<TablaKerdes> kerdesek;
  if (kerdezo_ && kerdezo_->TablatKitolt()) kerdesek = TablaKerdesek(p, minta);
  const std::vector<int> kerdes = Kerdesek(p, kerdesek);
  bool kerdez = !kerdesek.empty();
  Cimke(p);
  // However it ends, the label shows the table itself again, unless a
  // nested start or a clearing has made the record another's.
  struct Vege {
    TablaEpito& e;
    Panel p;
    std::uint64_t sajat;
    ~Vege() {
      Sav& s = e.Sav_(p);
      if (s.sorszam != sajat) return;
      s.fut = false;
      e.Cimke(p);
      emit e.valtozott(p);
    }
  } vege{*this, p, sajat};
  // The pauses are the running command's, so that a change of its text
  // ends the wait at once.
  Lepteto::Parancs* const parancs = sor_(p).Futo();
  while (s.mutatva < s.lepesek.size()) {
    if (kerdez && kerdes[s.mutatva] >= 0) {
      sor_(p).tablaCimke->Frissen();  // the question asks about the label as it stands
      kerdez = kerdezo_->TablaElemKerdez(p, kerdesek[std::size_t(kerdes[s.mutatva])]);
      if (s.sorszam != sajat) return;
      if (parancs && parancs->Megszakitva()) return;
    }
    Lep(p);
    {
      struct Szunet {
        Lepteto& l;
        Sav& s;
        Lepteto::Parancs* elozo;
        ~Szunet() {
          l.Sajat(elozo);
          --s.szunetek;
        }
      } szunet{lepteto_, s, lepteto_.Sajat(parancs)};
      ++s.szunetek;
      lepteto_.Kesleltet(100);
    }
    if (s.sorszam != sajat) return;  // overtaken by a nested start, or cleared
    if (parancs && parancs->Megszakitva()) return;
    if (!be_) return;  // turned off: the search goes on at once
  }
}

std::vector<int> TablaEpito::Kerdesek(Panel p, const std::vector<TablaKerdes>& k) const {
  const Sav& s = Sav_(p);
  std::vector<int> ki(s.lepesek.size(), -1);
  if (k.empty()) return ki;
  // The step that begins each label item: an upper entry's kezd; the lower
  // rest's alap, a byte's first nulla or vizsgal.
  const std::size_t elemek = s.allas.rejtett.size();
  std::vector<int> elso(elemek, -1);
  for (std::size_t i = 0; i < s.lepesek.size(); ++i) {
    const TablaLepes& l = s.lepesek[i];
    int e = -1;
    if (l.fajta == TablaEsemeny::KMPKezd) e = l.I - 1;
    if (l.fajta == TablaEsemeny::BMAlap) e = int(elemek) - 1;
    if (l.fajta == TablaEsemeny::BMNulla || l.fajta == TablaEsemeny::BMVizsgal) e = s.elem[std::size_t(l.X)];
    if (e >= 0 && std::size_t(e) < elemek && elso[std::size_t(e)] < 0) elso[std::size_t(e)] = int(i);
  }
  for (std::size_t q = 0; q < k.size(); ++q) {
    const int e = k[q].elem;
    if (e >= 0 && std::size_t(e) < elemek && elso[std::size_t(e)] >= 0) ki[std::size_t(elso[std::size_t(e)])] = int(q);
  }
  return ki;
}

void TablaEpito::Lep(Panel p) {
  Sav& s = Sav_(p);
  const std::size_t i = s.mutatva++;
  Alkalmaz(s.allas, &s.sorok, s.elem, s.lepesek[i], i);
  if (!s.visszanez) Cimke(p);
  emit valtozott(p);
  if (!s.visszanez) emit lepesMutatva(p);
}

void TablaEpito::Torol(Panel p) {
  if (Sav_(p).sorszam == 0 && Sav_(p).minta.empty()) return;
  Uj(p, std::string());
  Cimke(p);
  emit valtozott(p);
}

EpitesAllas TablaEpito::Allas(Panel p, std::size_t i) const {
  const Sav& s = Sav_(p);
  if (i + 1 == s.mutatva) return s.allas;
  return EpitesAllasa(p, s.minta, std::span(s.lepesek).first(std::min(i + 1, s.lepesek.size())));
}

void TablaEpito::Cimke(Panel p) {
  Sav& s = Sav_(p);
  TablaCimke& c = *sor_(p).tablaCimke;
  if (s.visszanez) {
    EpitesAllas a = Allas(p, *s.visszanez);
    c.EpitesMutat(std::move(a.ertekek), std::move(a.rejtett), a.kiemelt);
  } else if (s.fut) {
    c.EpitesMutat(s.allas.ertekek, s.allas.rejtett, s.allas.kiemelt, true);  // a running build's step
  } else {
    c.EpitesVege();
  }
}

void TablaEpito::Visszater(Panel p) {
  Sav& s = Sav_(p);
  if (!s.visszanez) return;
  s.visszanez.reset();
  Cimke(p);
  emit valtozott(p);
}

// --- Going back and forth ----------------------------------------------------

std::size_t TablaEpito::Meret(Panel p) const { return Sav_(p).mutatva + vissza_.Meret(p); }

std::optional<std::size_t> TablaEpito::Mutatott(Panel p) const {
  const Sav& s = Sav_(p);
  if (s.visszanez) return std::min(*s.visszanez, s.mutatva - 1);
  if (s.fut) return s.mutatva > 0 ? std::optional(s.mutatva - 1) : std::nullopt;
  if (const auto i = vissza_.Mutatott(p)) return s.mutatva + *i;
  return s.mutatva > 0 ? std::optional(s.mutatva - 1) : std::nullopt;
}

void TablaEpito::Ugrik(Panel p, std::size_t i) {
  const std::size_t n = Meret(p);
  if (n == 0) return;
  i = std::min(i, n - 1);
  Sav& s = Sav_(p);
  if (i >= s.mutatva) {
    // A step of the search: the label shows the table itself again.
    if (s.visszanez) {
      s.visszanez.reset();
      Cimke(p);
    }
    vissza_.Ugrik(p, i - s.mutatva);
    emit valtozott(p);
    return;
  }
  if (s.fut && i + 1 == s.mutatva) {  // the step the build waits on
    Visszater(p);
    return;
  }
  // Away from what the commands show: hold them first, as "Szünet" does.
  if (Fut(Panel::KMP) || Fut(Panel::BM) || vissza_.Fut(Panel::KMP) || vissza_.Fut(Panel::BM))
    lepteto_.Tart();
  s.visszanez = i;
  Cimke(p);
  emit valtozott(p);
}

void TablaEpito::Elso(Panel p) { Ugrik(p, 0); }

void TablaEpito::Elozo(Panel p) {
  if (const auto i = Mutatott(p)) Ugrik(p, *i > 0 ? *i - 1 : 0);
}

void TablaEpito::Kovetkezo(Panel p) {
  const auto i = Mutatott(p);
  if (i && *i + 1 < Meret(p)) Ugrik(p, *i + 1);
}

void TablaEpito::Utolso(Panel p) {
  if (Meret(p) > 0) Ugrik(p, Meret(p) - 1);
}

std::optional<std::size_t> TablaEpito::SorA(Panel p, std::size_t i) {
  const Sav& s = Sav_(p);
  if (i < s.mutatva) {
    const auto it = std::upper_bound(s.sorok.begin(), s.sorok.end(), i,
                                     [](std::size_t v, const EpitesSor& r) { return v < r.elso; });
    if (it == s.sorok.begin()) return std::nullopt;
    return std::size_t(it - s.sorok.begin() - 1);
  }
  const auto sor = vissza_.SorA(p, i - s.mutatva);
  if (!sor) return std::nullopt;
  return s.sorok.size() + *sor;
}

void TablaEpito::SorraUgrik(Panel p, std::size_t sor) {
  Sav& s = Sav_(p);
  if (sor < s.sorok.size()) return Ugrik(p, s.sorok[sor].elso);
  if (s.visszanez) {
    s.visszanez.reset();
    Cimke(p);
  }
  vissza_.SorraUgrik(p, sor - s.sorok.size());
  emit valtozott(p);
}

}  // namespace szk
