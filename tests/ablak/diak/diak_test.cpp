// The lesson's slides in the window: every slide stops where the trace tool
// says and where a trace of the same commands shows that step, however it
// was reached; the remote's keys and the strip's buttons go between slides;
// a slide's question is asked and scored; "Dia felvétele" records the moment
// shown, Ctrl+S saves the slides and opening the file gives them back; the
// handouts hold what each copy is for.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <sstream>

#include "ablak/alap/alkalmazas.h"
#include "ablak/anyag/leckegomb.h"
#include "ablak/diak/diadialogus.h"
#include "ablak/diak/diasav.h"
#include "ablak/diak/diavetito.h"
#include "ablak/diak/eloadoinezet.h"
#include "ablak/mezok/memo.h"
#include "ablak/mezok/panelsor.h"
#include "ablak/mezok/tablacimke.h"
#include "ablak/talalo.h"
#include "lecke/lecke.h"
#include "nyomkovetes/nyomkovetes.h"
#include "peldak/peldak.h"

using szk::Dia;
using szk::DiaAmig;
using szk::Lecke;
using szk::Panel;
using szk::TfmTalalo;

namespace {

// A presentation's script: each action runs once its condition holds,
// polled from whatever event loop runs (a slide's held stop is one).
class Forgatokonyv {
 public:
  void Hozzaad(std::function<bool()> felt, std::function<void()> tett) { lepesek_.push_back({felt, tett}); }
  void Indit() {
    ora_.setInterval(1);
    QObject::connect(&ora_, &QTimer::timeout, [this] {
      if (i_ < lepesek_.size() && lepesek_[i_].first()) lepesek_[i_++].second();
    });
    ora_.start();
  }
  bool Kesz() const { return i_ == lepesek_.size(); }
  std::size_t Hol() const { return i_; }

 private:
  std::vector<std::pair<std::function<bool()>, std::function<void()>>> lepesek_;
  std::size_t i_ = 0;
  QTimer ora_;
};

struct Allas {
  int start = 0, hossz = 0;  // the pane's selection, as document positions
  std::int32_t szamlalo = 0;
  QString tabla;
  bool tartva = false;
  bool operator==(const Allas&) const = default;
};

// The trace's lines of one slide's commands, with the `lepes` lines of the
// last command.
std::vector<std::array<std::int64_t, 3>> UtolsoLepesei(Panel p, const std::string& minta,
                                                       const std::string& szoveg, std::int64_t parancsok,
                                                       std::array<std::int64_t, 3>& vege) {
  std::istringstream be(szk::Nyom(p, minta, szoveg, parancsok));
  std::vector<std::array<std::int64_t, 3>> l;
  std::string szo;
  std::int64_t n = 0;
  for (std::string sor; std::getline(be, sor);) {
    std::istringstream s(sor);
    s >> szo;
    if (szo == "keress" || szo == "tovabb") {
      if (++n == parancsok) l.clear();
    } else if (szo == "lepes" && n == parancsok) {
      std::array<std::int64_t, 3> x{};
      s >> x[0] >> x[1] >> x[2];
      l.push_back(x);
    } else if (szo == "vege" && n == parancsok) {
      s >> vege[0] >> vege[1];
    } else if (szo == "felirat" && n == parancsok) {
      s >> vege[2];
    }
  }
  return l;
}

}  // namespace

class DiakTest : public QObject {
  Q_OBJECT

  TfmTalalo* w = nullptr;
  QTemporaryDir mappa;

  szk::Diavetito& V() { return w->Diak(); }
  Allas Most(Panel p) {
    const szk::Memo* m = w->Sor(p).mm;
    w->Sor(p).tablaCimke->Frissen();  // the label as the next paint shows it
    return {m->textCursor().selectionStart(), m->textCursor().selectionEnd(),
            p == Panel::KMP ? w->Allapot().HasDbKMP : w->Allapot().HasDbBM, w->Sor(p).lbTabla->text(),
            w->Leptetes().btSzunet->isChecked()};
  }
  bool Ott(int i) { return V().Aktualis() == i && V().Megallt(); }
  // The lines the trace tool prints for the lesson at `ut`.
  QStringList Eszkoz(const QString& ut) {
    QProcess p;
    p.start(qEnvironmentVariable("SZK_NYOM"), {QStringLiteral("diak"), QStringLiteral("--lecke"), ut});
    if (!p.waitForFinished(20000)) return {};
    return QString::fromUtf8(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
  }
  void Lezar(Forgatokonyv& f) {
    f.Hozzaad([] { return true; }, [this] {
      V().Bezar();
      w->Leptetes().btSzunet->setChecked(false);
    });
  }

 private slots:
  void init() {
    szk::HibaJelentoCsere([](const QString& s) { qWarning() << s; });
    w = new TfmTalalo;
    w->Leptetes().tbTempo->setValue(0);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
  }
  void cleanup() {
    szk::HibaJelentoCsere({});
    delete w;
    w = nullptr;
  }

  // For a table of lessons: every slide, reached in order, stands where
  // the trace tool's line and the trace of its commands say.
  void everySlideStopsWhereTheToolAndTheTraceSay() {
    Lecke sajat;
    sajat.minta = "keres";
    sajat.kmp = "egy ke-\r\nres\xE9s, egy keres\xE9s, kereskedo";
    sajat.bm = sajat.kmp;
    const auto dia = [](Panel p, std::int64_t parancsok, DiaAmig a, std::int64_t db) {
      Dia d;
      d.futas = {p, parancsok, a, db};
      return d;
    };
    sajat.diak = {dia(Panel::KMP, 2, DiaAmig::Lepes, 3), dia(Panel::BM, 1, DiaAmig::Atlepes, 2),
                  dia(Panel::BM, 2, DiaAmig::Eltolas, 1), dia(Panel::KMP, 3, DiaAmig::Vege, 1),
                  dia(Panel::KMP, 1, DiaAmig::Lepes, 100000)};
    sajat.diak[4].minta = "aa";
    sajat.diak[4].kmp = "aaaa";
    sajat.diak[1].futas.tablaepites = true;
    for (const Lecke& l : {szk::PeldaLecke(szk::Peldak()[szk::Peldak().size() - 2]),
                           szk::PeldaLecke(szk::Peldak().back()), sajat}) {
      const QString ut = mappa.filePath(QStringLiteral("l.szklecke"));
      szk::LeckeIr(l, ut);
      const QStringList sorok = Eszkoz(ut);
      QCOMPARE(sorok.size(), qsizetype(l.diak.size()));
      Forgatokonyv f;
      for (int i = 0; i < int(l.diak.size()); ++i) {
        const Dia& d = l.diak[std::size_t(i)];
        // A question is given up: the stop is what is compared here.
        f.Hozzaad([this, i] { return V().Aktualis() == i && (V().KerdesNyitva() || V().Megallt()); },
                  [this] { V().NemTudom(); });
        f.Hozzaad([this, i] { return Ott(i); }, [this, i, d, &l, &sorok] {
          const Panel p = d.futas.kereses;
          const Allas a = Most(p);
          const szk::Memo* m = w->Sor(p).mm;
          const QStringList x = sorok[i].split(u' ');
          const int s = x[3].toInt(), h = x[4].toInt();
          const std::int32_t c = x[5].toInt();
          QCOMPARE(x[1].toInt(), i + 1);
          QCOMPARE(x[2], QLatin1String(p == Panel::KMP ? "kmp" : "bm"));
          QCOMPARE(a.start, int(m->DokPozicio(s)));
          QCOMPARE(a.hossz, int(m->DokPozicio(s + h)));
          QCOMPARE(a.szamlalo, c);
          // The trace of the same commands: the step the window counted.
          std::array<std::int64_t, 3> vege{};
          const auto lepesek = UtolsoLepesei(p, d.minta ? *d.minta : l.minta,
                                            p == Panel::KMP ? (d.kmp ? *d.kmp : l.kmp) : (d.bm ? *d.bm : l.bm),
                                            d.futas.parancsok, vege);
          using Harmas = std::array<std::int64_t, 3>;
          const Harmas itt{s, h, c};
          const Dia most = V().Pillanat();
          if (a.tartva) {
            QCOMPARE(most.futas.amig, DiaAmig::Lepes);
            const auto& t = lepesek.at(std::size_t(most.futas.db - 1));
            QVERIFY(itt == t);
          } else {
            QVERIFY(itt == vege);
          }
          QCOMPARE(most.futas.parancsok, d.futas.parancsok);
          QCOMPARE(V().Sav()->lbSzam->text(), QStringLiteral("%1 / %2").arg(i + 1).arg(l.diak.size()));
          V().Kovetkezo();
        });
      }
      Lezar(f);
      f.Indit();
      w->Leckezes().Megnyit(ut);
      QTRY_VERIFY_WITH_TIMEOUT(f.Kesz(), 30000);
      QVERIFY2(!QTest::currentTestFailed(), qPrintable(QString::number(f.Hol())));
    }
  }

  // A slide jumped to, or reached back from a later one, shows what it
  // shows when reached in order: highlight, counter, table label, hold.
  void aSlideIsTheSameHoweverReached() {
    const Lecke l = szk::PeldaLecke(szk::Peldak().back());  // the lower search's
    std::vector<Allas> sorban, ugorva;
    Forgatokonyv f;
    const int n = int(l.diak.size());
    const auto kerdes = [this](int i) {
      return [this, i] { return V().Aktualis() == i && V().KerdesNyitva(); };
    };
    for (int i = 0; i < n; ++i) {
      f.Hozzaad(kerdes(i), [this] { V().NemTudom(); });
      f.Hozzaad([this, i] { return Ott(i); }, [&, i] {
        sorban.push_back(Most(Panel::BM));
        if (i + 1 < n) QTest::keyClick(w, Qt::Key_PageDown);
      });
    }
    // Back with Page Up, the first with Ctrl+Home, the last with Ctrl+End,
    // then the ◀ and ▶ of the strip.
    const int lepesek[] = {n - 2, 0, n - 1, n - 2, n - 1};
    const std::function<void()> gomb[] = {
        [this] { QTest::keyClick(w, Qt::Key_PageUp); },
        [this] { QTest::keyClick(w, Qt::Key_Home, Qt::ControlModifier); },
        [this] { QTest::keyClick(w, Qt::Key_End, Qt::ControlModifier); },
        [this] { V().Sav()->btElozo->click(); },
        [this] { V().Sav()->btKovetkezo->click(); },
    };
    f.Hozzaad([] { return true; }, gomb[0]);
    for (std::size_t k = 0; k < std::size(lepesek); ++k) {
      const int i = lepesek[k];
      f.Hozzaad(kerdes(i), [this] { V().NemTudom(); });
      f.Hozzaad([this, i] { return Ott(i); }, [&, i, k] {
        ugorva.push_back(Most(Panel::BM));
        QCOMPARE(ugorva.back(), sorban[std::size_t(i)]);
        if (k + 1 < std::size(lepesek)) gomb[k + 1]();
      });
    }
    Lezar(f);
    f.Indit();
    w->Leckezes().Betolt(l);
    QTRY_VERIFY_WITH_TIMEOUT(f.Kesz(), 30000);
    QCOMPARE(ugorva.size(), std::size(lepesek));
    // Held at a step wherever the stop is a step.
    QVERIFY(sorban[0].tartva);
    QVERIFY(!sorban.back().tartva);
    // Every question given up counted, none right.
    QCOMPARE(V().Pont(), std::make_pair(0, n + int(std::size(lepesek))));
  }

  // The question is asked before the stop shows, answered in the strip
  // (a number, a choice's button) and scored; from the stop "Szünet"
  // released runs the search on live to the command's end.
  void questionsAreAskedAndScored() {
    const Lecke l = szk::PeldaLecke(szk::Peldak()[szk::Peldak().size() - 2]);  // the upper search's
    Forgatokonyv f;
    // 1: entry 3 of the table is 3, typed.
    f.Hozzaad([this] { return V().KerdesNyitva(); }, [this] {
      QVERIFY(!V().Megallt());
      QVERIFY(V().Sav()->edValasz->isVisible());
      QCOMPARE(V().Sav()->lbKerdes->text(), QStringLiteral("Mennyi a KMPTabla 3. bejegyzése?"));
      QTest::keyClicks(V().Sav()->edValasz, QStringLiteral("3"));
      QTest::keyClick(V().Sav()->edValasz, Qt::Key_Return);
    });
    f.Hozzaad([this] { return Ott(0); }, [this] {
      QCOMPARE(V().Sav()->lbVisszajelzes->text(), QStringLiteral("Jó válasz!"));
      QCOMPARE(V().Sav()->lbPont->text(), QStringLiteral("Jó válasz: 1 / 1"));
      V().Ugrik(2);
    });
    // 3: a choice, the wrong one clicked.
    f.Hozzaad([this] { return V().Aktualis() == 2 && V().KerdesNyitva(); }, [this] {
      QCOMPARE(V().Sav()->btLehetosegek.size(), std::size_t(3));
      QVERIFY(!V().Sav()->edValasz->isVisible());
      V().Sav()->btLehetosegek[0]->click();
    });
    f.Hozzaad([this] { return Ott(2); }, [this] {
      QCOMPARE(V().Sav()->lbVisszajelzes->text(), QStringLiteral("Nem jó; a helyes válasz: 2. a 3.-nál (c)."));
      QCOMPARE(V().Pont(), std::make_pair(1, 2));
      // Live from the stop: released, the command runs to its end.
      w->Leptetes().btSzunet->setChecked(false);
    });
    f.Hozzaad([this] { return w->Sor(Panel::KMP).Futo() == nullptr; }, [] {});
    Lezar(f);
    f.Indit();
    w->Leckezes().Betolt(l);
    QTRY_VERIFY_WITH_TIMEOUT(f.Kesz(), 30000);
    QTRY_COMPARE(w->Allapot().HasDbKMP, 10);  // the command's own end
  }

  // "Dia felvétele" records the moment shown; Ctrl+S saves the slides with
  // the lesson; opening the file presents them, stopping where recorded.
  void aRecordedSlideIsSavedAndComesBack() {
    w->edMinta->setText(QStringLiteral("aba"));
    w->mmBM->SzovegBeallit("xxabbabaxx");
    w->mmKMP->SzovegBeallit("abaaba");
    // Four steps of the lower search, held at the fourth.
    int lepes = 0;
    w->SzunetEgyseg(0);
    w->Leptetes().btSzunet->setChecked(true);
    std::optional<Allas> felvett;
    QTimer lep;
    lep.setInterval(1);
    connect(&lep, &QTimer::timeout, this, [&] {
      if (lepes < 3) {
        ++lepes;
        w->Leptetes().btLepes->click();
        return;
      }
      lep.stop();
      felvett = Most(Panel::BM);
      V().szerkesztoHelyett = [](Dia& d) {
        d.cim = QStringLiteral("Negyedik lépés");
        d.tanari = QStringLiteral("Mutasd meg az eltérést.");
        return true;
      };
      V().acFelvetel->trigger();
      w->mmBM->SzovegBeallit("xxabbabaxx");  // ends the held command
    });
    lep.start();
    w->btKeressBM->click();
    QVERIFY(felvett);
    QCOMPARE(V().Db(), 1);
    const Dia d = V().Leckeje().diak[0];
    QCOMPARE(d.cim, QStringLiteral("Negyedik lépés"));
    QCOMPARE(d.futas, (szk::DiaFutas{Panel::BM, 1, DiaAmig::Lepes, 4}));
    w->Leptetes().btSzunet->setChecked(false);

    const QString ut = mappa.filePath(QStringLiteral("felvett.szklecke"));
    w->Leckezes().dialogusHelyett = [&](bool) -> std::optional<QString> { return ut; };
    QTest::keyClick(w->edMinta, Qt::Key_S, Qt::ControlModifier);
    const Lecke mentett = szk::LeckeOlvas(ut);
    QCOMPARE(mentett.diak, V().Leckeje().diak);
    QCOMPARE(mentett.bm, std::string("xxabbabaxx"));

    // Reopened: the first slide shows, held where it was recorded.
    w->mmBM->SzovegBeallit("mas");
    Forgatokonyv f;
    f.Hozzaad([this] { return Ott(0); }, [&] {
      QCOMPARE(Most(Panel::BM), *felvett);
      QCOMPARE(V().Sav()->lbCim->text(), QStringLiteral("Negyedik lépés"));
      QCOMPARE(V().Eloadoi()->lbJegyzet->text(), QStringLiteral("Mutasd meg az eltérést."));
    });
    Lezar(f);
    f.Indit();
    w->Leckezes().Megnyit(ut);
    QTRY_VERIFY_WITH_TIMEOUT(f.Kesz(), 30000);
  }

  // The list reorders, renames, deletes and jumps; the handouts hold every
  // slide, the teacher's copy the answers and notes too.
  void theListAndTheHandouts() {
    Lecke l = szk::PeldaLecke(szk::Peldak()[szk::Peldak().size() - 2]);
    szk::DiaLista lista(w, l.diak, 1);
    lista.Le();
    QCOMPARE(lista.Kivalasztott(), 2);
    QCOMPARE(lista.Diak()[2].cim, l.diak[1].cim);
    lista.Atnevez(QStringLiteral("Új cím"));
    QCOMPARE(lista.lista->item(2)->text(), QStringLiteral("3. Új cím"));
    lista.Fel();
    lista.Torol();
    QCOMPARE(lista.Diak().size(), l.diak.size() - 1);
    QCOMPARE(lista.Diak()[1].cim, l.diak[2].cim);

    w->Leckezes().Betolt(l);
    const QString osztaly = V().KiosztoHtml(false), tanari = V().KiosztoHtml(true);
    for (const Dia& d : l.diak) {
      QVERIFY(osztaly.contains(d.cim.toHtmlEscaped()));
      QVERIFY(osztaly.contains(d.kerdes->szoveg.toHtmlEscaped()));
      QVERIFY(!osztaly.contains(d.tanari.toHtmlEscaped()));
      QVERIFY(tanari.contains(d.tanari.toHtmlEscaped()));
    }
    QVERIFY(!osztaly.contains(QStringLiteral("Válasz:")));
    QCOMPARE(tanari.count(QStringLiteral("Válasz:")), qsizetype(l.diak.size()));
    QVERIFY(tanari.contains(QStringLiteral("<b>Válasz:</b> 10")));  // the last one's count, worked out
    QVERIFY(osztaly.contains(QStringLiteral("KMP – Hasonlításszám: 10")));
    V().Bezar();
  }
};

QTEST_MAIN(DiakTest)
#include "diak_test.moc"
