// The teacher's merge: the table as Moodle imports it, from several files
// per student, with bad files named and left out, and the misconceptions.
#include "eredmeny/iras.h"
#include "eredmeny/osszesites.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace szk {
namespace {

// A task with `jo` of `osszes` right; its wrong answers tagged `tevhit`.
Feladat F(FeladatFajta fajta, int jo, int osszes, const char* tevhit = "") {
  Feladat f{fajta, Panel::BM, jo, osszes, 0, 1.0, {}};
  for (int i = 0; i < osszes; ++i)
    f.valaszok.push_back({QStringLiteral("k"), QString::number(i), QStringLiteral("0"), i < jo,
                          i < jo ? QString() : QString::fromUtf8(tevhit)});
  return f;
}

Eredmeny E(const char* azon, const char* nev, const char* vege, std::vector<Feladat> f) {
  Eredmeny e;
  e.tanulo = {QString::fromUtf8(nev), QString::fromUtf8(azon)};
  e.kezdet = e.vege = QDateTime::fromString(QString::fromLatin1(vege), Qt::ISODate);
  e.feladatok = std::move(f);
  return e;
}

TEST(Osszesites, PercentHasOneDecimalRoundedHalfUp) {
  const struct {
    std::int64_t jo, osszes;
    const char* ki;
  } esetek[] = {{6, 7, "85.7"}, {1, 3, "33.3"}, {2, 3, "66.7"}, {0, 5, "0.0"}, {5, 5, "100.0"},
                {1, 16, "6.3"}, {7, 8, "87.5"}, {1, 2000, "0.1"}, {1, 2001, "0.0"}, {0, 0, ""}};
  for (const auto& c : esetek) EXPECT_EQ(Szazalek(c.jo, c.osszes), QByteArray(c.ki)) << c.jo << "/" << c.osszes;
}

TEST(Osszesites, FieldsAreQuotedAsRfc4180Says) {
  const struct {
    const char *be, *ki;
  } esetek[] = {{"Kiss Anna", "Kiss Anna"},       {"Kiss, Anna", "\"Kiss, Anna\""},
                {"\"Ancsa\" Kiss", "\"\"\"Ancsa\"\" Kiss\""}, {"két\nsor", "\"két\nsor\""},
                {"cr\rx", "\"cr\rx\""},            {"", ""},
                {"Árvíztűrő", "Árvíztűrő"}};
  for (const auto& c : esetek) EXPECT_EQ(CsvMezo(QString::fromUtf8(c.be)), QByteArray(c.ki)) << c.be;
}

class OsszesitesTest : public ::testing::Test {
 protected:
  QTemporaryDir mappa;
  QString Ir(const char* nev, const Eredmeny& e) {
    const QString ut = mappa.filePath(QString::fromUtf8(nev));
    EgeszenIr(ut, EredmenyJson(e));
    return ut;
  }
  QString Nyers(const char* nev, const QByteArray& b) {
    const QString ut = mappa.filePath(QString::fromUtf8(nev));
    EgeszenIr(ut, b);
    return ut;
  }
};

TEST_F(OsszesitesTest, TableOfTheClass) {
  using enum FeladatFajta;
  // Béla's two files add up; his name comes from the later one, whichever
  // is read first.
  Ir("b2.szkeredmeny", E("bela", "Nagy, Béla", "2026-12-17T11:00:00+01:00", {F(Kerdez, 1, 3), F(Tipp, 0, 1)}));
  Ir("b1.szkeredmeny", E("bela", "Béla", "2026-12-17T12:00:00+01:00", {F(Kerdez, 5, 6), F(Cel, 2, 2)}));
  // Anna has only one kind: the other cells stay empty; a task with no
  // answer counts nothing.
  Ir("a.szkeredmeny", E("anna@iskola.hu", "Kiss \"Ancsa\" Anna", "2026-12-17T10:00:00+01:00",
                        {F(Vegrehajtas, 23, 25), F(Tabla, 0, 0)}));
  // Identifiers by their bytes: upper case before lower, "á" after "z".
  Ir("c.szkeredmeny", E("Zoli", "Zoli", "2026-12-17T10:00:00+01:00", {F(Dia, 1, 1)}));
  Ir("d.szkeredmeny", E("ádám", "Ádám", "2026-12-17T10:00:00+01:00", {}));
  // Not merged: a file without the extension, and a bad one, named with
  // its reason.
  Ir("masik.json", E("x", "X", "2026-12-17T10:00:00+01:00", {F(Dia, 1, 1)}));
  const QString rossz = Nyers("rossz.szkeredmeny", "{\"szovegkeresesek-eredmeny\": 1}");

  const Osszesites o = Osszesit({mappa.path(), mappa.filePath(QStringLiteral("nincs.szkeredmeny"))});
  EXPECT_EQ(OsszesitesCsv(o),
            "azonosito,nev,kerdez,tabla,vegrehajtas,tipp,cel,dia,osszesen\n"
            "Zoli,Zoli,,,,,,100.0,100.0\n"
            "anna@iskola.hu,\"Kiss \"\"Ancsa\"\" Anna\",,,92.0,,,,92.0\n"
            "bela,Béla,66.7,,,0.0,100.0,,66.7\n"
            "ádám,Ádám,,,,,,,\n");
  ASSERT_EQ(o.hibak.size(), 2u);
  EXPECT_EQ(o.hibak[0].ut(), rossz);
  EXPECT_TRUE(o.hibak[0].ok().contains(QStringLiteral("„tanulo”")));
  EXPECT_EQ(o.hibak[1].ut(), mappa.filePath(QStringLiteral("nincs.szkeredmeny")));
  EXPECT_EQ(o.fajlok.size(), 5);
}

TEST_F(OsszesitesTest, MisconceptionsByKindThenStudents) {
  using enum FeladatFajta;
  Ir("a.szkeredmeny", E("a", "A", "2026-12-17T10:00:00+01:00",
                        {F(Kerdez, 0, 3, "egyet-lep"), F(Kerdez, 0, 1, "m-mel-lep"), F(Tipp, 0, 1, "atlepes-nelkul")}));
  Ir("b.szkeredmeny", E("b", "B", "2026-12-17T10:00:00+01:00",
                        {F(Kerdez, 0, 1, "m-mel-lep"), F(Tabla, 1, 2, "bal-szelso"), F(Kerdez, 1, 1, "x")}));
  const Osszesites o = Osszesit({mappa.path()});
  EXPECT_EQ(TevhitCsv(o),
            "fajta,tevhit,db,tanulok\n"
            "kerdez,m-mel-lep,2,2\n"
            "kerdez,egyet-lep,3,1\n"
            "tabla,bal-szelso,1,1\n"
            "tipp,atlepes-nelkul,1,1\n");
  ASSERT_EQ(o.tevhitek.size(), 4u);
  EXPECT_EQ(o.tevhitek[0].pelda.valasz, QStringLiteral("0"));  // an example answer kept
  EXPECT_TRUE(Osszesit({}).tevhitek.empty());
}

}  // namespace
}  // namespace szk
