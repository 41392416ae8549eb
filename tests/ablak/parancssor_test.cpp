// Reading the program's command line: what each one starts the window
// with, or why it is refused.
#include "ablak/parancssor.h"

#include <QtTest>

using szk::ParancssoriValasz;
using Mit = ParancssoriValasz::Mit;

// Data-driven tests of szk::ParancssorElemez: each row's arguments get the program name prepended,
// then the returned ParancssoriValasz is checked for its kind and either its start settings or how
// its text begins.
class ParancssorTest : public QObject {
  Q_OBJECT

 private slots:
  void starts_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("nyelv");
    // The test compares value_or(0), so 0 here means the zoom was left unset; an empty nyelv
    // likewise means no language was given.
    QTest::addColumn<int>("nagyitas");  // 0: none
    QTest::addColumn<bool>("alap");
    QTest::addColumn<QString>("lecke");
    QTest::newRow("nothing") << QStringList{} << "" << 0 << false << "";
    QTest::newRow("a lesson") << QStringList{"ora.szklecke"} << "" << 0 << false << "ora.szklecke";
    QTest::newRow("everything") << QStringList{"--nyelv",           "en",
                                               "--nagyitas",        "150",
                                               "--alapbeallitasok", "a.szklecke"}
                                << "en" << 150 << true << "a.szklecke";
    QTest::newRow("with =") << QStringList{"--nagyitas=300", "--nyelv=hu"} << "hu" << 300 << false
                            << "";
    // A repeated option is not refused: the later --nagyitas replaces the earlier one, so 120 then
    // 100 gives 100.
    QTest::newRow("the last zoom counts")
        << QStringList{"--nagyitas", "120", "--nagyitas", "100"} << "" << 100 << false << "";
    // Qt's -platform takes its value as a separate argument, so "offscreen" must not become the
    // lesson; only x.szklecke does.
    QTest::newRow("Qt's own options pass")
        << QStringList{"-platform", "offscreen", "-style=fusion", "-reverse", "x.szklecke"} << ""
        << 0 << false << "x.szklecke";
    // After "--" the next argument is a file name even though it starts with dashes.
    QTest::newRow("a file named like an option")
        << QStringList{"--", "--help"} << "" << 0 << false << "--help";
  }
  void starts() {
    QFETCH(QStringList, args);
    QFETCH(QString, nyelv);
    QFETCH(int, nagyitas);
    QFETCH(bool, alap);
    QFETCH(QString, lecke);
    // The list is passed as argv holds it, program name first, so each row lists only the real
    // arguments.
    args.prepend(QStringLiteral("szovegkereses"));
    const ParancssoriValasz v = szk::ParancssorElemez(args);
    QCOMPARE(v.mit, Mit::Indul);
    QCOMPARE(v.inditas.nyelv.value_or(QString()), nyelv);
    QCOMPARE(v.inditas.nagyitas.value_or(0), nagyitas);
    QCOMPARE(v.inditas.alapbeallitasok, alap);
    QCOMPARE(v.inditas.lecke, lecke);
  }

  void refusedOrAnswered_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<Mit>("mit");
    QTest::addColumn<QString>("szoveg");  // how the output begins
    QTest::newRow("help") << QStringList{"--help"} << Mit::Kiir << "Használat: szovegkereses [";
    // -h answers with help even when a lesson file follows it.
    QTest::newRow("-h") << QStringList{"-h", "a.szklecke"} << Mit::Kiir << "Használat: ";
    QTest::newRow("version") << QStringList{"--version"} << Mit::Kiir << "szovegkereses 0.";
    QTest::newRow("unknown") << QStringList{"--nagyit", "150"} << Mit::Hiba
                             << "szovegkereses: Ismeretlen kapcsoló: --nagyit\n";
    QTest::newRow("unknown, one dash")
        << QStringList{"-x"} << Mit::Hiba << "szovegkereses: Ismeretlen kapcsoló: -x\n";
    QTest::newRow("a second file") << QStringList{"a.szklecke", "b.szklecke"} << Mit::Hiba
                                   << "szovegkereses: Fölösleges argumentum: b.szklecke\n";
    QTest::newRow("zoom missing") << QStringList{"--nagyitas"} << Mit::Hiba
                                  << "szovegkereses: A(z) --nagyitas után hiányzik az érték.\n";
    // Each bad zoom value gets its own row named after it: 99 and 301 lie just outside 100 to 300,
    // 1e2 is refused though worth 100, and the empty string is "=" followed by nothing.
    for (const char* rossz : {"99", "301", "1e2", "", "százötven"})
      QTest::newRow(qPrintable(QStringLiteral("zoom %1").arg(rossz)))
          << QStringList{QStringLiteral("--nagyitas=%1").arg(QString::fromUtf8(rossz))} << Mit::Hiba
          << QStringLiteral(
                 "szovegkereses: A --nagyitas értéke 100 és 300 közötti egész szám "
                 "legyen: %1\n")
                 .arg(QString::fromUtf8(rossz));
    // The language is still checked when --help comes first, so an unknown one turns the help
    // answer into an error.
    QTest::newRow("language, as always")
        << QStringList{"--help", "--nyelv", "fr"} << Mit::Hiba
        << "szovegkereses: Ismeretlen nyelv a --nyelv után: „fr”. Választható: hu, en.\n";
  }
  void refusedOrAnswered() {
    QFETCH(QStringList, args);
    QFETCH(Mit, mit);
    QFETCH(QString, szoveg);
    args.prepend(QStringLiteral("szovegkereses"));
    const ParancssoriValasz v = szk::ParancssorElemez(args);
    QCOMPARE(v.mit, mit);
    // Only the start of the text is compared, so help and version output may go on; on failure the
    // whole text is printed.
    QVERIFY2(v.szoveg.startsWith(szoveg), qPrintable(v.szoveg));
  }
};

// QTEST_GUILESS_MAIN runs these tests under a QCoreApplication, with no widgets or window system
// needed.
QTEST_GUILESS_MAIN(ParancssorTest)
#include "parancssor_test.moc"
