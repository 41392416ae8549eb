// "Előadói nézet" with two screens: it opens on the screen the main window
// is not on, and shows the slide's number, its teacher note and the next
// slide's title, following the slides.
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QScreen>
#include <QTemporaryFile>
#include <QTest>

#include "ablak/alap/alkalmazas.h"
#include "ablak/diak/diavetito.h"
#include "ablak/diak/eloadoinezet.h"
#include "ablak/talalo.h"
#include "peldak/peldak.h"

// Checks the presenter view on two offscreen screens. The main window is placed on the first
// screen and shows the last example lesson's slides, with the second slide current. The view is
// then opened through its action. It must land on the other screen and show that slide's number,
// teacher note and the next slide's title. When the last slide becomes current, the next-title
// text changes.
class EloadoiTest : public QObject {
  Q_OBJECT

 private slots:
  void opensOnTheOtherScreen() {
    // Two screens exist only when main could write the screen file; otherwise the test stops here.
    QCOMPARE(QGuiApplication::screens().size(), qsizetype(2));
    szk::TfmTalalo w;
    w.move(QGuiApplication::screens()[0]->geometry().topLeft() + QPoint(20, 20));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    szk::Diavetito& v = w.Diak();
    const szk::Lecke l = szk::PeldaLecke(szk::Peldak().back());
    v.DiakBeallit(l.diak, 1);
    v.acEloadoi->trigger();
    szk::EloadoiNezet* e = v.Eloadoi();
    QVERIFY(QTest::qWaitForWindowExposed(e));
    QVERIFY(e->screen() != w.screen());
    QVERIFY(QGuiApplication::screens()[1]->geometry().contains(e->geometry().center()));
    QCOMPARE(e->lbSzam->text(), QStringLiteral("2 / %1").arg(l.diak.size()));
    QCOMPARE(e->lbJegyzet->text(), l.diak[1].tanari);
    QCOMPARE(e->lbKovetkezo->text(), QStringLiteral("Következik: %1").arg(l.diak[2].cim));
    QVERIFY(e->lbIdo->text().startsWith(QStringLiteral("0:0")));
    v.DiakBeallit(l.diak, int(l.diak.size()) - 1);
    QCOMPARE(e->lbKovetkezo->text(), QStringLiteral("Ez az utolsó dia."));
  }
};

int main(int argc, char** argv) {
  QTemporaryFile kepernyok(QDir::temp().filePath(QStringLiteral("szk_ket_kepernyo_XXXXXX.json")));
  if (kepernyok.open()) {
    // The second screen starts at x 1024, right where the first one's width ends, so the two
    // screens do not overlap.
    kepernyok.write(R"({"screens": [
      {"name": "Vetito", "x": 0, "y": 0, "width": 1024, "height": 768, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
      {"name": "Tanar", "x": 1024, "y": 0, "width": 1280, "height": 800, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    kepernyok.flush();
    // This is set before the application is built, because the platform plugin reads it at that
    // point.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + kepernyok.fileName().toLocal8Bit());
  }
  szk::Alkalmazas app(argc, argv);
  EloadoiTest t;
  return QTest::qExec(&t, argc, argv);
}

#include "eloadoi_test.moc"
