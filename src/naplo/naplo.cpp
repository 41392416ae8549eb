#include "naplo/naplo.h"

#include <cassert>
#include <tuple>

namespace szk {

using namespace naplo;

void Lepesnaplo::Sav::Elokeszit(std::int32_t m, std::int32_t db, std::vector<Keret>& keretek) {
  if (ujSzakasz) {
    if (!szakaszok.empty()) ++szakasz;
    alap = static_cast<std::uint32_t>(db) - static_cast<std::uint32_t>(Kovetkezo());
    szakaszok.push_back({felirat, m, alap});
    if (szakaszok.size() == 1) elsoSzakasz = szakasz;
    ujSzakasz = false;
  }
  if (iras == blokkVege) {
    const std::uint64_t kovetkezo = Kovetkezo();
    // Blocks whose steps are all over the limit now go; the last one kept
    // is the next block's, so a long run allocates no more.
    bool ment = false;
    while (!blokkok.empty() && elsoSzam + kBlokk <= Eldobott()) {
      const Rekord* const elso = blokkok.front().get();
      for (Keret& k : keretek)
        if (k.utolsoRekord >= elso && k.utolsoRekord < elso + kBlokk) k.utolsoRekord = nullptr;
      if (!kivetelek.empty())
        for (std::uint64_t n = elsoSzam; n < elsoSzam + kBlokk; ++n) kivetelek.erase(n);
      tartalek = std::move(blokkok.front());
      blokkok.pop_front();
      elsoSzam += kBlokk;
      ment = true;
    }
    blokkok.push_back(tartalek ? std::move(tartalek) : Blokk(new Rekord[kBlokk]));
    iras = blokkEleje = blokkok.back().get();
    blokkVege = iras + kBlokk;
    blokkSzam = kovetkezo;
    if (blokkok.size() == 1) elsoSzam = kovetkezo;
    if (ment) {
      // Stretches that no held step belongs to any more go with their block;
      // the step about to be written is held, and in the last stretch.
      const std::uint32_t kell = Db() > 0 ? At(0).szakasz : szakasz;
      while (elsoSzakasz != kell) {
        szakaszok.pop_front();
        ++elsoSzakasz;
      }
    }
  }
  hatar = blokkVege;
}

std::uint64_t Lepesnaplo::Sav::Szama(const Rekord* r) const {
  if (r >= blokkEleje && r < blokkVege) return blokkSzam + static_cast<std::uint64_t>(r - blokkEleje);
  for (std::size_t b = blokkok.size(); b-- > 0;) {
    const Rekord* const eleje = blokkok[b].get();
    if (r >= eleje && r < eleje + kBlokk)
      return elsoSzam + b * kBlokk + static_cast<std::uint64_t>(r - eleje);
  }
  assert(false && "not a kept step");
  return 0;
}

void Lepesnaplo::Sav::Torol() {
  blokkok.clear();
  tartalek.reset();
  iras = blokkVege = hatar = blokkEleje = nullptr;
  blokkSzam = elsoSzam = 0;
  kivetelek.clear();
  szakaszok.clear();
  szakasz = elsoSzakasz = 0;
  alap = 0;
  ujSzakasz = true;
}

void Lepesnaplo::Kiurit(Panel p) {
  SavJa(p).Torol();
  for (Keret& k : keretek_)
    if (k.panel == p) k.utolsoRekord = nullptr;
}

Lepesnaplo::Lepesnaplo(Kijelzo& kijelzo, std::size_t korlat)
    : kijelzo_(kijelzo),
      kmp_(std::max<std::size_t>(1, korlat)),
      bm_(std::max<std::size_t>(1, korlat)) {}

Lepesnaplo::~Lepesnaplo() = default;

std::size_t Lepesnaplo::Memoria(Panel panel) const {
  const Sav& s = SavJa(panel);
  return (s.blokkok.size() + (s.tartalek ? 1 : 0)) * kBlokk * sizeof(Rekord) +
         s.szakaszok.size() * sizeof(Szakasz) + s.kivetelek.size() * (sizeof(Kulon) + 32);
}

std::size_t Lepesnaplo::Kivetelek(Panel panel) const { return SavJa(panel).kivetelek.size(); }

RogzitettLepes Lepesnaplo::Lepes(Panel panel, std::size_t i) const {
  const Sav& s = SavJa(panel);
  assert(i < s.Db());
  const Rekord& r = s.At(i);
  const Szakasz& sz = s.szakaszok[static_cast<std::uint32_t>(r.szakasz - s.elsoSzakasz)];
  RogzitettLepes l;
  std::tie(l.start, l.hossz) = Kiemeles(r, sz.m);
  l.felirat = sz.felirat;
  l.kiemelt = Kiemeltje(r);
  l.lepes = LepesBol(panel, r, sz.m, s.Db(r, s.Eldobott() + i));
  if (r.bitek & kAthidalUtana) l.athidal = AthidalBol(panel, l.lepes);
  if (r.bitek & kEltolUtana) l.eltol = EltolBol(panel, r, l.lepes, l.athidal.has_value(), sz.m);
  if (!s.kivetelek.empty()) {
    const auto it = s.kivetelek.find(s.Eldobott() + i);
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
void Lepesnaplo::Kivetel(Sav& s, Keret& keret, const Rekord& r, const Magyarazat& x) {
  const std::int32_t m = keret.m;
  const std::uint64_t szam = s.Szama(&r);
  const Panel panel = &s == &kmp_ ? Panel::KMP : Panel::BM;
  Kulon& k = s.kivetelek[szam];
  if (!(LepesBol(panel, r, m, s.Db(r, szam)) == x)) k.lepes = x;
  if (Kiemeltje(r) != s.kiemelt) k.kiemelt = s.kiemelt;
  const auto kiemeles = Kiemeles(r, m);
  if (kiemeles != std::pair{fuggo_.start, fuggo_.hossz})
    k.kiemeles = std::pair{fuggo_.start, fuggo_.hossz};
  if (!k.lepes && !k.kiemelt && !k.kiemeles) s.kivetelek.erase(szam);
  // A step in another pane than the open command's: nothing that follows
  // in the command belongs to it.
  if (&SavJa(keret.panel) != &s) keret.utolsoRekord = nullptr;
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
    keret.vartH = 3;  // a shift after it runs behind the bridge
    jo = f == Esemeny::Egyezik && Hja(r) == 0 &&
         AthidalBol(panel, LepesBol(panel, r, mm, 0)) == m;  // once per bridge: rare
  }
  const std::uint64_t utolso = s.Szama(&r);
  if (utolso < s.Eldobott()) return;  // dropped, its block not yet
  // The step itself may be held whole already; then so is what follows it.
  if (!jo || s.kivetelek.count(utolso)) {
    Kulon& k = s.kivetelek[utolso];
    if (!k.lepes) k.lepes = LepesBol(panel, r, mm, s.Db(r, utolso));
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
    keretek_.push_back(Keret{panel, *nyitoM_});
    nyitoM_.reset();
  } else {
    // The closing caption: the window then shows no entry emphasised.
    if (!keretek_.empty()) keretek_.pop_back();
    s.Kiemel(kNincsKiemeles);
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
  SavJa(panel).Kiemel(kNincsKiemeles);
}

void Lepesnaplo::TablaEpult(Panel panel, const std::string& minta) {
  TablaEpultJegyez(panel);
  kijelzo_.TablaEpult(panel, minta);
}

}  // namespace szk
