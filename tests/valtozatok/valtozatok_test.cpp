#include "valtozatok/valtozatok.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace szk {
namespace {

struct Eset {
  const char* minta;
  const char* szoveg;
  std::int64_t naiv, kmpTk, horspool, bmTeljes;  // comparisons, worked by hand
  std::vector<std::int64_t> helyek;
};

// Each variant's count and occurrences on cases small enough to follow on
// paper. The first is the example of Charras and Lecroq's handbook.
const Eset kEsetek[] = {
    {"GCAGAGAG", "GCATCGCAGAGAGTATACAGTACG", 30, 27, 21, 17, {5}},
    {"aa", "aaaa", 6, 4, 6, 6, {0, 1, 2}},           // overlapping
    {"abab", "ababab", 9, 6, 8, 8, {0, 2}},          // overlapping, shift by the border
    {"aab", "aaab", 6, 5, 4, 4, {1}},                // kmp_tk falls back once
    {"x", "axbx", 4, 4, 4, 4, {1, 3}},               // one character
    {"abc", "ab", 0, 0, 0, 0, {}},                   // longer than the text
    {"", "abc", 0, 0, 0, 0, {}},                     // empty
    {"ab", "ab", 2, 2, 2, 2, {0}},                   // the whole text
};

TEST(Valtozatok, KezzelSzamoltEsetek) {
  for (const Eset& e : kEsetek) {
    const std::int64_t vart[] = {e.naiv, e.kmpTk, e.horspool, e.bmTeljes};
    for (Valtozat v : kValtozatok) {
      SCOPED_TRACE(std::string(ValtozatNev(v)) + " \"" + e.minta + "\" in \"" + e.szoveg + "\"");
      std::vector<std::int64_t> helyek;
      const ValtozatEredmeny r = ValtozatFuttat(v, e.minta, e.szoveg, &helyek);
      EXPECT_EQ(r.hasonlitas, vart[int(v)]);
      EXPECT_EQ(helyek, e.helyek);
      EXPECT_EQ(r.talalat, std::int64_t(e.helyek.size()));
      EXPECT_FALSE(r.megszakitva);
    }
  }
}

// The points are the counted tests themselves: as many, each inside the
// text and the pattern, and for a case worked by hand, the very tests.
TEST(Valtozatok, PontokAzOsszesHasonlitas) {
  for (const Eset& e : kEsetek)
    for (Valtozat v : kValtozatok) {
      SCOPED_TRACE(std::string(ValtozatNev(v)) + " \"" + e.minta + "\" in \"" + e.szoveg + "\"");
      std::vector<ValtozatPont> pontok;
      std::vector<std::int64_t> helyek;
      const ValtozatEredmeny r = ValtozatPontok(v, e.minta, e.szoveg, pontok, &helyek);
      EXPECT_EQ(r.hasonlitas, std::int64_t(pontok.size()));
      EXPECT_EQ(helyek, e.helyek);
      const std::int64_t n = std::int64_t(std::string_view(e.szoveg).size());
      for (const ValtozatPont& q : pontok) {
        EXPECT_TRUE(q.i >= 0 && q.i < n);
        EXPECT_TRUE(q.j >= 0 && std::size_t(q.j) < std::string_view(e.minta).size());
      }
    }
  // "aab" in "aaab": kmp_tk tests (i, q) = (0,0) (1,1) (2,2) falls back to
  // q = 1: (2,1), then (3,2).
  std::vector<ValtozatPont> pontok;
  ValtozatPontok(Valtozat::KmpTk, "aab", "aaab", pontok);
  EXPECT_EQ(pontok, (std::vector<ValtozatPont>{{0, 0}, {1, 1}, {2, 2}, {2, 1}, {3, 2}}));
  pontok.clear();
  // Horspool right to left: (2,2) fails (a against b), shift by d[a] = 1;
  // then (3,2) (2,1) (1,0) match.
  ValtozatPontok(Valtozat::Horspool, "aab", "aaab", pontok);
  EXPECT_EQ(pontok, (std::vector<ValtozatPont>{{2, 2}, {3, 2}, {2, 1}, {1, 0}}));
}

TEST(Valtozatok, Tablak) {
  EXPECT_EQ(JoSzuffixum("GCAGAGAG"), (std::vector<std::int32_t>{7, 7, 7, 2, 7, 4, 7, 1}));
  EXPECT_EQ(JoSzuffixum("abab"), (std::vector<std::int32_t>{2, 2, 4, 1}));
  EXPECT_EQ(PrefixFuggveny("abab"), (std::vector<std::int32_t>{0, 0, 0, 1, 2}));
  EXPECT_EQ(PrefixFuggveny("aabaaab"), (std::vector<std::int32_t>{0, 0, 1, 0, 1, 2, 2, 3}));
  const auto d = RosszKarakter("GCAGAGAG");
  EXPECT_EQ(d['A'], 1);
  EXPECT_EQ(d['C'], 6);
  EXPECT_EQ(d['G'], 2);  // its last G is not counted
  EXPECT_EQ(d['T'], 8);
  EXPECT_EQ(ValtozatNev(Valtozat::BmTeljes), std::string("bm_teljes"));
}

// Every variant finds exactly the occurrences a plain scan finds, over
// seeded random texts and patterns on small alphabets (where patterns
// overlap themselves and each other most); kmp_tk never makes more than
// 2n comparisons.
TEST(Valtozatok, UgyanazokAzElofordulasok) {
  std::mt19937 g(27);
  for (int kor = 0; kor < 3000; ++kor) {
    const int abc = 1 + int(g() % 4);
    const auto betu = [&] { return char('a' + g() % unsigned(abc)); };
    std::string S(g() % 60, ' '), P(1 + g() % 8, ' ');
    for (char& c : S) c = betu();
    for (char& c : P) c = betu();
    if (kor % 3 == 0 && P.size() <= S.size()) P = S.substr(g() % (S.size() - P.size() + 1), P.size());
    std::vector<std::int64_t> vart;
    for (std::size_t s = 0; s + P.size() <= S.size(); ++s)
      if (S.compare(s, P.size(), P) == 0) vart.push_back(std::int64_t(s));
    for (Valtozat v : kValtozatok) {
      std::vector<std::int64_t> helyek;
      const ValtozatEredmeny r = ValtozatFuttat(v, P, S, &helyek);
      ASSERT_EQ(helyek, vart) << ValtozatNev(v) << " \"" << P << "\" in \"" << S << "\"";
      if (v == Valtozat::KmpTk) {
        ASSERT_LE(r.hasonlitas, 2 * std::int64_t(S.size()));
      }
    }
  }
}

// A raised stop flag ends a run over a long text early, with what it counted.
TEST(Valtozatok, Megallitva) {
  const std::string S(1 << 20, 'a');
  const std::atomic<bool> allj{true};
  for (Valtozat v : kValtozatok) {
    const ValtozatEredmeny teljes = ValtozatFuttat(v, "aab", S);
    const ValtozatEredmeny r = ValtozatFuttat(v, "aab", S, nullptr, &allj);
    EXPECT_TRUE(r.megszakitva) << ValtozatNev(v);
    EXPECT_GT(r.hasonlitas, 0) << ValtozatNev(v);
    EXPECT_LT(r.hasonlitas, teljes.hasonlitas / 8) << ValtozatNev(v);
  }
}

}  // namespace
}  // namespace szk
