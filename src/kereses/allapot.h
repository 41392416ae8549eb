// The program's search state: both searches' shift tables, positions and
// counters in one object.
//
// The window owns one, and every command it runs, nested ones included,
// shares it: a start nested in a pause rebuilds the table and resets the
// counter and position under the running command, which then goes on with
// them as the nested one left them. The trace tool and each experiment make
// their own, so searches on different objects may run on different threads
// at once; one object is never shared between threads.
#pragma once

#include <array>
#include <cstdint>

#include "kereses/szoveg.h"

namespace szk {

struct KeresesiAllapot {
  // The upper search's shift table, indexed 1..kMaxMinta by pattern position
  // (index 0 unused). Zero at start; a build writes entries 1..m only. Wide
  // entries, so every pattern the field accepts gets its true shifts.
  std::array<std::uint16_t, kMaxMinta + 1> KMPTabla{};
  // The start of the upper search's next alignment, and its counter.
  std::int32_t PozKMP = 0;
  std::int32_t HasDbKMP = 0;

  // The lower search's bad-character table, indexed by character code: m - i
  // for a character whose rightmost occurrence is at i, m for one that does
  // not occur, and 0 for "-", CR and LF, on which the skip loop always stops.
  std::array<std::uint16_t, 256> BMTabla{};
  // The end (text position of the pattern's last character) of the lower
  // search's next alignment, and its counter: every skip step and every
  // comparison adds 1.
  std::int32_t PozBM = 0;
  std::int32_t HasDbBM = 0;
};

}  // namespace szk
