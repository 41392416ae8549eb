// A lesson's slides: every field read, written and read back unchanged, the
// defaults, the versions, and every bad slide refused with its number.
#include <gtest/gtest.h>

#include "lecke/lecke.h"

namespace szk {
namespace {

// kUt is used only as the file name in error messages, because every case reads JSON from memory.
const QString kUt = QStringLiteral("d.szklecke");

TEST(LeckeDiak, MindenMezoVisszajon) {
  // The file is version 2 and has five slides. The first slide sets every key, the middle ones try
  // each question kind, and the last is empty.
  const QByteArray json = R"({"szovegkeresesek-lecke": 2, "minta": "abc", "szoveg": "xabc",
    "diak": [
      {"cim": "Első", "megjegyzes": "Osztálynak\nkét sor", "tanari": "Csak nekem 字",
       "minta": "ő-\r\n", "szoveg": "a\rb", "kereses": "bm", "parancsok": 3,
       "amig": "atlepes", "db": 2, "tablaepites": true,
       "kerdes": {"fajta": "szam", "szoveg": "Hány?", "valasz": "hasonlitasszam"}},
      {"kmp": "csak a felso", "amig": "vege",
       "kerdes": {"fajta": "valasztas", "szoveg": "Melyik?", "lehetosegek": ["egy", "kettő", "három"], "valasz": 3}},
      {"kerdes": {"fajta": "hely", "valasz": "kovetkezo"}},
      {"kerdes": {"fajta": "hely", "valasz": 7}, "amig": "eltolas"},
      {}
    ]})";
  const Lecke l = LeckeBol(json, kUt);
  ASSERT_EQ(l.diak.size(), 5u);
  const Dia& a = l.diak[0];
  EXPECT_EQ(a.cim, QStringLiteral("Első"));
  EXPECT_EQ(a.megjegyzes, QStringLiteral("Osztálynak\nkét sor"));
  EXPECT_EQ(a.tanari, QStringLiteral("Csak nekem 字"));
  // The pattern's ő becomes one byte, and the CR and LF are kept.
  EXPECT_EQ(a.minta, std::optional<std::string>("\xF5-\r\n"));
  // One "szoveg" on a slide fills both panes, just as at lesson level.
  EXPECT_EQ(a.kmp, std::optional<std::string>("a\rb"));
  EXPECT_EQ(a.bm, a.kmp);
  // The slide's "kereses", "parancsok", "amig", "db" and "tablaepites" keys map in order onto the
  // DiaFutas fields.
  EXPECT_EQ(a.futas, (DiaFutas{Panel::BM, 3, DiaAmig::Atlepes, 2, true}));
  ASSERT_TRUE(a.kerdes);
  EXPECT_EQ(a.kerdes->fajta, DiaKerdes::Fajta::Szam);
  EXPECT_EQ(a.kerdes->valaszFajta, DiaKerdes::Valasz::Hasonlitasszam);
  EXPECT_EQ(a.kerdes->szoveg, QStringLiteral("Hány?"));

  const Dia& b = l.diak[1];
  EXPECT_EQ(b.kmp, std::optional<std::string>("csak a felso"));
  EXPECT_EQ(b.bm, std::nullopt);  // the lesson's
  EXPECT_EQ(b.minta, std::nullopt);
  EXPECT_EQ(b.futas.amig, DiaAmig::Vege);
  EXPECT_EQ(b.kerdes->lehetosegek.size(), 3u);
  // A choice answer is numbered from 1, so 3 names the third option.
  EXPECT_EQ(b.kerdes->valasz, 3);
  EXPECT_EQ(l.diak[2].kerdes->valaszFajta, DiaKerdes::Valasz::Kovetkezo);
  EXPECT_EQ(l.diak[3].kerdes->valasz, 7);
  // The defaults: the upper search, one command, its first step.
  EXPECT_EQ(l.diak[4], Dia{});
  EXPECT_EQ(l.diak[4].futas, (DiaFutas{Panel::KMP, 1, DiaAmig::Lepes, 1, false}));

  // A lesson with slides is written as version 2, and reading that JSON back gives an equal
  // lesson.
  const QByteArray ki = LeckeJson(l);
  EXPECT_TRUE(ki.startsWith("{\n  \"szovegkeresesek-lecke\": 2,")) << ki.constData();
  EXPECT_EQ(LeckeBol(ki, kUt), l) << ki.constData();
}

TEST(LeckeDiak, Valtozatok) {
  // No slides: still version 1, and version 1 reads "diak" as an unknown key.
  Lecke l = LeckeBol(R"({"szovegkeresesek-lecke": 1, "diak": [{"amig": "sehol"}]})", kUt);
  // The unknown "diak" key is ignored in version 1, so even its bad "amig" value is not checked.
  EXPECT_TRUE(l.diak.empty());
  EXPECT_TRUE(LeckeJson(l).startsWith("{\n  \"szovegkeresesek-lecke\": 1,"));
  EXPECT_FALSE(LeckeJson(l).contains("diak"));
  // A version-2 file without slides reads as its version-1 twin.
  EXPECT_EQ(LeckeBol(R"({"szovegkeresesek-lecke": 2, "minta": "x"})", kUt),
            LeckeBol(R"({"szovegkeresesek-lecke": 1, "minta": "x"})", kUt));
  // Adding one default slide is enough to make the lesson write itself as version 2, and the
  // result still round-trips.
  l.diak.push_back(Dia{});
  EXPECT_TRUE(LeckeJson(l).startsWith("{\n  \"szovegkeresesek-lecke\": 2,"));
  EXPECT_EQ(LeckeBol(LeckeJson(l), kUt), l);
}

TEST(LeckeDiak, RosszDiak) {
  struct Eset {
    const char* diak;
    const char* hiba;
  };
  // Each row gives the value of "diak" and a fragment of the expected message. Slides are numbered
  // from 1, and the checks cover "db" of at least 1, "parancsok" from 1 to 1000000, the code page,
  // and "atlepes" only with the BM search. A choice answer must lie between 1 and the number of
  // options, a place answer must be at least 1, and a number answer at least 0.
  const Eset esetek[] = {
      {R"({})", "a „diak” értéke a diák tömbje legyen"},
      {R"([{}, 5])", "a „diak” 2. diájában nem objektum áll, hanem 5"},
      {R"([{"amig": "sehol"}])",
       "a „diak” 1. diájában az „amig” értéke „lepes”, „atlepes”, „eltolas” vagy „vege” legyen, "
       "nem \"sehol\""},
      {R"([{}, {}, {"db": 0}])", "a „diak” 3. diájában a „db” értéke legalább 1 egész szám legyen, nem 0"},
      {R"([{"db": 1.5}])", "a „db” értéke legalább 1 egész szám legyen, nem 1.5"},
      {R"([{"parancsok": 0}])", "a „parancsok” értéke 1 és 1000000 közötti egész szám legyen, nem 0"},
      {R"([{}, {"szoveg": "ab字"}])",
       "a „diak” 2. diájában a „szoveg” 3. karaktere (U+5B57) nincs meg a Windows-1250 kódlapon"},
      {R"([{"minta": "😀"}])", "a „diak” 1. diájában a „minta” 1. karaktere (U+1F600)"},
      {R"([{"cim": 3}])", "a „diak” 1. diájában a „cim” értéke nem szöveg, hanem 3"},
      {R"([{"kereses": "naiv"}])", "a „kereses” értéke „kmp” vagy „bm” legyen, nem \"naiv\""},
      {R"([{"amig": "atlepes"}])", "a „diak” 1. diájában az „atlepes” csak az alsó („bm”) keresésnél"},
      {R"([{"tablaepites": 1}])", "a „tablaepites” értéke true vagy false legyen, nem 1"},
      {R"([{"kerdes": "mi?"}])", "a „kerdes” értéke nem objektum"},
      {R"([{"kerdes": {"valasz": 1}}])", "a kérdésből hiányzik a „fajta”"},
      {R"([{"kerdes": {"fajta": "szam"}}])", "a kérdésből hiányzik a „valasz”"},
      {R"([{"kerdes": {"fajta": "tipp", "valasz": 1}}])",
       "a kérdés „fajta” értéke „szam”, „hely” vagy „valasztas” legyen, nem \"tipp\""},
      {R"([{}, {"kerdes": {"fajta": "valasztas", "lehetosegek": ["a", "b"], "valasz": 3}}])",
       "a „diak” 2. diájában a „valasz” értéke 1 és 2 közötti egész szám legyen, nem 3"},
      {R"([{"kerdes": {"fajta": "valasztas", "lehetosegek": ["a", "b"], "valasz": 0}}])",
       "a „valasz” értéke 1 és 2 közötti egész szám legyen, nem 0"},
      {R"([{"kerdes": {"fajta": "valasztas", "lehetosegek": ["a"], "valasz": 1}}])",
       "a kérdés „lehetosegek” értéke legalább két szöveg tömbje legyen"},
      {R"([{"kerdes": {"fajta": "valasztas", "lehetosegek": ["a", 2], "valasz": 1}}])",
       "a kérdés „lehetosegek” értéke legalább két szöveg tömbje legyen"},
      {R"([{"kerdes": {"fajta": "valasztas", "lehetosegek": ["a", "b"], "valasz": "kovetkezo"}}])",
       "a kérdés „valasz” értéke nem megfelelő: \"kovetkezo\""},
      {R"([{"kerdes": {"fajta": "hely", "valasz": "eltolas"}}])",
       "a kérdés „valasz” értéke nem megfelelő: \"eltolas\""},
      {R"([{"kerdes": {"fajta": "hely", "valasz": 0}}])",
       "a „valasz” értéke legalább 1 egész szám legyen, nem 0"},
      {R"([{"kerdes": {"fajta": "szam", "valasz": -1}}])",
       "a „valasz” értéke legalább 0 egész szám legyen, nem -1"},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.diak);
    // Every case is wrapped as version 2, because version 1 would ignore "diak".
    const QByteArray json = R"({"szovegkeresesek-lecke": 2, "diak": )" + QByteArray(e.diak) + "}";
    try {
      LeckeBol(json, kUt);
      ADD_FAILURE() << "read";
    } catch (const LeckeHiba& h) {
      // The message must start with the prefix that names kUt, and it must contain the fault for
      // that row.
      EXPECT_TRUE(h.uzenet().startsWith(QStringLiteral("A lecke nem nyitható meg (%1): ").arg(kUt)))
          << h.what();
      EXPECT_TRUE(h.uzenet().contains(QString::fromUtf8(e.hiba))) << h.what();
    }
  }
}

}  // namespace
}  // namespace szk
