// The class's results in the window: every counted attempt of the real
// exercises (a Kérdez answer, a table entry, a performed command, a guessed
// count, a goal) lands in the student's result file at once and reads back
// whole; a write that fails tells the student and keeps the file; the
// class window shows a folder's files, saves Moodle's CSV and reads the
// folder again on "Frissítés".
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QAction>

#include "ablak/eredmenyek/eredmenynaplo.h"
#include "ablak/eredmenyek/osztalyablak.h"
#include "ablak/feladatok/gyakorlasablak.h"
#include "ablak/feladatok/kerdezo.h"
#include "ablak/feladatok/vegrehajtas.h"
#include "ablak/mezok/memo.h"
#include "ablak/talalo.h"
#include "ablak/anyag/leckegomb.h"
#include "eredmeny/gift.h"
#include "eredmeny/iras.h"
#include "szovegbe/nyelv.h"

using szk::Eredmeny;
using szk::FeladatFajta;
using szk::Panel;
using szk::TfmTalalo;

class EredmenyekTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    w = new TfmTalalo;
    w->SzunetEgyseg(0);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QVERIFY(mappa.isValid());
    w->Eredmenyek().MappaBeallit(mappa.path());
    w->Eredmenyek().hibaHelyett = [this](const QString& s) { hibak << s; };
  }
  void cleanup() {
    delete w;
    hibak.clear();
    for (const QString& f : QDir(mappa.path()).entryList(QDir::Files)) QFile::remove(mappa.filePath(f));
  }

  // Every kind of exercise, done as the student does it, and the file read
  // back after each attempt.
  void attemptsAreWrittenAsTheyHappen() {
    szk::EredmenyNaplo& n = w->Eredmenyek();
    // Nothing is written before the student is known: the attempt waits.
    w->kerdezo->JoMutatas(0);
    w->kerdezo->btKerdez->setChecked(true);
    w->mmKMP->SzovegBeallit("xxabdabcab");
    w->edMinta->setText(QStringLiteral("abcab"));
    // The shifts go to 2, 3 and 6. The first question is given up before
    // the student gave a name; the second answered right; the third (the
    // start 3 moved by KMPTabla[3] = 3) with the pattern's length: 8.
    const QList<qint64> valaszok{0, 3, 8};
    QStringList visszajelzesek;
    int i = 0;
    connect(w->kerdezo, &szk::Kerdezo::kerdesNyilt, this, [&] {
      QTimer::singleShot(0, this, [&] {
        const qint64 v = valaszok.value(i++, 0);
        if (v == 0)
          w->kerdezo->btNemTudom->click();
        else
          w->kerdezo->Valaszol(v);
        visszajelzesek << w->kerdezo->lbVisszajelzes->text();
        if (i == 3) Kep(w, QStringLiteral("kerdez_tevedes"));
        if (i == 1) {
          QVERIFY(n.Fajl().isEmpty());
          QCOMPARE(n.Varakozo(), std::size_t(1));
          QVERIFY(QDir(mappa.path()).entryList(QDir::Files).isEmpty());
          n.TanuloBeallit({QStringLiteral("Kiss, \"Anna\""), QStringLiteral("anna@iskola.hu")});
          QCOMPARE(n.Varakozo(), std::size_t(0));
        }
        if (w->kerdezo->Nyitva()) w->kerdezo->btValasz->click();
      });
    });
    w->btKeressKMP->click();
    QCOMPARE(i, 3);
    QVERIFY2(visszajelzesek.value(2).contains(
                 QStringLiteral("Gyakori tévedés: a minta hosszával lépett a tábla helyett")),
             qPrintable(visszajelzesek.value(2)));
    QVERIFY(!visszajelzesek.value(0).contains(QStringLiteral("Gyakori")));
    const QString ut = n.Fajl();
    QCOMPARE(QFileInfo(ut).absolutePath(), QFileInfo(mappa.path()).absoluteFilePath());
    QVERIFY2(QFileInfo(ut).fileName().endsWith(QStringLiteral("_anna@iskola.hu.szkeredmeny")), qPrintable(ut));
    Eredmeny e = szk::EredmenyOlvas(ut);
    QCOMPARE(e.tanulo.nev, QStringLiteral("Kiss, \"Anna\""));
    QCOMPARE(int(e.feladatok.size()), i);
    QCOMPARE(e.feladatok[0].fajta, FeladatFajta::Kerdez);
    QCOMPARE(*e.feladatok[0].kereses, Panel::KMP);
    QCOMPARE(e.feladatok[0].valaszok[0].valasz, QString());  // gave up
    QCOMPARE(e.feladatok[1].jo, 1);
    QCOMPARE(e.feladatok[1].valaszok[0].tevhit, QString());
    QCOMPARE(e.feladatok[2].jo, 0);
    QCOMPARE(e.feladatok[2].valaszok[0].valasz, QStringLiteral("8"));
    QCOMPARE(e.feladatok[2].valaszok[0].helyes, QStringLiteral("6"));
    QCOMPARE(e.feladatok[2].valaszok[0].tevhit, QStringLiteral("m-mel-lep"));
    const int kerdezesek = i;
    disconnect(w->kerdezo, &szk::Kerdezo::kerdesNyilt, this, nullptr);
    w->kerdezo->btKerdez->setChecked(false);

    // A performed command with a guess: every step right but the first,
    // and the guess the count without the extra comparison per alignment.
    szk::Vegrehajto* v = w->vegrehajto;
    v->btVegrehajtas->click();
    QTest::keyClicks(v->edTipp, QStringLiteral("3"));  // "aab" over "xaaxaab": 8, in 5 alignments
    w->mmKMP->SzovegBeallit("xaaxaab");
    w->edMinta->setText(QStringLiteral("aab"));
    int lepes = 0;
    connect(v, &szk::Vegrehajto::lepesKerdezve, this, [&] {
      QTimer::singleShot(0, this, [&] {
        if (lepes++ == 0)
          v->btNemTudom->click();
        else
          v->Valaszol(v->Vart());
      });
    });
    w->btKeressKMP->click();
    QVERIFY(lepes > 1);
    QVERIFY2(v->lbVisszajelzes->text().contains(QStringLiteral("Gyakori tévedés: kihagyta az illesztésenkénti")),
             qPrintable(v->lbVisszajelzes->text()));
    e = szk::EredmenyOlvas(ut);
    QCOMPARE(int(e.feladatok.size()), kerdezesek + 2);
    const szk::Feladat& vf = e.feladatok[std::size_t(kerdezesek)];
    QCOMPARE(vf.fajta, FeladatFajta::Vegrehajtas);
    QCOMPARE(vf.osszes, qint64(lepes));
    QCOMPARE(vf.jo, qint64(lepes - 1));
    QCOMPARE(vf.javitott, qint64(1));
    QCOMPARE(int(vf.valaszok.size()), lepes);
    const szk::Feladat& tf = e.feladatok[std::size_t(kerdezesek) + 1];
    QCOMPARE(tf.fajta, FeladatFajta::Tipp);
    QCOMPARE(tf.valaszok[0].valasz, QStringLiteral("3"));
    QCOMPARE(tf.valaszok[0].helyes, QStringLiteral("8"));
    QCOMPARE(tf.valaszok[0].tevhit, QStringLiteral("talalat-plusz-nelkul"));
    disconnect(v, &szk::Vegrehajto::lepesKerdezve, this, nullptr);
    v->btVegrehajtas->click();

    // A goal checked in "Gyakorlás".
    auto* gomb = w->findChild<szk::GyakorlasGomb*>(QStringLiteral("gyakorlas"));
    QVERIFY(gomb);
    gomb->btGyakorlas->click();
    szk::GyakorlasAblak* g = gomb->Ablak();
    g->lwCelok->setCurrentRow(0);
    g->btEllenorzes->click();
    Kep(g, QStringLiteral("gyakorlas"));
    e = szk::EredmenyOlvas(ut);
    QCOMPARE(int(e.feladatok.size()), kerdezesek + 3);
    QCOMPARE(e.feladatok.back().fajta, FeladatFajta::Cel);
    QCOMPARE(e.feladatok.back().osszes, qint64(1));
    QVERIFY(e.kezdet <= e.vege);
    QVERIFY(hibak.isEmpty());
  }

  // A folder that cannot be written: the student is told, the attempts
  // wait and the file keeps what it had; they go in once writing works.
  void failedWriteIsToldAndLosesNothing() {
    szk::EredmenyNaplo& n = w->Eredmenyek();
    n.TanuloBeallit({QStringLiteral("Béla"), QStringLiteral("bela")});
    const szk::Feladat f{FeladatFajta::Tipp, Panel::BM, 1, 1, 0, 2.0, {}};
    n.Feljegyez(f);
    const QString ut = n.Fajl();
    QFile regi(ut);
    QVERIFY(regi.open(QIODevice::ReadOnly));
    const QByteArray elotte = regi.readAll();
    regi.close();
    n.MappaBeallit(ut);  // a "folder" that is a file
    n.Feljegyez(f);
    QCOMPARE(hibak.size(), 1);
    QVERIFY2(hibak[0].startsWith(QStringLiteral("Az eredmény nem menthető")), qPrintable(hibak[0]));
    QCOMPARE(n.Varakozo(), std::size_t(1));
    QVERIFY(regi.open(QIODevice::ReadOnly));
    QCOMPARE(regi.readAll(), elotte);
    regi.close();
    n.MappaBeallit(mappa.path());
    n.Feljegyez(f);
    QCOMPARE(n.Varakozo(), std::size_t(0));
    QCOMPARE(szk::EredmenyOlvas(ut).feladatok.size(), std::size_t(3));
  }

  // "Moodle-kvíz mentése…" beside the lesson's saving writes what the
  // window shows as GIFT questions, whose counts are the window's own.
  void lessonAsQuiz() {
    w->mmKMP->SzovegBeallit("xxabdabcab");
    w->mmBM->SzovegBeallit("xxabdabcabyyyy");
    w->edMinta->setText(QStringLiteral("abcab"));
    const QString ut = mappa.filePath(QStringLiteral("kviz.gift"));
    w->Leckezes().kvizHelyett = [&] { return std::optional<QString>(ut); };
    w->Leckezes().acKviz->trigger();
    QFile f(ut);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray gift = f.readAll();
    QCOMPARE(gift, szk::LeckeGift(w->Leckezes().Jelenlegi()));
    w->btKeressKMP->click();
    // "Tovább!" until a command finds nothing: one more changes no count.
    for (QString elotte; elotte != w->lbHasDbKMP->text() && w->btTovabbKMP->isEnabled();) {
      elotte = w->lbHasDbKMP->text();
      w->btTovabbKMP->click();
    }
    QVERIFY2(gift.startsWith("::KMP hasonlításszám:: ") &&
                 gift.contains(" {#" + w->lbHasDbKMP->text().toUtf8().split(' ').last() + "}\n"),
             gift.constData());
  }

  // The teacher's window over a folder, in both languages, with pictures.
  void classWindow_data() {
    QTest::addColumn<QString>("nyelv");
    QTest::newRow("hu") << "hu";
    QTest::newRow("en") << "en";
  }
  void classWindow() {
    QFETCH(QString, nyelv);
    szk::NyelvBeallit(nyelv);
    const auto irj = [this](const char* nev, const char* azon, const char* tanulo,
                            std::vector<szk::Feladat> f) {
      Eredmeny e;
      e.tanulo = {QString::fromUtf8(tanulo), QString::fromLatin1(azon)};
      e.kezdet = e.vege = QDateTime::currentDateTime();
      e.feladatok = std::move(f);
      szk::EgeszenIr(mappa.filePath(QString::fromLatin1(nev)), szk::EredmenyJson(e));
    };
    const auto F = [](FeladatFajta k, int jo, int osszes, const char* tevhit) {
      szk::Feladat f{k, Panel::BM, jo, osszes, 0, 3.0, {}};
      for (int i = 0; i < osszes; ++i)
        f.valaszok.push_back({QStringLiteral("BM: Hol folytatódik a keresés?"), QString::number(7 + i),
                              QStringLiteral("9"), i < jo, i < jo ? QString() : QString::fromLatin1(tevhit)});
      return f;
    };
    using enum FeladatFajta;
    irj("a.szkeredmeny", "anna@iskola.hu", "Kiss Anna",
        {F(Kerdez, 6, 8, "egyet-lep"), F(Tabla, 3, 4, "bal-szelso"), F(Tipp, 0, 1, "atlepes-nelkul")});
    irj("b.szkeredmeny", "bela@iskola.hu", "Nagy, Béla",
        {F(Kerdez, 2, 5, "egyet-lep"), F(Vegrehajtas, 20, 25, ""), F(Cel, 1, 2, "")});
    irj("c.szkeredmeny", "cili@iskola.hu", "Cili",
        {F(Kerdez, 4, 5, "m-mel-lep"), F(Tipp, 1, 3, "atlepes-nelkul"), F(Tabla, 5, 5, "")});
    szk::EgeszenIr(mappa.filePath(QStringLiteral("rossz.szkeredmeny")), "{\"szovegkeresesek-eredmeny\": 1}");

    auto* szulo = new QWidget(w, Qt::Window);
    szk::OsztalyAblak* o = szk::OsztalyAblakNyit(szulo, mappa.path());
    QVERIFY(QTest::qWaitForWindowExposed(o));
    QCOMPARE(o->twTanulok->rowCount(), 3);
    QCOMPARE(o->twTanulok->item(1, 1)->text(), QStringLiteral("Nagy, Béla"));
    QCOMPARE(o->twTanulok->item(0, 2)->text(), QStringLiteral("75.0"));  // Anna's Kérdez
    QCOMPARE(o->twTanulok->item(0, 3)->text(), QStringLiteral("75.0"));  // her table
    QCOMPARE(o->twTanulok->item(0, 4)->text(), QString());               // no Végrehajtás
    // Ranked by students: "egyet-lep" from two, then the rest.
    QCOMPARE(o->twTevhitek->rowCount(), 4);
    QVERIFY(o->twTevhitek->item(0, 0)->text().contains(nyelv == "hu" ? QStringLiteral("eggyel lépett")
                                                                      : QStringLiteral("one")));
    QCOMPARE(o->twTevhitek->item(0, 2)->text(), QStringLiteral("2"));
    QVERIFY(o->twTevhitek->item(0, 4)->text().contains(QStringLiteral("9")));
    QVERIFY(o->mmHibak->toPlainText().contains(QStringLiteral("rossz.szkeredmeny")));
    // The chart came from the module: Qt Charts is in the process now.
    QVERIFY(o->Diagram());
    QCOMPARE(o->Diagram()->objectName(), QStringLiteral("oszlopdiagram"));

    // Moodle's CSV, exactly as the merge writes it.
    const QString csv = mappa.filePath(QStringLiteral("moodle.csv"));
    o->mentesHelyett = [&] { return std::optional<QString>(csv); };
    o->btCsv->click();
    QFile f(csv);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), szk::OsszesitesCsv(szk::Osszesit({mappa.path()})));
    QVERIFY(f.remove());

    // Pictures, at 100 % of the designed size and on a 1024 × 768 screen.
    const QString kepek = qEnvironmentVariable("SZK_KEPEK");
    if (!kepek.isEmpty()) {
      QDir().mkpath(kepek);
      QTest::qWait(50);
      o->grab().save(QDir(kepek).filePath(QStringLiteral("osztaly_%1.png").arg(nyelv)));
      o->resize(1000, 700);
      QTest::qWait(50);
      o->grab().save(QDir(kepek).filePath(QStringLiteral("osztaly_%1_1024.png").arg(nyelv)));
    }

    // A file changed meanwhile counts as it is now after "Frissítés".
    irj("c.szkeredmeny", "cili@iskola.hu", "Cili Kovács", {F(Kerdez, 5, 5, "")});
    QCOMPARE(o->twTanulok->item(2, 1)->text(), QStringLiteral("Cili"));
    o->btFrissites->click();
    QCOMPARE(o->twTanulok->item(2, 1)->text(), QStringLiteral("Cili Kovács"));
    QCOMPARE(o->twTanulok->item(2, 2)->text(), QStringLiteral("100.0"));
    delete szulo;
    szk::NyelvBeallit(QStringLiteral("hu"));
  }

 private:
  // A picture for looking at, where SZK_KEPEK says.
  static void Kep(QWidget* a, const QString& nev) {
    const QString kepek = qEnvironmentVariable("SZK_KEPEK");
    if (kepek.isEmpty()) return;
    QDir().mkpath(kepek);
    QTest::qWait(30);  // the layout placed what just changed
    a->grab().save(QDir(kepek).filePath(nev + QStringLiteral(".png")));
  }
  TfmTalalo* w = nullptr;
  QTemporaryDir mappa;
  QStringList hibak;
};

QTEST_MAIN(EredmenyekTest)
#include "eredmenyek_test.moc"
