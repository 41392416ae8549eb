// The two table builds event by event, and the trace's tabla lines.
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "kereses/bm.h"
#include "kereses/kmp.h"
#include "kereses/tablaepites.h"
#include "nyomkovetes/nyomkovetes.h"

namespace szk {
namespace {

// Every event as the trace tool writes it, without "tabla ", one a line.
struct Iro final : TablaFigyelo {
  // Collects the rendered events; the tests compare its whole text with the expected strings, so
  // the order of events matters as much as their values.
  std::ostringstream ki;
  void Lepes(const TablaLepes& l) override {
    switch (l.fajta) {
      case TablaEsemeny::KMPKezd: ki << "kezd " << l.I << ' ' << l.T; break;
      case TablaEsemeny::KMPHasonlit: ki << "hasonlit " << l.I << ' ' << l.J << ' ' << l.egyenlo; break;
      case TablaEsemeny::KMPNovel: ki << "novel " << l.I << ' ' << l.T; break;
      case TablaEsemeny::KMPKesz: ki << "kesz " << l.I << ' ' << l.T; break;
      case TablaEsemeny::BMAlap: ki << "alap " << l.M; break;
      case TablaEsemeny::BMNulla: ki << "nulla " << l.X; break;
      case TablaEsemeny::BMVizsgal: ki << "vizsgal " << l.I << ' ' << l.X << ' ' << l.T; break;
      case TablaEsemeny::BMBeir: ki << "beir " << l.X << ' ' << l.V; break;
    }
    // Every event ends with a newline, so an empty pattern's KMP build, which reports nothing,
    // yields the empty string that the "ures" case expects.
    ki << '\n';
  }
};

// The table gets one slot more than the pattern's length, and the observer sees every step of the
// build.
std::string KMPEsemenyek(const std::string& p) {
  std::vector<std::uint16_t> t(p.size() + 1);
  Iro iro;
  KMPTablaEpit(t, p, &iro);
  return iro.ki.str();
}

// One entry for each possible byte value; the build's first event, alap, reports the length the
// entries start from.
std::string BMEsemenyek(const std::string& p) {
  std::array<std::uint16_t, 256> t{};
  Iro iro;
  BMTablaEpit(t, p, &iro);
  return iro.ki.str();
}

// The name labels the test instance, the pattern is what gets built, and the events are the
// expected text, one event a line.
struct Eset {
  const char* nev;
  std::string minta;
  std::string esemenyek;
};
// Lets gtest print a case by its name instead of dumping the pattern bytes, some of which are CR,
// LF or non-ASCII.
void PrintTo(const Eset& e, std::ostream* os) { *os << e.nev; }

class KMPEpitesTest : public testing::TestWithParam<Eset> {};
TEST_P(KMPEpitesTest, EveryEventInOrder) {
  EXPECT_EQ(KMPEsemenyek(GetParam().minta), GetParam().esemenyek);
}
INSTANTIATE_TEST_SUITE_P(
    Mintak, KMPEpitesTest,
    testing::Values(
        Eset{"abcab", "abcab",
             "kezd 5 1\nkesz 5 1\n"
             "kezd 4 1\nhasonlit 4 5 0\nnovel 4 2\nkesz 4 2\n"
             "kezd 3 2\nhasonlit 3 5 0\nnovel 3 3\nkesz 3 3\n"
             "kezd 2 3\nhasonlit 2 5 1\nkesz 2 3\n"
             "kezd 1 3\nhasonlit 1 4 1\nkesz 1 3\n"},
        Eset{"abab", "abab",
             "kezd 4 1\nkesz 4 1\n"
             "kezd 3 1\nhasonlit 3 4 0\nnovel 3 2\nkesz 3 2\n"
             "kezd 2 2\nhasonlit 2 4 1\nkesz 2 2\n"
             "kezd 1 2\nhasonlit 1 3 1\nkesz 1 2\n"},
        Eset{"aab", "aab",
             "kezd 3 1\nkesz 3 1\n"
             "kezd 2 1\nhasonlit 2 3 0\nnovel 2 2\nkesz 2 2\n"
             "kezd 1 2\nhasonlit 1 3 0\nnovel 1 3\nkesz 1 3\n"},
        Eset{"aaa", "aaa",
             "kezd 3 1\nkesz 3 1\n"
             "kezd 2 1\nhasonlit 2 3 1\nkesz 2 1\n"
             "kezd 1 1\nhasonlit 1 2 1\nkesz 1 1\n"},
        Eset{"abcd", "abcd",
             "kezd 4 1\nkesz 4 1\n"
             "kezd 3 1\nhasonlit 3 4 0\nnovel 3 2\nkesz 3 2\n"
             "kezd 2 2\nhasonlit 2 4 0\nnovel 2 3\nkesz 2 3\n"
             "kezd 1 3\nhasonlit 1 4 0\nnovel 1 4\nkesz 1 4\n"},
        // "-", CR and LF are ordinary bytes to the upper table; an accented
        // letter is one byte, equal only to itself.
        Eset{"kotojel_sortores", "-\r\n-",
             "kezd 4 1\nkesz 4 1\n"
             "kezd 3 1\nhasonlit 3 4 0\nnovel 3 2\nkesz 3 2\n"
             "kezd 2 2\nhasonlit 2 4 0\nnovel 2 3\nkesz 2 3\n"
             "kezd 1 3\nhasonlit 1 4 1\nkesz 1 3\n"},
        Eset{"ekezetes", "\xe9" "e\xe9",
             "kezd 3 1\nkesz 3 1\n"
             "kezd 2 1\nhasonlit 2 3 0\nnovel 2 2\nkesz 2 2\n"
             "kezd 1 2\nhasonlit 1 3 1\nkesz 1 2\n"},
        Eset{"egy_karakter", "x", "kezd 1 1\nkesz 1 1\n"},
        Eset{"ures", "", ""}),
    [](const auto& i) { return std::string(i.param.nev); });

class BMEpitesTest : public testing::TestWithParam<Eset> {};
TEST_P(BMEpitesTest, EveryEventInOrder) {
  EXPECT_EQ(BMEsemenyek(GetParam().minta), GetParam().esemenyek);
}
// Every entry starts at the length (alap), the three bytes are zeroed, then the pattern is walked
// from its last byte to its first, each reported with its current entry (vizsgal) and written
// length minus position (beir) only where the entry still holds the starting length; in "keres"
// the 'e' at position 4 gets 1 and the 'e' at position 2 leaves it.
INSTANTIATE_TEST_SUITE_P(
    Mintak, BMEpitesTest,
    testing::Values(
        Eset{"keres", "keres",
             "alap 5\nnulla 45\nnulla 13\nnulla 10\n"
             "vizsgal 5 115 5\nbeir 115 0\nvizsgal 4 101 5\nbeir 101 1\n"
             "vizsgal 3 114 5\nbeir 114 2\nvizsgal 2 101 1\nvizsgal 1 107 5\nbeir 107 4\n"},
        Eset{"aba", "aba",
             "alap 3\nnulla 45\nnulla 13\nnulla 10\n"
             "vizsgal 3 97 3\nbeir 97 0\nvizsgal 2 98 3\nbeir 98 1\nvizsgal 1 97 0\n"},
        Eset{"abcde", "abcde",
             "alap 5\nnulla 45\nnulla 13\nnulla 10\n"
             "vizsgal 5 101 5\nbeir 101 0\nvizsgal 4 100 5\nbeir 100 1\n"
             "vizsgal 3 99 5\nbeir 99 2\nvizsgal 2 98 5\nbeir 98 3\nvizsgal 1 97 5\nbeir 97 4\n"},
        // "-", CR and LF are read but keep their 0.
        Eset{"kotojel", "a-b",
             "alap 3\nnulla 45\nnulla 13\nnulla 10\n"
             "vizsgal 3 98 3\nbeir 98 0\nvizsgal 2 45 0\nvizsgal 1 97 3\nbeir 97 2\n"},
        Eset{"sortores", "a\r\nb",
             "alap 4\nnulla 45\nnulla 13\nnulla 10\n"
             "vizsgal 4 98 4\nbeir 98 0\nvizsgal 3 10 0\nvizsgal 2 13 0\nvizsgal 1 97 4\nbeir 97 3\n"},
        Eset{"ekezetes", "t\xfbr\xf5",
             "alap 4\nnulla 45\nnulla 13\nnulla 10\n"
             "vizsgal 4 245 4\nbeir 245 0\nvizsgal 3 114 4\nbeir 114 1\n"
             "vizsgal 2 251 4\nbeir 251 2\nvizsgal 1 116 4\nbeir 116 3\n"},
        Eset{"ures", "", "alap 0\nnulla 45\nnulla 13\nnulla 10\n"}),
    [](const auto& i) { return std::string(i.param.nev); });

// Replays an upper build's events on a table of its own, checking that each
// follows from the one before as the events' contract says; returns the
// table the events describe.
std::vector<int> KMPVisszajatszik(const std::string& p, const std::vector<TablaLepes>& v) {
  const int m = static_cast<int>(p.size());
  // Entries keep their 1-based positions; slot 0 is never written.
  std::vector<int> t(m + 2, 0);
  std::size_t n = 0;
  // Hands out the events in order; once they run out, each read records a failure and returns a
  // default event, so a short sequence fails the test without reading past the vector.
  const auto kov = [&]() {
    if (n < v.size()) return v[n++];
    ADD_FAILURE() << "the events end early";
    return TablaLepes{};
  };
  // Positions go from the last to the first, the order in which the build reports them.
  for (int i = m; i >= 1 && n <= v.size(); --i) {
    SCOPED_TRACE(i);
    TablaLepes l = kov();
    EXPECT_EQ(l.fajta, TablaEsemeny::KMPKezd);
    EXPECT_EQ(l.I, i);
    // The last position starts from 1, every other from the entry just replayed for the position
    // after it.
    EXPECT_EQ(l.T, i == m ? 1 : t[i + 1]);
    // s is the shift the replay expects; every following event must agree with it.
    int s = l.T;
    for (l = kov(); l.fajta == TablaEsemeny::KMPHasonlit; l = kov()) {
      EXPECT_EQ(l.I, i);
      EXPECT_EQ(l.J, i + s);
      // Breaking here keeps the p indexing below in range when an event names a byte past the end.
      EXPECT_LE(i + s, m);
      if (i + s > m) break;
      // Events count positions from 1, the string from 0.
      EXPECT_EQ(l.egyenlo, p[i - 1] == p[i + s - 1]);
      // An equal byte ends the search at once, so the very next event must be kesz.
      if (l.egyenlo) {
        l = kov();
        break;
      }
      // A mismatch must be followed by novel, raising the shift by exactly one.
      l = kov();
      EXPECT_EQ(l.fajta, TablaEsemeny::KMPNovel);
      EXPECT_EQ(l.T, ++s);
    }
    EXPECT_EQ(l.fajta, TablaEsemeny::KMPKesz);
    EXPECT_EQ(l.I, i);
    EXPECT_EQ(l.T, s);
    // The reported shift either leaves the pattern or lands on an equal byte.
    EXPECT_TRUE(i + s > m || p[i - 1] == p[i + s - 1]);
    // Stored so that the next, lower position's starting shift can be checked.
    t[i] = l.T;
  }
  // Nothing may be left over after position 1.
  EXPECT_EQ(n, v.size());
  // Drops slot 0 and the spare slot at the end, giving entries 1..m.
  return {t.begin() + 1, t.begin() + 1 + m};
}

// Keeps every event in the order reported, for the replay.
struct Gyujto final : TablaFigyelo {
  std::vector<TablaLepes> v;
  void Lepes(const TablaLepes& l) override { v.push_back(l); }
};

// Past 255 the entries are wide: nothing wraps, for the field's lengths up
// to its limit, and the events tell the same table the search gets.
TEST(TablaEpites, LongPatternsEventsDescribeTheTable) {
  // Lengths around the width of one byte, each with an all-'a' pattern, one led by 'b' and one
  // ended by 'b'.
  for (const int m : {255, 256, 300, 1000}) {
    for (const std::string& p : {std::string(m, 'a'), "b" + std::string(m - 1, 'a'),
                                 std::string(m - 1, 'a') + "b"}) {
      SCOPED_TRACE(testing::Message() << "m = " << m << ", P[1] = " << p[0]);
      KeresesiAllapot a;
      // KMPTablaKeszit fills the search state's table; the replayed events must describe the same
      // entries 1..m.
      KMPTablaKeszit(a, p);
      Gyujto gy;
      std::vector<std::uint16_t> t(p.size() + 1);
      KMPTablaEpit(t, p, &gy);
      EXPECT_EQ(KMPVisszajatszik(p, gy.v),
                std::vector<int>(a.KMPTabla.begin() + 1, a.KMPTabla.begin() + 1 + m));
    }
  }
  // "b" then 299 "a": entry 1 is 300, more than a byte holds.
  EXPECT_NE(KMPEsemenyek("b" + std::string(299, 'a')).find("kesz 1 300\n"), std::string::npos);
  const std::string bm = BMEsemenyek("b" + std::string(299, 'a'));
  // The first line reports the length itself, 300.
  EXPECT_EQ(bm.substr(0, bm.find('\n')), "alap 300");
  // The first byte is reached last and gets 300 - 1 = 299.
  EXPECT_NE(bm.find("vizsgal 1 98 300\nbeir 98 299\n"), std::string::npos);
}

// With an observer or without, the same loops give the same table.
TEST(TablaEpites, ObserverChangesNothing) {
  // A fixed seed, so a failing pattern recurs on every run.
  std::mt19937 g(11);
  for (int kor = 0; kor < 300; ++kor) {
    std::string p(1 + g() % 40, 'a');
    // Odd rounds draw from 'a' and 'b' only, even rounds also from '-', CR, LF and one non-ASCII
    // byte.
    for (char& c : p) c = "ab-\r\n\xe9"[g() % (kor % 2 ? 2 : 6)];
    Gyujto gy;
    std::vector<std::uint16_t> kmp1(p.size() + 1), kmp2(p.size() + 1);
    KMPTablaEpit(kmp1, p);
    KMPTablaEpit(kmp2, p, &gy);
    ASSERT_EQ(kmp1, kmp2) << p;
    // The random patterns also pass through the replay's contract checks; its returned table is
    // not used here.
    KMPVisszajatszik(p, gy.v);
    std::array<std::uint16_t, 256> bm1{}, bm2{};
    BMTablaEpit(bm1, p);
    // gy still holds the KMP events and the BM ones are appended; nothing reads them afterwards.
    BMTablaEpit(bm2, p, &gy);
    ASSERT_EQ(bm1, bm2) << p;
  }
}

// The trace's tabla lines: right after each start's keress line, before its
// first felirat; none for a continue; without them the plain trace remains,
// also with the explanations and through the step record.
std::string TablaNelkul(const std::string& nyom, std::string* tabla = nullptr) {
  // Lines starting with "tabla " are dropped and, when asked, their rest after the six-character
  // prefix is gathered; every other line is kept.
  std::istringstream be(nyom);
  std::string sor, ki;
  while (std::getline(be, sor)) {
    if (sor.starts_with("tabla ")) {
      if (tabla) *tabla += sor.substr(6) + "\n";
    } else {
      // getline strips the newline, so each kept line gets one back, the last one too.
      ki += sor + "\n";
    }
  }
  return ki;
}

TEST(TablaNyom, LinesStandBetweenKeressAndFelirat) {
  // The pattern occurs three times, so later commands continue the search after the first find.
  const std::string szoveg = "abcab abcab-\r\nabcab";
  for (const Panel panel : {Panel::KMP, Panel::BM}) {
    NyomBeallitas b;
    // The tabla switch is the only difference from the default trace compared against.
    b.tabla = true;
    const std::string nyom = Nyom(panel, "abcab", szoveg, std::nullopt, b);
    std::string tabla;
    EXPECT_EQ(TablaNelkul(nyom, &tabla), Nyom(panel, "abcab", szoveg));
    // The gathered lines equal one build's events, so the continuing commands add none.
    EXPECT_EQ(tabla, panel == Panel::KMP ? KMPEsemenyek("abcab") : BMEsemenyek("abcab"));
    // kezd is the newline before the first tabla line; everything up to it must be the keress line
    // alone.
    const auto kezd = nyom.find("\ntabla ");
    EXPECT_EQ(nyom.substr(0, kezd + 1), "keress\n");
    const auto vege = nyom.rfind("tabla ");
    // The line right after the last tabla line must start with felirat.
    EXPECT_EQ(nyom.substr(nyom.find('\n', vege) + 1, 8), "felirat ");
    EXPECT_NE(nyom.find("tovabb"), std::string::npos);  // continues, unbuilt
  }
}

TEST(TablaNyom, WithoutItsLinesThePlainTrace) {
  const std::string hosszu(300, 'a');
  // Covers a hyphenated break, accented bytes, and lengths at and past 255, with texts long enough
  // to hold them.
  const std::vector<std::pair<std::string, std::string>> esetek = {
      {"keres", "egy ke-\r\nres\xe9s keres"},
      {"a-b", "xa-by a-b"},
      {"a\r\nb", "a\r\nb a-\r\nb"},
      {"t\xfbr\xf5", "\xe1rv\xedzt\xfbr\xf5 t\xfbr\xf5"},
      {std::string(255, 'a'), std::string(600, 'a')},
      {std::string(256, 'a'), std::string(600, 'a')},
      {hosszu, std::string(302, 'a')},
      {"b" + std::string(299, 'a'), "b" + std::string(400, 'a')},
  };
  for (const auto& [minta, szoveg] : esetek) {
    for (const Panel panel : {Panel::KMP, Panel::BM}) {
      for (const bool miert : {false, true}) {
        SCOPED_TRACE(testing::Message() << minta.size() << (panel == Panel::KMP ? " kmp" : " bm")
                                        << (miert ? " miert" : ""));
        NyomBeallitas sima;
        sima.miert = miert;
        // A copy, so that tablaval differs from sima in the tabla switch alone.
        NyomBeallitas tablaval = sima;
        tablaval.tabla = true;
        const std::string vart = Nyom(panel, minta, szoveg, 3, sima);
        EXPECT_EQ(TablaNelkul(Nyom(panel, minta, szoveg, 3, tablaval)), vart);
        // The step record path must give the same plain trace and the same tabla lines.
        tablaval.naplozva = true;
        std::string tabla;
        EXPECT_EQ(TablaNelkul(Nyom(panel, minta, szoveg, 3, tablaval), &tabla), vart);
        EXPECT_EQ(tabla, panel == Panel::KMP ? KMPEsemenyek(minta) : BMEsemenyek(minta));
      }
    }
  }
}

}  // namespace
}  // namespace szk
