#include "naplo.h"

#include <cassert>
#include <tuple>

namespace szk {

using namespace naplo;

void Lepesnaplo::Sav::Elokeszit(std::int32_t m) {
  if (ujSzakasz) {
    if (!szakaszok.empty()) ++szakasz;
    szakaszok.push_back({felirat, m});
    if (szakaszok.size() == 1) elsoSzakasz = szakasz;
    ujSzakasz = false;
  }
  if (iras == blokkVege) {
    blokkok.push_back(tartalek ? std::move(tartalek) : Blokk(new Rekord[kBlokk]));
    iras = blokkok.back().get();
    blokkVege = iras + kBlokk;
  }
  hatar = blokkVege;
}

void Lepesnaplo::Sav::Eldob(std::vector<Keret>& keretek) {
  if (!kivetelek.empty()) kivetelek.erase(eldobott);
  ++eldobott;
  if (++eleje < kBlokk) return;
  const Rekord* const elso = blokkok.front().get();
  for (Keret& k : keretek)
    if (k.utolsoRekord >= elso && k.utolsoRekord < elso + kBlokk) k.utolsoRekord = nullptr;
  tartalek = std::move(blokkok.front());
  blokkok.pop_front();
  eleje = 0;
  // Stretches that no held step belongs to any more go with their block.
  const std::uint32_t kell = At(0).szakasz;
  while (elsoSzakasz != kell) {
    szakaszok.pop_front();
    ++elsoSzakasz;
  }
}

void Lepesnaplo::Sav::Torol() {
  blokkok.clear();
  tartalek.reset();
  iras = blokkVege = hatar = nullptr;
  eleje = db = 0;
  eldobott = kovetkezo = 0;
  kivetelek.clear();
  szakaszok.clear();
  szakasz = elsoSzakasz = 0;
  ujSzakasz = true;
}

void Lepesnaplo::Kiurit(Panel p) {
  SavJa(p).Torol();
  for (Keret& k : keretek_)
    if (k.panel == p) k.utolsoRekord = nullptr;
}

Lepesnaplo::Lepesnaplo(Kijelzo& kijelzo, std::size_t korlat)
    : kijelzo_(kijelzo), korlat_(std::max<std::size_t>(1, korlat)) {}

Lepesnaplo::~Lepesnaplo() = default;

std::size_t Lepesnaplo::Memoria(Panel panel) const {
  const Sav& s = SavJa(panel);
  return (s.blokkok.size() + (s.tartalek ? 1 : 0)) * kBlokk * sizeof(Rekord) +
         s.szakaszok.size() * sizeof(Szakasz) + s.kivetelek.size() * (sizeof(Kulon) + 32);
}

std::size_t Lepesnaplo::Kivetelek(Panel panel) const { return SavJa(panel).kivetelek.size(); }

RogzitettLepes Lepesnaplo::Lepes(Panel panel, std::size_t i) const {
  const Sav& s = SavJa(panel);
  assert(i < s.db);
  const Rekord& r = s.At(i);
  const Szakasz& sz = s.szakaszok[static_cast<std::uint32_t>(r.szakasz - s.elsoSzakasz)];
  RogzitettLepes l;
  std::tie(l.start, l.hossz) = Kiemeles(r, sz.m);
  l.felirat = sz.felirat;
  l.kiemelt = Kiemeltje(r);
  l.lepes = LepesBol(panel, r, sz.m);
  if (r.bitek & kAthidalUtana) l.athidal = AthidalBol(panel, l.lepes);
  if (r.bitek & kEltolUtana) l.eltol = EltolBol(panel, r, l.lepes, l.athidal.has_value(), sz.m);
  if (!s.kivetelek.empty()) {
    const auto it = s.kivetelek.find(s.eldobott + i);
    if (it != s.kivetelek.end()) {
      const Kulon& k = it->second;
      if (k.kiemeles) std::tie(l.start, l.hossz) = *k.kiemeles;
      if (k.kiemelt) l.kiemelt = *k.kiemelt;
      if (k.lepes) l.lepes = *k.lepes;
      if (k.athidal) l.athidal = k.athidal;
      if (k.eltol) l.eltol = k.eltol;
    }
  }
  return l;
}

void Lepesnaplo::Torol(Panel panel) { Kiurit(panel); }

// Keeps what the step showed that its packed form does not give back.
void Lepesnaplo::Kivetel(Sav& s, std::uint64_t szam, const Magyarazat& x) {
  const Rekord& r = *belso_->utolsoRekord;
  const std::int32_t m = belso_->m;
  const Panel panel = &s == &kmp_ ? Panel::KMP : Panel::BM;
  Kulon& k = s.kivetelek[szam];
  if (!(LepesBol(panel, r, m) == x)) k.lepes = x;
  if (Kiemeltje(r) != s.kiemelt) k.kiemelt = s.kiemelt;
  const auto kiemeles = Kiemeles(r, m);
  if (kiemeles != std::pair{fuggo_.start, fuggo_.hossz})
    k.kiemeles = std::pair{fuggo_.start, fuggo_.hossz};
  if (!k.lepes && !k.kiemelt && !k.kiemeles) s.kivetelek.erase(szam);
}

// The bridge or the shift m after the command's last step, still held; jo:
// a shift already found to follow from it.
void Lepesnaplo::Utana(Sav& s, Keret& keret, const Magyarazat& m, bool jo) {
  Rekord& r = *keret.utolsoRekord;  // still held, so its block is too
  const Panel panel = &s == &kmp_ ? Panel::KMP : Panel::BM;
  const std::int32_t mm = keret.m;  // the step's stretch's: the command's
  if (m.fajta == Esemeny::Athidal) {
    const Esemeny f = Fajtaja(r);
    r.bitek |= kAthidalUtana;
    jo = f == Esemeny::Egyezik && Hja(r) == 0 &&
         AthidalBol(panel, LepesBol(panel, r, mm)) == m;  // once per bridge: rare
  }
  if (keret.utolso < s.eldobott) return;  // dropped, its block not yet
  // The step itself may be held whole already; then so is what follows it.
  if (!jo || s.kivetelek.count(keret.utolso)) {
    Kulon& k = s.kivetelek[keret.utolso];
    if (!k.lepes) k.lepes = LepesBol(panel, r, mm);
    (m.fajta == Esemeny::Athidal ? k.athidal : k.eltol) = m;
  }
}

// --- Kijelzo ----------------------------------------------------------------

std::int32_t Lepesnaplo::MintaJegyez(const std::string& minta) {
  nyitoM_ = static_cast<std::int32_t>(std::min<std::size_t>(minta.size(), 0xFFFF));
  return *nyitoM_;
}

std::string Lepesnaplo::Minta() {
  std::string minta = kijelzo_.Minta();
  MintaJegyez(minta);
  return minta;
}

Pillanatkep Lepesnaplo::Szoveg(Panel panel) { return kijelzo_.Szoveg(panel); }

void Lepesnaplo::FeliratJegyez(Panel panel, std::int32_t db) {
  Sav& s = SavJa(panel);
  if (nyitoM_) {
    keretek_.push_back(Keret{panel, *nyitoM_, 0, nullptr});
    nyitoM_.reset();
  } else {
    // The closing caption: the window then shows no entry emphasised.
    if (!keretek_.empty()) keretek_.pop_back();
    s.kiemelt = kNincsKiemeles;
  }
  belso_ = keretek_.empty() ? nullptr : &keretek_.back();
  // The command, and with it the pattern length, may have changed for
  // either pane; the caption for this one.
  kmp_.UjSzakaszKell();
  bm_.UjSzakaszKell();
  s.felirat = db;
  fuggo_.van = false;
}

void Lepesnaplo::Felirat(Panel panel, std::int32_t db) {
  FeliratJegyez(panel, db);
  kijelzo_.Felirat(panel, db);
}

void Lepesnaplo::TablaEpultJegyez(Panel panel) {
  Kiurit(panel);
  SavJa(panel).kiemelt = kNincsKiemeles;
}

void Lepesnaplo::TablaEpult(Panel panel, const std::string& minta) {
  TablaEpultJegyez(panel);
  kijelzo_.TablaEpult(panel, minta);
}

}  // namespace szk
