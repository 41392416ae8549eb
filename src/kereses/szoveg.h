// The text model shared by both searches.
//
// A text is a string of single-byte characters (Windows-1250), every byte one
// character, CR and LF included; a typed line break is CR LF. Positions are
// 1-based: a text of length n holds positions 1 to n. Anything outside that
// range is "before" or "after" the text and never matches a pattern character.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace szk {

using Pozicio = std::int32_t;  // a 1-based text or pattern position

// A text as one search command sees it: fixed for the command's life, and
// shared with the pane that gave it until the pane's text changes.
using Pillanatkep = std::shared_ptr<const std::string>;

// The longest pattern the pattern field accepts; both tables are sized for it.
inline constexpr Pozicio kMaxMinta = 32767;

// The longest text a search takes. Every position a search computes (up to
// n + 1 plus a shift of at most kMaxMinta, or an end plus m) fits in Pozicio
// with room to spare.
inline constexpr std::int64_t kMaxSzoveg = INT32_MAX - 4 * (kMaxMinta + 1);

inline constexpr char kKotojel = '-';
inline constexpr char kCR = '\r';
inline constexpr char kLF = '\n';

// The character at 1-based position p of s, or -1 when p lies outside s.
// The result is the byte's code 0..255, so it can index a table.
inline int Karakter(std::string_view s, std::int64_t p) {
  if (p < 1 || p > static_cast<std::int64_t>(s.size())) return -1;
  return static_cast<unsigned char>(s[static_cast<std::size_t>(p - 1)]);
}

// The hyphenated line-break bridge: true when the characters at p - 2, p - 1
// and p are "-", CR and LF, so that the comparison about to be made at p
// should skip the hyphen and the line break. The CR is required: with a lone
// LF, "-" two places back is just some other character's neighbour, and
// passing over it would report text that is not there. Never looks outside
// s: positions there are simply not "-", CR or LF.
inline bool Athidalas(std::string_view s, std::int64_t p) {
  return Karakter(s, p) == kLF && Karakter(s, p - 1) == kCR && Karakter(s, p - 2) == kKotojel;
}

// Throws std::length_error with a Hungarian message when the pattern is
// longer than kMaxMinta or the text longer than kMaxSzoveg.
void HosszEllenoriz(std::string_view minta, std::string_view szoveg);
void MintaEllenoriz(std::string_view minta);

}  // namespace szk
