// A pane row as a user meets it while its search runs: typing, pasting or
// loading into the pane being searched ends that search at its next step,
// and keys go where the user put the caret, never to a range a step showed.
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QTest>
#include <QTimer>
#include <optional>

#include "ablak/mezok/memo.h"
#include "ablak/talalo.h"
#include "kereses/kmp.h"

using szk::Memo;
using szk::Panel;
using szk::TfmTalalo;

namespace {

QByteArray B(const std::string& s) { return QByteArray::fromStdString(s); }

QPair<int, int> Kijeloles(const Memo* m) {
  return {m->textCursor().selectionStart(), m->textCursor().selectionEnd()};
}

// Types `s` into `w` as the keyboard does, one key event a character.
void Gepel(QWidget* w, const QString& s) {
  for (QChar c : s) QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// The upper search alone on `szoveg`, as a fresh window would run it: its
// count and its final highlight (pane positions of a text without soft
// breaks, every CR LF one position).
struct Friss : szk::Kijelzo {
  std::string minta, szoveg;
  std::int32_t start = 0, hossz = 0, db = 0;
  std::string Minta() override { return minta; }
  szk::Pillanatkep Szoveg(Panel) override { return std::make_shared<const std::string>(szoveg); }
  void Kijelol(Panel, std::int32_t s, std::int32_t h) override { start = s, hossz = h; }
  void Kesleltet(int) override {}
  void Felirat(Panel, std::int32_t d) override { db = d; }
  QPair<int, int> Panelben() const {
    const auto dok = [&](std::int64_t bajt) {  // 1-based byte position to pane position
      const std::string eleje = szoveg.substr(0, std::size_t(bajt - 1));
      return int(eleje.size()) - int(std::count(eleje.begin(), eleje.end(), '\r'));
    };
    return {dok(start), dok(start + hossz)};
  }
};

Friss FrissKereses(const std::string& minta, const std::string& szoveg) {
  Friss f;
  f.minta = minta;
  f.szoveg = szoveg;
  szk::KeresesiAllapot a;
  szk::KeressKMP(a, f);
  return f;
}

const std::string kSzoveg =
    "egy nana ketto\r\ntuzolto banana\r\nharom nanana vege\r\nnegy ot hat\r\n";
constexpr int kSor2 = 16;  // the byte index of line 2's first character

}  // namespace

class PanelSorTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    w = new TfmTalalo;
    w->SzunetEgyseg(0.2);  // 20 ms a step
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    w->mmKMP->SzovegBeallit(kSzoveg);
    w->mmBM->SzovegBeallit(kSzoveg);
    w->edMinta->setText(QStringLiteral("nana"));
  }
  void cleanup() {
    delete w;
    w = nullptr;
  }

  // The user places the caret at line 2 (a click; in "tab_typing" the Tab
  // key, which places none), two steps pass, then the edit. Held: each of
  // those steps is let go by "Lépés"'s access key. The pane being searched: its search
  // ends at once with the count so far and the note; the pane's bytes are
  // the edit applied to the text; no step shows after the edit; a new
  // search on the new text counts as a fresh one. The other pane: the
  // search goes on to its end.
  void anEditEndsTheSearchOnItsPane_data() {
    QTest::addColumn<QString>("mod");
    QTest::addColumn<bool>("tartva");
    for (const char* m : {"typing", "pasting", "loading", "tab_typing", "other_pane"}) {
      QTest::newRow(qPrintable(QStringLiteral("%1_running").arg(m))) << QString(m) << false;
      QTest::newRow(qPrintable(QStringLiteral("%1_held").arg(m))) << QString(m) << true;
    }
  }
  void anEditEndsTheSearchOnItsPane() {
    QFETCH(QString, mod);
    QFETCH(bool, tartva);
    const bool masik = mod == "other_pane";
    Memo* const cel = masik ? w->mmBM : w->mmKMP;
    QTemporaryDir dir;
    const std::string betoltott = "uj szoveg\r\nnanana\r\n";
    const QString ut = dir.filePath(QStringLiteral("uj.txt"));
    {
      QFile f(ut);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write(B(betoltott));
    }
    w->dialogusHelyett = [&] { return std::optional<QString>(ut); };
    w->Leptetes().btSzunet->setChecked(tartva);
    // "Lépés" by its access key: the focus stays where the user put it.
    const auto lepes = [this] { QTest::keyClick(w->windowHandle(), Qt::Key_L, Qt::AltModifier); };

    int lepesek = 0, szerkeszteskor = -1;
    std::int32_t hasonlitasok = -1;
    int kattintas = -1, programe = -1;
    QPair<int, int> kiemeltKozben{0, 0}, kijelolesKozben{-1, -1};
    std::string vart;
    connect(&w->Visszajatszas(), &szk::Visszajatszo::lepesMutatva, this, [&](Panel p) {
      if (p != Panel::KMP) return;
      ++lepesek;
      if (lepesek == 1 && tartva) {
        QTimer::singleShot(0, w, lepes);
      } else if (lepesek == 2) {
        QTimer::singleShot(0, w, [&] {
          if (mod == "tab_typing") {
            w->edMinta->setFocus();
            QTest::keyClick(w->edMinta, Qt::Key_Tab);
          } else {
            QTextCursor c(cel->document()->findBlockByNumber(1));
            QTest::mouseClick(cel->viewport(), Qt::LeftButton, {}, cel->cursorRect(c).center());
            kattintas = cel->textCursor().position();
          }
          if (tartva) lepes();
        });
      } else if (lepesek == 3 && tartva) {
        QTimer::singleShot(0, w, lepes);
      } else if (lepesek == 4) {
        QTimer::singleShot(0, w, [&] {
          kiemeltKozben = cel->Kiemelt();
          kijelolesKozben = Kijeloles(cel);
          szerkeszteskor = lepesek;
          hasonlitasok = w->Allapot().HasDbKMP;
          QWidget* fokusz = QApplication::focusWidget();
          QCOMPARE(fokusz, static_cast<QWidget*>(cel));
          if (mod == "typing" || mod == "other_pane") {
            vart = kSzoveg;
            vart.insert(kSor2, "Q");
            Gepel(fokusz, QStringLiteral("Q"));
          } else if (mod == "tab_typing") {
            // No caret placed: the key goes before the step's range.
            programe = kijelolesKozben.first;
            const QString dok = cel->toPlainText().left(programe);
            vart = kSzoveg;
            vart.insert(std::size_t(programe + dok.count(u'\n')), "Q");
            Gepel(fokusz, QStringLiteral("Q"));
          } else if (mod == "pasting") {
            vart = kSzoveg;
            vart.insert(kSor2, "P\r\nP");
            QApplication::clipboard()->setText(QStringLiteral("P\nP"));
            QTest::keyClick(fokusz, Qt::Key_V, Qt::ControlModifier);
          } else {
            vart = betoltott;
            QTest::mouseClick(w->btBe, Qt::LeftButton);
          }
          if (masik && tartva) w->Leptetes().btSzunet->setChecked(false);
        });
      }
    });
    // Should a held search not end, it is let go rather than left to hang.
    bool elengedve = false;
    QTimer vedo;
    vedo.setSingleShot(true);
    connect(&vedo, &QTimer::timeout, w, [&] {
      elengedve = true;
      w->Leptetes().btSzunet->setChecked(false);
    });
    vedo.start(8000);
    QTest::mouseClick(w->btKeressKMP, Qt::LeftButton);
    vedo.stop();
    QVERIFY(!elengedve);

    QCOMPARE(szerkeszteskor, 4);
    // Until the edit, the user's caret stayed where it was placed and the
    // steps drew their range beside it.
    if (mod == "tab_typing") {
      QVERIFY(kijelolesKozben.first < kijelolesKozben.second);  // the step's, as before
      QCOMPARE(kiemeltKozben, qMakePair(0, 0));
    } else {
      QCOMPARE(kijelolesKozben, qMakePair(kattintas, kattintas));
      QCOMPARE(kiemeltKozben.first < kiemeltKozben.second, !masik);
    }
    QCOMPARE(B(cel->Bajtok()), B(vart));
    if (masik) {
      QCOMPARE(B(w->mmKMP->Bajtok()), B(kSzoveg));
      const Friss f = FrissKereses("nana", kSzoveg);
      QCOMPARE(w->lbHasDbKMP->text(), QStringLiteral("Hasonlításszám: %1").arg(f.db));
      QCOMPARE(Kijeloles(w->mmKMP), f.Panelben());
      QVERIFY(w->btTovabbKMP->isEnabled());
      return;
    }
    QCOMPARE(lepesek, szerkeszteskor);  // no step after the edit
    QCOMPARE(w->lbHasDbKMP->text(), QStringLiteral("Hasonlításszám: %1").arg(hasonlitasok));
    QCOMPARE(w->Sor(Panel::KMP).lbTabla->text(),
             QStringLiteral("A keresés leállt: a szöveg megváltozott"));
    QVERIFY(!w->btTovabbKMP->isEnabled());
    QCOMPARE(w->mmKMP->Kiemelt(), qMakePair(0, 0));  // the old text's highlight is gone
    QVERIFY(!w->mmKMP->textCursor().hasSelection());
    if (mod == "typing") QCOMPARE(w->mmKMP->textCursor().position(), kattintas + 1);
    if (mod != "loading") QCOMPARE(B(w->mmBM->Bajtok()), B(kSzoveg));

    // A new search on the new text is a fresh one, its end the selection.
    w->SzunetEgyseg(0);
    w->Leptetes().btSzunet->setChecked(false);
    QTest::mouseClick(w->btKeressKMP, Qt::LeftButton);
    const Friss f = FrissKereses("nana", vart);
    QCOMPARE(w->lbHasDbKMP->text(), QStringLiteral("Hasonlításszám: %1").arg(f.db));
    QCOMPARE(Kijeloles(w->mmKMP), f.Panelben());
    QVERIFY(w->btTovabbKMP->isEnabled());
    QVERIFY(QTextDocumentFragment::fromHtml(w->Sor(Panel::KMP).lbTabla->text())
                .toPlainText()
                .startsWith(QStringLiteral("KMPTabla")));
  }

  // Where the user has not touched the pane, every step's highlight is the
  // pane's selection, and so is the final one.
  void untouchedPaneShowsStepsAsItsSelection() {
    QList<QPair<int, int>> latott;
    connect(&w->Visszajatszas(), &szk::Visszajatszo::lepesMutatva, this, [&](Panel p) {
      if (p == Panel::KMP) latott << Kijeloles(w->mmKMP);
    });
    QTest::mouseClick(w->btKeressKMP, Qt::LeftButton);
    QVERIFY(latott.size() > 4);
    for (const auto& k : latott) QVERIFY(k.first < k.second);
    QCOMPARE(Kijeloles(w->mmKMP), FrissKereses("nana", kSzoveg).Panelben());
    QCOMPARE(w->mmKMP->Kiemelt(), qMakePair(0, 0));
  }

  // Starting a search in one pane returns the other from a replayed step to
  // what its search last showed.
  void aStartInOnePaneEndsTheOthersReplay() {
    w->SzunetEgyseg(0);
    QTest::mouseClick(w->btKeressKMP, Qt::LeftButton);
    const QString felirat = w->lbHasDbKMP->text();
    const auto kijeloles = Kijeloles(w->mmKMP);
    w->Visszajatszas().Ugrik(Panel::KMP, 1);
    QVERIFY(!w->Visszajatszas().Kovet(Panel::KMP));
    QCOMPARE(w->lbHasDbKMP->text(), QStringLiteral("Hasonlításszám: 0"));
    QVERIFY(Kijeloles(w->mmKMP) != kijeloles);
    w->Leptetes().btSzunet->setChecked(false);
    QTest::mouseClick(w->btKeressBM, Qt::LeftButton);
    QVERIFY(w->Visszajatszas().Kovet(Panel::KMP));
    QCOMPARE(w->lbHasDbKMP->text(), felirat);
    QCOMPARE(Kijeloles(w->mmKMP), kijeloles);
  }

 private:
  TfmTalalo* w = nullptr;
};

QTEST_MAIN(PanelSorTest)
#include "panelsor_test.moc"
