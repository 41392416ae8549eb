// Misconception tags: each wrong rule on a case where it gives its own
// answer, the order when two rules give the same, and no tag for the right
// answer or for one no rule gives.
#include "gyakorlas/tevhit.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "kereses/bm.h"
#include "kereses/kmp.h"

namespace szk {
namespace {

// Notes the shifts and skips of a "Keress!".
class Eltolasok : public Kijelzo {
 public:
  Eltolasok(std::string minta, const std::string& szoveg)
      : minta_(std::move(minta)), szoveg_(std::make_shared<const std::string>(szoveg)) {}
  std::string Minta() override { return minta_; }
  Pillanatkep Szoveg(Panel) override { return szoveg_; }
  void Kijelol(Panel, std::int32_t, std::int32_t) override {}
  void Kesleltet(int) override {}
  void Felirat(Panel, std::int32_t) override {}
  void Magyaraz(Panel, const Magyarazat& m) override {
    if (m.fajta == Esemeny::Eltol || m.fajta == Esemeny::Atlep) lista.push_back(m);
  }
  std::vector<Magyarazat> lista;

 private:
  std::string minta_;
  Pillanatkep szoveg_;
};

struct HovaEset {
  Panel panel;
  const char *minta, *szoveg;
  std::size_t hanyadik;  // which shift or skip of "Keress!"
  std::int64_t helyes;
  std::vector<std::pair<std::int64_t, Tevhit>> valaszok;
};

TEST(Tevhit, WhereNext) {
  using enum Tevhit;
  const HovaEset esetek[] = {
      // Upper: after "abcab" failed at its 3rd character with the start at
      // 3, KMPTabla[3] = 3 moves it to 6; by m it would go to 8, by one to 4.
      {Panel::KMP, "abcab", "xxabdabcab", 2, 6, {{8, MMelLep}, {4, EgyetLep}, {5, EggyelMelle}, {7, EggyelMelle}, {6, Nincs}, {9, Nincs}, {1, Nincs}}},
      // An entry of 1: one step is right, and the place beside it is m's.
      {Panel::KMP, "aab", "xaaxaab", 0, 2, {{4, MMelLep}, {3, EggyelMelle}, {1, EggyelMelle}, {2, Nincs}}},
      // Lower, a mismatch: "abcd" ended at 4, "c" failed against "a" at 3,
      // whose entry 3 puts the end at 6. By m: 3 + 4 = 7; by one: 5; with
      // the pattern character's entry (c: 1): 4. 7 is also 6 + 1, and m
      // comes first.
      {Panel::BM, "abcd", "zzad", 0, 6, {{7, MMelLep}, {5, EgyetLep}, {4, MintaKaraktere}, {6, Nincs}, {8, Nincs}}},
      // Lower, a skip: "b" at 4 has entry 2, so the next read is at 6.
      {Panel::BM, "abcd", "xxxbxxxx", 0, 6, {{8, MMelLep}, {5, EgyetLep}, {7, EggyelMelle}, {6, Nincs}, {2, Nincs}}},
  };
  for (const HovaEset& e : esetek) {
    SCOPED_TRACE(std::string(e.minta) + " / " + e.szoveg);
    Eltolasok k(e.minta, e.szoveg);
    auto a = std::make_unique<KeresesiAllapot>();
    e.panel == Panel::KMP ? KeressKMP(*a, k) : KeressBM(*a, k);
    ASSERT_GT(k.lista.size(), e.hanyadik);
    const Magyarazat& m = k.lista[e.hanyadik];
    EXPECT_EQ(HovaHelyes(m), e.helyes);
    for (const auto& [valasz, tevhit] : e.valaszok)
      EXPECT_EQ(HovaTevhit(e.panel, m, e.minta, valasz), tevhit) << valasz;
  }
}

TEST(Tevhit, TableEntries) {
  using enum Tevhit;
  const struct {
    Panel panel;
    const char* minta;
    int elem;  // upper: position; lower: byte, -1 the rest
    std::vector<std::pair<std::int64_t, Tevhit>> valaszok;
  } esetek[] = {
      // "abcab": a's rightmost occurrence 4 gives 1, its leftmost 1 would give 4.
      {Panel::BM, "abcab", 'a', {{4, BalSzelso}, {5, MMarad}, {2, EggyelElcsuszva}, {0, EggyelElcsuszva}, {1, Nincs}, {3, Nincs}}},
      // One occurrence: no leftmost of its own.
      {Panel::BM, "abcab", 'c', {{5, MMarad}, {3, EggyelElcsuszva}, {1, EggyelElcsuszva}, {2, Nincs}, {4, Nincs}}},
      // The last character's 0 is no occurrence to count from.
      {Panel::BM, "abcab", 'b', {{5, MMarad}, {1, EggyelElcsuszva}, {0, Nincs}, {3, Nincs}}},
      // The rest are m; a character not in the pattern is one of them.
      {Panel::BM, "abcab", -1, {{4, EggyelElcsuszva}, {6, EggyelElcsuszva}, {5, Nincs}, {0, Nincs}}},
      {Panel::BM, "abcab", 'z', {{4, EggyelElcsuszva}, {5, Nincs}}},
      // "-" is always 0, wherever it stands.
      {Panel::BM, "a-ba-", '-', {{5, MMarad}, {1, EggyelElcsuszva}, {4, Nincs}, {0, Nincs}}},
      // Upper: KMPTabla of "abcab" is 3 3 3 2 1.
      {Panel::KMP, "abcab", 4, {{1, EggyelElcsuszva}, {3, EggyelElcsuszva}, {5, Nincs}, {2, Nincs}}},
      {Panel::KMP, "abcab", 5, {{2, EggyelElcsuszva}, {0, EggyelElcsuszva}, {1, Nincs}}},
  };
  for (const auto& e : esetek) {
    SCOPED_TRACE(std::string(e.minta) + " " + std::to_string(e.elem));
    for (const auto& [valasz, tevhit] : e.valaszok)
      EXPECT_EQ(TablaTevhit(e.panel, e.minta, e.elem, valasz), tevhit) << valasz;
  }
}

TEST(Tevhit, CountGuesses) {
  using enum Tevhit;
  const struct {
    Panel panel;
    const char *minta, *szoveg;
    std::int64_t valodi;
    std::vector<std::pair<std::int64_t, Tevhit>> tippek;
  } esetek[] = {
      // "aab" over "xaaxaab": 8 comparisons in 5 alignments upper, 5 with
      // 2 skips lower.
      {Panel::KMP, "aab", "xaaxaab", 8, {{3, TalalatPluszNelkul}, {7, EggyelElter}, {9, EggyelElter}, {8, Nincs}, {6, Nincs}}},
      {Panel::BM, "aab", "xaaxaab", 5, {{3, AtlepesNelkul}, {4, EggyelElter}, {6, EggyelElter}, {5, Nincs}, {2, Nincs}}},
      // One skip: without it is also one less, and the skips come first.
      {Panel::BM, "ab", "xab", 3, {{2, AtlepesNelkul}, {4, EggyelElter}}},
      // No skip at all: only ± 1.
      {Panel::BM, "ab", "ab", 2, {{1, EggyelElter}, {3, EggyelElter}, {0, Nincs}}},
  };
  for (const auto& e : esetek) {
    SCOPED_TRACE(std::string(e.minta) + " / " + e.szoveg);
    const Futas f = Futtat(e.minta, e.szoveg);
    const KeresesFutas& k = e.panel == Panel::KMP ? f.kmp : f.bm;
    for (const auto& [tipp, tevhit] : e.tippek) {
      const SzamlalasEredmeny sz = Szamlalas(k, 0, tipp);
      EXPECT_EQ(sz.valodi, e.valodi);
      EXPECT_EQ(SzamlalasTevhit(e.panel, sz, tipp), tevhit) << tipp;
    }
  }
  // A command that is not there has no tag.
  const Futas f = Futtat("ab", "ab");
  EXPECT_EQ(SzamlalasTevhit(Panel::BM, Szamlalas(f.bm, 5, 1), 1), Nincs);
}

TEST(Tevhit, NamesRoundTrip) {
  for (int i = 1; i <= int(Tevhit::EggyelElter); ++i) {
    const Tevhit t = Tevhit(i);
    EXPECT_EQ(TevhitBol(Nev(t)), t);
  }
  EXPECT_STREQ(Nev(Tevhit::MMelLep), "m-mel-lep");
  EXPECT_STREQ(Nev(Tevhit::TalalatPluszNelkul), "talalat-plusz-nelkul");
  EXPECT_EQ(TevhitBol(""), std::nullopt);
  EXPECT_EQ(TevhitBol("m-mel"), std::nullopt);
}

}  // namespace
}  // namespace szk
