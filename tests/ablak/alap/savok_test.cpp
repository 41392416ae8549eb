// The strips under the window (question, perform, lesson note) as a user
// meets them on a given screen (SZK_KEPERNYO, "1280x720" unless told): with
// any of them open, with the panel or without, at the largest zoom asked
// and under F11, the window fits the screen's free area, the strips lie
// one under the other below the designed window, none over another, each
// wholly inside the window, and the window is exactly as tall as they
// need and cannot be made lower.
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <cmath>

#include "ablak/alap/alkalmazas.h"
#include "ablak/alap/meretek.h"
#include "ablak/alap/savok.h"
#include "ablak/anyag/leckegomb.h"
#include "ablak/anyag/leckesav.h"
#include "ablak/feladatok/kerdezo.h"
#include "ablak/feladatok/vegrehajtas.h"
#include "ablak/magyarazat/magyarazatgomb.h"
#include "ablak/terem/nagyitasvezerlo.h"
#include "ablak/talalo.h"
#include "szeles_kepernyo.h"

using szk::NagyitasVezerlo;
using szk::TfmTalalo;

namespace {

QSize Kepernyo() {
  const QList<QByteArray> r = qgetenv("SZK_KEPERNYO").split('x');
  return r.size() == 2 ? QSize(r[0].toInt(), r[1].toInt()) : QSize(1280, 720);
}

int N(int x, int z) { return static_cast<int>(std::lround(x * z / 100.0)); }

struct Eset {
  const char* nev;
  bool kerdez, vegrehajt, lecke, panel;
};

const Eset kEsetek[] = {
    {"nothing", false, false, false, false},
    {"question", true, false, false, false},
    {"perform", false, true, false, false},
    {"lesson", false, false, true, false},
    {"question+lesson", true, false, true, false},
    {"perform+lesson", false, true, true, false},
    {"panel", false, false, false, true},
    {"panel+question+lesson", true, false, true, true},
    {"panel+perform+lesson", false, true, true, true},
};

}  // namespace

class SavokTest : public QObject {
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

  void largestZoomFitsAndNothingIsCut_data() { Esetek(); }
  void largestZoomFitsAndNothingIsCut() {
    QFETCH(int, i);
    const Eset& e = kEsetek[i];
    Nyit(e);
    NagyitasVezerlo& n = w->Nagyitas();
    const int kell = szk::kAblakH + Savmagassag(e);
    QCOMPARE(w->Savok().Tervezett().height(), kell);
    QCOMPARE(n.Tervezett().height(), kell);
    n.Beallit(300);
    const QRect a = w->screen()->availableGeometry();
    const QSize keret = w->frameGeometry().size() - w->size();
    const int z = n.Szazalek();
    QCOMPARE(z, NagyitasVezerlo::Illo(n.Tervezett(), a.size() - keret));
    // Even 100 % may be too large for a low screen with two strips open
    // (a presentation layout's case): the window then stays whole, past the
    // screen's edge.
    const bool fer = Fer(n.Tervezett(), a.size() - keret);
    if (fer) QTRY_VERIFY2(a.contains(w->frameGeometry()), qPrintable(Hol()));
    QCOMPARE(w->height(), N(kell, z));
    if (kell > szk::kAblakH) QCOMPARE(w->minimumHeight(), N(kell, z));
    Rendben(e, z, true);
    // A lower window is refused while a strip shows.
    w->resize(w->width(), 300);
    if (kell > szk::kAblakH) QCOMPARE(w->height(), N(kell, z));
    Rendben(e, z, true);
  }

  // Closing the strips again gives their height back, at any zoom.
  void closingGivesTheHeightBack_data() { Esetek(); }
  void closingGivesTheHeightBack() {
    QFETCH(int, i);
    const Eset& e = kEsetek[i];
    w->Nagyitas().Beallit(120);
    Nyit(e);
    w->kerdezo->btKerdez->setChecked(false);
    w->vegrehajto->btVegrehajtas->setChecked(false);
    w->Leckezes().Sav()->Mutat({}, {});
    const int z = w->Nagyitas().Szazalek();  // lowered, where what opened did not fit
    QCOMPARE(w->height(), N(szk::kAblakH, z));
    QCOMPARE(w->minimumHeight(), 0);
  }

  // F11 fills the screen with everything open on it, and gives the window
  // back as tall as its strips need.
  void fullScreenHoldsEveryStrip_data() { Esetek(); }
  void fullScreenHoldsEveryStrip() {
    QFETCH(int, i);
    const Eset& e = kEsetek[i];
    Nyit(e);
    NagyitasVezerlo& n = w->Nagyitas();
    n.TeljesKepernyo();
    QTRY_VERIFY(w->isFullScreen());
    const QRect k = w->screen()->geometry();
    QCOMPARE(n.Szazalek(), NagyitasVezerlo::Illo(n.Tervezett(), k.size()));
    QTRY_COMPARE(w->geometry(), k);
    Rendben(e, n.Szazalek(), Fer(n.Tervezett(), k.size()));
    n.TeljesKepernyo();
    QTRY_VERIFY(!w->isFullScreen());
    QTRY_COMPARE(w->height(), N(szk::kAblakH + Savmagassag(e), n.Szazalek()));
    Rendben(e, n.Szazalek(), true);
  }

 private:
  void Esetek() {
    QTest::addColumn<int>("i");
    for (int i = 0; i < int(std::size(kEsetek)); ++i) QTest::newRow(kEsetek[i].nev) << i;
  }

  void Nyit(const Eset& e) {
    if (e.panel) w->Magyarazas().btMagyarazat->setChecked(true);
    if (e.lecke) w->Leckezes().Sav()->Mutat(QStringLiteral("Cím"), QStringLiteral("Mire figyeljünk."));
    if (e.kerdez) w->kerdezo->btKerdez->setChecked(true);
    if (e.vegrehajt) w->vegrehajto->btVegrehajtas->setChecked(true);
  }

  int Savmagassag(const Eset& e) const {
    return (e.kerdez ? w->kerdezo->Magassag() : 0) + (e.vegrehajt ? w->vegrehajto->Magassag() : 0) +
           (e.lecke ? szk::LeckeSav::kMagassag : 0);
  }

  static bool Fer(QSize tervezett, QSize hely) {
    return tervezett.width() <= hely.width() && tervezett.height() <= hely.height();
  }

  // The open strips one under the other from the designed window's bottom,
  // in their order, none over another and (when the window has the room)
  // each inside it; the closed ones hidden.
  void Rendben(const Eset& e, int z, bool van) {
    QWidget* const savok[] = {w->kerdezo, w->vegrehajto, w->Leckezes().Sav()};
    const bool nyitva[] = {e.kerdez, e.vegrehajt, e.lecke};
    int y = N(szk::kAblakH, z);
    for (int i = 0; i < 3; ++i) {
      QCOMPARE(savok[i]->isVisible(), nyitva[i]);
      if (!nyitva[i]) continue;
      const QRect g = savok[i]->geometry();
      QVERIFY2(std::abs(g.top() - y) <= 1, qPrintable(QStringLiteral("%1: top %2, not %3").arg(i).arg(g.top()).arg(y)));
      QVERIFY2(g.top() >= y - 1, qPrintable(QStringLiteral("%1 over the one above").arg(i)));
      if (van) QVERIFY2(w->rect().contains(g), qPrintable(QStringLiteral("%1 cut: %2 in %3").arg(i).arg(g.bottom()).arg(w->height())));
      y = g.bottom() + 1;
    }
    for (QLabel* l : w->Leckezes().Sav()->findChildren<QLabel*>())
      if (van && l->isVisible()) QVERIFY(w->rect().contains(QRect(l->mapTo(w, QPoint()), l->size())));
  }

  QString Hol() const {
    const QRect g = w->frameGeometry();
    return QStringLiteral("%1×%2 at %3,%4, %5 %").arg(g.width()).arg(g.height()).arg(g.x()).arg(g.y()).arg(w->Nagyitas().Szazalek());
  }

  TfmTalalo* w = nullptr;
};

int main(int argc, char** argv) {
  const QSize k = Kepernyo();
  SzelesKepernyo kepernyo(k.width(), k.height());
  szk::Alkalmazas app(argc, argv);
  SavokTest t;
  return QTest::qExec(&t, argc, argv);
}
#include "savok_test.moc"
