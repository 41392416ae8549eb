// The two shift tables, built from the pattern alone.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "kereses/bm.h"
#include "kereses/kmp.h"

namespace szk {
namespace {

// A pattern and its expected entries, listed from position 1. The table's slot 0 is not compared.
struct KMPEset {
  const char* nev;
  std::string minta;
  std::vector<int> bejegyzesek;  // entries 1..m
};

void PrintTo(const KMPEset& e, std::ostream* os) { *os << e.nev; }

class KMPTablaTest : public testing::TestWithParam<KMPEset> {};

TEST_P(KMPTablaTest, EntriesOneToM) {
  KeresesiAllapot a;
  const auto& e = GetParam();
  KMPTablaKeszit(a, e.minta);
  // Copies slots 1..m only, so kapott holds one entry per pattern character.
  std::vector<int> kapott(a.KMPTabla.begin() + 1, a.KMPTabla.begin() + 1 + e.minta.size());
  EXPECT_EQ(kapott, e.bejegyzesek);
}

// Where no character repeats, entry i is m + 1 - i, so abcd gives 4, 3, 2, 1. The hyphen in a-b is
// treated like any other character here.
INSTANTIATE_TEST_SUITE_P(
    Mintak, KMPTablaTest,
    testing::Values(KMPEset{"abcab", "abcab", {3, 3, 3, 2, 1}},
                    KMPEset{"abab", "abab", {2, 2, 2, 1}},
                    KMPEset{"aab", "aab", {3, 2, 1}},
                    KMPEset{"aaa", "aaa", {1, 1, 1}},
                    KMPEset{"abcd", "abcd", {4, 3, 2, 1}},
                    KMPEset{"egy_karakter", "x", {1}},
                    KMPEset{"kotojeles", "a-b", {3, 2, 1}}),
    [](const auto& i) { return std::string(i.param.nev); });

// Building for ab writes only slots 1 and 2, so slot 3 keeps the 6 that abcdefgh left there, which
// is 9 - 3.
TEST(KMPTabla, LeavesEntriesAboveMAlone) {
  KeresesiAllapot a;
  KMPTablaKeszit(a, "abcdefgh");
  KMPTablaKeszit(a, "ab");
  EXPECT_EQ(a.KMPTabla[2], 1);
  EXPECT_EQ(a.KMPTabla[3], 6);  // from "abcdefgh"
}

TEST(KMPTabla, WideEntriesBeyond255) {
  KeresesiAllapot a;
  // Entry i is 301 - i here: an 8-bit entry would wrap at 256.
  const std::string p = std::string(299, 'a') + "b";
  KMPTablaKeszit(a, p);
  EXPECT_EQ(a.KMPTabla[1], 300);
  EXPECT_EQ(a.KMPTabla[299], 2);
  EXPECT_EQ(a.KMPTabla[300], 1);
}

// The limit is inclusive: exactly kMaxMinta characters build, and one more throws
// std::length_error.
TEST(KMPTabla, RefusesOverlongPattern) {
  KeresesiAllapot a;
  EXPECT_THROW(KMPTablaKeszit(a, std::string(kMaxMinta + 1, 'a')), std::length_error);
  EXPECT_NO_THROW(KMPTablaKeszit(a, std::string(kMaxMinta, 'a')));
}

// Only entries that differ from the pattern length m are listed. The test itself adds 0 for
// hyphen, CR and LF, and emplace keeps any value a case already lists for them.
struct BMEset {
  const char* nev;
  std::string minta;
  std::map<char, int> elteroek;  // entries that differ from m
};

void PrintTo(const BMEset& e, std::ostream* os) { *os << e.nev; }

class BMTablaTest : public testing::TestWithParam<BMEset> {};

TEST_P(BMTablaTest, EveryCharacter) {
  KeresesiAllapot a;
  const auto& e = GetParam();
  BMTablaKeszit(a, e.minta);
  auto vart = e.elteroek;
  vart.emplace('-', 0);
  vart.emplace('\r', 0);
  vart.emplace('\n', 0);
  // Walks all 256 byte values. Casting to char makes bytes above 127 match the accented keys in
  // the map.
  for (int c = 0; c < 256; ++c) {
    const auto it = vart.find(static_cast<char>(c));
    const int v = it == vart.end() ? static_cast<int>(e.minta.size()) : it->second;
    EXPECT_EQ(a.BMTabla[c], v) << "character " << c;
  }
}

// In keres, e stands at positions 2 and 4, and its entry 1 is the later one's distance from the
// end, 5 - 4. The s at the end gets 0.
INSTANTIATE_TEST_SUITE_P(
    Mintak, BMTablaTest,
    testing::Values(BMEset{"keres", "keres", {{'k', 4}, {'r', 2}, {'e', 1}, {'s', 0}}},
                    BMEset{"aba", "aba", {{'b', 1}, {'a', 0}}},
                    BMEset{"abcde", "abcde", {{'a', 4}, {'b', 3}, {'c', 2}, {'d', 1}, {'e', 0}}},
                    BMEset{"kotojel_a_mintaban", "a-b", {{'a', 2}, {'b', 0}}},
                    BMEset{"sortores_a_mintaban", "a\r\nb", {{'a', 3}, {'b', 0}}},
                    BMEset{"ekezetes", "t\xfbr\xf5", {{'t', 3}, {'\xfb', 2}, {'r', 1}, {'\xf5', 0}}},
                    BMEset{"ures", "", {}}),
    [](const auto& i) { return std::string(i.param.nev); });

// b stands only at position 1 of the 300-character pattern, which gives 299. A character absent
// from the pattern, such as z, gets m, which is 300.
TEST(BMTabla, WideEntriesBeyond255) {
  KeresesiAllapot a;
  BMTablaKeszit(a, "b" + std::string(299, 'a'));
  EXPECT_EQ(a.BMTabla['b'], 299);
  EXPECT_EQ(a.BMTabla['a'], 0);
  EXPECT_EQ(a.BMTabla['z'], 300);
}

}  // namespace
}  // namespace szk
