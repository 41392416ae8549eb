// The pane's line map: lines and breaks from bytes, text-to-pane positions,
// and edits that keep the bytes exact.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

#include "sorterkep/sorterkep.h"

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

// The same text as a plain list of lines, edited the plain way.
struct Sorlista {
  std::vector<Sorterkep::Sor> sorok{{Sortores::CRLF, ""}};

  std::string Bajtok() const {
    std::string ki;
    for (std::size_t i = 0; i < sorok.size(); ++i) {
      if (i > 0) ki += sorok[i].elotte == Sortores::CRLF ? "\r\n"
                       : sorok[i].elotte == Sortores::CR ? "\r"
                       : sorok[i].elotte == Sortores::LF ? "\n"
                                                         : "";
      ki += sorok[i].tartalom;
    }
    return ki;
  }
  void Csere(int elso, int utolso, std::vector<Sorterkep::Sor> uj) {
    uj.front().elotte = sorok[std::size_t(elso)].elotte;
    sorok.erase(sorok.begin() + elso, sorok.begin() + utolso + 1);
    sorok.insert(sorok.begin() + elso, uj.begin(), uj.end());
  }
};

// Everything a map answers, compared between a map cut into many tiny runs
// and one that keeps the whole text in a single run, and both against the
// plain list.
void Osszevet(const Sorterkep& t, const Sorterkep& egy, const Sorlista& l) {
  ASSERT_TRUE(t.Ep());
  ASSERT_TRUE(egy.Ep());
  ASSERT_EQ(t.SorDb(), int(l.sorok.size()));
  ASSERT_EQ(egy.SorDb(), t.SorDb());
  const std::string b = l.Bajtok();
  ASSERT_EQ(t.Hossz(), std::int64_t(b.size()));
  std::int64_t bajt = 0, dok = 0;
  for (int i = 0; i < t.SorDb(); ++i) {
    const auto& s = l.sorok[std::size_t(i)];
    if (i > 0) {
      ASSERT_EQ(t.Elotte(i), s.elotte) << i;
      bajt += BajtHossz(s.elotte);
      ++dok;
    }
    ASSERT_EQ(t.Tartalom(i), s.tartalom) << i;
    ASSERT_EQ(t.BajtKezdet(i), bajt) << i;
    ASSERT_EQ(t.DokKezdet(i), dok) << i;
    ASSERT_EQ(t.SorHossz(i), std::int64_t(s.tartalom.size())) << i;
    bajt += std::int64_t(s.tartalom.size());
    dok += std::int64_t(s.tartalom.size());
  }
  ASSERT_EQ(t.DokHossz(), dok);
  ASSERT_EQ(egy.DokHossz(), dok);
  for (std::int64_t p = -2; p <= dok + 2; ++p) ASSERT_EQ(t.SorDokPoz(p), egy.SorDokPoz(p)) << p;
  for (std::int64_t x = -2; x <= t.Hossz() + 2; ++x) {
    ASSERT_EQ(t.SorBajtPoz(x), egy.SorBajtPoz(x)) << x;
    ASSERT_EQ(t.DokPoz(x, false), egy.DokPoz(x, false)) << x;
    ASSERT_EQ(t.DokPoz(x, true), egy.DokPoz(x, true)) << x;
  }
  for (std::int64_t x = 0; x <= t.Hossz(); x += 3)
    ASSERT_EQ(t.Reszlet(x, x + 11), b.substr(std::size_t(x), 11)) << x;
  ASSERT_EQ(t.Reszlet(-5, t.Hossz() + 5), b);
  ASSERT_EQ(t.HosszuSor(0, 6), egy.HosszuSor(0, 6));
  std::vector<std::string> sorok;
  t.Sorok([&](std::string_view s) { sorok.emplace_back(s); });
  ASSERT_EQ(int(sorok.size()), t.SorDb());
  ASSERT_EQ(t.Bajtok(), b);
  ASSERT_TRUE(t.Ep());  // the runs read from the flat text now
}

// Random edits of every size on a map with tiny runs: runs split, join and
// take in neighbours at every edit; snapshots and copies taken along the
// way keep their bytes, and edits of a copy leave the original alone.
TEST(Sorterkep, RandomEditsAcrossRunBoundaries) {
  std::mt19937 g(7);
  const auto szam = [&](int n) { return int(g() % unsigned(n)); };
  const Sortores tores[] = {Sortores::CRLF, Sortores::CR, Sortores::LF, Sortores::Puha};
  const auto sor = [&] {
    std::string s(std::size_t(szam(4) == 0 ? 0 : szam(12)), 'a');
    for (char& c : s) c = "ab -xy\xf5"[szam(7)];
    return Sorterkep::Sor{tores[szam(4)], s};
  };
  Sorterkep t(16, 8), egy(1 << 30, 1 << 30);
  Sorlista l;
  std::vector<std::pair<Pillanatkep, std::string>> kepek;
  std::vector<std::pair<Sorterkep, std::string>> masolatok;
  for (int lepes = 0; lepes < 600; ++lepes) {
    if (szam(50) == 0 || t.Hossz() > 2000) {
      std::string s;
      for (int i = szam(200); i > 0; --i) s += "ab\r\n x-\n\r"[szam(10)];
      t.Beallit(s, 7);
      egy.Beallit(s, 7);
      l.sorok = Sorterkep::Feloszt(s, 7);
    } else {
      const int n = t.SorDb();
      int elso = szam(n), utolso = std::min(n - 1, elso + (szam(5) == 0 ? szam(n) : szam(3)));
      if (szam(30) == 0) elso = 0, utolso = n - 1;
      std::vector<Sorterkep::Sor> uj;
      for (int i = 1 + (szam(6) == 0 ? szam(40) : szam(3)); i > 0; --i) uj.push_back(sor());
      t.Csere(elso, utolso, uj);
      egy.Csere(elso, utolso, uj);
      l.Csere(elso, utolso, uj);
    }
    if (szam(10) == 0) {
      Sorterkep masik(16, 8);
      masik.Beallit(l.Bajtok(), 7);
      // Compared run by run before either has a flat text, then flat.
      ASSERT_TRUE(t.Egyezik(masik)) << lepes;
      ASSERT_TRUE(masik.Egyezik(t)) << lepes;
      if (!masolatok.empty()) {
        const bool ugyanaz = masolatok.back().second == l.Bajtok();
        ASSERT_EQ(t.Egyezik(masolatok.back().first), ugyanaz) << lepes;
        ASSERT_EQ(masolatok.back().first.Egyezik(t), ugyanaz) << lepes;
      }
    }
    if (szam(15) == 0) kepek.emplace_back(t.Pillanat(), l.Bajtok());
    if (szam(40) == 0) masolatok.emplace_back(t, l.Bajtok());
    if (szam(40) == 0 && !masolatok.empty()) {
      // The copy changes on its own.
      auto& [m, b] = masolatok[std::size_t(szam(int(masolatok.size())))];
      m.Csere(0, 0, {{Sortores::CRLF, "copy"}});
      b = m.Reszlet(0, m.Hossz());
      ASSERT_TRUE(m.Ep());
    }
    ASSERT_NO_FATAL_FAILURE(Osszevet(t, egy, l)) << lepes;
  }
  for (const auto& [k, b] : kepek) EXPECT_EQ(*k, b);
  for (const auto& [m, b] : masolatok) {
    EXPECT_TRUE(m.Ep());
    EXPECT_EQ(m.Bajtok(), b);
  }
}

// A load keeps the given bytes as its snapshot, and the first edit after it
// copies only its own run: a map sharing the load still holds it, and so
// does a snapshot. The flat text is made once per change.
TEST(Sorterkep, LoadIsSharedUntilAnEditCopiesOneRun) {
  std::string s;
  for (int i = 0; i < 2000; ++i) s += "sor " + std::to_string(i) + (i % 3 ? "\r\n" : "\n");
  const char* eredeti = s.data();
  const std::string masolat = s;
  Sorterkep t;
  t.Beallit(std::move(s));
  ASSERT_GT(t.BlokkDb(), 3);
  const Pillanatkep kep = t.Pillanat();
  EXPECT_EQ(kep->data(), eredeti);  // not copied
  Sorterkep masik = t;
  const int kozep = t.SorDb() / 2;
  t.Csere(kozep, kozep, {{Sortores::CRLF, "uj"}});
  EXPECT_EQ(masik.Pillanat(), kep);
  EXPECT_EQ(*kep, masolat);
  EXPECT_NE(t.Pillanat(), kep);
  EXPECT_EQ(t.Pillanat(), t.Pillanat());
  EXPECT_EQ(t.Tartalom(kozep), "uj");
  EXPECT_FALSE(t.Egyezik(masik));
  EXPECT_TRUE(t.Ep());
  EXPECT_TRUE(masik.Ep());
  // Taken out, the text is moved when nothing else holds it, copied when
  // something does.
  const char* most = t.Pillanat()->data();
  const std::string ki = t.Elvesz();
  EXPECT_EQ(ki.data(), most);
  EXPECT_EQ(t.Hossz(), 0);
  EXPECT_EQ(t.SorDb(), 1);
  const std::string ki2 = masik.Elvesz();
  EXPECT_EQ(ki2, masolat);
  EXPECT_NE(ki2.data(), eredeti);  // the snapshot still holds the loaded bytes
}

TEST(Sorterkep, LongLinesFoundFromAGivenLine) {
  Sorterkep t(16, 4);
  t.Beallit("a\nbbbbbbbb\nc\nd\ne\nffffffff\ng", 100);
  EXPECT_EQ(t.HosszuSor(0, 5), 1);
  EXPECT_EQ(t.HosszuSor(2, 5), 5);
  EXPECT_EQ(t.HosszuSor(6, 5), -1);
  EXPECT_EQ(t.HosszuSor(50, 5), -1);
  EXPECT_EQ(t.HosszuSor(0, 8), -1);
}

}  // namespace
}  // namespace szk
