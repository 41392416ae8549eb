// The exercise goals: each built-in goal met by one input and missed by
// another, the conditions on the input, and a teacher's goal read.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "gyakorlas/cel.h"

namespace szk {
namespace {

// Finds a built-in goal by a linear scan of BeepitettCelok(). An unknown id throws
// std::out_of_range carrying the id, so a misspelled goal fails its case loudly instead of
// checking some other goal.
const CelLeiras& Cel(const std::string& id) {
  for (const CelLeiras& c : BeepitettCelok())
    if (c.azonosito == id) return c;
  throw std::out_of_range(id);
}

// One parameterized case: the goal's id, the pattern and text fed to it, whether the goal should
// be met, and the measured value. The condition defaults to Nincs, meaning the input meets every
// condition of the goal.
struct Eset {
  const char* cel;
  std::string minta, szoveg;
  bool teljesul;
  std::int64_t ertek;
  Feltetel feltetel = Feltetel::Nincs;
};

class BeepitettTest : public ::testing::TestWithParam<Eset> {};

// When a case expects a failed input condition, only the condition and the met flag are checked.
// ertek is compared only when no condition fails.
TEST_P(BeepitettTest, Ellenorzes) {
  const Eset& e = GetParam();
  const CelEredmeny r = Ellenoriz(Cel(e.cel), e.minta, e.szoveg);
  EXPECT_EQ(r.feltetel, e.feltetel);
  EXPECT_EQ(r.teljesult, e.teljesul);
  if (e.feltetel == Feltetel::Nincs) {
    EXPECT_EQ(r.ertek, e.ertek);
  }
}

// abc over these 30 x's aligns at ends 3, 6, …, 30, which is ten skips of 3 since x is not in abc.
// Five x's give one skip. Doubled to 60 characters, the text trips SzovegHosszu.
const std::string x30(30, 'x');

INSTANTIATE_TEST_SUITE_P(
    Celok, BeepitettTest,
    ::testing::Values(
        // Three skips of 5 over 15 characters; a match costs 5.
        Eset{"bm-keres-3", "keres", "xxxxxxxxxxxxxxx", true, 3},
        Eset{"bm-keres-3", "keres", "keresxxxxxxxxxx", false, 5},
        Eset{"bm-keres-3", "keres", "xxxxx", false, 0, Feltetel::SzovegRovid},
        Eset{"bm-keres-3", "keresz", "xxxxxxxxxxxxxxx", false, 0, Feltetel::MasMinta},
        // Upper 6 against lower 2; and "ba" over "aaaa": upper 4, lower 6.
        Eset{"kmp-tobb", "keres", "xxxxxxxxxx", true, 4},
        Eset{"kmp-tobb", "ba", "aaaa", false, -2},
        Eset{"bm-tobb", "ba", "aaaa", true, 2},
        Eset{"bm-tobb", "keres", "xxxxxxxxxx", false, -4},
        // x is not in keres: entry 5; k is: entry 4.
        Eset{"bm-elso-atlepes-5", "keres", "xxxxxxxxxx", true, 5},
        Eset{"bm-elso-atlepes-5", "keres", "xxxxkxxxxx", false, 4},
        Eset{"bm-elso-atlepes-5", "s", "sss", false, 0, Feltetel::NincsIlyen},
        Eset{"athidalas", "keres", "egy ke-\r\nresés", true, 1},
        Eset{"athidalas", "keres", "egy keresés", false, 0},
        Eset{"athidalas", "keres", "egy ke-\nresés", false, 0},  // no CR: no break
        Eset{"aa-atfedes", "aa", "aaaa", true, 3},
        Eset{"aa-atfedes", "aa", "aaa", false, 2},
        Eset{"aa-atfedes", "aa", "aaaaa", false, 0, Feltetel::SzovegHosszu},
        // s, e, r, e match, k against x fails: 4 + 1.
        Eset{"kmp-illesztes-4", "keres", "xeres", true, 5},
        Eset{"kmp-illesztes-4", "keres", "xxxxxxxx", false, 1},
        // abcab's table is 3, 3, 3, 2, 1.
        Eset{"kmp-elso-eltolas-3", "abcab", "xxcabxxx", true, 3},
        Eset{"kmp-elso-eltolas-3", "abcab", "xxxxxxxx", false, 1},
        Eset{"kmp-elso-eltolas-3", "abcab", "abcab", false, 0, Feltetel::NincsIlyen},
        Eset{"bm-atlepesek-10", "abc", x30, true, 10},
        Eset{"bm-atlepesek-10", "abc", "xxxxx", false, 1},
        Eset{"bm-atlepesek-10", "abc", x30 + x30, false, 0, Feltetel::SzovegHosszu}),
    [](const auto& i) {
      // Builds the test name from the goal id and the case index, with hyphens turned into
      // underscores because gtest parameter names may hold only letters, digits and underscores.
      // For example, "bm-keres-3" at index 0 becomes bm_keres_3_0.
      std::string n = std::string(i.param.cel) + "_" + std::to_string(i.index);
      for (char& c : n)
        if (c == '-') c = '_';
      return n;
    });

// The set drops duplicates, so its size equals the list's size only when every built-in id is
// unique. CelokEllenoriz must also accept the built-in list as it stands.
TEST(Celok, LegalabbNyolcEgyediAzonositoval) {
  std::set<std::string> ids;
  for (const CelLeiras& c : BeepitettCelok()) ids.insert(c.azonosito);
  EXPECT_GE(ids.size(), 8u);
  EXPECT_EQ(ids.size(), BeepitettCelok().size());
  EXPECT_NO_THROW(CelokEllenoriz(BeepitettCelok()));
}

// aa over aaaaa breaks the text-length condition, yet both searches still report 4 overlapping
// matches. An empty pattern is refused as MintaRovid.
TEST(Celok, AMertekAKetKeresesSzamaiMindig) {
  // A condition fails, the counts are shown all the same.
  const CelEredmeny r = Ellenoriz(Cel("aa-atfedes"), "aa", "aaaaa");
  EXPECT_FALSE(r.teljesult);
  EXPECT_EQ(r.futas.kmp.talalat, 4);
  EXPECT_EQ(r.futas.bm.talalat, 4);
  EXPECT_EQ(Ellenoriz(Cel("kmp-tobb"), "", "abc").feltetel, Feltetel::MintaRovid);
}

// Goals over a run whose list of parts is cut: counted from every part.
TEST(Celok, AHosszuFutasMindenResze) {
  // n is 50000 past kMaxIllesztes, so the list of parts is cut. The trailing "ba-\r\nb", with its
  // bridged match, lies entirely beyond the cut.
  const std::int64_t n = std::int64_t(kMaxIllesztes) + 50000;
  const std::string szoveg = std::string(std::size_t(n), 'x') + "ba-\r\nb";
  const auto cel = [](CelFajta f, Viszony v, std::int64_t szam) {
    CelLeiras c;
    c.azonosito = "hosszu";
    c.fajta = f;
    c.kereses = CelKereses::KMP;
    c.viszony = v;
    c.szam = szam;
    return c;
  };
  EXPECT_TRUE(Ellenoriz(Cel("athidalas"), "ab", szoveg).teljesult);
  // n + 4 is the number of upper alignments over this text, the unlisted ones included.
  EXPECT_TRUE(Ellenoriz(cel(CelFajta::Illesztesek, Viszony::Pontosan, n + 4), "ab", szoveg).teljesult);
  // Each alignment of ab over the x's costs one comparison, b against x. A value of 2 can
  // therefore come only from the part beyond the cut.
  const CelEredmeny ketto =
      Ellenoriz(cel(CelFajta::IllesztesHasonlitas, Viszony::Legalabb, 2), "ab", szoveg);
  EXPECT_TRUE(ketto.teljesult);
  EXPECT_EQ(ketto.ertek, 2);
}

TEST(CelBeolvas, ATanarCelja) {
  // The teacher's relation "<" reads as Kevesebb, and "szoveg_max" fills szovegMax.
  const CelLeiras c = CelBeolvas({{"fajta", "hasonlitas"},
                                  {"azonosito", "sajat-1"},
                                  {"kereses", "kmp"},
                                  {"viszony", "<"},
                                  {"szam", "7"},
                                  {"hatokor", "elso"},
                                  {"minta", "abc"},
                                  {"szoveg_max", "20"},
                                  {"cim", "Kevés hasonlítás"}});
  EXPECT_EQ(c.fajta, CelFajta::Hasonlitas);
  EXPECT_EQ(c.kereses, CelKereses::KMP);
  EXPECT_EQ(c.viszony, Viszony::Kevesebb);
  EXPECT_EQ(c.szam, 7);
  EXPECT_EQ(c.hatokor, Hatokor::Elso);
  EXPECT_EQ(c.minta, std::optional<std::string>("abc"));
  EXPECT_EQ(c.szovegMax, 20);
  EXPECT_EQ(c.cim, "Kevés hasonlítás");
  // abc over xxxxxx: four alignments of one comparison each.
  EXPECT_TRUE(Ellenoriz(c, "abc", "xxxxxx").teljesult);

  // The defaults; every built-in goal's kind and relation read back.
  const CelLeiras d = CelBeolvas({{"fajta", "talalat"}, {"azonosito", "t"}});
  // With only the kind and the id given, the reader falls back to BM, at least, 1 and the whole
  // run.
  EXPECT_EQ(d.kereses, CelKereses::BM);
  EXPECT_EQ(d.viszony, Viszony::Legalabb);
  EXPECT_EQ(d.szam, 1);
  EXPECT_EQ(d.hatokor, Hatokor::Mind);
  // The name Nev gives for each built-in kind and relation must read back as the same value.
  for (const CelLeiras& b : BeepitettCelok()) {
    const CelLeiras r = CelBeolvas({{"fajta", Nev(b.fajta)}, {"azonosito", "x"},
                                    {"viszony", Nev(b.viszony)}});
    EXPECT_EQ(r.fajta, b.fajta);
    EXPECT_EQ(r.viszony, b.viszony);
  }
}

// Every built-in goal, and one with every key set, written as fields and
// read back unchanged.
TEST(CelBeolvas, OdaEsVissza) {
  // teli sets every key, including a non-ASCII byte with CR LF in the pattern, a negative number
  // and a zero minimum. Writing it to fields must lose none of these.
  std::vector<CelLeiras> celok = BeepitettCelok();
  CelLeiras teli;
  teli.azonosito = "teli";
  teli.fajta = CelFajta::Illesztesek;
  teli.kereses = CelKereses::Mindketto;
  teli.viszony = Viszony::Kevesebb;
  teli.szam = -3;
  teli.hatokor = Hatokor::Elso;
  teli.minta = std::string("\xe1-\r\n", 4);
  teli.szovegMin = 2;
  teli.szovegMax = 9;
  teli.mintaMin = 0;
  teli.mintaMax = 7;
  teli.cim = "Saját cél";
  celok.push_back(teli);
  for (const CelLeiras& c : celok) EXPECT_EQ(CelBeolvas(CelMezokbe(c)), c) << c.azonosito;
}

TEST(CelBeolvas, HibakAKulccsal) {
  struct Rossz {
    CelMezok mezok;
    CelHiba::Ok ok;
    const char* kulcs;
  };
  // "mindketto" is refused for the kind "tobb", while teli's Illesztesek kind accepts Mindketto,
  // so the allowed search depends on the kind. An empty pattern and an unknown key are refused as
  // well.
  const Rossz esetek[] = {
      {{{"azonosito", "a"}}, CelHiba::Ok::Hianyzik, "fajta"},
      {{{"fajta", "talalat"}}, CelHiba::Ok::Hianyzik, "azonosito"},
      {{{"fajta", "valami"}, {"azonosito", "a"}}, CelHiba::Ok::RosszErtek, "fajta"},
      {{{"fajta", "talalat"}, {"azonosito", "a b"}}, CelHiba::Ok::RosszErtek, "azonosito"},
      {{{"fajta", "talalat"}, {"azonosito", "a"}, {"szam", "3x"}}, CelHiba::Ok::RosszErtek,
       "szam"},
      {{{"fajta", "talalat"}, {"azonosito", "a"}, {"szoveg_max", "-1"}},
       CelHiba::Ok::RosszErtek, "szoveg_max"},
      {{{"fajta", "tobb"}, {"azonosito", "a"}, {"kereses", "mindketto"}},
       CelHiba::Ok::RosszErtek, "kereses"},
      {{{"fajta", "talalat"}, {"azonosito", "a"}, {"viszony", "=="}}, CelHiba::Ok::RosszErtek,
       "viszony"},
      {{{"fajta", "talalat"}, {"azonosito", "a"}, {"minta", ""}}, CelHiba::Ok::RosszErtek,
       "minta"},
      {{{"fajta", "talalat"}, {"azonosito", "a"}, {"szin", "piros"}}, CelHiba::Ok::Ismeretlen,
       "szin"},
  };
  for (const Rossz& r : esetek) {
    SCOPED_TRACE(r.kulcs);
    // If CelBeolvas returns normally, ADD_FAILURE records the case. An exception other than
    // CelHiba escapes the loop and fails the test.
    try {
      CelBeolvas(r.mezok);
      ADD_FAILURE() << "no error";
    } catch (const CelHiba& h) {
      EXPECT_EQ(h.ok(), r.ok);
      EXPECT_EQ(h.kulcs(), r.kulcs);
    }
  }
  // The same built-in goal listed twice repeats its id, which CelokEllenoriz must reject.
  std::vector<CelLeiras> ketszer = {BeepitettCelok()[0], BeepitettCelok()[0]};
  EXPECT_THROW(CelokEllenoriz(ketszer), CelHiba);
}

}  // namespace
}  // namespace szk
