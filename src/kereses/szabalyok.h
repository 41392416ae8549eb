// The searches' rules that more than the search itself needs: the shifts,
// the highlight cut back to the text's start, the counter at a step and the
// bridge test (kereses/szoveg.h's Athidalas). The searches, the step record,
// its replay and the explanations all call these, so that none of them can
// come to disagree with the search. Inline and free of branches where the
// searches' loops call them.
#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>

namespace szk {

// --- The upper search -------------------------------------------------------

// How far the upper search moves an alignment that failed at a pattern
// position whose KMPTabla entry is t: by t, and by at least 1, so that a
// table rebuilt under a running command for a shorter pattern (an entry left
// 0) cannot stop it.
constexpr std::int32_t KMPLepes(std::int32_t t) { return std::max<std::int32_t>(1, t); }

// --- The lower search -------------------------------------------------------

// Which rule moves the lower search on after a mismatch.
enum class BMSzabaly : std::uint8_t {
  // c > m − j + 1: the end becomes k − h + c, which puts the pattern's
  // rightmost occurrence of the failed character over it.
  Tabla,
  // c > m − j + 1, but behind a bridge k − h + c would not pass the failed
  // alignment's end e: the end becomes e + 1, so every failed alignment is
  // followed by one further right.
  VegUtan,
  // c ≤ m − j + 1: the end becomes k + m − j + 1, which is e + 1.
  Szomszed,
};

// The rule after pattern position j failed against text position p = k − h
// in the alignment with end e, where c is the failed character's entry and
// m the pattern's length.
constexpr BMSzabaly BMEltolSzabaly(std::int64_t p, std::int64_t c, std::int32_t j,
                                   std::int64_t e, std::int32_t m) {
  if (c > std::int64_t{m} - j + 1) return p + c <= e ? BMSzabaly::VegUtan : BMSzabaly::Tabla;
  return BMSzabaly::Szomszed;
}

// The end of the lower search's next alignment by that rule (before its
// skip loop): k − h + c for Tabla, e + 1 otherwise.
constexpr std::int64_t BMUjVeg(std::int64_t p, std::int64_t c, std::int32_t j, std::int64_t e,
                               std::int32_t m) {
  return BMEltolSzabaly(p, c, j, e, m) == BMSzabaly::Tabla ? p + c : e + 1;
}

// --- Both -------------------------------------------------------------------

// The highlight that a step from `start` with length `hossz` shows: one that
// would begin before the text begins at position 1, shortened by as much,
// and never shorter than 0.
constexpr std::pair<std::int64_t, std::int64_t> Levagott(std::int64_t start, std::int64_t hossz) {
  if (start < 1) [[unlikely]] {
    hossz -= 1 - start;
    start = 1;
  }
  return {start, std::max<std::int64_t>(0, hossz)};
}

}  // namespace szk
