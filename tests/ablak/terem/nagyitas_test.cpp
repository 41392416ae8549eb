// The window's zoom as a user meets it: every component, the panel, the
// question strip and the table labels at z × their 100 % rectangles and
// fonts; back at 100 % exactly as designed; and on a given screen (the
// SZK_KEPERNYO environment variable, "1920x1080" by default) the window
// with the panel and the strip open stays on it, zoomed by hand or by F11.
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTemporaryFile>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>
#include <cmath>

#include "ablak/alap/alkalmazas.h"
#include "ablak/feladatok/kerdezo.h"
#include "ablak/magyarazat/magyarazatgomb.h"
#include "ablak/magyarazat/magyarazopanel.h"
#include "ablak/mezok/memo.h"
#include "ablak/terem/nagyitasvezerlo.h"
#include "ablak/talalo.h"

using szk::NagyitasVezerlo;
using szk::TfmTalalo;

namespace {

QSize Kepernyo() {
  const QList<QByteArray> r = qgetenv("SZK_KEPERNYO").split('x');
  return r.size() == 2 ? QSize(r[0].toInt(), r[1].toInt()) : QSize(1920, 1080);
}

// An offscreen screen of the size asked for, made before the application.
class AdottKepernyo {
 public:
  AdottKepernyo() : fajl_(QDir::temp().filePath(QStringLiteral("szk_nagyitas_XXXXXX.json"))) {
    if (!fajl_.open()) return;
    const QSize k = Kepernyo();
    fajl_.write(QStringLiteral(R"({"screens": [{"name": "K", "x": 0, "y": 0, "width": %1, "height": %2,
                   "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                    .arg(k.width())
                    .arg(k.height())
                    .toUtf8());
    fajl_.flush();
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen")
      qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + fajl_.fileName().toLocal8Bit());
  }

 private:
  QTemporaryFile fajl_;
};

int N(int x, int z) { return static_cast<int>(std::lround(x * z / 100.0)); }
QRect N(const QRect& r, int z) {
  return QRect(N(r.x(), z), N(r.y(), z), N(r.x() + r.width(), z) - N(r.x(), z),
               N(r.y() + r.height(), z) - N(r.y(), z));
}

void Kattint(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }

// Every visible part of the window lies within it.
void MindBenne(TfmTalalo* w) {
  for (QWidget* c : w->findChildren<QWidget*>()) {
    if (!c->isVisible() || c->isWindow() || c->window() != w) continue;
    const QRect r(c->mapTo(w, QPoint(0, 0)), c->size());
    QVERIFY2(w->rect().contains(r), qPrintable(QStringLiteral("%1 %2,%3 %4×%5 in %6×%7")
                                                   .arg(c->objectName())
                                                   .arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())
                                                   .arg(w->width()).arg(w->height())));
  }
}

}  // namespace

class NagyitasTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    w = new TfmTalalo;
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
  }
  void cleanup() {
    delete w;
    w = nullptr;
  }

  // At every zoom that fits the screen each component's rectangle is z × its
  // 100 % one and its font z × as large, the table labels' text is cut to
  // their width again, and 100 % gives back exactly what was designed.
  void everyRectangleAndFontScaled() {
    NagyitasVezerlo& n = w->Nagyitas();
    w->mmKMP->SzovegBeallit(std::string(300, 'a'));
    w->edMinta->setText(QStringLiteral("aaaaaaaaaaaaaaaaaaaaaaaaaaaaab"));
    w->SzunetEgyseg(0);
    Kattint(w->btKeressKMP);
    Kattint(w->kerdezo->btKerdez);  // the strip too
    struct Elem {
      QWidget* w;
      QRect r;
      QFont f;
    };
    std::vector<Elem> elotte;
    const QStringList nevek = {
        "lbCim", "lbKMP", "lbBM", "lbMinta", "lbHasDbKMP", "lbHasDbBM", "edMinta", "mmKMP", "mmBM",
        "btKeressKMP", "btKeressBM", "bbVege", "btTovabbKMP", "btTovabbBM", "btBe", "lbTablaKMP",
        "lbTablaBM", "Kerdezo", "lbKerdes", "edValasz", "btNemTudom", "lbPont", "cbGyakorisag",
        "btMagyarazat", "btKerdez", "btKiserlet", "tbTempo", "btSzunet", "btLepes", "sbNagyitas",
        "btVetites"};
    for (const QString& nev : nevek) {
      auto* c = w->findChild<QWidget*>(nev);
      QVERIFY2(c, qPrintable(nev));
      elotte.push_back({c, c->geometry(), c->font()});
    }
    const QSize ablak = w->size();
    const QSize hely = w->screen()->availableGeometry().size() -
                       (w->frameGeometry().size() - w->size());
    int probalt = 0;
    for (int z : {150, 200, 125, 300, 100}) {
      if (NagyitasVezerlo::Illo(n.Tervezett(), hely) < z) continue;
      ++probalt;
      n.Beallit(z);
      QCOMPARE(n.Szazalek(), z);
      QCOMPARE(w->Nagyitas().sbNagyitas->value(), z);
      QCOMPARE(w->size(), QSize(N(ablak.width(), z), N(ablak.height(), z)));
      for (const Elem& e : elotte) {
        const QString nev = e.w->objectName();
        QRect vart = N(e.r, z);
        if (nev == "lbCim") vart.setWidth(w->width());  // it spans the window
        QVERIFY2(e.w->geometry() == vart,
                 qPrintable(QStringLiteral("%1 at %2 %: %3,%4 %5×%6, not %7,%8 %9×%10")
                                .arg(nev).arg(z)
                                .arg(e.w->x()).arg(e.w->y()).arg(e.w->width()).arg(e.w->height())
                                .arg(vart.x()).arg(vart.y()).arg(vart.width()).arg(vart.height())));
        if (e.f.pixelSize() > 0)
          QCOMPARE(e.w->font().pixelSize(), std::max(1, N(e.f.pixelSize(), z)));
        else
          QCOMPARE(e.w->font().pointSizeF(), e.f.pointSizeF() * z / 100.0);
        // No caption clipped.
        if (auto* l = qobject_cast<QLabel*>(e.w); l && l->textFormat() != Qt::RichText)
          QVERIFY2(l->sizeHint().width() <= l->width(), qPrintable(nev));
      }
      // The table label's text was cut again for the new width and font.
      QVERIFY(w->Sor(szk::Panel::KMP).lbTabla->sizeHint().width() <=
              w->Sor(szk::Panel::KMP).lbTabla->width() + 1);
    }
    QVERIFY(probalt >= 1);
    for (const Elem& e : elotte) QCOMPARE(e.w->geometry(), e.r);
    QCOMPARE(w->size(), ablak);
  }

  // The panel scales with the window: its place beside it, its parts' fonts.
  void thePanelScales() {
    NagyitasVezerlo& n = w->Nagyitas();
    Kattint(w->Magyarazas().btMagyarazat);
    szk::MagyarazoPanel* p = w->Magyarazo();
    const QRect r = p->geometry();
    const int kod = p->kdKod->font().pixelSize();
    const QSize hely = w->screen()->availableGeometry().size();
    const int z = std::min(150, NagyitasVezerlo::Illo(n.Tervezett(), hely));
    if (z == 100) QSKIP("the screen has no room for a larger window with the panel");
    n.Beallit(z);
    QCOMPARE(p->geometry(), N(r, z));
    QCOMPARE(p->kdKod->font().pixelSize(), N(kod, z));
    QVERIFY(p->kdKod->height() >= p->kdKod->sizeHint().height());
    MindBenne(w);
    n.Beallit(100);
    QCOMPARE(p->geometry(), r);
  }

  // Keys and the wheel: Ctrl+plus and Ctrl+minus a step, Ctrl+0 back, a
  // Ctrl+wheel notch a step, wherever the pointer is.
  void keysAndWheel() {
    NagyitasVezerlo& n = w->Nagyitas();
    const QSize hely = w->screen()->availableGeometry().size();
    if (NagyitasVezerlo::Illo(n.Tervezett(), hely) < 120) QSKIP("no room for 120 %");
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    w->btKeressKMP->setFocus();
    QTest::keyClick(w->windowHandle(), Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(n.Szazalek(), 110);
    QTest::keyClick(w->windowHandle(), Qt::Key_Equal, Qt::ControlModifier);
    QCOMPARE(n.Szazalek(), 120);
    QTest::keyClick(w->windowHandle(), Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(n.Szazalek(), 110);
    w->edMinta->setFocus();  // in the pattern field too
    QTest::keyClick(w->windowHandle(), Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(n.Szazalek(), 100);
    QCOMPARE(w->edMinta->text(), QStringLiteral("abcde"));
    QWidget* vp = w->mmKMP->viewport();
    QWheelEvent kerek(QPointF(10, 10), vp->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(vp, &kerek);
    QCOMPARE(n.Szazalek(), 110);
    QWheelEvent vissza(QPointF(10, 10), vp->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, -120),
                       Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(vp, &vissza);
    QCOMPARE(n.Szazalek(), 100);
  }

  // With the panel and the strip open nothing leaves the screen: a zoom
  // asked for is lowered to the largest that fits, and the window says so;
  // opening the strip at a zoom that no longer fits lowers it too.
  void withPanelAndStripEverythingStaysOnScreen() {
    NagyitasVezerlo& n = w->Nagyitas();
    const QRect a = w->screen()->availableGeometry();
    const QSize keret = w->frameGeometry().size() - w->size();
    // Just fits without the strip; the strip then cannot fit.
    const int z = NagyitasVezerlo::Illo(n.Tervezett(), a.size() - keret);
    n.Beallit(z);
    QCOMPARE(n.Szazalek(), z);
    QVERIFY(n.Uzenet().isEmpty());
    Kattint(w->kerdezo->btKerdez);
    const int uj = NagyitasVezerlo::Illo(n.Tervezett(), a.size() - keret);
    QCOMPARE(n.Szazalek(), std::min(z, uj));
    if (uj < z) QVERIFY(n.Uzenet().contains(QString::number(uj)));
    Kattint(w->Magyarazas().btMagyarazat);
    n.Beallit(300);
    const int vart = NagyitasVezerlo::Illo(n.Tervezett(), a.size() - keret);
    QCOMPARE(n.Szazalek(), vart);
    if (vart < 300) QVERIFY2(n.Uzenet().contains(QStringLiteral("%1 %").arg(vart)), qPrintable(n.Uzenet()));
    QVERIFY2(a.contains(w->frameGeometry()),
             qPrintable(QStringLiteral("%1×%2 at %3,%4").arg(w->frameGeometry().width())
                            .arg(w->frameGeometry().height()).arg(w->x()).arg(w->y())));
    MindBenne(w);
    QVERIFY(w->Magyarazo()->isVisible());
    QVERIFY(w->kerdezo->isVisible());
  }

  // F11 takes the largest zoom that fits the whole screen and fills it;
  // F11 or Esc gives the window back at the zoom it had.
  void f11FillsTheScreenAndEscReturns() {
    NagyitasVezerlo& n = w->Nagyitas();
    Kattint(w->kerdezo->btKerdez);
    Kattint(w->Magyarazas().btMagyarazat);
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    w->btKeressKMP->setFocus();
    for (Qt::Key vissza : {Qt::Key_F11, Qt::Key_Escape}) {
      QTest::keyClick(w->windowHandle(), Qt::Key_F11);
      QVERIFY(n.Teljes());
      const QRect k = w->screen()->geometry();
      QVERIFY2(n.Szazalek() == NagyitasVezerlo::Illo(n.Tervezett(), k.size()),
               qPrintable(QStringLiteral("%1 %2 %3x%4 %5x%6").arg(n.Szazalek()).arg(int(vissza)).arg(k.width()).arg(k.height()).arg(n.Tervezett().width()).arg(n.Tervezett().height())));
      QTRY_VERIFY(w->isFullScreen());
      QVERIFY(k.contains(w->geometry()));
      MindBenne(w);
      QTest::keyClick(w->windowHandle(), vissza);
      QVERIFY(!n.Teljes());
      QCOMPARE(n.Szazalek(), 100);
      QTRY_VERIFY(!w->isFullScreen());
    }
  }

 private:
  TfmTalalo* w = nullptr;
};

int main(int argc, char** argv) {
  AdottKepernyo kepernyo;
  szk::Alkalmazas app(argc, argv);
  NagyitasTest t;
  return QTest::qExec(&t, argc, argv);
}
#include "nagyitas_test.moc"
