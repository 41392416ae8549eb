// Watching at one's own pace: the tempo slider, "Szünet" and "Lépés", and
// the shift tables on screen with the entry each shift reads.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSlider>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTimer>
#include <functional>

#include "ablak/alap/alkalmazas.h"
#include "ablak/mezok/memo.h"
#include "ablak/talalo.h"

using szk::TfmTalalo;

namespace {

QString Sima(const QLabel* l) { return QTextDocumentFragment::fromHtml(l->text()).toPlainText(); }

// A table label's text with the emphasised entry in brackets.
QString Kiemelt(const QLabel* l) {
  static const QRegularExpression b(QStringLiteral("<b[^>]*>([^<]*)</b>"));
  QString t = l->text();
  t.replace(b, QStringLiteral("[\\1]"));
  return QTextDocumentFragment::fromHtml(t).toPlainText();
}

QPair<int, int> Kijeloles(const szk::Memo* m) {
  return {m->textCursor().selectionStart(), m->textCursor().selectionEnd()};
}

// Runs `lepesek` one after the other, each `ms` after the previous, while
// the test's own click runs the search.
void Utemez(QObject* kontextus, int ms, std::vector<std::function<void()>> lepesek) {
  auto* ora = new QTimer(kontextus);
  auto maradek = std::make_shared<std::vector<std::function<void()>>>(std::move(lepesek));
  auto i = std::make_shared<std::size_t>(0);
  QObject::connect(ora, &QTimer::timeout, ora, [ora, maradek, i] {
    if (*i < maradek->size()) (*maradek)[(*i)++]();
    if (*i >= maradek->size()) ora->deleteLater();
  });
  ora->start(ms);
}

}  // namespace

class TempoTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    w = new TfmTalalo;
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
  }
  void cleanup() { delete w; }

  void controlsAndDefaults() {
    QCOMPARE(w->Leptetes().lbTempo->text(), QStringLiteral("Tempó:"));
    QCOMPARE(w->Leptetes().lbTempo->pos(), QPoint(150, 553));
    QCOMPARE(w->Leptetes().tbTempo->geometry(), QRect(200, 550, 170, 25));
    QCOMPARE(w->Leptetes().tbTempo->minimum(), 0);
    QCOMPARE(w->Leptetes().tbTempo->maximum(), 10);
    QCOMPARE(w->Leptetes().tbTempo->singleStep(), 1);
    QCOMPARE(w->Leptetes().tbTempo->value(), 2);
    QCOMPARE(w->Leptetes().tbTempo->toolTip(), QStringLiteral("Egy lépés: 200 ms"));
    w->Leptetes().tbTempo->setValue(7);
    QCOMPARE(w->Leptetes().tbTempo->toolTip(), QStringLiteral("Egy lépés: 700 ms"));
    w->Leptetes().tbTempo->setValue(0);
    QCOMPARE(w->Leptetes().tbTempo->toolTip(), QStringLiteral("Egy lépés: várakozás nélkül"));
    QCOMPARE(w->Leptetes().btSzunet->geometry(), QRect(380, 550, 80, 25));
    QCOMPARE(w->Leptetes().btSzunet->text(), QStringLiteral("&Szünet"));
    QVERIFY(w->Leptetes().btSzunet->isCheckable());
    QVERIFY(!w->Leptetes().btSzunet->isChecked());
    QCOMPARE(w->Leptetes().btLepes->geometry(), QRect(470, 550, 80, 25));
    QCOMPARE(w->Leptetes().btLepes->text(), QStringLiteral("&Lépés"));
    QVERIFY(!w->Leptetes().btLepes->isEnabled());
    QTest::mouseClick(w->Leptetes().btSzunet, Qt::LeftButton);
    QVERIFY(w->Leptetes().btSzunet->isChecked());
    QVERIFY(w->Leptetes().btLepes->isEnabled());
    QTest::mouseClick(w->Leptetes().btSzunet, Qt::LeftButton);
    QVERIFY(!w->Leptetes().btLepes->isEnabled());
    QCOMPARE(w->Sor(szk::Panel::KMP).lbTabla->geometry(), QRect(290, 70, 350, 20));
    QCOMPARE(w->Sor(szk::Panel::BM).lbTabla->geometry(), QRect(290, 310, 350, 20));
    QCOMPARE(w->Sor(szk::Panel::KMP).lbTabla->font(), w->lbHasDbKMP->font());
    QVERIFY(w->Sor(szk::Panel::KMP).lbTabla->text().isEmpty());
  }

  // Held by "Szünet": no step until "Lépés", then exactly one; releasing
  // lets the search run on to its end.
  void holdAndSingleStep() {
    w->SzunetEgyseg(0);
    w->mmKMP->SzovegBeallit("abcabc");
    w->edMinta->setText(QStringLiteral("xyz"));  // steps (3,1) (4,1) (5,1) (6,1)
    QTest::mouseClick(w->Leptetes().btSzunet, Qt::LeftButton);
    QList<QPair<int, int>> latott;
    Utemez(w, 100, {
        [&] { latott << Kijeloles(w->mmKMP); },  // held at the first step
        [&] { latott << Kijeloles(w->mmKMP); QTest::mouseClick(w->Leptetes().btLepes, Qt::LeftButton); },
        [&] { latott << Kijeloles(w->mmKMP); },  // exactly one step on
        [&] { latott << Kijeloles(w->mmKMP); QTest::mouseClick(w->Leptetes().btSzunet, Qt::LeftButton); },
    });
    QTest::mouseClick(w->btKeressKMP, Qt::LeftButton);
    QCOMPARE(latott, (QList<QPair<int, int>>{{2, 3}, {2, 3}, {3, 4}, {3, 4}}));
    QCOMPARE(Kijeloles(w->mmKMP), qMakePair(6, 6));
    QCOMPARE(w->lbHasDbKMP->text(), QStringLiteral("Hasonlításszám: 4"));
  }

  // A hold that a nested search outlived is held again when "Szünet" is
  // down once more: the outer search gets no step without "Lépés".
  void heldAgainAfterANestedSearch() {
    w->SzunetEgyseg(1);  // 100 ms a step
    w->mmKMP->SzovegBeallit("abcabc");
    w->mmBM->SzovegBeallit("abcabc");
    w->edMinta->setText(QStringLiteral("xyz"));
    w->Leptetes().btSzunet->setChecked(true);
    QPair<int, int> elotte, utana;
    QTimer::singleShot(100, w, [&] {
      elotte = Kijeloles(w->mmKMP);
      QTest::mouseClick(w->btKeressBM, Qt::LeftButton);  // nested, held too
    });
    QTimer::singleShot(200, w, [&] { w->Leptetes().btSzunet->setChecked(false); });
    QTimer::singleShot(250, w, [&] { w->Leptetes().btSzunet->setChecked(true); });
    QTimer::singleShot(450, w, [&] { QTest::mouseClick(w->Leptetes().btLepes, Qt::LeftButton); });
    QTimer::singleShot(800, w, [&] {
      utana = Kijeloles(w->mmKMP);
      w->Leptetes().btSzunet->setChecked(false);
    });
    QTest::mouseClick(w->btKeressKMP, Qt::LeftButton);
    QCOMPARE(elotte, qMakePair(2, 3));
    QCOMPARE(utana, elotte);
    QCOMPARE(w->lbHasDbBM->text(), QStringLiteral("Hasonlításszám: 2"));  // the nested one ended
  }

  // Closing while a pause is held ends the hold, and the search with it:
  // no step after the held one shows.
  void closingEndsTheHold() {
    w->mmBM->SzovegBeallit("abcdefgh");
    w->edMinta->setText(QStringLiteral("xyz"));
    w->Leptetes().btSzunet->setChecked(true);
    QTimer::singleShot(100, w, [this] { w->close(); });
    QTest::mouseClick(w->btKeressBM, Qt::LeftButton);
    QVERIFY(w->Kilepes());
    QCOMPARE(w->lbHasDbBM->text(), QStringLiteral("Hasonlításszám: 0"));
    QCOMPARE(Kijeloles(w->mmBM), qMakePair(2, 3));  // the first step's
  }

  // Tempo 0 waits not at all: 1999 steps take far less than the 400 s that
  // the default tempo would.
  void tempoZeroRunsWithoutWaiting() {
    w->Leptetes().tbTempo->setValue(0);
    w->mmKMP->SzovegBeallit(std::string(2000, 'x'));
    w->edMinta->setText(QStringLiteral("ab"));
    QElapsedTimer t;
    t.start();
    QTest::mouseClick(w->btKeressKMP, Qt::LeftButton);
    QVERIFY2(t.elapsed() < 60000, qPrintable(QString::number(t.elapsed())));
    QCOMPARE(w->lbHasDbKMP->text(), QStringLiteral("Hasonlításszám: 1999"));
  }

  void tableLabels_data() {
    QTest::addColumn<QString>("minta");
    QTest::addColumn<QString>("kmp");
    QTest::addColumn<QString>("bm");
    QTest::newRow("abcab") << "abcab" << "KMPTabla: 3 3 3 2 1" << "BMTabla: a:1 b:0 c:2 -:0 CR:0 LF:0 többi:5";
    QTest::newRow("keres") << "keres" << "KMPTabla: 5 4 3 2 1" << "BMTabla: k:4 e:1 r:2 s:0 -:0 CR:0 LF:0 többi:5";
    QTest::newRow("hyphen") << "a-b" << "KMPTabla: 3 2 1" << "BMTabla: a:2 -:0 b:0 CR:0 LF:0 többi:3";
    QTest::newRow("accented") << "tűrő" << "KMPTabla: 4 3 2 1" << "BMTabla: t:3 ű:2 r:1 ő:0 -:0 CR:0 LF:0 többi:4";
    QTest::newRow("blank") << "a b" << "KMPTabla: 3 2 1" << "BMTabla: a:2 ␣:1 b:0 -:0 CR:0 LF:0 többi:3";
  }
  void tableLabels() {
    QFETCH(QString, minta);
    QFETCH(QString, kmp);
    QFETCH(QString, bm);
    w->SzunetEgyseg(0);
    w->edMinta->setText(minta);
    QTest::mouseClick(w->btKeressKMP, Qt::LeftButton);
    QTest::mouseClick(w->btKeressBM, Qt::LeftButton);
    QCOMPARE(Sima(w->Sor(szk::Panel::KMP).lbTabla), kmp);
    QCOMPARE(Sima(w->Sor(szk::Panel::BM).lbTabla), bm);
    QCOMPARE(Kiemelt(w->Sor(szk::Panel::KMP).lbTabla), kmp);  // nothing emphasised after the command
  }

  // The emphasised entry at each held pause of short searches.
  void emphasisedEntryAtTheShifts_data() {
    QTest::addColumn<bool>("kmp");
    QTest::addColumn<QString>("minta");
    QTest::addColumn<QByteArray>("szoveg");
    QTest::addColumn<QStringList>("latott");
    // Alignment 1 fails at pattern position 5 (entry 1), alignment 2 at 3.
    QTest::newRow("kmp") << true << "abcab" << QByteArray("abcxabcab")
                         << QStringList{"KMPTabla: 3 3 3 2 1", "KMPTabla: 3 3 3 2 [1]",
                                        "KMPTabla: 3 3 3 2 [1]", "KMPTabla: 3 3 3 2 [1]",
                                        "KMPTabla: 3 3 [3] 2 1"};
    // The skip from k; s fails against LF, whose entry (0) the shift then
    // reads, is emphasised during that comparison's pause; the skip from r
    // follows; the alignment at 12 then shifts no more.
    QTest::newRow("bm") << false << "keres" << QByteArray("egy ke-\r\nres\xe9s")
                        << QStringList{"BMTabla: [k:4] e:1 r:2 s:0 -:0 CR:0 LF:0 többi:5",
                                       "BMTabla: k:4 e:1 r:2 s:0 -:0 CR:0 [LF:0] többi:5",
                                       "BMTabla: k:4 e:1 [r:2] s:0 -:0 CR:0 LF:0 többi:5",
                                       "BMTabla: k:4 e:1 [r:2] s:0 -:0 CR:0 LF:0 többi:5"};
    // b fails against CR, then against LF, each emphasised at its own
    // comparison; then the skip from a.
    QTest::newRow("bm_line_break") << false << "ab" << QByteArray("x\r\nab")
                                   << QStringList{"BMTabla: a:1 b:0 -:0 [CR:0] LF:0 többi:2",
                                                  "BMTabla: a:1 b:0 -:0 CR:0 [LF:0] többi:2",
                                                  "BMTabla: [a:1] b:0 -:0 CR:0 LF:0 többi:2",
                                                  "BMTabla: [a:1] b:0 -:0 CR:0 LF:0 többi:2"};
  }
  void emphasisedEntryAtTheShifts() {
    QFETCH(bool, kmp);
    QFETCH(QString, minta);
    QFETCH(QByteArray, szoveg);
    QFETCH(QStringList, latott);
    w->SzunetEgyseg(0);
    (kmp ? w->mmKMP : w->mmBM)->SzovegBeallit(szoveg.toStdString());
    w->edMinta->setText(minta);
    w->Leptetes().btSzunet->setChecked(true);
    QLabel* cimke = kmp ? w->Sor(szk::Panel::KMP).lbTabla : w->Sor(szk::Panel::BM).lbTabla;
    QStringList kapott;
    std::vector<std::function<void()>> lepesek;
    for (qsizetype i = 0; i < latott.size(); ++i)
      lepesek.push_back([&, utolso = i + 1 == latott.size()] {
        kapott << Kiemelt(cimke);
        if (utolso)
          w->Leptetes().btSzunet->setChecked(false);
        else
          QTest::mouseClick(w->Leptetes().btLepes, Qt::LeftButton);
      });
    Utemez(w, 30, std::move(lepesek));
    QTest::mouseClick(kmp ? w->btKeressKMP : w->btKeressBM, Qt::LeftButton);
    QCOMPARE(kapott, latott);
  }

  void longTableIsCutAroundTheEntry() {
    w->SzunetEgyseg(0);
    QString minta;
    for (int i = 0; i < 300; ++i) minta += QChar(u'a' + i % 26);
    w->edMinta->setText(minta);
    QTest::mouseClick(w->btKeressKMP, Qt::LeftButton);
    const QString t = Sima(w->Sor(szk::Panel::KMP).lbTabla);
    QVERIFY(t.startsWith(QStringLiteral("KMPTabla: 26 26")));
    QVERIFY(t.endsWith(QStringLiteral("…")));
    QVERIFY(QFontMetrics(w->Sor(szk::Panel::KMP).lbTabla->font()).horizontalAdvance(t) <= 350);
  }

  // A continue reuses the table; a start nested in a pause shows its own.
  void continueKeepsNestedStartReplaces() {
    w->SzunetEgyseg(0.5);
    w->mmKMP->SzovegBeallit("abab");
    w->edMinta->setText(QStringLiteral("ab"));
    QTest::mouseClick(w->btKeressKMP, Qt::LeftButton);
    const QString tabla = Sima(w->Sor(szk::Panel::KMP).lbTabla);
    QTest::mouseClick(w->btTovabbKMP, Qt::LeftButton);
    QCOMPARE(Sima(w->Sor(szk::Panel::KMP).lbTabla), tabla);
    QTimer::singleShot(60, w, [this] {
      w->edMinta->setText(QStringLiteral("abc"));
      QTest::mouseClick(w->btKeressKMP, Qt::LeftButton);
    });
    QTest::mouseClick(w->btKeressKMP, Qt::LeftButton);
    QCOMPARE(Sima(w->Sor(szk::Panel::KMP).lbTabla), QStringLiteral("KMPTabla: 3 2 1"));
  }

 private:
  TfmTalalo* w = nullptr;
};

int main(int argc, char** argv) {
  szk::Alkalmazas app(argc, argv);
  TempoTest t;
  return QTest::qExec(&t, argc, argv);
}
#include "tempo_test.moc"
