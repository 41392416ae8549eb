// The experiment window as a user meets it: opened from the main window,
// run over the upper pane's text, its chart, table and exports, cancelling
// and closing while the workers run, and a run beside a held search.
#include <QAbstractSeries>
#include <QAccessible>
#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineEdit>
#include <QLineSeries>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QValueAxis>
#include <cstring>

#include "ablak/alap/alkalmazas.h"
#include "kiserlet/kiserlet.h"
#include "kiserlet_ablak/kiserlet_ablak.h"
#include "ablak/mezok/memo.h"
#include "ablak/talalo.h"
#include "ablak/kiserlet/kiserletgomb.h"
#include "szovegbe/nyelv.h"
#include "kepadat_olvas.h"

using szk::KiserletAblak;
using szk::TfmTalalo;

namespace {

const std::string kMondat =
    "Az \xe1rv\xedzt\xfbr\xf5 t\xfck\xf6rf\xfar\xf3g\xe9p keres-\r\ni a mint\xe1t, "
    "a keres\xe9s l\xe9p\xe9sr\xf5l l\xe9p\xe9sre halad-\r\nva keres\xe9s.\r\n";

std::string Ismetel(const std::string& s, int n) {
  std::string t;
  for (int i = 0; i < n; ++i) t += s;
  return t;
}

// The threads this process has now.
int Szalak() {
  return int(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

QList<QLineSeries*> Vonalak(const QChart* c) {
  QList<QLineSeries*> v;
  for (QAbstractSeries* s : c->series())
    if (auto* l = qobject_cast<QLineSeries*>(s)) v << l;
  return v;
}

// The legend's entries that show.
QStringList Jelmagyarazat(const QChart* c) {
  QStringList v;
  for (QLegendMarker* m : c->legend()->markers())
    if (m->isVisible()) v << m->label();
  return v;
}

QList<QAreaSeries*> Savok(const QChart* c) {
  QList<QAreaSeries*> v;
  for (QAbstractSeries* s : c->series())
    if (auto* a = qobject_cast<QAreaSeries*>(s)) v << a;
  return v;
}

// Pixels of the image close to colour `c`.
int Kozeli(const QImage& kep, const QColor& c) {
  int db = 0;
  const QImage k = kep.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < k.height(); ++y)
    for (int x = 0; x < k.width(); ++x) {
      const QColor p = k.pixelColor(x, y);
      if (std::abs(p.red() - c.red()) < 40 && std::abs(p.green() - c.green()) < 40 &&
          std::abs(p.blue() - c.blue()) < 40)
        ++db;
    }
  return db;
}

szk::KiserletBeallitas Beallitas(const KiserletAblak* k) {
  szk::KiserletBeallitas b;
  b.minHossz = k->sbTol->value();
  b.maxHossz = k->sbIg->value();
  b.mintak = k->sbMintak->value();
  b.mag = k->edMag->text().toULongLong();
  return b;
}

}  // namespace

class KiserletAblakTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    w = new TfmTalalo;
    w->SzunetEgyseg(0);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
  }
  void cleanup() {
    delete w;
    w = nullptr;
  }

  void theButtonInTheMainWindow() {
    QPushButton* b = w->findChild<QPushButton*>(QStringLiteral("btKiserlet"));
    QVERIFY(b);
    QCOMPARE(b, w->Kiserlet().btKiserlet);
    QCOMPARE(b->geometry(), QRect(450, 35, 90, 22));
    QCOMPARE(b->geometry().top(), w->edMinta->geometry().top());
    QCOMPARE(b->height(), w->edMinta->height());
    QCOMPARE(b->text(), QStringLiteral("Kísérle&t"));
    QVERIFY(!b->toolTip().isEmpty());
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(b);
    QCOMPARE(a->text(QAccessible::Name), QStringLiteral("Kísérlet"));
    QCOMPARE(a->text(QAccessible::Description), b->toolTip());
    // In the tab order along the pattern row: after "Kérdez" (and its
    // strip's controls, hidden while the question mode is off).
    QWidget* utana = w->kerdezo->btKerdez->nextInFocusChain();
    while (!(utana->focusPolicy() & Qt::TabFocus) || !utana->isVisibleTo(w))
      utana = utana->nextInFocusChain();
    QCOMPARE(utana, b);
    if (const QByteArray hova = qgetenv("SZK_KEPEK"); !hova.isEmpty())
      w->grab().save(QString::fromLocal8Bit(hova) + QStringLiteral("/foablak.png"));
    // Nothing else of the pattern row is covered.
    for (QWidget* c : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (c != b && c->isVisible() && c->isVisibleTo(w) && !c->isWindow())
        QVERIFY2(!c->geometry().intersects(b->geometry()), qPrintable(c->objectName()));
  }

  // The button opens one window of its own, not modal, over the main one;
  // a second click brings back the same window.
  void opensOneWindowOfItsOwn() {
    QTest::mouseClick(w->Kiserlet().btKiserlet, Qt::LeftButton);
    auto* k = w->findChild<KiserletAblak*>();
    QVERIFY(k);
    QVERIFY(k->isVisible());
    QVERIFY(k->isWindow());
    QCOMPARE(k->windowModality(), Qt::NonModal);
    QCOMPARE(k->parentWidget(), w);
    QVERIFY(k->windowTitle().startsWith(QStringLiteral("Kísérlet")));
    k->close();
    QTest::mouseClick(w->Kiserlet().btKiserlet, Qt::LeftButton);
    QCOMPARE(w->findChildren<KiserletAblak*>().size(), 1);
    QVERIFY(k->isVisible());
    // The main window stays usable meanwhile.
    w->mmKMP->SzovegBeallit("xxab");
    w->edMinta->setText(QStringLiteral("ab"));
    QTest::mouseClick(w->btKeressKMP, Qt::LeftButton);
    QCOMPARE(w->lbHasDbKMP->text(), QStringLiteral("Hasonlításszám: 5"));
  }

  void defaults() {
    KiserletAblak k(&w->Kiserlet());
    QCOMPARE(k.sbTol->value(), 1);
    QCOMPARE(k.sbIg->value(), 30);
    QCOMPARE(k.sbIg->maximum(), 100);
    QCOMPARE(k.sbTol->minimum(), 1);
    QCOMPARE(k.sbMintak->value(), 20);
    QCOMPARE(k.edMag->text(), QStringLiteral("1"));
    QVERIFY(k.btInditas->isEnabled());
    QVERIFY(!k.btMegse->isEnabled());
    for (QPushButton* b : {k.btCsv, k.btPng, k.btSvg}) QVERIFY(!b->isEnabled());
    const auto* x = qobject_cast<QValueAxis*>(k.cvGrafikon->chart()->axes(Qt::Horizontal).value(0));
    const auto* y = qobject_cast<QValueAxis*>(k.cvGrafikon->chart()->axes(Qt::Vertical).value(0));
    QVERIFY(x && y);
    QCOMPARE(x->titleText(), QStringLiteral("Mintahossz"));
    QCOMPARE(y->titleText(), QStringLiteral("Hasonlítás / szövegkarakter"));
  }

  void runShowsTheSeriesAndTheTable_data() {
    QTest::addColumn<QByteArray>("szoveg");
    QTest::addColumn<int>("tol");
    QTest::addColumn<int>("ig");
    QTest::addColumn<int>("mintak");
    QTest::addColumn<int>("pontok");
    QTest::addColumn<QString>("kimaradt");
    QTest::newRow("alapbeallitas") << QByteArray::fromStdString(Ismetel(kMondat, 30)) << 1 << 30 << 20 << 30 << "";
    QTest::newRow("szukebb_tartomany") << QByteArray::fromStdString(Ismetel(kMondat, 5)) << 4 << 9 << 3 << 6 << "";
    QTest::newRow("rovid_szoveg") << QByteArray("abcdef") << 3 << 10 << 4 << 4 << "7–10";
    QTest::newRow("egy_kimarad") << QByteArray("abcdefg") << 5 << 8 << 2 << 3 << "A(z) 8 hosszú";
    QTest::newRow("ures_szoveg") << QByteArray() << 1 << 5 << 2 << 0 << "1–5";
  }

  // A run over the upper pane's text (the lower one differs): one mean line
  // and one spread per search, a point and a table row per length that
  // fits, and numbers equal to the experiment's own.
  void runShowsTheSeriesAndTheTable() {
    QFETCH(QByteArray, szoveg);
    QFETCH(int, tol);
    QFETCH(int, ig);
    QFETCH(int, mintak);
    QFETCH(int, pontok);
    QFETCH(QString, kimaradt);
    w->mmKMP->SzovegBeallit(szoveg.toStdString());
    w->mmBM->SzovegBeallit("egészen más szöveg");
    KiserletAblak k(&w->Kiserlet());
    k.show();
    QVERIFY(QTest::qWaitForWindowExposed(&k));
    k.sbTol->setValue(tol);
    k.sbIg->setValue(ig);
    k.sbMintak->setValue(mintak);
    QSignalSpy vege(&k, &KiserletAblak::vege);
    QTest::mouseClick(k.btInditas, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(vege.size(), 1, 120000);
    QVERIFY(!k.Fut());

    const auto kep = std::make_shared<const std::string>(szoveg.toStdString());
    const szk::KiserletEredmeny vart = szk::Kiserlet(kep, Beallitas(&k));
    QCOMPARE(szk::KiserletCsv(*kep, k.Eredmeny().sorok), szk::KiserletCsv(*kep, vart.sorok));
    QCOMPARE(int(k.Eredmeny().sorok.size()), pontok * mintak);

    const QChart* c = k.cvGrafikon->chart();
    const auto vonalak = Vonalak(c);
    const auto savok = Savok(c);
    QCOMPARE(vonalak.size(), 2);
    QCOMPARE(savok.size(), 2);
    QStringList nevek;
    for (QAbstractSeries* s : c->series()) nevek << s->name();
    QCOMPARE(nevek, (QStringList{"KMP (legkisebb–legnagyobb)", "KMP (átlag)",
                                 "BM (legkisebb–legnagyobb)", "BM (átlag)"}));
    for (QLineSeries* l : vonalak) QCOMPARE(l->count(), pontok);
    for (QAreaSeries* a : savok) {
      QCOMPARE(a->upperSeries()->count(), pontok);
      QCOMPARE(a->lowerSeries()->count(), pontok);
    }
    const auto osszeg = szk::KiserletOsszegez(vart.sorok, std::int64_t(kep->size()));
    QCOMPARE(k.twSzamok->rowCount(), pontok);
    for (int i = 0; i < pontok; ++i) {
      const auto& o = osszeg[std::size_t(i)];
      QCOMPARE(k.twSzamok->item(i, 0)->text(), QString::number(o.hossz));
      QCOMPARE(k.twSzamok->item(i, 1)->text(), QString::number(mintak));
      QCOMPARE(vonalak[0]->at(i), QPointF(o.hossz, o.kmpAtlag));
      QCOMPARE(vonalak[1]->at(i), QPointF(o.hossz, o.bmAtlag));
      QCOMPARE(savok[0]->upperSeries()->at(i).y(), o.kmpMax);
      QCOMPARE(savok[1]->lowerSeries()->at(i).y(), o.bmMin);
      QCOMPARE(k.twSzamok->item(i, 2)->text(), QLocale(QLocale::Hungarian).toString(o.kmpAtlag, 'f', 4));
      QCOMPARE(k.twSzamok->item(i, 5)->text(), QLocale(QLocale::Hungarian).toString(o.bmAtlag, 'f', 4));
    }
    if (kimaradt.isEmpty())
      QVERIFY2(!k.lbAllapot->text().contains(QStringLiteral("kimaradt")), qPrintable(k.lbAllapot->text()));
    else
      QVERIFY2(k.lbAllapot->text().contains(kimaradt), qPrintable(k.lbAllapot->text()));
    QCOMPARE(k.pbHaladas->value(), 100);
    for (QPushButton* b : {k.btCsv, k.btPng, k.btSvg}) QCOMPARE(b->isEnabled(), pontok > 0);
  }

  // What the user sees: both searches' lines in their colours, the axes
  // titled. Set SZK_KEPEK to a folder to keep the picture.
  void theChartOnScreen() {
    w->mmKMP->SzovegBeallit(Ismetel(kMondat, 40));
    KiserletAblak k(&w->Kiserlet());
    k.show();
    QVERIFY(QTest::qWaitForWindowExposed(&k));
    QSignalSpy vege(&k, &KiserletAblak::vege);
    QTest::mouseClick(k.btInditas, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(vege.size(), 1, 120000);
    const QImage kep = k.cvGrafikon->grab().toImage();
    QVERIFY(Kozeli(kep, QColor(31, 90, 170)) > 200);  // the KMP line
    QVERIFY(Kozeli(kep, QColor(200, 70, 30)) > 200);  // the BM line
    if (const QByteArray hova = qgetenv("SZK_KEPEK"); !hova.isEmpty())
      k.grab().save(QString::fromLocal8Bit(hova) + QStringLiteral("/kiserlet_ablak.png"));
  }

  void exports() {
    w->mmKMP->SzovegBeallit(Ismetel(kMondat, 10));
    KiserletAblak k(&w->Kiserlet());
    k.show();
    QVERIFY(QTest::qWaitForWindowExposed(&k));
    k.sbIg->setValue(12);
    QTemporaryDir dir;
    // Saved the moment the run ends, before anything else is handled: the
    // files still show the new chart whole.
    connect(&k, &KiserletAblak::vege, this, [&] {
      QVERIFY(k.SvgMent(dir.filePath(QStringLiteral("azonnal.svg"))));
      QVERIFY(k.PngMent(dir.filePath(QStringLiteral("azonnal.png"))));
    });
    QSignalSpy vege(&k, &KiserletAblak::vege);
    QTest::mouseClick(k.btInditas, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(vege.size(), 1, 120000);
    {
      QFile azonnal(dir.filePath(QStringLiteral("azonnal.svg")));
      QVERIFY(azonnal.open(QIODevice::ReadOnly));
      const QByteArray s = azonnal.readAll();
      QVERIFY(s.contains("Mintahossz"));
      QVERIFY(s.contains("szövegkarakter"));
      QVERIFY(Kozeli(QImage(dir.filePath(QStringLiteral("azonnal.png"))), QColor(31, 90, 170)) > 200);
      QVERIFY(QFile::remove(dir.filePath(QStringLiteral("azonnal.svg"))));
      QVERIFY(QFile::remove(dir.filePath(QStringLiteral("azonnal.png"))));
    }
    QStringList szurok;
    QString nev;
    k.mentesHelyett = [&](const QString& szuro) {
      szurok << szuro;
      return dir.filePath(nev);
    };
    nev = QStringLiteral("szamok");  // no extension: the filter's is added
    QTest::mouseClick(k.btCsv, Qt::LeftButton);
    QFile csv(dir.filePath(QStringLiteral("szamok.csv")));
    QVERIFY(csv.open(QIODevice::ReadOnly));
    QCOMPARE(csv.readAll().toStdString(), szk::KiserletCsv(*k.Szoveg(), k.Eredmeny().sorok));
    nev = QStringLiteral("grafikon.png");
    QTest::mouseClick(k.btPng, Qt::LeftButton);
    QImage png(dir.filePath(nev));
    QVERIFY(!png.isNull());
    QCOMPARE(png.size(), k.cvGrafikon->size() * k.cvGrafikon->devicePixelRatio());
    QVERIFY(Kozeli(png, QColor(31, 90, 170)) > 200);
    nev = QStringLiteral("grafikon.svg");
    QTest::mouseClick(k.btSvg, Qt::LeftButton);
    QFile svg(dir.filePath(nev));
    QVERIFY(svg.open(QIODevice::ReadOnly));
    const QByteArray s = svg.readAll();
    QVERIFY(s.contains("<svg"));
    QVERIFY(s.contains("Mintahossz"));
    QCOMPARE(szurok.size(), 3);
    QVERIFY(szurok[0].contains(QStringLiteral("*.csv")));
    QVERIFY(szurok[2].contains(QStringLiteral("*.svg")));
    // After another run in the same window the chart keeps its axes, their
    // labels and its legend.
    k.disconnect(this);
    k.sbTol->setValue(3);
    k.sbIg->setValue(7);
    QTest::mouseClick(k.btInditas, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(vege.size(), 2, 120000);
    QTest::qWait(20);  // whatever layout the run queued has happened
    nev = QStringLiteral("masodik.svg");
    QTest::mouseClick(k.btSvg, Qt::LeftButton);
    QFile masodik(dir.filePath(nev));
    QVERIFY(masodik.open(QIODevice::ReadOnly));
    const QByteArray m = masodik.readAll();
    for (const char* t : {"Mintahossz", "szövegkarakter", ">7<", "BM (átlag)"})
      QVERIFY2(m.contains(t), t);
    QFile::remove(dir.filePath(nev));
    // A place that cannot be written to is reported, not pretended.
    QVERIFY(!k.CsvMent(QStringLiteral("/nincs/ilyen/mappa/x.csv")));
    QVERIFY(!k.PngMent(QStringLiteral("/nincs/ilyen/mappa/x.png")));
    QVERIFY(!k.SvgMent(QStringLiteral("/nincs/ilyen/mappa/x.svg")));
    // A cancelled save dialog writes nothing.
    nev.clear();
    k.mentesHelyett = [](const QString&) { return QString(); };
    QTest::mouseClick(k.btCsv, Qt::LeftButton);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 3);
  }

  // The chart's PNG and SVG say which run they show, read back from the
  // files: the text, the lengths, the patterns and the seed of that run, not
  // the settings changed since; the caption line is in the picture.
  void exportsCarryTheRunsSettings_data() {
    QTest::addColumn<int>("hosszak");
    QTest::addColumn<QString>("gep");      // the lengths' field
    QTest::addColumn<QString>("felirat");  // and in the caption
    QTest::newRow("range") << 0 << "3-9" << "mintahossz: 3–9 ·";
    QTest::newRow("doubling") << 1 << "2,4,8,16,32,64,128,256"
                              << "mintahossz: 2, 4, 8, 16, 32, 64, 128, 256 ·";
  }
  void exportsCarryTheRunsSettings() {
    QFETCH(int, hosszak);
    QFETCH(QString, gep);
    QFETCH(QString, felirat);
    const std::string szoveg = Ismetel(kMondat, 10);
    w->mmKMP->SzovegBeallit(szoveg);
    KiserletAblak k(&w->Kiserlet());
    k.show();
    QVERIFY(QTest::qWaitForWindowExposed(&k));
    k.cbHosszak->setCurrentIndex(hosszak);
    k.sbTol->setValue(3);
    k.sbIg->setValue(9);
    k.sbMintak->setValue(4);
    k.edMag->setText(QStringLiteral("77"));
    QSignalSpy vege(&k, &KiserletAblak::vege);
    QTest::mouseClick(k.btInditas, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(vege.size(), 1, 120000);
    k.sbMintak->setValue(5);
    k.edMag->setText(QStringLiteral("8"));
    const QString mintak = QString::number(k.Eredmeny().sorok.size());
    QCOMPARE(mintak, QString::number(hosszak == 0 ? 7 * 4 : 8 * 4));
    QTemporaryDir dir;
    QVERIFY(k.PngMent(dir.filePath(QStringLiteral("g.png"))));
    QVERIFY(k.SvgMent(dir.filePath(QStringLiteral("g.svg"))));

    const QImage png(dir.filePath(QStringLiteral("g.png")));
    const QList<QPair<QString, QString>> mezok = {
        {QStringLiteral("szoveg"), QStringLiteral("A felső szöveg")},
        {QStringLiteral("szoveghossz"), QString::number(szoveg.size())},
        {QStringLiteral("mintahosszak"), gep},
        {QStringLiteral("mintak_hosszankent"), QStringLiteral("4")},
        {QStringLiteral("mintak"), mintak},
        {QStringLiteral("mag"), QStringLiteral("77")},
        {QStringLiteral("Title"), QStringLiteral("Hasonlítások szövegkarakterenként")}};
    for (const auto& [kulcs, ertek] : mezok) QCOMPARE(png.text(kulcs), ertek);
    const QString leiras = png.text(QStringLiteral("Description"));
    QVERIFY2(leiras.startsWith(QStringLiteral("A felső szöveg, %1 karakter · ").arg(szoveg.size())) &&
                 leiras.contains(felirat) && leiras.endsWith(QStringLiteral("4 minta hosszanként, összesen %1 · mag: 77").arg(mintak)),
             qPrintable(leiras));
    QVERIFY(AljaSotet(png, 12) > 30);  // the caption, drawn
    if (const QByteArray hova = qgetenv("SZK_KEPEK"); !hova.isEmpty())  // to look at
      png.save(QString::fromLocal8Bit(hova) + QStringLiteral("/grafikon_%1.png").arg(hosszak));
    QVERIFY(Kozeli(png, QColor(31, 90, 170)) > 200);  // above it the chart

    QFile f(dir.filePath(QStringLiteral("g.svg")));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray svg = f.readAll();
    QCOMPARE(SvgElem(svg, QStringLiteral("title")), QStringLiteral("Hasonlítások szövegkarakterenként"));
    const QStringList desc = SvgElem(svg, QStringLiteral("desc")).split(u'\n');
    QCOMPARE(desc.value(0), leiras);
    for (const auto& [kulcs, ertek] : mezok.mid(0, 6)) QVERIFY2(desc.contains(kulcs + QStringLiteral(": ") + ertek), qPrintable(kulcs));
    QVERIFY(SvgRajz(svg).contains(felirat.toUtf8()));
  }

  void cancelAndCloseStopEveryWorker_data() {
    QTest::addColumn<int>("hogyan");
    QTest::newRow("Mégse") << 0;
    QTest::newRow("a kísérlet ablakának bezárása") << 1;
    QTest::newRow("a főablak bezárása") << 2;
  }

  // A long run stopped at once: nothing keeps running, the buttons return,
  // and the rows finished so far are shown as cancelled.
  void cancelAndCloseStopEveryWorker() {
    QFETCH(int, hogyan);
    w->mmKMP->SzovegBeallit(Ismetel(kMondat, 20000));  // about 2 MiB
    auto* k = new KiserletAblak(&w->Kiserlet());
    k->show();
    QVERIFY(QTest::qWaitForWindowExposed(k));
    k->sbIg->setValue(100);
    k->sbMintak->setValue(100);  // many minutes of work
    k->Szalak(2);
    const int elotte = Szalak();
    QSignalSpy vege(k, &KiserletAblak::vege);
    QTest::mouseClick(k->btInditas, Qt::LeftButton);
    QVERIFY(k->Fut());
    QVERIFY(k->btMegse->isEnabled());
    QVERIFY(!k->btInditas->isEnabled());
    QVERIFY(Szalak() > elotte);
    QTRY_VERIFY_WITH_TIMEOUT(k->pbHaladas->value() > 0 || !k->lbAllapot->text().startsWith("Fut"), 60000);
    switch (hogyan) {
      case 0: QTest::mouseClick(k->btMegse, Qt::LeftButton); break;
      case 1: k->close(); break;
      case 2: w->close(); break;
    }
    QVERIFY(!k->Fut());
    // Joined already; the system may list an ended thread a moment longer.
    QTRY_VERIFY(Szalak() <= elotte);
    QTRY_COMPARE(vege.size(), 1);
    QVERIFY(k->Eredmeny().megszakitva);
    QVERIFY(k->Eredmeny().sorok.size() < 100u * 100u);
    QVERIFY2(k->lbAllapot->text().contains(QStringLiteral("Megszakítva")), qPrintable(k->lbAllapot->text()));
    QVERIFY(k->btInditas->isEnabled());
    QVERIFY(!k->btMegse->isEnabled());
    if (hogyan == 2) QVERIFY(!k->isVisible());
  }

  // Deleting the main window (the program's end) while a run is going.
  void endingTheProgramDuringARun() {
    w->mmKMP->SzovegBeallit(Ismetel(kMondat, 20000));
    QTest::mouseClick(w->Kiserlet().btKiserlet, Qt::LeftButton);
    auto* k = w->findChild<KiserletAblak*>();
    k->sbIg->setValue(100);
    k->sbMintak->setValue(100);
    const int elotte = Szalak();
    QTest::mouseClick(k->btInditas, Qt::LeftButton);
    QVERIFY(k->Fut());
    delete w;
    w = nullptr;
    QTRY_VERIFY(Szalak() <= elotte);
    QTest::qWait(50);  // any report still queued must find nobody
  }

  // A run started while a search is held at a pause in the main window:
  // the window, its panes and its search state are as they were, and the
  // search then goes on and ends as it would have.
  // A check box per variant, none checked at first. Each checked one is a
  // dashed line with its band after the two searches', three columns in the
  // table and a column in the CSV, with the experiment's own numbers; the
  // boxes choose for the next run, so the chart shows what its run counted.
  void variantsBesideTheSearches() {
    w->mmKMP->SzovegBeallit(Ismetel(kMondat, 8));
    KiserletAblak k(&w->Kiserlet());
    k.show();
    QVERIFY(QTest::qWaitForWindowExposed(&k));
    QStringList feliratok;
    for (const char* nev : {"cbNaiv", "cbKmpTk", "cbHorspool", "cbBmTeljes"}) {
      auto* c = k.findChild<QCheckBox*>(QString::fromLatin1(nev));
      QVERIFY2(c, nev);
      QVERIFY(!c->isChecked());
      QVERIFY(!c->toolTip().isEmpty());
      feliratok << c->text();
    }
    QCOMPARE(feliratok, (QStringList{"Naiv", "Tankönyvi KMP", "Horspool", "Teljes BM"}));
    k.sbIg->setValue(12);
    k.sbMintak->setValue(4);
    QTest::mouseClick(k.findChild<QCheckBox*>(QStringLiteral("cbNaiv")), Qt::LeftButton);
    QTest::mouseClick(k.findChild<QCheckBox*>(QStringLiteral("cbBmTeljes")), Qt::LeftButton);
    QSignalSpy vege(&k, &KiserletAblak::vege);
    QTest::mouseClick(k.btInditas, Qt::LeftButton);
    QVERIFY(!k.findChild<QCheckBox*>(QStringLiteral("cbNaiv"))->isEnabled());  // while it runs
    QTRY_COMPARE_WITH_TIMEOUT(vege.size(), 1, 120000);
    QVERIFY(k.findChild<QCheckBox*>(QStringLiteral("cbNaiv"))->isEnabled());

    const szk::ValtozatHalmaz valt =
        szk::ValtozatBit(szk::Valtozat::Naiv) | szk::ValtozatBit(szk::Valtozat::BmTeljes);
    szk::KiserletBeallitas b = Beallitas(&k);
    b.valtozatok = valt;
    const szk::KiserletEredmeny vart = szk::Kiserlet(k.Szoveg(), b);
    QCOMPARE(szk::KiserletCsv(*k.Szoveg(), k.Eredmeny().sorok, valt),
             szk::KiserletCsv(*k.Szoveg(), vart.sorok, valt));
    const QChart* c = k.cvGrafikon->chart();
    QStringList nevek;
    for (QAbstractSeries* s : c->series()) nevek << s->name();
    QCOMPARE(nevek, (QStringList{"KMP (legkisebb–legnagyobb)", "KMP (átlag)", "BM (legkisebb–legnagyobb)",
                                 "BM (átlag)", "Naiv (legkisebb–legnagyobb)", "Naiv (átlag)",
                                 "Teljes BM (legkisebb–legnagyobb)", "Teljes BM (átlag)"}));
    // The legend lists the means down the right side: a row would not hold
    // eight entries. Its entries show once the chart is laid out, which a
    // busy machine may leave for a moment after the run ends.
    QTRY_COMPARE(Jelmagyarazat(c), (QStringList{"KMP (átlag)", "BM (átlag)", "Naiv (átlag)", "Teljes BM (átlag)"}));
    QCOMPARE(c->legend()->alignment(), Qt::AlignRight);
    const auto vonalak = Vonalak(c);
    const auto savok = Savok(c);
    QCOMPARE(vonalak[1]->pen().style(), Qt::SolidLine);
    QCOMPARE(vonalak[2]->pen().style(), Qt::DashLine);
    const auto osszeg = szk::KiserletOsszegez(vart.sorok, std::int64_t(k.Szoveg()->size()));
    QCOMPARE(vonalak[2]->count(), 12);
    QCOMPARE(k.twSzamok->columnCount(), 8 + 2 * 3);
    QCOMPARE(k.twSzamok->horizontalHeaderItem(8)->text(), QStringLiteral("Naiv\nátlag"));
    QCOMPARE(k.twSzamok->horizontalHeaderItem(13)->text(), QStringLiteral("Teljes BM\nlegnagyobb"));
    const QLocale hu(QLocale::Hungarian);
    for (int i = 0; i < 12; ++i) {
      const szk::KiserletSav& naiv = osszeg[std::size_t(i)].valtozat[0];
      const szk::KiserletSav& bm = osszeg[std::size_t(i)].valtozat[3];
      QCOMPARE(vonalak[2]->at(i), QPointF(osszeg[std::size_t(i)].hossz, naiv.atlag));
      QCOMPARE(vonalak[3]->at(i).y(), bm.atlag);
      QCOMPARE(savok[2]->lowerSeries()->at(i).y(), naiv.min);
      QCOMPARE(savok[3]->upperSeries()->at(i).y(), bm.max);
      QCOMPARE(k.twSzamok->item(i, 8)->text(), hu.toString(naiv.atlag, 'f', 4));
      QCOMPARE(k.twSzamok->item(i, 13)->text(), hu.toString(bm.max, 'f', 4));
    }
    // A one-character pattern: the naive search tests every text byte once.
    QCOMPARE(osszeg[0].valtozat[0].min, 1.0);
    QCOMPARE(osszeg[0].valtozat[0].max, 1.0);
    QTemporaryDir dir;
    k.mentesHelyett = [&](const QString&) { return dir.filePath(QStringLiteral("valt.csv")); };
    QTest::mouseClick(k.btCsv, Qt::LeftButton);
    QFile csv(dir.filePath(QStringLiteral("valt.csv")));
    QVERIFY(csv.open(QIODevice::ReadOnly));
    const QByteArray tartalom = csv.readAll();
    QVERIFY(tartalom.startsWith("hossz,kezdet,minta_hex,kmp,bm,kmp_talalat,bm_talalat,naiv,bm_teljes\n"));
    QCOMPARE(tartalom.toStdString(), szk::KiserletCsv(*k.Szoveg(), vart.sorok, valt));
    QTest::qWait(50);  // the legend of the new lines is laid out
    if (const QByteArray hova = qgetenv("SZK_KEPEK"); !hova.isEmpty())
      k.grab().save(QString::fromLocal8Bit(hova) + QStringLiteral("/kiserlet_valtozatok.png"));

    // Unchecked, nothing changes until the next run, which has only the two.
    QTest::mouseClick(k.findChild<QCheckBox*>(QStringLiteral("cbNaiv")), Qt::LeftButton);
    QTest::mouseClick(k.findChild<QCheckBox*>(QStringLiteral("cbBmTeljes")), Qt::LeftButton);
    QCOMPARE(c->series().size(), 8);
    QTest::mouseClick(k.btInditas, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(vege.size(), 2, 120000);
    QCOMPARE(c->series().size(), 4);
    QCOMPARE(k.twSzamok->columnCount(), 8);
    QTRY_COMPARE(Jelmagyarazat(c).size(), 4);
    QCOMPARE(c->legend()->alignment(), Qt::AlignBottom);
  }

  // The variants' texts in English, all four checked.
  void variantsInEnglish() {
    szk::NyelvBeallit(QStringLiteral("en"));
    w->mmKMP->SzovegBeallit(Ismetel(kMondat, 8));
    {
      KiserletAblak k(&w->Kiserlet());
      k.show();
      QVERIFY(QTest::qWaitForWindowExposed(&k));
      QStringList feliratok;
      for (QCheckBox* c : k.findChildren<QCheckBox*>()) {
        feliratok << c->text();
        c->setChecked(true);
      }
      QCOMPARE(feliratok, (QStringList{"Naive", "Textbook KMP", "Horspool", "Full BM"}));
      QCOMPARE(k.findChild<QCheckBox*>(QStringLiteral("cbHorspool"))->toolTip(),
               QStringLiteral("Compares right to left and shifts by the last text character under the pattern"));
      k.sbIg->setValue(20);
      QSignalSpy vege(&k, &KiserletAblak::vege);
      QTest::mouseClick(k.btInditas, Qt::LeftButton);
      QTRY_COMPARE_WITH_TIMEOUT(vege.size(), 1, 120000);
      QCOMPARE(k.cvGrafikon->chart()->series().size(), 12);
      QCOMPARE(k.cvGrafikon->chart()->series().last()->name(), QStringLiteral("Full BM (mean)"));
      QCOMPARE(k.twSzamok->horizontalHeaderItem(10)->text(), QStringLiteral("Naive\nmax"));
      QTest::qWait(50);  // the legend of the new lines is laid out
      if (const QByteArray hova = qgetenv("SZK_KEPEK"); !hova.isEmpty())
        k.grab().save(QString::fromLocal8Bit(hova) + QStringLiteral("/kiserlet_valtozatok_en.png"));
    }
    szk::NyelvBeallit(QStringLiteral("hu"));
  }

  void aRunBesideAHeldSearchChangesNothing() {
    const std::string szoveg = Ismetel(kMondat, 20);
    w->mmKMP->SzovegBeallit(szoveg);
    w->edMinta->setText(QStringLiteral("keresés"));
    w->Leptetes().btSzunet->setChecked(true);
    bool futott = false;
    QTimer::singleShot(0, this, [&] {
      // Inside the held pause; let go whatever happens here.
      struct Enged {
        QPushButton* b;
        ~Enged() { b->setChecked(false); }
      } enged{w->Leptetes().btSzunet};
      QTRY_VERIFY(!w->Sor(szk::Panel::KMP).lbTabla->text().isEmpty());  // the search has begun
      szk::KeresesiAllapot elotte = w->Allapot();
      const auto kijeloles = qMakePair(w->mmKMP->textCursor().selectionStart(),
                                       w->mmKMP->textCursor().selectionEnd());
      const QString felirat = w->lbHasDbKMP->text(), tabla = w->Sor(szk::Panel::KMP).lbTabla->text();
      const std::string minta = w->Minta();
      QTest::mouseClick(w->Kiserlet().btKiserlet, Qt::LeftButton);
      auto* k = w->findChild<KiserletAblak*>();
      QSignalSpy vege(k, &KiserletAblak::vege);
      QTest::mouseClick(k->btInditas, Qt::LeftButton);
      QTRY_COMPARE_WITH_TIMEOUT(vege.size(), 1, 120000);
      QVERIFY(std::memcmp(&elotte, &w->Allapot(), sizeof elotte) == 0);
      QCOMPARE(qMakePair(w->mmKMP->textCursor().selectionStart(), w->mmKMP->textCursor().selectionEnd()),
               kijeloles);
      QCOMPARE(w->lbHasDbKMP->text(), felirat);
      QCOMPARE(w->Sor(szk::Panel::KMP).lbTabla->text(), tabla);
      QCOMPARE(w->Minta(), minta);
      QCOMPARE(w->mmKMP->Bajtok(), szoveg);
      QVERIFY(w->Leptetes().btSzunet->isChecked());
      const auto kep = std::make_shared<const std::string>(szoveg);
      QCOMPARE(szk::KiserletCsv(szoveg, k->Eredmeny().sorok),
               szk::KiserletCsv(szoveg, szk::Kiserlet(kep, Beallitas(k)).sorok));
      futott = true;
    });
    QTest::mouseClick(w->btKeressKMP, Qt::LeftButton);
    QVERIFY(futott);
    const QString tartva = w->lbHasDbKMP->text();
    const auto poz = w->Allapot().PozKMP;
    QTest::mouseClick(w->btKeressKMP, Qt::LeftButton);  // the same search, unheld, alone
    QCOMPARE(w->lbHasDbKMP->text(), tartva);
    QCOMPARE(w->Allapot().PozKMP, poz);
  }

 private:
  TfmTalalo* w = nullptr;
};

int main(int argc, char** argv) {
  szk::Alkalmazas app(argc, argv);
  KiserletAblakTest t;
  return QTest::qExec(&t, argc, argv);
}
#include "kiserlet_ablak_test.moc"
