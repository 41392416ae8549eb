// The race: each search's ticks are its counter's counts with the positions
// the heat map gives them, each variant's its own counted tests; and a run
// picture's heat strip holds the same counts.
#include "kiserlet/verseny.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "kereses/allapot.h"
#include "kereses/bm.h"
#include "kereses/hoterkep.h"
#include "kereses/kmp.h"
#include "kiserlet/futaskep.h"
#include "nyomkovetes/nyomkovetes.h"

namespace szk {
namespace {

// Wraps a text as a shared, immutable snapshot, the form in which the searches and the collector
// take their text.
Pillanatkep Kep(std::string s) { return std::make_shared<const std::string>(std::move(s)); }

// The trace's last caption: the counter after the run.
std::int64_t NyomSzamlalo(Panel p, const std::string& minta, const std::string& szoveg) {
  std::istringstream be(Nyom(p, minta, szoveg, std::nullopt, {}));
  std::int64_t c = 0;
  // Each "felirat" word is followed by a number, and every later one overwrites c, so the last
  // caption wins; a trace with none gives 0.
  for (std::string szo; be >> szo;)
    if (szo == "felirat") be >> c;
  return c;
}

// The heat map of the same run, as the window adds it up.
struct Gyujto final : HoterkepGyujto {
  std::string minta;
  Pillanatkep szoveg;
  std::string Minta() override { return minta; }
  Pillanatkep Szoveg(Panel) override { return szoveg; }
  // Selection and caption calls are dropped: only the heat map read back through Terkep matters
  // here.
  void Kijelol(Panel, std::int32_t, std::int32_t) override {}
  void Felirat(Panel, std::int32_t) override {}
};
Hoterkep Hoje(Panel p, const std::string& minta, const std::string& szoveg) {
  Gyujto t;
  t.minta = minta;
  t.szoveg = Kep(szoveg);
  KeresesiAllapot a;
  const bool kmp = p == Panel::KMP;
  // Keress finds the first match and Tovabb each next one, until either returns false, so the map
  // covers the whole run with all its matches.
  for (bool f = kmp ? KeressKMP(a, t) : KeressBM(a, t); f; f = kmp ? TovabbKMP(a, t) : TovabbBM(a, t)) {
  }
  return t.Terkep(p);
}

struct Eset {
  const char* nev;
  std::string minta, szoveg;
};
// Cases cover overlapping matches, a hyphen-CRLF bridge (also at the very start), a hyphen before
// a bare LF, no match, a pattern longer than the text, an empty pattern and non-ASCII bytes.
const std::vector<Eset> kEsetek = {
    {"overlapping matches", "aa", "aaaa"},
    {"bridge", "keres", "a ke-\r\nres keres"},
    {"bridge before the text", "ab", "-\r\nb"},
    {"lone LF", "a-b", "xa-\nba-b"},
    {"no match", "xyz", "abcabcabc"},
    {"text shorter", "abcdef", "abc"},
    {"empty pattern", "", "abc"},
    {"hungarian", "r\xe9sz", "a r\xe9szek r\xe9sze, r\xe9sz"},
};

TEST(Verseny, SearchTicksAreTheCounterWithTheHeatMapsPositions) {
  for (const Eset& e : kEsetek) {
    for (Panel p : {Panel::KMP, Panel::BM}) {
      SCOPED_TRACE(std::string(e.nev) + (p == Panel::KMP ? " kmp" : " bm"));
      const VersenyFutas f = KeresesVersenye(p, e.minta, Kep(e.szoveg));
      EXPECT_EQ(f.hasonlitas, NyomSzamlalo(p, e.minta, e.szoveg));
      EXPECT_EQ(std::int64_t(f.lepesek.size()), f.hasonlitas);
      const Hoterkep vart = Hoje(p, e.minta, e.szoveg);
      Hoterkep kapott;
      // Each tick is added as one read at its P, so the rebuilt map must equal the collector's at
      // every position and in its outside count.
      for (const VersenyLepes& l : f.lepesek) kapott.Hozzaad(Olvasas{l.P, l.egyezik, l.P > 0 ? 0 : 1}, 1);
      EXPECT_EQ(kapott.Kivul(), vart.Kivul());
      // Positions are 1-based: q runs from 1 to the text's length.
      for (std::int64_t q = 1; q <= std::int64_t(e.szoveg.size()); ++q) EXPECT_EQ(kapott.At(q), vart.At(q)) << q;
      // The alignments never go back, so the lead can be looked up.
      for (std::size_t i = 1; i < f.lepesek.size(); ++i)
        EXPECT_LE(f.lepesek[i - 1].kezdet, f.lepesek[i].kezdet) << i;
      // The run picture's heat strip holds the same counts.
      const FutasKep k = KeresesKepe(p, e.minta, Kep(e.szoveg));
      // The strip's db is 0-based, so position q is read at q - 1.
      EXPECT_EQ(k.ho.kivul, vart.Kivul());
      for (std::int64_t q = 1; q <= std::int64_t(e.szoveg.size()); ++q)
        EXPECT_EQ(k.ho.db[std::size_t(q - 1)], vart.At(q).Db()) << q;
    }
  }
}

TEST(Verseny, VariantTicksAreTheirOwnCount) {
  for (const Eset& e : kEsetek) {
    for (Valtozat v : kValtozatok) {
      SCOPED_TRACE(std::string(e.nev) + " " + ValtozatNev(v));
      const VersenyFutas f = ValtozatVersenye(v, e.minta, e.szoveg);
      EXPECT_EQ(f.hasonlitas, ValtozatFuttat(v, e.minta, e.szoveg).hasonlitas);
      EXPECT_EQ(std::int64_t(f.lepesek.size()), f.hasonlitas);
      for (std::size_t i = 0; i < f.lepesek.size(); ++i) {
        const VersenyLepes& l = f.lepesek[i];
        // Every counted test of a variant lands on a real text position, from 1 to n.
        ASSERT_GE(l.P, 1);
        ASSERT_LE(l.P, std::int64_t(e.szoveg.size()));
        if (i > 0) {
          EXPECT_LE(f.lepesek[i - 1].kezdet, l.kezdet) << i;
        }
      }
    }
  }
}

TEST(Verseny, WhereARunStandsAndWhenItGetsThere) {
  VersenyFutas f;
  f.n = 10;
  // The expected pairs below fit a count of steps whose second field is below hely: with 1, 2, 2,
  // 6 that gives 0 at 1, 1 at 2, 3 from 3 to 6, and all 4 from 7 on.
  f.lepesek = {{3, 1, false}, {4, 2, true}, {5, 2, false}, {9, 6, false}};
  f.hasonlitas = 4;
  struct {
    std::int64_t hely, eleri;
  } const esetek[] = {{-3, 0}, {1, 0}, {2, 1}, {3, 3}, {6, 3}, {7, 4}, {11, 4}};
  for (const auto& e : esetek) EXPECT_EQ(VersenyEleri(f, e.hely), e.eleri) << e.hely;
  for (std::int64_t t = 0; t <= 4; ++t) EXPECT_LE(VersenyEleri(f, VersenyHely(f, t)), t) << t;
  EXPECT_EQ(VersenyHely(f, 0), 1);
  EXPECT_EQ(VersenyHely(f, 3), 6);
  // Past the last step the place is n + 1, here 11.
  EXPECT_EQ(VersenyHely(f, 4), 11);
}

TEST(Verseny, HeatStripStretchesALongText) {
  // 10000 positions in stretches of 3 need 3334 stretches, the last holding only position 10000,
  // since 3333 * 3 = 9999.
  HoSav s(10'000);
  EXPECT_EQ(s.szeles, 3);
  EXPECT_EQ(s.db.size(), 3334u);
  // Positions 1 and 3 share the first stretch, which ends with 2.
  s.Hozzaad(1);
  s.Hozzaad(3);
  s.Hozzaad(10'000);
  // Position 0 lies before the text and goes to kivul, not to db.
  s.Hozzaad(0);
  EXPECT_EQ(s.db[0], 2u);
  EXPECT_EQ(s.db.back(), 1u);
  EXPECT_DOUBLE_EQ(s.Atlag(s.db.size() - 1), 1.0);  // the last stretch holds one position
  EXPECT_EQ(s.kivul, 1);
}

}  // namespace
}  // namespace szk
