// A lesson's own exercise goals ("celok"): read, written and read back
// unchanged, and every bad goal refused with the file, the goal and the key.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cstdint>

#include "lecke/lecke.h"

namespace szk {
namespace {

TEST(LeckeCelok, OlvasasEsVisszairas) {
  // The first goal sets every optional key, including a pattern with a non-ASCII letter, a hyphen
  // and CRLF. The second goal is a bridge goal that has only a title.
  const QByteArray json = R"({"szovegkeresesek-lecke": 1, "minta": "abc",
    "celok": [
      {"azonosito": "rovid", "fajta": "hasonlitas", "kereses": "kmp", "viszony": "<=",
       "szam": 6, "hatokor": "elso", "minta": "ő-\r\n", "szoveg_min": 10},
      {"azonosito": "hid", "fajta": "athidalas", "kereses": "mindketto",
       "cim": "Találat a sortörésen át"}
    ]})";
  const Lecke l = LeckeBol(json, QStringLiteral("x.szklecke"));
  ASSERT_EQ(l.celok.size(), 2u);
  const CelLeiras& r = l.celok[0];
  EXPECT_EQ(r.azonosito, "rovid");
  EXPECT_EQ(r.fajta, CelFajta::Hasonlitas);
  EXPECT_EQ(r.kereses, CelKereses::KMP);
  EXPECT_EQ(r.viszony, Viszony::Legfeljebb);
  EXPECT_EQ(r.szam, 6);
  EXPECT_EQ(r.hatokor, Hatokor::Elso);
  EXPECT_EQ(r.minta, std::optional<std::string>("\xf5-\r\n"));  // ő is one byte
  EXPECT_EQ(r.szovegMin, 10);
  EXPECT_EQ(l.celok[1].cim, "Találat a sortörésen át");
  // Writing the lesson as JSON and reading it back must give an equal lesson, goals included.
  EXPECT_EQ(LeckeBol(LeckeJson(l), QStringLiteral("y")), l);
  // No goals, no key.
  Lecke ures = l;
  ures.celok.clear();
  EXPECT_FALSE(LeckeJson(ures).contains("celok"));
}

// Numbers keep their value: read as 64-bit integers, written as the same
// digits, never through a double (which turns 10000000000000001 into 1e+16),
// whether the file gave them as numbers or as strings; a saved lesson opens
// again to the same goals.
TEST(LeckeCelok, ASzamokEgeszSzamkentMaradnak) {
  // The temporary folder holds the file that each case writes and reads back, overwritten each
  // time.
  QTemporaryDir d;
  struct Eset {
    const char* szam;        // as the file writes "szam"
    const char* szovegMax;   // and "szoveg_max"
    std::int64_t vartSzam, vartMax;
  };
  // Each row gives "szam" and "szoveg_max" as JSON source text, together with the values expected
  // after reading. Quoted values test numbers given as strings, and the last row reaches both ends
  // of the 64-bit range.
  const Eset esetek[] = {
      {"0", "0", 0, 0},
      {"6", "5", 6, 5},
      {"9007199254740993", "9007199254740992", 9007199254740993, 9007199254740992},  // 2^53 + 1, 2^53
      {"\"10000000000000001\"", "\"9223372036854775807\"", 10000000000000001, INT64_MAX},
      {"10000000000000001", "9223372036854775807", 10000000000000001, INT64_MAX},
      {"-9223372036854775808", "9223372036854775806", INT64_MIN, INT64_MAX - 1},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.szam);
    const QByteArray json = QByteArray(R"({"szovegkeresesek-lecke": 1, "celok": [
      {"azonosito": "nagy", "fajta": "hasonlitas", "kereses": "kmp", "viszony": ">=", "szam": )") +
                            e.szam + R"(, "szoveg_max": )" + e.szovegMax + "}]}";
    Lecke l;
    // A LeckeHiba is recorded as a failure with its message, and that case is skipped so the other
    // rows still run.
    try {
      l = LeckeBol(json, QStringLiteral("x.szklecke"));
    } catch (const LeckeHiba& h) {
      ADD_FAILURE() << h.uzenet().toStdString();
      continue;
    }
    ASSERT_EQ(l.celok.size(), 1u);
    EXPECT_EQ(l.celok[0].szam, e.vartSzam);
    EXPECT_EQ(l.celok[0].szovegMax, e.vartMax);
    const QByteArray irva = LeckeJson(l);
    // The written "szam" must hold exactly the decimal digits of the value read.
    EXPECT_TRUE(irva.contains("\"szam\":" + QByteArray::number(qint64(e.vartSzam)))) << irva.toStdString();
    // No "e+" exponent may appear anywhere in the written JSON.
    EXPECT_FALSE(irva.contains("e+")) << irva.toStdString();
    const QString ut = d.filePath(QStringLiteral("nagy.szklecke"));
    // The round trip also goes through a file, using LeckeIr and LeckeOlvas rather than the
    // in-memory JSON.
    LeckeIr(l, ut);
    EXPECT_EQ(LeckeOlvas(ut), l);
  }
}

TEST(LeckeCelok, RosszCelok) {
  struct Eset {
    const char* celok;
    const char* hiba;
  };
  // Each row gives the value of "celok" and a fragment that the message must contain. Elements are
  // numbered from 1. A single goal with the id "athidalas" is refused with the duplicate-id
  // message.
  const Eset esetek[] = {
      {R"({})", "a „celok” értéke a célok tömbje legyen"},
      {R"([3])", "a „celok” 1. eleme nem objektum"},
      {R"([{"azonosito": "a", "fajta": "talalat"}, {"fajta": "talalat"}])",
       "a „celok” 2. eleméből hiányzik ez a kulcs: „azonosito”"},
      {R"([{"azonosito": "a", "fajta": "talalat", "szin": "piros"}])",
       "a „celok” 1. elemében ismeretlen kulcs: „szin”"},
      {R"([{"azonosito": "a", "fajta": "talalat", "szam": 1.5}])",
       "a „celok” 1. elemében a „szam” értéke nem szöveg és nem egész szám"},
      {R"([{"azonosito": "a", "fajta": "talalat", "viszony": "=="}])",
       "a „celok” 1. elemében a „viszony” értéke nem megfelelő: „==”"},
      {R"([{"azonosito": "a", "fajta": "talalat", "minta": "字"}])",
       "a „celok” 1. elemének mintájában olyan karakter van"},
      {R"([{"azonosito": "a", "fajta": "talalat"}, {"azonosito": "a", "fajta": "tobb"}])",
       "a „celok” között két cél azonosítója is „a”"},
      {R"([{"azonosito": "athidalas", "fajta": "talalat"}])",
       "a „celok” között két cél azonosítója is „athidalas”"},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.celok);
    const QByteArray json =
        QByteArray(R"({"szovegkeresesek-lecke": 1, "celok": )") + e.celok + "}";
    try {
      LeckeBol(json, QStringLiteral("rossz.szklecke"));
      // If reading succeeds, the row fails, because every case here must be refused.
      ADD_FAILURE() << "no error";
    } catch (const LeckeHiba& h) {
      // The message must start with the fixed prefix that names the file, followed by the fault
      // for that row.
      EXPECT_TRUE(h.uzenet().startsWith(QStringLiteral("A lecke nem nyitható meg (rossz.szklecke): ")))
          << h.uzenet().toStdString();
      EXPECT_TRUE(h.uzenet().contains(QString::fromUtf8(e.hiba))) << h.uzenet().toStdString();
    }
  }
}

}  // namespace
}  // namespace szk
