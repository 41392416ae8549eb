// The silent runs behind the exercises: every count taken apart by
// alignment and skip, the parts adding up to the searches' own counters.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gyakorlas/futas.h"
#include "kiserlet/kiserlet.h"

namespace szk {
namespace {

using F = Illesztes::Fajta;

struct Eset {
  const char* nev;
  std::string minta, szoveg;
};

class ReszekTest : public ::testing::TestWithParam<Eset> {};

// Both searches on texts with overlaps, mismatches, skips, bridges and no
// match: the parts add up to the counter, the totals and the matches are
// those of the experiment runner's whole run, and each found alignment is
// the one that ended its command.
TEST_P(ReszekTest, AReszekOsszegeASzamlalo) {
  const Eset& e = GetParam();
  const Futas f = Futtat(e.minta, e.szoveg);
  const auto kep = std::make_shared<const std::string>(e.szoveg);
  for (const bool felso : {true, false}) {
    SCOPED_TRACE(felso ? "kmp" : "bm");
    const KeresesFutas& k = felso ? f.kmp : f.bm;
    const KiserletFutas kis = KiserletEgy(felso, kep, e.minta);
    EXPECT_EQ(k.hasonlitas, kis.hasonlitas);
    EXPECT_EQ(k.talalat, kis.talalat);
    EXPECT_EQ(ReszekOsszege(k), k.hasonlitas);
    EXPECT_FALSE(k.csonka);
    std::int64_t elso = 0, talalt = 0;
    for (const Illesztes& i : k.illesztesek) {
      if (i.parancs == 0) elso += i.hasonlitas;
      talalt += i.talalt;
      if (felso) {
        EXPECT_EQ(i.fajta, F::Illesztes);
      }
    }
    EXPECT_EQ(elso, k.elsoHasonlitas);
    EXPECT_EQ(talalt, k.talalat);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Szovegek, ReszekTest,
    ::testing::Values(Eset{"atfedes", "aa", "aaaa"},
                      Eset{"athidalas", "keres", "egy ke-\r\nresés"},
                      Eset{"elsoszabaly", "aba", "xxabababxx"},
                      Eset{"nincs", "xyz", "abcdefgh"},
                      Eset{"ketthid", "abc", "a-\r\nb-\r\nc"},
                      Eset{"hosszabb", "abcde", "abc"},
                      Eset{"szoveg", "keres", "Ezt keresem, de a keresés keres-\r\nve is kerestetik."}),
    [](const auto& i) { return std::string(i.param.nev); });

// An upper alignment that matches counts m + 1, one that fails at pattern
// position j counts m - j + 1 and shifts by its table entry.
TEST(Futas, AFelsoTalaltIllesztesMPluszEgy) {
  const Futas f = Futtat("abcab", "xxcabxabcab");
  ASSERT_EQ(f.kmp.illesztesek.size(), 3u);
  const Illesztes& elso = f.kmp.illesztesek.front();
  EXPECT_EQ(elso.hely, 1);
  EXPECT_EQ(elso.hasonlitas, 4);  // b, a, c match; b against x fails
  EXPECT_EQ(elso.lepes, 3);       // KMPTabla[2] of abcab
  const Illesztes& talalt = f.kmp.illesztesek.back();
  EXPECT_TRUE(talalt.talalt);
  EXPECT_EQ(talalt.hely, 7);
  EXPECT_EQ(talalt.hasonlitas, 6);
  EXPECT_EQ(talalt.lepes, 0);
  EXPECT_EQ(f.kmp.illesztesek[1].hasonlitas, 3);  // at 4: b, a match; c against x
  EXPECT_EQ(f.kmp.talalat, 1);
}

// The lower search's parts over the hyphen bridge, one by one.
TEST(Futas, AzAlsoReszeiAHidon) {
  const Futas f = Futtat("keres", "egy ke-\r\nresés");
  const std::vector<Illesztes> vart = {
      {F::Atlepes, 0, 5, 1, false, false, 4},      // from k to end 9
      {F::Illesztes, 0, 9, 1, false, false, 1},    // s against LF, on to 10
      {F::Atlepes, 0, 10, 1, false, false, 2},     // from r to end 12
      {F::Illesztes, 0, 12, 5, true, true, 0},     // the match across the break
      {F::Atlepes, 1, 13, 1, false, false, 5},     // "Tovább!": from é beyond
  };
  EXPECT_EQ(f.bm.illesztesek, vart);
  EXPECT_EQ(f.bm.elsoHasonlitas, 8);
  EXPECT_EQ(f.bm.hasonlitas, 9);
  EXPECT_EQ(f.bm.athidaltTalalat, 1);
  EXPECT_EQ(f.kmp.athidaltTalalat, 1);
}

TEST(Futas, AzUresMintaSemmitSemLep) {
  const Futas f = Futtat("", "abc");
  EXPECT_TRUE(f.kmp.illesztesek.empty());
  EXPECT_TRUE(f.bm.illesztesek.empty());
  EXPECT_EQ(f.kmp.hasonlitas + f.bm.hasonlitas, 0);
}

}  // namespace
}  // namespace szk

namespace szk {
namespace {

// A guess of one command's comparisons: right, wrong, and a command that
// the run does not have; the parts are that command's and explain the count.
TEST(Szamlalas, TippEsMagyarazat) {
  const Futas f = Futtat("aba", "xxabababxx");
  // The lower search: "Keress!" 5, then 4, then 2 (the spec's first-rule case).
  const SzamlalasEredmeny k = Szamlalas(f.bm, 0, 5);
  EXPECT_TRUE(k.helyes);
  EXPECT_EQ(k.valodi, 5);
  ASSERT_EQ(k.reszek.size(), 2u);
  EXPECT_EQ(k.reszek[0].hasonlitas, 2);  // b against x fails at end 3
  EXPECT_EQ(k.reszek[0].lepes, 2);       // to end 5 by x's entry
  EXPECT_EQ(k.reszek[1].hasonlitas, 3);
  EXPECT_TRUE(k.reszek[1].talalt);
  const SzamlalasEredmeny t1 = Szamlalas(f.bm, 1, 3);
  EXPECT_FALSE(t1.helyes);
  EXPECT_EQ(t1.valodi, 4);  // a skip from b, then a match of 3
  EXPECT_EQ(Szamlalas(f.bm, 2, 2).valodi, 2);
  EXPECT_TRUE(Szamlalas(f.bm, 2, 2).helyes);
  EXPECT_FALSE(Szamlalas(f.bm, 3, 0).letezik);
  EXPECT_FALSE(Szamlalas(f.bm, 3, 0).helyes);
  // Upper: the command sums are the counter's steps.
  std::int64_t osszes = 0;
  for (std::int32_t i = 0; i <= f.kmp.talalat; ++i) osszes += Szamlalas(f.kmp, i, 0).valodi;
  EXPECT_EQ(osszes, f.kmp.hasonlitas);
  EXPECT_EQ(Szamlalas(f.kmp, 0, 0).valodi, f.kmp.elsoHasonlitas);
}

}  // namespace
}  // namespace szk

namespace szk {
namespace {

// A text with more alignments than the list keeps: the totals, the matches
// and each command's count still take in every part, the unlisted ones
// beyond the cut included.
TEST(Futas, AHosszuFutasOsszegeiALevagottReszekkel) {
  constexpr std::int64_t n = std::int64_t(kMaxIllesztes) + 50000;
  // ab over n x's, then "b" (an alignment of 2 that fails at a) and a
  // match across a hyphenated break, all beyond the cut.
  const std::string szoveg = std::string(std::size_t(n), 'x') + "ba-\r\nb";
  const Futas f = Futtat("ab", szoveg);
  const KeresesFutas& k = f.kmp;
  EXPECT_TRUE(k.csonka);
  EXPECT_EQ(k.illesztesek.size(), kMaxIllesztes);
  EXPECT_EQ(k.hasonlitas, n + 7);
  EXPECT_EQ(k.mind.illesztesek, n + 4);
  EXPECT_EQ(k.mind.hasonlitas, k.hasonlitas);
  EXPECT_EQ(ReszekOsszege(k), k.hasonlitas);
  EXPECT_EQ(k.talalat, 1);
  EXPECT_EQ(k.athidaltTalalat, 1);
  ASSERT_EQ(k.mind.sikertelen.size(), 3u);
  EXPECT_EQ(k.mind.sikertelen[2], 1);
  EXPECT_EQ(k.mind.sikertelen[1], n + 2);
  // "Keress!" made every comparison, the "Tovább!" after it none.
  const SzamlalasEredmeny s = Szamlalas(k, 0, n + 7);
  EXPECT_TRUE(s.helyes);
  EXPECT_TRUE(s.csonka);
  EXPECT_TRUE(Szamlalas(k, 1, 0).helyes);
  // The lower search agrees with the experiment runner's whole run.
  const KiserletFutas kis = KiserletEgy(false, std::make_shared<const std::string>(szoveg), "ab");
  EXPECT_EQ(f.bm.hasonlitas, kis.hasonlitas);
  EXPECT_EQ(ReszekOsszege(f.bm), f.bm.hasonlitas);
  EXPECT_EQ(f.bm.athidaltTalalat, 1);
}

}  // namespace
}  // namespace szk
