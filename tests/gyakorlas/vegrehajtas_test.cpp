// The steps a command makes, as the student performs them, and one
// command's count taken apart from the state it starts in.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gyakorlas/futas.h"
#include "gyakorlas/vegrehajtas.h"
#include "kereses/bm.h"
#include "kereses/kmp.h"

namespace szk {
namespace {

// Notes every step of a live run, as the window sees them.
class Naplozo : public Kijelzo {
 public:
  Naplozo(std::string minta, Pillanatkep szoveg) : minta_(std::move(minta)), szoveg_(std::move(szoveg)) {}
  std::string Minta() override { return minta_; }
  Pillanatkep Szoveg(Panel) override {
    // The state as the command finds it: what the model starts from.
    if (!kezdet_) kezdet_ = *allapot;
    return szoveg_;
  }
  void Kijelol(Panel, std::int32_t, std::int32_t) override {}
  void Kesleltet(int) override {}
  void Felirat(Panel, std::int32_t) override {}
  void Magyaraz(Panel, const Magyarazat& m) override {
    if (LepesE(m.fajta)) lepesek.push_back(m);
  }
  const KeresesiAllapot* allapot = nullptr;
  std::optional<KeresesiAllapot> kezdet_;
  std::vector<Magyarazat> lepesek;

 private:
  std::string minta_;
  Pillanatkep szoveg_;
};

struct Eset {
  const char* nev;
  bool felso;
  std::string minta, szoveg;
  std::vector<std::int64_t> helyek;  // the places of "Keress!"'s steps
};

class LepesekTest : public ::testing::TestWithParam<Eset> {};

// The model of a start and of the continue after it is the live run's
// steps, one for one; the places are where the student clicks.
TEST_P(LepesekTest, AModellAzEloFutas) {
  const Eset& e = GetParam();
  const Panel p = e.felso ? Panel::KMP : Panel::BM;
  const auto kep = std::make_shared<const std::string>(e.szoveg);
  KeresesiAllapot a;
  for (int parancs = 0; parancs < 2; ++parancs) {
    Naplozo n(e.minta, kep);
    n.allapot = &a;
    if (parancs == 0)
      e.felso ? KeressKMP(a, n) : KeressBM(a, n);
    else
      e.felso ? TovabbKMP(a, n) : TovabbBM(a, n);
    ASSERT_TRUE(n.kezdet_);
    const std::vector<LepesCel> modell = ParancsLepesei(p, *n.kezdet_, e.minta, kep, 1000);
    ASSERT_EQ(modell.size(), n.lepesek.size());
    std::vector<std::int64_t> helyek;
    for (std::size_t i = 0; i < modell.size(); ++i) {
      EXPECT_EQ(modell[i].lepes, n.lepesek[i]) << i;
      helyek.push_back(modell[i].hely);
    }
    if (parancs == 0) {
      EXPECT_EQ(helyek, e.helyek);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Keresesek, LepesekTest,
    ::testing::Values(
        // Upper, abcab over abcxabcab: alignment 1 (start 1) fails at once;
        // alignment 2 (start 2) matches b at 6 and a at 5; then start 5,
        // matched from 9 down to 5.
        Eset{"kmp", true, "abcab", "abcxabcab", {1, 2, 6, 5, 5, 9, 8, 7, 6, 5}},
        // Upper over a hyphenated break: ab-CRLFcd, the match at start 4
        // bridged, its comparisons at 7, 6, then 2 and 1.
        Eset{"kmp_hid", true, "abcd", "ab-\r\ncd", {1, 2, 3, 4, 7, 6, 2, 1}},
        // Lower: skips from 5 and 10, s against LF at 9, the match across the break.
        Eset{"bm_hid", false, "keres", "egy ke-\r\nres\xe9s", {5, 9, 10, 12, 11, 10, 6, 5}},
        Eset{"bm_elso", false, "aba", "xxabababxx", {3, 2, 5, 4, 3}}),
    [](const auto& i) { return std::string(i.param.nev); });

TEST(ParancsLepesei, LegfeljebbAnnyiLepes) {
  KeresesiAllapot a;
  const auto kep = std::make_shared<const std::string>(std::string(50, 'x'));
  KMPTablaKeszit(a, "ab");
  a.PozKMP = 1;
  EXPECT_EQ(ParancsLepesei(Panel::KMP, a, "ab", kep, 10).size(), 10u);
  EXPECT_EQ(ParancsLepesei(Panel::KMP, a, "ab", kep, 1000).size(), 49u);
}

// One command from the state it starts in: a continue's parts and count,
// the same as that command's in the whole run.
TEST(ParancsFutas, EgyParancsResziAzEgeszFutasbol) {
  const std::string minta = "aba", szoveg = "xxabababxx";
  const auto kep = std::make_shared<const std::string>(szoveg);
  const Futas egesz = Futtat(minta, szoveg);
  for (const bool felso : {true, false}) {
    SCOPED_TRACE(felso ? "kmp" : "bm");
    const Panel p = felso ? Panel::KMP : Panel::BM;
    KeresesiAllapot a;
    Naplozo n(minta, kep);
    n.allapot = &a;
    felso ? KeressKMP(a, n) : KeressBM(a, n);  // a start, then the continue is asked
    const KeresesFutas f = ParancsFutas(p, a, minta, kep);
    const SzamlalasEredmeny vart = Szamlalas(felso ? egesz.kmp : egesz.bm, 1, 0);
    EXPECT_EQ(f.hasonlitas, vart.valodi);
    ASSERT_EQ(f.illesztesek.size(), vart.reszek.size());
    for (std::size_t i = 0; i < f.illesztesek.size(); ++i) {
      Illesztes r = vart.reszek[i];
      r.parancs = 0;
      EXPECT_EQ(f.illesztesek[i], r) << i;
    }
    EXPECT_TRUE(Szamlalas(f, 0, f.hasonlitas).helyes);
    EXPECT_EQ(f.talalat, 1);
  }
}

}  // namespace
}  // namespace szk
