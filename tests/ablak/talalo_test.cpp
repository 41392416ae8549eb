// The main window as a user meets it: its components, wiring and state,
// and the searches run through the real handlers, with clicks, typing and
// closing during a search's pause.
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <functional>
#include <memory>

#include "ablak/alap/alkalmazas.h"
#include "ablak/kiserlet/kiserlet_modul.h"
#include "kereses/kmp.h"
#include "ablak/mezok/memo.h"
#include "ablak/talalo.h"
#include "ablak/kiserlet/kiserletgomb.h"

using szk::Memo;
using szk::TfmTalalo;

namespace {

QByteArray B(const std::string& s) { return QByteArray::fromStdString(s); }

QPair<int, int> Kijeloles(const Memo* m) {
  return {m->textCursor().selectionStart(), m->textCursor().selectionEnd()};
}

// Types `s` into the focused widget, one key event per character, so that
// any character (ő, ű and others QTest::keyClicks cannot send) arrives.
void Gepel(QWidget* w, const QString& s) {
  for (qsizetype i = 0; i < s.size(); ++i) {
    if (s[i] == u'\n') {
      QTest::keyClick(w, Qt::Key_Return);
      continue;
    }
    const qsizetype n = s[i].isHighSurrogate() ? 2 : 1;
    QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, s.mid(i, n), Qt::NoModifier);
    i += n - 1;
  }
}

void Kattint(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }

// Types `s` as the keyboard does: into whichever widget has the focus.
void Billentyuz(const QString& s) {
  for (QChar c : s) QTest::sendKeyEvent(QTest::Click, static_cast<QWidget*>(nullptr), Qt::Key_unknown, QString(c), Qt::NoModifier);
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

// "zq" is nowhere in it: a search walks the whole text one step a character.
std::string NagySzoveg(std::size_t meret) {
  std::string s;
  s.reserve(meret);
  while (s.size() < meret) s += "Lorem ipsum dolor sit amet, consectetur adipiscing elit.\r\n";
  s.resize(meret);
  return s;
}

// The files this process has mapped, as /proc/self/maps names them.
QStringList Betoltve() {
  QFile f(QStringLiteral("/proc/self/maps"));
  if (!f.open(QIODevice::ReadOnly)) return {};
  QStringList ki;
  for (const QByteArray& sor : f.readAll().split('\n'))
    if (const qsizetype i = sor.indexOf('/'); i >= 0) ki << QString::fromLocal8Bit(sor.mid(i));
  ki.removeDuplicates();
  return ki;
}

}  // namespace

class AblakTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    w = new TfmTalalo;
    w->SzunetEgyseg(0);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    w->activateWindow();
  }
  void cleanup() {
    szk::HibaJelentoCsere({});
    szk::KiserletModulHelyekCsere({});
    delete w;
  }

  void startState() {
    QCOMPARE(w->windowTitle(), QStringLiteral("Szövegkeresések"));
    QCOMPARE(w->size(), QSize(660, 580));
    QCOMPARE(w->objectName(), QStringLiteral("fmTalalo"));
    QCOMPARE(w->edMinta->text(), QStringLiteral("abcde"));
    QVERIFY(w->mmKMP->Bajtok().empty());
    QVERIFY(w->mmBM->Bajtok().empty());
    QCOMPARE(w->lbHasDbKMP->text(), QStringLiteral("Hasonlításszám:"));
    QCOMPARE(w->lbHasDbBM->text(), QStringLiteral("Hasonlításszám:"));
    QVERIFY(!w->btTovabbKMP->isEnabled());
    QVERIFY(!w->btTovabbBM->isEnabled());
    QVERIFY(!w->tmVarakozas->isActive());
    QCOMPARE(w->tmVarakozas->interval(), 1000);
    QCOMPARE(w->edMinta->maxLength(), 32767);
  }

  void components_data() {
    QTest::addColumn<QString>("nev");
    QTest::addColumn<QString>("osztaly");
    QTest::addColumn<QRect>("hely");
    QTest::addColumn<QString>("szoveg");
    QTest::addColumn<QString>("sugo");
    QTest::addColumn<bool>("engedelyezett");
    const QString memoSugo = QStringLiteral("A szöveg, amiben keres. Elválasztást is alkalmazhat.");
    QTest::newRow("lbCim") << "lbCim" << "QLabel" << QRect(0, 0, 660, 30) << "Szövegkereső algoritmusok" << "" << true;
    QTest::newRow("lbKMP") << "lbKMP" << "QLabel" << QRect(10, 100, 50, 20) << "KMP:" << "Knuth-Morris-Pratt" << true;
    QTest::newRow("lbBM") << "lbBM" << "QLabel" << QRect(10, 340, 50, 20) << "BM:" << "Boyer-Moore" << true;
    QTest::newRow("lbMinta") << "lbMinta" << "QLabel" << QRect(10, 35, 50, 20) << "Minta:" << "A szövegminta, amit keres" << true;
    QTest::newRow("lbHasDbKMP") << "lbHasDbKMP" << "QLabel" << QRect(100, 70, 180, 20) << "Hasonlításszám:" << "" << true;
    QTest::newRow("lbHasDbBM") << "lbHasDbBM" << "QLabel" << QRect(100, 310, 180, 20) << "Hasonlításszám:" << "" << true;
    QTest::newRow("edMinta") << "edMinta" << "QLineEdit" << QRect(70, 35, 170, 22) << "abcde" << "A szöveg, amit keres" << true;
    QTest::newRow("mmKMP") << "mmKMP" << "QPlainTextEdit" << QRect(70, 100, 570, 200) << "" << memoSugo << true;
    QTest::newRow("mmBM") << "mmBM" << "QPlainTextEdit" << QRect(70, 340, 570, 200) << "" << memoSugo << true;
    QTest::newRow("btKeressKMP") << "btKeressKMP" << "QPushButton" << QRect(10, 140, 50, 50) << "Keress!" << "Knuth-Morris-Pratt kereső algoritmusa" << true;
    QTest::newRow("btKeressBM") << "btKeressBM" << "QPushButton" << QRect(10, 390, 50, 50) << "Keress!" << "Boyer-Moore kereső algoritmusa" << true;
    QTest::newRow("bbVege") << "bbVege" << "QPushButton" << QRect(570, 550, 70, 25) << "&Vége" << "Kilépés" << true;
    QTest::newRow("btTovabbKMP") << "btTovabbKMP" << "QPushButton" << QRect(10, 210, 50, 50) << "Tovább!" << "" << false;
    QTest::newRow("btTovabbBM") << "btTovabbBM" << "QPushButton" << QRect(10, 460, 50, 50) << "Tovább!" << "" << false;
    QTest::newRow("btBe") << "btBe" << "QPushButton" << QRect(70, 550, 70, 25) << "&Fájlbetöltés" << "Fájlból töltheti be, amiben keres" << true;
  }

  void components() {
    QFETCH(QString, nev);
    QFETCH(QString, osztaly);
    QFETCH(QRect, hely);
    QFETCH(QString, szoveg);
    QFETCH(QString, sugo);
    QFETCH(bool, engedelyezett);
    auto* c = w->findChild<QWidget*>(nev);
    QVERIFY(c);
    QVERIFY(c->inherits(osztaly.toLatin1()));
    QCOMPARE(c->pos(), hely.topLeft());
    if (qobject_cast<QLabel*>(c) && nev != "lbCim") {
      // Labels size themselves to their caption, from the designed size up.
      QVERIFY(c->width() >= hely.width() && c->height() >= hely.height());
    } else {
      QCOMPARE(c->size(), hely.size());
    }
    QString t;
    if (auto* l = qobject_cast<QLabel*>(c)) t = l->text();
    if (auto* e = qobject_cast<QLineEdit*>(c)) t = e->text();
    if (auto* b = qobject_cast<QPushButton*>(c)) t = b->text();
    QCOMPARE(t, szoveg);
    QCOMPARE(c->toolTip(), sugo);
    QCOMPARE(c->isEnabled(), engedelyezett);
  }

  void closeButtonHasItsIconAndTimerAndDialogExist() {
    QTRY_VERIFY(!w->bbVege->icon().isNull());
    QCOMPARE(w->toolTip(), QStringLiteral("Hatékony szövegminta-kereső algoritmusok"));
    QVERIFY(w->Dialogus());
    QCOMPARE(w->Dialogus()->objectName(), QStringLiteral("odBe"));
    QCOMPARE(w->tmVarakozas->objectName(), QStringLiteral("tmVarakozas"));
  }

  // A component without a hint of its own shows the window's.
  void hintsFallBackToTheWindows() {
    const QPoint hol = w->btTovabbKMP->rect().center();
    QHelpEvent e(QEvent::ToolTip, hol, w->btTovabbKMP->mapToGlobal(hol));
    QApplication::sendEvent(w->btTovabbKMP, &e);
    QTRY_COMPARE(QToolTip::text(), QStringLiteral("Hatékony szövegminta-kereső algoritmusok"));
    QToolTip::hideText();
  }

  void fonts() {
    // The designed faces where they are installed, else the stand-ins the
    // set-up installs, asked for by name.
    const bool antiqua = QFontDatabase::hasFamily(QStringLiteral("Book Antiqua"));
    const bool courier = QFontDatabase::hasFamily(QStringLiteral("Courier New"));
    const auto serif = [&](const QFont& f) {
      const QString c = f.family();
      return antiqua ? c == QLatin1String("Book Antiqua")
                     : c == QLatin1String("P052") || c == QLatin1String("TeX Gyre Pagella");
    };
    const QFont cim = w->lbCim->font();
    QVERIFY2(serif(cim), qPrintable(cim.family()));
    QCOMPARE(cim.pixelSize(), 21);
    QCOMPARE(w->lbCim->palette().color(QPalette::WindowText), QColor(Qt::red));
    QVERIFY(w->lbCim->alignment() & Qt::AlignHCenter);
    for (QLabel* l : {w->lbKMP, w->lbBM, w->lbMinta}) {
      QVERIFY2(serif(l->font()), qPrintable(l->font().family()));
      QCOMPARE(l->font().pixelSize(), 16);
      QVERIFY(l->font().bold());
    }
    for (QLabel* l : {w->lbHasDbKMP, w->lbHasDbBM}) {
      QVERIFY(serif(l->font()));
      QCOMPARE(l->font().pixelSize(), 16);
      QVERIFY(!l->font().bold());
    }
    for (Memo* m : {w->mmKMP, w->mmBM}) {
      QCOMPARE(m->font().family(), courier ? QStringLiteral("Courier New")
                                           : QStringLiteral("Liberation Mono"));
      QCOMPARE(m->font().pixelSize(), 13);
      QVERIFY(QFontInfo(m->font()).fixedPitch());
    }
    // What is drawn is the face asked for, not some fallback.
    QVERIFY(QFontInfo(cim).family().startsWith(cim.family()));
    QVERIFY(QFontInfo(w->mmKMP->font()).family().startsWith(w->mmKMP->font().family()));
  }

  void tabOrder() {
    const QStringList vart = {"edMinta",    "mmKMP",  "mmBM",        "btKeressKMP", "btKeressBM",
                              "bbVege", "btTovabbKMP", "btTovabbBM",  "btBe"};
    QStringList kapott;
    QWidget* x = w->edMinta;
    do {
      if (vart.contains(x->objectName())) kapott << x->objectName();
      x = x->nextInFocusChain();
    } while (x != w->edMinta && kapott.size() < 20);
    QCOMPARE(kapott, vart);
  }

  // Every component tells a screen reader what it is.
  void accessibleNamesAndDescriptions() {
    for (QWidget* c : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (c->objectName() == "odBe" || c->objectName().isEmpty()) continue;
      QAccessibleInterface* a = QAccessible::queryAccessibleInterface(c);
      QVERIFY2(a, qPrintable(c->objectName()));
      QVERIFY2(!a->text(QAccessible::Name).isEmpty(), qPrintable(c->objectName()));
      if (!c->toolTip().isEmpty()) QCOMPARE(a->text(QAccessible::Description), c->toolTip());
    }
    QCOMPARE(QAccessible::queryAccessibleInterface(w->bbVege)->text(QAccessible::Name), QStringLiteral("Vége"));
    QCOMPARE(QAccessible::queryAccessibleInterface(w->mmKMP)->text(QAccessible::Name), QStringLiteral("KMP szöveg"));
  }

  // The window from the keyboard alone: Tab walks the controls, the access
  // keys press their buttons.
  void keyboardAlone() {
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    w->edMinta->setFocus();
    QTest::keyClick(w->edMinta, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w->mmKMP);
    QTest::keyClick(w->mmKMP, Qt::Key_Tab);  // a Tab in a pane moves on, types nothing
    QCOMPARE(QApplication::focusWidget(), w->mmBM);
    QVERIFY(w->mmKMP->Bajtok().empty());
    bool betolt = false;
    w->dialogusHelyett = [&] {
      betolt = true;
      return std::optional<QString>(QStringLiteral("/nincs/ilyen.txt"));
    };
    szk::HibaJelentoCsere([](const QString&) {});
    QTest::keyClick(w->windowHandle(), Qt::Key_F, Qt::AltModifier);  // &Fájlbetöltés
    QTRY_VERIFY(betolt);  // an access key clicks the button after a short flash
    QTest::keyClick(w->windowHandle(), Qt::Key_V, Qt::AltModifier);  // &Vége
    QTRY_VERIFY(w->Kilepes());
  }

  // A label's text ends clear of the field it names (in English too: the
  // language test).
  void labelsKeepClearOfTheirFields() {
    for (const auto& [l, m] : {std::pair<QLabel*, QWidget*>{w->lbMinta, w->edMinta},
                               std::pair<QLabel*, QWidget*>{w->Leptetes().lbTempo, w->Leptetes().tbTempo}})
      QVERIFY2(l->x() + l->sizeHint().width() + 4 <= m->x(), qPrintable(l->objectName()));
    QCOMPARE(w->lbMinta->pos(), QPoint(10, 35));  // fits where it was designed
  }

  void resizingMovesNothingButTheTitle() {
    w->resize(900, 700);
    QTRY_COMPARE(w->lbCim->width(), 900);
    QCOMPARE(w->mmBM->geometry(), QRect(70, 340, 570, 200));
    QCOMPARE(w->bbVege->pos(), QPoint(570, 550));
    w->resize(500, 400);
    QTRY_COMPARE(w->lbCim->width(), 500);
    QCOMPARE(w->btBe->pos(), QPoint(70, 550));
  }

  void continueButtonTable() {
    Kattint(w->btKeressKMP);
    QVERIFY(w->btTovabbKMP->isEnabled());
    QVERIFY(!w->btTovabbBM->isEnabled());
    Kattint(w->btKeressBM);
    QVERIFY(w->btTovabbBM->isEnabled());
    // Typing one character in the pattern field disables both, nothing else.
    const QString kmpFelirat = w->lbHasDbKMP->text();
    w->edMinta->setFocus();
    QTest::keyClick(w->edMinta, Qt::Key_X);
    QVERIFY(!w->btTovabbKMP->isEnabled());
    QVERIFY(!w->btTovabbBM->isEnabled());
    QCOMPARE(w->lbHasDbKMP->text(), kmpFelirat);
    // Each pane's change disables only its own continue button.
    Kattint(w->btKeressKMP);
    Kattint(w->btKeressBM);
    w->mmKMP->setFocus();
    QTest::keyClick(w->mmKMP, Qt::Key_A);
    QVERIFY(!w->btTovabbKMP->isEnabled());
    QVERIFY(w->btTovabbBM->isEnabled());
    Kattint(w->btKeressKMP);
    w->mmBM->setFocus();
    QTest::keyClick(w->mmBM, Qt::Key_A);
    QVERIFY(w->btTovabbKMP->isEnabled());
    QVERIFY(!w->btTovabbBM->isEnabled());
  }

  void patternFieldKeepsToTheCodePage() {
    w->edMinta->clear();
    w->edMinta->setFocus();
    Gepel(w->edMinta, QStringLiteral("tűrő😀"));
    QCOMPARE(w->edMinta->text(), QStringLiteral("tűrő?"));
    QCOMPARE(B(w->Minta()), QByteArray("t\xfbr\xf5?"));
  }

  // The upper search over a typed hyphenated line break, through the real
  // buttons: the match spans the hyphen and the typed CR LF.
  void kmpSearchThroughTheHandlers() {
    w->mmKMP->setFocus();
    Gepel(w->mmKMP, QStringLiteral("ab-\ncd"));
    QCOMPARE(B(w->mmKMP->Bajtok()), QByteArray("ab-\r\ncd"));
    w->edMinta->selectAll();
    w->edMinta->setFocus();
    Gepel(w->edMinta, QStringLiteral("abcd"));
    Kattint(w->btKeressKMP);
    QCOMPARE(Kijeloles(w->mmKMP), qMakePair(0, 6));  // a b - ¶ c d
    QCOMPARE(w->lbHasDbKMP->text(), QStringLiteral("Hasonlításszám: 8"));
    QCOMPARE(QApplication::focusWidget(), w->btKeressKMP);  // the steps took no focus
    QVERIFY(w->btTovabbKMP->isEnabled());
    Kattint(w->btTovabbKMP);
    QCOMPARE(Kijeloles(w->mmKMP), qMakePair(6, 6));  // the caret after the text
    QCOMPARE(w->lbHasDbKMP->text(), QStringLiteral("Hasonlításszám: 8"));
  }

  // The lower search: skips, a failure on the line break, and the match
  // across it; the caption keeps its first value until the command ends.
  void bmSearchThroughTheHandlers() {
    w->mmBM->setFocus();
    Gepel(w->mmBM, QStringLiteral("egy ke-\nresés"));
    w->edMinta->selectAll();
    w->edMinta->setFocus();
    Gepel(w->edMinta, QStringLiteral("keres"));
    QStringList kozben;
    w->SzunetEgyseg(0.05);
    QTimer figyel;
    connect(&figyel, &QTimer::timeout, this, [&] { kozben << w->lbHasDbBM->text(); });
    figyel.start(1);
    Kattint(w->btKeressBM);
    figyel.stop();
    QVERIFY(!kozben.isEmpty());
    for (const QString& f : kozben) QCOMPARE(f, QStringLiteral("Hasonlításszám: 0"));
    QCOMPARE(Kijeloles(w->mmBM), qMakePair(4, 11));  // k e - ¶ r e s
    QCOMPARE(w->mmBM->textCursor().selectedText(), QStringLiteral("ke-\u2029res"));
    QCOMPARE(w->lbHasDbBM->text(), QStringLiteral("Hasonlításszám: 8"));
  }

  void aStepPausesTwoHundredMilliseconds() {
    w->SzunetEgyseg(2);
    w->mmKMP->SzovegBeallit("xyz");
    w->edMinta->setText(QStringLiteral("z"));
    QElapsedTimer t;
    t.start();
    Kattint(w->btKeressKMP);  // two steps: the alignment and the match
    QVERIFY2(t.elapsed() >= 390, qPrintable(QString::number(t.elapsed())));
  }

  // Clicks and typing during a pause run nested in the search; the search
  // goes on with its own copy of the text and never crashes.
  void nestedClicksAndTypingDuringAPause() {
    w->SzunetEgyseg(0.2);  // 20 ms a step
    w->mmKMP->SzovegBeallit("xxxxxxxxxxxxxxxxxxxxab");
    w->mmBM->SzovegBeallit("ab");
    w->edMinta->setText(QStringLiteral("ab"));
    int lepes = 0;
    QTimer kozben;
    connect(&kozben, &QTimer::timeout, this, [&] {
      switch (lepes++) {
        case 0: Kattint(w->btKeressBM); break;  // a whole nested search
        case 1: Kattint(w->btTovabbBM); break;
        case 2:
          w->mmKMP->setFocus();
          QTest::keyClick(w->mmKMP, Qt::Key_Backspace);
          w->mmKMP->SzovegBeallit("ab");  // the pane changes under the search
          break;
        default: break;
      }
    });
    kozben.start(50);
    Kattint(w->btKeressKMP);
    kozben.stop();
    // The edit ended the search at its next step: no highlight of its own
    // text reached the new one, and nothing of its end was stored.
    QCOMPARE(lepes, 3);
    QCOMPARE(B(w->mmKMP->Bajtok()), QByteArray("ab"));
    QCOMPARE(w->Allapot().PozKMP, 1);
    QVERIFY(!w->btTovabbKMP->isEnabled());
    QCOMPARE(w->lbHasDbKMP->text(),
             QStringLiteral("Hasonlításszám: %1").arg(w->Allapot().HasDbKMP));
    QVERIFY(w->btTovabbBM->isEnabled());  // the nested ones ended as searches end
    QCOMPARE(w->lbHasDbBM->text(), QStringLiteral("Hasonlításszám: 2"));
  }

  // Closing during a search ends it at its next step, and every command it
  // runs within: no highlight, caption or table changes after the close,
  // whether the search waited, was held by "Szünet", ran a nested one or
  // walked a large text. (Finishing the remaining steps took 12-16 s for
  // the large row.)
  void closingEndsTheRunningSearch_data() {
    QTest::addColumn<int>("hossz");
    QTest::addColumn<double>("egyseg");  // ms a pause unit lasts
    QTest::addColumn<bool>("tartva");
    QTest::addColumn<bool>("beagyazott");
    QTest::newRow("waiting") << 50 << 5.0 << false << false;
    QTest::newRow("held") << 50 << 0.0 << true << false;
    QTest::newRow("nested_search") << 50 << 5.0 << false << true;
    QTest::newRow("nested_search_held") << 50 << 0.0 << true << true;
    QTest::newRow("large_text_no_pauses") << (2 << 20) << 0.0 << false << false;
  }
  void closingEndsTheRunningSearch() {
    QFETCH(int, hossz);
    QFETCH(double, egyseg);
    QFETCH(bool, tartva);
    QFETCH(bool, beagyazott);
    w->SzunetEgyseg(egyseg);
    w->mmKMP->SzovegBeallit(NagySzoveg(std::size_t(hossz)));
    w->mmBM->SzovegBeallit(std::string(50, 'x'));
    w->edMinta->setText(QStringLiteral("zq"));
    w->Leptetes().btSzunet->setChecked(tartva);
    struct Kep {
      QString kmp, bm, tablaKMP, tablaBM;
      QPair<int, int> kijKMP, kijBM;
      bool operator==(const Kep&) const = default;
    };
    const auto kep = [this] {
      return Kep{w->lbHasDbKMP->text(), w->lbHasDbBM->text(), w->Sor(szk::Panel::KMP).lbTabla->text(),
                 w->Sor(szk::Panel::BM).lbTabla->text(), Kijeloles(w->mmKMP), Kijeloles(w->mmBM)};
    };
    Kep bezaraskor;
    bool bmIndult = false;
    QElapsedTimer t;
    // Two timers: a timer does not fire again while its own handler runs,
    // and the nested search runs inside the first one's.
    if (beagyazott) {
      QTimer::singleShot(100, w, [&] {
        bmIndult = true;
        if (tartva) w->Leptetes().btSzunet->setChecked(false);  // lets the upper search's hold go...
        w->Leptetes().btSzunet->setChecked(tartva);             // ...and holds the nested one
        w->btKeressBM->click();
      });
    }
    QTimer::singleShot(hossz > 1000 ? 300 : 250, w, [&] {
      bezaraskor = kep();
      t.start();
      Kattint(w->bbVege);
    });
    Kattint(w->btKeressKMP);
    QVERIFY(t.isValid());
    QVERIFY2(t.elapsed() < 5000, qPrintable(QString::number(t.elapsed())));
    QVERIFY(w->Kilepes());
    QVERIFY(!w->isVisible());
    QCOMPARE(bmIndult, beagyazott);
    QVERIFY(kep() == bezaraskor);
    QCOMPARE(w->lbHasDbKMP->text(), QStringLiteral("Hasonlításszám: 0"));  // the first caption only
    QVERIFY(!w->btTovabbKMP->isEnabled());  // the command did not end as a search ends
    w->btKeressBM->click();  // a command after the close does nothing
    QVERIFY(kep() == bezaraskor);
  }

  // A step shows its highlight where the focus is not, and leaves the focus
  // where it was: in the pattern field, in either pane, on a button.
  void aStepLeavesTheFocusWhereItIs_data() {
    QTest::addColumn<QString>("fokusz");
    QTest::newRow("pattern_field") << "edMinta";
    QTest::newRow("searched_pane") << "mmKMP";
    QTest::newRow("other_pane") << "mmBM";
    QTest::newRow("button") << "btBe";
  }
  void aStepLeavesTheFocusWhereItIs() {
    QFETCH(QString, fokusz);
    QVERIFY(QTest::qWaitForWindowActive(w));
    auto* c = w->findChild<QWidget*>(fokusz);
    c->setFocus();
    QCOMPARE(QApplication::focusWidget(), c);
    w->SzunetEgyseg(0.2);
    w->mmKMP->SzovegBeallit("xxxxxxxxab");
    w->edMinta->setText(QStringLiteral("ab"));
    QList<QWidget*> kozben;
    QTimer figyel;
    connect(&figyel, &QTimer::timeout, this, [&] { kozben << QApplication::focusWidget(); });
    figyel.start(5);
    w->btKeressKMP->click();  // as the access key would: no focus moves to the button
    figyel.stop();
    QVERIFY(!kozben.isEmpty());
    for (QWidget* f : kozben) QCOMPARE(f, c);
    QCOMPARE(QApplication::focusWidget(), c);
    QCOMPARE(Kijeloles(w->mmKMP), qMakePair(8, 10));
  }

  // Keys typed into the pattern field during a search reach the pattern
  // field, also after a step let go by "Lépés"'s access key: neither pane's
  // bytes change, and the field's change handler disables both "Tovább!".
  void typingIntoThePatternFieldDuringASearch_data() {
    QTest::addColumn<bool>("tartva");
    QTest::newRow("running") << false;
    QTest::newRow("held") << true;
  }
  void typingIntoThePatternFieldDuringASearch() {
    QFETCH(bool, tartva);
    QVERIFY(QTest::qWaitForWindowActive(w));
    const std::string felso = "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxab", also = "abab";
    w->mmKMP->SzovegBeallit(felso);
    w->mmBM->SzovegBeallit(also);
    w->edMinta->setText(QStringLiteral("ab"));
    w->SzunetEgyseg(0);
    Kattint(w->btKeressBM);
    QVERIFY(w->btTovabbBM->isEnabled());
    w->SzunetEgyseg(0.5);  // 50 ms a step
    w->Leptetes().btSzunet->setChecked(tartva);
    const auto lepes = [this] { QTest::keyClick(w->windowHandle(), Qt::Key_L, Qt::AltModifier); };
    Utemez(w, 200, {  // "Lépés"'s access key clicks after 100 ms
        [&] {
          QTest::mouseClick(w->edMinta, Qt::LeftButton);
          QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
          Billentyuz(QStringLiteral("c"));
        },
        [&] { if (tartva) lepes(); },
        [&] { Billentyuz(QStringLiteral("d")); },
        [&] { if (tartva) lepes(); },
        [&] {
          Billentyuz(QStringLiteral("e"));
          QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
        },
        [&] { w->Leptetes().btSzunet->setChecked(false); },
    });
    Kattint(w->btKeressKMP);
    QCOMPARE(w->edMinta->text(), QStringLiteral("abcd"));
    QCOMPARE(B(w->mmKMP->Bajtok()), B(felso));
    QCOMPARE(B(w->mmBM->Bajtok()), B(also));
    QVERIFY(!w->btTovabbBM->isEnabled());
    QVERIFY(w->btTovabbKMP->isEnabled());  // the search's own end enables it again
    QCOMPARE(Kijeloles(w->mmKMP), qMakePair(30, 32));  // it searched for what it read: "ab"
  }

  // An error a handler lets through reaches the general error report.
  void errorReport() {
    QString jelentes;
    szk::HibaJelentoCsere([&](const QString& s) { jelentes = s; });
    w->Allapot().HasDbKMP = INT32_MAX;  // the next comparison would wrap round
    w->mmKMP->SzovegBeallit("aa");
    w->edMinta->setText(QStringLiteral("a"));
    szk::KMPTablaKeszit(w->Allapot(), "a");
    w->Allapot().PozKMP = 1;
    w->btTovabbKMP->setEnabled(true);
    Kattint(w->btTovabbKMP);
    // In Hungarian the two lines name the buttons as the box shows them.
    const QString sorok = QStringLiteral("\n\nNyomja meg az OK gombot a hiba figyelmen kívül hagyásához."
                                         "\nNyomja meg a Mégse gombot a program leállításához.");
    QCOMPARE(jelentes, QStringLiteral("A hasonlításszám túl nagy lett, a keresés leállt.") + sorok);
    QCOMPARE(szk::HibaSzoveg(QStringLiteral("Unable to open file \"/x\"")),
             QStringLiteral("Unable to open file \"/x\".") + sorok);
    const auto box = szk::HibaAblak(jelentes);
    QCOMPARE(box->text(), jelentes);
    QCOMPARE(box->windowTitle(), QCoreApplication::applicationName());
    QCOMPARE(box->icon(), QMessageBox::Critical);
    QCOMPARE(box->button(QMessageBox::Ok)->text(), QStringLiteral("OK"));
    QCOMPARE(box->button(QMessageBox::Cancel)->text(), QStringLiteral("Mégse"));
  }

  // "Kísérlet" opens the experiment window from the module beside this
  // program, which does not link it: the window runs an experiment through
  // its own controls, and closes with the main window.
  void experimentWindowFromItsModule() {
    const QString modul =
        QFileInfo(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("kiserlet.so")))
            .canonicalFilePath();
    QVERIFY2(!modul.isEmpty(), "no module beside the test program");
    Kattint(w->Kiserlet().btKiserlet);
    auto* k = w->findChild<QWidget*>(QStringLiteral("fmKiserlet"), Qt::FindDirectChildrenOnly);
    QVERIFY(k);
    QCOMPARE(k->metaObject()->className(), "szk::KiserletAblak");
    QVERIFY(k->isWindow());
    QVERIFY(k->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(k));
    QVERIFY2(Betoltve().contains(modul), qPrintable(Betoltve().join(u'\n')));
    w->mmKMP->SzovegBeallit("abcabcabcabc");
    k->findChild<QSpinBox*>(QStringLiteral("sbIg"))->setValue(3);
    k->findChild<QSpinBox*>(QStringLiteral("sbMintak"))->setValue(2);
    Kattint(k->findChild<QPushButton*>(QStringLiteral("btInditas")));
    auto* allapot = k->findChild<QLabel*>(QStringLiteral("lbAllapot"));
    QTRY_VERIFY2_WITH_TIMEOUT(allapot->text().startsWith(QStringLiteral("Kész:")),
                              qPrintable(allapot->text()), 30000);
    QCOMPARE(allapot->text(), QStringLiteral("Kész: 6 minta, 12 szövegkarakter."));
    auto* tabla = k->findChild<QTableWidget*>(QStringLiteral("twSzamok"));
    QCOMPARE(tabla->rowCount(), 3);
    QCOMPARE(tabla->item(2, 0)->text(), QStringLiteral("3"));
    // The numbers as the interface language writes them, which the
    // module asks the program for.
    QVERIFY2(tabla->item(0, 2)->text().contains(u','), qPrintable(tabla->item(0, 2)->text()));
    Kattint(w->Kiserlet().btKiserlet);
    QCOMPARE(w->findChildren<QWidget*>(QStringLiteral("fmKiserlet")).size(), 1);
    w->close();
    QVERIFY(!k->isVisible());
  }

  void aModuleThatCannotBeLoaded_data() {
    QTest::addColumn<QString>("fajta");
    QTest::newRow("missing") << QStringLiteral("nincs");
    QTest::newRow("not a shared object") << QStringLiteral("szoveg");
    QTest::newRow("another library") << QStringLiteral("mas");
  }

  // The general error report tells why the window cannot be opened; the
  // main window goes on, and the module still opens once it is there.
  void aModuleThatCannotBeLoaded() {
    QFETCH(QString, fajta);
    QTemporaryDir dir;
    QString ut = dir.filePath(QStringLiteral("kiserlet.so"));
    if (fajta == QLatin1String("szoveg")) {
      QFile f(ut);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write("nem modul\n");
    } else if (fajta == QLatin1String("mas")) {
      // A shared object that loads, but has no entry point of the module.
      for (const QString& b : Betoltve())
        if (QFileInfo(b).fileName().startsWith(QStringLiteral("libQt6Test.so"))) ut = b;
      QVERIFY(QFileInfo(ut).fileName().startsWith(QStringLiteral("libQt6Test.so")));
    }
    szk::KiserletModulHelyekCsere({ut});
    QString jelentes;
    szk::HibaJelentoCsere([&](const QString& s) { jelentes = s; });
    Kattint(w->Kiserlet().btKiserlet);
    const QString sorok = QStringLiteral("\n\nNyomja meg az OK gombot a hiba figyelmen kívül hagyásához."
                                         "\nNyomja meg a Mégse gombot a program leállításához.");
    const QString eleje = QStringLiteral("A kísérlet ablaka nem nyitható meg: ");
    if (fajta == QLatin1String("nincs")) {
      QCOMPARE(jelentes, eleje + QStringLiteral("a modulja nincs meg (%1).").arg(ut) + sorok);
    } else if (fajta == QLatin1String("mas")) {
      QCOMPARE(jelentes, eleje + QStringLiteral("a(z) %1 nem a program kísérletmodulja.").arg(ut) + sorok);
    } else {
      // Then the reason, as Qt and the system give it.
      const QString ok = eleje + QStringLiteral("a modulja (%1) nem tölthető be. ").arg(ut);
      QVERIFY2(jelentes.startsWith(ok) && jelentes.endsWith(sorok) &&
                   jelentes.size() > ok.size() + sorok.size() + 1,
               qPrintable(jelentes));
    }
    QVERIFY(!w->findChild<QWidget*>(QStringLiteral("fmKiserlet")));
    // The main window goes on.
    w->mmKMP->SzovegBeallit("xxab");
    w->edMinta->setText(QStringLiteral("ab"));
    Kattint(w->btKeressKMP);
    QCOMPARE(Kijeloles(w->mmKMP), qMakePair(2, 4));
    // Where the module is, it opens.
    szk::KiserletModulHelyekCsere({});
    jelentes.clear();
    Kattint(w->Kiserlet().btKiserlet);
    QCOMPARE(jelentes, QString());
    auto* k = w->findChild<QWidget*>(QStringLiteral("fmKiserlet"));
    QVERIFY(k && k->isVisible());
  }

 private:
  TfmTalalo* w = nullptr;
};

int main(int argc, char** argv) {
  szk::Alkalmazas app(argc, argv);
  AblakTest t;
  return QTest::qExec(&t, argc, argv);
}
#include "talalo_test.moc"
