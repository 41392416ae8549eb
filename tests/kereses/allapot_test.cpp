// Commands nested inside a running command's pause, as the window runs them
// when a button is clicked during a search. Run under AddressSanitizer too.
#include <gtest/gtest.h>

#include <string>

#include "kereses/bm.h"
#include "felvevo.h"
#include "kereses/kmp.h"

namespace szk {
namespace {

using teszt::Felvevo;

// A nested start rebuilds the shared table and resets the counter and the
// position; the running command keeps its own pattern, text and alignment,
// adds to the counter as the nested one left it, and writes its own final
// position.
TEST(Beagyazott, StartInsideKMPPause) {
  Felvevo f;
  f.minta = "abcab";
  f.kmpSzoveg = "abcxabcab";
  f.szunetben = [&](int db) {
    if (db != 2) return;
    f.minta = "x";
    f.kmpSzoveg = "xx";
    EXPECT_TRUE(KeressKMP(f.a, f));  // counter 0 -> 2, position 2
    EXPECT_EQ(f.a.HasDbKMP, 2);
    f.minta = "abcab";
  };
  EXPECT_TRUE(KeressKMP(f.a, f));
  // The nested start reset the counter and counted 2; the outer then counts
  // the rest of alignment 2 (two matches and the mismatch) and, shifted by
  // its own entry 3 that the nested build left alone, the match at 5 (6).
  EXPECT_EQ(f.a.HasDbKMP, 2 + 3 + 6);
  EXPECT_EQ(f.a.PozKMP, 6);
  EXPECT_EQ(f.kijelolesek.back().start, 5);
  EXPECT_EQ(f.kijelolesek.back().hossz, 5);
}

TEST(Beagyazott, StartAndContinueInsideBMPause) {
  Felvevo f;
  f.minta = "keres";
  f.bmSzoveg = "egy ke-\r\nres\xe9s";
  int beagyazott = 0;
  f.szunetben = [&](int db) {
    if (db == 3 || db == 6) {
      ++beagyazott;
      const std::string minta = f.minta;
      f.minta = "s";
      EXPECT_TRUE(db == 3 ? KeressBM(f.a, f) : TovabbBM(f.a, f));
      f.minta = minta;
    }
  };
  EXPECT_TRUE(KeressBM(f.a, f));
  EXPECT_EQ(beagyazott, 2);
  // The outer command still ends on its own match and writes its position.
  EXPECT_EQ(f.kijelolesek.back().start, 5);
  EXPECT_EQ(f.kijelolesek.back().hossz, 8);
  EXPECT_EQ(f.a.PozBM, 13);
}

// The pane's text changes during the pause: the running command keeps the
// copy it fetched; the nested command sees the new text.
TEST(Beagyazott, TextSnapshotPerCommand) {
  Felvevo f;
  f.minta = "ab";
  f.kmpSzoveg = "xxxxab";
  bool egyszer = true;
  f.szunetben = [&](int) {
    if (!egyszer) return;
    egyszer = false;
    f.kmpSzoveg = "ab";
    EXPECT_TRUE(KeressKMP(f.a, f));
    EXPECT_EQ(f.kijelolesek.back().start, 1);
    f.kmpSzoveg.clear();
  };
  EXPECT_TRUE(KeressKMP(f.a, f));
  EXPECT_EQ(f.kijelolesek.back().start, 5);
}

// A continue whose pattern is longer than the one the table was built for
// reads entries no build wrote. Every command must still end.
TEST(Beagyazott, ContinueWithUnbuiltEntriesEnds) {
  Felvevo f;
  f.a.KMPTabla.fill(0);
  f.minta = "ab";
  f.kmpSzoveg = "zzzzzzzzzzzz";
  KeressKMP(f.a, f);
  f.minta = "zzzzzzzzab";  // mismatch at pattern position 10: entry 0
  f.a.PozKMP = 1;
  EXPECT_FALSE(TovabbKMP(f.a, f));
  f.a.BMTabla.fill(0);
  f.bmSzoveg = f.kmpSzoveg;
  f.a.PozBM = 10;
  EXPECT_FALSE(TovabbBM(f.a, f));
}

// Deep nesting: every pause of every command starts another, to a depth.
TEST(Beagyazott, DeepNestingOfBothSearches) {
  Felvevo f;
  f.minta = "aba";
  f.kmpSzoveg = f.bmSzoveg = "xxabababxx-\r\naba";
  int melyseg = 0, osszes = 0;
  f.szunetben = [&](int db) {
    if (melyseg >= 40 || osszes >= 400 || db % 3) return;
    ++melyseg;
    ++osszes;
    if (db % 2) {
      KeressKMP(f.a, f);
      TovabbBM(f.a, f);
    } else {
      KeressBM(f.a, f);
      TovabbKMP(f.a, f);
    }
    f.minta = f.minta == "aba" ? "ab" : "aba";
    --melyseg;
  };
  KeressKMP(f.a, f);
  KeressBM(f.a, f);
  for (const auto& k : f.kijelolesek) {
    EXPECT_GE(k.start, 1);
    EXPECT_LE(k.start + k.hossz - 1, std::int32_t(f.kmpSzoveg.size()));
  }
}

}  // namespace
}  // namespace szk
