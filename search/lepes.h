// Helpers shared by the two searches' steps. Internal to this module.
#pragma once

#include <cstdint>
#include <limits>
#include <stdexcept>

#include "kijelzo.h"

namespace szk::detail {

// Shows a highlight, moved to start at position 1 when it would begin before
// the text and shortened by as much (never below length 0).
inline void Mutat(Kijelzo& kijelzo, Panel panel, std::int64_t start,
                  std::int64_t hossz) {
  if (start < 1) {
    hossz -= 1 - start;
    start = 1;
  }
  if (hossz < 0) hossz = 0;
  kijelzo.Kijelol(panel, static_cast<std::int32_t>(start),
                  static_cast<std::int32_t>(hossz));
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

}  // namespace szk::detail
