// The lower pane's search: Boyer-Moore with the bad-character rule only.
//
// Before each alignment a skip loop jumps over text characters that cannot
// lie under the pattern's last character; each alignment compares from the
// pattern's last character towards its first, and a mismatch shifts by the
// failed text character's BMTabla entry. Every step is shown through Kijelzo.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "kijelzo.h"
#include "szoveg.h"

namespace szk {

// The bad-character table, indexed by character code. For a pattern of m
// characters: m - i for a character whose rightmost occurrence is at i, m for
// one that does not occur, and 0 for "-", CR and LF, on which the skip loop
// always stops. Wide entries, so every pattern the field accepts fits.
extern std::array<std::uint16_t, 256> BMTabla;

// The end (text position of the pattern's last character) of the next
// alignment, and the counter: every skip step and every comparison adds 1.
extern std::int32_t PozBM;
extern std::int32_t HasDbBM;

// Fills all of BMTabla for the pattern. Allocates nothing. Throws
// std::length_error for a pattern over kMaxMinta characters.
void BMTablaKeszit(std::string P);

// The skip loop on the text s of one command with pattern length m: while k
// lies in s and S[k]'s entry is not 0, counts, highlights S[k], pauses and
// adds the entry to k. Leaves k beyond s or on a character with entry 0.
void BMUgrik(Kijelzo& kijelzo, const std::string& s, std::int32_t m,
             std::int32_t& k);

// One search command on the lower pane from PozBM with the table as it
// stands; ends on the first full match or when the next end lies beyond the
// text, then sets PozBM to k + m. Returns true when it found a match. The
// empty pattern is not searched: only the captions and the caret.
bool BMKeres(Kijelzo& kijelzo, std::string P);

// "Keress!" beside the lower pane: builds the table from the pattern field,
// sets the counter to 0 and the position to the pattern's length, and
// searches. Returns whether it found a match.
bool KeressBM(Kijelzo& kijelzo);

// "Tovább!" beside the lower pane: searches on from PozBM with the table and
// counter as they are. Returns whether it found a match.
bool TovabbBM(Kijelzo& kijelzo);

}  // namespace szk
