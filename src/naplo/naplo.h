// The step record: every step each pane showed, kept so that a display can
// show any of them again.
//
// Lepesnaplo sits between the searches and a display: the searches call it
// as their Kijelzo, it forwards every call to the display unchanged and
// notes each step on the way. For each pane it holds the steps of the
// commands since that pane's last start, in the order they were shown,
// nested commands included; each step with its highlight, the counter
// caption in force, the table entry emphasised and what the step means,
// plus the bridge and the shift that followed it in its own command.
//
// Memory: 16 bytes a step, in blocks of 4096, and 12 for each run of steps
// between two captions (or over which the counter does not rise by one a
// step); at most `korlat` steps per pane are held, the oldest
// dropped first and counted, and the blocks that hold only dropped steps
// are given up (reused) when the next block is needed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "kereses/kijelzo.h"
#include "kereses/magyarazat.h"
#include "naplo/belso/rekord.h"

namespace szk {

// Kijelzo::Eltolas's value when no entry is emphasised.
inline constexpr int kNincsKiemeles = -2;

// A step as it was shown.
struct RogzitettLepes {
  std::int32_t start = 0, hossz = 0;  // the highlight (Kijelzo::Kijelol)
  std::int32_t felirat = 0;           // the counter caption in force
  int kiemelt = kNincsKiemeles;       // the emphasised entry (Kijelzo::Eltolas)
  Magyarazat lepes;                   // what the step means
  // The bridge and the shift that its own command made after it, before its
  // next step; nested commands' events never attach here.
  std::optional<Magyarazat> athidal, eltol;

  bool operator==(const RogzitettLepes&) const = default;
};

class Lepesnaplo : public Kijelzo {
 public:
  static constexpr std::size_t kKorlat = 2'000'000;

  // Forwards to `kijelzo`, which must outlive the recorder; holds at most
  // `korlat` (>= 1) steps per pane. The explanations' positions k and e,
  // whatever else is wrong with them, lie within +-2^62, as any text's do:
  // the checks of a step add to them.
  explicit Lepesnaplo(Kijelzo& kijelzo, std::size_t korlat = kKorlat);
  ~Lepesnaplo() override;

  // How many steps of the pane are held, and how many older ones were
  // dropped for the limit since the record was last cleared.
  std::size_t Meret(Panel panel) const { return SavJa(panel).Db(); }
  std::uint64_t Eldobott(Panel panel) const { return SavJa(panel).Eldobott(); }

  // The most steps a pane holds.
  std::size_t Korlat() const { return kmp_.korlat; }

  // Held step i of the pane, 0 the oldest held, in O(1). i < Meret(panel).
  RogzitettLepes Lepes(Panel panel, std::size_t i) const;

  // Forgets the pane's steps: its text changed, so their positions no
  // longer fit it. A start command clears its own pane by itself.
  void Torol(Panel panel);

  // Bytes the pane's record holds, for the memory bound.
  std::size_t Memoria(Panel panel) const;

  // Steps of the pane held whole beside the packed record, because what was
  // shown did not follow from their numbers (with dropped ones whose block
  // is still kept). The searches' own sequences never need it; a display
  // driving the hooks in some other order may.
  std::size_t Kivetelek(Panel panel) const;

  // Kijelzo: every call goes on to the display.
  std::string Minta() override;
  Pillanatkep Szoveg(Panel panel) override;
  void Kijelol(Panel panel, std::int32_t start, std::int32_t hossz) override {
    kijelzo_.Kijelol(panel, start, hossz);
    KijelolJegyez(panel, start, hossz);
  }
  void Kesleltet(int n) override {
    fuggo_.van = false;
    kijelzo_.Kesleltet(n);
  }
  void Felirat(Panel panel, std::int32_t db) override;
  void TablaEpult(Panel panel, const std::string& minta) override;
  void Eltolas(Panel panel, int bejegyzes) override {
    EltolasJegyez(panel, bejegyzes);
    kijelzo_.Eltolas(panel, bejegyzes);
  }
  void Magyaraz(Panel panel, const Magyarazat& m) override {
    MagyarazJegyez(panel, m);
    kijelzo_.Magyaraz(panel, m);
  }

 protected:
  // What each hook notes, without passing it on: for a recorder that knows
  // its display's type and calls it directly (KozvetlenNaplo).
  void KijelolJegyez(Panel panel, std::int32_t start, std::int32_t hossz) {
    fuggo_.van = true;
    fuggo_.panel = panel;
    fuggo_.start = start;
    fuggo_.hossz = hossz;
  }
  void KesleltetJegyez() { fuggo_.van = false; }
  std::int32_t MintaJegyez(const std::string& minta);
  void FeliratJegyez(Panel panel, std::int32_t db);
  void TablaEpultJegyez(Panel panel);
  void EltolasJegyez(Panel panel, int bejegyzes) { SavJa(panel).Kiemel(bejegyzes); }
  [[gnu::always_inline]] inline void MagyarazJegyez(Panel panel, const Magyarazat& m);

 private:
  using Rekord = naplo::Rekord;
  static constexpr std::size_t kBlokk = 4096;  // steps a block

  struct Kulon {  // what a step showed beyond its packed form
    std::optional<std::pair<std::int32_t, std::int32_t>> kiemeles;
    std::optional<int> kiemelt;
    std::optional<Magyarazat> lepes, athidal, eltol;
  };
  // A stretch of steps with one caption in force and one command's pattern
  // length, over which the counter rises by one a step (as it does between
  // two steps of one command); a new one starts at the first step after any
  // of these may have changed. A step's counter is alap plus its number,
  // modulo 2^32.
  struct Szakasz {
    std::int32_t felirat, m;
    std::uint32_t alap;
  };
  struct Keret {  // an open command
    Panel panel;
    std::int32_t m;
    // Its last step's record; nullptr while there is none, or none kept:
    // the pane was cleared or the step's block dropped since.
    Rekord* utolsoRekord = nullptr;
    // The upper search's shift after that step, by EltolBol: k, j and h it
    // must have, noted with the step; whether the step can have one at all.
    std::int64_t vartK = 0;
    std::int32_t vartJ = 0, vartH = 0;
    bool vartJo = false;
  };
  // One pane's record. Steps are numbered from 0 since the last clearing;
  // the blocks hold consecutive steps, all full but the last, and which of
  // them are held follows from the next step's number and the limit: a step
  // costs no counting, and steps over the limit are given up a block at a
  // time, when a new block is needed.
  struct Sav {
    using Blokk = std::unique_ptr<Rekord[]>;
    explicit Sav(std::size_t k) : korlat(k) {}
    std::size_t korlat;
    Rekord* iras = nullptr;  // the next step's place in the last block
    Rekord* blokkVege = nullptr;
    // blokkVege, or iras when a new stretch must be started first: one
    // comparison per step finds both.
    Rekord* hatar = nullptr;
    Rekord* blokkEleje = nullptr;  // the last block's
    std::uint64_t blokkSzam = 0;   // the number of its first step
    std::uint64_t elsoSzam = 0;    // the number of blokkok[0]'s first step
    std::int32_t felirat = 0;
    int kiemelt = kNincsKiemeles;
    bool kiemeltNagy = false;  // kiemelt does not fit the record's field
    bool ujSzakasz = true;
    std::uint32_t alap = 0;         // the last stretch's Szakasz::alap
    std::uint32_t kovetkezoDb = 0;  // the next step's counter, in its stretch
    std::uint32_t szakasz = 0;      // the last stretch's number, modulo 2^32
    std::uint32_t elsoSzakasz = 0;  // szakaszok[0]'s
    std::deque<Blokk> blokkok;
    Blokk tartalek;  // the block last dropped, for the next one needed
    std::deque<Szakasz> szakaszok;
    std::unordered_map<std::uint64_t, Kulon> kivetelek;  // by step number

    // The next step's number, the first held one's, and how many are held.
    std::uint64_t Kovetkezo() const {
      return blokkSzam + static_cast<std::uint64_t>(iras - blokkEleje);
    }
    std::uint64_t Eldobott() const {
      const std::uint64_t k = Kovetkezo();
      return k > korlat ? k - korlat : 0;
    }
    std::size_t Db() const { return static_cast<std::size_t>(Kovetkezo() - Eldobott()); }
    // The number of the step kept at r.
    std::uint64_t Szama(const Rekord* r) const;
    // Held step i, 0 the oldest.
    const Rekord& At(std::size_t i) const {
      const std::size_t hely = static_cast<std::size_t>(Eldobott() - elsoSzam) + i;
      return blokkok[hely / kBlokk][hely % kBlokk];
    }
    // A new stretch or block, as needed; a new block first gives up the
    // blocks that hold no held step, and keretek's pointers into them.
    void Elokeszit(std::int32_t m, std::int32_t db, std::vector<Keret>& keretek);
    // The counter at step r, whose number is szam.
    std::int32_t Db(const Rekord& r, std::uint64_t szam) const {
      const Szakasz& sz = szakaszok[static_cast<std::uint32_t>(r.szakasz - elsoSzakasz)];
      return static_cast<std::int32_t>(sz.alap + static_cast<std::uint32_t>(szam));
    }
    void Torol();
    void Kiemel(int bejegyzes) {
      kiemelt = bejegyzes;
      kiemeltNagy = static_cast<std::int16_t>(bejegyzes) != bejegyzes;
    }
    void UjSzakaszKell() {
      ujSzakasz = true;
      hatar = iras;
    }
  };
  struct Fuggo {  // the last highlight, until its step is explained
    bool van = false;
    Panel panel = Panel::KMP;
    std::int32_t start = 0, hossz = 0;
  };

  Sav& SavJa(Panel p) { return p == Panel::KMP ? kmp_ : bm_; }
  const Sav& SavJa(Panel p) const { return p == Panel::KMP ? kmp_ : bm_; }
  void Kiurit(Panel p);  // Torol, and no open command's last step is held
  template <Panel kPanel> void Feljegyez(const Magyarazat& x);
  template <Panel kPanel> void Eltol(Sav& s, Keret& keret, const Magyarazat& x);
  template <Panel kPanel> void MagyarazT(const Magyarazat& m);
  // The slow paths: a step that does not follow from its packed form, and
  // a bridge, or a shift that does not or follows a step held whole.
  void Kivetel(Sav& s, Keret& keret, const Rekord& r, const Magyarazat& x);
  void Utana(Sav& s, Keret& keret, const Magyarazat& m, bool jo);

  Kijelzo& kijelzo_;
  Sav kmp_, bm_;
  std::vector<Keret> keretek_;  // innermost last
  Keret* belso_ = nullptr;      // keretek_.back(), or none
  std::optional<std::int32_t> nyitoM_;  // Minta() seen, command not yet open
  Fuggo fuggo_;
};

// Notes the step that the highlight in fuggo_ shows and x explains. Every
// step's explanation comes right before its pause, so it is noted here.
// Inline, as it runs at every step: x is checked against the searches' own
// rules that its packed form relies on, the packed step is written, and only
// a step that breaks the rules leaves this path.
//
// The checks come first and read only x, the open command and the last
// highlight, and they are worked out from x's own values where the rules
// allow: where the search built x and showed the highlight in view of this
// code, most of them then fold into what the search computed.
template <Panel kPanel>
[[gnu::always_inline]] inline void Lepesnaplo::Feljegyez(const Magyarazat& x) {
  using namespace naplo;
  using U = std::uint64_t;
  const Esemeny f = x.fajta;
  const std::int32_t J = x.J, T = x.T, X = x.X, Y = x.Y, h = x.h, Pp = x.P, xK = x.K, j = x.j;
  const std::int64_t k = x.k, e = x.e;
  const std::int32_t P = f == Esemeny::Illeszt ? xK : Pp;
  Keret& keret = *belso_;
  Sav& s = kPanel == Panel::KMP ? kmp_ : bm_;
  const std::int32_t m = keret.m;
  const int kiemelt = s.kiemelt;

  // Zero exactly when the packed form gives x back (see LepesBol and
  // Kiemeles): each difference is OR-ed in, so that the common case takes
  // no branch but the kind's and the last.
  U d = U(keret.panel != kPanel) | U(static_cast<std::uint32_t>(X + 1) > 256) |
        U(static_cast<std::uint32_t>(Y + 1) > 256) | U(s.kiemeltNagy & (f != Esemeny::Elter));
  // The highlight that Kiemeles gives, before Levagott; from x's working
  // values, which the checks tie to the packed ones.
  std::int64_t start = k, hossz = 1;
  switch (f) {
    case Esemeny::Illeszt:
      // X & Y is -1 only when both are, each being -1..255.
      d |= U(k ^ P) | U(e) | static_cast<std::uint32_t>((j ^ m) | J | Pp | T | h | ~(X & Y));
      start = k + j - 1;  // P + m - 1
      break;
    case Esemeny::Atlep:
      d |= U(k ^ P) | U(e) | static_cast<std::uint32_t>(J | xK | j | h | (Y + 1)) |
           U(static_cast<std::uint32_t>(T) > 0xFFFF);
      break;
    case Esemeny::Egyezik:
    case Esemeny::Elter: {
      const std::int64_t kk = kPanel == Panel::KMP ? std::int64_t{P} - J + 1 + h : std::int64_t{P} + h;
      const std::int64_t ee = kPanel == Panel::KMP ? 0 : kk + m - J;
      const int masik = f == Esemeny::Egyezik ? Y : kiemelt;  // what X must equal
      d |= U(k ^ kk) | U(e ^ ee) | static_cast<std::uint32_t>((j ^ J) | T | xK | (X ^ masik)) |
           U(static_cast<std::uint32_t>(J) > 0xFFFF) | U((h != 0) & (h != 3)) | U(Y < 0);
      start = kPanel == Panel::KMP ? k + j - 1 - h : k - h;  // P
      hossz = std::int64_t{m} - J + 1 + h;
      break;
    }
    default:
      d = 1;
  }
  const auto [ls, lh] = Levagott(start, hossz);
  // Kiemeles gives back 32-bit values, and start is P or 1 here when d is 0.
  d |= static_cast<std::uint32_t>((static_cast<std::int32_t>(ls) ^ fuggo_.start) |
                                  (static_cast<std::int32_t>(lh) ^ fuggo_.hossz));

  // A counter that did not rise by one since the last step (a nested
  // command between them) starts a stretch of its own.
  const auto db = static_cast<std::uint32_t>(x.db);
  if (db != s.kovetkezoDb) [[unlikely]]
    s.UjSzakaszKell();
  s.kovetkezoDb = db + 1;
  if (s.iras == s.hatar) [[unlikely]]
    s.Elokeszit(m, x.db, keretek_);
  Rekord* const r = s.iras++;
  r->P = P;
  r->szakasz = s.szakasz;
  r->J = static_cast<std::uint16_t>(J);
  r->T = static_cast<std::uint16_t>(T);
  r->kiemelt = static_cast<std::int16_t>(f == Esemeny::Elter ? Y : kiemelt);
  r->X = static_cast<std::uint8_t>(X);
  r->bitek = static_cast<std::uint8_t>(static_cast<std::uint8_t>(f) | (h == 3 ? kH3 : 0) |
                                       (X >= 0 ? kXVan : 0) | (Y >= 0 ? kYVan : 0));
  keret.utolsoRekord = r;  // Kivetel clears it when the step is not its pane's
  if (kPanel == Panel::KMP) {
    // What a shift after it must say, as EltolBol derives it: kept from x,
    // which is the step's packed form unless the step is held whole.
    keret.vartK = k;
    keret.vartJ = f == Esemeny::Illeszt ? j : j - 1;
    keret.vartH = h;
    keret.vartJo = (f == Esemeny::Illeszt) | (f == Esemeny::Egyezik);
  }
  if (d != 0) [[unlikely]]
    Kivetel(s, keret, *r, x);
}

// The shift after the innermost command's last step, still held. Inline
// for the same reason; checks x against EltolBol's rules, again from x's
// own values where those allow.
template <Panel kPanel>
[[gnu::always_inline]] inline void Lepesnaplo::Eltol(Sav& s, Keret& keret, const Magyarazat& x) {
  using namespace naplo;
  const std::int32_t T = x.T;
  const std::int64_t xk = x.k, xe = x.e;
  const std::int32_t xj = x.j, xh = x.h, xJ = x.J, xP = x.P, xK = x.K, xX = x.X;
  Rekord& r = *keret.utolsoRekord;
  const Esemeny f = Fajtaja(r);
  bool jo = (static_cast<std::uint32_t>(T) <= 0xFFFF) & (x.Y == -1);
  if (kPanel == Panel::KMP) {
    // EltolBol's J, P and K follow from x's k, j, h and T; those three must
    // be the step's.
    // be the step's, as noted with it (and a bridge since).
    jo &= (xJ == xj) & (xP == KMPEltolP(xk, xj, xh)) & (xK == KMPEltolK(xk, T)) & (xX == -1) &
          (xe == 0);
    jo &= keret.vartJo & (xk == keret.vartK) & (xj == keret.vartJ) & (xh == keret.vartH);
  } else {
    const std::int32_t m = keret.m, h = Hja(r);
    const std::int64_t k = std::int64_t{r.P} + h, e = k + m - r.J;
    const std::int64_t uj = BMUjVeg(r.P, T, r.J, e, m);
    jo &= (f == Esemeny::Elter) & (xP == r.P) & (xX == Xe(r)) & (xk == k) & (xj == r.J) &
          (xh == h) & (xe == e) & (xJ == 0) & (xK == static_cast<std::int32_t>(uj));
  }
  r.bitek |= kEltolUtana;
  if (f != Esemeny::Atlep) r.T = static_cast<std::uint16_t>(T);  // a skip step keeps its own
  if (!jo || !s.kivetelek.empty()) [[unlikely]]
    Utana(s, keret, x, jo);
}

template <Panel kPanel>
[[gnu::always_inline]] inline void Lepesnaplo::MagyarazT(const Magyarazat& m) {
  if (LepesE(m.fajta)) {
    if (fuggo_.van && fuggo_.panel == kPanel) {
      if (belso_) Feljegyez<kPanel>(m);
      fuggo_.van = false;
    }
  } else if (belso_) {
    // A bridge or a shift belongs to the innermost open command, whose last
    // step it follows.
    Keret& keret = *belso_;
    Sav& s = kPanel == Panel::KMP ? kmp_ : bm_;
    if (keret.panel == kPanel && keret.utolsoRekord) {
      if (m.fajta == Esemeny::Eltol)
        Eltol<kPanel>(s, keret, m);
      else
        Utana(s, keret, m, false);
    }
  }
}

void Lepesnaplo::MagyarazJegyez(Panel panel, const Magyarazat& m) {
  if (panel == Panel::KMP)
    MagyarazT<Panel::KMP>(m);
  else
    MagyarazT<Panel::BM>(m);
}

// A recorder whose display is of type D, called directly. The recorder's
// calls into D are direct; and a search run through kozvetlen.h with this
// final type calls the recorder directly too, its hooks inlined, so that
// the checks of each step fold into what the search computed.
template <class D>
class KozvetlenNaplo final : public Lepesnaplo {
 public:
  explicit KozvetlenNaplo(D& d, std::size_t korlat = kKorlat) : Lepesnaplo(d, korlat), d_(d) {}

  std::string Minta() override {
    std::string minta = d_.D::Minta();
    MintaJegyez(minta);
    return minta;
  }
  Pillanatkep Szoveg(Panel panel) override { return d_.D::Szoveg(panel); }
  [[gnu::always_inline]] void Kijelol(Panel panel, std::int32_t start, std::int32_t hossz) override {
    d_.D::Kijelol(panel, start, hossz);
    KijelolJegyez(panel, start, hossz);  // after: in view of the step's note
  }
  [[gnu::always_inline]] void Kesleltet(int n) override {
    KesleltetJegyez();
    d_.D::Kesleltet(n);
  }
  void Felirat(Panel panel, std::int32_t db) override {
    FeliratJegyez(panel, db);
    d_.D::Felirat(panel, db);
  }
  void TablaEpult(Panel panel, const std::string& minta) override {
    TablaEpultJegyez(panel);
    d_.D::TablaEpult(panel, minta);
  }
  [[gnu::always_inline]] void Eltolas(Panel panel, int bejegyzes) override {
    EltolasJegyez(panel, bejegyzes);
    d_.D::Eltolas(panel, bejegyzes);
  }
  [[gnu::always_inline]] void Magyaraz(Panel panel, const Magyarazat& m) override {
    MagyarazJegyez(panel, m);
    d_.D::Magyaraz(panel, m);
  }

 private:
  D& d_;
};

}  // namespace szk
