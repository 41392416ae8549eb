// The upper pane's search, labelled "KMP" in the window.
//
// Not the textbook prefix-function search: each alignment compares the
// pattern from its last character towards its first, and a mismatch at
// pattern position j moves the alignment right by KMPTabla[j]. Every step is
// shown, and explained, through Kijelzo.
#pragma once

#include <string>

#include "kereses/allapot.h"
#include "kereses/kijelzo.h"

namespace szk {

// Fills a.KMPTabla[1..m] for the pattern: entry i is the smallest s not
// below entry i + 1 with i + s > m or P[i] == P[i + s]; entry m is 1.
// Allocates nothing. Throws std::length_error for a pattern over kMaxMinta
// characters.
void KMPTablaKeszit(KeresesiAllapot& a, std::string P);

// One search command on the upper pane from a.PozKMP with the table as it
// stands: highlights every step, counts comparisons in a.HasDbKMP, ends on
// the first full match or when no alignment fits, then sets a.PozKMP to the
// last alignment start + 1. Returns true when it found a match. The empty
// pattern is not searched: only the captions and the caret after the text.
bool KMPKeres(KeresesiAllapot& a, Kijelzo& kijelzo, std::string P);

// "Keress!" beside the upper pane: builds the table from the pattern field,
// sets the counter to 0 and the position to 1, and searches. The window
// enables its continue button afterwards. Returns whether it found a match.
bool KeressKMP(KeresesiAllapot& a, Kijelzo& kijelzo);

// "Tovább!" beside the upper pane: searches on from a.PozKMP with the table
// and counter as they are. Returns whether it found a match.
bool TovabbKMP(KeresesiAllapot& a, Kijelzo& kijelzo);

}  // namespace szk
