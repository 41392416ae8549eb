// "Gyakorlás" as a student meets it: opened from the main window, filled
// from its pattern and upper pane, goals checked, scored and reset, the
// summary copied and saved; a picture in each language on request
// (SZK_KEPEK names the folder).
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "ablak/feladatok/gyakorlasablak.h"
#include "ablak/feladatok/gyakorlasszoveg.h"
#include "ablak/anyag/leckegomb.h"
#include "ablak/mezok/memo.h"
#include "ablak/talalo.h"
#include "lecke/lecke.h"
#include "szovegbe/nyelv.h"

using szk::GyakorlasAblak;
using szk::TfmTalalo;

namespace {

void Kattint(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }

int Sor(const GyakorlasAblak& g, const char* id) {
  for (std::size_t i = 0; i < g.Celok().size(); ++i)
    if (g.Celok()[i].azonosito == id) return int(i);
  return -1;
}

void Kep(QWidget* w, const char* nev) {
  const QString mappa = qEnvironmentVariable("SZK_KEPEK");
  if (mappa.isEmpty()) return;
  QDir().mkpath(mappa);
  w->grab().save(QDir(mappa).filePath(QLatin1String(nev) + QStringLiteral(".png")));
}

}  // namespace

class GyakorlasTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    w = new TfmTalalo;
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
  }
  void cleanup() {
    delete w;
    szk::NyelvBeallit(QStringLiteral("hu"));
  }

  // The button sits in the title row's free corner and opens one window,
  // filled from the pattern field and the upper pane, bytes and all.
  void megnyitasEsKitoltes() {
    auto* gomb = w->findChild<QPushButton*>(QStringLiteral("btGyakorlas"));
    QVERIFY(gomb);
    QCOMPARE(gomb->geometry(), QRect(10, 4, 90, 22));
    w->edMinta->setText(QStringLiteral("ke"));
    w->mmKMP->SzovegBeallit("egy ke-\r\nres\xe9s");
    Kattint(gomb);
    auto* g = w->findChild<GyakorlasAblak*>();
    QVERIFY(g);
    QVERIFY(g->isVisible());
    QVERIFY(g->isWindow());
    QCOMPARE(g->edMinta->text(), QStringLiteral("ke"));
    QCOMPARE(g->mmSzoveg->Bajtok(), std::string("egy ke-\r\nres\xe9s"));
    QVERIFY(g->Celok().size() >= 8);
    // A second opening keeps the student's edits; "A főablakból" takes again.
    g->edMinta->setText(QStringLiteral("xyz"));
    Kattint(gomb);
    QCOMPARE(w->findChildren<GyakorlasAblak*>().size(), 1);
    QCOMPARE(g->edMinta->text(), QStringLiteral("xyz"));
    Kattint(g->btAtvetel);
    QCOMPARE(g->edMinta->text(), QStringLiteral("ke"));
  }

  // A lesson's goals follow the built-in ones, before and after the window
  // is made; an id taken twice is refused and changes nothing.
  void leckeCeljai() {
    auto* gomb = w->findChild<szk::GyakorlasGomb*>(QStringLiteral("gyakorlas"));
    QVERIFY(gomb);
    szk::CelLeiras sajat = szk::CelBeolvas(
        {{"fajta", "hasonlitas"}, {"azonosito", "sajat"}, {"cim", "Saját cél"}});
    gomb->LeckeCeljai({sajat});
    Kattint(gomb->btGyakorlas);
    GyakorlasAblak* g = gomb->Ablak();
    const std::size_t n = szk::BeepitettCelok().size();
    QCOMPARE(g->Celok().size(), n + 1);
    QCOMPARE(g->lwCelok->item(int(n))->text(), QStringLiteral("   Saját cél (0/0)"));
    sajat.azonosito = "athidalas";
    QVERIFY_THROWS_EXCEPTION(szk::CelHiba, gomb->LeckeCeljai({sajat}));
    QCOMPARE(g->Celok().size(), n + 1);
    QCOMPARE(g->Celok().back().azonosito, std::string("sajat"));
  }

  // A lesson file's goals reach the window when the lesson opens, and are
  // saved with it again; an example without goals takes them away.
  void leckefajlCeljai() {
    QTemporaryDir mappa;
    const QString ut = mappa.filePath(QStringLiteral("l.szklecke"));
    QFile f(ut);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(R"({"szovegkeresesek-lecke": 1, "celok": [{"azonosito": "l1", "fajta": "talalat"}]})");
    f.close();
    w->Leckezes().Megnyit(ut);
    auto* gomb = w->findChild<szk::GyakorlasGomb*>(QStringLiteral("gyakorlas"));
    Kattint(gomb->btGyakorlas);
    QCOMPARE(gomb->Ablak()->Celok().back().azonosito, std::string("l1"));
    w->Leckezes().Ment(ut);
    QCOMPARE(szk::LeckeOlvas(ut).celok.size(), std::size_t(1));
    w->Leckezes().Betolt(szk::Lecke{}, QString());
    QCOMPARE(gomb->Ablak()->Celok().size(), szk::BeepitettCelok().size());
  }

  // Fill, check, score, reset: a met and a missed check on one goal, the
  // counts and their breakdown shown, the summary with the met input.
  void ellenorzesPontNullazas() {
    GyakorlasAblak g(nullptr);
    g.show();
    const int hid = Sor(g, "athidalas");
    QVERIFY(hid >= 0);
    g.lwCelok->setCurrentRow(hid);
    QVERIFY(g.lbCel->text().contains(QStringLiteral("kötőjeles sortörésen át")));
    g.edMinta->setText(QStringLiteral("keres"));
    g.mmSzoveg->setFocus();
    QTest::keyClicks(g.mmSzoveg, QStringLiteral("egy ke-"));
    QTest::keyClick(g.mmSzoveg, Qt::Key_Return);
    QTest::keyClicks(g.mmSzoveg, QStringLiteral("res"));
    QTest::sendKeyEvent(QTest::Click, g.mmSzoveg, Qt::Key_unknown, QStringLiteral("é"),
                        Qt::NoModifier);
    QTest::keyClicks(g.mmSzoveg, QStringLiteral("s"));
    QCOMPARE(g.mmSzoveg->Bajtok(), std::string("egy ke-\r\nres\xe9s"));
    Kattint(g.btEllenorzes);
    QVERIFY2(g.lbEredmeny->text().startsWith(QStringLiteral("✔")), qPrintable(g.lbEredmeny->text()));
    const QString reszlet = g.mmReszletek->toPlainText();
    QVERIFY(reszlet.contains(QStringLiteral(
        "Alsó (BM): 8 hasonlítás az első „Keress!” alatt, 9 a teljes futásban; "
        "1 találat, ebből 1 sortörésen át.")));
    QVERIFY2(reszlet.contains(QStringLiteral("illesztés, vége 12: 5 hasonlítás, sortörésen át, találat")),
             qPrintable(reszlet));
    QVERIFY(reszlet.contains(QStringLiteral("összesen 9 hasonlítás")));
    QCOMPARE(g.Pontok()[std::size_t(hid)].teljesult, 1);
    QVERIFY(g.lwCelok->item(hid)->text().startsWith(QStringLiteral("✔")));
    QVERIFY(g.lwCelok->item(hid)->text().endsWith(QStringLiteral("(1/1)")));

    // The same text without the break: not met, scored as an attempt.
    g.mmSzoveg->SzovegBeallit("egy keres\xe9s");
    Kattint(g.btEllenorzes);
    QVERIFY(g.lbEredmeny->text().startsWith(QStringLiteral("✘")));
    QCOMPARE(g.Pontok()[std::size_t(hid)].probalkozas, 2);
    QCOMPARE(g.Pontok()[std::size_t(hid)].teljesult, 1);
    QCOMPARE(g.lbPont->text(), QStringLiteral("Teljesített célok: 1 / %1, ellenőrzések: 2")
                                   .arg(g.Celok().size()));

    // A goal that fixes its pattern puts it in the field.
    g.lwCelok->setCurrentRow(Sor(g, "aa-atfedes"));
    QCOMPARE(g.edMinta->text(), QStringLiteral("aa"));
    g.mmSzoveg->SzovegBeallit("aaaaa");
    Kattint(g.btEllenorzes);
    QVERIFY(g.lbEredmeny->text().contains(QStringLiteral("túl hosszú")));

    const QString osszegzes = g.Osszegzes();
    QVERIFY(osszegzes.contains(QStringLiteral("[athidalas]")));
    QVERIFY(osszegzes.contains(QStringLiteral("teljesült 1-szer 2 ellenőrzésből")));
    QVERIFY(osszegzes.contains(QStringLiteral("utoljára: minta „keres”, szöveg „egy ke-⟨CR⟩⟨LF⟩resés”")));
    Kattint(g.btMasolas);
    QCOMPARE(QGuiApplication::clipboard()->text(), osszegzes);
    QTemporaryDir mappa;
    const QString ut = mappa.filePath(QStringLiteral("osszegzes.txt"));
    g.mentesHelyett = [&] { return std::optional<QString>(ut); };
    Kattint(g.btMentes);
    QFile f(ut);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(f.readAll()), osszegzes);

    Kattint(g.btNullazas);
    for (const auto& p : g.Pontok()) QCOMPARE(p.probalkozas, 0);
    QVERIFY(g.lwCelok->item(hid)->text().endsWith(QStringLiteral("(0/0)")));
    QCOMPARE(g.lbPont->text(), QStringLiteral("Teljesített célok: 0 / %1, ellenőrzések: 0")
                                   .arg(g.Celok().size()));
  }

  // A missed difference names the two counts it was made of, each search's.
  void kulonbsegCelSzamai_data() {
    QTest::addColumn<bool>("felso");
    QTest::addColumn<bool>("elso");
    QTest::newRow("felso-mind") << true << false;
    QTest::newRow("also-elso") << false << true;
  }
  void kulonbsegCelSzamai() {
    QFETCH(bool, felso);
    QFETCH(bool, elso);
    szk::CelLeiras c;
    c.fajta = szk::CelFajta::Tobb;
    c.kereses = felso ? szk::CelKereses::KMP : szk::CelKereses::BM;
    c.viszony = szk::Viszony::Legalabb;
    c.szam = 1000;  // never met
    c.hatokor = elso ? szk::Hatokor::Elso : szk::Hatokor::Mind;
    const szk::CelEredmeny e = szk::Ellenoriz(c, "aba", "xxabababxx aba");
    QVERIFY(!e.teljesult);
    const auto db = [&](const szk::KeresesFutas& f) { return elso ? f.elsoHasonlitas : f.hasonlitas; };
    const std::int64_t elol = db(felso ? e.futas.kmp : e.futas.bm), hatul = db(felso ? e.futas.bm : e.futas.kmp);
    QCOMPARE(e.ertek, elol - hatul);
    const QString t = szk::EredmenySor(c, e);
    QVERIFY2(t.contains(QStringLiteral("%1 = %2 − %3").arg(e.ertek).arg(elol).arg(hatul)), qPrintable(t));
    QVERIFY2(t.contains(felso ? QStringLiteral("a felső keresés %1").arg(elol)
                              : QStringLiteral("az alsó keresés %1").arg(elol)),
             qPrintable(t));
  }

  // Escape closes the window, as a dialog's does; the main window stays.
  void escapeBezarja() {
    auto* gomb = w->findChild<QPushButton*>(QStringLiteral("btGyakorlas"));
    Kattint(gomb);
    auto* g = w->findChild<GyakorlasAblak*>();
    QVERIFY(g && QTest::qWaitForWindowExposed(g));
    g->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(g));
    g->edMinta->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!g->isVisible());
    QVERIFY(w->isVisible());
    QVERIFY(!w->Kilepes());
  }

  // "Count": a guess said right or wrong, explained by its command's parts.
  void szamlalasMagyarazat() {
    const szk::Futas f = szk::Futtat("aba", "xxabababxx");
    QCOMPARE(szk::SzamlalasSzoveg(szk::Szamlalas(f.bm, 0, 4), 4, false),
             QStringLiteral("✘ Nem jó: 4 helyett 5 hasonlítás.\n"
                            "  [Keress!] illesztés, vége 3: 2 hasonlítás, eltolás 2\n"
                            "  [Keress!] illesztés, vége 5: 3 hasonlítás, találat"));
    QCOMPARE(szk::SzamlalasSzoveg(szk::Szamlalas(f.bm, 1, 4), 4, false),
             QStringLiteral("✔ Jó: 4 hasonlítás.\n"
                            "  [1. Tovább!] átlépés, helye 6: 1 hasonlítás, lépése 1\n"
                            "  [1. Tovább!] illesztés, vége 7: 3 hasonlítás, találat"));
  }

  // Pictures of a checked goal, Hungarian and English.
  void kepek() {
    for (const char* nyelv : {"hu", "en"}) {
      szk::NyelvBeallit(QLatin1String(nyelv));
      GyakorlasAblak g(nullptr);
      g.show();
      QVERIFY(QTest::qWaitForWindowExposed(&g));
      g.lwCelok->setCurrentRow(Sor(g, "athidalas"));
      g.Kitolt(QStringLiteral("keres"), "egy ke-\r\nres\xe9s");
      Kattint(g.btEllenorzes);
      QVERIFY(g.Pontok()[std::size_t(Sor(g, "athidalas"))].teljesult == 1);
      if (QLatin1String(nyelv) == QLatin1String("en"))
        QVERIFY2(g.lbEredmeny->text().startsWith(QStringLiteral("✔ Met")), qPrintable(g.lbEredmeny->text()));
      Kep(&g, nyelv == std::string("hu") ? "gyakorlas_hu" : "gyakorlas_en");
      // The button in the main window's title row, its caption whole.
      TfmTalalo f;
      f.show();
      QVERIFY(QTest::qWaitForWindowExposed(&f));
      auto* gomb = f.findChild<QPushButton*>(QStringLiteral("btGyakorlas"));
      QVERIFY(gomb->fontMetrics().horizontalAdvance(gomb->text().remove(u'&')) + 8 <=
              gomb->width());
      Kep(&f, nyelv == std::string("hu") ? "gyakorlas_gomb_hu" : "gyakorlas_gomb_en");
    }
  }

 private:
  TfmTalalo* w = nullptr;
};

QTEST_MAIN(GyakorlasTest)
#include "gyakorlasablak_test.moc"
