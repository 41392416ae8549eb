// The presenter's keys in the whole window: each key does what its button
// does, on the pane that searched last; from "Keress!" the arrows and Space
// never reach "Vége", which Tab and Alt+V still reach.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include "ablak/alap/alkalmazas.h"
#include "ablak/alap/lepteto.h"
#include "ablak/mezok/memo.h"
#include "ablak/mezok/tablacimke.h"
#include "ablak/lepkedes/tablaepito.h"
#include "ablak/terem/billentyusugo.h"
#include "ablak/terem/eloadas.h"
#include "ablak/terem/gepelesjel.h"
#include "ablak/terem/nagyitasvezerlo.h"
#include "szovegbe/nyelv.h"
#include "ablak/talalo.h"
#include "ablak/lepkedes/visszajatszas.h"
#include "szovegbe/kodlap.h"

using szk::Panel;
using szk::TfmTalalo;

class EloadasTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    w = new TfmTalalo;
    w->SzunetEgyseg(0);
    w->edMinta->setText(QStringLiteral("abc"));
    w->mmKMP->SzovegBeallit("xx abc yy abc");
    w->mmBM->SzovegBeallit("xx abc yy abc");
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
  }
  void cleanup() {
    delete w;
    w = nullptr;
  }

  // With the table builds shown, the keys go over the build's steps first.
  void keysGoOverTheBuildToo() {
    szk::TablaEpito& e = w->Tablaepites();
    e.Bekapcsol(true);
    w->btKeressKMP->setFocus();
    QTest::mouseClick(w->btKeressKMP, Qt::LeftButton);
    const std::size_t b = e.EpitesMeret(Panel::KMP), n = e.Meret(Panel::KMP);
    QCOMPARE(b, std::size_t(10));  // abc: kezd and kesz of each entry, hasonlit and novel of 2 and 1
    QVERIFY(n > b);
    const std::pair<Qt::Key, std::size_t> lepesek[] = {
        {Qt::Key_Home, 0}, {Qt::Key_Right, 1}, {Qt::Key_End, n - 1}, {Qt::Key_Left, n - 2}};
    for (const auto& [k, vart] : lepesek) {
      QTest::keyClick(QApplication::focusWidget(), k);
      QCOMPARE(e.Mutatott(Panel::KMP), std::optional<std::size_t>(vart));
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
    QVERIFY(w->Sor(Panel::KMP).tablaCimke->EpitesLatszik());  // the label as the build's first step had it
  }

  // F5 and F6 start and continue the pane that searched last; Home, End,
  // Left and Right go over its recorded steps; Space holds and releases.
  void theKeyTable() {
    auto& v = w->Visszajatszas();
    w->btKeressBM->setFocus();
    QTest::mouseClick(w->btKeressBM, Qt::LeftButton);  // the lower pane searched last
    const int elsoUtan = w->Allapot().PozBM;
    QVERIFY(w->btTovabbBM->isEnabled());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);  // "Tovább!" of the lower pane
    QVERIFY(w->Allapot().PozBM > elsoUtan);
    QCOMPARE(w->Allapot().HasDbKMP, 0);  // the upper pane untouched
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);  // "Keress!" afresh
    QCOMPARE(w->Allapot().PozBM, elsoUtan);
    const std::size_t n = v.Meret(Panel::BM);
    QVERIFY(n > 3);

    const std::pair<Qt::Key, std::size_t> lepesek[] = {
        {Qt::Key_Home, 0}, {Qt::Key_Right, 1}, {Qt::Key_Right, 2}, {Qt::Key_Left, 1},
        {Qt::Key_End, n - 1}, {Qt::Key_Left, n - 2}, {Qt::Key_Home, 0}, {Qt::Key_Left, 0},
    };
    for (const auto& [k, vart] : lepesek) {
      QTest::keyClick(QApplication::focusWidget(), k);
      QCOMPARE(v.Mutatott(Panel::BM), std::optional<std::size_t>(vart));
    }
    QCOMPARE(v.Mutatott(Panel::KMP), std::nullopt);

    // A search on the upper pane makes it the one the keys act on.
    QTest::mouseClick(w->btKeressKMP, Qt::LeftButton);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
    QCOMPARE(v.Mutatott(Panel::KMP), std::optional<std::size_t>(0));

    QVERIFY(!w->Leptetes().btSzunet->isChecked());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QVERIFY(w->Leptetes().btSzunet->isChecked());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QVERIFY(!w->Leptetes().btSzunet->isChecked());
    QCOMPARE(QApplication::focusWidget(), w->btKeressKMP);
  }

  // Held by Space, a running search takes exactly one step for each Right.
  void rightIsOneStepWhileHeld() {
    auto& v = w->Visszajatszas();
    int lepett = 0;
    connect(&v, &szk::Visszajatszo::lepesMutatva, this, [&](Panel) { ++lepett; });
    w->btKeressKMP->setFocus();
    QTest::keyClick(w->btKeressKMP, Qt::Key_Space);  // held from the first step on
    std::vector<int> latott;
    const auto nyom = [&](Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); };
    QTimer::singleShot(20, this, [&] {
      latott.push_back(lepett);
      nyom(Qt::Key_Right);
      QTimer::singleShot(20, this, [&] {
        latott.push_back(lepett);
        nyom(Qt::Key_Right);
        QTimer::singleShot(20, this, [&] {
          latott.push_back(lepett);
          nyom(Qt::Key_Space);  // released: on to the end
        });
      });
    });
    QTest::keyClick(w->btKeressKMP, Qt::Key_F5);
    QCOMPARE(latott, (std::vector<int>{1, 2, 3}));
    QVERIFY(lepett > 3);
    QVERIFY(!w->Kilepes());
  }

  // From "Keress!" the arrows, Space and the other keys never move the focus
  // onto "Vége" nor press it; Tab reaches it and Alt+V still ends at once.
  void arrowsNeverReachVege() {
    int vege = 0;
    connect(w->bbVege, &QPushButton::clicked, this, [&] { ++vege; });
    for (QPushButton* b : {w->btKeressKMP, w->btKeressBM}) {
      b->setFocus();
      for (Qt::Key k : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Right, Qt::Key_Left,
                        Qt::Key_Up, Qt::Key_Left, Qt::Key_End, Qt::Key_Home}) {
        QTest::keyClick(QApplication::focusWidget(), k);
        QCOMPARE(QApplication::focusWidget(), b);
      }
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    }
    QCOMPARE(vege, 0);
    QVERIFY(!w->Kilepes());
    w->btKeressBM->setFocus();
    QTest::keyClick(w->btKeressBM, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w->bbVege);
    QTest::keyClick(w->windowHandle(), Qt::Key_V, Qt::AltModifier);
    QTRY_VERIFY(w->Kilepes());  // the access key clicks after a short press
  }

  // In a text field the keys that type are the field's own; F5, which
  // types nothing, starts the search there too.
  void textFieldsKeepTheirKeys() {
    w->edMinta->setFocus();
    w->edMinta->setCursorPosition(0);
    QTest::keyClick(w->edMinta, Qt::Key_Right);
    QTest::keyClick(w->edMinta, Qt::Key_Space);
    QCOMPARE(w->edMinta->text(), QStringLiteral("a bc"));
    QTest::keyClick(w->edMinta, Qt::Key_F5);
    QVERIFY(w->Allapot().HasDbKMP > 0);
    QCOMPARE(w->edMinta->text(), QStringLiteral("a bc"));
    QVERIFY(!w->Leptetes().btSzunet->isChecked());
  }

  // After typing into a pane, the presenter's keys still step and start:
  // Page Down and Up step over the recorded steps instead of scrolling,
  // F5 starts; Escape leaves the pane (its mark goes), and Space is the
  // hold again. No key changed the text.
  void keysAfterTypingIntoAPane() {
    std::string sok;
    for (int i = 0; i < 200; ++i) sok += "sor abc\r\n";
    w->mmKMP->SzovegBeallit(sok);
    const szk::GepelesJel& jel = w->Eloadasa().Jel();
    QTest::mouseClick(w->mmKMP->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(QApplication::focusWidget(), w->mmKMP);
    QTest::keyClicks(w->mmKMP, "x");
    sok = std::string("x") + sok;
    QCOMPARE(w->mmKMP->Bajtok(), sok);
    QCOMPARE(jel.Jelolt(), w->mmKMP);
    QTest::keyClick(w->mmKMP, Qt::Key_F5);  // the upper pane: the only one that had a command
    auto& v = w->Visszajatszas();
    const std::size_t n = v.Meret(Panel::KMP);
    QVERIFY(n > 3);
    const int gorgetes = w->mmKMP->verticalScrollBar()->value();
    const std::pair<Qt::Key, std::size_t> lepesek[] = {
        {Qt::Key_PageUp, n - 2}, {Qt::Key_PageUp, n - 3}, {Qt::Key_PageDown, n - 2}};
    for (const auto& [k, vart] : lepesek) {
      QTest::keyClick(w->mmKMP, k);
      QCOMPARE(v.Mutatott(Panel::KMP), std::optional<std::size_t>(vart));
    }
    QCOMPARE(w->mmKMP->verticalScrollBar()->value(), gorgetes);
    QCOMPARE(w->mmKMP->Bajtok(), sok);
    QCOMPARE(QApplication::focusWidget(), w->mmKMP);

    QTest::keyClick(w->mmKMP, Qt::Key_Escape);
    QVERIFY(QApplication::focusWidget() != w->mmKMP);
    QCOMPARE(jel.Jelolt(), nullptr);
    QVERIFY(!w->Kilepes());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QVERIFY(w->Leptetes().btSzunet->isChecked());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_B);
    QVERIFY(!w->Leptetes().btSzunet->isChecked());
    QCOMPARE(w->mmKMP->Bajtok(), sok);
    QVERIFY(!w->Kilepes());
  }

  // The mark follows the focus over every text field, none on a button.
  void theMarkFollowsTheFocus() {
    const szk::GepelesJel& jel = w->Eloadasa().Jel();
    for (QWidget* m : std::initializer_list<QWidget*>{w->edMinta, w->mmBM, w->mmKMP}) {
      m->setFocus();
      QCOMPARE(jel.Jelolt(), m);
      auto* keret = m->findChild<QWidget*>(QStringLiteral("gepelesJel"));
      QVERIFY(keret && keret->isVisible());
      QCOMPARE(keret->geometry(), m->rect());
    }
    w->btKeressKMP->setFocus();
    QCOMPARE(jel.Jelolt(), nullptr);
    QVERIFY(!w->findChild<QWidget*>(QStringLiteral("gepelesJel")));
  }

  // Page Down and Up go to a mode that takes them while it says it used
  // them, and step otherwise.
  void pagingHasOneDispatch() {
    w->btKeressKMP->setFocus();
    QTest::mouseClick(w->btKeressKMP, Qt::LeftButton);
    auto& v = w->Visszajatszas();
    const std::size_t n = v.Meret(Panel::KMP);
    const auto elotte = v.Mutatott(Panel::KMP);
    QStringList lapok;
    bool vesz = true;
    w->Eloadasa().lapozo = [&](bool elore) {
      lapok << (elore ? QStringLiteral("elore") : QStringLiteral("hatra"));
      return vesz;
    };
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
    QCOMPARE(lapok, (QStringList{QStringLiteral("hatra"), QStringLiteral("elore")}));
    QCOMPARE(v.Mutatott(Panel::KMP), elotte);
    vesz = false;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp);
    QCOMPARE(v.Mutatott(Panel::KMP), std::optional<std::size_t>(n - 2));
    w->Eloadasa().lapozo = nullptr;
  }

  // Pictures for a person to look at (with SZK_KEPEK set): the typing
  // mark at 100 % and zoomed, and the keys' help, in both languages.
  void pictures() {
    const QString hova = qEnvironmentVariable("SZK_KEPEK");
    if (hova.isEmpty()) QSKIP("SZK_KEPEK not set");
    for (const char* nyelv : {"hu", "en"}) {
      szk::NyelvBeallit(QString::fromLatin1(nyelv));
      delete w;
      w = new TfmTalalo;
      w->show();
      QVERIFY(QTest::qWaitForWindowExposed(w));
      for (int z : {100, 150}) {
        w->Nagyitas().Beallit(z);
        w->mmKMP->setFocus();
        QTest::qWait(50);
        w->grab().save(hova + QStringLiteral("/gepeles-%1-%2.png").arg(QLatin1String(nyelv)).arg(z));
      }
      szk::BillentyuSugo* s = w->Eloadasa().Sugo();
      s->show();
      QVERIFY(QTest::qWaitForWindowExposed(s));
      QTest::qWait(50);
      s->grab().save(hova + QStringLiteral("/billentyuk-%1.png").arg(QLatin1String(nyelv)));
      s->close();
    }
    szk::NyelvBeallit(QStringLiteral("hu"));
  }

  // F1 shows "Billentyűk": every key in one table, from anywhere, a text
  // field too; F1 or Escape there closes it.
  void helpWindow() {
    w->edMinta->setFocus();
    QTest::keyClick(w->edMinta, Qt::Key_F1);
    szk::BillentyuSugo* s = w->Eloadasa().Sugo();
    QVERIFY(QTest::qWaitForWindowExposed(s));
    QCOMPARE(s->windowTitle(), QStringLiteral("Billentyűk"));
    auto* t = s->findChild<QTableWidget*>();
    QCOMPARE(t->rowCount(), int(szk::Billentyuk().size()));
    QStringList kulcsok;
    for (int i = 0; i < t->rowCount(); ++i) kulcsok << t->item(i, 0)->text();
    const QString mind = kulcsok.join(u'|');
    for (const char* k : {"Page Down", "Page Up", "F5", "F6", "Esc", "F11", "Ctrl+0", "Ctrl+Shift+V", "Alt+H", "Alt+K", "F1"})
      QVERIFY2(mind.contains(QLatin1String(k)), k);
    QCOMPARE(w->edMinta->text(), QStringLiteral("abc"));
    s->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(s));
    QTest::keyClick(s, Qt::Key_Escape);
    QVERIFY(!s->isVisible());
    QVERIFY(!w->Kilepes());
  }

 private:
  TfmTalalo* w = nullptr;
};

int main(int argc, char** argv) {
  szk::Alkalmazas app(argc, argv);
  EloadasTest t;
  return QTest::qExec(&t, argc, argv);
}
#include "eloadas_test.moc"
