// Properties of whole runs over many seeded random texts and patterns.
#include <gtest/gtest.h>

#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "kereses/bm.h"
#include "felvevo.h"
#include "kereses/kmp.h"

namespace szk {
namespace {

using teszt::Felvevo;

std::string Veletlen(std::mt19937& g, std::string_view abc, int hossz) {
  std::string s;
  std::uniform_int_distribution<std::size_t> d(0, abc.size() - 1);
  for (int i = 0; i < hossz; ++i) s += abc[d(g)];
  return s;
}

// The 1-based starts of every occurrence, overlapping ones included.
std::vector<std::int32_t> Elofordulasok(const std::string& szoveg, const std::string& minta) {
  std::vector<std::int32_t> ki;
  for (std::size_t i = 0; i + minta.size() <= szoveg.size(); ++i)
    if (szoveg.compare(i, minta.size(), minta) == 0) ki.push_back(std::int32_t(i + 1));
  return ki;
}

// Presses "Keress!" then "Tovább!" until nothing is found, and returns the
// start of every find. Fails the test if the run does not end.
std::vector<std::int32_t> Talalatok(Panel p, Felvevo& f) {
  std::vector<std::int32_t> ki;
  const std::size_t n = p == Panel::KMP ? f.kmpSzoveg.size() : f.bmSzoveg.size();
  bool talalt = p == Panel::KMP ? KeressKMP(f.a, f) : KeressBM(f.a, f);
  for (std::size_t parancs = 0; talalt; ++parancs) {
    ki.push_back(f.kijelolesek.back().start);
    if (parancs > n + 2) {
      ADD_FAILURE() << "more finds than positions";
      break;
    }
    talalt = p == Panel::KMP ? TovabbKMP(f.a, f) : TovabbBM(f.a, f);
  }
  return ki;
}

TEST(Tulajdonsag, FindsEveryOccurrenceInOrder) {
  std::mt19937 g(20261215);
  for (int eset = 0; eset < 3000; ++eset) {
    Felvevo f;
    f.minta = Veletlen(g, "ab", 1 + eset % 4);
    f.kmpSzoveg = f.bmSzoveg = Veletlen(g, eset % 2 ? "ab" : "abc", eset % 30);
    const auto vart = Elofordulasok(f.kmpSzoveg, f.minta);
    for (Panel p : {Panel::KMP, Panel::BM}) {
      f.kijelolesek.clear();
      EXPECT_EQ(Talalatok(p, f), vart)
          << (p == Panel::KMP ? "kmp" : "bm") << " pattern " << f.minta << " text " << f.kmpSzoveg;
    }
  }
}

TEST(Tulajdonsag, EndsAndStaysInsideWithBreaksAndHyphens) {
  std::mt19937 g(7);
  for (int eset = 0; eset < 3000; ++eset) {
    Felvevo f;
    f.minta = Veletlen(g, eset % 3 ? "ab" : "a-b\n", 1 + eset % 5);
    f.kmpSzoveg = f.bmSzoveg = Veletlen(g, "ab-\r\n", eset % 40);
    const auto n = std::int32_t(f.kmpSzoveg.size());
    const auto m = std::int32_t(f.minta.size());
    // Far more pauses than any finite run of these commands can make.
    const int korlat = (n + 3) * (n + m + 3) * (m + 4);
    f.szunetben = [&](int db) {
      if (db > korlat) throw std::runtime_error("the search does not end");
    };
    for (Panel p : {Panel::KMP, Panel::BM}) {
      f.kijelolesek.clear();
      f.szunetek = 0;
      ASSERT_NO_THROW(Talalatok(p, f)) << f.minta << " / " << f.kmpSzoveg;
      ASSERT_FALSE(testing::Test::HasFailure()) << f.minta << " / " << f.kmpSzoveg;
      for (const auto& k : f.kijelolesek) {
        ASSERT_GE(k.start, 1);
        ASSERT_GE(k.hossz, 0);
        if (k.lepes) {
          ASSERT_GE(k.hossz, 1);
          ASSERT_LE(k.start + k.hossz - 1, n) << "pattern " << f.minta;
        } else {
          ASSERT_LE(k.start + k.hossz - 1, n);  // a find, or the caret at n + 1
        }
      }
    }
  }
}

// With hyphenated breaks and lone line-break bytes in the text, and patterns
// without line breaks, both searches report the same finds: a bridge is
// only ever "-" CR LF, which both pass over alike.
TEST(Tulajdonsag, BothSearchesAgreeOverBreaks) {
  std::mt19937 g(15);
  for (int eset = 0; eset < 4000; ++eset) {
    Felvevo f;
    f.minta = Veletlen(g, eset % 2 ? "ab" : "ab-", 1 + eset % 5);
    f.kmpSzoveg = f.bmSzoveg = Veletlen(g, eset % 3 ? "ab-\r\n" : "ab-\n", eset % 40);
    const auto kmp = Talalatok(Panel::KMP, f);
    f.kijelolesek.clear();
    const auto bm = Talalatok(Panel::BM, f);
    ASSERT_EQ(kmp, bm) << "pattern " << f.minta << " text " << testing::PrintToString(f.kmpSzoveg);
  }
}

}  // namespace
}  // namespace szk
