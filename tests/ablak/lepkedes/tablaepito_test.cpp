// "Táblaépítés" as a user meets it: a start command first shows its table
// being built, one build event a step, then searches as without it. The
// steps shown, live and gone back to, are the trace tool's tabla lines;
// the label fills in from "?"; the search's steps, captions and counts are
// those without the setting; Szünet, Lépés, a nested start, a text change
// and the closing act on the build as on a search. With SZK_KEPEK set,
// pictures of a build step in both languages.
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTableView>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>
#include <QTextDocumentFragment>
#include <QTimer>
#include <sstream>

#include "ablak/alap/alkalmazas.h"
#include "ablak/feladatok/kerdezo.h"
#include "ablak/magyarazat/magyarazatgomb.h"
#include "ablak/magyarazat/magyarazopanel.h"
#include "ablak/mezok/memo.h"
#include "ablak/mezok/tablacimke.h"
#include "ablak/magyarazat/tablaepites_nezet.h"
#include "ablak/lepkedes/tablaepito.h"
#include "ablak/talalo.h"
#include "nyomkovetes/nyomkovetes.h"
#include "szeles_kepernyo.h"
#include "szovegbe/kodlap.h"
#include "szovegbe/nyelv.h"

using szk::Panel;
using szk::TablaEsemeny;
using szk::TfmTalalo;

Q_DECLARE_METATYPE(szk::Panel)

namespace {

void Kattint(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }

// A build step as the trace tool writes it.
std::string Sor(const szk::TablaLepes& l) {
  std::ostringstream o;
  o << "tabla ";
  switch (l.fajta) {
    case TablaEsemeny::KMPKezd: o << "kezd " << l.I << ' ' << l.T; break;
    case TablaEsemeny::KMPHasonlit: o << "hasonlit " << l.I << ' ' << l.J << ' ' << (l.egyenlo ? 1 : 0); break;
    case TablaEsemeny::KMPNovel: o << "novel " << l.I << ' ' << l.T; break;
    case TablaEsemeny::KMPKesz: o << "kesz " << l.I << ' ' << l.T; break;
    case TablaEsemeny::BMAlap: o << "alap " << l.M; break;
    case TablaEsemeny::BMNulla: o << "nulla " << l.X; break;
    case TablaEsemeny::BMVizsgal: o << "vizsgal " << l.I << ' ' << l.X << ' ' << l.T; break;
    case TablaEsemeny::BMBeir: o << "beir " << l.X << ' ' << l.V; break;
  }
  return o.str();
}

// The tabla lines the trace tool prints for a start command.
std::vector<std::string> Nyomban(Panel p, const std::string& minta, const std::string& szoveg) {
  std::istringstream be(szk::Nyom(p, minta, szoveg, 1, {.tabla = true}));
  std::vector<std::string> ki;
  for (std::string s; std::getline(be, s);)
    if (s.rfind("tabla ", 0) == 0) ki.push_back(s);
  return ki;
}

QPushButton* Keress(TfmTalalo* w, Panel p) { return p == Panel::KMP ? w->btKeressKMP : w->btKeressBM; }

std::string Bajtok(const QString& s) { return szk::MintaBajtok(s).toStdString(); }

}  // namespace

class TablaepitoTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    w = new TfmTalalo;
    w->SzunetEgyseg(0);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    w->mmKMP->SzovegBeallit("xx abcab na-na-na\r\nkeres");
    w->mmBM->SzovegBeallit("xx abcab na-na-na\r\nkeres");
  }
  void cleanup() {
    szk::HibaJelentoCsere({});
    delete w;
  }

  // The checkbox sits in the panel's step row, after the slider, off by
  // default, and follows the setting whichever way it is changed.
  void settingInThePanel() {
    QVERIFY(!w->Tablaepites().Be());
    Kattint(w->Magyarazas().btMagyarazat);
    szk::MagyarazoPanel* mp = w->Magyarazo();
    QCheckBox* c = mp->chTablaepites;
    QCOMPARE(c->text(), QStringLiteral("Táblaépítés"));
    QVERIFY(c->isVisible() && !c->isChecked());
    QVERIFY2(mp->rect().contains(c->geometry()), qPrintable(QStringLiteral("%1 %2 %3 %4 in %5 %6").arg(c->x()).arg(c->y()).arg(c->width()).arg(c->height()).arg(mp->width()).arg(mp->height())));
    QVERIFY(c->sizeHint().width() <= c->width());
    for (QWidget* o : mp->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (o != c && o->isVisible()) QVERIFY2(!o->geometry().intersects(c->geometry()), qPrintable(o->objectName()));
    Kattint(c);
    QVERIFY(w->Tablaepites().Be());
    w->Tablaepites().Bekapcsol(false);
    QVERIFY(!c->isChecked());
  }

  // Every build step shown live, and gone back to afterwards, is the trace
  // tool's tabla line, in order; going back shows the label as it was then.
  void buildStepsAreTheTraceLines_data() {
    QTest::addColumn<Panel>("panel");
    QTest::addColumn<QString>("minta");
    const QString minták[] = {
        QStringLiteral("abcab"), QStringLiteral("abab"), QStringLiteral("aab"),  QStringLiteral("aaa"),
        QStringLiteral("abcd"),  QStringLiteral("keres"), QStringLiteral("aba"), QStringLiteral("a-b"),
        QStringLiteral("na-na-na"), QStringLiteral("a\r\nb-\nc"), QStringLiteral("tűrő árvíz"),
        QString(255, u'a'), QString(256, u'a'), QString(150, u'a') + QString(150, u'b'),
        QStringLiteral("ab").repeated(150),
    };
    for (const Panel p : {Panel::KMP, Panel::BM})
      for (const QString& m : minták)
        QTest::addRow("%s %s (%d)", p == Panel::KMP ? "KMP" : "BM", qPrintable(m.left(12).replace(u'\r', u'R').replace(u'\n', u'N')), int(m.size()))
            << p << m;
  }
  void buildStepsAreTheTraceLines() {
    QFETCH(Panel, panel);
    QFETCH(QString, minta);
    w->Tablaepites().Bekapcsol(true);
    w->edMinta->setText(minta);
    const std::string P = Bajtok(w->edMinta->text());
    QCOMPARE(int(P.size()), int(minta.size()));
    // A text no pattern is longer than, so that a search follows every build.
    const std::string szoveg = std::string(310, 'a') + " " + P;
    (panel == Panel::KMP ? w->mmKMP : w->mmBM)->SzovegBeallit(szoveg);  // CR, LF and accents reach the pattern as bytes
    szk::TablaEpito& e = w->Tablaepites();
    std::vector<std::string> elo;
    std::vector<QString> cimkek;
    QObject kapcsolat;
    connect(&e, &szk::TablaEpito::lepesMutatva, &kapcsolat, [&](Panel p) {
      QCOMPARE(p, panel);
      elo.push_back(Sor(e.EpitesLepes(p, e.EpitesMeret(p) - 1)));
      w->Sor(p).tablaCimke->Frissen();  // as the window's next paint shows it
      cimkek.push_back(w->Sor(p).lbTabla->text());
    });
    Kattint(Keress(w, panel));
    const auto vart = Nyomban(panel, P, *w->Szoveg(panel));
    QCOMPARE(elo, vart);
    QCOMPARE(e.EpitesMeret(panel), vart.size());
    QVERIFY(!e.Epul(panel));
    QVERIFY(!w->Sor(panel).tablaCimke->EpitesLatszik());
    // Replay: the build's steps first, then the search's.
    QCOMPARE(e.Meret(panel), vart.size() + w->Visszajatszas().Meret(panel));
    for (std::size_t i = 0; i < vart.size(); ++i) {
      e.Ugrik(panel, i);
      QCOMPARE(e.Mutatott(panel), std::optional(i));
      QCOMPARE(Sor(e.EpitesLepes(panel, i)), vart[i]);
      QCOMPARE(w->Sor(panel).lbTabla->text(), cimkek[i]);
    }
    QVERIFY(w->Visszajatszas().Meret(panel) > 0);
    e.Ugrik(panel, vart.size());  // the search's first step: the table itself again
    QVERIFY(!w->Sor(panel).tablaCimke->EpitesLatszik());
    QCOMPARE(e.Mutatott(panel), std::optional(vart.size()));
    QCOMPARE(w->Visszajatszas().Mutatott(panel), std::optional<std::size_t>(0));
  }

  // The label starts with every entry "?" but the one being built and
  // fills in one by one, the current one emphasised; the last step leaves
  // the table as a start without the setting shows it.
  void labelFillsFromQuestionMarks_data() {
    QTest::addColumn<Panel>("panel");
    QTest::addColumn<QString>("elso");
    QTest::addColumn<QString>("harmadik");
    QTest::newRow("KMP") << Panel::KMP << QStringLiteral("KMPTabla: ? ? ? ? <b style=\"color:#b00000\">1</b>")
                         << QStringLiteral("KMPTabla: ? ? ? <b style=\"color:#b00000\">1</b> 1");
    QTest::newRow("BM") << Panel::BM << QStringLiteral("BMTabla: a:? b:? c:? -:? CR:? LF:? <b style=\"color:#b00000\">többi:5</b>")
                        << QStringLiteral("BMTabla: a:? b:? c:? -:0 <b style=\"color:#b00000\">CR:0</b> LF:? többi:5");
  }
  void labelFillsFromQuestionMarks() {
    QFETCH(Panel, panel);
    QFETCH(QString, elso);
    QFETCH(QString, harmadik);
    const auto lenyeg = [](QString s) {
      s.remove(QStringLiteral("<span style=\"white-space:pre\">")).remove(QStringLiteral("</span>"));
      return s;
    };
    w->edMinta->setText(QStringLiteral("abcab"));
    Kattint(Keress(w, panel));
    const QString nelkule = w->Sor(panel).lbTabla->text();
    w->Tablaepites().Bekapcsol(true);
    std::vector<QString> cimkek;
    QObject kapcsolat;
    connect(&w->Tablaepites(), &szk::TablaEpito::lepesMutatva, &kapcsolat,
            [&](Panel p) {
              w->Sor(p).tablaCimke->Frissen();  // as the window's next paint shows it
              cimkek.push_back(lenyeg(w->Sor(p).lbTabla->text()));
            });
    Kattint(Keress(w, panel));
    QVERIFY(cimkek.size() > 3);
    QCOMPARE(cimkek[0], elso);
    QCOMPARE(cimkek[2], harmadik);
    for (std::size_t i = 1; i < cimkek.size(); ++i)
      QVERIFY(cimkek[i].count(u'?') <= cimkek[i - 1].count(u'?'));
    QCOMPARE(cimkek.back().count(u'?'), 0);
    QCOMPARE(w->Sor(panel).lbTabla->text(), nelkule);
  }

  // The full-table view, open, follows the build; the label's hint gives
  // away no entry still to come, and is the whole table again afterwards.
  void fullViewFollowsTheBuild() {
    w->edMinta->setText(QStringLiteral("abcab"));
    w->Tablaepites().Bekapcsol(true);
    szk::TablaCimke& c = *w->Sor(Panel::KMP).tablaCimke;
    Kattint(c.btTeljes);
    QVERIFY(c.Nezet()->isVisible());
    QStringList nezet, sugo;
    QObject kapcsolat;
    connect(&w->Tablaepites(), &szk::TablaEpito::lepesMutatva, &kapcsolat, [&](Panel) {
      c.Frissen();  // as the window's next paint shows it
      nezet << c.NezetSzoveg()->toPlainText();
      sugo << c.lbTabla->toolTip();
    });
    Kattint(w->btKeressKMP);
    QCOMPARE(nezet.first().count(u'?'), 4);
    QCOMPARE(nezet.last().count(u'?'), 0);
    for (const QString& s : sugo) QVERIFY2(!s.contains(u'3'), qPrintable(s));
    QCOMPARE(c.lbTabla->toolTip(), szk::TeljesTabla(Panel::KMP, c.Allapot(), 0));
    QCOMPARE(c.NezetSzoveg()->toPlainText().count(u'?'), 0);
  }

  // The search after the build is the search without it: every recorded
  // step, the captions, counters and positions.
  void searchUnchangedBySetting_data() {
    QTest::addColumn<Panel>("panel");
    QTest::addColumn<QString>("minta");
    for (const Panel p : {Panel::KMP, Panel::BM})
      for (const QString& m : {QStringLiteral("abcab"), QStringLiteral("keres"), QStringLiteral("na-na"),
                               QStringLiteral("xyz")})
        QTest::addRow("%s %s", p == Panel::KMP ? "KMP" : "BM", qPrintable(m)) << p << m;
  }
  void searchUnchangedBySetting() {
    QFETCH(Panel, panel);
    QFETCH(QString, minta);
    w->edMinta->setText(minta);
    struct Kep {
      std::vector<szk::RogzitettLepes> lepesek;
      QString felirat, tabla;
      std::int32_t poz, db;
    };
    const auto fut = [&] {
      Kattint(Keress(w, panel));
      Kattint(panel == Panel::KMP ? w->btTovabbKMP : w->btTovabbBM);
      Kep k;
      for (std::size_t i = 0; i < w->Naplo().Meret(panel); ++i) k.lepesek.push_back(w->Naplo().Lepes(panel, i));
      k.felirat = (panel == Panel::KMP ? w->lbHasDbKMP : w->lbHasDbBM)->text();
      k.tabla = w->Sor(panel).lbTabla->text();
      const szk::KeresesiAllapot& a = w->Allapot();
      k.poz = panel == Panel::KMP ? a.PozKMP : a.PozBM;
      k.db = panel == Panel::KMP ? a.HasDbKMP : a.HasDbBM;
      return k;
    };
    const Kep ki = fut();
    w->Tablaepites().Bekapcsol(true);
    const Kep be = fut();
    QVERIFY(w->Tablaepites().EpitesMeret(panel) > 0);
    QVERIFY(!ki.lepesek.empty());
    QVERIFY(ki.lepesek == be.lepesek);
    QCOMPARE(be.felirat, ki.felirat);
    QCOMPARE(be.tabla, ki.tabla);
    QCOMPARE(be.poz, ki.poz);
    QCOMPARE(be.db, ki.db);
  }

  // "Szünet" holds the build at its next step, "Lépés" lets one more step
  // go, and releasing it lets the build and the search run to the end.
  void pauseAndSingleStep() {
    w->edMinta->setText(QStringLiteral("abcab"));
    Kattint(w->btKeressKMP);
    const QString nelkule = w->lbHasDbKMP->text();
    w->Tablaepites().Bekapcsol(true);
    szk::TablaEpito& e = w->Tablaepites();
    w->Leptetes().btSzunet->setChecked(true);
    int db = 0;
    std::vector<std::size_t> tartva;
    QObject kapcsolat;
    connect(&e, &szk::TablaEpito::lepesMutatva, &kapcsolat, [&](Panel) {
      ++db;
      if (db == 1) QTimer::singleShot(30, &kapcsolat, [&] {
        tartva.push_back(e.EpitesMeret(Panel::KMP));
        QVERIFY(e.Fut(Panel::KMP));
        Kattint(w->Leptetes().btLepes);
      });
      if (db == 2) QTimer::singleShot(30, &kapcsolat, [&] {
        tartva.push_back(e.EpitesMeret(Panel::KMP));
        w->Leptetes().btSzunet->setChecked(false);
      });
    });
    Kattint(w->btKeressKMP);
    QCOMPARE(tartva, (std::vector<std::size_t>{1, 2}));
    QCOMPARE(e.EpitesMeret(Panel::KMP), Nyomban(Panel::KMP, "abcab", "").size());
    QCOMPARE(w->lbHasDbKMP->text(), nelkule);
  }

  // Going back to a build step during the build holds it as "Szünet"
  // does; the panel shows the build's pseudocode, variables, sentence and
  // picture, and the build's rows stand first in the trace table.
  void panelShowsTheBuild() {
    w->Tablaepites().Bekapcsol(true);
    Kattint(w->Magyarazas().btMagyarazat);
    szk::MagyarazoPanel* mp = w->Magyarazo();
    w->edMinta->setText(QStringLiteral("abcab"));
    szk::TablaEpito& e = w->Tablaepites();
    int db = 0;
    bool nezett = false;
    QObject kapcsolat;
    connect(&e, &szk::TablaEpito::lepesMutatva, &kapcsolat, [&](Panel) {
      if (++db != 8) return;
      QTimer::singleShot(0, &kapcsolat, [&] {
        e.Ugrik(Panel::KMP, 3);  // "tabla hasonlit 4 5 0"
        QVERIFY(w->Leptetes().btSzunet->isChecked());
        QCOMPARE(mp->KiemeltSor(), 4);
        QCOMPARE(mp->Mondat(), QStringLiteral("P[4] = a és P[5] = b eltér."));
        QCOMPARE(mp->Valtozok(), QStringLiteral("i = 4, KMPTabla[i] = 1, i + KMPTabla[i] = 5, m = 5\n"
                                                "Táblaépítés: 1 hasonlítás"));
        QVERIFY(mp->nzTablaepites->isVisible());
        const auto& c = mp->nzTablaepites->Cellak();
        QCOMPARE(int(c.size()), 6);
        QCOMPARE(c[4].felso, QStringLiteral("b"));
        QCOMPARE(c[4].also, QStringLiteral("a"));
        QCOMPARE(c[4].jel, QStringLiteral("✗"));
        QVERIFY(c[4].kiemelt);
        QCOMPARE(mp->slLepes->value(), 3);
        QCOMPARE(mp->tvIllesztesek->model()->index(1, 1).data().toString(), QStringLiteral("i = 4"));
        QCOMPARE(e.EpitesMeret(Panel::KMP), std::size_t(8));  // held
        nezett = true;
        w->Leptetes().btSzunet->setChecked(false);
      });
    });
    Kattint(w->btKeressKMP);
    QVERIFY(nezett);
    QVERIFY(!mp->nzTablaepites->isVisible());  // the search's last step
    QCOMPARE(mp->tvIllesztesek->model()->rowCount(), 5 + int(w->Visszajatszas().Sorok(Panel::KMP).size()));
    QCOMPARE(mp->tvIllesztesek->model()->index(4, 3).data().toString(), QStringLiteral("= 3"));
    // The lower table: the scan of a position and its byte's entry.
    Kattint(w->btKeressBM);
    e.Ugrik(Panel::BM, 1 + 3 + 2);  // alap, three nulla, vizsgal 5, vizsgal 4 (a, still 5)
    QCOMPARE(mp->Mondat(), QStringLiteral("A minta 4. karaktere a, a bejegyzése most 5."));
    QCOMPARE(mp->KiemeltSor(), 4);
    const auto& c = mp->nzTablaepites->Cellak();
    QCOMPARE(c[3].jel, QStringLiteral("↑"));
    QCOMPARE(c[3].also, QStringLiteral("5"));
    QCOMPARE(c[4].also, QStringLiteral("0"));
    QVERIFY(mp->Valtozok().endsWith(QStringLiteral("Táblaépítés: 2 hasonlítás")));
  }

  // A start nested in the build overtakes it: the record is the nested
  // start's, and the outer command goes on with its search. A start on the
  // other pane lets the build go on after it.
  void nestedStartOvertakes() {
    w->Tablaepites().Bekapcsol(true);
    w->edMinta->setText(QStringLiteral("abcab"));
    szk::TablaEpito& e = w->Tablaepites();
    std::vector<std::string> minta;
    int db = 0;
    QObject kapcsolat;
    connect(&e, &szk::TablaEpito::lepesMutatva, &kapcsolat, [&](Panel p) {
      minta.push_back(p == Panel::KMP ? "K" + e.Minta(p) : "B" + e.Minta(p));
      if (++db == 3) QTimer::singleShot(0, &kapcsolat, [&] {
        w->edMinta->setText(QStringLiteral("keres"));
        Kattint(w->btKeressBM);  // the other pane: its build and search run inside
        Kattint(w->btKeressKMP);  // the same pane: overtakes
      });
    });
    Kattint(w->btKeressKMP);
    const std::size_t kmpAbcab = Nyomban(Panel::KMP, "abcab", "").size();
    const std::size_t bmKeres = Nyomban(Panel::BM, "keres", "").size();
    const std::size_t kmpKeres = Nyomban(Panel::KMP, "keres", "").size();
    std::vector<std::string> vart(3, "Kabcab");
    vart.insert(vart.end(), bmKeres, "Bkeres");
    vart.insert(vart.end(), kmpKeres, "Kkeres");
    QCOMPARE(minta, vart);  // the outer build shows no step after the nested start
    QVERIFY(kmpAbcab > 3);
    QCOMPARE(e.Minta(Panel::KMP), std::string("keres"));
    QCOMPARE(e.EpitesMeret(Panel::KMP), kmpKeres);
    QVERIFY(!e.Epul(Panel::KMP));
    QVERIFY(!w->Sor(Panel::KMP).tablaCimke->EpitesLatszik());
    QVERIFY(w->btTovabbKMP->isEnabled());
  }

  // Turned off during a build, the build ends at its next step and the
  // search follows at once, as it would have.
  void turningOffEndsTheBuild() {
    w->edMinta->setText(QStringLiteral("abcab"));
    Kattint(w->btKeressKMP);
    const QString felirat = w->lbHasDbKMP->text();
    szk::TablaEpito& e = w->Tablaepites();
    e.Bekapcsol(true);
    int db = 0;
    QObject kapcsolat;
    connect(&e, &szk::TablaEpito::lepesMutatva, &kapcsolat, [&](Panel) {
      if (++db == 2) QTimer::singleShot(0, &kapcsolat, [&] { e.Bekapcsol(false); });
    });
    Kattint(w->btKeressKMP);
    QCOMPARE(db, 2);
    QCOMPARE(e.EpitesMeret(Panel::KMP), std::size_t(2));
    QVERIFY(!w->Sor(Panel::KMP).tablaCimke->EpitesLatszik());
    QCOMPARE(w->lbHasDbKMP->text(), felirat);
  }

  // A change of the pane's text ends the build at its next step, and the
  // command with it; the closing ends everything at once.
  void textChangeAndClosingEndTheBuild() {
    w->Tablaepites().Bekapcsol(true);
    w->edMinta->setText(QStringLiteral("abcab"));
    szk::TablaEpito& e = w->Tablaepites();
    int db = 0;
    QObject kapcsolat;
    connect(&e, &szk::TablaEpito::lepesMutatva, &kapcsolat, [&](Panel) {
      if (++db == 2) QTimer::singleShot(0, &kapcsolat, [&] { w->mmKMP->SzovegBeallit("abcab"); });
    });
    Kattint(w->btKeressKMP);
    QCOMPARE(db, 2);
    QCOMPARE(e.EpitesMeret(Panel::KMP), std::size_t(0));
    QCOMPARE(w->Visszajatszas().Meret(Panel::KMP), std::size_t(0));
    QCOMPARE(w->lbHasDbKMP->text(), QStringLiteral("Hasonlításszám: 0"));
    QVERIFY(!w->btTovabbKMP->isEnabled());
    QVERIFY(!w->Sor(Panel::KMP).tablaCimke->EpitesLatszik());

    db = 0;
    disconnect(&e, nullptr, &kapcsolat, nullptr);
    connect(&e, &szk::TablaEpito::lepesMutatva, &kapcsolat, [&](Panel) {
      if (++db == 2) QTimer::singleShot(0, &kapcsolat, [&] { Kattint(w->bbVege); });
    });
    Kattint(w->btKeressBM);
    QCOMPARE(db, 2);
    QVERIFY(w->Kilepes());
    QVERIFY(!w->isVisible());
  }

  // With the question mode filling tables in, each entry is asked during
  // the build, right before the step that begins it, the label showing the
  // build so far; the build and the search then go on as without questions.
  void questionsDuringTheBuild() {
    w->edMinta->setText(QStringLiteral("abcab"));
    w->Tablaepites().Bekapcsol(true);
    Kattint(w->btKeressKMP);
    const QString felirat = w->lbHasDbKMP->text();
    w->kerdezo->btKerdez->setChecked(true);
    w->kerdezo->chTabla->setChecked(true);
    w->kerdezo->JoMutatas(0);
    szk::TablaEpito& e = w->Tablaepites();
    QStringList kerdesek, cimkek;
    std::vector<std::size_t> hol;
    QObject kapcsolat;
    connect(w->kerdezo, &szk::Kerdezo::kerdesNyilt, &kapcsolat, [&] {
      QTimer::singleShot(0, &kapcsolat, [&] {
        kerdesek << w->kerdezo->lbKerdes->text();
        if (kerdesek.size() <= 5) {
          cimkek << QTextDocumentFragment::fromHtml(w->Sor(Panel::KMP).lbTabla->text()).toPlainText();
          hol.push_back(e.EpitesMeret(Panel::KMP));
          QTest::keyClicks(w->kerdezo->edValasz, QStringLiteral("3"));
          QTest::keyClick(w->kerdezo->edValasz, Qt::Key_Return);
        } else {
          w->kerdezo->NemTudom();
        }
        if (w->kerdezo->Nyitva()) w->kerdezo->btValasz->click();
      });
    });
    Kattint(w->btKeressKMP);
    QCOMPARE(kerdesek.mid(0, 5), (QStringList{"KMP: KMPTabla[5] = ?", "KMP: KMPTabla[4] = ?", "KMP: KMPTabla[3] = ?",
                                              "KMP: KMPTabla[2] = ?", "KMP: KMPTabla[1] = ?"}));
    QCOMPARE(cimkek, (QStringList{"KMPTabla: ? ? ? ? ?", "KMPTabla: ? ? ? ? 1", "KMPTabla: ? ? ? 2 1",
                                  "KMPTabla: ? ? 3 2 1", "KMPTabla: ? 3 3 2 1"}));
    // Before each entry's kezd: 0, then after the kezd..kesz of those built.
    std::vector<std::size_t> kezd;
    const auto sorok = Nyomban(Panel::KMP, "abcab", "");
    for (std::size_t i = 0; i < sorok.size(); ++i)
      if (sorok[i].rfind("tabla kezd", 0) == 0) kezd.push_back(i);
    QCOMPARE(hol, kezd);
    QCOMPARE(w->kerdezo->TablaPont(Panel::KMP), std::make_pair(3, 5));
    QCOMPARE(e.EpitesMeret(Panel::KMP), sorok.size());
    QCOMPARE(w->lbHasDbKMP->text(), felirat);
  }

  // Pictures for a person to look at: a build step of each table, in
  // Hungarian and English.
  void pictures() {
    const QString hova = qEnvironmentVariable("SZK_KEPEK");
    if (hova.isEmpty()) QSKIP("SZK_KEPEK not set");
    QDir().mkpath(hova);
    for (const char* nyelv : {"hu", "en"}) {
      szk::NyelvBeallit(QString::fromLatin1(nyelv));
      delete w;
      w = new TfmTalalo;
      w->SzunetEgyseg(0);
      w->show();
      QVERIFY(QTest::qWaitForWindowExposed(w));
      w->mmKMP->SzovegBeallit("egy sz\xf6veg-\r\nkeres\xe9s");
      w->mmBM->SzovegBeallit("egy sz\xf6veg-\r\nkeres\xe9s");
      w->Tablaepites().Bekapcsol(true);
      Kattint(w->Magyarazas().btMagyarazat);
      w->edMinta->setText(QStringLiteral("abcab"));
      struct Kep {
        Panel panel;
        std::size_t lepes;
        const char* nev;
      };
      for (const Kep k : {Kep{Panel::KMP, 3, "kmp"}, Kep{Panel::BM, 6, "bm"}}) {
        Kattint(Keress(w, k.panel));
        w->Tablaepites().Ugrik(k.panel, k.lepes);
        QTest::qWait(100);
        w->grab().save(hova + QStringLiteral("/tablaepites-%1-%2.png").arg(QLatin1String(k.nev), QLatin1String(nyelv)));
      }
    }
    szk::NyelvBeallit(QStringLiteral("hu"));
  }

 private:
  TfmTalalo* w = nullptr;
};

int main(int argc, char** argv) {
  SzelesKepernyo kepernyo;
  szk::Alkalmazas app(argc, argv);
  TablaepitoTest t;
  return QTest::qExec(&t, argc, argv);
}
#include "tablaepito_test.moc"
