// The presenter's keys: taken before the focused button sees them, so the
// focus never moves and Space never presses a button; in a text field only
// the keys that type nothing; Escape leaves a text field; each key calls
// its own action.
#include "ablak/alap/eloado.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace szk {

class EloadoTest : public QObject {
  Q_OBJECT

 private slots:
  void EveryKeyItsAction();
  void ArrowsNeverMoveTheFocusOntoVege();
  void TextFieldsAndModifiersKeepTheirKeys();
  void KeysThatTypeNothingWorkInATextField();
  void EscapeLeavesATextField();
};

namespace {

struct Ablak {
  QWidget w;
  QLineEdit* ed = new QLineEdit(&w);
  QPushButton* keress = new QPushButton(QStringLiteral("Keress!"), &w);
  QPushButton* vege = new QPushButton(QStringLiteral("&Vége"), &w);
  QStringList hivasok;
  int vegeKatt = 0;
  Eloado eloado{&w,
                {[this] { hivasok << QStringLiteral("szunet"); },
                 [this] { hivasok << QStringLiteral("lepes"); },
                 [this] { hivasok << QStringLiteral("vissza"); },
                 [this] { hivasok << QStringLiteral("elso"); },
                 [this] { hivasok << QStringLiteral("utolso"); },
                 [this] { hivasok << QStringLiteral("keress"); },
                 [this] { hivasok << QStringLiteral("tovabb"); },
                 [this] { hivasok << QStringLiteral("elore"); },
                 [this] { hivasok << QStringLiteral("hatra"); },
                 [this] { hivasok << QStringLiteral("sugo"); }}};
  Ablak() {
    ed->setGeometry(0, 0, 100, 22);
    keress->setGeometry(0, 30, 60, 30);
    vege->setGeometry(70, 30, 60, 30);
    QObject::connect(vege, &QPushButton::clicked, &w, [this] { ++vegeKatt; });
    w.resize(200, 100);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.activateWindow();
  }
};

}  // namespace

void EloadoTest::EveryKeyItsAction() {
  Ablak a;
  a.keress->setFocus();
  const std::pair<Qt::Key, const char*> kulcsok[] = {
      {Qt::Key_Space, "szunet"}, {Qt::Key_Right, "lepes"}, {Qt::Key_Left, "vissza"},
      {Qt::Key_Home, "elso"},    {Qt::Key_End, "utolso"},  {Qt::Key_F5, "keress"},
      {Qt::Key_F6, "tovabb"},    {Qt::Key_PageDown, "elore"}, {Qt::Key_PageUp, "hatra"},
      {Qt::Key_F1, "sugo"},      {Qt::Key_B, "szunet"},     {Qt::Key_Period, "szunet"},
  };
  for (const auto& [k, mi] : kulcsok) {
    a.hivasok.clear();
    QTest::keyClick(a.keress, k);
    QCOMPARE(a.hivasok, QStringList{QString::fromLatin1(mi)});
  }
  // A remote's "start from here".
  a.hivasok.clear();
  QTest::keyClick(a.keress, Qt::Key_F5, Qt::ShiftModifier);
  QCOMPARE(a.hivasok, QStringList{QStringLiteral("keress")});
}

void EloadoTest::ArrowsNeverMoveTheFocusOntoVege() {
  Ablak a;
  a.keress->setFocus();
  for (Qt::Key k : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Right, Qt::Key_Space, Qt::Key_Space})
    QTest::keyClick(QApplication::focusWidget(), k);
  QCOMPARE(QApplication::focusWidget(), a.keress);
  QCOMPARE(a.vegeKatt, 0);
  // Tab still reaches "Vége", and a key pressed there is its own again
  // only for what it means to a button: Space there is the hold.
  QTest::keyClick(a.keress, Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), a.vege);
  QTest::keyClick(a.vege, Qt::Key_Space);
  QCOMPARE(a.vegeKatt, 0);
  QCOMPARE(a.hivasok.count(QStringLiteral("szunet")), 3);
}

void EloadoTest::TextFieldsAndModifiersKeepTheirKeys() {
  Ablak a;
  a.ed->setText(QStringLiteral("abc"));
  a.ed->setFocus();
  a.ed->setCursorPosition(0);
  QTest::keyClick(a.ed, Qt::Key_Right);
  QTest::keyClick(a.ed, Qt::Key_Space);
  QTest::keyClick(a.ed, Qt::Key_End);
  QCOMPARE(a.ed->text(), QStringLiteral("a bc"));
  QCOMPARE(a.ed->cursorPosition(), 4);
  QVERIFY(a.hivasok.isEmpty());
  a.keress->setFocus();
  QTest::keyClick(a.keress, Qt::Key_Right, Qt::ControlModifier);
  QVERIFY(a.hivasok.isEmpty());
}

// In a text field the keys that type nothing are the presenter's; the
// ones that type are the field's, so no text changes that was not typed.
void EloadoTest::KeysThatTypeNothingWorkInATextField() {
  Ablak a;
  a.ed->setText(QStringLiteral("abc"));
  a.ed->setFocus();
  a.ed->setCursorPosition(1);
  const std::pair<Qt::Key, const char*> kulcsok[] = {
      {Qt::Key_PageDown, "elore"}, {Qt::Key_PageUp, "hatra"}, {Qt::Key_F5, "keress"},
      {Qt::Key_F6, "tovabb"},      {Qt::Key_F1, "sugo"},
  };
  for (const auto& [k, mi] : kulcsok) {
    a.hivasok.clear();
    QTest::keyClick(a.ed, k);
    QCOMPARE(a.hivasok, QStringList{QString::fromLatin1(mi)});
    QCOMPARE(a.ed->text(), QStringLiteral("abc"));
    QCOMPARE(a.ed->cursorPosition(), 1);
    QCOMPARE(QApplication::focusWidget(), a.ed);
  }
  a.hivasok.clear();
  for (Qt::Key k : {Qt::Key_B, Qt::Key_Period, Qt::Key_Space}) QTest::keyClick(a.ed, k);
  QCOMPARE(a.ed->text(), QStringLiteral("ab. bc"));
  QVERIFY(a.hivasok.isEmpty());
}

// Escape leaves the text field, and Space is the hold again; on a button
// Escape is not the presenter's.
void EloadoTest::EscapeLeavesATextField() {
  Ablak a;
  a.ed->setText(QStringLiteral("abc"));
  a.ed->setFocus();
  QTest::keyClick(a.ed, Qt::Key_Escape);
  QVERIFY(QApplication::focusWidget() != a.ed);
  QVERIFY(Eloado::Aktiv(QApplication::focusWidget()));
  QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &a.w, Qt::Key_Space);
  QCOMPARE(a.hivasok, QStringList{QStringLiteral("szunet")});
  QCOMPARE(a.ed->text(), QStringLiteral("abc"));
  a.keress->setFocus();
  QTest::keyClick(a.keress, Qt::Key_Escape);
  QCOMPARE(QApplication::focusWidget(), a.keress);
}

}  // namespace szk

QTEST_MAIN(szk::EloadoTest)
#include "eloado_test.moc"
