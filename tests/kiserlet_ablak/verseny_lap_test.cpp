// The race as a user meets it, in the experiment window: the pattern field's
// pattern over the chosen text, the two searches and a chosen variant one
// comparison a tick; start, pause, step and restart; the lead in words; the
// final counts those of the trace and of the variants' own counting; the
// exports. With SZK_KEPEK set, pictures of a race in both languages.
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <sstream>

#include "ablak/alap/alkalmazas.h"
#include "ablak/kiserlet/kiserletgomb.h"
#include "ablak/mezok/memo.h"
#include "ablak/talalo.h"
#include "kiserlet_ablak/futaskep_lap.h"
#include "kiserlet_ablak/kiserlet_ablak.h"
#include "kiserlet_ablak/verseny_lap.h"
#include "nyomkovetes/nyomkovetes.h"
#include "szovegbe/nyelv.h"
#include "kepadat_olvas.h"

using szk::KiserletAblak;
using szk::TfmTalalo;
using szk::VersenyLap;

namespace {

// The trace's last caption: the counter after "Keress!", then "Tovább!"
// until a command finds nothing, as in the panes.
qint64 Szamlalo(szk::Panel p, const std::string& minta, const std::string& szoveg) {
  // The trace is read as whitespace-separated words, and each word "felirat" is followed by a
  // counter read into c. Every later caption overwrites the one before, so the value returned is
  // the last caption in the trace. A trace with no caption gives 0.
  std::istringstream be(szk::Nyom(p, minta, szoveg, std::nullopt, {}));
  qint64 c = 0;
  for (std::string szo; be >> szo;)
    if (szo == "felirat") be >> c;
  return c;
}

}  // namespace

// Each test slot works on a fresh TfmTalalo made in init and deleted in cleanup. It fills that
// window's upper pane and pattern field, then builds a local KiserletAblak over w->Kiserlet() and
// drives its race page.
class VersenyLapTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    w = new TfmTalalo;
    // The pause unit is set to 0 before the window is shown, so every test starts from the same
    // setting.
    w->SzunetEgyseg(0);
    w->show();
    // The window must be exposed before any click or grab, or QTest events may not reach it.
    QVERIFY(QTest::qWaitForWindowExposed(w));
  }
  void cleanup() {
    // w is nulled after deletion, so no pointer to the old window survives until the next init
    // makes a new one.
    delete w;
    w = nullptr;
  }

  // Each row gives a pattern, a text and a combo index. "bridge" puts a hyphen and CRLF inside a
  // word, and "bridge before the text" starts the text with one. "text shorter" has a pattern
  // longer than the text. "hungarian" uses bytes above 0x7F, which fromLatin1 keeps as one
  // character each.
  void finalCountsAreTheTracesAndTheVariants_data() {
    QTest::addColumn<QByteArray>("minta");
    QTest::addColumn<QByteArray>("szoveg");
    QTest::addColumn<int>("valtozat");  // 1 + its index in kValtozatok
    // The pattern "aa" overlaps itself in "aaaaa", so the matches share characters.
    QTest::newRow("matches") << QByteArray("aa") << QByteArray("aaaaa") << 1;
    QTest::newRow("bridge") << QByteArray("alma") << QByteArray("egy al-\r\nma, almafa alatt alma") << 2;
    QTest::newRow("bridge before the text") << QByteArray("ab") << QByteArray("-\r\nb") << 3;
    QTest::newRow("long skips") << QByteArray("abcd") << QByteArray("xxxxxxxxxxxxxxxxxxxxabcd") << 4;
    QTest::newRow("text shorter") << QByteArray("almafa") << QByteArray("alma") << 1;
    QTest::newRow("hungarian") << QByteArray("r\xe9sz") << QByteArray("a r\xe9szek r\xe9sze, r\xe9sz") << 3;
  }
  void finalCountsAreTheTracesAndTheVariants() {
    QFETCH(QByteArray, minta);
    QFETCH(QByteArray, szoveg);
    QFETCH(int, valtozat);
    // The text goes straight into the upper pane and the pattern into the field, both before
    // KiserletAblak is built from w->Kiserlet().
    w->mmKMP->SzovegBeallit(szoveg.toStdString());
    w->edMinta->setText(QString::fromLatin1(minta));
    KiserletAblak k(&w->Kiserlet());
    k.show();
    QVERIFY(QTest::qWaitForWindowExposed(&k));
    k.tbLapok->setCurrentWidget(k.lpVerseny);
    VersenyLap* l = k.lpVerseny;
    // The combo index is one past the variant's index in kValtozatok, and the lookup below undoes
    // this with valtozat - 1.
    l->cbVersenyValtozat->setCurrentIndex(valtozat);
    // With the tempo at 0, QTRY_VERIFY polls Vege() until the race has ended, within that macro's
    // default timeout.
    l->sbVersenyTempo->setValue(0);
    QTest::mouseClick(l->btVersenyIndit, Qt::LeftButton);
    QTRY_VERIFY(l->nzVerseny->Vege());
    const auto& futok = l->nzVerseny->Futok();
    // The runners are, in order, the KMP search, the BM search and the chosen variant. Db(0),
    // Db(1) and Db(2) index them in that order.
    QCOMPARE(int(futok.size()), 3);
    const std::string m = minta.toStdString(), s = szoveg.toStdString();
    // The two searches' totals must equal the last caption of a trace of the same pane on the same
    // pattern and text. The variant's total must equal the comparison count that ValtozatFuttat
    // reports.
    QCOMPARE(l->nzVerseny->Db(0), Szamlalo(szk::Panel::KMP, m, s));
    QCOMPARE(l->nzVerseny->Db(1), Szamlalo(szk::Panel::BM, m, s));
    const szk::Valtozat v = szk::kValtozatok[std::size_t(valtozat - 1)];
    QCOMPARE(l->nzVerseny->Db(2), qint64(szk::ValtozatFuttat(v, m, s).hasonlitas));
    QCOMPARE(futok[2].nev, KiserletAblak::ValtozatFelirat(v));
    // Every runner has a place; the fewest comparisons come first.
    for (std::size_t i = 0; i < 3; ++i) {
      // elottem counts only runners with strictly fewer comparisons, so equal totals share a
      // place. For example, totals 5, 3, 5 give places 2, 1, 2.
      int elottem = 0;
      for (std::size_t j = 0; j < 3; ++j) elottem += l->nzVerseny->Db(j) < l->nzVerseny->Db(i);
      QCOMPARE(l->nzVerseny->Helyezes(i), 1 + elottem);
    }
    // Once the race has ended, stepping is off and the PNG export is on. exportsCarryTheRace shows
    // that the export is off before any race.
    QVERIFY(!l->btVersenyLepes->isEnabled());
    QVERIFY(k.btPng->isEnabled());
  }

  // Paused, each "Lépés" moves every runner by one comparison; "Újra" goes
  // back to the start; the lead is told in words and, at the end, is the
  // difference of the totals.
  void pauseStepRestartAndTheLead() {
    // The text is 24 'x' followed by "abcd", with "abcd" as the pattern, so the BM search skips
    // far while the KMP search compares at every position.
    w->mmKMP->SzovegBeallit("xxxxxxxxxxxxxxxxxxxxxxxxabcd");
    w->edMinta->setText(QStringLiteral("abcd"));
    KiserletAblak k(&w->Kiserlet());
    k.show();
    QVERIFY(QTest::qWaitForWindowExposed(&k));
    k.tbLapok->setCurrentWidget(k.lpVerseny);
    VersenyLap* l = k.lpVerseny;
    // Stepping is only possible once a race has started.
    QVERIFY(!l->btVersenyLepes->isEnabled());
    // Pause is a checkable button, and checking it before the start makes the race begin paused.
    QTest::mouseClick(l->btVersenySzunet, Qt::LeftButton);
    QVERIFY(l->btVersenySzunet->isChecked());
    QTest::mouseClick(l->btVersenyIndit, Qt::LeftButton);
    // While paused, the tick stays at 0, both at once and after 100 ms of event processing.
    QCOMPARE(l->nzVerseny->Tick(), 0);
    QTest::qWait(100);
    QCOMPARE(l->nzVerseny->Tick(), 0);  // paused: nothing moves
    // Three clicks give three ticks, and each search has then made exactly three comparisons.
    for (int i = 0; i < 3; ++i) QTest::mouseClick(l->btVersenyLepes, Qt::LeftButton);
    QCOMPARE(l->nzVerseny->Tick(), 3);
    QCOMPARE(l->nzVerseny->Db(0), 3);
    QCOMPARE(l->nzVerseny->Db(1), 3);
    // Three skip steps of 4 put the lower search far ahead.
    QVERIFY2(l->lbVerseny->text().contains(QStringLiteral("Most: a BM ")), qPrintable(l->lbVerseny->text()));
    // Restarting returns the tick to 0. The pause stays checked, so unchecking it below is what
    // lets the race run.
    QTest::mouseClick(l->btVersenyUjra, Qt::LeftButton);
    QCOMPARE(l->nzVerseny->Tick(), 0);
    l->sbVersenyTempo->setValue(0);
    QTest::mouseClick(l->btVersenySzunet, Qt::LeftButton);  // released: it runs to the end
    QTRY_VERIFY(l->nzVerseny->Vege());
    const qint64 kmp = l->nzVerseny->Db(0), bm = l->nzVerseny->Db(1);
    // The part of the label after its first ". " is the closing sentence, and it states the final
    // lead as kmp - bm.
    QVERIFY(bm < kmp);
    QCOMPARE(l->lbVerseny->text().section(QStringLiteral(". "), 1),
             QStringLiteral("Vége: a BM %1 hasonlítással előrébb.").arg(kmp - bm));
    // With fewer comparisons, BM takes place 1 and KMP place 2.
    QCOMPARE(l->nzVerseny->Helyezes(1), 1);
    QCOMPARE(l->nzVerseny->Helyezes(0), 2);
  }

  void exportsCarryTheRace() {
    w->mmKMP->SzovegBeallit("egy al-\r\nma, almafa alatt alma");
    w->edMinta->setText(QStringLiteral("alma"));
    KiserletAblak k(&w->Kiserlet());
    k.show();
    QVERIFY(QTest::qWaitForWindowExposed(&k));
    k.tbLapok->setCurrentWidget(k.lpVerseny);
    VersenyLap* l = k.lpVerseny;
    // Before a race has run, the PNG export is disabled.
    QVERIFY(!k.btPng->isEnabled());
    // The Horspool variant is picked with the same one-past-index rule as the data rows.
    l->cbVersenyValtozat->setCurrentIndex(1 + int(szk::Valtozat::Horspool));
    l->sbVersenyTempo->setValue(0);
    QTest::mouseClick(l->btVersenyIndit, Qt::LeftButton);
    QTRY_VERIFY(l->nzVerseny->Vege());
    QTemporaryDir dir;
    QString nev;
    // The callable ignores its argument and returns a path in the temporary folder named by nev,
    // which it captures by reference. Setting nev before each click therefore chooses the file
    // that export writes.
    k.mentesHelyett = [&](const QString&) { return dir.filePath(nev); };
    nev = QStringLiteral("v.png");
    QTest::mouseClick(k.btPng, Qt::LeftButton);
    nev = QStringLiteral("v.svg");
    QTest::mouseClick(k.btSvg, Qt::LeftButton);
    // The PNG is read back from the folder to check its pixels and text chunks.
    const QImage png(dir.filePath(QStringLiteral("v.png")));
    QVERIFY(!png.isNull());
    const QString szamok = QStringLiteral("%1,%2,%3")
                               .arg(l->nzVerseny->Db(0))
                               .arg(l->nzVerseny->Db(1))
                               .arg(l->nzVerseny->Db(2));
    // Each expected field is a key and value pair. The text "egy al-\r\nma, almafa alatt alma" is
    // 30 characters long with its CR and LF, and minta_hex is the pattern's bytes in hex.
    // hasonlitasok joins the three runners' totals with commas in runner order.
    const QList<QPair<QString, QString>> mezok = {
        {QStringLiteral("szoveg"), QStringLiteral("A felső szöveg")},
        {QStringLiteral("szoveghossz"), QStringLiteral("30")},
        {QStringLiteral("mintahosszak"), QStringLiteral("4")},
        {QStringLiteral("minta_hex"), QStringLiteral("616c6d61")},
        {QStringLiteral("hasonlitasok"), szamok},
        {QStringLiteral("valtozatok"), QStringLiteral("horspool")}};
    // Every field must appear as its own PNG text chunk, next to a Title and a Description.
    for (const auto& [kulcs, ertek] : mezok) QCOMPARE(png.text(kulcs), ertek);
    QCOMPARE(png.text(QStringLiteral("Title")), QStringLiteral("Verseny"));
    QVERIFY(png.text(QStringLiteral("Description")).startsWith(QStringLiteral("A felső szöveg, 30 karakter · mintahossz: 4")));
    QVERIFY(AljaSotet(png, 12) > 30);
    QFile f(dir.filePath(QStringLiteral("v.svg")));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray svg = f.readAll();
    // The SVG carries the same fields: its title is "Verseny", and each field is one "key: value"
    // line of its desc element.
    QCOMPARE(SvgElem(svg, QStringLiteral("title")), QStringLiteral("Verseny"));
    const QStringList desc = SvgElem(svg, QStringLiteral("desc")).split(u'\n');
    for (const auto& [kulcs, ertek] : mezok) QVERIFY(desc.contains(kulcs + QStringLiteral(": ") + ertek));
    QVERIFY(SvgRajz(svg).contains(QStringLiteral("KMP: kész").toUtf8()));  // the rows are drawn
    // Saving into a folder that does not exist returns false.
    QVERIFY(!k.VersenyPngMent(QStringLiteral("/nincs/ilyen/mappa/x.png")));
  }

  // A race on a random text of the set, by the window's seed.
  void raceOnARandomText() {
    w->edMinta->setText(QStringLiteral("abab"));
    KiserletAblak k(&w->Kiserlet());
    k.show();
    QVERIFY(QTest::qWaitForWindowExposed(&k));
    // The seed 7 is typed into the window's seed field before the race starts.
    k.edMag->setText(QStringLiteral("7"));
    k.tbLapok->setCurrentWidget(k.lpVerseny);
    VersenyLap* l = k.lpVerseny;
    l->cbVersenySzoveg->setCurrentIndex(1);  // 2 letters
    l->sbVersenyTempo->setValue(0);
    QTest::mouseClick(l->btVersenyIndit, Qt::LeftButton);
    // The random text takes longer to race than the fixed texts, so the wait allows up to 30
    // seconds.
    QTRY_VERIFY_WITH_TIMEOUT(l->nzVerseny->Vege(), 30000);
    // The same text is rebuilt from the letter count 2, kVeletlenHossz and seed 7, so the expected
    // totals can be recomputed from traces.
    const std::string s = szk::VeletlenSzoveg(2, szk::kVeletlenHossz, 7);
    QCOMPARE(l->nzVerseny->Db(0), Szamlalo(szk::Panel::KMP, "abab", s));
    QCOMPARE(l->nzVerseny->Db(1), Szamlalo(szk::Panel::BM, "abab", s));
  }

  // Pictures of a race half run and run to its end, in both languages.
  void pictures() {
    // The directory for the pictures comes only from the environment, and the test is skipped
    // without it.
    const QByteArray hova = qgetenv("SZK_KEPEK");
    if (hova.isEmpty()) QSKIP("SZK_KEPEK is not set");
    // The device pixel ratio times 100, rounded, goes into each file name, so a ratio of 1.5 gives
    // "150".
    const QString nagyitas = QString::number(qRound(qApp->devicePixelRatio() * 100));
    for (const char* ny : {"hu", "en"}) {
      szk::NyelvBeallit(QString::fromLatin1(ny));
      // The text holds two hyphen and CRLF breaks inside words, so the pictures show bridged
      // matches.
      w->mmKMP->SzovegBeallit("A keres\xf5 keres-\r\ni a mint\xe1t, a keres\xe9s l\xe9p-\r\nked: keres, keres.");
      w->edMinta->setText(QStringLiteral("keres"));
      KiserletAblak k(&w->Kiserlet());
      k.resize(900, 640);
      k.show();
      QVERIFY(QTest::qWaitForWindowExposed(&k));
      k.tbLapok->setCurrentWidget(k.lpVerseny);
      VersenyLap* l = k.lpVerseny;
      l->cbVersenyValtozat->setCurrentIndex(1);
      // The race starts paused, and 20 steps bring it part way before the first grab. The 50 ms
      // wait gives the window time to repaint.
      QTest::mouseClick(l->btVersenySzunet, Qt::LeftButton);
      QTest::mouseClick(l->btVersenyIndit, Qt::LeftButton);
      for (int i = 0; i < 20; ++i) QTest::mouseClick(l->btVersenyLepes, Qt::LeftButton);
      QTest::qWait(50);
      k.grab().save(QString::fromLocal8Bit(hova) + QStringLiteral("/verseny_fut%1-%2.png").arg(nagyitas, QLatin1String(ny)));
      // Releasing the pause with the tempo at 0 runs the race to its end for the second picture.
      // The third picture is the run-picture tab after its draw button has been pressed.
      l->sbVersenyTempo->setValue(0);
      QTest::mouseClick(l->btVersenySzunet, Qt::LeftButton);
      QTRY_VERIFY(l->nzVerseny->Vege());
      QTest::qWait(50);
      k.grab().save(QString::fromLocal8Bit(hova) + QStringLiteral("/verseny_vege%1-%2.png").arg(nagyitas, QLatin1String(ny)));
      k.tbLapok->setCurrentWidget(k.lpFutasKep);
      QTest::mouseClick(k.lpFutasKep->btRajzol, Qt::LeftButton);
      QTest::qWait(50);
      k.grab().save(QString::fromLocal8Bit(hova) + QStringLiteral("/futaskep_ho%1-%2.png").arg(nagyitas, QLatin1String(ny)));
    }
    // The language is set back to Hungarian, because later tests compare Hungarian label texts.
    szk::NyelvBeallit(QStringLiteral("hu"));
  }

  void inEnglish() {
    szk::NyelvBeallit(QStringLiteral("en"));
    {
      w->mmKMP->SzovegBeallit("xxxxxxxxxxxxxxxxxxxxxxxxabcd");
      w->edMinta->setText(QStringLiteral("abcd"));
      KiserletAblak k(&w->Kiserlet());
      k.show();
      QVERIFY(QTest::qWaitForWindowExposed(&k));
      // The English tab text keeps its "&" mnemonic marker.
      QCOMPARE(k.tbLapok->tabText(k.tbLapok->indexOf(k.lpVerseny)), QStringLiteral("R&ace"));
      k.lpVerseny->sbVersenyTempo->setValue(0);
      QTest::mouseClick(k.lpVerseny->btVersenyIndit, Qt::LeftButton);
      QTRY_VERIFY(k.lpVerseny->nzVerseny->Vege());
      // At the end, the English label names BM as the leader and ends with "comparisons ahead.".
      QVERIFY2(k.lpVerseny->lbVerseny->text().contains(QStringLiteral("End: BM is ")), qPrintable(k.lpVerseny->lbVerseny->text()));
      QVERIFY(k.lpVerseny->lbVerseny->text().endsWith(QStringLiteral("comparisons ahead.")));
    }
    // The inner block has already destroyed the English window before the language goes back to
    // Hungarian for the slots that follow.
    szk::NyelvBeallit(QStringLiteral("hu"));
  }

 private:
  // This pointer is owned by the test and set only between init and cleanup.
  TfmTalalo* w = nullptr;
};

int main(int argc, char** argv) {
  // szk::Alkalmazas is constructed before qExec runs the slots in order, calling init and cleanup
  // around each one.
  szk::Alkalmazas app(argc, argv);
  VersenyLapTest t;
  return QTest::qExec(&t, argc, argv);
}
#include "verseny_lap_test.moc"
