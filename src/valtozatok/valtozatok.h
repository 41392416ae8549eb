// The classic searches beside the window's two, as a textbook teaches them:
// counted, never shown.
//
// Each finds every occurrence of the pattern, overlapping ones too, and
// counts every test of a pattern byte against a text byte once, the failing
// test included. Building a variant's tables from the pattern is not
// counted. A pattern longer than the text, or an empty one, makes no
// comparison and is not found. Positions are 0-based here.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <string_view>
#include <vector>

namespace szk {

enum class Valtozat : std::uint8_t {
  Naiv,      // every alignment from left to right, compared left to right
  KmpTk,     // the textbook Knuth-Morris-Pratt with the prefix function
  Horspool,  // right to left; shifts by the aligned window's last character
  BmTeljes,  // Boyer-Moore: bad character and strong good suffix
};
inline constexpr int kValtozatDb = 4;
inline constexpr std::array<Valtozat, kValtozatDb> kValtozatok = {
    Valtozat::Naiv, Valtozat::KmpTk, Valtozat::Horspool, Valtozat::BmTeljes};

// Its name in a CSV header and on the command line: "naiv", "kmp_tk",
// "horspool" or "bm_teljes".
const char* ValtozatNev(Valtozat v);

// A set of variants, one bit each (bit i for kValtozatok[i]).
using ValtozatHalmaz = std::uint8_t;
inline constexpr ValtozatHalmaz kMindenValtozat = (1u << kValtozatDb) - 1;
constexpr ValtozatHalmaz ValtozatBit(Valtozat v) { return ValtozatHalmaz(1u << int(v)); }

struct ValtozatEredmeny {
  std::int64_t hasonlitas = 0;  // comparisons over the whole text
  std::int64_t talalat = 0;     // occurrences found
  bool megszakitva = false;     // `megallj` turned true: the counts so far
};

// Runs variant `v` over the whole of `szoveg`. With `helyek`, appends the
// start of every occurrence found, in increasing order. `megallj` is looked
// at every 65536 alignments (text positions for kmp_tk).
ValtozatEredmeny ValtozatFuttat(Valtozat v, std::string_view minta, std::string_view szoveg,
                                std::vector<std::int64_t>* helyek = nullptr,
                                const std::atomic<bool>* megallj = nullptr);

// One test of pattern position j against text position i (both 0-based).
struct ValtozatPont {
  std::int64_t i;
  std::int32_t j;
  bool operator==(const ValtozatPont&) const = default;
};

// ValtozatFuttat that also appends every test it counts to `pontok`, in the
// order made, the first `korlat` of them: a picture of the run. The counting
// is the same code, and counts every test.
ValtozatEredmeny ValtozatPontok(Valtozat v, std::string_view minta, std::string_view szoveg,
                                std::vector<ValtozatPont>& pontok,
                                std::vector<std::int64_t>* helyek = nullptr,
                                const std::atomic<bool>* megallj = nullptr,
                                std::size_t korlat = std::size_t(-1));

// The tables, for a teacher's table and for the tests. PrefixFuggveny(P)[q]
// for q = 1 … m is the length of the longest proper border of P[0 … q-1]
// (entry 0 is 0). RosszKarakter(P)[c] is m - 1 - the rightmost position
// of c among P[0 … m-2], m where c is not there (Horspool's d, bm_teljes's
// bc). JoSzuffixum(P)[i] is the strong good-suffix shift after a mismatch
// at pattern position i (Charras and Lecroq's preBmGs).
std::vector<std::int32_t> PrefixFuggveny(std::string_view minta);
std::array<std::int32_t, 256> RosszKarakter(std::string_view minta);
std::vector<std::int32_t> JoSzuffixum(std::string_view minta);

}  // namespace szk
