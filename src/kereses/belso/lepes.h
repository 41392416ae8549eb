// Helpers shared by the two searches' steps: the search templates of
// kereses/kozvetlen.h include them, nothing outside this library does.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include <string>

#include "kereses/allapot.h"
#include "kereses/kijelzo.h"
#include "kereses/magyarazat.h"
#include "kereses/szabalyok.h"

namespace szk::detail {

// Shows a highlight, cut back to the text's start by Levagott.
template <class K>
void Mutat(K& kijelzo, Panel panel, std::int64_t start, std::int64_t hossz) {
  const auto [s, h] = Levagott(start, hossz);
  kijelzo.Kijelol(panel, static_cast<std::int32_t>(s), static_cast<std::int32_t>(h));
}

// Adds 1 to a counter, refusing to wrap round.
inline void Szamol(std::int32_t& db) {
  if (db == std::numeric_limits<std::int32_t>::max())
    throw std::overflow_error("A hasonlításszám túl nagy lett, a keresés leállt.");
  ++db;
}

// A new search position, refusing one that does not fit.
inline std::int32_t UjPozicio(std::int64_t p) {
  if (p > std::numeric_limits<std::int32_t>::max())
    throw std::overflow_error("A keresési pozíció túl nagy lett, a keresés leállt.");
  return static_cast<std::int32_t>(p);
}

// The entry of BMTabla for the character at position p of s; a position
// outside the text counts as a character that does not occur in the pattern.
inline std::int64_t Bejegyzes(const KeresesiAllapot& a, const std::string& s, std::int64_t p,
                              std::int32_t m) {
  const int c = Karakter(s, p);
  return c < 0 ? m : a.BMTabla[c];
}

// The explanations, one maker per kind; see magyarazat.h for what each
// field means.

inline std::int32_t P32(std::int64_t p) { return static_cast<std::int32_t>(p); }

inline Magyarazat Illeszt(std::int64_t k, std::int32_t m, std::int32_t db) {
  Magyarazat x;
  x.fajta = Esemeny::Illeszt;
  x.K = P32(k);
  x.k = k;
  x.j = m;
  x.db = db;
  return x;
}

// A comparison of pattern position j with text position p.
inline Magyarazat Hasonlitas(Esemeny fajta, const std::string& S, const std::string& P,
                             std::int32_t j, std::int64_t p, std::int64_t k, std::int64_t h,
                             std::int64_t e, std::int32_t db) {
  Magyarazat x;
  x.fajta = fajta;
  x.J = j;
  x.P = P32(p);
  x.X = Karakter(S, p);
  x.Y = static_cast<unsigned char>(P[static_cast<std::size_t>(j - 1)]);
  x.k = k;
  x.j = j;
  x.h = P32(h);
  x.e = e;
  x.db = db;
  return x;
}

inline Magyarazat Athidal(std::int64_t p, std::int64_t k, std::int32_t j, std::int64_t h,
                          std::int64_t e) {
  Magyarazat x;
  x.fajta = Esemeny::Athidal;
  x.P = P32(p);
  x.k = k;
  x.j = j;
  x.h = P32(h);
  x.e = e;
  return x;
}

// The upper search's shift after pattern position j failed at alignment k
// with bridge offset h, by entry t: the text position and the new start
// worked out here, by the search's rules, so that they agree with k, j, h
// and t by construction.
inline Magyarazat KMPEltol(std::int32_t j, std::int32_t t, std::int64_t k, std::int32_t h) {
  Magyarazat x;
  x.fajta = Esemeny::Eltol;
  x.J = j;
  x.P = KMPEltolP(k, j, h);
  x.T = t;
  x.K = KMPEltolK(k, t);
  x.k = k;
  x.j = j;
  x.h = h;
  return x;
}

inline Magyarazat Atlep(std::int64_t p, int c, std::int64_t t, std::int32_t db) {
  Magyarazat x;
  x.fajta = Esemeny::Atlep;
  x.P = P32(p);
  x.X = c;
  x.T = P32(t);
  x.k = p;
  x.db = db;
  return x;
}

inline Magyarazat BMEltol(std::int64_t p, int c, std::int64_t t, std::int64_t uj,
                          std::int64_t k, std::int32_t j, std::int64_t h, std::int64_t e) {
  Magyarazat x;
  x.fajta = Esemeny::Eltol;
  x.P = P32(p);
  x.X = c;
  x.T = P32(t);
  x.K = P32(uj);
  x.k = k;
  x.j = j;
  x.h = P32(h);
  x.e = e;
  return x;
}

}  // namespace szk::detail
