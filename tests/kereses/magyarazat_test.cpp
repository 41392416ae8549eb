// Explained traces: every step followed by what it means, and the bridges
// and shifts on lines of their own, for the cases that show each rule.
#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>

#include "nyomkovetes/nyomkovetes.h"
#include "kereses/szoveg.h"

namespace szk {
namespace {

struct Eset {
  const char* nev;
  Panel panel;
  std::string minta;
  std::string szoveg;
  std::string nyom;
};

void PrintTo(const Eset& e, std::ostream* os) { *os << e.nev; }

NyomBeallitas Miert() {
  NyomBeallitas b;
  b.miert = true;
  return b;
}

class MiertTest : public testing::TestWithParam<Eset> {};

TEST_P(MiertTest, ExactEvents) {
  const auto& e = GetParam();
  EXPECT_EQ(Nyom(e.panel, e.minta, e.szoveg, std::nullopt, Miert()), e.nyom);
}

const Eset kEsetek[] = {
    // The lower search over the same text, line for line.
    {"bm_athidalas_a_peldaban", Panel::BM, "keres", "egy ke-\r\nres\xe9s",
     "keress\nfelirat 0\nlepes 5 1 1\nmiert atlep 5 107 4\nlepes 9 1 2\nmiert elter 5 9\n"
     "eltol 9 10 0 10\nlepes 10 1 3\nmiert atlep 10 114 2\nlepes 12 1 4\n"
     "miert egyezik 5 12\nlepes 11 2 5\nmiert egyezik 4 11\nlepes 10 3 6\n"
     "miert egyezik 3 10\nathidal 9\nlepes 6 7 7\nmiert egyezik 2 6\nlepes 5 8 8\n"
     "miert egyezik 1 5\nvege 5 8\npoz 13\nfelirat 8\ntovabb\nfelirat 8\nlepes 13 1 9\n"
     "miert atlep 13 233 5\nvege 15 0\npoz 23\nfelirat 9\n"},
    // The pattern's example: four alignments shifted by entry 5, the match over the bridge, then a shift by the second entry.
    {"kmp_athidalas_a_peldaban", Panel::KMP, "keres", "egy ke-\r\nres\xe9s",
     "keress\nfelirat 0\nlepes 5 1 0\nmiert illeszt 1\neltol 5 5 1 2\nlepes 6 1 1\n"
     "miert illeszt 2\neltol 5 6 1 3\nlepes 7 1 2\nmiert illeszt 3\neltol 5 7 1 4\n"
     "lepes 8 1 3\nmiert illeszt 4\neltol 5 8 1 5\nlepes 9 1 4\nmiert illeszt 5\n"
     "eltol 5 9 1 6\nlepes 10 1 5\nmiert illeszt 6\neltol 5 10 1 7\nlepes 11 1 6\n"
     "miert illeszt 7\neltol 5 11 1 8\nlepes 12 1 7\nmiert illeszt 8\nlepes 12 1 8\n"
     "miert egyezik 5 12\nlepes 11 2 9\nmiert egyezik 4 11\nlepes 10 3 10\n"
     "miert egyezik 3 10\nathidal 9\nlepes 6 7 11\nmiert egyezik 2 6\nlepes 5 8 12\n"
     "miert egyezik 1 5\nvege 5 8\npoz 9\nfelirat 13\ntovabb\nfelirat 13\n"
     "lepes 13 1 13\nmiert illeszt 9\neltol 5 13 1 10\nlepes 14 1 14\n"
     "miert illeszt 10\nlepes 14 1 15\nmiert egyezik 5 14\neltol 4 13 2 12\n"
     "vege 15 0\npoz 13\nfelirat 16\n"},
    // A mismatch at pattern position 3 reads entry 3.
    {"kmp_eltolas_a_tablabol", Panel::KMP, "abcab", "abcxabcab",
     "keress\nfelirat 0\nlepes 5 1 0\nmiert illeszt 1\neltol 5 5 1 2\nlepes 6 1 1\n"
     "miert illeszt 2\nlepes 6 1 2\nmiert egyezik 5 6\nlepes 5 2 3\n"
     "miert egyezik 4 5\neltol 3 4 3 5\nlepes 9 1 4\nmiert illeszt 5\nlepes 9 1 5\n"
     "miert egyezik 5 9\nlepes 8 2 6\nmiert egyezik 4 8\nlepes 7 3 7\n"
     "miert egyezik 3 7\nlepes 6 4 8\nmiert egyezik 2 6\nlepes 5 5 9\n"
     "miert egyezik 1 5\nvege 5 5\npoz 6\nfelirat 10\ntovabb\nfelirat 10\nvege 10 0\n"
     "poz 7\nfelirat 10\n"},
    // x's entry 3 beats the 2 compared (first rule); then skips and the second rule.
    {"bm_elso_es_masodik_szabaly", Panel::BM, "aba", "xxabababxx",
     "keress\nfelirat 0\nlepes 3 1 1\nmiert egyezik 3 3\nlepes 2 2 2\n"
     "miert elter 2 2\neltol 2 120 3 5\nlepes 5 1 3\nmiert egyezik 3 5\nlepes 4 2 4\n"
     "miert egyezik 2 4\nlepes 3 3 5\nmiert egyezik 1 3\nvege 3 3\npoz 6\nfelirat 5\n"
     "tovabb\nfelirat 5\nlepes 6 1 6\nmiert atlep 6 98 1\nlepes 7 1 7\n"
     "miert egyezik 3 7\nlepes 6 2 8\nmiert egyezik 2 6\nlepes 5 3 9\n"
     "miert egyezik 1 5\nvege 5 3\npoz 8\nfelirat 9\ntovabb\nfelirat 9\nlepes 8 1 10\n"
     "miert atlep 8 98 1\nlepes 9 1 11\nmiert atlep 9 120 3\nvege 11 0\npoz 15\n"
     "felirat 11\n"},
    // Behind the bridge the comparison falls before the text: X -1, entry m.
    {"bm_szoveg_elotti_pozicio", Panel::BM, "xab", "a-\r\nb",
     "keress\nfelirat 0\nlepes 3 1 1\nmiert elter 3 3\neltol 3 13 0 4\nlepes 4 1 2\n"
     "miert elter 3 4\neltol 4 10 0 5\nlepes 5 1 3\nmiert egyezik 3 5\nathidal 4\n"
     "lepes 1 5 4\nmiert egyezik 2 1\nlepes 1 5 5\nmiert elter 1 0\neltol 0 -1 3 6\n"
     "vege 6 0\npoz 9\nfelirat 5\n"},
    // The bridge's hyphen is the text's first character: the next comparison is at 0.
    {"kmp_szoveg_elotti_pozicio", Panel::KMP, "xab", "-\r\nab",
     "keress\nfelirat 0\nlepes 3 1 0\nmiert illeszt 1\neltol 3 3 1 2\nlepes 4 1 1\n"
     "miert illeszt 2\neltol 3 4 1 3\nlepes 5 1 2\nmiert illeszt 3\nlepes 5 1 3\n"
     "miert egyezik 3 5\nlepes 4 2 4\nmiert egyezik 2 4\nathidal 3\neltol 1 0 3 6\n"
     "vege 6 0\npoz 7\nfelirat 5\n"},
    // The first rule would return to end 5: the search takes e + 1.
    {"bm_athidalas_utan_e_plusz_1", Panel::BM, "abcde", "a-\r\ne",
     "keress\nfelirat 0\nlepes 5 1 1\nmiert egyezik 5 5\nathidal 4\nlepes 1 5 2\n"
     "miert elter 4 1\neltol 1 97 4 6\nvege 6 0\npoz 11\nfelirat 2\n"},
    // Only the right-hand break is bridged; the left one's LF is compared.
    {"kmp_ket_athidalas", Panel::KMP, "abc", "a-\r\nb-\r\nc",
     "keress\nfelirat 0\nlepes 3 1 0\nmiert illeszt 1\neltol 3 3 1 2\nlepes 4 1 1\n"
     "miert illeszt 2\neltol 3 4 1 3\nlepes 5 1 2\nmiert illeszt 3\neltol 3 5 1 4\n"
     "lepes 6 1 3\nmiert illeszt 4\neltol 3 6 1 5\nlepes 7 1 4\nmiert illeszt 5\n"
     "eltol 3 7 1 6\nlepes 8 1 5\nmiert illeszt 6\neltol 3 8 1 7\nlepes 9 1 6\n"
     "miert illeszt 7\nlepes 9 1 7\nmiert egyezik 3 9\nathidal 8\nlepes 5 5 8\n"
     "miert egyezik 2 5\neltol 1 4 3 10\nvege 10 0\npoz 11\nfelirat 9\n"},
    {"bm_ket_athidalas", Panel::BM, "abc", "a-\r\nb-\r\nc",
     "keress\nfelirat 0\nlepes 3 1 1\nmiert elter 3 3\neltol 3 13 0 4\nlepes 4 1 2\n"
     "miert elter 3 4\neltol 4 10 0 5\nlepes 5 1 3\nmiert atlep 5 98 1\nlepes 6 1 4\n"
     "miert elter 3 6\neltol 6 45 0 7\nlepes 7 1 5\nmiert elter 3 7\neltol 7 13 0 8\n"
     "lepes 8 1 6\nmiert elter 3 8\neltol 8 10 0 9\nlepes 9 1 7\nmiert egyezik 3 9\n"
     "athidal 8\nlepes 5 5 8\nmiert egyezik 2 5\nlepes 4 6 9\nmiert elter 1 4\n"
     "eltol 4 10 0 10\nvege 10 0\npoz 13\nfelirat 9\n"},
    // A hyphen, some character and a lone LF are no hyphenated break.
    {"kmp_maganyos_lf", Panel::KMP, "aaa", "aa-b\na",
     "keress\nfelirat 0\nlepes 3 1 0\nmiert illeszt 1\neltol 3 3 1 2\nlepes 4 1 1\n"
     "miert illeszt 2\neltol 3 4 1 3\nlepes 5 1 2\nmiert illeszt 3\neltol 3 5 1 4\n"
     "lepes 6 1 3\nmiert illeszt 4\nlepes 6 1 4\nmiert egyezik 3 6\neltol 2 5 1 5\n"
     "vege 7 0\npoz 6\nfelirat 5\n"},
    {"bm_maganyos_lf", Panel::BM, "aaa", "aa-b\na",
     "keress\nfelirat 0\nlepes 3 1 1\nmiert elter 3 3\neltol 3 45 0 4\nlepes 4 1 2\n"
     "miert atlep 4 98 3\nvege 7 0\npoz 10\nfelirat 2\n"},
};

INSTANTIATE_TEST_SUITE_P(Esetek, MiertTest, testing::ValuesIn(kEsetek),
                         [](const auto& i) { return std::string(i.param.nev); });

// Beyond 255 characters the entries and shifts keep their true values.
TEST(MiertHosszuMinta, WideEntriesInTheShifts) {
  const std::string minta = "b" + std::string(299, 'a');
  const std::string szoveg(600, 'a');
  // Upper: every comparison from 300 down to 2 matches, pattern position 1
  // fails and its entry 300 moves the start past the text.
  const std::string kmp = Nyom(Panel::KMP, minta, szoveg, 1, Miert());
  EXPECT_NE(kmp.find("\neltol 1 1 300 301\n"), std::string::npos);
  // Lower: the a under the pattern's first character has entry 0, so the
  // second rule moves the end by 1.
  const std::string bm = Nyom(Panel::BM, minta, szoveg, 1, Miert());
  EXPECT_NE(bm.find("\nmiert elter 1 1\neltol 1 97 0 301\n"), std::string::npos);
  // A character that is not in the pattern is skipped by all 300.
  const std::string bm2 = Nyom(Panel::BM, minta, std::string(400, 'c'), 1, Miert());
  EXPECT_NE(bm2.find("lepes 300 1 1\nmiert atlep 300 99 300\n"), std::string::npos);
}

std::string Veletlen(std::mt19937& g, std::string_view abc, int hossz) {
  std::string s;
  std::uniform_int_distribution<std::size_t> d(0, abc.size() - 1);
  for (int i = 0; i < hossz; ++i) s += abc[d(g)];
  return s;
}

// Without its explanation lines an explained trace is the plain one, byte
// for byte; and a trace run through the step record is the same as without.
TEST(MiertTulajdonsag, PlainTraceUnderneath) {
  std::mt19937 g(916);
  for (int eset = 0; eset < 2000; ++eset) {
    const std::string minta = Veletlen(g, eset % 3 ? "ab" : "a-b\r\n", 1 + eset % 6);
    const std::string szoveg = Veletlen(g, "ab-\r\n", eset % 50);
    for (Panel p : {Panel::KMP, Panel::BM}) {
      const std::string sima = Nyom(p, minta, szoveg);
      const std::string miert = Nyom(p, minta, szoveg, std::nullopt, Miert());
      std::istringstream be(miert);
      std::string sor, kivett;
      while (std::getline(be, sor))
        if (!sor.starts_with("miert ") && !sor.starts_with("athidal ") &&
            !sor.starts_with("eltol "))
          kivett += sor + "\n";
      ASSERT_EQ(kivett, sima) << minta << " / " << szoveg;
      NyomBeallitas naplozva;
      naplozva.naplozva = true;
      ASSERT_EQ(Nyom(p, minta, szoveg, std::nullopt, naplozva), sima) << minta << " / " << szoveg;
      naplozva.miert = true;
      ASSERT_EQ(Nyom(p, minta, szoveg, std::nullopt, naplozva), miert) << minta << " / " << szoveg;
    }
  }
}

}  // namespace
}  // namespace szk
