// Lesson files: every text comes back byte for byte, the format's defaults
// and overrides hold, and every bad file is refused with a message that
// names the file and the fault.
#include "lecke/lecke.h"
#include "szovegbe/betoltes.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace szk {
namespace {

// Each test gets its own temporary folder. Fajl writes a file there and returns its path; an open
// failure is reported, but the path is still returned.
class LeckeTest : public ::testing::Test {
 protected:
  QTemporaryDir mappa;
  QString Ut(const char* nev) const { return mappa.filePath(QString::fromLatin1(nev)); }
  QString Fajl(const char* nev, const QByteArray& tartalom) const {
    QFile f(Ut(nev));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(tartalom);
    return f.fileName();
  }
};

// The string holds all 256 byte values once each, from 0 up to 255.
std::string MindenBajt() {
  std::string s;
  for (int i = 0; i < 256; ++i) s += char(i);
  return s;
}

TEST_F(LeckeTest, EveryTextRoundTripsByteForByte) {
  Lecke l;
  l.cim = QStringLiteral("Árvíztűrő „tükörfúrógép” 字");  // a title may hold any character
  l.megjegyzes = QStringLiteral("két\nsor");
  l.minta = "\xF5r\xFB";  // "őrű"
  // The upper pane holds every byte, including NUL and control bytes, so the round trip must keep
  // them all.
  l.kmp = MindenBajt();
  // The lower pane mixes CRLF, lone CR, lone LF and a hyphen before CRLF.
  l.bm = "sor\r\nmaganyos CR\rmaganyos LF\nke-\r\nres\r\n";
  l.tempo = 0;
  l.kerdez = 3;
  LeckeIr(l, Ut("a.szklecke"));
  EXPECT_EQ(LeckeOlvas(Ut("a.szklecke")), l);

  // The breaks are written as a teacher would write them by hand.
  const QByteArray json = LeckeJson(l);
  // The JSON shows the breaks as \r and \n escapes, not as raw control characters.
  EXPECT_TRUE(json.contains(R"("bm": "sor\r\nmaganyos CR\rmaganyos LF\nke-\r\nres\r\n")"));
  EXPECT_TRUE(json.startsWith("{\n  \"szovegkeresesek-lecke\": 1,"));

  // Both panes the same: one "szoveg", and it comes back in both.
  l.bm = l.kmp;
  l.tempo.reset();
  l.kerdez.reset();
  EXPECT_TRUE(LeckeJson(l).contains("\"szoveg\":"));
  EXPECT_FALSE(LeckeJson(l).contains("\"kmp\":"));
  EXPECT_FALSE(LeckeJson(l).contains("\"tempo\":"));
  EXPECT_EQ(LeckeBol(LeckeJson(l), Ut("b")), l);
}

TEST_F(LeckeTest, DefaultsOverridesAndUnknownKeys) {
  const QString ut = Ut("kezzel.szklecke");
  // Only the version: the pattern "abcde", both panes empty, nothing set.
  const Lecke ures = LeckeBol(R"({"szovegkeresesek-lecke": 1})", ut);
  EXPECT_EQ(ures, Lecke{});
  EXPECT_EQ(ures.minta, "abcde");

  // The unknown key "jovobeli" is ignored. "szoveg" fills the upper pane, while "bm" overrides the
  // lower one, and the UTF-8 letters become single bytes.
  const Lecke l = LeckeBol(R"({"szovegkeresesek-lecke": 1, "jovobeli": {"x": [1, 2]},
      "minta": "tűrő", "szoveg": "árvíztűrő", "bm": "tűrő\u0000x", "tempo": 300})",
                           ut);
  EXPECT_EQ(l.minta, "t\xFBr\xF5");
  EXPECT_EQ(l.kmp, "\xE1rv\xEDzt\xFBr\xF5");         // from "szoveg"
  EXPECT_EQ(l.bm, std::string("t\xFBr\xF5\0x", 6));  // its own, NUL included
  EXPECT_EQ(l.tempo, 300);
  // kerdez stays unset because the file never gives it.
  EXPECT_FALSE(l.kerdez);
}

TEST_F(LeckeTest, BadLessonsAreRefusedWithFileAndFault) {
  struct Eset {
    const char* nev;
    QByteArray json;
    const char* hiba;
  };
  const Eset esetek[] = {
      {"not JSON", "{\"szovegkeresesek-lecke\": 1,\n  \"minta\": }", "nem JSON (2. sor, "},
      {"empty file", "", "nem JSON"},
      {"an array", "[1]", "nem egy JSON-objektum"},
      {"no version", R"({"minta": "x"})", "hiányzik belőle a „szovegkeresesek-lecke” kulcs"},
      {"version as text", R"({"szovegkeresesek-lecke": "1"})",
       "a „szovegkeresesek-lecke” értéke pozitív egész szám legyen, nem \"1\""},
      {"version 0", R"({"szovegkeresesek-lecke": 0})", "pozitív egész szám legyen, nem 0"},
      {"version 1.5", R"({"szovegkeresesek-lecke": 1.5})", "pozitív egész szám legyen, nem 1.5"},
      {"newer version", R"({"szovegkeresesek-lecke": 3})", "3. változata újabb"},
      {"pattern a number", R"({"szovegkeresesek-lecke": 1, "minta": 5})",
       "a „minta” értéke nem szöveg, hanem 5"},
      {"title an object", R"({"szovegkeresesek-lecke": 1, "cim": {}})",
       "a „cim” értéke nem szöveg"},
      {"pane null", R"({"szovegkeresesek-lecke": 1, "kmp": null})", "a „kmp” értéke nem szöveg"},
      {"outside the code page", R"({"szovegkeresesek-lecke": 1, "szoveg": "ab字c"})",
       "a „szoveg” 3. karaktere (U+5B57) nincs meg a Windows-1250 kódlapon"},
      {"outside, beyond the BMP", R"({"szovegkeresesek-lecke": 1, "bm": "a😀"})",
       "a „bm” 2. karaktere (U+1F600)"},
      {"pattern too long",
       "{\"szovegkeresesek-lecke\": 1, \"minta\": \"" + QByteArray(32768, 'a') + "\"}",
       "a „minta” túl hosszú: 32768 karakter, legfeljebb 32767 lehet"},
      {"tempo too long", R"({"szovegkeresesek-lecke": 1, "tempo": 1001})",
       "a „tempo” értéke 0 és 1000 közötti egész szám legyen, nem 1001"},
      {"tempo as text", R"({"szovegkeresesek-lecke": 1, "tempo": "gyors"})",
       "a „tempo” értéke 0 és 1000 közötti egész szám legyen, nem \"gyors\""},
      {"questions every 4th", R"({"szovegkeresesek-lecke": 1, "kerdez": 4})",
       "a „kerdez” értéke 0 és 3 közötti egész szám legyen, nem 4"},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    // Every case overwrites the same file, so the message must carry that file's full path.
    const QString ut = Fajl("rossz.szklecke", e.json);
    try {
      LeckeOlvas(ut);
      ADD_FAILURE() << "read";
    } catch (const LeckeHiba& h) {
      EXPECT_TRUE(h.uzenet().startsWith(QStringLiteral("A lecke nem nyitható meg (%1): ").arg(ut)))
          << h.what();
      EXPECT_TRUE(h.uzenet().contains(QString::fromUtf8(e.hiba))) << h.what();
    }
  }
}

TEST_F(LeckeTest, UnreadableFilesAreRefused) {
  // mkfifo creates a named pipe, which must be refused as not being a regular file.
  ASSERT_EQ(::mkfifo(QFile::encodeName(Ut("cso")).constData(), 0600), 0);
  const std::pair<QString, const char*> esetek[] = {
      {Ut("nincs.szklecke"), "a fájl nem olvasható"},
      {mappa.path(), "a fájl nem olvasható"},
      {Ut("cso"), "nem közönséges fájl"},  // and no wait for a writer
  };
  for (const auto& [ut, hiba] : esetek) {
    SCOPED_TRACE(ut.toStdString());
    try {
      LeckeOlvas(ut);
      ADD_FAILURE() << "read";
    } catch (const LeckeHiba& h) {
      EXPECT_TRUE(h.uzenet().contains(ut)) << h.what();
      EXPECT_TRUE(h.uzenet().contains(QString::fromUtf8(hiba))) << h.what();
    }
  }
}

TEST_F(LeckeTest, AFailedSaveLeavesNothingBehind) {
  // A file named "fajl" makes the target's parent folder a file, so the save must fail.
  Fajl("fajl", "x");
  const QString ut = Ut("fajl/benne.szklecke");  // a folder that is a file
  try {
    LeckeIr(Lecke{}, ut);
    ADD_FAILURE() << "written";
  } catch (const LeckeHiba& h) {
    EXPECT_TRUE(h.uzenet().startsWith(QStringLiteral("A lecke nem menthető (%1): ").arg(ut)));
  }
  // After the failed save, the folder still holds only "fajl", with no partial or temporary file
  // left behind.
  EXPECT_EQ(QDir(mappa.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
            QStringList{QStringLiteral("fajl")});
}

// A lesson that opening would refuse is not written: a pane over the
// largest loadable text.
TEST_F(LeckeTest, ALessonTooLargeToOpenIsNotSaved) {
  Lecke l;
  // The upper pane is one byte over kMaxFajl, so the save is refused as too large and no file is
  // created.
  l.kmp.assign(std::size_t(kMaxFajl) + 1, 'a');
  const QString ut = Ut("nagy.szklecke");
  try {
    LeckeIr(l, ut);
    ADD_FAILURE() << "written";
  } catch (const LeckeHiba& h) {
    EXPECT_TRUE(h.uzenet().startsWith(QStringLiteral("A lecke nem menthető (%1): túl nagy").arg(ut)))
        << h.uzenet().toStdString();
  }
  EXPECT_FALSE(QFile::exists(ut));
}

}  // namespace
}  // namespace szk
