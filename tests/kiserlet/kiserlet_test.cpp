// Experiments: the patterns drawn, the counts against the traced command
// path, the same output on any number of threads, lengths that do not fit,
// cancelling and errors.
#include <gtest/gtest.h>

#include <atomic>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "kiserlet/kiserlet.h"
#include "nyomkovetes/nyomkovetes.h"

namespace szk {
namespace {

// Wraps the text in the shared read-only snapshot that the experiment takes.
Pillanatkep Kep(std::string s) { return std::make_shared<const std::string>(std::move(s)); }

// One search's whole run, read off its trace: the last caption is the
// counter after the last command, and every command but the last found.
KiserletFutas NyombolSzamol(Panel p, const std::string& minta, const std::string& szoveg) {
  // Uses the default trace settings.
  std::istringstream be(Nyom(p, minta, szoveg));
  KiserletFutas f;
  std::int64_t parancsok = 0;
  for (std::string sor; std::getline(be, sor);) {
    // Each keress or tovabb line is one search command.
    if (sor == "keress" || sor == "tovabb") ++parancsok;
    // Each caption overwrites the last, so the count after the final command remains.
    if (sor.starts_with("felirat ")) f.hasonlitas = std::stoll(sor.substr(8));
  }
  // The last command finds nothing, so the finds are one fewer than the commands.
  f.talalat = parancsok - 1;
  return f;
}

// Two lowercase hex digits per byte, e.g. 0xe1 gives "e1"; reading bytes as unsigned keeps high
// bytes from printing as negative, and b holds the two digits and the terminator.
std::string Hex(const std::string& s) {
  std::string h;
  char b[3];
  for (unsigned char c : s) {
    std::snprintf(b, sizeof b, "%02x", c);
    h += b;
  }
  return h;
}

// The CSV made the slow way: each drawn pattern traced on its own through
// the trace's command path.
std::string VartCsv(const std::string& szoveg, const KiserletBeallitas& b) {
  // The same columns, in the same order, as KiserletCsv's header.
  std::string ki = "hossz,kezdet,minta_hex,kmp,bm,kmp_talalat,bm_talalat\n";
  // The draw depends only on the text's length and the settings, so it lists the patterns the
  // experiment ran, in its order.
  for (const KiserletMinta& p : KiserletMintak(std::int64_t(szoveg.size()), b)) {
    // kezdet is 1-based.
    const std::string minta = szoveg.substr(std::size_t(p.kezdet - 1), std::size_t(p.hossz));
    const KiserletFutas k = NyombolSzamol(Panel::KMP, minta, szoveg);
    const KiserletFutas m = NyombolSzamol(Panel::BM, minta, szoveg);
    ki += std::to_string(p.hossz) + ',' + std::to_string(p.kezdet) + ',' + Hex(minta) + ',' +
          std::to_string(k.hasonlitas) + ',' + std::to_string(m.hasonlitas) + ',' +
          std::to_string(k.talalat) + ',' + std::to_string(m.talalat) + '\n';
  }
  return ki;
}

// Arguments in order: shortest and longest length, patterns per length, seed and thread count.
KiserletBeallitas Beallit(std::int32_t tol, std::int32_t ig, std::int32_t db, std::uint64_t mag,
                          unsigned szalak) {
  KiserletBeallitas b;
  b.minHossz = tol;
  b.maxHossz = ig;
  b.mintak = db;
  b.mag = mag;
  b.szalak = szalak;
  return b;
}

struct Eset {
  const char* nev;
  std::string szoveg;
  KiserletBeallitas b;
};
void PrintTo(const Eset& e, std::ostream* os) { *os << e.nev; }

class KiserletCsvTest : public testing::TestWithParam<Eset> {};

TEST_P(KiserletCsvTest, EqualsEachPatternTracedOnItsOwn) {
  const Eset& e = GetParam();
  const KiserletEredmeny r = Kiserlet(Kep(e.szoveg), e.b);
  EXPECT_FALSE(r.megszakitva);
  // The experiment's rows rendered as CSV must match the slow, per-pattern traced CSV byte for
  // byte.
  EXPECT_EQ(KiserletCsv(e.szoveg, r.sorok), VartCsv(e.szoveg, e.b));
}

// Accented single-byte letters and two '-' CR LF breaks, so drawn patterns can cross a hyphenated
// line end.
const std::string kMondat =
    "Az \xe1rv\xedzt\xfbr\xf5 t\xfck\xf6rf\xfar\xf3g\xe9p keres-\r\ni a mint\xe1t, "
    "a keres\xe9s l\xe9p\xe9sr\xf5l l\xe9p\xe9sre halad-\r\nva keres\xe9s.\r\n";

// The same text on one and three threads with different seeds, a run of one letter broken by a
// single 'b' for many overlapping finds, several hyphenated breaks, and a 5-byte text against
// lengths 3 to 9, where 6 to 9 are skipped.
INSTANTIATE_TEST_SUITE_P(
    Szovegek, KiserletCsvTest,
    testing::Values(
        Eset{"mondat_egy_szalon", kMondat, Beallit(1, 12, 5, 1, 1)},
        Eset{"mondat_harom_szalon", kMondat, Beallit(1, 12, 5, 7, 3)},
        Eset{"ismetlodo_sok_talalat", std::string(60, 'a') + "ba" + std::string(30, 'a'),
             Beallit(1, 8, 4, 2, 2)},
        Eset{"kotojeles_sorvegek", "ab-\r\ncd ab-\r\ncd-\r\n-ab\r\ncd\r\n", Beallit(2, 6, 6, 3, 2)},
        Eset{"rovidebb_szoveg_mint_a_tartomany", "abcab", Beallit(3, 9, 3, 4, 2)}),
    [](const testing::TestParamInfo<Eset>& i) { return std::string(i.param.nev); });

// An anchor counted by hand: "aa" in "aaaa" is found three times, and the
// upper search makes 9 comparisons over the four commands.
TEST(Kiserlet, HandCountedRow) {
  // One length and one pattern: every start in "aaaa" gives "aa", so both searches find 3 whatever
  // the draw.
  const KiserletEredmeny r = Kiserlet(Kep("aaaa"), Beallit(2, 2, 1, 5, 1));
  ASSERT_EQ(r.sorok.size(), 1u);
  EXPECT_EQ(r.sorok[0].hossz, 2);
  EXPECT_EQ(r.sorok[0].kmp, 9);
  EXPECT_EQ(r.sorok[0].kmpTalalat, 3);
  EXPECT_EQ(r.sorok[0].bmTalalat, 3);
  // 53 is the header's length with its newline.
  EXPECT_EQ(KiserletCsv("aaaa", r.sorok).substr(0, 53),
            "hossz,kezdet,minta_hex,kmp,bm,kmp_talalat,bm_talalat\n");
}

// The documented draw rule, repeated independently.
TEST(Kiserlet, DrawRule) {
  const std::int64_t n = 1000;
  const KiserletBeallitas b = Beallit(3, 7, 4, 12345, 0);
  // A separate generator on the same seed as b.mag.
  std::mt19937_64 g(12345);
  std::vector<KiserletMinta> vart;
  // Lengths ascending, four draws each, each start being 1 plus the draw modulo n - m + 1, e.g.
  // starts 1 to 998 for m = 3 in 1000 bytes.
  for (int m = 3; m <= 7; ++m)
    for (int i = 0; i < 4; ++i) vart.push_back({m, std::int32_t(1 + g() % std::uint64_t(n - m + 1))});
  const auto kapott = KiserletMintak(n, b);
  ASSERT_EQ(kapott.size(), vart.size());
  for (std::size_t i = 0; i < vart.size(); ++i) {
    EXPECT_EQ(kapott[i].hossz, vart[i].hossz);
    EXPECT_EQ(kapott[i].kezdet, vart[i].kezdet);
  }
}

// Every start lies in the text, and a pattern as long as the text has only
// one place.
TEST(Kiserlet, StartsStayInTheText) {
  // Lengths 1 to 10 on 10 bytes, 50 draws each; every pattern's last byte must stay within the
  // text.
  for (const auto& p : KiserletMintak(10, Beallit(1, 10, 50, 9, 0))) {
    EXPECT_GE(p.kezdet, 1);
    EXPECT_LE(p.kezdet + p.hossz - 1, 10);
  }
  // For length 10 the modulus n - m + 1 is 1, so every start is 1.
  for (const auto& p : KiserletMintak(10, Beallit(10, 10, 5, 9, 0))) EXPECT_EQ(p.kezdet, 1);
}

TEST(Kiserlet, SameSeedSameOutputOnAnyNumberOfThreads) {
  std::string szoveg;
  for (int i = 0; i < 300; ++i) szoveg += kMondat;
  const auto kep = Kep(szoveg);
  // One thread gives the reference; 2, 3, 8 and 0 threads must reproduce it, and a different seed
  // must not.
  const std::string egy = KiserletCsv(szoveg, Kiserlet(kep, Beallit(1, 20, 6, 77, 1)).sorok);
  for (unsigned t : {2u, 3u, 8u, 0u})
    EXPECT_EQ(KiserletCsv(szoveg, Kiserlet(kep, Beallit(1, 20, 6, 77, t)).sorok), egy) << t;
  EXPECT_NE(KiserletCsv(szoveg, Kiserlet(kep, Beallit(1, 20, 6, 78, 2)).sorok), egy);
}

// tol..ig is the length range, kihagyott the lengths expected to be skipped, sorok the rows
// expected at three patterns per length.
struct Kihagyas {
  const char* nev;
  std::string szoveg;
  std::int32_t tol, ig;
  std::vector<std::int32_t> kihagyott;
  std::size_t sorok;
};
void PrintTo(const Kihagyas& e, std::ostream* os) { *os << e.nev; }
class KiserletKihagyasTest : public testing::TestWithParam<Kihagyas> {};

// Lengths over the text's length get no rows and are named; the others
// get their full share.
TEST_P(KiserletKihagyasTest, LongerThanTheTextIsSkipped) {
  const Kihagyas& e = GetParam();
  const KiserletEredmeny r = Kiserlet(Kep(e.szoveg), Beallit(e.tol, e.ig, 3, 1, 2));
  EXPECT_EQ(r.kihagyott, e.kihagyott);
  EXPECT_EQ(r.sorok.size(), e.sorok);
  for (const KiserletSor& s : r.sorok) EXPECT_LE(s.hossz, std::int32_t(e.szoveg.size()));
  EXPECT_FALSE(r.megszakitva);
}

// E.g. "abc" with lengths 2 to 5 keeps 2 and 3, three rows each, and names 4 and 5; an empty text
// skips every length.
INSTANTIATE_TEST_SUITE_P(
    Esetek, KiserletKihagyasTest,
    testing::Values(Kihagyas{"semmi", "abcdef", 1, 6, {}, 18},
                    Kihagyas{"a_vege", "abc", 2, 5, {4, 5}, 6},
                    Kihagyas{"mind", "ab", 3, 4, {3, 4}, 0},
                    Kihagyas{"ures_szoveg", "", 1, 3, {1, 2, 3}, 0}),
    [](const testing::TestParamInfo<Kihagyas>& i) { return std::string(i.param.nev); });

struct RosszBeallitas {
  const char* nev;
  KiserletBeallitas b;
};
void PrintTo(const RosszBeallitas& e, std::ostream* os) { *os << e.nev; }
class KiserletRosszTest : public testing::TestWithParam<RosszBeallitas> {};

TEST_P(KiserletRosszTest, Refused) {
  const auto& b = GetParam().b;
  // Each bad setting is refused by the check itself, by the experiment and by the draw alike.
  EXPECT_THROW(KiserletEllenoriz(b), std::invalid_argument);
  EXPECT_THROW(Kiserlet(Kep("abc"), b), std::invalid_argument);
  EXPECT_THROW(KiserletMintak(3, b), std::invalid_argument);
}

INSTANTIATE_TEST_SUITE_P(
    Esetek, KiserletRosszTest,
    testing::Values(RosszBeallitas{"nulla_hossz", Beallit(0, 3, 1, 1, 1)},
                    RosszBeallitas{"szaznal_hosszabb", Beallit(1, 101, 1, 1, 1)},
                    RosszBeallitas{"forditott_tartomany", Beallit(5, 4, 1, 1, 1)},
                    RosszBeallitas{"nulla_minta", Beallit(1, 3, 0, 1, 1)},
                    RosszBeallitas{"tul_sok_minta", Beallit(1, 3, 10001, 1, 1)}),
    [](const testing::TestParamInfo<RosszBeallitas>& i) { return std::string(i.param.nev); });

TEST(Kiserlet, TheLimitsThemselvesAreAccepted) {
  // Both ends of each range pass.
  EXPECT_NO_THROW(KiserletEllenoriz(Beallit(1, 100, 10000, 0, 1)));
  EXPECT_NO_THROW(KiserletEllenoriz(Beallit(100, 100, 1, 0, 1)));
}

TEST(Kiserlet, ProgressCountsEveryPatternOnceInOrder) {
  std::vector<std::size_t> keszek;
  std::size_t osszes = 0;
  // The callback gets (done, total); 10 lengths times 7 patterns make 70, and even on three
  // threads the done values arrive as 1, 2, up to 70, one per call.
  const auto r = Kiserlet(Kep(kMondat), Beallit(1, 10, 7, 3, 3), nullptr,
                          [&](std::size_t k, std::size_t o) {
                            keszek.push_back(k);
                            osszes = o;
                          });
  EXPECT_EQ(osszes, 70u);
  ASSERT_EQ(keszek.size(), 70u);
  for (std::size_t i = 0; i < keszek.size(); ++i) EXPECT_EQ(keszek[i], i + 1);
  EXPECT_EQ(r.sorok.size(), 70u);
}

TEST(Kiserlet, CancelledBeforeTheStartRunsNothing) {
  // Set before the call: no pattern runs, no row or progress is reported, and the result is marked
  // cancelled.
  std::atomic<bool> megszakit{true};
  int hivas = 0;
  const auto r = Kiserlet(Kep(kMondat), Beallit(1, 10, 5, 1, 2), &megszakit,
                          [&](std::size_t, std::size_t) { ++hivas; });
  EXPECT_TRUE(r.megszakitva);
  EXPECT_TRUE(r.sorok.empty());
  EXPECT_EQ(hivas, 0);
}

// Cancelled as the first pattern ends: each worker finishes at most the
// pattern it holds, and the rows kept are whole and in draw order.
TEST(Kiserlet, CancelStopsEveryWorkerAtOnce) {
  for (unsigned szalak : {1u, 2u, 4u}) {
    std::atomic<bool> megszakit{false};
    // Drawn separately with the same settings to know the order the kept rows must follow.
    const auto mintak = KiserletMintak(std::int64_t(kMondat.size()), Beallit(1, 30, 20, 1, szalak));
    const auto r = Kiserlet(Kep(kMondat), Beallit(1, 30, 20, 1, szalak), &megszakit,
                            [&](std::size_t, std::size_t) { megszakit = true; });
    EXPECT_TRUE(r.megszakitva) << szalak;
    EXPECT_GE(r.sorok.size(), 1u) << szalak;
    EXPECT_LE(r.sorok.size(), szalak) << szalak;
    std::size_t j = 0;
    for (const KiserletSor& s : r.sorok) {
      while (j < mintak.size() && (mintak[j].hossz != s.hossz || mintak[j].kezdet != s.kezdet)) ++j;
      EXPECT_LT(j, mintak.size()) << "a row not drawn, or out of order";
      const std::string minta = kMondat.substr(std::size_t(s.kezdet - 1), std::size_t(s.hossz));
      // A kept row is whole: its count equals the traced run of its pattern.
      EXPECT_EQ(s.kmp, NyombolSzamol(Panel::KMP, minta, kMondat).hasonlitas);
      ++j;
    }
  }
}

// A single search on a big text stops inside its run, not at its end.
TEST(Kiserlet, CancelReachesIntoARunningSearch) {
  // 1 << 20 = 1048576 bytes without any 'a', so a search would cross the whole text.
  const auto kep = Kep(std::string(1 << 20, 'b'));
  std::atomic<bool> megszakit{true};
  for (bool kmp : {true, false})
    EXPECT_THROW(KiserletEgy(kmp, kep, "a", &megszakit), KiserletMegszakitva) << kmp;
  megszakit = false;
  // Left to run, KMP compares once per byte: 1048576 comparisons and no find.
  EXPECT_EQ(KiserletEgy(true, kep, "a", &megszakit).hasonlitas, 1 << 20);
  EXPECT_EQ(KiserletEgy(true, kep, "a", &megszakit).talalat, 0);
}

// An error in one worker stops the others and reaches the caller.
TEST(Kiserlet, AnErrorIsRethrownAfterTheWorkersEnd) {
  std::atomic<int> hivas{0};
  // Every progress call throws; the caller receives the same exception type.
  EXPECT_THROW(Kiserlet(Kep(kMondat), Beallit(1, 30, 20, 1, 2), nullptr,
                        [&](std::size_t, std::size_t) {
                          ++hivas;
                          throw std::runtime_error("hiba");
                        }),
               std::runtime_error);
  // Each of the two workers makes at most one call before stopping.
  EXPECT_LE(hivas.load(), 2);
}

TEST(Kiserlet, SummaryPerLength) {
  // Fields in order: length, start, kmp, bm, kmp finds, bm finds.
  const std::vector<KiserletSor> sorok = {
      {2, 1, 10, 4, 1, 1}, {1, 5, 30, 20, 0, 0}, {2, 3, 30, 8, 2, 2}, {2, 4, 20, 6, 0, 0}};
  // Rows are grouped by length in ascending order and each count is divided by the second
  // argument: the length-2 kmp counts 10, 30, 20 give 1, 3 and 2, averaging 2.
  const auto o = KiserletOsszegez(sorok, 10);
  ASSERT_EQ(o.size(), 2u);
  EXPECT_EQ(o[0].hossz, 1);
  EXPECT_EQ(o[0].db, 1);
  EXPECT_DOUBLE_EQ(o[0].kmpAtlag, 3.0);
  EXPECT_DOUBLE_EQ(o[0].bmMin, 2.0);
  EXPECT_DOUBLE_EQ(o[0].bmMax, 2.0);
  EXPECT_EQ(o[1].hossz, 2);
  EXPECT_EQ(o[1].db, 3);
  EXPECT_DOUBLE_EQ(o[1].kmpAtlag, 2.0);
  EXPECT_DOUBLE_EQ(o[1].kmpMin, 1.0);
  EXPECT_DOUBLE_EQ(o[1].kmpMax, 3.0);
  EXPECT_DOUBLE_EQ(o[1].bmAtlag, 0.6);
  EXPECT_DOUBLE_EQ(o[1].bmMin, 0.4);
  EXPECT_DOUBLE_EQ(o[1].bmMax, 0.8);
}

TEST(Kiserlet, CsvLines) {
  // The bytes x, 0xe1, CR, LF and '-'; the row of length 2 at 2 takes 0xe1 and CR, hence "e10d".
  const std::string s = "x\xe1\x0d\x0a-";
  const std::vector<KiserletSor> sorok = {{2, 2, 7, 3, 1, 0}, {5, 1, 12, 9, 2, 1}};
  EXPECT_EQ(KiserletCsv(s, sorok),
            "hossz,kezdet,minta_hex,kmp,bm,kmp_talalat,bm_talalat\n"
            "2,2,e10d,7,3,1,0\n"
            "5,1,78e10d0a2d,12,9,2,1\n");
}

// The variants run beside the two searches on the same patterns: each row's
// columns are that variant's count over the whole text for the row's
// pattern, and the window's two searches count as without them.
TEST(Kiserlet, VariantsBesideTheSearches) {
  std::string szoveg;
  for (int i = 0; i < 20; ++i) szoveg += kMondat;
  const auto kep = Kep(szoveg);
  KiserletBeallitas b = Beallit(1, 12, 3, 5, 2);
  const KiserletEredmeny nelkul = Kiserlet(kep, b);
  // Only two variants are switched on; every other column must stay 0.
  b.valtozatok = ValtozatBit(Valtozat::Naiv) | ValtozatBit(Valtozat::BmTeljes);
  const KiserletEredmeny e = Kiserlet(kep, b);
  ASSERT_EQ(e.sorok.size(), nelkul.sorok.size());
  for (std::size_t i = 0; i < e.sorok.size(); ++i) {
    const KiserletSor& r = e.sorok[i];
    const std::string minta = szoveg.substr(std::size_t(r.kezdet - 1), std::size_t(r.hossz));
    // Running variants beside them changes neither search's count.
    EXPECT_EQ(r.kmp, nelkul.sorok[i].kmp);
    EXPECT_EQ(r.bm, nelkul.sorok[i].bm);
    for (Valtozat v : kValtozatok)
      EXPECT_EQ(r.valtozat[std::size_t(v)],
                b.valtozatok & ValtozatBit(v) ? ValtozatFuttat(v, minta, szoveg).hasonlitas : 0)
          << ValtozatNev(v) << " row " << i;
  }
  // Without variants the CSV is today's; with them their columns follow.
  EXPECT_EQ(KiserletCsv(szoveg, e.sorok, 0), KiserletCsv(szoveg, nelkul.sorok));
  const std::string csv = KiserletCsv(szoveg, e.sorok, b.valtozatok);
  // The chosen variants' columns follow the fixed ones.
  EXPECT_TRUE(csv.starts_with("hossz,kezdet,minta_hex,kmp,bm,kmp_talalat,bm_talalat,naiv,bm_teljes\n"));
}

TEST(Kiserlet, VariantsSameSeedSameOutputOnAnyNumberOfThreads) {
  std::string szoveg;
  for (int i = 0; i < 100; ++i) szoveg += kMondat;
  const auto kep = Kep(szoveg);
  KiserletBeallitas b = Beallit(1, 20, 5, 77, 1);
  b.valtozatok = kMindenValtozat;
  // All variants on, one thread as the reference.
  const std::string egy = KiserletCsv(szoveg, Kiserlet(kep, b).sorok, kMindenValtozat);
  for (unsigned t : {2u, 3u, 0u}) {
    b.szalak = t;
    EXPECT_EQ(KiserletCsv(szoveg, Kiserlet(kep, b).sorok, kMindenValtozat), egy) << t;
  }
}

TEST(Kiserlet, VariantsInTheSummaryAndTheCsv) {
  // Each row ends with its four variant counts, in the order of the CSV's variant columns.
  std::vector<KiserletSor> sorok = {{2, 2, 7, 3, 1, 0, {10, 20, 0, 40}}, {2, 1, 7, 3, 1, 0, {30, 40, 0, 0}}};
  const auto o = KiserletOsszegez(sorok, 10);
  ASSERT_EQ(o.size(), 1u);
  // Variant 0's counts 10 and 30, divided by 10, give 1 and 3, averaging 2.
  EXPECT_DOUBLE_EQ(o[0].valtozat[0].atlag, 2.0);
  EXPECT_DOUBLE_EQ(o[0].valtozat[0].min, 1.0);
  EXPECT_DOUBLE_EQ(o[0].valtozat[0].max, 3.0);
  // A zero count still takes part as the minimum.
  EXPECT_DOUBLE_EQ(o[0].valtozat[3].min, 0.0);
  EXPECT_DOUBLE_EQ(o[0].valtozat[3].max, 4.0);
  // With every variant on, each variant column is written, zeros included; "xab" gives "ab" at 2
  // and "xa" at 1.
  EXPECT_EQ(KiserletCsv("xab", sorok, kMindenValtozat),
            "hossz,kezdet,minta_hex,kmp,bm,kmp_talalat,bm_talalat,naiv,kmp_tk,horspool,bm_teljes\n"
            "2,2,6162,7,3,1,0,10,20,0,40\n"
            "2,1,7861,7,3,1,0,30,40,0,0\n");
}

}  // namespace
}  // namespace szk
