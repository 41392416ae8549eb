// The alignments a table entry passes over and what rules each out, taken
// from real runs of the searches, step by step as the trace groups them.
#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "kereses/atugras.h"
#include "kereses/szoveg.h"
#include "nyomkovetes/nyomkovetes.h"

namespace szk {
namespace {

// Every step of a run with the bridge of its alignment, as the trace's
// sentences see them.
struct Lepes {
  RogzitettLepes l;
  std::optional<Magyarazat> athidalas;
};

std::vector<Lepes> Lepesek(Panel panel, const std::string& minta, const std::string& szoveg) {
  std::vector<Lepes> ki;
  NyomBeallitas b;
  b.mondat = [&](Panel, const RogzitettLepes& l, const std::optional<Magyarazat>& a,
                 const std::string&, const std::string&) {
    ki.push_back({l, a});
    return std::string_view();
  };
  std::ostringstream nyom;
  Nyomkovetes(panel, minta, szoveg, nyom, b).Futtat(std::nullopt);
  return ki;
}

// The entry read at a step: the upper search's shift after it, the lower
// search's skip step or its shift after a mismatch.
std::optional<Atugras> Olvasott(Panel panel, const Lepes& s, const std::string& minta,
                               const std::string& szoveg) {
  if (panel == Panel::KMP)
    return s.l.eltol
               ? KMPAtugras(*s.l.eltol, s.athidalas ? &*s.athidalas : nullptr, minta, szoveg)
               : std::nullopt;
  if (s.l.lepes.fajta == Esemeny::Atlep) return BMAtugras(s.l.lepes, minta, szoveg);
  return s.l.eltol ? BMAtugras(*s.l.eltol, minta, szoveg) : std::nullopt;
}

// An alignment passed over: its start (upper) or end (lower), the pattern
// position it puts over the ruling character, and that character's place.
struct Ok {
  std::int64_t illesztes;
  std::int32_t i;
  std::int64_t p;
};

struct Eset {
  const char* nev;
  Panel panel;
  std::string minta, szoveg;
  int hanyadik;  // the run's entry-reading steps, counted from 0
  std::int64_t elso, utolso, kovetkezo;
  std::vector<Ok> okok;
  bool kilog = false;  // more passed over, past the text's end
};

void PrintTo(const Eset& e, std::ostream* os) { *os << e.nev; }

class AtugrasTest : public testing::TestWithParam<Eset> {};

TEST_P(AtugrasTest, PassedOverAndRuledOut) {
  const Eset& e = GetParam();
  std::vector<Atugras> olvasottak;
  for (const Lepes& s : Lepesek(e.panel, e.minta, e.szoveg))
    if (auto a = Olvasott(e.panel, s, e.minta, e.szoveg)) olvasottak.push_back(*a);
  ASSERT_LT(e.hanyadik, int(olvasottak.size()));
  const Atugras& a = olvasottak[std::size_t(e.hanyadik)];
  EXPECT_EQ(a.elso, e.elso);
  EXPECT_EQ(a.utolso, e.utolso);
  EXPECT_EQ(a.kovetkezo, e.kovetkezo);
  EXPECT_EQ(a.kilog, e.kilog);
  ASSERT_EQ(a.okok.size(), e.okok.size());
  for (std::size_t n = 0; n < e.okok.size(); ++n) {
    const Kizaras& k = a.okok[n];
    SCOPED_TRACE(n);
    EXPECT_EQ(k.illesztes, e.okok[n].illesztes);
    EXPECT_EQ(k.i, e.okok[n].i);
    EXPECT_EQ(k.p, e.okok[n].p);
    // What rules it out is what the alignment would put there, and differs.
    EXPECT_EQ(k.y, static_cast<unsigned char>(e.minta[std::size_t(k.i - 1)]));
    if (k.p >= 1) {
      EXPECT_EQ(k.x, static_cast<unsigned char>(e.szoveg[std::size_t(k.p - 1)]));
    }
    EXPECT_NE(k.x, k.y);
    if (e.panel == Panel::KMP) {
      EXPECT_EQ(k.x, static_cast<unsigned char>(e.minta[std::size_t(k.egyezett - 1)]));
    }
  }
}

const Eset kEsetek[] = {
    // The upper search's example: at alignment 2, c fails against x with
    // entry 3; starts 3 and 4 would put a and c over the b just matched.
    {"kmp_example_entry_3", Panel::KMP, "abcab", "abcxabcab", 1, 3, 4, 5, {{3, 4, 6}, {4, 3, 6}}},
    // The first alignment fails at once: entry 1 passes over nothing.
    {"kmp_skip_of_1", Panel::KMP, "abcab", "abcxabcab", 0, 2, 1, 2, {}},
    // Three starts passed over, all ruled out by the d just matched.
    {"kmp_several", Panel::KMP, "abcd", "zbcdabcd", 0, 2, 4, 5, {{2, 3, 4}, {3, 2, 4}, {4, 1, 4}}},
    // After the bridge: start 6 is ruled out by the c left of the hyphen.
    {"kmp_bridge", Panel::KMP, "abcb", "xbc-\r\nbzzz", 3, 5, 7, 8, {{5, 3, 7}, {6, 1, 3}, {7, 1, 7}}},
    // The same shift where the text ends at the b: starts 5–7 would reach
    // past it, so none is passed over inside the text.
    {"kmp_bridge_past_the_end", Panel::KMP, "abcb", "xbc-\r\nb", 3, 5, 4, 8, {}, true},
    // Start 5 jumps the break at 7–9: its P[5] lies over S[6] and equals it,
    // so the pair (4, 5) says nothing there; its P[2] lies over the b at 3.
    {"kmp_break_in_a_passed_start", Panel::KMP, "aabbbb", "bbbbbb-\r\nbaaaaab", 0, 2, 5, 6,
     {{2, 2, 3}, {3, 2, 4}, {4, 2, 5}, {5, 2, 3}}},
    // Starts 2–5 would reach past the text's end.
    {"kmp_past_the_end", Panel::KMP, "aabbbb", "bbbbbb", 0, 2, 1, 6, {}, true},
    // The lower search's example: the skip from k passes over ends 5–8, the
    // one from r ends 10 and 11; the mismatch on LF (second rule) nothing;
    // é, not in the pattern, ends 13–17.
    {"bm_skip_k", Panel::BM, "keres", "egy ke-\r\nres\xe9s", 0, 5, 8, 9,
     {{5, 5, 5}, {6, 4, 5}, {7, 3, 5}, {8, 2, 5}}},
    {"bm_second_rule", Panel::BM, "keres", "egy ke-\r\nres\xe9s", 1, 10, 9, 10, {}},
    {"bm_skip_r", Panel::BM, "keres", "egy ke-\r\nres\xe9s", 2, 10, 11, 12, {{10, 5, 10}, {11, 4, 10}}},
    // Ends 15–17 would lie past the text's end.
    {"bm_not_in_pattern", Panel::BM, "keres", "egy ke-\r\nres\xe9s", 3, 13, 14, 18,
     {{13, 5, 13}, {14, 4, 13}}, true},
    // The first shift rule: b fails against x, entry 3 > 2: end 4 passed.
    {"bm_first_rule", Panel::BM, "aba", "xxabababxx", 0, 4, 4, 5, {{4, 1, 2}}},
    // A skip of 1: from b, the end on it alone.
    {"bm_skip_of_1", Panel::BM, "aba", "xxabababxx", 1, 6, 6, 7, {{6, 3, 6}}},
    // The first rule behind a bridge: y, not in the pattern, passes over end
    // 7, which jumps the same break and so puts its P[4] over y.
    {"bm_bridge", Panel::BM, "abcdef", "ay-\r\nfq", 0, 7, 7, 8, {{7, 4, 2}}},
    // The break lies between z and the ends passed over: each puts a pattern
    // character 3 further right over z than one without it would.
    {"bm_break_between", Panel::BM, "abcdefgh", "aaz-\r\nghxyz", 0, 9, 10, 11,
     {{9, 5, 3}, {10, 4, 3}}},
    // The skip from the last z: ends 12–18 would lie past the text's end.
    {"bm_skip_past_the_end", Panel::BM, "abcdefgh", "aaz-\r\nghxyz", 1, 11, 11, 19,
     {{11, 8, 11}}, true},
    {"bm_skip_past_the_end_2", Panel::BM, "abc", "xxxxxq", 1, 6, 6, 9, {{6, 3, 6}}, true},
    // Behind a bridge, x is compared with the place before the text: that
    // counts as a character not in the pattern, and the second rule passes
    // over nothing.
    {"bm_before_the_text", Panel::BM, "xab", "a-\r\nb", 2, 6, 5, 6, {}},
};

INSTANTIATE_TEST_SUITE_P(Esetek, AtugrasTest, testing::ValuesIn(kEsetek),
                         [](const auto& i) { return std::string(i.param.nev); });

// A shift whose entry is not the pattern's (a table rebuilt under the
// command) gets no argument: the claim would not hold.
TEST(Atugras, NoneForAnotherPatternsEntry) {
  for (const Lepes& s : Lepesek(Panel::KMP, "abcab", "abcxabcab"))
    if (s.l.eltol && s.l.eltol->T == 3) {
      Magyarazat x = *s.l.eltol;
      EXPECT_TRUE(KMPAtugras(x, nullptr, "abcab", "abcxabcab"));
      x.T = 4;
      EXPECT_FALSE(KMPAtugras(x, nullptr, "abcab", "abcxabcab"));
    }
  Magyarazat atlep;
  atlep.fajta = Esemeny::Atlep;
  atlep.P = 5;
  atlep.X = 'k';
  atlep.T = 4;
  EXPECT_TRUE(BMAtugras(atlep, "keres", "egy ke-\r\nres"));
  EXPECT_FALSE(BMAtugras(atlep, "kerek", "egy ke-\r\nres"));
}

// Where the search would put pattern position i in the alignment starting
// at `kezdet`: its comparisons run from the right, and from the first
// hyphenated break they meet on, 3 further left.
std::int64_t Hely(const std::string& szoveg, std::int64_t kezdet, std::int32_t m, std::int32_t i) {
  std::int32_t h = 0;
  for (std::int32_t j = m - 1; j >= i && h == 0; --j)
    if (Athidalas(szoveg, kezdet + j - 1)) h = 3;
  return kezdet + i - 1 - h;
}

// Over random small texts with breaks: every alignment a shift names lies
// inside the text, once and in order, and the pattern character named really
// is the one the search would put over the ruling text character, which
// differs from it.
TEST(Atugras, RulingPairsHoldWhereTheSearchPlacesThePattern) {
  std::mt19937 veletlen(20261217);
  const std::string abc = "ab-\r\n";
  const auto Szo = [&](int hossz) {
    std::string s;
    for (int n = 0; n < hossz; ++n) s += abc[veletlen() % abc.size()];
    return s;
  };
  int adott = 0;
  for (int futas = 0; futas < 3000; ++futas) {
    const std::string minta = Szo(1 + int(veletlen() % 5));
    std::string szoveg = Szo(int(veletlen() % 16));
    // Breaks are what matter: put one in most texts.
    if (szoveg.size() > 3 && veletlen() % 4 != 0)
      szoveg.replace(veletlen() % (szoveg.size() - 2), 3, "-\r\n");
    const auto m = std::int32_t(minta.size());
    const auto n = std::int64_t(szoveg.size());
    for (const Panel panel : {Panel::KMP, Panel::BM}) {
      for (const Lepes& s : Lepesek(panel, minta, szoveg)) {
        const std::optional<Atugras> a = Olvasott(panel, s, minta, szoveg);
        if (!a) continue;
        ++adott;
        SCOPED_TRACE(testing::Message() << (panel == Panel::KMP ? "kmp " : "bm ") << minta
                                        << " / " << testing::PrintToString(szoveg));
        EXPECT_LE(a->utolso, panel == Panel::KMP ? n - m + 1 : n);
        EXPECT_EQ(a->kilog, a->kovetkezo - 1 > a->utolso);
        ASSERT_EQ(std::int64_t(a->okok.size()), a->Ures() ? 0 : a->utolso - a->elso + 1);
        for (std::size_t t = 0; t < a->okok.size(); ++t) {
          const Kizaras& k = a->okok[t];
          EXPECT_EQ(k.illesztes, a->elso + std::int64_t(t));
          ASSERT_GE(k.i, 1);
          ASSERT_LE(k.i, m);
          const std::int64_t kezdet = panel == Panel::KMP ? k.illesztes : k.illesztes - m + 1;
          EXPECT_EQ(Hely(szoveg, kezdet, m, k.i), k.p);
          EXPECT_EQ(k.y, static_cast<unsigned char>(minta[std::size_t(k.i - 1)]));
          EXPECT_EQ(k.x, Karakter(szoveg, k.p));
          EXPECT_NE(k.x, k.y);
        }
      }
    }
  }
  // The argument is given for most shifts, not given up on.
  EXPECT_GT(adott, 3000);
}

}  // namespace
}  // namespace szk
