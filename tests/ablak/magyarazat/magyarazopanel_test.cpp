// The explanation panel and the replay of recorded steps, as a user meets
// them: the panel beside the window, what it says at every step of both
// searches, going back to any step and what that shows, and searches held,
// nested and edited under it.
#include <QFontMetrics>
#include <QAccessible>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <map>

#include "ablak/alap/alkalmazas.h"
#include "szovegbe/kodlap.h"
#include "szovegbe/nyelv.h"
#include "ablak/alap/magyarazatszoveg.h"
#include "ablak/magyarazat/magyarazopanel.h"
#include "ablak/mezok/memo.h"
#include "szeles_kepernyo.h"
#include "ablak/anyag/leckegomb.h"
#include "ablak/talalo.h"
#include "ablak/magyarazat/magyarazatgomb.h"

using szk::Panel;
using szk::TfmTalalo;

Q_DECLARE_METATYPE(szk::Panel)

namespace {

void Kattint(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }

// What the window shows of a pane at one moment.
struct Kep {
  int tol = 0, ig = 0;
  QString felirat, tabla;
  bool operator==(const Kep&) const = default;
};

Kep Mostani(TfmTalalo* w, Panel p) {
  const szk::Memo* m = p == Panel::KMP ? w->mmKMP : w->mmBM;
  w->Sor(p).tablaCimke->Frissen();  // the label as the window's next paint shows it
  return {m->textCursor().selectionStart(), m->textCursor().selectionEnd(),
          (p == Panel::KMP ? w->lbHasDbKMP : w->lbHasDbBM)->text(),
          w->Sor(p).lbTabla->text()};
}

char* Szoveg(const Kep& k) {
  return qstrdup(QStringLiteral("%1..%2 %3 | %4").arg(k.tol).arg(k.ig).arg(k.felirat, k.tabla).toUtf8());
}

// What the panel says at one moment.
struct Magyarazas {
  QString mondat, valtozok;
  int sor = 0;
};

const QString kSzoveg = QStringLiteral("egy ke-\r\nresés");

}  // namespace

namespace QTest {
template <>
char* toString(const Kep& k) { return Szoveg(k); }
}  // namespace QTest

class MagyarazatTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    w = new TfmTalalo;
    w->SzunetEgyseg(0);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
  }
  void cleanup() {
    szk::HibaJelentoCsere({});
    delete w;
  }

  // The button, the window's size with the panel up and down, and every
  // component of the window where it was.
  void panelOpensBesideTheWindow() {
    QCOMPARE(w->Magyarazas().btMagyarazat->geometry(), QRect(250, 35, 100, 22));
    QCOMPARE(w->Magyarazas().btMagyarazat->text(), QStringLiteral("&Magyarázat"));
    QVERIFY(w->Magyarazas().btMagyarazat->isCheckable());
    QVERIFY(!w->Magyarazo()->isVisible());
    QCOMPARE(w->size(), QSize(660, 580));
    QMap<QString, QRect> elotte;
    for (QWidget* c : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (c != w->Magyarazo() && c != w->lbCim && c != w->Leckezes().btPeldak &&
          c != w->Leckezes().btLecke)
        elotte[c->objectName()] = c->geometry();
    QVERIFY(elotte.size() >= 21);  // the seed's 15 widgets, pace and table controls, the button

    Kattint(w->Magyarazas().btMagyarazat);
    QVERIFY(w->Magyarazas().btMagyarazat->isChecked());
    QVERIFY(w->Magyarazo()->isVisible());
    const int keret = w->frameGeometry().width() - w->width();
    const int vart = std::min(400, w->screen()->availableGeometry().width() - keret - 660);
    QCOMPARE(vart, 400);  // the test screen is wide enough for all of it
    QCOMPARE(w->size(), QSize(660 + vart, 580));
    QCOMPARE(w->Magyarazo()->geometry(), QRect(660, 35, vart, 545));
    QTRY_COMPARE(w->lbCim->width(), w->width());
    for (auto it = elotte.cbegin(); it != elotte.cend(); ++it)
      QCOMPARE(w->findChild<QWidget*>(it.key())->geometry(), it.value());
    // The lesson buttons keep to the right edge, clear of the title, which
    // centres itself over the wider window.
    QCOMPARE(w->Leckezes().btPeldak->geometry(), QRect(526 + vart, 4, 72, 22));
    QCOMPARE(w->Leckezes().btLecke->geometry(), QRect(600 + vart, 4, 55, 22));
    {
      const QFontMetrics fm(w->lbCim->font());
      const int cimJobb = (w->width() + fm.horizontalAdvance(w->lbCim->text())) / 2;
      QVERIFY(cimJobb < w->Leckezes().btPeldak->x());
    }

    Kattint(w->Magyarazas().btMagyarazat);
    QVERIFY(!w->Magyarazo()->isVisible());
    QCOMPARE(w->size(), QSize(660, 580));
    QTRY_COMPARE(w->lbCim->width(), 660);
    QCOMPARE(w->Leckezes().btLecke->geometry(), QRect(600, 4, 55, 22));
    for (auto it = elotte.cbegin(); it != elotte.cend(); ++it)
      QCOMPARE(w->findChild<QWidget*>(it.key())->geometry(), it.value());
  }

  // Every step of both searches, Keress! then Tovább!, as the panel
  // explains it: while the search runs (the step's own sentence) and when
  // gone back to (with the bridge or shift that followed it).
  void everyStepExplained_data() {
    QTest::addColumn<Panel>("panel");
    QTest::addColumn<int>("lepes");
    QTest::addColumn<int>("sor");
    QTest::addColumn<QString>("valtozok");
    QTest::addColumn<QString>("mondat");
    QTest::addColumn<QString>("utana");
    const QString illeszt = QStringLiteral(
        "Új illesztés a szöveg %1. helyétől: a minta utolsó karaktere a szöveg %2. karaktere "
        "(%3) alá kerül, innen hasonlít jobbról balra.");
    const QString egy = QStringLiteral("Eltérés a minta 5. helyén: KMPTabla[5] = 1, a minta 1-gyel jobbra kerül.");
    const QString egyezik = QStringLiteral("A minta %1. karaktere (%2) egyezik a szöveg %3. karakterével.");
    const QString hid = QStringLiteral("Kötőjeles sorvég a 7–9. helyen: a hasonlítás átugorja.");
    const QStringList kar = {"", "", "", "", "", "k", "e", "-", "CR", "LF", "r", "e", "s", "é", "s"};
    for (int k = 1; k <= 8; ++k)
      QTest::addRow("KMP %d: alignment at %d", k - 1, k)
          << Panel::KMP << k - 1 << 3 << QStringLiteral("k = %1, j = 5, h = 0, HasDbKMP = %2").arg(k).arg(k - 1)
          << illeszt.arg(k).arg(k + 4).arg(kar[k + 4]) << (k < 8 ? egy : QString());
    QTest::newRow("KMP 8: s equal") << Panel::KMP << 8 << 5 << "k = 8, j = 5, h = 0, HasDbKMP = 8" << egyezik.arg(5).arg("s").arg(12) << "";
    QTest::newRow("KMP 9: e equal") << Panel::KMP << 9 << 5 << "k = 8, j = 4, h = 0, HasDbKMP = 9" << egyezik.arg(4).arg("e").arg(11) << "";
    QTest::newRow("KMP 10: r equal, then the bridge") << Panel::KMP << 10 << 5 << "k = 8, j = 3, h = 0, HasDbKMP = 10" << egyezik.arg(3).arg("r").arg(10) << hid;
    QTest::newRow("KMP 11: e equal across the break") << Panel::KMP << 11 << 5 << "k = 8, j = 2, h = 3, HasDbKMP = 11" << egyezik.arg(2).arg("e").arg(6) << "";
    QTest::newRow("KMP 12: k equal, the match") << Panel::KMP << 12 << 5 << "k = 8, j = 1, h = 3, HasDbKMP = 12"
        << "A minta 1. karaktere (k) egyezik a szöveg 5. karakterével: a teljes minta illeszkedik. "
           "Az illesztés m + 1 = 6 hasonlításnak számít: 5 egyezés, és egy a ciklus záró "
           "vizsgálatáért, amelyet a keresés illesztésenként egyszer számol." << "";
    QTest::newRow("KMP 13: continued at 9") << Panel::KMP << 13 << 3 << "k = 9, j = 5, h = 0, HasDbKMP = 13" << illeszt.arg(9).arg(13).arg("é") << egy;
    QTest::newRow("KMP 14: alignment at 10") << Panel::KMP << 14 << 3 << "k = 10, j = 5, h = 0, HasDbKMP = 14" << illeszt.arg(10).arg(14).arg("s") << "";
    QTest::newRow("KMP 15: s equal, e fails") << Panel::KMP << 15 << 5 << "k = 10, j = 5, h = 0, HasDbKMP = 15" << egyezik.arg(5).arg("s").arg(14)
        << "Eltérés a minta 4. helyén: KMPTabla[4] = 2, a minta 2-vel jobbra kerül.";

    QTest::newRow("BM 0: k skipped") << Panel::BM << 0 << 16 << "k = 5, j = –, h = –, e = –, c = 4, HasDbBM = 1"
        << "A szöveg 5. karakterét (k) vizsgálja, ez egy hasonlításnak számít. BMTabla[k] = 4, nem 0, "
           "tehát a minta nem végződhet itt: a karakter jobb szélső előfordulása a minta 1. helyén van, "
           "és a keresés 4-gyel továbblép, hogy éppen az kerüljön fölé." << "";
    QTest::newRow("BM 1: s against LF") << Panel::BM << 1 << 4 << "k = 9, j = 5, h = 0, e = 9, c = 0, HasDbBM = 2"
        << "A minta 5. karaktere (s) eltér a szöveg 9. karakterétől (LF)."
        << "Eltérés a szöveg 9. karakterénél (LF): BMTabla[LF] = 0 ≤ m − j + 1 = 1, így az "
           "illesztés új vége k + m − j + 1 = 10: a minta 1-gyel jobbra kerül.";
    QTest::newRow("BM 2: r skipped") << Panel::BM << 2 << 16 << "k = 10, j = –, h = –, e = –, c = 2, HasDbBM = 3"
        << "A szöveg 10. karakterét (r) vizsgálja, ez egy hasonlításnak számít. BMTabla[r] = 2, nem 0, "
           "tehát a minta nem végződhet itt: a karakter jobb szélső előfordulása a minta 3. helyén van, "
           "és a keresés 2-vel továbblép, hogy éppen az kerüljön fölé." << "";
    QTest::newRow("BM 3: s equal") << Panel::BM << 3 << 4 << "k = 12, j = 5, h = 0, e = 12, c = –, HasDbBM = 4" << egyezik.arg(5).arg("s").arg(12) << "";
    QTest::newRow("BM 4: e equal") << Panel::BM << 4 << 8 << "k = 11, j = 4, h = 0, e = 12, c = –, HasDbBM = 5" << egyezik.arg(4).arg("e").arg(11) << "";
    QTest::newRow("BM 5: r equal, then the bridge") << Panel::BM << 5 << 8 << "k = 10, j = 3, h = 0, e = 12, c = –, HasDbBM = 6" << egyezik.arg(3).arg("r").arg(10) << hid;
    QTest::newRow("BM 6: e across the break") << Panel::BM << 6 << 8 << "k = 9, j = 2, h = 3, e = 12, c = –, HasDbBM = 7" << egyezik.arg(2).arg("e").arg(6) << "";
    QTest::newRow("BM 7: k, the match") << Panel::BM << 7 << 8 << "k = 8, j = 1, h = 3, e = 12, c = –, HasDbBM = 8" << egyezik.arg(1).arg("k").arg(5) << "";
    QTest::newRow("BM 8: continued, é skipped") << Panel::BM << 8 << 16 << "k = 13, j = –, h = –, e = –, c = 5, HasDbBM = 9"
        << "A szöveg 13. karakterét (é) vizsgálja, ez egy hasonlításnak számít. A karakter nincs a "
           "mintában (BMTabla[é] = m = 5), így egyetlen rá eső illesztés sem illeszkedhet: a keresés "
           "5-tel továbblép, a minta első karaktere a karakter utáni helyre kerül." << "";
  }

  // The bridge's sentence puts "az" before a first position that begins with
  // a vowel when spoken (1, 5, 50–59 …), "a" before any other.
  void bridgeSentenceArticle_data() {
    QTest::addColumn<int>("P");
    QTest::addColumn<QString>("vart");
    QTest::newRow("1") << 3 << QStringLiteral("Kötőjeles sorvég az 1–3. helyen");
    QTest::newRow("5") << 7 << QStringLiteral("Kötőjeles sorvég az 5–7. helyen");
    QTest::newRow("7") << 9 << QStringLiteral("Kötőjeles sorvég a 7–9. helyen");
    QTest::newRow("20") << 22 << QStringLiteral("Kötőjeles sorvég a 20–22. helyen");
    QTest::newRow("51") << 53 << QStringLiteral("Kötőjeles sorvég az 51–53. helyen");
    QTest::newRow("500") << 502 << QStringLiteral("Kötőjeles sorvég az 500–502. helyen");
  }
  void bridgeSentenceArticle() {
    QFETCH(int, P);
    QFETCH(QString, vart);
    szk::Magyarazat x;
    x.fajta = szk::Esemeny::Athidal;
    x.P = P;
    const std::string szoveg(std::size_t(P) + 5, 'a');
    for (Panel p : {Panel::KMP, Panel::BM}) {
      const QString m = szk::Mondat(p, x, szoveg, 3);
      QVERIFY2(m.startsWith(vart), qPrintable(m));
    }
  }

  void everyStepExplained() {
    QFETCH(Panel, panel);
    QFETCH(int, lepes);
    QFETCH(int, sor);
    QFETCH(QString, valtozok);
    QFETCH(QString, mondat);
    QFETCH(QString, utana);
    szk::MagyarazoPanel* pn = w->Magyarazo();
    Kattint(w->Magyarazas().btMagyarazat);
    std::vector<Magyarazas> elo;
    connect(&w->Visszajatszas(), &szk::Visszajatszo::lepesMutatva, this, [&](Panel p) {
      QCOMPARE(pn->Mutatott(), p);  // the panel follows the pane that shows a step
      elo.push_back({pn->Mondat(), pn->Valtozok(), pn->KiemeltSor()});
    });
    Kereses(panel);
    QCOMPARE(int(elo.size()), panel == Panel::KMP ? 16 : 9);
    QCOMPARE(elo[std::size_t(lepes)].mondat, mondat);
    QCOMPARE(elo[std::size_t(lepes)].valtozok, valtozok);
    QCOMPARE(elo[std::size_t(lepes)].sor, sor);

    w->Visszajatszas().Ugrik(panel, std::size_t(lepes));
    QCOMPARE(pn->Mutatott(), panel);
    QCOMPARE(pn->Mondat(), utana.isEmpty() ? mondat : mondat + u' ' + utana);
    QCOMPARE(pn->Valtozok(), valtozok);
    QCOMPARE(pn->KiemeltSor(), sor);
    // The line named is the line drawn emphasised, and the only one.
    QCOMPARE(pn->kdKod->Kiemelt(), sor);
    QCOMPARE(pn->kdKod->Sorok(), szk::Pszeudokod(panel));
    QVERIFY(pn->kdKod->accessibleDescription().startsWith(QStringLiteral("Aktuális sor: %1.").arg(sor)));
    QCOMPARE(pn->slLepes->value(), lepes);
  }

  // The rules a student asks about, said at the step that shows them, live
  // and gone back to: one hyphenated break bridged per alignment, and the
  // upper search's closing test that makes a match count m + 1 (in the
  // sentence and in the trace table). One command each; the last step.
  void rulesSaidAtTheirStep_data() {
    QTest::addColumn<Panel>("panel");
    QTest::addColumn<QString>("minta");
    QTest::addColumn<QString>("szoveg");
    QTest::addColumn<QString>("valtozok");
    QTest::addColumn<QString>("mondat");  // as gone back to, with what followed the step
    QTest::addColumn<QString>("hasonlitas");  // the last row's count in the trace table
    const QString ket = QStringLiteral("a-\r\nb-\r\nc");
    const QString ujabb = QStringLiteral(
        " Ez egy újabb kötőjeles sorvég LF-je: illesztésenként csak egy sortörést hidal át a "
        "keresés, ezért ezt az LF-et is a mintához hasonlítja.");
    const QString egesz = QStringLiteral(
        "A minta 1. karaktere (s) egyezik a szöveg 3. karakterével: a teljes minta illeszkedik. Az "
        "illesztés m + 1 = 14 hasonlításnak számít: 13 egyezés, és egy a ciklus záró vizsgálatáért, "
        "amelyet a keresés illesztésenként egyszer számol.");
    QTest::newRow("BM: the second break's LF") << Panel::BM << "abc" << ket
        << "k = 7, j = 1, h = 3, e = 9, c = 0, HasDbBM = 9"
        << "A minta 1. karaktere (a) eltér a szöveg 4. karakterétől (LF)." + ujabb +
               " Eltérés a szöveg 4. karakterénél (LF): BMTabla[LF] = 0 ≤ m − j + 1 = 3, így az "
               "illesztés új vége k + m − j + 1 = 10: a minta 1-gyel jobbra kerül."
        << "3";
    QTest::newRow("KMP: the second break's LF") << Panel::KMP << "abc" << ket
        << "k = 7, j = 2, h = 3, HasDbKMP = 8"
        << "A minta 2. karaktere (b) egyezik a szöveg 5. karakterével. Eltérés a minta 1. helyén: "
           "KMPTabla[1] = 3, a minta 3-mal jobbra kerül." + ujabb
        << "3";
    QTest::newRow("KMP: a match counts m + 1") << Panel::KMP << "szövegkeresés" << "a szövegkeresés"
        << "k = 3, j = 1, h = 0, HasDbKMP = 15" << egesz << "14 (m + 1)";
    QTest::newRow("BM: a match counts m") << Panel::BM << "szövegkeresés" << "a szövegkeresés"
        << "k = 3, j = 1, h = 0, e = 15, c = –, HasDbBM = 15"
        << "A minta 1. karaktere (s) egyezik a szöveg 3. karakterével." << "13";
  }
  void rulesSaidAtTheirStep() {
    QFETCH(Panel, panel);
    QFETCH(QString, minta);
    QFETCH(QString, szoveg);
    QFETCH(QString, valtozok);
    QFETCH(QString, mondat);
    QFETCH(QString, hasonlitas);
    szk::MagyarazoPanel* pn = w->Magyarazo();
    Kattint(w->Magyarazas().btMagyarazat);
    w->edMinta->setText(minta);
    (panel == Panel::KMP ? w->mmKMP : w->mmBM)->SzovegBeallit(szk::Kodol(szoveg).toStdString());
    QString elo;
    connect(&w->Visszajatszas(), &szk::Visszajatszo::lepesMutatva, this, [&] { elo = pn->Valtozok(); });
    Kattint(panel == Panel::KMP ? w->btKeressKMP : w->btKeressBM);
    auto& v = w->Visszajatszas();
    v.Ugrik(panel, v.Meret(panel) - 1);
    QCOMPARE(elo, valtozok);
    QCOMPARE(pn->Valtozok(), valtozok);
    QCOMPARE(pn->Mondat(), mondat);
    QTableView* tv = pn->tvIllesztesek;
    QCOMPARE(tv->model()->index(tv->model()->rowCount() - 1, 2).data().toString(), hasonlitas);
  }

  // With SZK_KEPEK set to a folder, pictures of the panel at a skip step,
  // at an upper match and at a second hyphenated break, in both languages,
  // for a person to look at.
  void pictures_data() {
    QTest::addColumn<QString>("nyelv");
    QTest::newRow("hu") << QStringLiteral("hu");
    QTest::newRow("en") << QStringLiteral("en");
  }
  void pictures() {
    QFETCH(QString, nyelv);
    const QString mappa = qEnvironmentVariable("SZK_KEPEK");
    if (mappa.isEmpty()) QSKIP("SZK_KEPEK is not set");
    szk::NyelvBeallit(nyelv);
    TfmTalalo a;
    a.SzunetEgyseg(0);
    a.show();
    QVERIFY(QTest::qWaitForWindowExposed(&a));
    Kattint(a.Magyarazas().btMagyarazat);
    a.edMinta->setText(QStringLiteral("keres"));
    a.mmKMP->SzovegBeallit(szk::Kodol(QStringLiteral("a keresés")).toStdString());
    a.mmBM->SzovegBeallit(szk::Kodol(kSzoveg).toStdString());
    Kattint(a.btKeressKMP);
    Kattint(a.btKeressBM);
    QDir().mkpath(mappa);
    auto& v = a.Visszajatszas();
    a.Magyarazo()->Valaszt(Panel::BM);
    v.Ugrik(Panel::BM, 0);
    QTest::qWait(100);
    a.grab().save(QDir(mappa).filePath(QStringLiteral("panel_atlep_%1.png").arg(nyelv)));
    a.Magyarazo()->Valaszt(Panel::KMP);
    v.Ugrik(Panel::KMP, v.Meret(Panel::KMP) - 1);
    QTest::qWait(100);
    a.grab().save(QDir(mappa).filePath(QStringLiteral("panel_talalat_%1.png").arg(nyelv)));
    a.edMinta->setText(QStringLiteral("abc"));
    a.mmBM->SzovegBeallit("a-\r\nb-\r\nc");
    Kattint(a.btKeressBM);
    a.Magyarazo()->Valaszt(Panel::BM);
    v.Ugrik(Panel::BM, v.Meret(Panel::BM) - 1);
    QTest::qWait(100);
    a.grab().save(QDir(mappa).filePath(QStringLiteral("panel_sortores_%1.png").arg(nyelv)));
    szk::NyelvBeallit(QStringLiteral("hu"));
  }

  // Going back to any step shows it exactly as it was shown: highlight,
  // counter caption and table emphasis; the text and the search state stay.
  void goingBackShowsEachStepAsItWas_data() {
    QTest::addColumn<Panel>("panel");
    QTest::newRow("KMP") << Panel::KMP;
    QTest::newRow("BM") << Panel::BM;
  }
  void goingBackShowsEachStepAsItWas() {
    QFETCH(Panel, panel);
    Kattint(w->Magyarazas().btMagyarazat);
    std::vector<Kep> elo;
    connect(&w->Visszajatszas(), &szk::Visszajatszo::lepesMutatva, this,
            [&](Panel p) { if (p == panel) elo.push_back(Mostani(w, p)); });
    std::map<std::size_t, QString> eltolaskor;  // the label when a step's shift came
    connect(&w->Visszajatszas(), &szk::Visszajatszo::valtozott, this, [&](Panel p) {
      auto& v = w->Visszajatszas();
      if (p == panel && !elo.empty() && v.Meret(p) == elo.size() && v.Lepes(p, elo.size() - 1).eltol)
        eltolaskor[elo.size() - 1] = Mostani(w, p).tabla;
    });
    Kereses(panel);
    const Kep vegen = Mostani(w, panel);
    const szk::KeresesiAllapot allapot = w->Allapot();
    const std::string bajtok = (panel == Panel::KMP ? w->mmKMP : w->mmBM)->Bajtok();
    auto& v = w->Visszajatszas();
    QCOMPARE(v.Meret(panel), elo.size());
    // A step that its shift follows is shown with the shift's sentence, and
    // so with the entry it names emphasised, as the shift showed it.
    for (const auto& [i, tabla] : eltolaskor) elo[i].tabla = tabla;
    for (std::size_t i = elo.size(); i-- > 0;) {  // backwards, as a user steps back
      v.Ugrik(panel, i);
      QCOMPARE(Mostani(w, panel), elo[i]);
    }
    for (std::size_t i = 0; i < elo.size(); ++i) {
      v.Ugrik(panel, i);
      QCOMPARE(Mostani(w, panel), elo[i]);
    }
    QVERIFY(vegen != elo.back());
    Kattint(w->Magyarazas().btMagyarazat);  // closed, the panel leaves the pane as the search left it
    QCOMPARE(Mostani(w, panel), vegen);
    QCOMPARE((panel == Panel::KMP ? w->mmKMP : w->mmBM)->Bajtok(), bajtok);
    QVERIFY(std::memcmp(&allapot, &w->Allapot(), sizeof allapot) == 0);
    QVERIFY(!w->Leptetes().btSzunet->isChecked());  // no search ran, so nothing was held
  }

  // The buttons, the slider, the keys and a click on the trace table all go
  // to steps; the buttons stop at the ends.
  void buttonsKeysSliderAndTable() {
    Kattint(w->Magyarazas().btMagyarazat);
    Kereses(Panel::BM);
    szk::MagyarazoPanel* pn = w->Magyarazo();
    auto& v = w->Visszajatszas();
    QCOMPARE(v.Mutatott(Panel::BM), std::optional<std::size_t>(8));
    QVERIFY(!pn->btKovetkezo->isEnabled());
    Kattint(pn->btElozo);
    QCOMPARE(v.Mutatott(Panel::BM), std::optional<std::size_t>(7));
    Kattint(pn->btElso);
    QCOMPARE(v.Mutatott(Panel::BM), std::optional<std::size_t>(0));
    QVERIFY(!pn->btElozo->isEnabled());
    Kattint(pn->btKovetkezo);
    QCOMPARE(v.Mutatott(Panel::BM), std::optional<std::size_t>(1));
    Kattint(pn->btUtolso);
    QCOMPARE(v.Mutatott(Panel::BM), std::optional<std::size_t>(8));
    pn->slLepes->setValue(3);
    QCOMPARE(v.Mutatott(Panel::BM), std::optional<std::size_t>(3));

    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    pn->tvIllesztesek->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    QCOMPARE(v.Mutatott(Panel::BM), std::optional<std::size_t>(2));
    QVERIFY(pn->isAncestorOf(QApplication::focusWidget()));  // the pane took no focus
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
    QCOMPARE(v.Mutatott(Panel::BM), std::optional<std::size_t>(0));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(v.Mutatott(Panel::BM), std::optional<std::size_t>(1));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
    QCOMPARE(v.Mutatott(Panel::BM), std::optional<std::size_t>(8));

    // The trace table: skip, the failed alignment, skip, the match, skip.
    QTableView* tv = pn->tvIllesztesek;
    QCOMPARE(tv->model()->rowCount(), 5);
    const auto cella = [&](int r, int c) { return tv->model()->index(r, c).data().toString(); };
    QCOMPARE(cella(0, 3), QStringLiteral("átlépés"));
    QCOMPARE(cella(1, 1), QStringLiteral("5"));
    QCOMPARE(cella(1, 2), QStringLiteral("1"));
    QCOMPARE(cella(1, 3), QStringLiteral("eltérés"));
    QCOMPARE(cella(1, 4), QStringLiteral("+1"));
    QCOMPARE(cella(3, 1), QStringLiteral("5"));   // the match starts before the break
    QCOMPARE(cella(3, 2), QStringLiteral("5"));
    QCOMPARE(cella(3, 3), QStringLiteral("találat"));
    const QRect r = tv->visualRect(tv->model()->index(3, 1));
    QTest::mouseClick(tv->viewport(), Qt::LeftButton, {}, r.center());
    QCOMPARE(v.Mutatott(Panel::BM), std::optional<std::size_t>(3));
    QCOMPARE(tv->currentIndex().row(), 3);

    // The alignment at the match: marks under every compared position, the
    // break skipped.
    QString jelek;
    for (const auto& c : pn->nzIllesztes->Cellak())
      if (c.poz >= 5 && c.poz <= 12)
        jelek += c.allas == szk::IllesztesNezet::Allas::Egyenlo     ? u'='
                 : c.allas == szk::IllesztesNezet::Allas::Atugrott ? u'~'
                                                                    : u'.';
    v.Ugrik(Panel::BM, 7);
    jelek.clear();
    for (const auto& c : pn->nzIllesztes->Cellak())
      if (c.poz >= 5 && c.poz <= 12)
        jelek += c.allas == szk::IllesztesNezet::Allas::Egyenlo     ? u'='
                 : c.allas == szk::IllesztesNezet::Allas::Atugrott ? u'~'
                                                                    : u'.';
    QCOMPARE(jelek, QStringLiteral("==~~~==="));
    v.Ugrik(Panel::BM, 1);  // s against LF: different
    for (const auto& c : pn->nzIllesztes->Cellak())
      if (c.poz == 9) QCOMPARE(int(c.allas), int(szk::IllesztesNezet::Allas::Kulonbozo));
  }

  // The panel is made on its first opening: opened only after both searches
  // ran, it explains the pane that stepped last, at its last step, exactly
  // as a panel open from the start would.
  void panelOpenedLateExplainsTheLastPane() {
    TfmTalalo elejetol;
    elejetol.SzunetEgyseg(0);
    elejetol.show();
    QVERIFY(QTest::qWaitForWindowExposed(&elejetol));
    Kattint(elejetol.Magyarazas().btMagyarazat);
    for (TfmTalalo* a : {&elejetol, w}) {
      Beir(a);
      for (QPushButton* b : {a->btKeressKMP, a->btKeressBM}) Kattint(b);
    }
    Kattint(w->Magyarazas().btMagyarazat);
    szk::MagyarazoPanel* pn = w->Magyarazo();
    QVERIFY(pn->isVisible());
    QCOMPARE(pn->Mutatott(), Panel::BM);
    QCOMPARE(pn->Mutatott(), elejetol.Magyarazo()->Mutatott());
    QCOMPARE(pn->Mondat(), elejetol.Magyarazo()->Mondat());
    QCOMPARE(pn->Valtozok(), elejetol.Magyarazo()->Valtozok());
    QCOMPARE(pn->KiemeltSor(), elejetol.Magyarazo()->KiemeltSor());
    QVERIFY(pn->KiemeltSor() > 0);
    QCOMPARE(pn->nzIllesztes->font(), w->mmKMP->font());
  }

  // Editing a pane forgets its steps, loading forgets both; the panel says
  // there is nothing to show.
  void editingAndLoadingClearTheRecord() {
    Kattint(w->Magyarazas().btMagyarazat);
    Kereses(Panel::KMP);
    Kereses(Panel::BM);
    auto& v = w->Visszajatszas();
    v.Ugrik(Panel::BM, 2);
    w->mmBM->setFocus();
    QTest::keyClick(w->mmBM, Qt::Key_X);
    QCOMPARE(v.Meret(Panel::BM), std::size_t(0));
    QCOMPARE(v.Meret(Panel::KMP), std::size_t(16));
    QCOMPARE(w->lbHasDbBM->text(), QStringLiteral("Hasonlításszám: 9"));  // the live caption again
    w->Magyarazo()->Valaszt(Panel::BM);
    QVERIFY(w->Magyarazo()->Mondat().startsWith(QStringLiteral("Nincs megjeleníthető lépés")));
    QCOMPARE(w->Magyarazo()->KiemeltSor(), 0);
    QVERIFY(!w->Magyarazo()->btElso->isEnabled());
    const QString ut = QDir::temp().filePath(QStringLiteral("szk_magyarazat_be.txt"));
    QFile f(ut);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("abc\r\n");
    f.close();
    w->Betolt(ut);
    QFile::remove(ut);
    QCOMPARE(v.Meret(Panel::KMP), std::size_t(0));
    QCOMPARE(v.Meret(Panel::BM), std::size_t(0));
  }

  // While a search runs: stepping back holds it; "Lépés" goes on from the
  // live step; a nested "Keress!" during the held replay starts afresh; and
  // the commands do and count exactly what they do without the panel.
  // Live, a shift's reason is said at the step it brought the search to,
  // in the words the panel uses for it when stepping back; not when
  // stepping back, where it is said at its own step.
  void shiftReasonSaidLive_data() {
    QTest::addColumn<bool>("kmp");
    QTest::newRow("kmp") << true;
    QTest::newRow("bm") << false;
  }
  void shiftReasonSaidLive() {
    QFETCH(bool, kmp);
    const Panel panel = kmp ? Panel::KMP : Panel::BM;
    szk::MagyarazoPanel* pn = w->Magyarazo();
    Kattint(w->Magyarazas().btMagyarazat);
    (kmp ? w->mmKMP : w->mmBM)->SzovegBeallit("abcxabcab");
    w->edMinta->setText(QStringLiteral("abcab"));
    auto& v = w->Visszajatszas();
    std::vector<QString> elo;
    connect(&v, &szk::Visszajatszo::lepesMutatva, this, [&](Panel) {
      pn->Frissit();
      elo.push_back(pn->ElozoOka());
    });
    Kattint(kmp ? w->btKeressKMP : w->btKeressBM);
    const std::size_t n = v.Meret(panel);
    QCOMPARE(elo.size(), n);
    int mondott = 0;
    for (std::size_t i = 0; i + 1 < n; ++i) {
      const szk::RogzitettLepes l = v.Lepes(panel, i);
      if (!l.eltol) continue;
      v.Ugrik(panel, i);  // stepping back to the step the shift followed
      pn->Frissit();
      const QString ok = pn->Mondat();
      QVERIFY2(elo[i + 1].contains(ok), qPrintable(elo[i + 1] + QStringLiteral(" ／ ") + ok));
      if (!pn->Biztos().isEmpty()) QVERIFY(elo[i + 1].contains(pn->Biztos()));
      v.Ugrik(panel, i + 1);
      pn->Frissit();
      QCOMPARE(pn->ElozoOka(), QString());
      ++mondott;
    }
    QVERIFY(mondott > 0);
  }

  void heldReplayAndANestedSearch() {
    szk::MagyarazoPanel* pn = w->Magyarazo();
    Kattint(w->Magyarazas().btMagyarazat);
    Beir(w);
    auto& v = w->Visszajatszas();
    std::vector<QString> lepesek;
    std::vector<Kep> hatra, elo;
    int ut = 0;
    connect(&v, &szk::Visszajatszo::lepesMutatva, this, [&](Panel) {
      ++ut;
      elo.push_back(Mostani(w, Panel::BM));
      if (ut == 3) {
        // At the third step, with no hold: going back holds the search.
        QTimer::singleShot(0, this, [&] {
          Kattint(pn->btElozo);
          QVERIFY(w->Leptetes().btSzunet->isChecked());
          QVERIFY(!v.Kovet(Panel::BM));
          hatra.push_back(Mostani(w, Panel::BM));
          Kattint(pn->btElozo);
          hatra.push_back(Mostani(w, Panel::BM));
          // Forward to the live step, then one "Lépés".
          Kattint(pn->btKovetkezo);
          Kattint(pn->btKovetkezo);
          QVERIFY(v.Kovet(Panel::BM));
          hatra.push_back(Mostani(w, Panel::BM));
          Kattint(w->Leptetes().btLepes);
        });
      }
      if (ut == 4) {
        QTimer::singleShot(0, this, [&] {
          Kattint(pn->btElso);  // held already: replay step 1 ...
          hatra.push_back(Mostani(w, Panel::BM));
          Kattint(w->btKeressBM);  // ... and start afresh in it, held at its first step
        });
      }
      if (ut == 5) {
        QTimer::singleShot(0, this, [&] {
          QCOMPARE(v.Meret(Panel::BM), std::size_t(1));  // the nested start's record
          QVERIFY(v.Kovet(Panel::BM));
          w->Leptetes().btSzunet->setChecked(false);  // everything runs to its end
        });
      }
    });
    Kattint(w->btKeressBM);
    const szk::KeresesiAllapot allapot = w->Allapot();
    const Kep vege = Mostani(w, Panel::BM);
    std::vector<szk::RogzitettLepes> naplo;
    for (std::size_t i = 0; i < v.Meret(Panel::BM); ++i) naplo.push_back(v.Lepes(Panel::BM, i));

    // The same clicks without the panel and without stepping back.
    delete w;
    w = new TfmTalalo;
    w->SzunetEgyseg(0);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    Beir(w);
    int ut2 = 0;
    connect(&w->Visszajatszas(), &szk::Visszajatszo::lepesMutatva, this, [&](Panel) {
      ++ut2;
      if (ut2 == 3) QTimer::singleShot(0, this, [&] {
        w->Leptetes().btSzunet->setChecked(true);
        Kattint(w->Leptetes().btLepes);
      });
      if (ut2 == 4) QTimer::singleShot(0, this, [&] { Kattint(w->btKeressBM); });
      if (ut2 == 5) QTimer::singleShot(0, this, [&] { w->Leptetes().btSzunet->setChecked(false); });
    });
    Kattint(w->btKeressBM);
    QVERIFY(std::memcmp(&allapot, &w->Allapot(), sizeof allapot) == 0);
    QCOMPARE(Mostani(w, Panel::BM), vege);
    QCOMPARE(w->Visszajatszas().Meret(Panel::BM), naplo.size());
    for (std::size_t i = 0; i < naplo.size(); ++i)
      QVERIFY(w->Visszajatszas().Lepes(Panel::BM, i) == naplo[i]);

    // What stepping back showed: steps 2 and 1, the live step 3, and step 1.
    QCOMPARE(int(hatra.size()), 4);
    QCOMPARE(int(elo.size()), 4 + 8 + 4);  // the first command, the nested one, the rest of the first
    QCOMPARE(hatra[0], elo[1]);
    QCOMPARE(hatra[1], elo[0]);
    QCOMPARE(hatra[2], elo[2]);
    QCOMPARE(hatra[3], elo[0]);
  }

  void accessibleAndReachableByKeyboard() {
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    QTest::keyClick(w->windowHandle(), Qt::Key_M, Qt::AltModifier);  // &Magyarázat
    QTRY_VERIFY(w->Magyarazas().btMagyarazat->isChecked());
    QVERIFY(w->Magyarazo()->isVisible());
    for (QWidget* c : w->Magyarazo()->findChildren<QWidget*>()) {
      if (!c->isVisible() || c->focusPolicy() == Qt::NoFocus || c->objectName().isEmpty()) continue;
      QAccessibleInterface* a = QAccessible::queryAccessibleInterface(c);
      QVERIFY2(a && !a->text(QAccessible::Name).isEmpty(), qPrintable(c->objectName()));
    }
    // Tab from "Lépés" reaches the button, then the panel's controls.
    QWidget* x = w->Leptetes().btLepes->nextInFocusChain();
    while (!(x->focusPolicy() & Qt::TabFocus)) x = x->nextInFocusChain();
    QCOMPARE(x, static_cast<QWidget*>(w->Magyarazas().btMagyarazat));
    QStringList bejart;
    for (int i = 0; i < 200 && x != w->edMinta; ++i, x = x->nextInFocusChain())
      if (w->Magyarazo()->isAncestorOf(x) && x->focusPolicy() & Qt::TabFocus) bejart << x->objectName();
    for (const char* nev : {"cbPanel", "kdKod", "lbMondat", "btElso", "btElozo", "btKovetkezo", "btUtolso",
                            "slLepes", "tvIllesztesek"})
      QVERIFY2(bejart.contains(QLatin1String(nev)), nev);
  }

  void instrumentalEndings_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("vart");
    const std::pair<int, const char*> sorok[] = {
        {1, "1-gyel"}, {2, "2-vel"},   {3, "3-mal"},    {4, "4-gyel"},   {5, "5-tel"},
        {6, "6-tal"},  {7, "7-tel"},   {8, "8-cal"},    {9, "9-cel"},    {10, "10-zel"},
        {20, "20-szal"}, {30, "30-cal"}, {40, "40-nel"}, {60, "60-nal"}, {100, "100-zal"},
        {1000, "1000-rel"}, {0, "0-val"}, {23, "23-mal"}};
    for (const auto& [n, v] : sorok) QTest::addRow("%d", n) << n << QString::fromUtf8(v);
  }
  void instrumentalEndings() {
    QFETCH(int, n);
    QFETCH(QString, vart);
    QCOMPARE(szk::Szorral(n), vart);
  }

 private:
  static void Beir(TfmTalalo* w) {
    w->edMinta->setText(QStringLiteral("keres"));
    w->mmKMP->SzovegBeallit(szk::Kodol(kSzoveg).toStdString());
    w->mmBM->SzovegBeallit(szk::Kodol(kSzoveg).toStdString());
  }
  // "Keress!" and "Tovább!" beside the pane, on the hyphenated text.
  void Kereses(Panel p) {
    if (w->edMinta->text() != QStringLiteral("keres")) Beir(w);
    Kattint(p == Panel::KMP ? w->btKeressKMP : w->btKeressBM);
    Kattint(p == Panel::KMP ? w->btTovabbKMP : w->btTovabbBM);
  }

  TfmTalalo* w = nullptr;
};

int main(int argc, char** argv) {
  SzelesKepernyo kepernyo;
  szk::Alkalmazas app(argc, argv);
  MagyarazatTest t;
  return QTest::qExec(&t, argc, argv);
}
#include "magyarazopanel_test.moc"
