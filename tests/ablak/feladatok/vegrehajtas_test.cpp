// "Végrehajtás": the student clicks every step of a search before it
// happens, and may guess a command's count; the search itself runs exactly
// as without the exercise.
#include <QApplication>
#include <QCheckBox>
#include <QHelpEvent>
#include <QToolTip>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <vector>

#include "ablak/alap/alkalmazas.h"
#include "ablak/feladatok/gyakorlasablak.h"
#include "ablak/feladatok/kerdezo.h"
#include "ablak/magyarazat/magyarazopanel.h"
#include "ablak/mezok/memo.h"
#include "ablak/anyag/leckegomb.h"
#include "ablak/magyarazat/magyarazatgomb.h"
#include "ablak/lepkedes/visszajatszas.h"
#include "lecke/lecke.h"
#include "ablak/talalo.h"
#include "ablak/mezok/valaszjel.h"
#include "ablak/feladatok/vegrehajtas.h"
#include "szovegbe/nyelv.h"

using szk::Panel;
using szk::TfmTalalo;

namespace {

// The window, noting every highlight its searches show.
class Figyelt : public TfmTalalo {
 public:
  struct Kiemeles {
    Panel panel;
    std::int32_t start, hossz;
    bool operator==(const Kiemeles&) const = default;
  };
  std::vector<Kiemeles> kiemelesek;
  void Kijelol(Panel p, std::int32_t s, std::int32_t h) override {
    kiemelesek.push_back({p, s, h});
    TfmTalalo::Kijelol(p, s, h);
  }
};

// Where 1-based text character `p` is drawn in the pane's viewport, by the
// pane's own line model.
QPoint Hely(szk::Memo* m, std::int64_t p) {
  QTextCursor c(m->document());
  c.setPosition(int(m->DokPozicio(p)));
  const QRect r = m->cursorRect(c);
  return QPoint(r.x() + 3, r.center().y());
}

}  // namespace

class VegrehajtasTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    w = new Figyelt;
    w->SzunetEgyseg(0);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
  }
  void cleanup() { delete w; }

  // Up, the window is as it was; down, it grows by the strip, and the
  // question strip goes up.
  void toggleAndStrip() {
    szk::Vegrehajto* v = w->vegrehajto;
    QCOMPARE(w->size(), QSize(660, 580));
    QVERIFY(!v->isVisible());
    v->btVegrehajtas->click();
    QVERIFY(v->Be());
    QCOMPARE(w->size(), QSize(660, 580 + szk::Vegrehajto::kMagassag));
    QCOMPARE(v->geometry().top(), 580);
    QCOMPARE(w->mmBM->geometry(), QRect(70, 340, 570, 200));  // nothing else moves
    w->kerdezo->btKerdez->click();
    QVERIFY(!v->Be());
    QVERIFY(w->kerdezo->Be());
    QCOMPARE(w->size(), QSize(660, 580 + w->kerdezo->Magassag()));
    v->btVegrehajtas->click();
    QVERIFY(!w->kerdezo->Be());
    v->btVegrehajtas->click();
    QCOMPARE(w->size(), QSize(660, 580));
  }

  // Each row: the search, its pattern and text, and the answers in order
  // (> 0 a click on that character, 0 "Nem tudom"); the rest are clicked
  // right. The places expected are the steps' own.
  void performingASearch_data() {
    QTest::addColumn<bool>("kmp");
    QTest::addColumn<QString>("minta");
    QTest::addColumn<QByteArray>("szoveg");
    QTest::addColumn<QList<qint64>>("helyek");
    QTest::addColumn<QList<qint64>>("valaszok");
    // Start 1 fails at once; start 2 matches b at 6 and a at 5; start 5 matches.
    QTest::newRow("kmp") << true << "abcab" << QByteArray("abcxabcab")
                         << QList<qint64>{1, 2, 6, 5, 5, 9, 8, 7, 6, 5} << QList<qint64>{1, 3, 0};
    // Skips from 5 and 10 across CR LF, the match across the break.
    QTest::newRow("bm_break") << false << "keres" << QByteArray("egy ke-\r\nres\xe9s")
                              << QList<qint64>{5, 9, 10, 12, 11, 10, 6, 5} << QList<qint64>{5, 9, 11};
    // One line longer than the pane keeps whole: skips of 5 from 5 on, the
    // ones past the soft break clicked by the pane's own line model; the
    // match at 2006.
    QList<qint64> hosszu;
    for (qint64 k = 5; k <= 2005; k += 5) hosszu << k;
    hosszu << 2010 << 2009 << 2008 << 2007 << 2006;
    QTest::newRow("bm_soft_break") << false << "keres" << QByteArray(2005, 'x').append("keres")
                                   << hosszu << QList<qint64>{};
  }
  void performingASearch() {
    QFETCH(bool, kmp);
    QFETCH(QString, minta);
    QFETCH(QByteArray, szoveg);
    QFETCH(QList<qint64>, helyek);
    QFETCH(QList<qint64>, valaszok);
    const Panel panel = kmp ? Panel::KMP : Panel::BM;
    szk::Memo* m = kmp ? w->mmKMP : w->mmBM;
    QPushButton* keress = kmp ? w->btKeressKMP : w->btKeressBM;
    m->SzovegBeallit(szoveg.toStdString());
    if (szoveg.size() > 2000) QCOMPARE(m->document()->blockCount(), 2);  // broken softly
    w->edMinta->setText(minta);
    keress->click();
    const auto vart = w->kiemelesek;
    const QString felirat = (kmp ? w->lbHasDbKMP : w->lbHasDbBM)->text();
    w->kiemelesek.clear();

    szk::Vegrehajto* v = w->vegrehajto;
    v->btVegrehajtas->click();
    QList<qint64> kerdezett;
    int jo = 0;
    std::vector<std::optional<qint64>> diake;
    connect(v, &szk::Vegrehajto::lepesKerdezve, this, [&] {
      QTimer::singleShot(0, this, [&, i = kerdezett.size()] {
        QCOMPARE(v->NyitottPanel(), panel);
        kerdezett << v->Vart();
        const qint64 a = i < valaszok.size() ? valaszok[i] : v->Vart();
        const QByteArray elotte = QByteArray::fromStdString(m->Bajtok());
        if (a > 0) {
          QTest::mouseClick(m->viewport(), Qt::LeftButton, {}, Hely(m, a));
          QCOMPARE(QByteArray::fromStdString(m->Bajtok()), elotte);  // a click edits nothing
        } else {
          v->btNemTudom->click();
        }
        const bool talalt = a > 0 && m->DokPozicio(a) == m->DokPozicio(kerdezett.back());
        jo += talalt;
        diake.push_back(v->Jelek(panel)->Diake());
        // The score after each answer, and what a wrong or missing one says.
        const QString t = v->lbVisszajelzes->text();
        if (talalt)
          QCOMPARE(t, QStringLiteral("Jó lépés. (%1 / %2)").arg(jo).arg(kerdezett.size()));
        else
          QVERIFY2(t.startsWith(a > 0 ? QStringLiteral("Nem jó: ") : QStringLiteral("A helyes lépés: ")) &&
                       t.contains(QStringLiteral("%1.").arg(kerdezett.back())),
                   qPrintable(t));
      });
    });
    keress->click();
    QCOMPARE(kerdezett, helyek);
    QCOMPARE(w->kiemelesek, vart);  // the exercise changed no step
    QCOMPARE((kmp ? w->lbHasDbKMP : w->lbHasDbBM)->text(), felirat);
    // A wrong click is marked apart from the right place.
    for (int i = 0; i < valaszok.size(); ++i)
      if (valaszok[i] > 0 && valaszok[i] != helyek[i]) QCOMPARE(diake[std::size_t(i)], std::optional<qint64>(valaszok[i]));
    const std::pair<int, int> pont{v->VegrehajtasPont(panel).jo, v->VegrehajtasPont(panel).osszes};
    QCOMPARE(pont, std::make_pair(jo, int(helyek.size())));
    QVERIFY2(v->lbVisszajelzes->text().contains(QStringLiteral("Jó lépések: %1 / %2").arg(jo).arg(helyek.size())),
             qPrintable(v->lbVisszajelzes->text()));
    QVERIFY(v->btVisszajatszas->isEnabled());
    v->btVisszajatszas->click();  // the run, in the explanation panel
    QVERIFY(w->Magyarazo()->isVisible());
    QCOMPARE(w->Magyarazo()->Mutatott(), panel);
    v->Nullaz();
    QCOMPARE(v->VegrehajtasPont(panel).osszes, 0);
  }

  // While a step is asked, the explanation panel shows the step the pane
  // highlights: the one made last, never the one before it.
  void panelKeepsUpWithThePane() {
    w->mmKMP->SzovegBeallit("abaab\r\naba4");
    w->edMinta->setText(QStringLiteral("aba"));
    szk::Vegrehajto* v = w->vegrehajto;
    v->btVegrehajtas->click();
    w->Magyarazas().btMagyarazat->setChecked(true);
    szk::MagyarazoPanel* pn = w->Magyarazo();
    QStringList latott, vart;
    int kerdes = 0;
    connect(v, &szk::Vegrehajto::lepesKerdezve, this, [&] {
      QTimer::singleShot(0, this, [&, i = kerdes++] {
        QTest::qWait(40);  // the panel follows once a frame
        if (i > 0) {
          latott << pn->lbHol->text().section(u'/', 0, 0).trimmed();
          vart << QStringLiteral("%1. lépés").arg(w->Visszajatszas().Meret(Panel::KMP));
          // The pane's highlight is the last step's.
          const auto& k = w->kiemelesek.back();
          const szk::RogzitettLepes l = w->Visszajatszas().Lepes(Panel::KMP, w->Visszajatszas().Meret(Panel::KMP) - 1);
          QCOMPARE(std::pair(k.start, k.hossz), std::pair(l.start, l.hossz));
        }
        v->Valaszol(v->Vart());
      });
    });
    w->btKeressKMP->click();
    QVERIFY(kerdes >= 4);  // the match at 1: its start and three comparisons
    QCOMPARE(latott, vart);
  }

  // The guess's breakdown names the command it was for: after "Keress!"
  // its first "Tovább!", then its second, as the practice window does.
  void guessNamesItsCommand() {
    w->mmBM->SzovegBeallit("xxabababxxaba");
    w->edMinta->setText(QStringLiteral("aba"));
    szk::Vegrehajto* v = w->vegrehajto;
    v->btVegrehajtas->click();
    v->chLepesek->setChecked(false);
    const QString parancsok[] = {QStringLiteral("[Keress!]"), QStringLiteral("[1. Tovább!]"),
                                 QStringLiteral("[2. Tovább!]")};
    for (const QString& p : parancsok) {
      QTest::keyClicks(v->edTipp, QStringLiteral("1"));
      (p == parancsok[0] ? w->btKeressBM : w->btTovabbBM)->click();
      const QString t = v->lbVisszajelzes->text();
      QVERIFY2(t.contains(p), qPrintable(t));
      for (const QString& q : parancsok)
        if (q != p) QVERIFY2(!t.contains(q), qPrintable(t));
    }
  }

  // New texts take the old result away, and its replay with it.
  void newTextsClearTheResult() {
    w->mmBM->SzovegBeallit("xxabababxx");
    w->edMinta->setText(QStringLiteral("aba"));
    szk::Vegrehajto* v = w->vegrehajto;
    v->btVegrehajtas->click();
    connect(v, &szk::Vegrehajto::lepesKerdezve, this,
            [&] { QTimer::singleShot(0, this, [&] { v->Valaszol(v->Vart()); }); });
    w->btKeressBM->click();
    QVERIFY(v->lbVisszajelzes->text().contains(QStringLiteral("Jó lépések")));
    QVERIFY(v->btVisszajatszas->isEnabled());
    w->Leckezes().Betolt(szk::Lecke{}, QString());  // both panes anew, as a load
    QCOMPARE(v->lbVisszajelzes->text(), QString());
    QVERIFY(!v->btVisszajatszas->isEnabled());
  }

  // The ✓ and ✗ signs are as large as the pane's letters at 100 %.
  void marksReadAt100() {
    w->mmBM->SzovegBeallit("xxabababxx");
    const QFont jel = w->vegrehajto->Jelek(Panel::BM)->JelBetuje();
    QVERIFY2(QFontMetrics(jel).height() >= w->mmBM->fontMetrics().height(),
             qPrintable(QStringLiteral("%1 < %2").arg(QFontMetrics(jel).height()).arg(w->mmBM->fontMetrics().height())));
  }

  // The hint of "Lépésenként" floats above the strip's first row, never
  // over the guess field below it.
  void stepHintLeavesTheGuessFieldFree() {
    szk::Vegrehajto* v = w->vegrehajto;
    v->btVegrehajtas->click();
    QCheckBox* ch = v->chLepesek;
    for (const QPoint p : {QPoint(5, ch->height() / 2), QPoint(ch->width() - 5, ch->height() / 2)}) {
      QHelpEvent e(QEvent::ToolTip, p, ch->mapToGlobal(p));
      QApplication::sendEvent(ch, &e);
      QPointer<QWidget> sugo;
      QTRY_VERIFY((sugo = [] {
                    for (QWidget* t : QApplication::topLevelWidgets())
                      if (t->inherits("QTipLabel") && t->isVisible()) return t;
                    return static_cast<QWidget*>(nullptr);
                  }()));
      const QRect mezo(v->edTipp->mapToGlobal(QPoint(0, 0)), v->edTipp->size());
      QVERIFY2(!sugo->geometry().intersects(mezo), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(sugo->x()).arg(sugo->y()).arg(sugo->width()).arg(sugo->height())));
      QVERIFY2(sugo->geometry().bottom() < ch->mapToGlobal(QPoint(0, 0)).y(),
               qPrintable(QStringLiteral("%1,%2 %3x%4 / %5").arg(sugo->x()).arg(sugo->y()).arg(sugo->width()).arg(sugo->height()).arg(ch->mapToGlobal(QPoint(0, 0)).y())));
      QToolTip::hideText();
      // Hidden, and then deleted by Qt: the pointer follows it.
      QTRY_VERIFY(!sugo || !sugo->isVisible());
    }
  }

  // A guess of a command's comparisons, right and wrong, explained by the
  // command's alignments; without steps asked.
  void guessingTheCount() {
    w->mmBM->SzovegBeallit("xxabababxx");
    w->edMinta->setText(QStringLiteral("aba"));
    w->btKeressBM->click();
    const auto vart = w->kiemelesek;
    w->kiemelesek.clear();
    szk::Vegrehajto* v = w->vegrehajto;
    v->btVegrehajtas->click();
    v->chLepesek->setChecked(false);
    bool kerdezett = false;
    connect(v, &szk::Vegrehajto::lepesKerdezve, this, [&] { kerdezett = true; });
    QTest::keyClicks(v->edTipp, QStringLiteral("5"));
    w->btKeressBM->click();  // 5: b against x fails (2), then the match (3)
    QVERIFY(!kerdezett);
    QCOMPARE(w->kiemelesek, vart);  // a guess changes no step
    QVERIFY(v->edTipp->text().isEmpty());
    const QString jo = v->lbVisszajelzes->text();
    QVERIFY2(jo.contains(QStringLiteral("✔ Jó: 5 hasonlítás.")), qPrintable(jo));
    QVERIFY2(jo.contains(QStringLiteral("vége 3: 2 hasonlítás")) && jo.contains(QStringLiteral("vége 5: 3 hasonlítás")),
             qPrintable(jo));
    QTest::keyClicks(v->edTipp, QStringLiteral("3"));
    w->btTovabbBM->click();  // a skip and a match of 3: 4
    QVERIFY2(v->lbVisszajelzes->text().contains(QStringLiteral("✘ Nem jó: 3 helyett 4 hasonlítás.")),
             qPrintable(v->lbVisszajelzes->text()));
    w->btTovabbBM->click();  // no guess: nothing counted
    QCOMPARE(v->SzamlalasPont(Panel::BM).jo, 1);
    QCOMPARE(v->SzamlalasPont(Panel::BM).osszes, 2);
    // What is no count is said to be ignored, and nothing is counted.
    for (const char* rossz : {"12a", "-3"}) {
      v->edTipp->setText(QString::fromLatin1(rossz));
      w->btKeressBM->click();
      QVERIFY2(v->lbVisszajelzes->text().contains(QStringLiteral("A tipp nem hasonlításszám: „%1”").arg(rossz)),
               qPrintable(v->lbVisszajelzes->text()));
      QCOMPARE(v->SzamlalasPont(Panel::BM).osszes, 2);
    }
  }

  // A start nested in a step question overtakes the exercise: the outer
  // command's steps are not counted, the nested one's are; the counter
  // ends as the nesting leaves it.
  void nestedStartOvertakes() {
    w->mmKMP->SzovegBeallit("abcxabcab");
    w->edMinta->setText(QStringLiteral("abcab"));
    szk::Vegrehajto* v = w->vegrehajto;
    v->btVegrehajtas->click();
    int kerdes = 0;
    QString megelozott;
    connect(v, &szk::Vegrehajto::lepesKerdezve, this, [&] {
      QTimer::singleShot(0, this, [&, i = kerdes++] {
        if (i == 1) {
          QTest::mouseClick(w->btKeressKMP, Qt::LeftButton);  // nested start
          return;
        }
        if (i == 2) megelozott = v->lbVisszajelzes->text();  // the nested one's first
        v->Valaszol(v->Vart());
      });
    });
    w->btKeressKMP->click();
    QCOMPARE(kerdes, 1 + 1 + 10);  // two of the outer, ten of the nested
    QCOMPARE(v->VegrehajtasPont(Panel::KMP).jo, 10);
    QCOMPARE(v->VegrehajtasPont(Panel::KMP).osszes, 10);
    QVERIFY2(megelozott.contains(QStringLiteral("Nem számít")), qPrintable(megelozott));
    // The nested start reset the counter and counted 10; the outer one,
    // held at its first step, then counted its three alignments: 1, 3, 6.
    QCOMPARE(w->Allapot().HasDbKMP, 10 + 1 + 3 + 6);
  }

  // An edit of the pane ends its search and the exercise, uncounted; the
  // window's closing ends a held step at once.
  void editAndCloseEndIt() {
    w->mmKMP->SzovegBeallit("abcxabcab");
    w->edMinta->setText(QStringLiteral("abcab"));
    szk::Vegrehajto* v = w->vegrehajto;
    v->btVegrehajtas->click();
    int kerdes = 0;
    connect(v, &szk::Vegrehajto::lepesKerdezve, this, [&] {
      QTimer::singleShot(0, this, [&, i = kerdes++] {
        if (i == 0) {
          v->Valaszol(v->Vart());
          return;
        }
        w->mmKMP->setFocus();
        QTest::keyClicks(w->mmKMP, "q");
      });
    });
    w->btKeressKMP->click();
    QCOMPARE(kerdes, 2);
    QCOMPARE(v->VegrehajtasPont(Panel::KMP).osszes, 0);
    QVERIFY2(v->lbVisszajelzes->text().contains(QStringLiteral("elmaradt")), qPrintable(v->lbVisszajelzes->text()));

    disconnect(v, &szk::Vegrehajto::lepesKerdezve, this, nullptr);
    connect(v, &szk::Vegrehajto::lepesKerdezve, this, [&] { QTimer::singleShot(0, w->bbVege, &QPushButton::click); });
    w->mmKMP->SzovegBeallit("abcxabcab");
    w->btKeressKMP->click();  // returns: the hold ended with the window
    QVERIFY(w->Kilepes());
    QVERIFY(!v->Nyitva());
  }

  // "Gyakorlás" shows every kind's score per search, puts them in its
  // summary, and its "Nullázás" resets them all.
  void scoresInPractice() {
    w->mmKMP->SzovegBeallit("abcxabcab");
    w->mmBM->SzovegBeallit("xxabababxx");
    w->edMinta->setText(QStringLiteral("abcab"));
    szk::Vegrehajto* v = w->vegrehajto;
    v->btVegrehajtas->click();
    int i = 0;
    connect(v, &szk::Vegrehajto::lepesKerdezve, this, [&] {
      QTimer::singleShot(0, this, [&] { i++ == 0 ? v->NemTudom() : v->Valaszol(v->Vart()); });
    });
    w->btKeressKMP->click();  // 9 of 10 steps right
    v->chLepesek->setChecked(false);
    w->edMinta->setText(QStringLiteral("aba"));
    QTest::keyClicks(v->edTipp, QStringLiteral("5"));
    w->btKeressBM->click();  // a right guess
    auto* gomb = w->findChild<QPushButton*>(QStringLiteral("btGyakorlas"));
    gomb->click();
    auto* g = w->findChild<szk::GyakorlasAblak*>();
    QVERIFY(g);
    const QString t = g->lbFeladatok->text();
    QVERIFY2(t.contains(QStringLiteral("Végrehajtás (lépések): KMP 9 / 10, BM 0 / 0")), qPrintable(t));
    QVERIFY2(t.contains(QStringLiteral("Számlálás (tippek): KMP 0 / 0, BM 1 / 1")), qPrintable(t));
    QVERIFY2(t.contains(QStringLiteral("Előrejelzés (eltolások): KMP 0 / 0, BM 0 / 0")), qPrintable(t));
    QVERIFY2(t.contains(QStringLiteral("Bemenet építése: Teljesített célok: 0 /")), qPrintable(t));
    QVERIFY(g->Osszegzes().contains(QStringLiteral("Végrehajtás (lépések): KMP 9 / 10")));
    g->btNullazas->click();
    QCOMPARE(v->VegrehajtasPont(Panel::KMP).osszes, 0);
    QCOMPARE(v->SzamlalasPont(Panel::BM).osszes, 0);
    QVERIFY(g->lbFeladatok->text().contains(QStringLiteral("Végrehajtás (lépések): KMP 0 / 0")));
    g->close();
  }

  // Pictures for a person to look at (with SZK_KEPEK set): a wrong step
  // marked, and a guess explained, in both languages.
  void pictures() {
    const QString hova = qEnvironmentVariable("SZK_KEPEK");
    if (hova.isEmpty()) QSKIP("SZK_KEPEK not set");
    for (const char* nyelv : {"hu", "en"}) {
      szk::NyelvBeallit(QString::fromLatin1(nyelv));
      delete w;
      w = new Figyelt;
      w->SzunetEgyseg(0);
      w->show();
      QVERIFY(QTest::qWaitForWindowExposed(w));
      szk::Vegrehajto* v = w->vegrehajto;
      v->btVegrehajtas->click();
      w->mmBM->SzovegBeallit("egy ke-\r\nres\xe9s");
      w->edMinta->setText(QStringLiteral("keres"));
      QTest::keyClicks(v->edTipp, QStringLiteral("7"));
      int i = 0;
      connect(v, &szk::Vegrehajto::lepesKerdezve, this, [&, nyelv] {
        QTimer::singleShot(0, this, [&, nyelv, k = i++] {
          if (k == 2) {
            v->Valaszol(11);  // wrong: 10
            QTest::qWait(50);
            w->grab().save(hova + QStringLiteral("/vegrehajtas-rossz-%1.png").arg(QLatin1String(nyelv)));
          } else {
            v->Valaszol(v->Vart());
          }
        });
      });
      w->btKeressBM->click();
      QTest::qWait(50);
      w->grab().save(hova + QStringLiteral("/vegrehajtas-vege-%1.png").arg(QLatin1String(nyelv)));
      // The scores of every kind beside the goals.
      w->findChild<QPushButton*>(QStringLiteral("btGyakorlas"))->click();
      auto* g = w->findChild<szk::GyakorlasAblak*>();
      QVERIFY(QTest::qWaitForWindowExposed(g));
      QTest::qWait(100);
      g->grab().save(hova + QStringLiteral("/vegrehajtas-pontok-%1.png").arg(QLatin1String(nyelv)));
      g->close();
    }
    szk::NyelvBeallit(QStringLiteral("hu"));
  }

 private:
  Figyelt* w = nullptr;
};

int main(int argc, char** argv) {
  szk::Alkalmazas app(argc, argv);
  VegrehajtasTest t;
  return QTest::qExec(&t, argc, argv);
}
#include "vegrehajtas_test.moc"
