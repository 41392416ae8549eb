// The alignments a table entry passes over and what rules each out, taken
// from real runs of the searches, step by step as the trace groups them.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "kereses/atugras.h"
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
    return std::string();
  };
  std::ostringstream nyom;
  Nyomkovetes(panel, minta, szoveg, nyom, b).Futtat(std::nullopt);
  return ki;
}

// The entry read at a step: the upper search's shift after it, the lower
// search's skip step or its shift after a mismatch.
std::optional<Atugras> Olvasott(Panel panel, const Lepes& s, const std::string& minta) {
  if (panel == Panel::KMP)
    return s.l.eltol ? KMPAtugras(*s.l.eltol, s.athidalas ? &*s.athidalas : nullptr, minta)
                     : std::nullopt;
  if (s.l.lepes.fajta == Esemeny::Atlep) return BMAtugras(s.l.lepes, minta);
  return s.l.eltol ? BMAtugras(*s.l.eltol, minta) : std::nullopt;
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
};

void PrintTo(const Eset& e, std::ostream* os) { *os << e.nev; }

class AtugrasTest : public testing::TestWithParam<Eset> {};

TEST_P(AtugrasTest, PassedOverAndRuledOut) {
  const Eset& e = GetParam();
  std::vector<Atugras> olvasottak;
  for (const Lepes& s : Lepesek(e.panel, e.minta, e.szoveg))
    if (auto a = Olvasott(e.panel, s, e.minta)) olvasottak.push_back(*a);
  ASSERT_LT(e.hanyadik, int(olvasottak.size()));
  const Atugras& a = olvasottak[std::size_t(e.hanyadik)];
  EXPECT_EQ(a.elso, e.elso);
  EXPECT_EQ(a.utolso, e.utolso);
  EXPECT_EQ(a.kovetkezo, e.kovetkezo);
  ASSERT_EQ(a.okok.size(), e.okok.size());
  for (std::size_t n = 0; n < e.okok.size(); ++n) {
    const Kizaras& k = a.okok[n];
    SCOPED_TRACE(n);
    EXPECT_EQ(k.illesztes, e.okok[n].illesztes);
    EXPECT_EQ(k.i, e.okok[n].i);
    EXPECT_EQ(k.p, e.okok[n].p);
    // What rules it out is what the alignment would put there, and differs.
    EXPECT_EQ(k.y, static_cast<unsigned char>(e.minta[std::size_t(k.i - 1)]));
    if (k.p >= 1) EXPECT_EQ(k.x, static_cast<unsigned char>(e.szoveg[std::size_t(k.p - 1)]));
    EXPECT_NE(k.x, k.y);
    if (e.panel == Panel::KMP) EXPECT_EQ(k.x, static_cast<unsigned char>(e.minta[std::size_t(k.egyezett - 1)]));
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
    {"kmp_bridge", Panel::KMP, "abcb", "xbc-\r\nb", 3, 5, 7, 8, {{5, 3, 7}, {6, 1, 3}, {7, 1, 7}}},
    // The lower search's example: the skip from k passes over ends 5–8, the
    // one from r ends 10 and 11; the mismatch on LF (second rule) nothing;
    // é, not in the pattern, ends 13–17.
    {"bm_skip_k", Panel::BM, "keres", "egy ke-\r\nres\xe9s", 0, 5, 8, 9,
     {{5, 5, 5}, {6, 4, 5}, {7, 3, 5}, {8, 2, 5}}},
    {"bm_second_rule", Panel::BM, "keres", "egy ke-\r\nres\xe9s", 1, 10, 9, 10, {}},
    {"bm_skip_r", Panel::BM, "keres", "egy ke-\r\nres\xe9s", 2, 10, 11, 12, {{10, 5, 10}, {11, 4, 10}}},
    {"bm_not_in_pattern", Panel::BM, "keres", "egy ke-\r\nres\xe9s", 3, 13, 17, 18,
     {{13, 5, 13}, {14, 4, 13}, {15, 3, 13}, {16, 2, 13}, {17, 1, 13}}},
    // The first shift rule: b fails against x, entry 3 > 2: end 4 passed.
    {"bm_first_rule", Panel::BM, "aba", "xxabababxx", 0, 4, 4, 5, {{4, 1, 2}}},
    // A skip of 1: from b, the end on it alone.
    {"bm_skip_of_1", Panel::BM, "aba", "xxabababxx", 1, 6, 6, 7, {{6, 3, 6}}},
    // The first rule behind a bridge: y, not in the pattern, passes over end 7.
    {"bm_bridge", Panel::BM, "abcdef", "ay-\r\nfq", 0, 7, 7, 8, {{7, 1, 2}}},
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
      EXPECT_TRUE(KMPAtugras(x, nullptr, "abcab"));
      x.T = 4;
      EXPECT_FALSE(KMPAtugras(x, nullptr, "abcab"));
    }
  Magyarazat atlep;
  atlep.fajta = Esemeny::Atlep;
  atlep.P = 5;
  atlep.X = 'k';
  atlep.T = 4;
  EXPECT_TRUE(BMAtugras(atlep, "keres"));
  EXPECT_FALSE(BMAtugras(atlep, "kerek"));
}

}  // namespace
}  // namespace szk
