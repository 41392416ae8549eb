// What a counted comparison reads, and the heat map that adds it up: how
// many counted comparisons read each text character.
//
// The rule is read off the searches' own explanations (magyarazat.h), so it
// cannot disagree with them: a comparison reads text position P when the
// explained event names it, as a step (Egyezik, Elter, the lower search's
// skip Atlep) or, for the upper search's failed comparison that ends an
// alignment, as that alignment's shift (Eltol). The counts that read no text
// character are kept apart: a comparison before the text (P < 1), and the
// upper search's extra count at a whole match, which it makes right after
// the pause of the match's last Egyezik (pattern position 1). Every count of
// a pane's counter is one of these, so the positions and the outside tally
// always add up to it.
#pragma once

#include <array>
#include <iterator>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "kereses/kijelzo.h"
#include "kereses/magyarazat.h"

namespace szk {

// The counts that one explained event stands for.
struct Olvasas {
  std::int32_t P = 0;      // the text position its comparison read; 0: none
  bool egyezik = false;    // that comparison found the characters equal
  std::int32_t kivul = 0;  // counts that read no text character: 0 or 1
  // The step completes a whole match of the upper search, which counts one
  // more, reading nothing, after the step's pause.
  bool talalat = false;
  // The counts made with the event itself (not the match's, which follows).
  std::int32_t Db() const { return (P > 0 ? 1 : 0) + kivul; }
  bool operator==(const Olvasas&) const = default;
};

// The rule, for an event of the pane's search. A skip step reads a
// character whose entry is not 0, one unlike the pattern's last: a mismatch.
inline Olvasas Olvas(Panel panel, const Magyarazat& x) {
  Olvasas o;
  const auto olvas = [&o](std::int32_t p, bool jo) {
    if (p >= 1) {
      o.P = p;
      o.egyezik = jo;
    } else {
      o.kivul = 1;
    }
  };
  switch (x.fajta) {
    case Esemeny::Egyezik:
      olvas(x.P, true);
      o.talalat = panel == Panel::KMP && x.J == 1;
      break;
    case Esemeny::Elter:
    case Esemeny::Atlep:
      olvas(x.P, false);
      break;
    case Esemeny::Eltol:
      if (panel == Panel::KMP) olvas(x.P, false);
      break;
    default:
      break;
  }
  return o;
}

// One pane's heat map: the counts read at each position since it was last
// cleared (the window clears it at every "Keress!"), and the outside tally.
// Two 16-bit counts a position, held up to the highest position read; a
// position read more often (only nested commands can) spills into a map.
class Hoterkep {
 public:
  struct Hely {
    std::uint32_t egyezes = 0, elteres = 0;
    std::uint32_t Db() const { return egyezes + elteres; }
    bool operator==(const Hely&) const = default;
  };

  // Forgets every count; `n`, the text's length, only reserves room.
  void Torol(std::int64_t n = 0);

  // Adds what the event reads; Elvesz takes it away again (a replay going
  // back over the event).
  void Hozzaad(Panel panel, const Magyarazat& x) { Hozzaad(Olvas(panel, x), 1); }
  void Elvesz(Panel panel, const Magyarazat& x) { Hozzaad(Olvas(panel, x), -1); }
  // The counts made with the event (not its match's); and one outside, the
  // match's, taken away with elojel -1.
  void Hozzaad(const Olvasas& o, int elojel);
  void Talalat(int elojel) {
    kivul_ += elojel;
    osszes_ += elojel;
  }

  // Position P's counts (1-based; nothing outside what was read).
  Hely At(std::int64_t P) const;
  // The highest position read so far, or 0.
  std::int64_t Meret() const { return static_cast<std::int64_t>(helyek_.size()); }
  std::int64_t Kivul() const { return kivul_; }
  // Every count: the pane's counter.
  std::int64_t Osszes() const { return osszes_; }
  // The highest count of any position, 0 when none was read.
  std::uint32_t Legtobb() const { return legtobb_; }

  // Calls f(P, Hely) for every position read at least once, in increasing P.
  template <class F>
  void Bejar(F&& f) const {
    for (std::int64_t p = 1; p <= Meret(); ++p) {
      const Hely h = At(p);
      if (h.Db() > 0) f(p, h);
    }
  }

 private:
  void Hisztogram(std::uint32_t regi, std::uint32_t uj);

  std::vector<std::array<std::uint16_t, 2>> helyek_;  // position P at P - 1
  std::unordered_map<std::int64_t, Hely> tobb_;        // the spilled ones, whole
  std::vector<std::int64_t> hanyan_;  // how many positions hold each count >= 1
  std::int64_t kivul_ = 0, osszes_ = 0;
  std::uint32_t legtobb_ = 0;
};

// Both panes' heat maps, following a display's hooks: a start command
// clears its pane's map (TablaEpult), every explanation adds what it reads,
// and a pause that follows a match's last step is followed by the match's
// count, when the search goes on from it. Commands nested in that pause come
// before it, as they do in the counter.
class HoterkepKoveto {
 public:
  Hoterkep kmp, bm;
  Hoterkep& Terkep(Panel p) { return p == Panel::KMP ? kmp : bm; }
  const Hoterkep& Terkep(Panel p) const { return p == Panel::KMP ? kmp : bm; }

  void TablaEpult(Panel panel) { Terkep(panel).Torol(); }
  void Magyaraz(Panel panel, const Magyarazat& x) {
    const Olvasas o = Olvas(panel, x);
    Terkep(panel).Hozzaad(o, 1);
    if (o.talalat) talalat_ = true;
  }
  // Runs the pause `szunet`, then counts the match it followed.
  template <class F>
  void Kesleltet(F&& szunet) {
    const bool talalat = talalat_;
    talalat_ = false;
    szunet();
    if (talalat) kmp.Talalat(1);
  }

 private:
  bool talalat_ = false;  // the last step completed an upper match
};

// A display that only adds up the heat maps; its pause is empty.
class HoterkepGyujto : public Kijelzo {
 public:
  HoterkepKoveto koveto;
  Hoterkep& Terkep(Panel p) { return koveto.Terkep(p); }
  void TablaEpult(Panel panel, const std::string&) override { koveto.TablaEpult(panel); }
  void Magyaraz(Panel panel, const Magyarazat& x) override { koveto.Magyaraz(panel, x); }
  void Kesleltet(int n) override {
    koveto.Kesleltet([&] { Szunet(n); });
  }

 protected:
  // What the pause does beside the heat map.
  virtual void Szunet(int n) { (void)n; }
};

// The heat map's colours, the same in the panes, the race and the run
// picture: the viridis scale from light yellow (one count) to dark violet
// (the most), which stays ordered by lightness, so apart for colour-blind
// viewers and on a washed-out projector. `t` runs from 0 (one count) to 1
// (the most).
struct HoSzin {
  std::uint8_t r, g, b;
};
inline HoSzin HoSzine(double t) {
  static constexpr HoSzin kSkala[] = {{253, 231, 37}, {189, 223, 38}, {122, 209, 81},
                                      {68, 191, 112}, {34, 168, 132}, {33, 145, 140},
                                      {42, 120, 142}, {53, 95, 141},  {65, 68, 135},
                                      {72, 36, 117},  {68, 1, 84}};
  constexpr int kUtolso = int(std::size(kSkala)) - 1;
  t = t < 0 ? 0 : t > 1 ? 1 : t;
  const double x = t * kUtolso;
  const int i = x >= kUtolso ? kUtolso - 1 : int(x);
  const double f = x - i;
  const auto keverd = [f](std::uint8_t a, std::uint8_t b) {
    return static_cast<std::uint8_t>(a + (b - a) * f + 0.5);
  };
  return {keverd(kSkala[i].r, kSkala[i + 1].r), keverd(kSkala[i].g, kSkala[i + 1].g),
          keverd(kSkala[i].b, kSkala[i + 1].b)};
}
// The colour of count `db` (>= 1) on a scale whose top is `legtobb`.
inline HoSzin HoSzine(std::uint64_t db, std::uint64_t legtobb) {
  return HoSzine(legtobb <= 1 ? 0.0 : double(db - 1) / double(legtobb - 1));
}

}  // namespace szk
