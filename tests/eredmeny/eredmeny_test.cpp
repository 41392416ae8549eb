// Result files: everything written comes back, the format is the one the
// README gives, every bad file is refused with its reason, and an attempt
// appended to a file never costs the attempts already in it.
#include "eredmeny/eredmeny.h"
#include "eredmeny/iras.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>

namespace szk {
namespace {

// Parses an ISO 8601 text, offset included, into a QDateTime, so each expected time carries its
// own zone.
QDateTime Ido(const char* s) { return QDateTime::fromString(QString::fromLatin1(s), Qt::ISODate); }

// The whole content of a file, or an empty array when it cannot be opened, so comparing a file
// before and after a refused call also notices a file that is gone.
QByteArray Tartalom(const QString& ut) {
  QFile f(ut);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// ASSERT_TRUE inside a void helper returns only from this helper, so a failed open stops the write
// but not the calling test.
void Fajlba(const QString& ut, const QByteArray& b) {
  QFile f(ut);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(b);
}

// One result that reaches the writer's edge cases: a name with quotes, a comma, a line break and
// characters outside Latin-1, a lesson path whose folder must be dropped, and four kinds of task,
// one with no search.
Eredmeny Minta() {
  Eredmeny e;
  e.tanulo = {QStringLiteral("Kiss \"Nagy\", Anna\nÁrvíztűrő 字"), QStringLiteral("anna@iskola.hu")};
  e.lecke = LeckeAdatai(QStringLiteral("Kötőjeles sortörés"), QStringLiteral("/x/y/kotojel.szklecke"), "abc");
  e.kezdet = Ido("2026-12-17T10:02:11+01:00");
  e.vege = Ido("2026-12-17T10:40:53+01:00");
  // The fields run kind, search, right, total, corrected, seconds, answers; here 0 right out of 1
  // in 4.2 seconds, which the format test expects as "jo": 0, "osszes": 1, "masodperc": 4.2.
  Feladat k{FeladatFajta::Kerdez, Panel::BM, 0, 1, 0, 4.2, {}};
  // A wrong answer carries a misconception tag; the right answer in the next task has an empty one
  // and is written without the key.
  k.valaszok.push_back({QStringLiteral("BM: Hol folytatódik a keresés?"), QStringLiteral("7"),
                        QStringLiteral("9"), false, QStringLiteral("egyet-lep")});
  Feladat v{FeladatFajta::Vegrehajtas, Panel::KMP, 23, 25, 2, 61.5, {}};
  v.valaszok.push_back({QStringLiteral("1. lépés"), QStringLiteral("5"), QStringLiteral("5"), true, {}});
  // A tab, a control character, an empty answer and a lone backslash, each of which the writer has
  // to escape.
  v.valaszok.push_back({QStringLiteral("tab\tés \x01"), QString(), QStringLiteral("\\"), false, {}});
  // No search at all, so this task is written without a "kereses" key.
  Feladat c{FeladatFajta::Cel, std::nullopt, 1, 1, 0, 0, {}};
  e.feladatok = {k, v, c, {FeladatFajta::Dia, Panel::KMP, 0, 0, 0, 0.5, {}}};
  return e;
}

// Writing to disk and reading back must give an equal result, so every field survives the trip,
// the escaped texts and fractional seconds included.
TEST(Eredmeny, WrittenFileReadsBackWhole) {
  QTemporaryDir d;
  const Eredmeny e = Minta();
  EgeszenIr(d.filePath(QStringLiteral("a.szkeredmeny")), EredmenyJson(e));
  EXPECT_EQ(EredmenyOlvas(d.filePath(QStringLiteral("a.szkeredmeny"))), e);
  // No task at all is a file too.
  Eredmeny ures = e;
  ures.feladatok.clear();
  // The second argument is only the path that error messages name; no file is read.
  EXPECT_EQ(EredmenyBol(EredmenyJson(ures), QStringLiteral("u")), ures);
}

// Whole text fragments are compared, so the layout is tested along with the values: top-level keys
// on their own lines with a two-space indent, each task on one line, keys in a fixed order.
TEST(Eredmeny, FileHasTheDocumentedFormat) {
  const QByteArray j = EredmenyJson(Minta());
  EXPECT_TRUE(j.startsWith("{\n  \"szovegkeresesek-eredmeny\": 1,\n  \"tanulo\": {\"nev\": "));
  EXPECT_TRUE(j.contains("\"azonosito\": \"anna@iskola.hu\"},"));
  // SHA-256 of "abc", and the lesson's file name without its folder.
  EXPECT_TRUE(j.contains("\"lecke\": {\"cim\": \"Kötőjeles sortörés\", \"fajl\": \"kotojel.szklecke\", "
                         "\"kivonat\": \"ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad\"}"));
  EXPECT_TRUE(j.contains("\"kezdet\": \"2026-12-17T10:02:11+01:00\",\n  \"vege\": \"2026-12-17T10:40:53+01:00\""));
  EXPECT_TRUE(j.contains(
      "{\"fajta\": \"kerdez\", \"kereses\": \"bm\", \"jo\": 0, \"osszes\": 1, \"javitott\": 0, "
      "\"masodperc\": 4.2, \"valaszok\": [{\"kerdes\": \"BM: Hol folytatódik a keresés?\", "
      "\"valasz\": \"7\", \"helyes\": \"9\", \"jo\": false, \"tevhit\": \"egyet-lep\"}]}"));
  // A right answer has no tag; a goal about both searches no search.
  EXPECT_TRUE(j.contains("\"helyes\": \"5\", \"jo\": true}"));
  EXPECT_TRUE(j.contains("{\"fajta\": \"cel\", \"jo\": 1,"));
  EXPECT_TRUE(j.contains(R"("kerdes": "tab\tés \u0001", "valasz": "", "helyes": "\\")"));
  // The last task has an empty answer list, so the file ends with its closing brackets, the task
  // array's bracket, the outer brace and a newline.
  EXPECT_TRUE(j.endsWith("]}\n  ]\n}\n"));
  // UTC is written with its offset, as every other zone.
  EXPECT_EQ(IdoSzoveg(QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5), QTimeZone::utc())),
            QStringLiteral("2026-01-02T03:04:05+00:00"));
}

// A valid file with one part replaced.
QByteArray Csere(const char* mit, const char* mire) {
  // Only the first occurrence is replaced, so each searched part must pick out one place in the
  // sample's output, as "jo": 23 does for the second task.
  QByteArray j = EredmenyJson(Minta());
  const qsizetype i = j.indexOf(mit);
  EXPECT_GE(i, 0) << mit;
  return j.replace(i, qsizetype(strlen(mit)), mire);
}

// Each case must throw EredmenyHiba with a reason that contains the expected words; byte positions
// count from 1, so in {"a": 1} x the stray x is the 10th byte.
TEST(Eredmeny, EveryBadFileIsRefusedWithItsReason) {
  const struct {
    QByteArray json;
    const char* ok;
  } esetek[] = {
      {"{\"szovegkeresesek-eredmeny\": 1,", "nem JSON (a "},
      {"[1]", "nem egy JSON-objektum"},
      // JSON itself, strictly: every fault with its byte.
      {"{\"a\": 1} x", "nem JSON (a 10. bájtnál): az érték után még van valami"},
      {"{\"a\": 01}", "nem JSON (a 8. bájtnál): váratlan karakter"},
      {"{\"a\": -}", "nem JSON (a 7. bájtnál): hibás szám"},
      {"{\"a\": \"x\ty\"}", "nem JSON (a 9. bájtnál): vezérlőkarakter egy szövegben"},
      {"{\"a\": \"\\q\"}", "nem JSON (a 8. bájtnál): hibás \\ jelsorozat"},
      {"{\"a\": \"\\ud800\"}", "hibás \\ jelsorozat"},
      {"{\"a\": \"\xC3\x28\"}", "érvénytelen UTF-8"},
      {"{\"a\": [1, 2,]}", "váratlan karakter"},
      {"{\"a\": tru}", "váratlan karakter"},
      {"{\"a\" 1}", "váratlan karakter"},
      {"{1: 1}", "kulcs helyett más áll"},
      {"{\"a\": [", "a szöveg idő előtt véget ér"},
      {QByteArray(300, '[') + QByteArray(300, ']'), "túl mélyen egymásba ágyazott"},
      // A later fault of syntax, or of the version, goes before a key's.
      {Csere("\"fajta\": \"kerdez\"", "\"fajta\": \"kviz\"") + "x", "az érték után még van valami"},
      {Csere("\"szovegkeresesek-eredmeny\": 1,", "") .replace("\n  ]\n}", "\n  ], \"szovegkeresesek-eredmeny\": 9\n}").replace("\"fajta\": \"kerdez\"", "\"fajta\": \"kviz\""),
       "9. változata újabb"},
      {"{}", "hiányzik belőle a „szovegkeresesek-eredmeny” kulcs"},
      {Csere("\"szovegkeresesek-eredmeny\": 1", "\"szovegkeresesek-eredmeny\": \"1\""), "pozitív egész szám"},
      {Csere("\"szovegkeresesek-eredmeny\": 1", "\"szovegkeresesek-eredmeny\": 2"), "2. változata újabb"},
      {Csere("\"tanulo\"", "\"diak\""), "hiányzik a „tanulo” kulcs"},
      {Csere("\"azonosito\": \"anna@iskola.hu\"", "\"azonosito\": \" \""), "tanuló: az „azonosito” üres"},
      {Csere("\"azonosito\": \"anna@iskola.hu\"", "\"azonosito\": 7"), "tanuló: a „azonosito” értéke nem szöveg"},
      {Csere("\"kivonat\": \"ba", "\"kivonat\": \"BA"), "lecke: a „kivonat” értéke nem SHA-256"},
      {Csere("10:02:11+01:00", "tegnap"), "a „kezdet” értéke nem ISO 8601 időpont: 2026-12-17Ttegnap"},
      {Csere("\"feladatok\": [", "\"feladatok\": 3, \"x\": ["), "a „feladatok” értéke nem JSON-tömb"},
      {Csere("\"fajta\": \"kerdez\"", "\"fajta\": \"kviz\""), "1. feladat: ismeretlen feladatfajta: „kviz”"},
      {Csere("\"kereses\": \"bm\"", "\"kereses\": \"BM\""), "1. feladat: a „kereses” értéke kmp vagy bm legyen"},
      {Csere("\"jo\": 23, \"osszes\": 25", "\"jo\": 26, \"osszes\": 25"), "2. feladat: több a jó válasz (26), mint az összes (25)"},
      {Csere("\"javitott\": 2", "\"javitott\": -2"), "2. feladat: a „javitott” értéke nemnegatív egész"},
      {Csere("\"javitott\": 2", "\"javitott\": 2.5"), "2. feladat: a „javitott” értéke nemnegatív egész"},
      {Csere("\"masodperc\": 4.2", "\"masodperc\": \"4.2\""), "1. feladat: a „masodperc” értéke nemnegatív szám"},
      {Csere(", \"valaszok\": [{", ", \"valasz\": [{"), "1. feladat: hiányzik a „valaszok” kulcs"},
      {Csere("\"jo\": false, \"tevhit\"", "\"jo\": 0, \"tevhit\""), "1. feladat, 1. válasz: a „jo” értéke true vagy false"},
      {Csere("\"tevhit\": \"egyet-lep\"", "\"tevhit\": \"\""), "1. feladat, 1. válasz: a „tevhit” értéke üres"},
      {Csere("\"helyes\": \"5\"", "\"helyes\": 5"), "2. feladat, 1. válasz: a „helyes” értéke nem szöveg"},
  };
  for (const auto& c : esetek) {
    try {
      // A case that parses is reported under its expected reason, and the loop still goes on to
      // the next case.
      EredmenyBol(c.json, QStringLiteral("/m/x.szkeredmeny"));
      ADD_FAILURE() << "read: " << c.ok;
    } catch (const EredmenyHiba& h) {
      // Only containment is checked, so a case can name just the telling part of a longer message,
      // as the surrogate case does without its byte position.
      EXPECT_TRUE(h.ok().contains(QString::fromUtf8(c.ok))) << h.ok().toStdString() << " / " << c.ok;
      EXPECT_EQ(h.ut(), QStringLiteral("/m/x.szkeredmeny"));
      // The full message is the path, a colon and a blank, then the reason.
      EXPECT_EQ(h.uzenet(), QStringLiteral("/m/x.szkeredmeny: ") + h.ok());
    }
  }
}

// A missing file and a folder give the same short reason, and a named pipe must be refused by its
// kind, since reading one would wait for a writer.
TEST(Eredmeny, UnreadableFilesAreRefused) {
  QTemporaryDir d;
  // Gives the thrown reason, or an empty string when the read succeeds, so an unexpected success
  // shows as a plain mismatch.
  const auto ok = [](const QString& ut) {
    try {
      EredmenyOlvas(ut);
    } catch (const EredmenyHiba& h) {
      return h.ok();
    }
    return QString();
  };
  EXPECT_EQ(ok(d.filePath(QStringLiteral("nincs.szkeredmeny"))), QStringLiteral("a fájl nem olvasható"));
  EXPECT_EQ(ok(d.path()), QStringLiteral("a fájl nem olvasható"));
  const QString cso = d.filePath(QStringLiteral("cso.szkeredmeny"));
  ASSERT_EQ(mkfifo(QFile::encodeName(cso).constData(), 0600), 0);
  EXPECT_TRUE(ok(cso).startsWith(QStringLiteral("nem közönséges fájl")));
}

// A single-answer guess on the BM search: jo equal to 1 makes the answer right, and the task
// counts that same jo out of 1.
Feladat Tipp(std::int64_t jo) {
  return {FeladatFajta::Tipp, Panel::BM, jo, 1, 0, 3.0,
          {{QStringLiteral("Tipp"), QStringLiteral("12"), QStringLiteral("14"), jo == 1, {}}}};
}

// The first append creates the file; the second reads it, adds its task and writes it again, and
// the result it returns must equal what is then read back.
TEST(Eredmeny, AppendingKeepsEveryAttemptAndTheFirstStart) {
  QTemporaryDir d;
  const QString ut = d.filePath(QStringLiteral("l_anna.szkeredmeny"));
  const Tanulo anna{QStringLiteral("Anna"), QStringLiteral("anna@iskola.hu")};
  const LeckeAdat lecke = LeckeAdatai(QStringLiteral("L"), QStringLiteral("l.szklecke"), "x");
  const QDateTime t1 = Ido("2026-12-17T10:00:00.750+01:00"), t2 = Ido("2026-12-17T10:05:09+01:00");

  FeladatHozzafuz(ut, anna, lecke, Tipp(0), t1);
  // The student renamed herself; another lesson entry does not replace the first.
  const Eredmeny e = FeladatHozzafuz(ut, {QStringLiteral("Kiss Anna"), anna.azonosito},
                                     LeckeAdat{}, Tipp(1), t2);
  EXPECT_EQ(EredmenyOlvas(ut), e);
  EXPECT_EQ(e.tanulo.nev, QStringLiteral("Kiss Anna"));
  EXPECT_EQ(e.lecke, lecke);
  // The start is t1 cut to whole seconds, its 750 ms dropped; the end is the second call's time.
  EXPECT_EQ(e.kezdet, Ido("2026-12-17T10:00:00+01:00"));  // to the second
  EXPECT_EQ(e.vege, t2);
  ASSERT_EQ(e.feladatok.size(), 2u);
  EXPECT_EQ(e.feladatok[0], Tipp(0));
  EXPECT_EQ(e.feladatok[1], Tipp(1));

  // Another student's file, or one that is no result file, stays as it is.
  const QByteArray elotte = Tartalom(ut);
  // Same file, another identifier: refused, and the file stays byte for byte.
  EXPECT_THROW(FeladatHozzafuz(ut, {QStringLiteral("Béla"), QStringLiteral("bela")}, lecke, Tipp(1), t2),
               EredmenyHiba);
  const QString rossz = d.filePath(QStringLiteral("rossz.szkeredmeny"));
  // An object cut off before its end is refused rather than written over.
  Fajlba(rossz, "{\"szovegkeresesek-eredmeny\": 1");
  EXPECT_THROW(FeladatHozzafuz(rossz, anna, lecke, Tipp(1), t2), EredmenyHiba);
  EXPECT_EQ(Tartalom(ut), elotte);
  EXPECT_EQ(Tartalom(rossz), "{\"szovegkeresesek-eredmeny\": 1");
}

// A full disk, as a write meets it: every write past the limit fails.
struct Fajlkorlat {
  // The limit in force before, put back when the object goes.
  rlimit regi{};
  explicit Fajlkorlat(rlim_t bajt) {
    // With SIGXFSZ ignored, a write past the limit fails with an error instead of ending the test
    // process.
    signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &regi);
    rlimit r = regi;
    // Only the soft limit is lowered, so the destructor can raise it back again.
    r.rlim_cur = bajt;
    setrlimit(RLIMIT_FSIZE, &r);
  }
  ~Fajlkorlat() { setrlimit(RLIMIT_FSIZE, &regi); }
};

// A failed append throws with the path and a "nem írható: " reason, and the old file stays as it
// was.
TEST(Eredmeny, FailedWriteLeavesTheOldFileWhole) {
  QTemporaryDir d;
  const QString ut = d.filePath(QStringLiteral("a.szkeredmeny"));
  const Tanulo anna{QStringLiteral("Anna"), QStringLiteral("anna")};
  FeladatHozzafuz(ut, anna, {}, Tipp(1), Ido("2026-12-17T10:00:00+01:00"));
  const QByteArray elotte = Tartalom(ut);
  {
    // The limit holds only inside this block, so the old content is read back afterwards under the
    // normal limit.
    const Fajlkorlat tele(rlim_t(elotte.size()) + 10);  // room for less than the new file
    try {
      FeladatHozzafuz(ut, anna, {}, Tipp(0), Ido("2026-12-17T10:01:00+01:00"));
      ADD_FAILURE() << "written on a full disk";
    } catch (const EredmenyHiba& h) {
      EXPECT_EQ(h.ut(), ut);
      EXPECT_TRUE(h.ok().startsWith(QStringLiteral("nem írható: "))) << h.ok().toStdString();
    }
  }
  EXPECT_EQ(Tartalom(ut), elotte);
  // No other file, whole or partial, is left beside the result.
  EXPECT_EQ(QDir(d.path()).entryList(QDir::Files), QStringList{QStringLiteral("a.szkeredmeny")});

  // A folder that cannot be written: one under a file, and, where
  // permissions bind (not as root), a read-only one.
  EXPECT_THROW(EgeszenIr(ut + QStringLiteral("/b.szkeredmeny"), "{}"), EredmenyHiba);
  EXPECT_EQ(Tartalom(ut), elotte);
  // Root ignores permission bits, so the read-only folder is tried only for other users.
  if (geteuid() != 0) {
    // 0555 forbids creating or renaming entries in the folder, though the file itself stays
    // writable.
    ASSERT_EQ(chmod(QFile::encodeName(d.path()).constData(), 0555), 0);
    EXPECT_THROW(FeladatHozzafuz(ut, anna, {}, Tipp(0), Ido("2026-12-17T10:01:00+01:00")), EredmenyHiba);
    // Write permission comes back so that QTemporaryDir can remove the folder.
    chmod(QFile::encodeName(d.path()).constData(), 0755);
    EXPECT_EQ(Tartalom(ut), elotte);
  }
}

// The name is the lesson's base name without .szklecke or, with no lesson, the date as yyyy-MM-dd,
// then an underscore, the identifier and .szkeredmeny; in the identifier the outer blanks are
// dropped and every blank and each of / : * ? " becomes an underscore, while the lesson's blank
// stays.
TEST(Eredmeny, FileNamesComeFromLessonOrDateAndIdentifier) {
  const QDate nap(2026, 12, 17);
  const struct {
    const char *azon, *lecke, *nev;
  } esetek[] = {
      {"anna@iskola.hu", "/a/b/bm lecke.szklecke", "bm lecke_anna@iskola.hu.szkeredmeny"},
      {"anna@iskola.hu", "", "2026-12-17_anna@iskola.hu.szkeredmeny"},
      {" 12/B:3 *?\"", "", "2026-12-17_12_B_3____.szkeredmeny"},
      {"kiss.béla+x", "x.y.szklecke", "x.y_kiss.béla+x.szkeredmeny"},
  };
  // The name part of the student is left empty, since only the identifier goes into the file name.
  for (const auto& c : esetek)
    EXPECT_EQ(EredmenyFajlNev({QString(), QString::fromUtf8(c.azon)}, QString::fromUtf8(c.lecke), nap),
              QString::fromUtf8(c.nev));
}

}  // namespace
}  // namespace szk
