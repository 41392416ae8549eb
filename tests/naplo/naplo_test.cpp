// The step record: replaying every recorded step gives back what the
// display was shown at that step, nested commands and dropped steps
// included, within the memory bound.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "kereses/allapot.h"
#include "kereses/bm.h"
#include "kereses/kmp.h"
#include "naplo/naplo.h"

namespace szk {

void PrintTo(const Magyarazat& m, std::ostream* os) {
  *os << Nev(m.fajta) << " J" << m.J << " P" << m.P << " X" << m.X << " Y" << m.Y << " T" << m.T
      << " K" << m.K << " k" << m.k << " j" << m.j << " h" << m.h << " e" << m.e;
}
void PrintTo(const RogzitettLepes& l, std::ostream* os) {
  *os << "(" << l.start << "," << l.hossz << ") #" << l.felirat << " [" << l.kiemelt << "] ";
  PrintTo(l.lepes, os);
  if (l.athidal) *os << " + ", PrintTo(*l.athidal, os);
  if (l.eltol) *os << " + ", PrintTo(*l.eltol, os);
}

namespace {

// A display that notes what it is shown, step by step, as a window would
// see it: the caption in force, the entry emphasised since the last shift of
// the running command (none after a start and after each command, as the
// window's handlers do), and the events of each step. It learns which
// command runs from the test itself, not from the hooks.
class Figyelo : public Kijelzo {
 public:
  std::string minta;
  std::string kmpSzoveg, bmSzoveg;
  std::map<Panel, std::vector<RogzitettLepes>> latott;  // since the pane's last start
  std::vector<int> fut;               // the running commands, innermost last
  struct Hely {
    Panel panel;
    std::size_t i;
    int torles;  // the pane's clearings when it was recorded
  };
  std::map<int, Hely> utolso;  // a command's last step
  std::function<void(int)> szunetben;  // with the pause's number
  int szunetek = 0;

  std::string Minta() override { return minta; }
  Pillanatkep Szoveg(Panel p) override {
    return std::make_shared<const std::string>(p == Panel::KMP ? kmpSzoveg : bmSzoveg);
  }
  void Kijelol(Panel p, std::int32_t s, std::int32_t h) override {
    fuggo_ = RogzitettLepes{};
    fuggo_.start = s;
    fuggo_.hossz = h;
    fuggoPanel_ = p;
  }
  void Magyaraz(Panel p, const Magyarazat& m) override {
    if (LepesE(m.fajta)) {
      fuggo_.lepes = m;
      return;
    }
    const auto it = utolso.find(fut.back());
    if (it == utolso.end() || it->second.panel != p || it->second.torles != torlesek_[p])
      return;  // no step of this command since the pane was last cleared
    auto& l = latott[p][it->second.i];
    (m.fajta == Esemeny::Athidal ? l.athidal : l.eltol) = m;
  }
  void Kesleltet(int) override {
    fuggo_.felirat = felirat_[fuggoPanel_];
    fuggo_.kiemelt = kiemelt_[fuggoPanel_];
    auto& l = latott[fuggoPanel_];
    l.push_back(fuggo_);
    utolso[fut.back()] = {fuggoPanel_, l.size() - 1, torlesek_[fuggoPanel_]};
    ++szunetek;
    if (szunetben) szunetben(szunetek);
  }
  void Felirat(Panel p, std::int32_t db) override { felirat_[p] = db; }
  void TablaEpult(Panel p, const std::string&) override {
    latott[p].clear();
    ++torlesek_[p];
    kiemelt_[p] = kNincsKiemeles;
  }
  void Eltolas(Panel p, int b) override { kiemelt_[p] = b; }

  // Runs one command through `k` as the window's handler does.
  bool Parancs(KeresesiAllapot& a, Kijelzo& k, Panel p, bool elso) {
    fut.push_back(++parancsok_);
    const bool t = p == Panel::KMP ? (elso ? KeressKMP(a, k) : TovabbKMP(a, k))
                                   : (elso ? KeressBM(a, k) : TovabbBM(a, k));
    fut.pop_back();
    kiemelt_[p] = kNincsKiemeles;
    return t;
  }

 private:
  RogzitettLepes fuggo_;
  Panel fuggoPanel_ = Panel::KMP;
  std::map<Panel, std::int32_t> felirat_;
  std::map<Panel, int> torlesek_;
  std::map<Panel, int> kiemelt_{{Panel::KMP, kNincsKiemeles}, {Panel::BM, kNincsKiemeles}};
  int parancsok_ = 0;
};

// Every held step of the record equals the last Meret() steps the display saw.
void Osszevet(const Lepesnaplo& n, Figyelo& f, const std::string& eset) {
  for (Panel p : {Panel::KMP, Panel::BM}) {
    const auto& l = f.latott[p];
    ASSERT_LE(n.Meret(p), l.size()) << eset;
    ASSERT_EQ(n.Meret(p) + n.Eldobott(p), l.size()) << eset;
    const std::size_t eltolas = l.size() - n.Meret(p);
    for (std::size_t i = 0; i < n.Meret(p); ++i)
      ASSERT_EQ(n.Lepes(p, i), l[eltolas + i]) << eset << " step " << i;
    EXPECT_EQ(n.Kivetelek(p), 0u) << eset << ": a step did not follow from its numbers";
  }
}

std::string Veletlen(std::mt19937& g, std::string_view abc, int hossz) {
  std::string s;
  std::uniform_int_distribution<std::size_t> d(0, abc.size() - 1);
  for (int i = 0; i < hossz; ++i) s += abc[d(g)];
  return s;
}

TEST(Lepesnaplo, ReplaysTheExampleExactly) {
  Figyelo f;
  Lepesnaplo n(f);
  KeresesiAllapot a;
  f.minta = "keres";
  f.kmpSzoveg = f.bmSzoveg = "egy ke-\r\nres\xe9s";
  for (Panel p : {Panel::KMP, Panel::BM})
    for (bool elso = true; f.Parancs(a, n, p, elso); elso = false) {
    }
  Osszevet(n, f, "keres");
  // The lower search's steps: the skip from k, the failure at the LF with
  // its shift, ..., the bridge after the third match.
  ASSERT_EQ(n.Meret(Panel::BM), 9u);
  const RogzitettLepes l = n.Lepes(Panel::BM, 1);
  EXPECT_EQ(l.start, 9);
  EXPECT_EQ(l.felirat, 0);
  EXPECT_EQ(l.kiemelt, '\n');
  EXPECT_EQ(l.lepes.fajta, Esemeny::Elter);
  ASSERT_TRUE(l.eltol.has_value());
  EXPECT_EQ(l.eltol->K, 10);
  EXPECT_TRUE(n.Lepes(Panel::BM, 5).athidal.has_value());
  EXPECT_EQ(n.Lepes(Panel::BM, 8).felirat, 8);  // the continue's caption
}

// Random texts with breaks and hyphens, random nested starts and continues
// of either search at random pauses, with pattern edits between: what the
// record gives back is what was shown, also with a small limit.
TEST(Lepesnaplo, ReplayEqualsWhatWasShownWithNesting) {
  std::mt19937 g(2026);
  for (int eset = 0; eset < 600; ++eset) {
    const std::size_t korlat = eset % 3 == 0 ? 7 : Lepesnaplo::kKorlat;
    Figyelo f;
    Lepesnaplo n(f, korlat);
    KeresesiAllapot a;
    f.minta = Veletlen(g, "ab-", 1 + eset % 4);
    f.kmpSzoveg = Veletlen(g, "ab-\r\n", eset % 30);
    f.bmSzoveg = Veletlen(g, "ab-\r\n", eset % 25);
    int melyseg = 0;
    f.szunetben = [&](int) {
      if (melyseg >= 3 || g() % 5 != 0) return;
      ++melyseg;
      if (g() % 3 == 0) f.minta = Veletlen(g, "ab-", 1 + g() % 4);
      f.Parancs(a, n, g() % 2 ? Panel::KMP : Panel::BM, g() % 2);
      --melyseg;
    };
    for (int parancs = 0; parancs < 4; ++parancs)
      f.Parancs(a, n, parancs % 2 ? Panel::BM : Panel::KMP, parancs < 2);
    Osszevet(n, f, f.minta + " / " + f.kmpSzoveg + " / " + f.bmSzoveg);
    if (testing::Test::HasFailure()) return;
  }
}

// A recorder that calls its display directly (KozvetlenNaplo) notes and
// passes on exactly what one calling it through Kijelzo does: the same
// random nested commands through both give the displays the same steps and
// the records the same replays, also with a small limit.
TEST(Lepesnaplo, DirectRecorderMatchesTheVirtualOne) {
  std::mt19937 g(77);
  for (int eset = 0; eset < 300; ++eset) {
    const std::size_t korlat = eset % 3 == 0 ? 7 : Lepesnaplo::kKorlat;
    const std::string minta = Veletlen(g, "ab-", 1 + eset % 4);
    const std::string kmp = Veletlen(g, "ab-\r\n", eset % 30);
    const std::string bm = Veletlen(g, "ab-\r\n", eset % 25);
    const unsigned mag = g();
    // The nesting comes from a generator seeded alike for both runs.
    const auto futtat = [&](Figyelo& f, Lepesnaplo& n) {
      std::mt19937 h(mag);
      KeresesiAllapot a;
      f.minta = minta;
      f.kmpSzoveg = kmp;
      f.bmSzoveg = bm;
      int melyseg = 0;
      f.szunetben = [&](int) {
        if (melyseg >= 3 || h() % 5 != 0) return;
        ++melyseg;
        if (h() % 3 == 0) f.minta = Veletlen(h, "ab-", 1 + h() % 4);
        f.Parancs(a, n, h() % 2 ? Panel::KMP : Panel::BM, h() % 2);
        --melyseg;
      };
      for (int parancs = 0; parancs < 4; ++parancs)
        f.Parancs(a, n, parancs % 2 ? Panel::BM : Panel::KMP, parancs < 2);
    };
    Figyelo f1, f2;
    Lepesnaplo n1(f1, korlat);
    KozvetlenNaplo<Figyelo> n2(f2, korlat);
    futtat(f1, n1);
    futtat(f2, n2);
    const std::string eset_ = minta + " / " + kmp + " / " + bm;
    Osszevet(n2, f2, eset_);
    for (Panel p : {Panel::KMP, Panel::BM}) {
      ASSERT_EQ(f1.latott[p], f2.latott[p]) << eset_;
      ASSERT_EQ(n1.Meret(p), n2.Meret(p)) << eset_;
      for (std::size_t i = 0; i < n1.Meret(p); ++i)
        ASSERT_EQ(n1.Lepes(p, i), n2.Lepes(p, i)) << eset_ << " step " << i;
    }
    if (testing::Test::HasFailure()) return;
  }
}

// Long runs of steps, so that a small limit gives up many blocks of steps
// while commands are nested: the held steps are still the last ones shown.
// The pattern ends in a "c", which the text holds only now and then.
TEST(Lepesnaplo, ReplayEqualsWhatWasShownAcrossDroppedBlocks) {
  std::mt19937 g(4096);
  const auto szoveg = [&](int hossz) {
    std::string s = Veletlen(g, "ab-\r\n", hossz);
    for (char& c : s)
      if (g() % 2000 == 0) c = 'c';
    return s;
  };
  int sokBlokk = 0;  // records of a pane that ran over more than three blocks
  for (int eset = 0; eset < 12; ++eset) {
    const std::size_t korlat = std::vector<std::size_t>{1, 7, 5000, 9000}[eset % 4];
    Figyelo f;
    Lepesnaplo n(f, korlat);
    KeresesiAllapot a;
    f.minta = Veletlen(g, "ab-", eset % 3) + "c";
    f.kmpSzoveg = szoveg(14000 + 500 * eset);
    f.bmSzoveg = szoveg(20000);
    int melyseg = 0;
    f.szunetben = [&](int) {
      if (melyseg >= 2 || g() % 3000 != 0) return;
      ++melyseg;
      f.Parancs(a, n, g() % 2 ? Panel::KMP : Panel::BM, g() % 3 == 0);
      --melyseg;
    };
    for (int parancs = 0; parancs < 8; ++parancs)
      f.Parancs(a, n, parancs % 2 ? Panel::BM : Panel::KMP, parancs < 2);
    for (Panel p : {Panel::KMP, Panel::BM})
      sokBlokk += n.Meret(p) + n.Eldobott(p) > 3 * 4096u;
    Osszevet(n, f, "limit " + std::to_string(korlat) + ", case " + std::to_string(eset));
    if (testing::Test::HasFailure()) return;
  }
  EXPECT_GE(sokBlokk, 8) << "too few records ran over several blocks";
}

// A command's last step can be given up while the command is paused: here
// a nested continue runs 24,576 steps through the pane, its last one a
// match with no shift after it. The block that held the outer step is by
// then used again for the newest steps, and the shift the outer command
// makes when it goes on must not mark any of them.
TEST(Lepesnaplo, AShiftAfterItsStepWasDroppedChangesNoOtherStep) {
  Figyelo f;
  Lepesnaplo n(f, 20'000);
  KeresesiAllapot a;
  f.minta = "c";
  f.kmpSzoveg = "ac";  // the outer start: a mismatch, its shift, the match
  f.szunetben = [&](int db) {
    if (db != 1) return;
    f.kmpSzoveg = std::string(24'574, 'a') + "c";  // read by the nested command only
    f.Parancs(a, n, Panel::KMP, false);
  };
  EXPECT_TRUE(f.Parancs(a, n, Panel::KMP, true));
  ASSERT_GT(n.Eldobott(Panel::KMP), 0u);
  Osszevet(n, f, "dropped during the pause");
}

// A display that drives the hooks its own way: steps whose numbers break
// the searches' rules, entries too wide for the packed form, events after a
// step that do not follow from it, and steps of the other pane than the
// open command's. Such steps are kept whole beside the packed record, and
// the replay is still exactly what was shown, also past a small limit.
struct Csendes : Kijelzo {
  std::string Minta() override { return "ab"; }
  Pillanatkep Szoveg(Panel) override { return std::make_shared<const std::string>(); }
  void Kijelol(Panel, std::int32_t, std::int32_t) override {}
  void Kesleltet(int) override {}
  void Felirat(Panel, std::int32_t) override {}
};

template <class Naplo>
void KeziLepesek(std::size_t korlat, unsigned mag) {
  Csendes csendes;
  Naplo n(csendes, korlat);
  std::mt19937 g(mag);
  const auto szam = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(g); };
  std::map<Panel, std::vector<RogzitettLepes>> vart;
  std::map<Panel, std::int32_t> felirat{{Panel::KMP, 0}, {Panel::BM, 0}};
  for (int parancs = 0; parancs < 40; ++parancs) {
    const Panel p = parancs % 2 ? Panel::BM : Panel::KMP;
    n.Minta();  // a pattern of length 2
    if (parancs < 2) {
      n.TablaEpult(p, "ab");
      vart[p].clear();
    }
    n.Felirat(p, felirat[p]);  // the command opens
    std::optional<std::size_t> utolso;  // the command's last step in vart[p]
    for (int i = 0; i < 600; ++i) {
      // Mostly the open command's pane; now and then the other one.
      const Panel q = szam(0, 20) == 0 ? (p == Panel::KMP ? Panel::BM : Panel::KMP) : p;
      RogzitettLepes l;
      l.start = szam(1, 9);
      l.hossz = szam(0, 3);
      l.felirat = felirat[q];
      l.kiemelt = szam(0, 30) == 0 ? 70000 : szam(-1, 255);
      Magyarazat& x = l.lepes;
      x.fajta = static_cast<Esemeny>(szam(0, 3));
      x.J = szam(0, 2);
      x.P = szam(-1, 9);
      x.X = szam(-1, 255);
      x.Y = szam(-1, 255);
      x.T = szam(0, 2);
      x.K = szam(0, 9);
      x.k = szam(-1, 9);
      x.j = szam(0, 2);
      x.h = szam(0, 1) * 3;
      x.e = szam(0, 9);
      n.Kijelol(q, l.start, l.hossz);
      n.Eltolas(q, l.kiemelt);
      n.Magyaraz(q, x);
      n.Kesleltet(100);
      vart[q].push_back(l);
      utolso = q == p ? std::optional(vart[p].size() - 1) : std::nullopt;
      for (Esemeny e : {Esemeny::Athidal, Esemeny::Eltol}) {
        if (szam(0, 2) != 0) continue;
        Magyarazat y;
        y.fajta = e;
        y.P = szam(-1, 9);
        y.J = szam(0, 2);
        y.T = szam(0, 3);
        y.K = szam(0, 9);
        y.k = szam(-1, 9);
        y.j = szam(0, 2);
        y.h = szam(0, 1) * 3;
        n.Magyaraz(p, y);
        if (utolso) (e == Esemeny::Athidal ? vart[p][*utolso].athidal : vart[p][*utolso].eltol) = y;
      }
    }
    felirat[p] += 600;
    n.Felirat(p, felirat[p]);  // the command closes
  }
  for (Panel p : {Panel::KMP, Panel::BM}) {
    const auto& l = vart[p];
    ASSERT_EQ(n.Meret(p) + n.Eldobott(p), l.size());
    ASSERT_EQ(n.Meret(p), std::min(l.size(), korlat));
    for (std::size_t i = 0; i < n.Meret(p); ++i)
      ASSERT_EQ(n.Lepes(p, i), l[l.size() - n.Meret(p) + i]) << "step " << i;
    EXPECT_GT(n.Kivetelek(p), 0u);
    EXPECT_LE(n.Memoria(p), 32 * n.Meret(p) + (sizeof(RogzitettLepes) + 64) * n.Kivetelek(p) +
                                3 * 4096 * 16);
  }
}

TEST(Lepesnaplo, StepsThatBreakTheRulesAreKeptWhole) {
  for (std::size_t korlat : {std::size_t{5}, std::size_t{5000}, Lepesnaplo::kKorlat}) {
    SCOPED_TRACE(korlat);
    KeziLepesek<Lepesnaplo>(korlat, 1);
    KeziLepesek<KozvetlenNaplo<Csendes>>(korlat, 2);
    if (testing::Test::HasFailure()) return;
  }
}

TEST(Lepesnaplo, ClearedWhenThePaneChanges) {
  Figyelo f;
  Lepesnaplo n(f);
  KeresesiAllapot a;
  f.minta = "ab";
  f.kmpSzoveg = f.bmSzoveg = "xxab";
  f.Parancs(a, n, Panel::KMP, true);
  f.Parancs(a, n, Panel::BM, true);
  ASSERT_GT(n.Meret(Panel::KMP), 0u);
  n.Torol(Panel::KMP);
  EXPECT_EQ(n.Meret(Panel::KMP), 0u);
  EXPECT_GT(n.Meret(Panel::BM), 0u);  // the other pane keeps its steps
  // A continue after the clearing records only its own steps.
  f.kmpSzoveg = "xxxab";  // from 4: the pattern's end over b, then a match
  f.Parancs(a, n, Panel::KMP, false);
  EXPECT_EQ(n.Meret(Panel::KMP), 3u);
  // A start clears its pane by itself.
  const std::size_t bm = n.Meret(Panel::BM);
  f.Parancs(a, n, Panel::BM, true);
  EXPECT_LE(n.Meret(Panel::BM), bm + 4);
  EXPECT_EQ(n.Lepes(Panel::BM, 0).felirat, 0);
}

// A start nested in the pause clears the pane's record: the outer command's
// later steps are the first of the new record, and its shift, made after
// the nested command, still finds no step to attach to in the cleared one.
TEST(Lepesnaplo, NestedStartClearsTheOuterCommandsSteps) {
  Figyelo f;
  Lepesnaplo n(f);
  KeresesiAllapot a;
  f.minta = "abcab";
  f.kmpSzoveg = "abcxabcab";
  f.szunetben = [&](int db) {
    if (db == 4) f.Parancs(a, n, Panel::KMP, true);
  };
  f.Parancs(a, n, Panel::KMP, true);
  Osszevet(n, f, "nested start");
}

// 2.5 million steps in one pane: the most recent 2,000,000 are held, the
// rest counted as dropped, in at most 32 bytes a step.
TEST(Lepesnaplo, LimitDropsTheOldestWithinTheMemoryBound) {
  Figyelo f;
  f.kmpSzoveg = std::string(2'500'000, 'a');
  f.minta = "b";
  struct Csak : Kijelzo {  // forwards nothing: the display's own record would dwarf this one
    std::string minta;
    Pillanatkep kep;
    std::string Minta() override { return minta; }
    Pillanatkep Szoveg(Panel) override { return kep; }
    void Kijelol(Panel, std::int32_t, std::int32_t) override {}
    void Kesleltet(int) override {}
    void Felirat(Panel, std::int32_t) override {}
  } csak;
  csak.minta = "b";
  csak.kep = std::make_shared<const std::string>(f.kmpSzoveg);
  Lepesnaplo n(csak);
  KeresesiAllapot a;
  EXPECT_FALSE(KeressKMP(a, n));
  ASSERT_EQ(n.Meret(Panel::KMP), Lepesnaplo::kKorlat);
  EXPECT_EQ(n.Eldobott(Panel::KMP), 500'000u);
  EXPECT_LE(n.Memoria(Panel::KMP), 32 * n.Meret(Panel::KMP));
  EXPECT_EQ(n.Kivetelek(Panel::KMP), 0u);
  // The oldest held step is alignment 500,001; the newest the last one.
  const RogzitettLepes elso = n.Lepes(Panel::KMP, 0);
  EXPECT_EQ(elso.lepes.K, 500'001);
  EXPECT_EQ(elso.start, 500'001);
  ASSERT_TRUE(elso.eltol.has_value());
  EXPECT_EQ(elso.eltol->K, 500'002);
  const RogzitettLepes utolso = n.Lepes(Panel::KMP, n.Meret(Panel::KMP) - 1);
  EXPECT_EQ(utolso.lepes.K, 2'500'000);
  EXPECT_EQ(utolso.kiemelt, 1);
}

}  // namespace
}  // namespace szk
