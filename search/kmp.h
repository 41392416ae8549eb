// The upper pane's search, labelled "KMP" in the window.
//
// Not the textbook prefix-function search: each alignment compares the
// pattern from its last character towards its first, and a mismatch at
// pattern position j moves the alignment right by KMPTabla[j]. Every step is
// shown through Kijelzo.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "kijelzo.h"
#include "szoveg.h"

namespace szk {

// The shift table, indexed 1..kMaxMinta by pattern position (index 0 is
// unused). One for the program, zero at start; a build writes entries 1..m
// only. Wide entries, so every pattern the field accepts gets its true shifts.
extern std::array<std::uint16_t, kMaxMinta + 1> KMPTabla;

// The start of the next alignment, and the comparison counter. Program-wide,
// 0 at start; a start command resets both, a continue keeps them.
extern std::int32_t PozKMP;
extern std::int32_t HasDbKMP;

// Fills KMPTabla[1..m] for the pattern: entry i is the smallest s not below
// entry i + 1 with i + s > m or P[i] == P[i + s]; entry m is 1. Allocates
// nothing. Throws std::length_error for a pattern over kMaxMinta characters.
void KMPTablaKeszit(std::string P);

// One search command on the upper pane from PozKMP with the table as it
// stands: highlights every step, counts comparisons in HasDbKMP, ends on the
// first full match or when no alignment fits, then sets PozKMP to the last
// alignment start + 1. Returns true when it found a match. The empty pattern
// is not searched: only the captions and the caret after the text.
bool KMPKeres(Kijelzo& kijelzo, std::string P);

// "Keress!" beside the upper pane: builds the table from the pattern field,
// sets the counter to 0 and the position to 1, and searches. The window
// enables its continue button afterwards. Returns whether it found a match.
bool KeressKMP(Kijelzo& kijelzo);

// "Tovább!" beside the upper pane: searches on from PozKMP with the table and
// counter as they are. Returns whether it found a match.
bool TovabbKMP(Kijelzo& kijelzo);

}  // namespace szk
