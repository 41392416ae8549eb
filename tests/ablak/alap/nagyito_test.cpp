// The zoom on a window of hand-placed widgets: every rectangle and font
// scaled by one factor, live, and back to exactly the designed ones at
// 100 %; widgets placed later follow the zoom they are placed at.
#include "ablak/alap/nagyito.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace szk {

class NagyitoTest : public QObject {
  Q_OBJECT

 private slots:
  void ScalesEveryRectangleAndFont();
  void PlacedLaterFollowsTheZoom();
  void ClampsAndSignals();
};

namespace {

struct Ablak {
  QWidget w;
  QLabel* cimke = new QLabel(QStringLiteral("Minta:"), &w);
  QPushButton* gomb = new QPushButton(QStringLiteral("Keress!"), &w);
  QWidget* doboz = new QWidget(&w);
  QLabel* benne = new QLabel(QStringLiteral("x"), doboz);
  Nagyito nagyito{&w};
  Ablak() {
    cimke->setGeometry(10, 35, 50, 20);
    QFont f = cimke->font();
    f.setPixelSize(16);
    cimke->setFont(f);
    gomb->setGeometry(10, 140, 50, 50);
    doboz->setGeometry(70, 100, 333, 201);
    benne->setGeometry(3, 7, 11, 13);
  }
};

}  // namespace

void NagyitoTest::ScalesEveryRectangleAndFont() {
  Ablak a;
  const int gombBetu = a.gomb->font().pixelSize() > 0 ? a.gomb->font().pixelSize() : -1;
  const qreal gombPont = a.gomb->font().pointSizeF();
  struct Eset {
    int szazalek;
  };
  for (int z : {150, 200, 300, 125, 100}) {
    a.nagyito.Beallit(z);
    const auto n = [z](int x) { return static_cast<int>(std::lround(x * z / 100.0)); };
    QCOMPARE(a.cimke->geometry(), QRect(n(10), n(35), n(60) - n(10), n(55) - n(35)));
    QCOMPARE(a.gomb->geometry(), QRect(n(10), n(140), n(60) - n(10), n(190) - n(140)));
    QCOMPARE(a.doboz->geometry(), QRect(n(70), n(100), n(403) - n(70), n(301) - n(100)));
    QCOMPARE(a.benne->geometry(), QRect(n(3), n(7), n(14) - n(3), n(20) - n(7)));
    QCOMPARE(a.cimke->font().pixelSize(), n(16));
    // The button's font is the window's, the application's scaled.
    if (gombBetu > 0)
      QCOMPARE(a.gomb->font().pixelSize(), n(gombBetu));
    else
      QCOMPARE(a.gomb->font().pointSizeF(), gombPont * z / 100.0);
  }
  // Back at 100 %: exactly as designed.
  QCOMPARE(a.cimke->geometry(), QRect(10, 35, 50, 20));
  QCOMPARE(a.doboz->geometry(), QRect(70, 100, 333, 201));
}

void NagyitoTest::PlacedLaterFollowsTheZoom() {
  Ablak a;
  a.nagyito.Beallit(200);
  auto* uj = new QLabel(QStringLiteral("új"), &a.w);
  Hely(uj, 5, 6, 7, 8);
  QCOMPARE(uj->geometry(), QRect(10, 12, 14, 16));
  QCOMPARE(N(uj, 21), 42);
  a.nagyito.Beallit(100);
  QCOMPARE(uj->geometry(), QRect(5, 6, 7, 8));
  // A widget in no zoomed window is placed as designed.
  QWidget kint;
  auto* l = new QLabel(&kint);
  Hely(l, 5, 6, 7, 8);
  QCOMPARE(l->geometry(), QRect(5, 6, 7, 8));
}

void NagyitoTest::ClampsAndSignals() {
  Ablak a;
  QSignalSpy jel(&a.nagyito, &Nagyito::valtozott);
  a.nagyito.Beallit(50);
  QCOMPARE(a.nagyito.Szazalek(), 100);
  QCOMPARE(jel.count(), 0);
  a.nagyito.Beallit(1000);
  QCOMPARE(a.nagyito.Szazalek(), 300);
  QCOMPARE(jel.count(), 1);
  QCOMPARE(jel.at(0).at(0).toInt(), 300);
}

}  // namespace szk

QTEST_MAIN(szk::NagyitoTest)
#include "nagyito_test.moc"
