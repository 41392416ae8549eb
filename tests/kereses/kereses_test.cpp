// Whole traces of both searches: every highlight, counter, caption and
// position, for the cases that show each rule at work. Without a command
// count, a trace presses "Keress!" once and "Tovább!" until a command finds
// nothing.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "nyomkovetes/nyomkovetes.h"
#include "kereses/szoveg.h"

namespace szk {
namespace {

// One trace case. nev is also used as the test name, so it may hold only letters, digits and
// underscores and must be unique within its array. nyom is the exact trace text expected.
struct Eset {
  const char* nev;
  Panel panel;
  std::string minta;
  std::string szoveg;
  std::string nyom;
  // Left empty, the trace runs until a command finds nothing. A number caps how many commands are
  // pressed, and 0 presses none, so the trace is empty, as nulla_parancs expects.
  std::optional<std::int64_t> parancsok = std::nullopt;
};

// Lets GoogleTest name a failing case by nev instead of printing the struct's bytes.
void PrintTo(const Eset& e, std::ostream* os) { *os << e.nev; }

class NyomTest : public testing::TestWithParam<Eset> {};

// The whole trace is compared as one string, so any added, dropped or reordered event, or any
// changed number, fails the case.
TEST_P(NyomTest, ExactEvents) {
  const auto& e = GetParam();
  EXPECT_EQ(Nyom(e.panel, e.minta, e.szoveg, e.parancsok), e.nyom);
}

// In atfedo the first command makes three steps, with the highlight growing leftward from 2 until
// it covers 1..2. It ends with vege 1 2, a find at 1 of length 2, and the caption 3. Each Tovább
// adds three more comparisons, and the last finds nothing, leaving the caret at 5, one past the
// four-character text. In these KMP traces the last number of a step runs one behind the caption
// that follows it. In athidalas the hyphen, CR and LF are passed over, so the find reads vege 1 7,
// spanning all seven characters.
const Eset kKMP[] = {
    {"atfedo", Panel::KMP, "aa", "aaaa",
     "keress\nfelirat 0\nlepes 2 1 0\nlepes 2 1 1\nlepes 1 2 2\nvege 1 2\npoz 2\nfelirat 3\n"
     "tovabb\nfelirat 3\nlepes 3 1 3\nlepes 3 1 4\nlepes 2 2 5\nvege 2 2\npoz 3\nfelirat 6\n"
     "tovabb\nfelirat 6\nlepes 4 1 6\nlepes 4 1 7\nlepes 3 2 8\nvege 3 2\npoz 4\nfelirat 9\n"
     "tovabb\nfelirat 9\nvege 5 0\npoz 5\nfelirat 9\n"},
    {"athidalas", Panel::KMP, "abcd", "ab-\r\ncd",
     "keress\nfelirat 0\nlepes 4 1 0\nlepes 5 1 1\nlepes 6 1 2\nlepes 7 1 3\nlepes 7 1 4\n"
     "lepes 6 2 5\nlepes 2 6 6\nlepes 1 7 7\nvege 1 7\npoz 5\nfelirat 8\n"
     "tovabb\nfelirat 8\nvege 8 0\npoz 6\nfelirat 8\n"},
    {"sor_eleji_talalat", Panel::KMP, "ab", "x-\r\nabc",
     "keress\nfelirat 0\nlepes 2 1 0\nlepes 3 1 1\nlepes 4 1 2\nlepes 5 1 3\nlepes 6 1 4\n"
     "lepes 6 1 5\nlepes 5 2 6\nvege 5 2\npoz 6\nfelirat 7\n"
     "tovabb\nfelirat 7\nlepes 7 1 7\nvege 8 0\npoz 8\nfelirat 8\n"},
    {"tablabol_lep", Panel::KMP, "abcab", "abcxabcab",
     "keress\nfelirat 0\nlepes 5 1 0\nlepes 6 1 1\nlepes 6 1 2\nlepes 5 2 3\nlepes 9 1 4\n"
     "lepes 9 1 5\nlepes 8 2 6\nlepes 7 3 7\nlepes 6 4 8\nlepes 5 5 9\nvege 5 5\npoz 6\nfelirat 10\n"
     "tovabb\nfelirat 10\nvege 10 0\npoz 7\nfelirat 10\n"},
    {"nincs_talalat", Panel::KMP, "xyz", "abcabc",
     "keress\nfelirat 0\nlepes 3 1 0\nlepes 4 1 1\nlepes 5 1 2\nlepes 6 1 3\nvege 7 0\npoz 6\nfelirat 4\n"
     "tovabb\nfelirat 4\nvege 7 0\npoz 7\nfelirat 4\n",
     2},
    {"hosszabb_minta", Panel::KMP, "abcde", "abc",
     "keress\nfelirat 0\nvege 4 0\npoz 2\nfelirat 0\n"},
    {"kotojel_a_mintaban_nem_illeszkedik", Panel::KMP, "a-b", "a-\r\nb",
     "keress\nfelirat 0\nlepes 3 1 0\nlepes 4 1 1\nlepes 5 1 2\nlepes 5 1 3\nvege 6 0\npoz 6\nfelirat 4\n"},
    {"sorvegi_kotojel_athidal", Panel::KMP, "ab", "a-\r\nb",
     "keress\nfelirat 0\nlepes 2 1 0\nlepes 3 1 1\nlepes 4 1 2\nlepes 5 1 3\nlepes 5 1 4\n"
     "lepes 1 5 5\nvege 1 5\npoz 5\nfelirat 6\n"
     "tovabb\nfelirat 6\nvege 6 0\npoz 6\nfelirat 6\n"},
    {"ket_athidalas_csak_a_jobb", Panel::KMP, "abc", "a-\r\nb-\r\nc",
     "keress\nfelirat 0\nlepes 3 1 0\nlepes 4 1 1\nlepes 5 1 2\nlepes 6 1 3\nlepes 7 1 4\n"
     "lepes 8 1 5\nlepes 9 1 6\nlepes 9 1 7\nlepes 5 5 8\nvege 10 0\npoz 11\nfelirat 9\n"},
    {"maganyos_lf_nem_athidal", Panel::KMP, "ab", "a-\nb",
     "keress\nfelirat 0\nlepes 2 1 0\nlepes 3 1 1\nlepes 4 1 2\nlepes 4 1 3\nvege 5 0\npoz 6\nfelirat 4\n"},
    {"szoveg_elotti_pozicio", Panel::KMP, "xab", "-\r\nab",
     "keress\nfelirat 0\nlepes 3 1 0\nlepes 4 1 1\nlepes 5 1 2\nlepes 5 1 3\nlepes 4 2 4\n"
     "vege 6 0\npoz 7\nfelirat 5\n"},
    {"ures_minta", Panel::KMP, "", "abc", "keress\nfelirat 0\nvege 4 0\npoz 1\nfelirat 0\n"},
    {"ures_minta_tovabb", Panel::KMP, "", "abc",
     "keress\nfelirat 0\nvege 4 0\npoz 1\nfelirat 0\n"
     "tovabb\nfelirat 0\nvege 4 0\npoz 1\nfelirat 0\n",
     2},
    // "-", some character and a lone LF are no hyphenated break: "aaa" is
    // not in this text.
    {"hamis_athidalas_maganyos_lf", Panel::KMP, "aaa", "aa-b\na",
     "keress\nfelirat 0\nlepes 3 1 0\nlepes 4 1 1\nlepes 5 1 2\nlepes 6 1 3\nlepes 6 1 4\n"
     "vege 7 0\npoz 6\nfelirat 5\n"},
    {"nulla_parancs", Panel::KMP, "a", "a", "", 0},
};

// In the BM traces the last number of a step equals the caption after it (1, 2, then felirat 2),
// unlike the KMP ones. When the pattern is longer than the text, as in hosszabb_minta, no step is
// made and the caret goes to n + 1, which is 4 there and 1 for ures_szoveg. kis_es_nagybetu shows
// that A and a do not match, so nothing is found.
const Eset kBM[] = {
    {"atfedo", Panel::BM, "aa", "aaaa",
     "keress\nfelirat 0\nlepes 2 1 1\nlepes 1 2 2\nvege 1 2\npoz 3\nfelirat 2\n"
     "tovabb\nfelirat 2\nlepes 3 1 3\nlepes 2 2 4\nvege 2 2\npoz 4\nfelirat 4\n"
     "tovabb\nfelirat 4\nlepes 4 1 5\nlepes 3 2 6\nvege 3 2\npoz 5\nfelirat 6\n"
     "tovabb\nfelirat 6\nvege 5 0\npoz 7\nfelirat 6\n"},
    {"egy_karakter", Panel::BM, "a", "aa",
     "keress\nfelirat 0\nlepes 1 1 1\nvege 1 1\npoz 2\nfelirat 1\n"
     "tovabb\nfelirat 1\nlepes 2 1 2\nvege 2 1\npoz 3\nfelirat 2\n"
     "tovabb\nfelirat 2\nvege 3 0\npoz 4\nfelirat 2\n"},
    {"ugras_sortores_athidalas", Panel::BM, "keres", "egy ke-\r\nres\xe9s",
     "keress\nfelirat 0\nlepes 5 1 1\nlepes 9 1 2\nlepes 10 1 3\nlepes 12 1 4\nlepes 11 2 5\n"
     "lepes 10 3 6\nlepes 6 7 7\nlepes 5 8 8\nvege 5 8\npoz 13\nfelirat 8\n"
     "tovabb\nfelirat 8\nlepes 13 1 9\nvege 15 0\npoz 23\nfelirat 9\n"},
    {"elso_eltolasi_szabaly", Panel::BM, "aba", "xxabababxx",
     "keress\nfelirat 0\nlepes 3 1 1\nlepes 2 2 2\nlepes 5 1 3\nlepes 4 2 4\nlepes 3 3 5\n"
     "vege 3 3\npoz 6\nfelirat 5\n"
     "tovabb\nfelirat 5\nlepes 6 1 6\nlepes 7 1 7\nlepes 6 2 8\nlepes 5 3 9\nvege 5 3\npoz 8\nfelirat 9\n"
     "tovabb\nfelirat 9\nlepes 8 1 10\nlepes 9 1 11\nvege 11 0\npoz 15\nfelirat 11\n"},
    {"nincs_talalat", Panel::BM, "xyz", "abcdefgh",
     "keress\nfelirat 0\nlepes 3 1 1\nlepes 6 1 2\nvege 9 0\npoz 12\nfelirat 2\n"
     "tovabb\nfelirat 2\nvege 9 0\npoz 15\nfelirat 2\n",
     2},
    {"hosszabb_minta", Panel::BM, "abcde", "abc",
     "keress\nfelirat 0\nvege 4 0\npoz 10\nfelirat 0\n"},
    {"kotojel_a_szovegben_es_mintaban", Panel::BM, "a-b", "xa-by a-b",
     "keress\nfelirat 0\nlepes 3 1 1\nlepes 4 1 2\nlepes 3 2 3\nlepes 2 3 4\nvege 2 3\npoz 5\nfelirat 4\n"
     "tovabb\nfelirat 4\nlepes 5 1 5\nlepes 8 1 6\nlepes 9 1 7\nlepes 8 2 8\nlepes 7 3 9\n"
     "vege 7 3\npoz 10\nfelirat 9\n"
     "tovabb\nfelirat 9\nvege 10 0\npoz 13\nfelirat 9\n"},
    {"sorvegi_kotojel_athidal", Panel::BM, "ab", "a-\r\nb",
     "keress\nfelirat 0\nlepes 2 1 1\nlepes 3 1 2\nlepes 4 1 3\nlepes 5 1 4\nlepes 1 5 5\n"
     "vege 1 5\npoz 6\nfelirat 5\n"
     "tovabb\nfelirat 5\nvege 6 0\npoz 8\nfelirat 5\n"},
    {"kotojel_a_mintaban_nem_illeszkedik", Panel::BM, "a-b", "a-\r\nb",
     "keress\nfelirat 0\nlepes 3 1 1\nlepes 4 1 2\nlepes 5 1 3\nlepes 1 5 4\nvege 6 0\npoz 9\nfelirat 4\n"},
    {"sor_eleji_talalat", Panel::BM, "ab", "x-\r\nabc",
     "keress\nfelirat 0\nlepes 2 1 1\nlepes 3 1 2\nlepes 4 1 3\nlepes 5 1 4\nlepes 6 1 5\n"
     "lepes 5 2 6\nvege 5 2\npoz 7\nfelirat 6\n",
     1},
    {"ket_athidalas_csak_a_jobb", Panel::BM, "abc", "a-\r\nb-\r\nc",
     "keress\nfelirat 0\nlepes 3 1 1\nlepes 4 1 2\nlepes 5 1 3\nlepes 6 1 4\nlepes 7 1 5\n"
     "lepes 8 1 6\nlepes 9 1 7\nlepes 5 5 8\nlepes 4 6 9\nvege 10 0\npoz 13\nfelirat 9\n"},
    {"kis_es_nagybetu", Panel::BM, "ab", "Ab",
     "keress\nfelirat 0\nlepes 2 1 1\nlepes 1 2 2\nvege 3 0\npoz 5\nfelirat 2\n"},
    {"ekezetes", Panel::BM, "t\xfbr\xf5", "\xe1rv\xedzt\xfbr\xf5",
     "keress\nfelirat 0\nlepes 4 1 1\nlepes 8 1 2\nlepes 9 1 3\nlepes 8 2 4\nlepes 7 3 5\n"
     "lepes 6 4 6\nvege 6 4\npoz 10\nfelirat 6\n"
     "tovabb\nfelirat 6\nvege 10 0\npoz 14\nfelirat 6\n"},
    // Behind a bridge the first shift rule would return to the same end for
    // ever; the search moves on to the next end instead.
    {"athidalas_utan_halad_abcde", Panel::BM, "abcde", "a-\r\ne",
     "keress\nfelirat 0\nlepes 5 1 1\nlepes 1 5 2\nvege 6 0\npoz 11\nfelirat 2\n"},
    {"athidalas_utan_halad_keres", Panel::BM, "keres", "alma-\r\nes",
     "keress\nfelirat 0\nlepes 5 1 1\nlepes 6 1 2\nlepes 7 1 3\nlepes 8 1 4\nlepes 9 1 5\n"
     "lepes 8 2 6\nlepes 4 6 7\nvege 10 0\npoz 15\nfelirat 7\n"},
    // The comparison left of the bridge falls before the text: it fails, its
    // entry is m and its highlight starts at 1.
    {"szoveg_elotti_pozicio", Panel::BM, "xab", "a-\r\nb",
     "keress\nfelirat 0\nlepes 3 1 1\nlepes 4 1 2\nlepes 5 1 3\nlepes 1 5 4\nlepes 1 5 5\n"
     "vege 6 0\npoz 9\nfelirat 5\n"},
    {"hamis_athidalas_maganyos_lf", Panel::BM, "aaa", "aa-b\na",
     "keress\nfelirat 0\nlepes 3 1 1\nlepes 4 1 2\nvege 7 0\npoz 10\nfelirat 2\n"},
    // A lone LF after a hyphen is compared like any character.
    {"maganyos_lf_nem_athidal", Panel::BM, "ab", "a-\nb",
     "keress\nfelirat 0\nlepes 2 1 1\nlepes 3 1 2\nlepes 4 1 3\nlepes 3 2 4\nvege 5 0\npoz 7\nfelirat 4\n"},
    {"ures_minta", Panel::BM, "", "abc", "keress\nfelirat 0\nvege 4 0\npoz 0\nfelirat 0\n"},
    {"ures_szoveg", Panel::BM, "abc", "", "keress\nfelirat 0\nvege 1 0\npoz 6\nfelirat 0\n"},
};

// The generator turns each case's nev into its test name. The KMP and BM prefixes keep apart the
// names both arrays share, such as atfedo.
INSTANTIATE_TEST_SUITE_P(KMP, NyomTest, testing::ValuesIn(kKMP),
                         [](const auto& i) { return std::string(i.param.nev); });
INSTANTIATE_TEST_SUITE_P(BM, NyomTest, testing::ValuesIn(kBM),
                         [](const auto& i) { return std::string(i.param.nev); });

// Patterns beyond 255 characters: an 8-bit table would miss these.
TEST(HosszuMinta, FoundByBothSearches) {
  // The first occurrence of the 300 a's in the 302 starts at 1, so one command is enough to reach
  // it, and the trace must report its full length.
  const std::string minta(300, 'a');
  const std::string szoveg(302, 'a');
  for (Panel p : {Panel::KMP, Panel::BM}) {
    const std::string nyom = Nyom(p, minta, szoveg, 1);
    // On failure only the last 100 characters of the trace are printed, where the vege line sits.
    // The trace is far longer than that, because each of the 300 comparisons adds a step line.
    EXPECT_NE(nyom.find("vege 1 300\n"), std::string::npos) << nyom.substr(nyom.size() - 100);
  }
}

TEST(HosszuMinta, LongestPatternFoundAtTheEnd) {
  // Changing the first character to b leaves exactly one occurrence in the text: the copy after
  // the three leading a's, starting at 4.
  std::string minta(kMaxMinta, 'a');
  minta[0] = 'b';
  const std::string szoveg = std::string(3, 'a') + minta + "a";
  for (Panel p : {Panel::KMP, Panel::BM}) {
    const std::string nyom = Nyom(p, minta, szoveg, 1);
    // The 32767 in the expected line is the pattern's length, so this check holds only while
    // kMaxMinta has that value.
    EXPECT_NE(nyom.find("vege 4 32767\n"), std::string::npos);
  }
}

}  // namespace
}  // namespace szk
