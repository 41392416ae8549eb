// The lower pane's search: Boyer-Moore with the bad-character rule only.
//
// Before each alignment a skip loop jumps over text characters that cannot
// lie under the pattern's last character; each alignment compares from the
// pattern's last character towards its first, and a mismatch shifts by the
// failed text character's BMTabla entry. Every step is shown, and
// explained, through Kijelzo.
#pragma once

#include <cstdint>
#include <string>

#include "kereses/allapot.h"
#include "kereses/kijelzo.h"

namespace szk {

// Fills all of a.BMTabla for the pattern. Allocates nothing. Throws
// std::length_error for a pattern over kMaxMinta characters.
void BMTablaKeszit(KeresesiAllapot& a, std::string P);

// The skip loop on the text s of one command with pattern length m: while k
// lies in s and S[k]'s entry is not 0, counts, highlights S[k], pauses and
// adds the entry to k. Leaves k beyond s or on a character with entry 0.
void BMUgrik(KeresesiAllapot& a, Kijelzo& kijelzo, const std::string& s, std::int32_t m,
             std::int32_t& k);

// One search command on the lower pane from a.PozBM with the table as it
// stands; ends on the first full match or when the next end lies beyond the
// text, then sets a.PozBM to k + m. Returns true when it found a match. The
// empty pattern is not searched: only the captions and the caret.
bool BMKeres(KeresesiAllapot& a, Kijelzo& kijelzo, std::string P);

// "Keress!" beside the lower pane: builds the table from the pattern field,
// sets the counter to 0 and the position to the pattern's length, and
// searches. Returns whether it found a match.
bool KeressBM(KeresesiAllapot& a, Kijelzo& kijelzo);

// "Tovább!" beside the lower pane: searches on from a.PozBM with the table
// and counter as they are. Returns whether it found a match.
bool TovabbBM(KeresesiAllapot& a, Kijelzo& kijelzo);

}  // namespace szk
