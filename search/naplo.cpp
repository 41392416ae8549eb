#include "naplo.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <tuple>

namespace szk {

// One step in 24 bytes. The highlight and the events after the step are not
// stored: they follow from the step's numbers by the searches' own rules
// (Rekonstrual). Each is checked against what was shown when it is noted,
// and anything that does not follow is kept beside the record instead
// (Kivetel), so a replay is exact whatever happened.
struct Lepesnaplo::Rekord {
  std::int32_t db;       // the counter caption in force
  std::int32_t P;        // the step's text position; Illeszt: its K
  std::int32_t K;        // the following shift's new position
  std::uint16_t J;       // pattern position
  std::uint16_t T;       // Atlep's entry, or the following shift's
  std::uint16_t m;       // the command's pattern length
  std::int16_t kiemelt;  // the emphasised entry
  std::uint8_t X, Y;     // the bytes at P and at J
  std::uint8_t bitek;    // see the k... constants below
  std::uint8_t tartalek;
};
static_assert(sizeof(Lepesnaplo::Rekord) == 24);

namespace {

constexpr std::uint8_t kFajta = 0x07;
constexpr std::uint8_t kH3 = 0x08;          // bridge offset 3 at the step
constexpr std::uint8_t kAthidalUtana = 0x10;
constexpr std::uint8_t kEltolUtana = 0x20;
constexpr std::uint8_t kXVan = 0x40;
constexpr std::uint8_t kYVan = 0x80;

constexpr std::size_t kBlokk = 4096;  // steps a block

using Rekord = Lepesnaplo::Rekord;

Esemeny Fajtaja(const Rekord& r) { return static_cast<Esemeny>(r.bitek & kFajta); }
std::int32_t Hja(const Rekord& r) { return (r.bitek & kH3) ? 3 : 0; }

// The step's explanation from its record.
Magyarazat LepesBol(Panel panel, const Rekord& r) {
  Magyarazat x;
  x.fajta = Fajtaja(r);
  const std::int32_t h = Hja(r);
  if (x.fajta == Esemeny::Illeszt) {
    x.K = r.P;
    x.k = r.P;
    x.j = r.m;
    return x;
  }
  x.P = r.P;
  x.X = (r.bitek & kXVan) ? r.X : -1;
  if (x.fajta == Esemeny::Atlep) {
    x.T = r.T;
    x.k = r.P;
    return x;
  }
  x.J = r.J;
  x.Y = (r.bitek & kYVan) ? r.Y : -1;
  x.j = r.J;
  x.h = h;
  if (panel == Panel::KMP) {
    x.k = std::int64_t{r.P} - r.J + 1 + h;
  } else {
    x.k = std::int64_t{r.P} + h;
    x.e = x.k + r.m - r.J;
  }
  return x;
}

// The highlight the search showed for the step: Kijelzo::Kijelol's values
// after the clipping to the text's start.
std::pair<std::int32_t, std::int32_t> Kiemeles(const Rekord& r) {
  std::int64_t start, hossz;
  switch (Fajtaja(r)) {
    case Esemeny::Illeszt:
      start = std::int64_t{r.P} + r.m - 1;
      hossz = 1;
      break;
    case Esemeny::Atlep:
      start = r.P;
      hossz = 1;
      break;
    default:
      start = r.P;
      hossz = std::int64_t{r.m} - r.J + 1 + Hja(r);
  }
  if (start < 1) {
    hossz -= 1 - start;
    start = 1;
  }
  return {static_cast<std::int32_t>(start), static_cast<std::int32_t>(std::max<std::int64_t>(0, hossz))};
}

// The bridge after a comparison step that found its characters equal with
// h still 0: the LF is one position left of it.
Magyarazat AthidalBol(Panel panel, const Magyarazat& l) {
  Magyarazat x;
  x.fajta = Esemeny::Athidal;
  x.P = l.P - 1;
  x.j = l.j - 1;
  x.h = 3;
  x.k = panel == Panel::KMP ? l.k : l.k - 1;  // the lower search moves k with j
  x.e = l.e;
  return x;
}

// The shift after the step: the upper search's mismatch is the comparison
// after the step; the lower search's is the step itself.
Magyarazat EltolBol(Panel panel, const Rekord& r, const Magyarazat& l, bool athidalt) {
  Magyarazat x;
  x.fajta = Esemeny::Eltol;
  x.T = r.T;
  x.K = r.K;
  if (panel == Panel::KMP) {
    x.k = l.k;
    x.j = l.fajta == Esemeny::Illeszt ? r.m : l.j - 1;
    x.h = athidalt ? 3 : l.h;
    x.J = x.j;
    x.P = static_cast<std::int32_t>(x.k + x.j - 1 - x.h);
  } else {
    x.P = l.P;
    x.X = l.X;
    x.k = l.k;
    x.j = l.j;
    x.h = l.h;
    x.e = l.e;
  }
  return x;
}

// Whether the packed record gives back x exactly: the fields it stores are
// x's own, so only what LepesBol works out needs checking. Kept to plain
// comparisons, as it runs at every step.
bool Kovetkezik(Panel panel, const Rekord& r, const Magyarazat& x) {
  const std::int64_t P = r.P, J = r.J, m = r.m, h = Hja(r);
  if (x.h != h || (x.X >= 0) != ((r.bitek & kXVan) != 0) || (x.Y >= 0) != ((r.bitek & kYVan) != 0))
    return false;
  switch (x.fajta) {
    case Esemeny::Illeszt:
      return x.k == x.K && x.j == m && x.J == 0 && x.P == 0 && x.T == 0 && x.X < 0 && x.Y < 0 &&
             x.e == 0 && x.h == 0;
    case Esemeny::Atlep:
      return x.k == P && x.j == 0 && x.J == 0 && x.K == 0 && x.Y < 0 && x.e == 0 && x.h == 0;
    case Esemeny::Egyezik:
    case Esemeny::Elter:
      if (x.j != J || x.T != 0 || x.K != 0) return false;
      return panel == Panel::KMP ? x.k == P - J + 1 + h && x.e == 0
                                 : x.k == P + h && x.e == x.k + m - J;
    default:
      return false;
  }
}

bool AthidalKovetkezik(Panel panel, const Rekord& r, const Magyarazat& m) {
  const Esemeny f = Fajtaja(r);
  if ((f != Esemeny::Egyezik) || Hja(r) != 0) return false;
  return m == AthidalBol(panel, LepesBol(panel, r));  // once per bridge: rare
}

bool EltolKovetkezik(Panel panel, const Rekord& r, const Magyarazat& m) {
  if (m.T != r.T || m.K != r.K || m.Y >= 0) return false;
  const std::int64_t P = r.P, J = r.J, mm = r.m;
  const std::int32_t h = Hja(r);
  if (panel == Panel::KMP) {
    const bool athidalt = (r.bitek & kAthidalUtana) != 0;
    const std::int32_t hu = athidalt ? 3 : h;
    if (m.X >= 0 || m.e != 0 || m.h != hu) return false;
    if (Fajtaja(r) == Esemeny::Illeszt)
      return m.k == P && m.j == mm && m.J == mm && m.P == P + mm - 1;
    const std::int64_t k = P - J + 1 + h;
    return Fajtaja(r) == Esemeny::Egyezik && m.k == k && m.j == J - 1 && m.J == J - 1 &&
           m.P == k + (J - 1) - 1 - hu;
  }
  const int X = (r.bitek & kXVan) ? r.X : -1;
  const std::int64_t k = P + h;
  return Fajtaja(r) == Esemeny::Elter && m.J == 0 && m.P == P && m.X == X && m.k == k &&
         m.j == J && m.h == h && m.e == k + mm - J;
}

}  // namespace

struct Lepesnaplo::Sav {
  using Blokk = std::unique_ptr<Rekord[]>;
  std::deque<Blokk> blokkok;
  Blokk tartalek;  // the block last dropped, for the next one needed
  std::size_t eleje = 0;  // the oldest held step's place in blokkok[0]
  std::size_t db = 0;     // steps held
  std::uint64_t eldobott = 0;
  std::uint64_t korszak = 0;  // raised at every clearing
  std::int32_t felirat = 0;
  int kiemelt = kNincsKiemeles;

  struct Kivetel {
    std::optional<std::pair<std::int32_t, std::int32_t>> kiemeles;
    std::optional<Magyarazat> lepes, athidal, eltol;
  };
  std::unordered_map<std::uint64_t, Kivetel> kivetelek;  // by step number

  Rekord& At(std::size_t i) {
    const std::size_t hely = eleje + i;
    return blokkok[hely / kBlokk][hely % kBlokk];
  }
  const Rekord& At(std::size_t i) const { return const_cast<Sav*>(this)->At(i); }
  std::uint64_t Szam(std::size_t i) const { return eldobott + i; }

  // Room for one more step at the end, dropping the oldest over the limit.
  Rekord& Uj(std::size_t korlat) {
    if (db == korlat) {
      if (!kivetelek.empty()) kivetelek.erase(eldobott);
      ++eldobott;
      --db;
      if (++eleje == kBlokk) {
        tartalek = std::move(blokkok.front());
        blokkok.pop_front();
        eleje = 0;
      }
    }
    const std::size_t hely = eleje + db;
    if (hely / kBlokk == blokkok.size()) {
      // Left uninitialised: every field is written when the step is noted.
      blokkok.push_back(tartalek ? std::move(tartalek) : Blokk(new Rekord[kBlokk]));
    }
    ++db;
    return At(db - 1);
  }

  void Torol() {
    blokkok.clear();
    tartalek.reset();
    eleje = db = 0;
    eldobott = 0;
    kivetelek.clear();
    ++korszak;
  }
};

Lepesnaplo::Lepesnaplo(Kijelzo& kijelzo, std::size_t korlat)
    : kijelzo_(kijelzo),
      korlat_(std::max<std::size_t>(1, korlat)),
      kmp_(std::make_unique<Sav>()),
      bm_(std::make_unique<Sav>()) {}

Lepesnaplo::~Lepesnaplo() = default;

Lepesnaplo::Sav& Lepesnaplo::SavJa(Panel p) { return p == Panel::KMP ? *kmp_ : *bm_; }
const Lepesnaplo::Sav& Lepesnaplo::SavJa(Panel p) const {
  return p == Panel::KMP ? *kmp_ : *bm_;
}

std::size_t Lepesnaplo::Meret(Panel panel) const { return SavJa(panel).db; }
std::uint64_t Lepesnaplo::Eldobott(Panel panel) const { return SavJa(panel).eldobott; }

std::size_t Lepesnaplo::Memoria(Panel panel) const {
  const Sav& s = SavJa(panel);
  return (s.blokkok.size() + (s.tartalek ? 1 : 0)) * kBlokk * sizeof(Rekord) +
         s.kivetelek.size() * (sizeof(Sav::Kivetel) + 32);
}

std::size_t Lepesnaplo::Kivetelek(Panel panel) const { return SavJa(panel).kivetelek.size(); }

RogzitettLepes Lepesnaplo::Lepes(Panel panel, std::size_t i) const {
  const Sav& s = SavJa(panel);
  assert(i < s.db);
  const Rekord& r = s.At(i);
  RogzitettLepes l;
  std::tie(l.start, l.hossz) = Kiemeles(r);
  l.felirat = r.db;
  l.kiemelt = r.kiemelt;
  l.lepes = LepesBol(panel, r);
  if (r.bitek & kAthidalUtana) l.athidal = AthidalBol(panel, l.lepes);
  if (r.bitek & kEltolUtana) l.eltol = EltolBol(panel, r, l.lepes, l.athidal.has_value());
  if (!s.kivetelek.empty()) {
    const auto it = s.kivetelek.find(s.Szam(i));
    if (it != s.kivetelek.end()) {
      const Sav::Kivetel& k = it->second;
      if (k.kiemeles) std::tie(l.start, l.hossz) = *k.kiemeles;
      if (k.lepes) l.lepes = *k.lepes;
      if (k.athidal) l.athidal = k.athidal;
      if (k.eltol) l.eltol = k.eltol;
    }
  }
  return l;
}

void Lepesnaplo::Torol(Panel panel) { SavJa(panel).Torol(); }

// --- Kijelzo ----------------------------------------------------------------

std::string Lepesnaplo::Minta() {
  std::string minta = kijelzo_.Minta();
  nyitoM_ = static_cast<std::int32_t>(std::min<std::size_t>(minta.size(), 0xFFFF));
  return minta;
}

Pillanatkep Lepesnaplo::Szoveg(Panel panel) { return kijelzo_.Szoveg(panel); }

void Lepesnaplo::Kijelol(Panel panel, std::int32_t start, std::int32_t hossz) {
  fuggo_.van = true;
  fuggo_.panel = panel;
  fuggo_.start = start;
  fuggo_.hossz = hossz;
  kijelzo_.Kijelol(panel, start, hossz);
}

void Lepesnaplo::Kesleltet(int n) {
  fuggo_.van = false;
  kijelzo_.Kesleltet(n);
}

// Notes the step that the highlight in fuggo_ shows and x explains. Every
// step's explanation comes right before its pause, so it is noted here.
void Lepesnaplo::Feljegyez(const Magyarazat& x) {
  if (keretek_.empty()) return;
  const Panel panel = fuggo_.panel;
  Keret& keret = keretek_.back();
  Sav& s = SavJa(panel);
  Rekord& r = s.Uj(korlat_);
  const Esemeny fajta = x.fajta;
  const std::int32_t J = x.J, T = x.T, X = x.X, Y = x.Y, h = x.h;
  r.db = s.felirat;
  r.P = fajta == Esemeny::Illeszt ? x.K : x.P;
  r.K = 0;
  r.J = static_cast<std::uint16_t>(J);
  r.T = static_cast<std::uint16_t>(T);
  r.m = static_cast<std::uint16_t>(keret.m);
  r.kiemelt = static_cast<std::int16_t>(s.kiemelt);
  r.X = static_cast<std::uint8_t>(X);
  r.Y = static_cast<std::uint8_t>(Y);
  r.bitek = static_cast<std::uint8_t>(static_cast<std::uint8_t>(fajta) | (h == 3 ? kH3 : 0) |
                                      (X >= 0 ? kXVan : 0) | (Y >= 0 ? kYVan : 0));
  r.tartalek = 0;
  const std::uint64_t szam = s.Szam(s.db - 1);
  keret.utolso = szam;
  keret.korszak = s.korszak;
  // Whatever the packed form cannot give back is kept as it was.
  const bool jo = keret.panel == panel && s.kiemelt == r.kiemelt && J >= 0 && J <= 0xFFFF &&
                  T >= 0 && T <= 0xFFFF;
  if (!jo || !Kovetkezik(panel, r, x)) s.kivetelek[szam].lepes = x;
  const auto [start, hossz] = Kiemeles(r);
  if (start != fuggo_.start || hossz != fuggo_.hossz)
    s.kivetelek[szam].kiemeles = std::pair{fuggo_.start, fuggo_.hossz};
}

void Lepesnaplo::Felirat(Panel panel, std::int32_t db) {
  Sav& s = SavJa(panel);
  if (nyitoM_) {
    keretek_.push_back(Keret{panel, *nyitoM_, s.korszak, std::nullopt});
    nyitoM_.reset();
  } else {
    // The closing caption: the window then shows no entry emphasised.
    if (!keretek_.empty()) keretek_.pop_back();
    s.kiemelt = kNincsKiemeles;
  }
  s.felirat = db;
  fuggo_.van = false;
  kijelzo_.Felirat(panel, db);
}

void Lepesnaplo::TablaEpult(Panel panel, const std::string& minta) {
  Sav& s = SavJa(panel);
  s.Torol();
  s.kiemelt = kNincsKiemeles;
  kijelzo_.TablaEpult(panel, minta);
}

void Lepesnaplo::Eltolas(Panel panel, int bejegyzes) {
  SavJa(panel).kiemelt = bejegyzes;
  kijelzo_.Eltolas(panel, bejegyzes);
}

void Lepesnaplo::Magyaraz(Panel panel, const Magyarazat& m) {
  if (LepesE(m.fajta)) {
    if (fuggo_.van && fuggo_.panel == panel) {
      Feljegyez(m);
      fuggo_.van = false;
    }
  } else if (!keretek_.empty()) {
    // A bridge or a shift belongs to the innermost open command, whose last
    // step it follows.
    const Keret& keret = keretek_.back();
    Sav& s = SavJa(panel);
    if (keret.panel == panel && keret.utolso && keret.korszak == s.korszak &&
        *keret.utolso >= s.eldobott) {
      const std::size_t i = static_cast<std::size_t>(*keret.utolso - s.eldobott);
      Rekord& r = s.At(i);
      const bool sajat = Fajtaja(r) != Esemeny::Atlep;  // a skip step has its own T
      bool jo = sajat;
      if (m.fajta == Esemeny::Athidal) {
        r.bitek |= kAthidalUtana;
        jo = jo && AthidalKovetkezik(panel, r, m);
      } else {
        r.bitek |= kEltolUtana;
        if (sajat) {
          r.T = static_cast<std::uint16_t>(std::clamp(m.T, 0, 0xFFFF));
          r.K = m.K;
          jo = m.T >= 0 && m.T <= 0xFFFF && EltolKovetkezik(panel, r, m);
        }
      }
      // The step itself may be held whole already; then so is what follows it.
      if (!jo || (!s.kivetelek.empty() && s.kivetelek.count(*keret.utolso))) {
        auto& k = s.kivetelek[*keret.utolso];
        if (!k.lepes) k.lepes = LepesBol(panel, r);
        (m.fajta == Esemeny::Athidal ? k.athidal : k.eltol) = m;
      }
    }
  }
  kijelzo_.Magyaraz(panel, m);
}

}  // namespace szk
