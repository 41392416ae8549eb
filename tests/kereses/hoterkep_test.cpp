// The heat map: which text position each counted comparison reads, and
// that the positions and the outside tally always add up to the counter.
#include "kereses/hoterkep.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "kereses/allapot.h"
#include "kereses/bm.h"
#include "kereses/kmp.h"

namespace szk {
namespace {

// Runs the pane's commands on its own state, adding up the heat map, and
// checks the sum rule after every event and at every caption.
class Ellenorzo final : public HoterkepGyujto {
 public:
  KeresesiAllapot a;
  std::string minta, szoveg;
  std::function<void(int)> szunetben;  // may run nested commands
  int szunetek = 0, hibak = 0;

  std::string Minta() override { return minta; }
  Pillanatkep Szoveg(Panel) override { return std::make_shared<const std::string>(szoveg); }
  void Kijelol(Panel, std::int32_t, std::int32_t) override {}
  void Szunet(int) override {
    if (szunetben) szunetben(++szunetek);
  }
  void Felirat(Panel p, std::int32_t db) override { Egyezzen(p, db); }
  void Magyaraz(Panel p, const Magyarazat& x) override {
    HoterkepGyujto::Magyaraz(p, x);
    Egyezzen(p, Szamlalo(p));
  }
  std::int32_t Szamlalo(Panel p) const { return p == Panel::KMP ? a.HasDbKMP : a.HasDbBM; }

 private:
  void Egyezzen(Panel p, std::int64_t db) {
    const Hoterkep& t = Terkep(p);
    std::int64_t helyeken = 0;
    t.Bejar([&](std::int64_t, Hoterkep::Hely h) { helyeken += h.Db(); });
    if (t.Osszes() != db || helyeken + t.Kivul() != t.Osszes()) ++hibak;
  }
};

bool Keress(Panel p, Ellenorzo& e) { return p == Panel::KMP ? KeressKMP(e.a, e) : KeressBM(e.a, e); }
bool Tovabb(Panel p, Ellenorzo& e) { return p == Panel::KMP ? TovabbKMP(e.a, e) : TovabbBM(e.a, e); }

// "Keress!", then "Tovább!" until a command finds nothing, or `parancsok`
// commands when that is not negative.
void Fut(Panel p, Ellenorzo& e, int parancsok = -1) {
  bool talalt = Keress(p, e);
  for (int i = 1; parancsok < 0 ? talalt : i < parancsok; ++i) talalt = Tovabb(p, e);
}

struct Hely {
  std::int64_t P;
  std::uint32_t egyezes, elteres;
  bool operator==(const Hely&) const = default;
};
std::vector<Hely> Helyek(const Hoterkep& t) {
  std::vector<Hely> ki;
  t.Bejar([&](std::int64_t p, Hoterkep::Hely h) { ki.push_back({p, h.egyezes, h.elteres}); });
  return ki;
}
void PrintTo(const Hely& h, std::ostream* os) {
  *os << "{" << h.P << ", " << h.egyezes << ", " << h.elteres << "}";
}

TEST(Hoterkep, ReadsWhatTheExplanationsName) {
  struct Eset {
    const char* nev;
    Panel panel;
    std::string minta, szoveg;
    int parancsok;
    std::vector<Hely> helyek;
    std::int64_t kivul;
  };
  const std::vector<Eset> esetek = {
      // Three overlapping matches: each adds the upper search's own count.
      {"kmp matches", Panel::KMP, "aa", "aaaa", -1, {{1, 1, 0}, {2, 2, 0}, {3, 2, 0}, {4, 1, 0}}, 3},
      {"kmp one command", Panel::KMP, "aa", "aaaa", 1, {{1, 1, 0}, {2, 1, 0}}, 1},
      {"bm matches", Panel::BM, "aa", "aaaa", -1, {{1, 1, 0}, {2, 2, 0}, {3, 2, 0}, {4, 1, 0}}, 0},
      // The failed comparisons that end an alignment read their character;
      // behind the bridge the last one falls before the text.
      {"kmp bridge", Panel::KMP, "ab", "-\r\nb", -1, {{2, 0, 1}, {3, 0, 1}, {4, 1, 0}}, 1},
      {"bm bridge", Panel::BM, "ab", "-\r\nb", -1, {{2, 0, 1}, {3, 0, 1}, {4, 1, 0}}, 1},
      // Skip steps read the character they skip from.
      {"bm skips", Panel::BM, "ab", "xxxxab", -1, {{2, 0, 1}, {4, 0, 1}, {5, 1, 0}, {6, 1, 0}}, 0},
      {"kmp shorter text", Panel::KMP, "abc", "ab", -1, {}, 0},
      {"bm shorter text", Panel::BM, "abc", "ab", -1, {}, 0},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    Ellenorzo k;
    k.minta = e.minta;
    k.szoveg = e.szoveg;
    Fut(e.panel, k, e.parancsok);
    const Hoterkep& t = k.Terkep(e.panel);
    EXPECT_EQ(Helyek(t), e.helyek);
    EXPECT_EQ(t.Kivul(), e.kivul);
    EXPECT_EQ(t.Osszes(), k.Szamlalo(e.panel));
    EXPECT_EQ(k.hibak, 0);
  }
}

std::string Veletlen(std::mt19937& g, std::string_view abc, int hossz) {
  std::string s;
  std::uniform_int_distribution<std::size_t> d(0, abc.size() - 1);
  for (int i = 0; i < hossz; ++i) s += abc[d(g)];
  return s;
}

// Random texts with "-" CR LF breaks, matches planted or not, patterns
// longer than the text, and commands nested in the pauses (a "Tovább!" or a
// "Keress!", which clears the map as the counter is reset).
TEST(Hoterkep, PositionsAndOutsideSumToTheCounter) {
  std::mt19937 g(3512);
  for (int eset = 0; eset < 4000; ++eset) {
    for (Panel p : {Panel::KMP, Panel::BM}) {
      Ellenorzo k;
      k.minta = Veletlen(g, eset % 3 ? "ab" : "a-\r\nb", 1 + eset % 6);
      k.szoveg = Veletlen(g, eset % 2 ? "ab-\r\n" : "ab", eset % 37);
      if (eset % 5 == 0 && !k.szoveg.empty())
        k.szoveg.insert(g() % k.szoveg.size(), k.minta);
      const int beagyaz = eset % 7 == 0 ? 3 + eset % 11 : 0;
      bool beagyazott = false;
      k.szunetben = [&](int db) {
        if (beagyaz && !beagyazott && db % beagyaz == 0) {
          beagyazott = true;  // once, one level deep
          if (db % 2) Tovabb(p, k); else Keress(p, k);
        }
      };
      Fut(p, k, eset % 4 == 0 ? 2 : -1);
      const Hoterkep& t = k.Terkep(p);
      ASSERT_EQ(k.hibak, 0) << "case " << eset << " minta " << k.minta << " szoveg " << k.szoveg;
      ASSERT_EQ(t.Osszes(), k.Szamlalo(p));
      ASSERT_LE(t.Meret(), std::int64_t(k.szoveg.size()));
      std::uint32_t legtobb = 0;
      t.Bejar([&](std::int64_t, Hoterkep::Hely h) { legtobb = std::max(legtobb, h.Db()); });
      ASSERT_EQ(t.Legtobb(), legtobb);
    }
  }
}

// Taking the events away in reverse order, as a replay going back does,
// gives every earlier state back, the highest count included.
TEST(Hoterkep, TakingAwayUndoesAdding) {
  std::mt19937 g(77);
  for (int eset = 0; eset < 300; ++eset) {
    for (Panel p : {Panel::KMP, Panel::BM}) {
      struct Naplo final : HoterkepGyujto {
        std::vector<Magyarazat> esemenyek;
        std::vector<std::tuple<std::int64_t, std::int64_t, std::uint32_t>> allapotok;
        std::string minta, szoveg;
        std::string Minta() override { return minta; }
        Pillanatkep Szoveg(Panel) override { return std::make_shared<const std::string>(szoveg); }
        void Kijelol(Panel, std::int32_t, std::int32_t) override {}
        void Felirat(Panel, std::int32_t) override {}
        void Magyaraz(Panel q, const Magyarazat& x) override {
          const Hoterkep& t = Terkep(q);
          allapotok.emplace_back(t.Osszes(), t.Kivul(), t.Legtobb());
          esemenyek.push_back(x);
          HoterkepGyujto::Magyaraz(q, x);
        }
      } n;
      n.minta = Veletlen(g, "ab", 1 + eset % 4);
      n.szoveg = Veletlen(g, "ab-\r\n", eset % 41);
      KeresesiAllapot a;
      for (bool t = p == Panel::KMP ? KeressKMP(a, n) : KeressBM(a, n); t;
           t = p == Panel::KMP ? TovabbKMP(a, n) : TovabbBM(a, n)) {
      }
      Hoterkep& t = n.Terkep(p);
      for (std::size_t i = n.esemenyek.size(); i-- > 0;) {
        const Olvasas o = Olvas(p, n.esemenyek[i]);
        if (o.talalat) t.Talalat(-1);  // made after the step, undone first
        t.Hozzaad(o, -1);
        ASSERT_EQ(std::make_tuple(t.Osszes(), t.Kivul(), t.Legtobb()), n.allapotok[i]) << i;
      }
      EXPECT_TRUE(Helyek(t).empty());
    }
  }
}

TEST(Hoterkep, CountsPastSixteenBits) {
  Hoterkep t;
  for (int i = 0; i < 70000; ++i) t.Hozzaad(Olvasas{5, i % 2 == 0, 0}, 1);
  t.Hozzaad(Olvasas{3, false, 0}, 1);
  EXPECT_EQ(t.At(5), (Hoterkep::Hely{35000, 35000}));
  EXPECT_EQ(t.Legtobb(), 70000u);
  for (int i = 0; i < 70000; ++i) t.Hozzaad(Olvasas{5, i % 2 == 0, 0}, -1);
  EXPECT_EQ(t.At(5), Hoterkep::Hely{});
  EXPECT_EQ(t.Legtobb(), 1u);
  EXPECT_EQ(t.Osszes(), 1);
}

}  // namespace
}  // namespace szk
