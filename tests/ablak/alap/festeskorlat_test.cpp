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
#include "ablak/mezok/tablacimke.h"
#include "ablak/talalo.h"

using szk::TfmTalalo;

namespace {

// Counts the paints of the watched widgets; for the panel's step counter
// and a table label it also notes whether what is painted was behind what
// they show now.
struct Festesfigyelo : QObject {
  szk::MagyarazoPanel* panel = nullptr;
  szk::TablaCimke* cimke = nullptr;
  int pane = 0, hol = 0, tabla = 0, elmaradt = 0;
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() != QEvent::Paint) return false;
    if (cimke && o == cimke->lbTabla) {
      ++tabla;
      const QString festett = cimke->lbTabla->text();
      cimke->Frissen();  // draws a change still waiting, if one was
      if (cimke->lbTabla->text() != festett) ++elmaradt;
    } else if (panel && o == panel->lbHol) {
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

  // A search whose every step reads another table entry: the label is
  // painted at most once a frame, and every paint shows the entry of the
  // step the pane shows, as it would be drawn then.
  void aTableLabelIsPaintedAsItStands_data() {
    QTest::addColumn<szk::Panel>("p");
    QTest::addColumn<bool>("panel");
    QTest::newRow("upper") << szk::Panel::KMP << false;
    QTest::newRow("lower") << szk::Panel::BM << false;
    QTest::newRow("lower, panel open") << szk::Panel::BM << true;
  }
  void aTableLabelIsPaintedAsItStands() {
    QFETCH(szk::Panel, p);
    QFETCH(bool, panel);
    if (panel) QTest::mouseClick(w->Magyarazas().btMagyarazat, Qt::LeftButton);
    std::string szoveg;
    for (unsigned x = 1; szoveg.size() < 8000; x = x * 1103515245u + 12345u) szoveg += "aabbx"[(x >> 16) % 5];
    // Never found, as the text has no "Q": partial matches of every length.
    w->edMinta->setText(QStringLiteral("Qabab"));
    w->mmKMP->SzovegBeallit(szoveg, w->mmBM);
    Festesfigyelo f;
    f.cimke = w->Sor(p).tablaCimke;
    f.cimke->lbTabla->installEventFilter(&f);
    QTest::qWait(50);
    f.tabla = 0;
    QElapsedTimer ido;
    ido.start();
    QTest::mouseClick(p == szk::Panel::KMP ? w->btKeressKMP : w->btKeressBM, Qt::LeftButton);
    const qint64 ms = ido.elapsed();
    const std::int32_t db = p == szk::Panel::KMP ? w->Allapot().HasDbKMP : w->Allapot().HasDbBM;
    QVERIFY2(db >= 3000, qPrintable(QString::number(db)));
    QVERIFY2(f.tabla <= ms / szk::KepkockaMs(w) + 2, qPrintable(QStringLiteral("%1 paints in %2 ms").arg(f.tabla).arg(ms)));
    QVERIFY(f.tabla > 0);
    QCOMPARE(f.elmaradt, 0);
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
