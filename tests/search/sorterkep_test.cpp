// The pane's line map: lines and breaks from bytes, text-to-pane positions,
// and edits that keep the bytes exact.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sorterkep.h"

namespace szk {
namespace {

std::vector<std::string> Sorok(const Sorterkep& t) {
  std::vector<std::string> ki;
  for (int i = 0; i < t.SorDb(); ++i) ki.emplace_back(t.Tartalom(i));
  return ki;
}

TEST(Sorterkep, EveryBreakKindIsALine) {
  Sorterkep t;
  t.Beallit("ab\r\ncd\ref\ngh\n");
  EXPECT_EQ(Sorok(t), (std::vector<std::string>{"ab", "cd", "ef", "gh", ""}));
  EXPECT_EQ(t.Elotte(1), Sortores::CRLF);
  EXPECT_EQ(t.Elotte(2), Sortores::CR);
  EXPECT_EQ(t.Elotte(3), Sortores::LF);
  EXPECT_EQ(t.Elotte(4), Sortores::LF);
  EXPECT_EQ(t.DokHossz(), 12);  // 8 characters, 4 breaks
  EXPECT_EQ(t.Bajtok(), "ab\r\ncd\ref\ngh\n");
}

TEST(Sorterkep, CrBeforeCrLfAndLfCr) {
  Sorterkep t;
  t.Beallit("a\r\r\nb\n\rc");
  EXPECT_EQ(Sorok(t), (std::vector<std::string>{"a", "", "b", "", "c"}));
  EXPECT_EQ(t.Elotte(1), Sortores::CR);
  EXPECT_EQ(t.Elotte(2), Sortores::CRLF);
  EXPECT_EQ(t.Elotte(3), Sortores::LF);
  EXPECT_EQ(t.Elotte(4), Sortores::CR);
}

struct PozEset {
  const char* nev;
  std::int64_t bajt;
  std::int64_t kezdet, veg;  // as a start and as an end
};

TEST(Sorterkep, TextToPanePositions) {
  Sorterkep t;
  t.Beallit("ab\r\ncd\nef");  // pane: a b | c d | e f
  const PozEset esetek[] = {
      {"first", 0, 0, 0},       {"before_cr", 2, 2, 2}, {"cr_lf_middle", 3, 2, 3},
      {"after_cr_lf", 4, 3, 3}, {"lone_lf", 6, 5, 5},   {"after_lf", 7, 6, 6},
      {"end", 9, 8, 8},         {"past_end", 50, 8, 8}, {"before_start", -3, 0, 0},
  };
  for (const auto& e : esetek) {
    EXPECT_EQ(t.DokPoz(e.bajt, false), e.kezdet) << e.nev;
    EXPECT_EQ(t.DokPoz(e.bajt, true), e.veg) << e.nev;
  }
}

TEST(Sorterkep, LongLineSplitSoftlyAfterABlank) {
  Sorterkep t;
  std::string s;
  for (int i = 0; i < 30; ++i) s += "szo ";
  t.Beallit(s, 50);
  ASSERT_GT(t.SorDb(), 2);
  for (int i = 0; i < t.SorDb(); ++i) {
    EXPECT_LE(t.SorHossz(i), 50);
    if (i > 0) EXPECT_EQ(t.Elotte(i), Sortores::Puha);
    if (i + 1 < t.SorDb()) EXPECT_EQ(t.Tartalom(i).back(), ' ');
  }
  EXPECT_EQ(t.Bajtok(), s);  // the split adds nothing to the text
  // A soft break takes a pane position but no byte.
  EXPECT_EQ(t.DokPoz(t.BajtKezdet(1), false), t.SorHossz(0) + 1);

  t.Beallit(std::string(120, 'x'), 50);
  EXPECT_EQ(Sorok(t), (std::vector<std::string>{std::string(50, 'x'), std::string(50, 'x'),
                                                std::string(20, 'x')}));
}

TEST(Sorterkep, ReplaceKeepsBytesAndPositions) {
  Sorterkep t;
  t.Beallit("ab\ncd\ref");
  // Replace "cd" with two typed lines: "c" CR LF "X".
  t.Csere(1, 1, {{Sortores::CRLF, "c"}, {Sortores::CRLF, "X"}});
  EXPECT_EQ(t.Bajtok(), "ab\nc\r\nX\ref");
  EXPECT_EQ(t.Elotte(1), Sortores::LF);
  EXPECT_EQ(t.Elotte(3), Sortores::CR);
  EXPECT_EQ(t.DokKezdet(3), 7);
  // Join all lines into one.
  t.Csere(0, 3, {{Sortores::CRLF, "z"}});
  EXPECT_EQ(t.Bajtok(), "z");
  EXPECT_EQ(t.SorDb(), 1);
  EXPECT_EQ(t.DokHossz(), 1);
}

TEST(Sorterkep, SnapshotUnchangedByLaterEdits) {
  Sorterkep t;
  t.Beallit("abc");
  const Pillanatkep kep = t.Pillanat();
  t.Csere(0, 0, {{Sortores::CRLF, "xyz!"}});
  EXPECT_EQ(*kep, "abc");
  EXPECT_EQ(t.Bajtok(), "xyz!");
}

}  // namespace
}  // namespace szk
