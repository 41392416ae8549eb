// Writing a file whole or not at all, and reading one bounded: every hostile
// place (a full file system, a file-size limit, a read-only folder, a pipe,
// a device, symbolic links, a name that is not UTF-8) leaves the earlier
// file byte for byte as it was and tells why, naming the file readably.
#include "szovegbe/mentes.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <iostream>
#include <QElapsedTimer>
#include <QSettings>

#include "helyek.h"
#include "szovegbe/beallitastar.h"
#include "szovegbe/betoltes.h"
#include "szovegbe/fajlnev.h"

namespace szk {
namespace {

using teszt::Fajta;
using teszt::Helyek;
using teszt::Ir;
using teszt::Olvas;
using teszt::RegiTartalom;

// A new content larger than the full file system's free 4 KiB.
QByteArray UjTartalom() { return QByteArray(15715, 'u'); }

// Both ways of writing: bytes, and a writer into a device.
const std::vector<std::pair<const char*, std::function<void(const QString&, const QByteArray&)>>> kIrok = {
    {"bájtok", [](const QString& ut, const QByteArray& b) { FajltIr(ut, b); }},
    {"író", [](const QString& ut, const QByteArray& b) {
       FajltIr(ut, [&](QIODevice& d) { return d.write(b) == b.size(); });
     }},
};

TEST(Mentes, EveryHostilePlaceLeavesTheEarlierFileAndSaysWhy) {
  for (const auto& [irasNev, ir] : kIrok) {
    Helyek h;
    for (const Helyek::Eset& e : h.Esetek(FajlnevBol)) {
      SCOPED_TRACE(std::string(irasNev) + ": " + e.nev);
      try {
        ir(e.ut, UjTartalom());
        ADD_FAILURE() << "written";
      } catch (const MentesiHiba& hiba) {
        EXPECT_TRUE(hiba.uzenet().contains(e.uzenet)) << hiba.uzenet().toStdString();
        EXPECT_TRUE(hiba.uzenet().contains(FajlnevMutat(e.ut))) << hiba.uzenet().toStdString();
        EXPECT_FALSE(hiba.uzenet().contains(QChar(0xfffd))) << hiba.uzenet().toStdString();
        // The table of what each place gave, for the record.
        std::cout << irasNev << " | " << e.nev << " | " << hiba.uzenet().toStdString() << "\n";
      }
      EXPECT_TRUE(e.valtozatlan());
    }
  }
}

// Without a mountable file system the file-size limit is the full disk:
// the short write before the failed one is noticed, and nothing replaces
// the earlier file.
TEST(Mentes, AFileSizeLimitLeavesTheEarlierFile) {
  Helyek h;
  const QString ut = h.Gyoker() + QStringLiteral("/cel.dat");
  const int kod = teszt::Korlattal(4096, [&] {
    try {
      FajltIr(ut, UjTartalom());
      return 1;
    } catch (const MentesiHiba& hiba) {
      return hiba.ok() == MentesiHiba::Ok::Hely && hiba.uzenet().contains(QStringLiteral("nagyobb lenne")) &&
                     hiba.uzenet().contains(QStringLiteral("A korábbi fájl változatlan"))
                 ? 0
                 : 2;
    }
  });
  EXPECT_EQ(kod, 0);
  EXPECT_EQ(Olvas(ut), RegiTartalom());
  EXPECT_EQ(QDir(h.Gyoker()).entryList({QStringLiteral(".cel*")}, QDir::Hidden | QDir::Files), QStringList());
}

TEST(Mentes, AGoodSaveReplacesKeepsLinksAndModesAndLeavesNothingElse) {
  Helyek h;
  const QString g = h.Gyoker();
  for (const auto& [irasNev, ir] : kIrok) {
    SCOPED_TRACE(irasNev);
    // Over an earlier file: its permissions stay.
    ASSERT_TRUE(Ir(g + QStringLiteral("/cel.dat"), RegiTartalom()));
    ::chmod(QFile::encodeName(g + QStringLiteral("/cel.dat")).constData(), 0640);
    ir(g + QStringLiteral("/cel.dat"), UjTartalom());
    EXPECT_EQ(Olvas(g + QStringLiteral("/cel.dat")), UjTartalom());
    struct stat st {};
    ::stat(QFile::encodeName(g + QStringLiteral("/cel.dat")).constData(), &st);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    // Through a link: the link stays, the file it names is written.
    ir(g + QStringLiteral("/link.dat"), "linken at");
    EXPECT_EQ(Fajta(g + QStringLiteral("/link.dat")), mode_t(S_IFLNK));
    EXPECT_EQ(Olvas(g + QStringLiteral("/cel.dat")), QByteArray("linken at"));
    // A name that is not UTF-8: the bytes as given.
    ir(FajlnevBol(h.Latin2Nev()), "tükör");
    struct stat l2 {};
    EXPECT_EQ(::stat(h.Latin2Nev().constData(), &l2), 0);
    // An empty file is a file too.
    ir(g + QStringLiteral("/ures.dat"), QByteArray());
    EXPECT_TRUE(QFile::exists(g + QStringLiteral("/ures.dat")));
    EXPECT_EQ(Olvas(g + QStringLiteral("/ures.dat")), QByteArray());
  }
  EXPECT_EQ(QDir(g).entryList({QStringLiteral(".*.??????")}, QDir::Hidden | QDir::Files), QStringList());
}

TEST(Mentes, AFailedWriterWritesNothing) {
  Helyek h;
  const QString ut = h.Gyoker() + QStringLiteral("/cel.dat");
  try {
    FajltIr(ut, [](QIODevice& d) {
      d.write("fél");
      return false;
    });
    ADD_FAILURE() << "written";
  } catch (const MentesiHiba& hiba) {
    EXPECT_EQ(hiba.ok(), MentesiHiba::Ok::Tartalom);
    EXPECT_TRUE(hiba.uzenet().contains(QStringLiteral("A korábbi fájl változatlan")));
  }
  EXPECT_EQ(Olvas(ut), RegiTartalom());
}

// --- Reading -----------------------------------------------------------------

TEST(Beolvasas, OnlyARegularFileIsReadAndNothingWaits) {
  Helyek h;
  const QString g = h.Gyoker();
  Ir(g + QStringLiteral("/nagy.dat"), QByteArray(2000, 'n'));
  struct Eset {
    const char* nev;
    QString ut;
    BetoltesiHiba::Fajta fajta;
  };
  const std::vector<Eset> esetek = {
      {"cső", g + QStringLiteral("/cso.dat"), BetoltesiHiba::Fajta::NemFajl},
      {"eszköz", QStringLiteral("/dev/zero"), BetoltesiHiba::Fajta::NemFajl},
      {"link eszközre", g + QStringLiteral("/eszkozlink.dat"), BetoltesiHiba::Fajta::NemFajl},
      {"sehova sem mutató link", g + QStringLiteral("/arva.dat"), BetoltesiHiba::Fajta::Megnyitas},
      {"mappa", g + QStringLiteral("/mappa.dat"), BetoltesiHiba::Fajta::Megnyitas},
      {"olvasáskor készülő fájl", QStringLiteral("/proc/self/status"), BetoltesiHiba::Fajta::Valtozott},
      {"a korlátnál nagyobb", g + QStringLiteral("/nagy.dat"), BetoltesiHiba::Fajta::TulNagy},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    QElapsedTimer ido;
    ido.start();
    try {
      FajlBeolvas(e.ut, 1000);
      ADD_FAILURE() << "read";
    } catch (const BetoltesiHiba& hiba) {
      EXPECT_EQ(hiba.fajta(), e.fajta) << hiba.what();
    }
  }
  EXPECT_EQ(Fajta(g + QStringLiteral("/cso.dat")), mode_t(S_IFIFO));
  // A Latin-2 name reads, by its bytes or by the name Qt's dialog shows.
  const int fd = ::open(h.Latin2Nev().constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::write(fd, "tukor", 5), 5);
  ::close(fd);
  EXPECT_EQ(FajlBeolvas(FajlnevBol(h.Latin2Nev()), 1000), "tukor");
  EXPECT_EQ(FajlBeolvas(QFile::decodeName(h.Latin2Nev()), 1000), "tukor");
}

TEST(Fajlnev, EveryByteNameComesBackAndShowsReadably) {
  const std::vector<std::pair<QByteArray, QString>> esetek = {
      {"szoveg.txt", QStringLiteral("szoveg.txt")},
      {"t\xc3\xbck\xc3\xb6r.txt", QStringLiteral("tükör.txt")},     // UTF-8
      {"t\xfck\xf6r.txt", QStringLiteral("tükör.txt")},             // Latin-2
      {"\xf5r\xfb", QStringLiteral("őrű")},                        // Latin-2 ő, ű
      {"vegyes-\xc3\xa1-\xe1", QStringLiteral("vegyes-á-á")},      // both in one name
      {"csonka\xc3", QStringLiteral("csonkaĂ")},                  // a sequence cut short
      {"\xed\xa0\x80", QStringLiteral("í\u00a0€")},               // a surrogate's bytes
      {"/a/\xff/b", QStringLiteral("/a/˙/b")},
  };
  for (const auto& [bajtok, mutatva] : esetek) {
    SCOPED_TRACE(bajtok.toStdString());
    const QString nev = FajlnevBol(bajtok);
    EXPECT_EQ(FajlnevBajtok(nev), bajtok);
    EXPECT_EQ(FajlnevMutat(nev), mutatva);
  }
}

// --- Settings ------------------------------------------------------------------

TEST(Beallitasok, ReadWhatQSettingsWritesAndTheOtherWayRound) {
  QTemporaryDir d;
  const QString ut = d.filePath(QStringLiteral("b.conf"));
  const QStringList ertekek = {
      QStringLiteral("/home/tanar/leckék"), QStringLiteral("egy, kettő; három=négy"),
      QStringLiteral(" szóköz elöl és hátul "), QStringLiteral("\"idézet\" és \\ per"),
      QStringLiteral("@kukac"), QStringLiteral("sor\nvége\ttab"), QStringLiteral("\x01" "0a"),
      QStringLiteral("字"), QString()};
  {
    QSettings s(ut, QSettings::IniFormat);
    for (int i = 0; i < ertekek.size(); ++i) s.setValue(QStringLiteral("k%1").arg(i), ertekek[i]);
    s.setValue(QStringLiteral("igen"), true);
    s.setValue(QStringLiteral("szam"), 150);
  }
  {
    const BeallitasTar t(ut);
    EXPECT_TRUE(t.Hiba().isEmpty());
    for (int i = 0; i < ertekek.size(); ++i)
      EXPECT_EQ(t.value(QStringLiteral("k%1").arg(i)).toString(), ertekek[i]) << i;
    EXPECT_TRUE(t.value(QStringLiteral("igen")).toBool());
    EXPECT_EQ(t.value(QStringLiteral("szam")).toInt(), 150);
  }
  QFile::remove(ut);
  {
    BeallitasTar t(ut);
    for (int i = 0; i < ertekek.size(); ++i) t.setValue(QStringLiteral("k%1").arg(i), ertekek[i]);
    t.setValue(QStringLiteral("igen"), true);
    EXPECT_TRUE(t.sync());
  }
  const QSettings s(ut, QSettings::IniFormat);
  for (int i = 0; i < ertekek.size(); ++i)
    EXPECT_EQ(s.value(QStringLiteral("k%1").arg(i)).toString(), ertekek[i]) << i;
  EXPECT_TRUE(s.value(QStringLiteral("igen")).toBool());
}

TEST(Beallitasok, ASpecialFileIsRefusedAtOnceAndNeverReplaced) {
  Helyek h;
  const QString g = h.Gyoker();
  for (const QString& ut : {g + QStringLiteral("/cso.dat"), g + QStringLiteral("/eszkozlink.dat")}) {
    SCOPED_TRACE(ut.toStdString());
    const mode_t elotte = Fajta(ut), celElotte = Fajta(QFileInfo(ut).canonicalFilePath());
    BeallitasTar t(ut);  // a pipe would block here for ever
    EXPECT_TRUE(t.Hiba().contains(QStringLiteral("alapbeállításokkal"))) << t.Hiba().toStdString();
    EXPECT_TRUE(t.Hiba().contains(QStringLiteral("nem is írja felül")));
    t.setValue(QStringLiteral("tempo"), 5);
    EXPECT_TRUE(t.sync());
    EXPECT_EQ(Fajta(ut), elotte);
    EXPECT_EQ(Fajta(QFileInfo(ut).canonicalFilePath()), celElotte);
  }
}

TEST(Beallitasok, OverLongAndHugeAreDroppedAndAnUnchangedFileIsNotWritten) {
  QTemporaryDir d;
  const QString ut = d.filePath(QStringLiteral("b.conf"));
  // A value over the limit is dropped, the others kept.
  Ir(ut, "[General]\nmappa=" + QByteArray(kMaxBeallitasErtek + 1, 'm') + "\ntempo=3\n");
  {
    BeallitasTar t(ut);
    EXPECT_FALSE(t.contains(QStringLiteral("mappa")));
    EXPECT_EQ(t.value(QStringLiteral("tempo")).toString(), QStringLiteral("3"));
    t.setValue(QStringLiteral("betoltesMappa"), QString(kMaxBeallitasErtek + 1, u'b'));
    EXPECT_FALSE(t.contains(QStringLiteral("betoltesMappa")));
    EXPECT_TRUE(t.sync());
  }
  EXPECT_EQ(Olvas(ut), QByteArray("[General]\ntempo=3\n"));
  // Unchanged: the same file, not written again.
  struct stat elotte {}, utana {};
  ::stat(QFile::encodeName(ut).constData(), &elotte);
  {
    BeallitasTar t(ut);
    t.setValue(QStringLiteral("tempo"), 3);
    EXPECT_TRUE(t.sync());
  }
  ::stat(QFile::encodeName(ut).constData(), &utana);
  EXPECT_EQ(elotte.st_ino, utana.st_ino);
  // A huge file: the defaults, said, and replaced by a small one at exit.
  Ir(ut, "[General]\n" + QByteArray(20 << 20, 'x'));
  {
    BeallitasTar t(ut);
    EXPECT_TRUE(t.Hiba().contains(QStringLiteral("túl nagy"))) << t.Hiba().toStdString();
    t.setValue(QStringLiteral("tempo"), 4);
    EXPECT_TRUE(t.sync());
  }
  EXPECT_EQ(Olvas(ut), QByteArray("[General]\ntempo=4\n"));
}

}  // namespace
}  // namespace szk
