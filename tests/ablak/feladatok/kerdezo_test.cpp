// The question mode: before each shift the search waits for the student's
// answer, scores it, and goes on exactly as it would have.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTimer>
#include <functional>
#include <vector>

#include "ablak/alap/alkalmazas.h"
#include "ablak/feladatok/kerdezo.h"
#include "ablak/mezok/memo.h"
#include "ablak/mezok/tablacimke.h"
#include "ablak/feladatok/tablakerdes.h"
#include "ablak/talalo.h"
#include "ablak/mezok/valaszjel.h"
#include "szovegbe/kodlap.h"
#include "szovegbe/nevelo.h"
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

// The place in the pane's viewport where 1-based text character `p` is
// drawn: the pane shows a CR LF as one break.
QPoint Hely(szk::Memo* m, int p) {
  const std::string& b = m->Bajtok();
  int dok = p - 1;
  for (int i = 0; i + 1 < p - 1; ++i)
    if (b[std::size_t(i)] == '\r' && b[std::size_t(i) + 1] == '\n') --dok;
  QTextCursor c(m->document());
  c.setPosition(dok);
  const QRect r = m->cursorRect(c);
  return QPoint(r.x() + 3, r.center().y());
}

}  // namespace

class KerdezTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    w = new Figyelt;
    w->SzunetEgyseg(0);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
  }
  void cleanup() { delete w; }

  void buttonAndStrip() {
    QCOMPARE(w->kerdezo->btKerdez->geometry(), QRect(360, 35, 80, 22));
    QVERIFY(w->kerdezo->btKerdez->isCheckable());
    QVERIFY(!w->kerdezo->isVisible());
    QCOMPARE(w->size(), QSize(660, 580));
    QTest::mouseClick(w->kerdezo->btKerdez, Qt::LeftButton);
    QVERIFY(w->kerdezo->isVisible());
    QCOMPARE(w->size(), QSize(660, 580 + szk::Kerdezo::kMagassag));
    QCOMPARE(w->kerdezo->geometry().top(), 580);
    QCOMPARE(w->mmBM->geometry(), QRect(70, 340, 570, 200));  // nothing else moves
    QTest::mouseClick(w->kerdezo->btKerdez, Qt::LeftButton);
    QCOMPARE(w->size(), QSize(660, 580));
  }

  // Each row: the search, its pattern and text, and for each question the
  // answer given (a click on a character, typed, or "Nem tudom": 0) with
  // whether it is right.
  void answersAreCheckedAndTheTraceStays_data() {
    QTest::addColumn<bool>("kmp");
    QTest::addColumn<QString>("minta");
    QTest::addColumn<QByteArray>("szoveg");
    QTest::addColumn<QList<int>>("valaszok");    // > 0 click, < 0 typed, 0 gives up
    QTest::addColumn<QList<bool>>("jok");
    // Upper: the first alignment fails at once (start moves to 2), the
    // second at pattern position 3 (entry 3: to 5), then the match.
    QTest::newRow("kmp_click_right_then_wrong") << true << "abcab" << QByteArray("abcxabcab")
                                               << QList<int>{2, 4} << QList<bool>{true, false};
    QTest::newRow("kmp_typed_then_gives_up") << true << "abcab" << QByteArray("abcxabcab")
                                            << QList<int>{-2, 0} << QList<bool>{true, false};
    // Lower: s fails against the LF at 9 (entry 0): the search goes on at 10.
    QTest::newRow("bm_click_right") << false << "keres" << QByteArray("egy ke-\r\nres\xe9s")
                                    << QList<int>{10} << QList<bool>{true};
    // b fails against x at 2 (entry 3 beats the 2 compared): end 5.
    QTest::newRow("bm_click_wrong") << false << "aba" << QByteArray("xxabababxx")
                                    << QList<int>{3} << QList<bool>{false};
  }
  void answersAreCheckedAndTheTraceStays() {
    QFETCH(bool, kmp);
    QFETCH(QString, minta);
    QFETCH(QByteArray, szoveg);
    QFETCH(QList<int>, valaszok);
    QFETCH(QList<bool>, jok);
    const Panel panel = kmp ? Panel::KMP : Panel::BM;
    szk::Memo* m = kmp ? w->mmKMP : w->mmBM;
    QPushButton* keress = kmp ? w->btKeressKMP : w->btKeressBM;
    m->SzovegBeallit(szoveg.toStdString());
    w->edMinta->setText(minta);

    // Without questions first: the trace to keep.
    keress->click();
    const auto vart = w->kiemelesek;
    const QString felirat = (kmp ? w->lbHasDbKMP : w->lbHasDbBM)->text();
    w->kiemelesek.clear();

    w->kerdezo->btKerdez->setChecked(true);
    int kerdes = 0;
    QStringList visszajelzesek;
    std::vector<int> helyek;
    connect(w->kerdezo, &szk::Kerdezo::kerdesNyilt, this, [&] {
      QTimer::singleShot(0, this, [&, i = kerdes++] {
        QCOMPARE(w->kerdezo->NyitottPanel(), panel);
        QVERIFY(w->kerdezo->lbKerdes->text().contains(
            kmp ? QStringLiteral("Hová kerül a minta eleje?") : QStringLiteral("Hol folytatódik a keresés?")));
        const QByteArray elotte = QByteArray::fromStdString(m->Bajtok());
        const int kurzor = m->textCursor().position();
        const int v = valaszok.value(i, 0);
        if (v > 0) {
          QTest::mouseClick(m->viewport(), Qt::LeftButton, {}, Hely(m, v));
          // A click answers; it edits nothing and leaves the caret alone.
          QCOMPARE(QByteArray::fromStdString(m->Bajtok()), elotte);
          if (jok.value(i)) QCOMPARE(m->textCursor().position(), kurzor);
        } else if (v < 0) {
          QTest::keyClicks(w->kerdezo->edValasz, QString::number(-v));
          QTest::keyClick(w->kerdezo->edValasz, Qt::Key_Return);
        } else {
          QTest::mouseClick(w->kerdezo->btNemTudom, Qt::LeftButton);
        }
        visszajelzesek << w->kerdezo->lbVisszajelzes->text();
        if (w->kerdezo->Nyitva()) {  // a wrong answer waits for "Tovább"
          const QPair<int, int> kijeloles{m->textCursor().selectionStart(), m->textCursor().selectionEnd()};
          helyek.push_back(kijeloles.first + 1);
          QTest::mouseClick(w->kerdezo->btValasz, Qt::LeftButton);
        } else {
          helyek.push_back(0);
        }
      });
    });
    keress->click();
    QCOMPARE(kerdes, valaszok.size());
    QCOMPARE(w->kiemelesek, vart);  // the questions changed no step
    QCOMPARE((kmp ? w->lbHasDbKMP : w->lbHasDbBM)->text(), felirat);
    int jo = 0;
    for (int i = 0; i < jok.size(); ++i) {
      jo += jok[i];
      if (jok[i]) {
        QCOMPARE(visszajelzesek[i], QStringLiteral("Jó válasz!"));
      } else {
        // The right place is shown in the pane, with the reason.
        QVERIFY2(visszajelzesek[i].contains(QStringLiteral("helyes válasz")), qPrintable(visszajelzesek[i]));
        QVERIFY(visszajelzesek[i].contains(kmp ? QStringLiteral("KMPTabla[") : QStringLiteral("BMTabla")));
        QVERIFY(visszajelzesek[i].contains(QStringLiteral("%1.").arg(helyek[std::size_t(i)])));
      }
    }
    QCOMPARE(w->kerdezo->Pont(panel), std::make_pair(jo, int(jok.size())));
    QVERIFY(w->kerdezo->lbPont->text().contains(QStringLiteral("Jó válasz: %1 / %2").arg(jo).arg(jok.size())));
    w->kerdezo->btNullaz->click();
    QCOMPARE(w->kerdezo->Pont(panel), std::make_pair(0, 0));
  }

  // The lower search asks at its skips too when chosen: where each skip
  // lands, and the shift between them; the trace stays.
  void lowerSearchAsksAtSkipsWhenChosen_data() {
    QTest::addColumn<bool>("atlepeskor");
    QTest::addColumn<QList<qint64>>("helyes");
    // Skip from k (5) by 4 to 9; s fails on LF: on to 10; skip from r by 2 to 12.
    QTest::newRow("shifts only") << false << QList<qint64>{10};
    QTest::newRow("skips too") << true << QList<qint64>{9, 10, 12};
  }
  void lowerSearchAsksAtSkipsWhenChosen() {
    QFETCH(bool, atlepeskor);
    QFETCH(QList<qint64>, helyes);
    w->mmBM->SzovegBeallit("egy ke-\r\nres\xe9s");
    w->edMinta->setText(QStringLiteral("keres"));
    w->btKeressBM->click();
    const auto vart = w->kiemelesek;
    w->kiemelesek.clear();
    w->kerdezo->btKerdez->setChecked(true);
    w->kerdezo->Atlepeskor(atlepeskor);
    QCOMPARE(w->kerdezo->chAtlepes->isChecked(), atlepeskor);
    w->kerdezo->JoMutatas(0);
    QList<qint64> kerdezett;
    connect(w->kerdezo, &szk::Kerdezo::kerdesNyilt, this, [&] {
      QTimer::singleShot(0, this, [&] {
        const qint64 h = helyes.value(kerdezett.size(), -1);
        kerdezett << h;
        w->kerdezo->Valaszol(h);
      });
    });
    w->btKeressBM->click();
    QCOMPARE(kerdezett, helyes);
    QCOMPARE(w->kerdezo->Pont(Panel::BM), std::make_pair(int(helyes.size()), int(helyes.size())));
    QCOMPARE(w->kiemelesek, vart);
  }

  // The explanation after a wrong answer at a skip names the place of the
  // character in the pattern the search ran: "k" of "keres" has entry 4,
  // its rightmost occurrence is the pattern's 1st character.
  void wrongAnswerAtASkipNamesThePatternPlace() {
    w->mmBM->SzovegBeallit("egy ke-\r\nres\xe9s");
    w->edMinta->setText(QStringLiteral("keres"));
    w->kerdezo->btKerdez->setChecked(true);
    w->kerdezo->Atlepeskor(true);
    w->kerdezo->JoMutatas(0);
    QString visszajelzes;
    bool elso = true;
    connect(w->kerdezo, &szk::Kerdezo::kerdesNyilt, this, [&] {
      QTimer::singleShot(0, this, [&] {
        if (elso) {
          elso = false;
          w->kerdezo->Valaszol(7);  // the skip goes to 9
          visszajelzes = w->kerdezo->lbVisszajelzes->text();
          QTest::mouseClick(w->kerdezo->btValasz, Qt::LeftButton);
        } else {
          w->kerdezo->NemTudom();
          if (w->kerdezo->Nyitva()) QTest::mouseClick(w->kerdezo->btValasz, Qt::LeftButton);
        }
      });
    });
    w->btKeressBM->click();
    QVERIFY2(visszajelzes.contains(QStringLiteral("a minta 1. helyén")), qPrintable(visszajelzes));
    w->kerdezo->Atlepeskor(false);
  }

  // A right answer is shown for a moment, even at tempo 0: the place marked
  // "✓" in the pane, the caret left alone; then the search goes on by
  // itself. A wrong one marks the student's place "✗" apart from the right
  // one and waits.
  void rightAndWrongAnswersAreMarked() {
    w->mmKMP->SzovegBeallit("abcxabcab");
    w->edMinta->setText(QStringLiteral("abcab"));
    w->kerdezo->btKerdez->setChecked(true);
    szk::ValaszJelek* jelek = w->kerdezo->Jelek(Panel::KMP);
    int kerdes = 0;
    bool nyitvaMaradt = false, elengedte = false;
    std::optional<qint64> joHelyes, joDiake, rosszHelyes, rosszDiake;
    QRect jo, rossz;
    QString visszajelzes;
    int kurzor = -1;
    connect(w->kerdezo, &szk::Kerdezo::kerdesNyilt, this, [&] {
      QTimer::singleShot(0, this, [&, i = kerdes++] {
        if (i == 0) {  // right: 2
          kurzor = w->mmKMP->textCursor().position();
          w->kerdezo->Valaszol(2);
          nyitvaMaradt = w->kerdezo->Nyitva();
          joHelyes = jelek->Helyes();
          joDiake = jelek->Diake();
          QCOMPARE(w->mmKMP->textCursor().position(), kurzor);
          QCOMPARE(w->kerdezo->lbVisszajelzes->text(), QStringLiteral("Jó válasz!"));
          // Nobody clicks: the search goes on by itself (to the second
          // question, below).
          elengedte = true;
          return;
        }
        w->kerdezo->Valaszol(3);  // wrong: the pattern goes to 5
        rosszHelyes = jelek->Helyes();
        rosszDiake = jelek->Diake();
        jo = jelek->Keret(5);
        rossz = jelek->Keret(3);
        visszajelzes = w->kerdezo->lbVisszajelzes->text();
        QVERIFY(jelek->isVisible());
        w->kerdezo->btValasz->click();
      });
    });
    w->btKeressKMP->click();
    QCOMPARE(kerdes, 2);
    QVERIFY(nyitvaMaradt);
    QVERIFY(elengedte);
    QCOMPARE(joHelyes, std::optional<qint64>(2));
    QCOMPARE(joDiake, std::nullopt);
    QCOMPARE(rosszHelyes, std::optional<qint64>(5));
    QCOMPARE(rosszDiake, std::optional<qint64>(3));
    QVERIFY(!jo.isEmpty() && !rossz.isEmpty() && !jo.intersects(rossz));
    QVERIFY2(visszajelzes.contains(QStringLiteral("✗")) && visszajelzes.contains(QStringLiteral("✓")),
             qPrintable(visszajelzes));
    QVERIFY(!jelek->isVisible());  // gone with the question
  }

  // "a" or "az" before the right answer's number, at every answer of a run
  // that reaches both kinds ("a 2.", "az 5.", "a 10.", "az 11." …).
  void articleBeforeTheAnswer() {
    w->mmKMP->SzovegBeallit("xxxxxxxxxxxxxxxxxxxxabcab");
    w->edMinta->setText(QStringLiteral("abcab"));
    w->kerdezo->btKerdez->setChecked(true);
    QStringList szovegek;
    connect(w->kerdezo, &szk::Kerdezo::kerdesNyilt, this, [&] {
      QTimer::singleShot(0, this, [&] {
        w->kerdezo->NemTudom();
        szovegek << w->kerdezo->lbVisszajelzes->text();
        w->kerdezo->btValasz->click();
      });
    });
    w->btKeressKMP->click();
    static const QRegularExpression re(QStringLiteral("^A helyes válasz (az?) (\\d+)\\. karakter\\."));
    QSet<QString> nevelok;
    for (const QString& t : szovegek) {
      const auto m = re.match(t);
      QVERIFY2(m.hasMatch(), qPrintable(t));
      QCOMPARE(m.captured(1), QLatin1String(szk::Nevelo(m.captured(2).toLongLong())));
      nevelok << m.captured(1);
    }
    QCOMPARE(nevelok, (QSet<QString>{"a", "az"}));
  }

  // Every caption of the strip whole, in both languages.
  void captionsWhole_data() {
    QTest::addColumn<QString>("nyelv");
    QTest::newRow("hu") << "hu";
    QTest::newRow("en") << "en";
  }
  void captionsWhole() {
    QFETCH(QString, nyelv);
    szk::NyelvBeallit(nyelv);
    delete w;
    w = new Figyelt;
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    w->kerdezo->btKerdez->setChecked(true);
    for (QAbstractButton* b : w->kerdezo->findChildren<QAbstractButton*>()) {
      if (qobject_cast<QCheckBox*>(b)) QVERIFY2(b->sizeHint().width() <= b->width(), qPrintable(b->text()));
      else QVERIFY2(b->fontMetrics().horizontalAdvance(b->text().remove(u'&')) + 8 <= b->width(), qPrintable(b->text()));
      for (QAbstractButton* c : w->kerdezo->findChildren<QAbstractButton*>())
        QVERIFY2(b == c || !b->geometry().intersects(c->geometry()), qPrintable(b->text() + u'/' + c->text()));
    }
    szk::NyelvBeallit(QStringLiteral("hu"));
  }

  // The feedback is never cut: the strip grows with it, the window with
  // the strip, and the window cannot be made lower than that, in both
  // languages.
  void feedbackIsNeverCut_data() {
    QTest::addColumn<QString>("nyelv");
    QTest::newRow("hu") << "hu";
    QTest::newRow("en") << "en";
  }
  void feedbackIsNeverCut() {
    QFETCH(QString, nyelv);
    szk::NyelvBeallit(nyelv);
    delete w;
    w = new Figyelt;
    w->SzunetEgyseg(0);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    // A lower shift's sentence after a bridge: the longest the strip shows.
    w->mmBM->SzovegBeallit("egy ke-\r\nres\xe9s alma-\r\nes xyzzy");
    w->edMinta->setText(QStringLiteral("keres"));
    w->kerdezo->btKerdez->setChecked(true);
    int kerdes = 0;
    connect(w->kerdezo, &szk::Kerdezo::kerdesNyilt, this, [&] {
      QTimer::singleShot(0, this, [&] {
        ++kerdes;
        w->kerdezo->Valaszol(1);  // wrong: the longest feedback
        QLabel* l = w->kerdezo->lbVisszajelzes;
        QVERIFY(l->height() >= l->heightForWidth(l->width()));
        QVERIFY(w->kerdezo->geometry().contains(l->geometry().translated(w->kerdezo->pos()), true) ||
                w->kerdezo->rect().contains(l->geometry()));
        QVERIFY2(w->kerdezo->geometry().bottom() < w->height(),
                 qPrintable(QStringLiteral("%1 %2").arg(w->kerdezo->geometry().bottom()).arg(w->height())));
        w->resize(660, 300);  // a lower window is refused
        QVERIFY(w->kerdezo->geometry().bottom() < w->height());
        w->kerdezo->btValasz->click();
      });
    });
    w->btKeressBM->click();
    QVERIFY(kerdes > 0);
    szk::NyelvBeallit(QStringLiteral("hu"));
  }

  // Pictures for a person to look at (with SZK_KEPEK set): a right answer
  // shown, a wrong one with its long explanation, in both languages.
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
      w->mmBM->SzovegBeallit("egy ke-\r\nres\xe9s alma-\r\nes xyzzy");
      w->edMinta->setText(QStringLiteral("keres"));
      w->kerdezo->btKerdez->setChecked(true);
      w->kerdezo->Atlepeskor(true);
      int kerdes = 0;
      connect(w->kerdezo, &szk::Kerdezo::kerdesNyilt, this, [&, nyelv] {
        QTimer::singleShot(0, this, [&, nyelv, i = kerdes++] {
          const auto kep = [&](const char* nev) {
            QTest::qWait(50);
            w->grab().save(hova + QStringLiteral("/%1-%2.png").arg(QLatin1String(nev), QLatin1String(nyelv)));
          };
          if (i == 0) {
            kep("kerdes");
            w->kerdezo->Valaszol(9);  // right
            kep("kerdes-jo");
          } else if (i == 2) {
            w->kerdezo->Valaszol(11);  // wrong: 12
            kep("kerdes-rossz");
          } else {
            w->kerdezo->NemTudom();
          }
          if (w->kerdezo->Nyitva()) w->kerdezo->btValasz->click();
        });
      });
      w->btKeressBM->click();
      QVERIFY(kerdes >= 3);
      // Filling the upper table: a wrong entry with its build steps.
      w->kerdezo->Atlepeskor(false);
      w->kerdezo->chTabla->setChecked(true);
      w->mmKMP->SzovegBeallit("abcxabcab");
      w->edMinta->setText(QStringLiteral("abcab"));
      disconnect(w->kerdezo, &szk::Kerdezo::kerdesNyilt, this, nullptr);
      int tabla = 0;
      connect(w->kerdezo, &szk::Kerdezo::kerdesNyilt, this, [&, nyelv] {
        QTimer::singleShot(0, this, [&, nyelv, i = tabla++] {
          if (i == 2) {
            w->kerdezo->Valaszol(2);  // wrong: entry 3 is 3
            QTest::qWait(50);
            w->grab().save(hova + QStringLiteral("/tabla-rossz-%1.png").arg(QLatin1String(nyelv)));
          } else {
            w->kerdezo->NemTudom();
          }
          if (w->kerdezo->Nyitva()) w->kerdezo->btValasz->click();
        });
      });
      w->btKeressKMP->click();
      QVERIFY(tabla >= 5);
    }
    szk::NyelvBeallit(QStringLiteral("hu"));
  }

  // The questions of each table build, in the build's order, with their
  // right values: the tables' own examples, a hyphen and an accent.
  void tableQuestionsFollowTheBuild_data() {
    QTest::addColumn<bool>("kmp");
    QTest::addColumn<QString>("minta");
    QTest::addColumn<QStringList>("kerdesek");
    QTest::addColumn<QList<int>>("ertekek");
    QTest::newRow("abcab") << true << "abcab"
                           << QStringList{"KMPTabla[5] = ?", "KMPTabla[4] = ?", "KMPTabla[3] = ?",
                                          "KMPTabla[2] = ?", "KMPTabla[1] = ?"}
                           << QList<int>{1, 2, 3, 3, 3};
    QTest::newRow("abab") << true << "abab" << QStringList{"KMPTabla[4] = ?", "KMPTabla[3] = ?", "KMPTabla[2] = ?", "KMPTabla[1] = ?"}
                          << QList<int>{1, 2, 2, 2};
    QTest::newRow("aab") << true << "aab" << QStringList{"KMPTabla[3] = ?", "KMPTabla[2] = ?", "KMPTabla[1] = ?"}
                         << QList<int>{1, 2, 3};
    QTest::newRow("keres") << false << "keres"
                           << QStringList{"BMTabla[s] = ?", "BMTabla[e] = ?", "BMTabla[r] = ?", "BMTabla[k] = ?", "többi = ?"}
                           << QList<int>{0, 1, 2, 4, 5};
    QTest::newRow("a-b") << false << "a-b" << QStringList{"BMTabla[b] = ?", "BMTabla[-] = ?", "BMTabla[a] = ?", "többi = ?"}
                         << QList<int>{0, 0, 2, 3};
    QTest::newRow("tűrő") << false << "tűrő"
                          << QStringList{"BMTabla[ő] = ?", "BMTabla[r] = ?", "BMTabla[ű] = ?", "BMTabla[t] = ?", "többi = ?"}
                          << QList<int>{0, 1, 2, 3, 4};
  }
  void tableQuestionsFollowTheBuild() {
    QFETCH(bool, kmp);
    QFETCH(QString, minta);
    QFETCH(QStringList, kerdesek);
    QFETCH(QList<int>, ertekek);
    QStringList k;
    QList<int> e;
    for (const szk::TablaKerdes& q :
         szk::TablaKerdesek(kmp ? Panel::KMP : Panel::BM, szk::Kodol(minta).toStdString())) {
      k << q.kerdes;
      e << q.helyes;
      QVERIFY(!q.magyarazat.isEmpty());
    }
    QCOMPARE(k, kerdesek);
    QCOMPARE(e, ertekek);
  }

  // Filling the table in the window: each entry asked before the search,
  // the label showing "?" for the ones still to come; a wrong answer gets
  // the entry's build steps and picture, and the build and the search go on
  // with the right values.
  void fillingTheTable() {
    w->mmKMP->SzovegBeallit("abcxabcab");
    w->edMinta->setText(QStringLiteral("abcab"));
    w->btKeressKMP->click();
    const auto vart = w->kiemelesek;
    const QString felirat = w->lbHasDbKMP->text();
    w->kiemelesek.clear();
    w->kerdezo->btKerdez->setChecked(true);
    w->kerdezo->chTabla->setChecked(true);
    w->kerdezo->JoMutatas(0);
    szk::TablaCimke& c = *w->Sor(Panel::KMP).tablaCimke;
    // Entries 5 … 1 are 1 2 3 3 3: right, wrong (4 for 2), given up, right, right; then
    // the shift questions, given up.
    const QList<int> valaszok{1, 4, 0, 3, 3};
    QStringList cimkek, kerdesek, visszajelzesek;
    int i = 0;
    connect(w->kerdezo, &szk::Kerdezo::kerdesNyilt, this, [&] {
      QTimer::singleShot(0, this, [&] {
        kerdesek << w->kerdezo->lbKerdes->text();
        if (i < valaszok.size()) {
          cimkek << QTextDocumentFragment::fromHtml(c.lbTabla->text()).toPlainText();
          const int v = valaszok[i++];
          if (v > 0) {
            QTest::keyClicks(w->kerdezo->edValasz, QString::number(v));
            QTest::keyClick(w->kerdezo->edValasz, Qt::Key_Return);
          } else {
            w->kerdezo->NemTudom();
          }
        } else {
          w->kerdezo->NemTudom();
        }
        visszajelzesek << QTextDocumentFragment::fromHtml(w->kerdezo->lbVisszajelzes->text()).toPlainText();
        if (w->kerdezo->Nyitva()) w->kerdezo->btValasz->click();
      });
    });
    w->btKeressKMP->click();
    QCOMPARE(kerdesek.mid(0, 5), (QStringList{"KMP: KMPTabla[5] = ?", "KMP: KMPTabla[4] = ?", "KMP: KMPTabla[3] = ?",
                                              "KMP: KMPTabla[2] = ?", "KMP: KMPTabla[1] = ?"}));
    QCOMPARE(cimkek, (QStringList{"KMPTabla: ? ? ? ? ?", "KMPTabla: ? ? ? ? 1", "KMPTabla: ? ? ? 2 1",
                                  "KMPTabla: ? ? 3 2 1", "KMPTabla: ? 3 3 2 1"}));
    QVERIFY2(visszajelzesek[1].startsWith(QStringLiteral("Nem jó: KMPTabla[4] = 2.")), qPrintable(visszajelzesek[1]));
    QVERIFY2(visszajelzesek[1].contains(QStringLiteral("P[4] = a és P[5] = b eltér.")), qPrintable(visszajelzesek[1]));
    QVERIFY(visszajelzesek[1].contains(QStringLiteral("a b c a b")));  // the picture
    QVERIFY(visszajelzesek[2].contains(QStringLiteral("KMPTabla[3] = 3")));
    QCOMPARE(w->kerdezo->TablaPont(Panel::KMP), std::make_pair(3, 5));
    QCOMPARE(w->kerdezo->Pont(Panel::KMP), std::make_pair(0, 2));  // the two shifts, given up
    QCOMPARE(w->kiemelesek, vart);
    QCOMPARE(w->lbHasDbKMP->text(), felirat);
    QCOMPARE(QTextDocumentFragment::fromHtml(c.lbTabla->text()).toPlainText(), QStringLiteral("KMPTabla: 3 3 3 2 1"));
    w->kerdezo->btNullaz->click();
    QCOMPARE(w->kerdezo->TablaPont(Panel::KMP), std::make_pair(0, 0));
  }

  // After a wrong entry typed in, Space on the focused "Tovább" goes on,
  // as on any button, not to the presenter's pause.
  void spaceGoesOnAfterAWrongAnswer() {
    w->activateWindow();  // the keys go where the focus is
    QVERIFY(QTest::qWaitForWindowActive(w));
    w->mmKMP->SzovegBeallit("abcxabcab");
    w->edMinta->setText(QStringLiteral("abcab"));
    w->kerdezo->btKerdez->setChecked(true);
    w->kerdezo->chTabla->setChecked(true);
    int kerdes = 0;
    bool fokuszban = false, szunet = false;
    connect(w->kerdezo, &szk::Kerdezo::kerdesNyilt, this, [&] {
      QTimer::singleShot(0, this, [&, i = kerdes++] {
        if (i > 0) {
          w->kerdezo->btKerdez->setChecked(false);  // the rest unasked
          return;
        }
        QTest::keyClicks(w->kerdezo->edValasz, QStringLiteral("4"));  // KMPTabla[5] is 1
        QTest::keyClick(w->kerdezo->edValasz, Qt::Key_Return);
        fokuszban = QApplication::focusWidget() == w->kerdezo->btValasz;
        QTest::keyClick(w->kerdezo->btValasz, Qt::Key_Space);
        szunet = w->Leptetes().btSzunet->isChecked();
        if (!szunet) return;
        // Space went elsewhere: the test ends without it.
        w->Leptetes().btSzunet->setChecked(false);
        w->kerdezo->btValasz->click();
      });
    });
    w->btKeressKMP->click();
    QVERIFY(fokuszban);
    QVERIFY(!szunet);
    QCOMPARE(kerdes, 2);  // Space let the second entry be asked
  }

  void everyThirdShift() {
    w->mmKMP->SzovegBeallit("xxxxxxxxxxab");
    w->edMinta->setText(QStringLiteral("ab"));
    w->kerdezo->btKerdez->setChecked(true);
    w->kerdezo->Gyakorisag(3);
    int kerdes = 0;
    connect(w->kerdezo, &szk::Kerdezo::kerdesNyilt, this, [&] {
      ++kerdes;
      QTimer::singleShot(0, w->kerdezo, &szk::Kerdezo::NemTudom);
      QTimer::singleShot(0, w->kerdezo->btValasz, &QPushButton::click);
    });
    w->btKeressKMP->click();
    QCOMPARE(kerdes, 3);  // 10 shifts, every 3rd asked
  }

  // A start nested in a question: its own questions are asked and counted;
  // the outer question, overtaken, is answered but not counted, and the
  // outer search's later shift is asked again.
  void questionOvertakenByANestedStart() {
    w->mmKMP->SzovegBeallit("abcxabcab");
    w->edMinta->setText(QStringLiteral("abcab"));
    w->kerdezo->btKerdez->setChecked(true);
    int kerdes = 0;
    QString megelozott;
    connect(w->kerdezo, &szk::Kerdezo::kerdesNyilt, this, [&] {
      QTimer::singleShot(0, this, [&, i = kerdes++] {
        if (i == 0) {
          QTest::mouseClick(w->btKeressKMP, Qt::LeftButton);  // nested start
          w->kerdezo->Valaszol(2);                            // right, but overtaken
          megelozott = w->kerdezo->lbVisszajelzes->text();
          return;
        }
        // The nested command shifts to 2, then 5; the outer one then to 5.
        w->kerdezo->Valaszol(i == 1 ? 2 : 5);
      });
    });
    w->btKeressKMP->click();
    QCOMPARE(kerdes, 4);
    QCOMPARE(w->kerdezo->Pont(Panel::KMP), std::make_pair(3, 3));
    QVERIFY2(megelozott.contains(QStringLiteral("Nem számít")), qPrintable(megelozott));
    // As a start nested in a pause leaves it: the nested one reset the
    // counter and counted 10, the outer one then 3 and 6.
    QCOMPARE(w->Allapot().HasDbKMP, 10 + 3 + 6);
  }

  // An edit of the question's own pane ends its search, and the open
  // question with it, uncounted: a shift question and a table question.
  void anEditOfThePaneEndsItsQuestion_data() {
    QTest::addColumn<bool>("tabla");
    QTest::newRow("shift") << false;
    QTest::newRow("table") << true;
  }
  void anEditOfThePaneEndsItsQuestion() {
    QFETCH(bool, tabla);
    w->mmKMP->SzovegBeallit("abcxabcab");
    w->edMinta->setText(QStringLiteral("abcab"));
    w->kerdezo->btKerdez->setChecked(true);
    w->kerdezo->chTabla->setChecked(tabla);
    int kerdes = 0;
    bool nyitva = true;
    QString visszajelzes;
    connect(w->kerdezo, &szk::Kerdezo::kerdesNyilt, this, [&] {
      QTimer::singleShot(0, this, [&, i = kerdes++] {
        if (i > 0) {  // none after the edit
          w->kerdezo->NemTudom();
          if (w->kerdezo->Nyitva()) w->kerdezo->btValasz->click();
          return;
        }
        w->mmKMP->setFocus();
        QTest::keyClicks(w->mmKMP, "q");
        // Answered no more: the question ended with the search.
        nyitva = w->kerdezo->btNemTudom->isEnabled() || w->kerdezo->edValasz->isEnabled();
        visszajelzes = w->kerdezo->lbVisszajelzes->text();
      });
    });
    w->btKeressKMP->click();
    QCOMPARE(kerdes, 1);
    QVERIFY(!nyitva);
    QVERIFY2(visszajelzes.contains(QStringLiteral("elmaradt")), qPrintable(visszajelzes));
    QCOMPARE(w->kerdezo->Pont(Panel::KMP), std::make_pair(0, 0));
    QCOMPARE(w->kerdezo->TablaPont(Panel::KMP), std::make_pair(0, 0));
    QVERIFY(!w->btTovabbKMP->isEnabled());
  }

  void closingDuringAQuestion() {
    w->mmBM->SzovegBeallit("xxabababxx");
    w->edMinta->setText(QStringLiteral("aba"));
    w->kerdezo->btKerdez->setChecked(true);
    bool volt = false;
    connect(w->kerdezo, &szk::Kerdezo::kerdesNyilt, this, [&] {
      volt = true;
      QTimer::singleShot(0, w->bbVege, &QPushButton::click);
    });
    w->btKeressBM->click();  // returns: the question ended with the window
    QVERIFY(volt);
    QVERIFY(w->Kilepes());
    QVERIFY(!w->kerdezo->Nyitva());
  }

  // A number typed in a pane while a question is open is the answer; other
  // keys edit the pane as during a held pause.
  void typingDuringAQuestionDoesNotReachThePane() {
    w->mmKMP->SzovegBeallit("abcxabcab");
    w->edMinta->setText(QStringLiteral("abcab"));
    w->kerdezo->btKerdez->setChecked(true);
    int kerdes = 0;
    QString valasz;
    QByteArray masik;
    connect(w->kerdezo, &szk::Kerdezo::kerdesNyilt, this, [&] {
      QTimer::singleShot(0, this, [&, i = kerdes++] {
        if (i == 0) {
          w->mmKMP->setFocus();
          QTest::keyClicks(w->mmKMP, "2");
          valasz = w->kerdezo->edValasz->text();
          w->mmBM->setFocus();
          QTest::keyClicks(w->mmBM, "xy");  // an edit of the other pane
          masik = QByteArray::fromStdString(w->mmBM->Bajtok());
          QTest::keyClick(w->kerdezo->edValasz, Qt::Key_Return);
        } else {
          w->kerdezo->NemTudom();
        }
        if (w->kerdezo->Nyitva()) w->kerdezo->btValasz->click();
      });
    });
    w->btKeressKMP->click();
    QCOMPARE(valasz, QStringLiteral("2"));
    QCOMPARE(masik, QByteArray("xy"));
    QCOMPARE(QByteArray::fromStdString(w->mmKMP->Bajtok()), QByteArray("abcxabcab"));
    QCOMPARE(w->kerdezo->Pont(Panel::KMP), std::make_pair(1, 2));
  }

 private:
  Figyelt* w = nullptr;
};

int main(int argc, char** argv) {
  szk::Alkalmazas app(argc, argv);
  KerdezTest t;
  return QTest::qExec(&t, argc, argv);
}
#include "kerdezo_test.moc"
