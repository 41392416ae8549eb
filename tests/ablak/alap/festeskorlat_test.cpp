// A search at tempo 0 paints the window once a frame, not once a step, and
// what a paint shows of the explanation panel is the step shown last.
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "ablak/alap/alkalmazas.h"
#include "ablak/alap/festeskorlat.h"
#include "ablak/magyarazat/magyarazatgomb.h"
#include "ablak/magyarazat/magyarazopanel.h"
#include "ablak/mezok/memo.h"
#include "ablak/talalo.h"

using szk::TfmTalalo;

namespace {

// Counts the paints of the watched widgets; for the panel's step counter
// it also notes whether the counter was behind what the panel shows now.
struct Festesfigyelo : QObject {
  szk::MagyarazoPanel* panel = nullptr;
  int pane = 0, hol = 0, elmaradt = 0;
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() != QEvent::Paint) return false;
    if (panel && o == panel->lbHol) {
      ++hol;
      const QString festett = panel->lbHol->text();
      panel->Mondat();  // brings a deferred refresh forward, if one was due
      if (panel->lbHol->text() != festett) ++elmaradt;
    } else {
      ++pane;
    }
    return false;
  }
};

}  // namespace

class FestesKorlatTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    w = new TfmTalalo;
    w->SzunetEgyseg(0);
    w->edMinta->setText(QStringLiteral("QXZW"));
    // Never found: one step a character.
    w->mmKMP->SzovegBeallit(std::string(6000, 'a'));
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
  }
  void cleanup() {
    delete w;
    w = nullptr;
  }

  // Thousands of steps, with the panel open or closed: the pane and the
  // panel are painted at most once a frame of the time the search took,
  // and every paint of the panel shows the latest step.
  void aSearchPaintsOnceAFrame_data() {
    QTest::addColumn<bool>("panel");
    QTest::newRow("closed") << false;
    QTest::newRow("open") << true;
  }
  void aSearchPaintsOnceAFrame() {
    QFETCH(bool, panel);
    if (panel) QTest::mouseClick(w->Magyarazas().btMagyarazat, Qt::LeftButton);
    Festesfigyelo f;
    if (panel) {
      f.panel = w->Magyarazo();
      f.panel->lbHol->installEventFilter(&f);
    }
    w->mmKMP->viewport()->installEventFilter(&f);
    QTest::qWait(50);  // what showing the window and the panel painted
    f.pane = f.hol = 0;
    QElapsedTimer ido;
    ido.start();
    QTest::mouseClick(w->btKeressKMP, Qt::LeftButton);
    const qint64 ms = ido.elapsed();
    QVERIFY2(w->Allapot().HasDbKMP >= 5000, qPrintable(QString::number(w->Allapot().HasDbKMP)));
    const qint64 legfeljebb = ms / szk::KepkockaMs(w) + 2;
    QVERIFY2(f.pane <= legfeljebb, qPrintable(QStringLiteral("%1 paints in %2 ms").arg(f.pane).arg(ms)));
    QVERIFY2(f.hol <= legfeljebb, qPrintable(QStringLiteral("%1 paints in %2 ms").arg(f.hol).arg(ms)));
    QCOMPARE(f.elmaradt, 0);
    // The last step is painted once the search is over.
    const int utana = f.pane;
    QTRY_VERIFY(f.pane > utana);
    if (panel) QTRY_VERIFY(f.panel->lbHol->text().startsWith(QString::number(w->Visszajatszas().Meret(szk::Panel::KMP)) + u'.'));
  }

  // A single change after a quiet while is painted at once, not a frame
  // later; the next within the frame waits for the frame's end.
  void aChangeAfterRestIsPaintedAtOnce() {
    szk::FestesKorlat* k = szk::FestesKorlat::Ablake(w);
    QVERIFY(k);
    QTest::qWait(3 * szk::KepkockaMs(w));
    const int elotte = k->Festesek();
    w->edMinta->setText(QStringLiteral("abc"));
    QCoreApplication::processEvents();
    QCOMPARE(k->Festesek(), elotte + 1);
    QElapsedTimer ido;
    ido.start();
    w->edMinta->setText(QStringLiteral("abcd"));
    QCoreApplication::processEvents();
    // (On a machine so busy that a frame went by meanwhile, it may paint.)
    if (ido.elapsed() < szk::KepkockaMs(w) / 2) QCOMPARE(k->Festesek(), elotte + 1);
    QTRY_VERIFY(k->Festesek() >= elotte + 2);
  }

 private:
  TfmTalalo* w = nullptr;
};

int main(int argc, char** argv) {
  szk::Alkalmazas app(argc, argv);
  QApplication::setCursorFlashTime(0);  // no caret blinking paints between the changes
  FestesKorlatTest t;
  return QTest::qExec(&t, argc, argv);
}

#include "festeskorlat_test.moc"
