// The step record's packed step and the rules that give back what a step
// showed from it. Internal to the step record (naplo/naplo.h); here so that its
// hooks can note a step inline.
#pragma once

#include <cstdint>
#include <utility>

#include "kereses/kijelzo.h"
#include "kereses/magyarazat.h"
#include "kereses/szabalyok.h"

namespace szk::naplo {

// One step in 16 bytes. The highlight, the explanation's working values and
// the events after the step are not stored: they follow from the step's
// numbers by the searches' own rules (below), and the caption and the
// pattern length, which change only between commands, are kept once per
// stretch of steps. Each step is checked against what was shown when it is
// noted, and anything that does not follow is kept beside the record
// instead, so a replay is exact whatever happened.
struct Rekord {
  std::int32_t P;          // the step's text position; Illeszt: its K
  std::uint32_t szakasz;   // its stretch's number
  std::uint16_t J;         // pattern position
  std::uint16_t T;         // Atlep's entry, or the following shift's
  std::int16_t kiemelt;    // the emphasised entry; Elter: the pattern byte,
                           // as the entry emphasised is the text byte's
  std::uint8_t X;          // the byte at P
  std::uint8_t bitek;      // see the k... constants below
};
static_assert(sizeof(Rekord) == 16);

inline constexpr std::uint8_t kFajta = 0x07;
inline constexpr std::uint8_t kH3 = 0x08;  // bridge offset 3 at the step
inline constexpr std::uint8_t kAthidalUtana = 0x10;
inline constexpr std::uint8_t kEltolUtana = 0x20;
inline constexpr std::uint8_t kXVan = 0x40;
inline constexpr std::uint8_t kYVan = 0x80;

inline Esemeny Fajtaja(const Rekord& r) { return static_cast<Esemeny>(r.bitek & kFajta); }
inline std::int32_t Hja(const Rekord& r) { return (r.bitek & kH3) ? 3 : 0; }
inline int Xe(const Rekord& r) { return (r.bitek & kXVan) ? r.X : -1; }

// The pattern byte: a match's is the text byte itself; only a mismatch
// keeps its own.
inline int Ye(const Rekord& r) {
  if (!(r.bitek & kYVan)) return -1;
  return Fajtaja(r) == Esemeny::Elter ? static_cast<std::uint8_t>(r.kiemelt) : r.X;
}

// The entry emphasised: a mismatch of the lower search emphasises its own
// text byte's entry.
inline int Kiemeltje(const Rekord& r) {
  return Fajtaja(r) == Esemeny::Elter ? Xe(r) : r.kiemelt;
}

// The step's explanation from its record; m is the command's pattern
// length, db the counter at the step (from its stretch).
inline Magyarazat LepesBol(Panel panel, const Rekord& r, std::int32_t m, std::int32_t db) {
  Magyarazat x;
  x.fajta = Fajtaja(r);
  x.db = db;
  const std::int32_t h = Hja(r);
  if (x.fajta == Esemeny::Illeszt) {
    x.K = r.P;
    x.k = r.P;
    x.j = m;
    return x;
  }
  x.P = r.P;
  x.X = Xe(r);
  if (x.fajta == Esemeny::Atlep) {
    x.T = r.T;
    x.k = r.P;
    return x;
  }
  x.J = r.J;
  x.Y = Ye(r);
  x.j = r.J;
  x.h = h;
  if (panel == Panel::KMP) {
    x.k = std::int64_t{r.P} - r.J + 1 + h;
  } else {
    x.k = std::int64_t{r.P} + h;
    x.e = x.k + m - r.J;
  }
  return x;
}

// The highlight the search showed for the step: Kijelzo::Kijelol's values,
// cut back to the text's start as the search does.
inline std::pair<std::int32_t, std::int32_t> Kiemeles(const Rekord& r, std::int32_t m) {
  std::int64_t start = r.P, hossz = 1;
  const Esemeny f = Fajtaja(r);
  if (f == Esemeny::Illeszt)
    start += m - 1;
  else if (f != Esemeny::Atlep)
    hossz = std::int64_t{m} - r.J + 1 + Hja(r);
  const auto [s, h] = Levagott(start, hossz);
  return {static_cast<std::int32_t>(s), static_cast<std::int32_t>(h)};
}

// The bridge after a comparison step that found its characters equal with
// h still 0: the LF is one position left of it.
inline Magyarazat AthidalBol(Panel panel, const Magyarazat& l) {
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
inline Magyarazat EltolBol(Panel panel, const Rekord& r, const Magyarazat& l, bool athidalt,
                           std::int32_t m) {
  Magyarazat x;
  x.fajta = Esemeny::Eltol;
  x.T = r.T;
  if (panel == Panel::KMP) {
    x.K = KMPEltolK(l.k, r.T);
    x.k = l.k;
    x.j = l.fajta == Esemeny::Illeszt ? m : l.j - 1;
    x.h = athidalt ? 3 : l.h;
    x.J = x.j;
    x.P = KMPEltolP(x.k, x.j, x.h);
  } else {
    x.K = static_cast<std::int32_t>(BMUjVeg(l.P, r.T, l.j, l.e, m));
    x.P = l.P;
    x.X = l.X;
    x.k = l.k;
    x.j = l.j;
    x.h = l.h;
    x.e = l.e;
  }
  return x;
}

}  // namespace szk::naplo
