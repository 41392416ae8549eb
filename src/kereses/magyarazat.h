// What a step of a search means, and the two events between steps.
//
// A search reports one Magyarazat for every step (right after the step's
// highlight, before its pause) and one for each bridge and each shift, which
// are no steps: nothing is highlighted for them. Positions are 1-based text
// positions of the pane's bytes; pattern positions run 1..m.
#pragma once

#include <cstdint>

#include "kereses/szabalyok.h"

namespace szk {

enum class Esemeny : std::uint8_t {
  // Upper search, a step: a new alignment's first highlight, the character
  // at K + m - 1 under the pattern's last character. Numbers: K, the text
  // position under the pattern's first character.
  Illeszt,
  // Both searches, a step: pattern position J compared equal to text
  // position P. Numbers: J, P.
  Egyezik,
  // Lower search, a step: pattern position J compared different from text
  // position P (P < 1: before the text, which matches nothing). Numbers: J, P.
  Elter,
  // Lower search, a step of the skip loop: byte X at position P has entry
  // T != 0, and the search moves on by T. Numbers: P, X, T.
  Atlep,
  // Both searches, no step: the hyphenated-break test succeeded at P (the
  // LF, with CR at P - 1 and "-" at P - 2); this alignment's comparisons now
  // run 3 positions further left. Only when it changes h from 0 to 3.
  // Numbers: P.
  Athidal,
  // No step, a shift. Upper search: after pattern position J failed against
  // text position P, entry T = KMPTabla[J] moves the alignment start to K
  // (numbers J, P, T, K). Lower search: after a mismatch at text position P,
  // byte X (-1 when P < 1) has entry T (m when P < 1), and the search position
  // becomes K, after the correction to e + 1 and before the skip loop
  // (numbers P, X, T, K).
  Eltol,
};

struct Magyarazat {
  Esemeny fajta = Esemeny::Illeszt;

  // The event's numbers; a field the kind does not name is 0, or -1 for X
  // and Y.
  std::int32_t J = 0;  // pattern position
  std::int32_t P = 0;  // text position
  int X = -1;          // the text byte at P: Egyezik, Elter, Atlep, lower Eltol
  int Y = -1;          // the pattern byte at J: Egyezik, Elter
  std::int32_t T = 0;  // the table entry read: Atlep, Eltol
  std::int32_t K = 0;  // Illeszt: alignment start; Eltol: position after it

  // The search's working variables when the event fires, for a view of its
  // pseudocode. Upper search: k the alignment start, j the pattern position
  // compared or about to be, h the bridge offset. Lower search: k the text
  // position of pattern position j without the bridge (compared at k - h),
  // h, and e the alignment's end; in the skip loop k is the position read
  // and j, h and e are 0. At an Eltol, k is still the position before the
  // shift. The shift's entry is T.
  std::int64_t k = 0;
  std::int32_t j = 0;
  std::int32_t h = 0;
  std::int64_t e = 0;
  // At a step, the pane's counter (HasDbKMP or HasDbBM) as the step leaves
  // it, the step's own comparison counted; 0 at a bridge or a shift.
  std::int32_t db = 0;

  bool operator==(const Magyarazat&) const = default;
};

// The kind's name as the trace tool writes it: "illeszt", "egyezik", ...
const char* Nev(Esemeny e);

// The text position of the upper search's failed comparison, and the new
// alignment start of its shift, as 32-bit positions. In wrapping arithmetic,
// so that the step record can check any explanation by the same rule (and,
// where the search's is in view, the compiler sees that it holds).
inline std::int32_t KMPEltolP(std::int64_t k, std::int32_t j, std::int32_t h) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(k) + static_cast<std::uint32_t>(j) -
                                   1u - static_cast<std::uint32_t>(h));
}
inline std::int32_t KMPEltolK(std::int64_t k, std::int32_t t) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(k) +
                                   static_cast<std::uint32_t>(KMPLepes(t)));
}

// True for the kinds that are steps (highlighted and paused on).
inline bool LepesE(Esemeny e) { return e != Esemeny::Athidal && e != Esemeny::Eltol; }

}  // namespace szk
