// The picture of a run as a user meets it, in the experiment window: the
// pattern field's pattern over the chosen pane's text, both searches and a
// chosen variant, their points those of the run, the explanation panel's
// step circled, and the PNG and SVG exports of the page shown.
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include "ablak/alap/alkalmazas.h"
#include "ablak/kiserlet/kiserletgomb.h"
#include "ablak/magyarazat/magyarazatgomb.h"
#include "ablak/magyarazat/magyarazopanel.h"
#include "ablak/mezok/memo.h"
#include "ablak/talalo.h"
#include "ablak/lepkedes/visszajatszas.h"
#include "kiserlet/futaskep.h"
#include "kiserlet_ablak/futaskep_lap.h"
#include "kiserlet_ablak/kiserlet_ablak.h"
#include "szovegbe/nyelv.h"
#include "kepadat_olvas.h"

using szk::FutasKepLap;
using szk::KiserletAblak;
using szk::TfmTalalo;

namespace {

const std::string kFelso = "egy alma, meg egy al-\r\nma, almafa alatt alma";
const std::string kAlso = "alma alma";

// Pixels of the image close to colour `c`.
int Kozeli(const QImage& kep, const QColor& c) {
  int db = 0;
  const QImage k = kep.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < k.height(); ++y)
    for (int x = 0; x < k.width(); ++x) {
      const QColor p = k.pixelColor(x, y);
      if (std::abs(p.red() - c.red()) < 30 && std::abs(p.green() - c.green()) < 30 &&
          std::abs(p.blue() - c.blue()) < 30)
        ++db;
    }
  return db;
}

}  // namespace

class FutasKepLapTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    w = new TfmTalalo;
    w->SzunetEgyseg(0);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    w->mmKMP->SzovegBeallit(kFelso);
    w->mmBM->SzovegBeallit(kAlso);
    w->edMinta->setText(QStringLiteral("alma"));
  }
  void cleanup() {
    delete w;
    w = nullptr;
  }

  // Both searches over the chosen pane's text, and the variant chosen: the
  // strips' points are the runs' own, whatever the main window does.
  void drawsTheRunsOfThePane() {
    KiserletAblak k(&w->Kiserlet());
    k.show();
    k.tbLapok->setCurrentWidget(k.lpFutasKep);
    FutasKepLap* l = k.lpFutasKep;
    QVERIFY(QTest::qWaitForWindowExposed(&k));
    QVERIFY(!k.btPng->isEnabled());
    const QString felirat = w->lbHasDbKMP->text();
    QTest::mouseClick(l->btRajzol, Qt::LeftButton);
    QVERIFY(k.btPng->isEnabled() && k.btSvg->isEnabled());
    const auto felso = std::make_shared<const std::string>(kFelso);
    auto savok = l->nzFutasKep->Savok();
    QCOMPARE(int(savok.size()), 2);
    for (std::size_t i = 0; i < 2; ++i) {
      const szk::Panel p = i == 0 ? szk::Panel::KMP : szk::Panel::BM;
      const szk::FutasKep vart = szk::KeresesKepe(p, "alma", felso);
      QCOMPARE(savok[i].kep.pontok, vart.pontok);
      QCOMPARE(savok[i].kep.talalat, vart.talalat);
    }
    // Only the upper pane's own search can show the upper pane's steps.
    QCOMPARE(savok[0].panel, std::optional<szk::Panel>(szk::Panel::KMP));
    QVERIFY(!savok[1].panel);
    QCOMPARE(savok[0].kep.talalat.size(), std::size_t(4));  // the bridged one too
    QVERIFY2(savok[0].cim.startsWith(QStringLiteral("KMP: %1 hasonlítás, 4 találat").arg(savok[0].kep.hasonlitas)),
             qPrintable(savok[0].cim));
    QCOMPARE(l->lbKep->text(), QStringLiteral("4 hosszú minta, %1 karakteres szöveg.").arg(kFelso.size()));

    l->cbKepPanel->setCurrentIndex(1);
    l->cbKepValtozat->setCurrentIndex(1 + int(szk::Valtozat::Horspool));
    QTest::mouseClick(l->btRajzol, Qt::LeftButton);
    savok = l->nzFutasKep->Savok();
    QCOMPARE(int(savok.size()), 3);
    QCOMPARE(savok[1].kep.pontok, szk::KeresesKepe(szk::Panel::BM, "alma", std::make_shared<const std::string>(kAlso)).pontok);
    QCOMPARE(savok[2].kep.pontok, szk::ValtozatKepe(szk::Valtozat::Horspool, "alma", kAlso).pontok);
    QVERIFY(!savok[2].panel);
    QVERIFY(savok[2].cim.startsWith(QStringLiteral("Horspool: ")));

    QCOMPARE(savok[1].panel, std::optional<szk::Panel>(szk::Panel::BM));
    // The main window's state is not touched.
    QCOMPARE(w->lbHasDbKMP->text(), felirat);
    QCOMPARE(w->Allapot().PozKMP, 0);
  }

  // With the explanation panel open on a pane, the step it shows is circled
  // in that search's strip, and follows it.
  void theExplainedStepIsCircled() {
    KiserletAblak k(&w->Kiserlet());
    k.show();
    k.tbLapok->setCurrentWidget(k.lpFutasKep);
    FutasKepLap* l = k.lpFutasKep;
    QVERIFY(QTest::qWaitForWindowExposed(&k));
    l->cbKepPanel->setCurrentIndex(1);  // the lower pane's text
    QTest::mouseClick(l->btRajzol, Qt::LeftButton);
    QVERIFY(!l->nzFutasKep->JeloltPanel());  // the panel is closed
    w->Magyarazas().btMagyarazat->click();
    // The upper pane's steps belong to another text: none is circled.
    QTest::mouseClick(w->btKeressKMP, Qt::LeftButton);
    QCOMPARE(w->Magyarazo()->Mutatott(), szk::Panel::KMP);
    l->Jelol();
    QVERIFY(!l->nzFutasKep->JeloltPanel());
    QTest::mouseClick(w->btKeressBM, Qt::LeftButton);
    szk::MagyarazoPanel* m = w->Magyarazo();
    QVERIFY(m->isVisible());
    QCOMPARE(m->Mutatott(), szk::Panel::BM);
    szk::Visszajatszo& v = w->Visszajatszas();
    v.Ugrik(szk::Panel::BM, 0);
    l->Jelol();
    QCOMPARE(l->nzFutasKep->JeloltPanel(), std::optional<szk::Panel>(szk::Panel::BM));
    const szk::Magyarazat x = v.Lepes(szk::Panel::BM, 0).lepes;
    QCOMPARE(l->nzFutasKep->JeloltP(), std::int64_t(x.P));
    // A comparison step is one of the strip's points.
    for (std::size_t i = 0; i < v.Meret(szk::Panel::BM); ++i) {
      const szk::Magyarazat y = v.Lepes(szk::Panel::BM, i).lepes;
      if (y.fajta != szk::Esemeny::Egyezik && y.fajta != szk::Esemeny::Elter) continue;
      v.Ugrik(szk::Panel::BM, i);
      l->Jelol();
      const szk::KepPont q{l->nzFutasKep->JeloltP(), l->nzFutasKep->JeloltJ(),
                           y.fajta == szk::Esemeny::Egyezik ? szk::KepFajta::Egyezik : szk::KepFajta::Elter};
      QCOMPARE(q, (szk::KepPont{y.P, y.J, q.fajta}));
      const auto& pontok = l->nzFutasKep->Savok()[1].kep.pontok;
      QVERIFY(std::find(pontok.begin(), pontok.end(), q) != pontok.end());
      break;
    }
    const QImage kep = l->nzFutasKep->grab().toImage();
    QVERIFY(Kozeli(kep, QColor(31, 90, 170)) > 10);  // the circle
    // The timer follows the panel: closed, nothing is circled.
    w->Magyarazas().btMagyarazat->click();
    QTRY_VERIFY(!l->nzFutasKep->JeloltPanel());
  }

  void exports() {
    KiserletAblak k(&w->Kiserlet());
    k.show();
    k.tbLapok->setCurrentWidget(k.lpFutasKep);
    QVERIFY(QTest::qWaitForWindowExposed(&k));
    QTest::mouseClick(k.lpFutasKep->btRajzol, Qt::LeftButton);
    QTemporaryDir dir;
    QString nev;
    k.mentesHelyett = [&](const QString&) { return dir.filePath(nev); };
    nev = QStringLiteral("kep.png");
    QTest::mouseClick(k.btPng, Qt::LeftButton);
    const QImage png(dir.filePath(nev));
    QCOMPARE(png.size(), k.lpFutasKep->nzFutasKep->size());
    QVERIFY(Kozeli(png, QColor(30, 150, 60)) > 20);  // equal comparisons
    QVERIFY(Kozeli(png, QColor(205, 40, 40)) > 20);  // different ones
    nev = QStringLiteral("kep.svg");
    QTest::mouseClick(k.btSvg, Qt::LeftButton);
    QFile svg(dir.filePath(nev));
    QVERIFY(svg.open(QIODevice::ReadOnly));
    const QByteArray s = svg.readAll();
    QVERIFY(s.contains("<svg"));
    QVERIFY(s.contains("hasonlítás"));
    QVERIFY(!k.KepPngMent(QStringLiteral("/nincs/ilyen/mappa/x.png")));
    QVERIFY(!k.KepSvgMent(QStringLiteral("/nincs/ilyen/mappa/x.svg")));
    if (const QByteArray hova = qgetenv("SZK_KEPEK"); !hova.isEmpty())
      k.grab().save(QString::fromLocal8Bit(hova) + QStringLiteral("/futaskep.png"));
  }

  // The picture's PNG and SVG say what was drawn: the pane, the lengths,
  // the pattern and the variant as they were at "Rajzol".
  void exportsCarryWhatWasDrawn() {
    KiserletAblak k(&w->Kiserlet());
    k.show();
    k.tbLapok->setCurrentWidget(k.lpFutasKep);
    QVERIFY(QTest::qWaitForWindowExposed(&k));
    FutasKepLap* l = k.lpFutasKep;
    l->cbKepPanel->setCurrentIndex(1);
    l->cbKepValtozat->setCurrentIndex(1 + int(szk::Valtozat::Horspool));
    QTest::mouseClick(l->btRajzol, Qt::LeftButton);
    w->edMinta->setText(QStringLiteral("almafa"));  // after drawing: not what the picture shows
    l->cbKepPanel->setCurrentIndex(0);
    QTemporaryDir dir;
    QVERIFY(k.KepPngMent(dir.filePath(QStringLiteral("k.png"))));
    QVERIFY(k.KepSvgMent(dir.filePath(QStringLiteral("k.svg"))));
    const QImage png(dir.filePath(QStringLiteral("k.png")));
    const QList<QPair<QString, QString>> mezok = {
        {QStringLiteral("szoveg"), QStringLiteral("Az alsó szöveg")},
        {QStringLiteral("szoveghossz"), QStringLiteral("9")},
        {QStringLiteral("mintahosszak"), QStringLiteral("4")},
        {QStringLiteral("mintak"), QStringLiteral("1")},
        {QStringLiteral("minta_hex"), QStringLiteral("616c6d61")},
        {QStringLiteral("valtozatok"), QStringLiteral("horspool")}};
    for (const auto& [kulcs, ertek] : mezok) QCOMPARE(png.text(kulcs), ertek);
    const QString felirat =
        QStringLiteral("Az alsó szöveg, 9 karakter · mintahossz: 4 · egy minta · változat: Horspool");
    QCOMPARE(png.text(QStringLiteral("Description")), felirat);
    QCOMPARE(png.text(QStringLiteral("Title")), QStringLiteral("A futás képe"));
    QVERIFY(AljaSotet(png, 12) > 30);
    if (const QByteArray hova = qgetenv("SZK_KEPEK"); !hova.isEmpty())  // to look at
      png.save(QString::fromLocal8Bit(hova) + QStringLiteral("/futaskep_felirat.png"));
    QFile f(dir.filePath(QStringLiteral("k.svg")));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray svg = f.readAll();
    QCOMPARE(SvgElem(svg, QStringLiteral("title")), QStringLiteral("A futás képe"));
    const QStringList desc = SvgElem(svg, QStringLiteral("desc")).split(u'\n');
    QCOMPARE(desc.value(0), felirat);
    for (const auto& [kulcs, ertek] : mezok) QVERIFY(desc.contains(kulcs + QStringLiteral(": ") + ertek));
    QVERIFY(SvgRajz(svg).contains(felirat.toUtf8()));
  }

  void inEnglish() {
    szk::NyelvBeallit(QStringLiteral("en"));
    {
      KiserletAblak k(&w->Kiserlet());
      k.show();
      k.tbLapok->setCurrentWidget(k.lpFutasKep);
      QVERIFY(QTest::qWaitForWindowExposed(&k));
      k.lpFutasKep->cbKepValtozat->setCurrentIndex(2);
      QTest::mouseClick(k.lpFutasKep->btRajzol, Qt::LeftButton);
      QVERIFY(k.lpFutasKep->nzFutasKep->Savok()[0].cim.contains(QStringLiteral("comparisons")));
      QCOMPARE(k.tbLapok->tabText(1), QStringLiteral("P&icture of a run"));
      if (const QByteArray hova = qgetenv("SZK_KEPEK"); !hova.isEmpty())
        k.grab().save(QString::fromLocal8Bit(hova) + QStringLiteral("/futaskep_en.png"));
    }
    szk::NyelvBeallit(QStringLiteral("hu"));
  }

 private:
  TfmTalalo* w = nullptr;
};

int main(int argc, char** argv) {
  szk::Alkalmazas app(argc, argv);
  FutasKepLapTest t;
  return QTest::qExec(&t, argc, argv);
}
#include "futaskep_lap_test.moc"
