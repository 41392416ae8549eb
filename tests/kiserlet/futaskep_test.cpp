// The picture of a run: its points are the trace's comparisons, its
// occurrences the trace's finds, and a variant's points its counted tests.
#include "kiserlet/futaskep.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "nyomkovetes/nyomkovetes.h"

namespace szk {
namespace {

Pillanatkep Kep(std::string s) { return std::make_shared<const std::string>(std::move(s)); }

// The comparisons the trace names, as points, and the occurrences: each
// command that found ends with "vege S L" of the pattern's length or more.
struct Nyomban {
  std::vector<KepPont> pontok;
  std::vector<std::int64_t> talalat;
  std::vector<std::int32_t> talalatHossz;
  std::int64_t felirat = 0;
};
Nyomban NyombolPontok(Panel p, const std::string& minta, const std::string& szoveg) {
  NyomBeallitas b;
  b.miert = true;
  std::istringstream be(Nyom(p, minta, szoveg, std::nullopt, b));
  Nyomban ki;
  const auto m = std::int32_t(minta.size());
  for (std::string sor; std::getline(be, sor);) {
    std::istringstream s(sor);
    std::string szo, fajta;
    s >> szo;
    if (szo == "miert") {
      s >> fajta;
      std::int64_t a = 0, c = 0;
      s >> a >> c;
      if (fajta == "egyezik") ki.pontok.push_back({c, std::int32_t(a), KepFajta::Egyezik});
      if (fajta == "elter") ki.pontok.push_back({c, std::int32_t(a), KepFajta::Elter});
      if (fajta == "atlep") ki.pontok.push_back({a, m, KepFajta::Atlep});
    } else if (szo == "eltol" && p == Panel::KMP) {
      std::int64_t j = 0, pz = 0;
      s >> j >> pz;
      ki.pontok.push_back({pz, std::int32_t(j), KepFajta::Elter});
    } else if (szo == "vege") {
      std::int64_t st = 0, l = 0;
      s >> st >> l;
      if (l >= m && m > 0) {
        ki.talalat.push_back(st);
        ki.talalatHossz.push_back(std::int32_t(l));
      }
    } else if (szo == "felirat") {
      s >> ki.felirat;
    }
  }
  return ki;
}

struct Eset {
  const char* minta;
  std::string szoveg;
};
const Eset kEsetek[] = {
    {"abab", "xababab abab"},                  // overlapping occurrences
    {"GCAGAGAG", "GCATCGCAGAGAGTATACAGTACG"},  // the handbook's example
    {"alma", "egy al-\r\nma meg egy alma"},    // a hyphenated break bridged
    {"zzz", "abcabc"},                         // none
    {"a", "aaa"},
    {"hosszabb", "rovid"},  // longer than the text
};

TEST(FutasKep, PointsAreTheTracesComparisons) {
  for (const Eset& e : kEsetek)
    for (Panel p : {Panel::KMP, Panel::BM}) {
      SCOPED_TRACE(std::string(p == Panel::KMP ? "KMP " : "BM ") + e.minta + " in " + e.szoveg);
      const FutasKep kep = KeresesKepe(p, e.minta, Kep(e.szoveg));
      const Nyomban ny = NyombolPontok(p, e.minta, e.szoveg);
      EXPECT_EQ(kep.pontok, ny.pontok);
      EXPECT_EQ(kep.talalat, ny.talalat);
      EXPECT_EQ(kep.talalatHossz, ny.talalatHossz);
      EXPECT_EQ(kep.hasonlitas, ny.felirat);
      // The upper counter adds one for each occurrence found.
      const std::int64_t extra = p == Panel::KMP ? std::int64_t(kep.talalat.size()) : 0;
      EXPECT_EQ(kep.hasonlitas, std::int64_t(kep.pontok.size()) + extra);
      EXPECT_FALSE(kep.csonka);
    }
}

TEST(FutasKep, TheBridgedMatchIsFoundByBoth) {
  for (Panel p : {Panel::KMP, Panel::BM}) {
    const FutasKep kep = KeresesKepe(p, "alma", Kep("egy al-\r\nma meg egy alma"));
    EXPECT_EQ(kep.talalat, (std::vector<std::int64_t>{5, 21}));
    EXPECT_EQ(kep.talalatHossz, (std::vector<std::int32_t>{7, 4}));
  }
}

TEST(FutasKep, AVariantsPointsAreItsTests) {
  const std::string minta = "abab", szoveg = "xababab abab";
  for (Valtozat v : kValtozatok) {
    SCOPED_TRACE(ValtozatNev(v));
    const FutasKep kep = ValtozatKepe(v, minta, szoveg);
    EXPECT_EQ(kep.hasonlitas, ValtozatFuttat(v, minta, szoveg).hasonlitas);
    EXPECT_EQ(std::int64_t(kep.pontok.size()), kep.hasonlitas);
    EXPECT_EQ(kep.talalat, (std::vector<std::int64_t>{2, 4, 9}));
    EXPECT_EQ(kep.talalatHossz, (std::vector<std::int32_t>{4, 4, 4}));
    for (const KepPont& q : kep.pontok)
      EXPECT_EQ(q.fajta == KepFajta::Egyezik,
                minta[std::size_t(q.j - 1)] == szoveg[std::size_t(q.p - 1)]);
  }
}

TEST(FutasKep, StopsAtTheLimit) {
  const FutasKep kep = KeresesKepe(Panel::KMP, "aa", Kep(std::string(1000, 'a')), 50);
  EXPECT_TRUE(kep.csonka);
  EXPECT_EQ(kep.pontok.size(), 50u);
  const FutasKep v = ValtozatKepe(Valtozat::Naiv, "aa", std::string(1000, 'a'), 50);
  EXPECT_TRUE(v.csonka);
  EXPECT_EQ(v.pontok.size(), 50u);
  EXPECT_EQ(v.hasonlitas, 999 * 2);  // the count is the whole run's, only the points stop
}

}  // namespace
}  // namespace szk
