// A slide's stop: the step, the highlight and the counter the trace of the
// same commands shows there, for every kind of stop, and the answers worked
// out from what the trace does next.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "gyakorlas/dia.h"
#include "nyomkovetes/nyomkovetes.h"

namespace szk {
namespace {

struct Sor {
  std::string szo;
  std::vector<std::int64_t> szamok;
};

std::vector<Sor> Sorok(const std::string& nyom) {
  std::vector<Sor> v;
  std::istringstream be(nyom);
  std::string sor;
  while (std::getline(be, sor)) {
    std::istringstream s(sor);
    Sor x;
    s >> x.szo;
    if (x.szo == "miert") {
      std::string f;
      s >> f;
      x.szo += " " + f;
    }
    for (std::int64_t n; s >> n;) x.szamok.push_back(n);
    v.push_back(x);
  }
  return v;
}

// The stop as read off the trace (with its explanation lines) of the
// slide's commands: the last command's lines from its keress/tovabb on.
DiaAllas Nyombol(const DiaFutas& f, const std::string& minta, const std::string& szoveg) {
  NyomBeallitas b;
  b.miert = true;
  const std::vector<Sor> mind = Sorok(Nyom(f.kereses, minta, szoveg, f.parancsok, b));
  std::size_t kezdet = 0;
  std::int64_t parancs = 0;
  for (std::size_t i = 0; i < mind.size(); ++i)
    if ((mind[i].szo == "keress" || mind[i].szo == "tovabb") && ++parancs == f.parancsok)
      kezdet = i;
  const std::int64_t m = std::int64_t(minta.size());
  DiaAllas a;
  std::int64_t lepesek = 0, atlepesek = 0, eltolasok = 0;
  std::int64_t illesztes = 0;  // kmp: the alignment's start; bm: its end
  bool megallt = false, sajat = false;
  for (std::size_t i = kezdet; i < mind.size(); ++i) {
    const Sor& s = mind[i];
    if (s.szo == "miert illeszt") illesztes = s.szamok[0];
    if (f.kereses == Panel::BM && (s.szo == "miert egyezik" || s.szo == "miert elter") &&
        s.szamok[0] == m)
      illesztes = s.szamok[1];
    if (s.szo == "vege") {
      if (!megallt) {
        a.vegen = true;
        a.start = std::int32_t(s.szamok[0]);
        a.hossz = std::int32_t(s.szamok[1]);
        a.hasonlitas = std::int32_t(mind[i + 2].szamok[0]);  // vege, poz, felirat
      }
      break;
    }
    if (megallt) {
      if (sajat && s.szo.starts_with("miert ")) {  // the stop step's own
        sajat = false;
        continue;
      }
      if (s.szo.starts_with("miert ") && !a.kovetkezo)
        a.kovetkezo = s.szo == "miert illeszt" || s.szo == "miert atlep" ? s.szamok[0] : s.szamok[1];
      if (s.szo == "eltol" && !a.eltolas) a.eltolas = s.szamok[3] - illesztes;
      continue;
    }
    if (s.szo == "eltol") ++eltolasok;
    if (s.szo != "lepes") continue;
    ++lepesek;
    const bool atlep = i + 1 < mind.size() && mind[i + 1].szo == "miert atlep";
    if (atlep) ++atlepesek;
    if ((f.amig == DiaAmig::Lepes && lepesek == f.db) ||
        (f.amig == DiaAmig::Atlepes && atlep && atlepesek == f.db) ||
        (f.amig == DiaAmig::Eltolas && eltolasok >= f.db)) {
      megallt = sajat = true;
      a.start = std::int32_t(s.szamok[0]);
      a.hossz = std::int32_t(s.szamok[1]);
      a.hasonlitas = std::int32_t(s.szamok[2]);
      a.lepes = lepesek;
    }
  }
  return a;
}

TEST(DiaMegallas, AzonosANyomkovetessel) {
  const std::string torott = "egy ke-\r\nresés, egy keres\xE9s, kereskedő ke-\r\nres";
  struct Eset {
    const char* nev;
    Panel kereses;
    std::int64_t parancsok;
    DiaAmig amig;
    std::int64_t db;
    std::string minta, szoveg;
  };
  const Eset esetek[] = {
      {"first step", Panel::KMP, 1, DiaAmig::Lepes, 1, "keres", torott},
      {"a later step, a later command", Panel::KMP, 2, DiaAmig::Lepes, 4, "keres", torott},
      {"bm step", Panel::BM, 1, DiaAmig::Lepes, 3, "keres", torott},
      {"the second skip", Panel::BM, 1, DiaAmig::Atlepes, 2, "keres", torott},
      {"after the first shift", Panel::KMP, 1, DiaAmig::Eltolas, 1, "abab", "abacababab"},
      {"after the second bm shift", Panel::BM, 1, DiaAmig::Eltolas, 2, "abab", "abacabababxxab"},
      {"end of the third command", Panel::BM, 3, DiaAmig::Vege, 1, "keres", torott},
      {"past the command's end", Panel::KMP, 1, DiaAmig::Lepes, 100000, "aa", "aaaa"},
      {"a skip that never comes", Panel::BM, 1, DiaAmig::Atlepes, 50, "keres", torott},
      {"a command past the last match", Panel::KMP, 4, DiaAmig::Lepes, 2, "aa", "aaab"},
      {"empty pattern", Panel::BM, 1, DiaAmig::Lepes, 1, "", "abc"},
      {"pattern longer than the text", Panel::KMP, 1, DiaAmig::Vege, 1, "abcdef", "abc"},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    const DiaFutas f{e.kereses, e.parancsok, e.amig, e.db};
    const DiaAllas vart = Nyombol(f, e.minta, e.szoveg);
    for (const bool valaszokkal : {true, false}) {
      const DiaAllas a = DiaMegallas(f, e.minta, e.szoveg, valaszokkal);
      EXPECT_EQ(a.vegen, vart.vegen);
      EXPECT_EQ(a.start, vart.start);
      EXPECT_EQ(a.hossz, vart.hossz);
      EXPECT_EQ(a.hasonlitas, vart.hasonlitas);
      EXPECT_EQ(a.lepes, vart.lepes);
      EXPECT_EQ(a.magyarazat.has_value(), !vart.vegen);
      if (!valaszokkal) continue;
      EXPECT_EQ(a.kovetkezo, vart.kovetkezo);
      EXPECT_EQ(a.eltolas, vart.eltolas);
    }
  }
}

// The answers at hand-checked stops: a shift's size in both searches, and
// none past the command's last step.
TEST(DiaMegallas, Valaszok) {
  struct Eset {
    const char* nev;
    DiaFutas f;
    std::string minta, szoveg;
    std::optional<std::int64_t> kovetkezo, eltolas;
  };
  const Eset esetek[] = {
      // kmp: at 1 "abd" vs "abc": the last characters differ at once; the
      // table's entry 3 is 1, so the start moves from 1 to 2.
      {"kmp shift", {Panel::KMP, 1, DiaAmig::Lepes, 1}, "abc", "abdabc", 2, 1},
      // bm: c and b match at 3 and 2, x at 1 is not in the pattern: the end
      // moves from 3 to 4, where the skip loop reads a.
      {"bm shift", {Panel::BM, 1, DiaAmig::Lepes, 3}, "abc", "xbcabc", 4, 1},
      {"nothing after the last step", {Panel::KMP, 1, DiaAmig::Lepes, 4}, "abc", "abc",
       std::nullopt, std::nullopt},
      {"nothing at the end", {Panel::BM, 1, DiaAmig::Vege, 1}, "abc", "abdabc", std::nullopt,
       std::nullopt},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    const DiaAllas a = DiaMegallas(e.f, e.minta, e.szoveg);
    EXPECT_EQ(a.kovetkezo, e.kovetkezo);
    EXPECT_EQ(a.eltolas, e.eltolas);
  }
}

// The counter the window uses, fed by hand: a Vege slide never stops at a
// step, and a stop is reported once.
TEST(DiaMegallas, SzamlaloEgyszerAllMeg) {
  DiaSzamlalo sz(DiaAmig::Lepes, 2);
  EXPECT_FALSE(sz.Szunet());
  EXPECT_TRUE(sz.Szunet());
  EXPECT_FALSE(sz.Szunet());
  DiaSzamlalo v(DiaAmig::Vege, 1);
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(v.Szunet());
}

}  // namespace
}  // namespace szk
