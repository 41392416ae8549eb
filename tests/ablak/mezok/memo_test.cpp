// The pane's byte-exact text: typing, pasting, loading, undo and redo keep
// the bytes the searches see in step with what the pane shows, and a
// highlight selects exactly the characters it names.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QApplication>
#include <QMimeData>
#include <QRandomGenerator>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>

#include "ablak/mezok/memo.h"

using szk::Memo;

namespace {

QByteArray B(const std::string& s) { return QByteArray::fromStdString(s); }

// Line breaks in bytes: CR LF, lone CR and lone LF count one each.
int Sortoresek(const std::string& s) {
  int db = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n') ++i;
    db += s[i] == '\r' || s[i] == '\n';
  }
  return db;
}

// Lines enough for the model to keep them in several runs, with every kind
// of break and a hyphen before some.
std::string SokSor(int db) {
  std::string s;
  const char* toresek[] = {"\r\n", "\n", "\r", "-\r\n", "\r\r\n"};
  for (int i = 0; i < db; ++i) s += "sor " + std::to_string(i) + toresek[i % 5];
  return s;
}

// The document's selection as [start, end) in pane positions.
QPair<int, int> Kijeloles(const Memo& m) {
  return {m.textCursor().selectionStart(), m.textCursor().selectionEnd()};
}

}  // namespace

class MemoTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    m = new Memo;
    m->resize(400, 200);
    m->show();
    QVERIFY(QTest::qWaitForWindowExposed(m));
    m->setFocus();
  }
  void cleanup() { delete m; }

  void typedLineBreakIsCrLf() {
    QTest::keyClicks(m, "ab");
    QTest::keyClick(m, Qt::Key_Return);
    QTest::keyClicks(m, "cd");
    QTest::keyClick(m, Qt::Key_Enter, Qt::KeypadModifier);
    QTest::keyClick(m, Qt::Key_Return, Qt::ShiftModifier);
    QCOMPARE(B(m->Bajtok()), QByteArray("ab\r\ncd\r\n\r\n"));
    QCOMPARE(m->document()->blockCount(), 4);
  }

  void accentsAndMissingCharacters() {
    // ő and ű are Windows-1250 letters; the emoji and the CJK sign are not.
    for (const QString& t : {QStringLiteral("ő"), QStringLiteral("ű"), QStringLiteral("😀"),
                             QStringLiteral("中"), QStringLiteral("\u00a0")})
      QTest::sendKeyEvent(QTest::Click, m, Qt::Key_unknown, t, Qt::NoModifier);
    QCOMPARE(B(m->Bajtok()), QByteArray("\xf5\xfb??\xa0"));
    QCOMPARE(m->document()->toRawText(), QStringLiteral("őű??\u00a0"));
  }

  void pasteNormalisesBreaksAndCharacters() {
    QTest::keyClicks(m, "<>");
    QTest::keyClick(m, Qt::Key_Left);
    QMimeData adat;
    adat.setText(QStringLiteral("x\ny\r\nz\rw\u2029€😀"));
    QApplication::clipboard()->setMimeData(new QMimeData);  // keep the clipboard ours
    QApplication::clipboard()->setText(adat.text());
    m->paste();
    QCOMPARE(B(m->Bajtok()), QByteArray("<x\r\ny\r\nz\r\nw\r\n\x80?>"));
    QCOMPARE(B(m->DokumentumSzovege()), B(m->Bajtok()));
    // One undo step takes the whole paste back.
    m->Visszavon();
    QCOMPARE(B(m->Bajtok()), QByteArray("<>"));
  }

  void loadedBreaksStayAsTheyCame() {
    const std::string s = "egy\r\nketto\nharom\rnegy\r\r\n\n-\r\nvege\n";
    m->SzovegBeallit(s);
    QCOMPARE(B(m->Bajtok()), B(s));
    QCOMPARE(B(m->DokumentumSzovege()), B(s));
    QCOMPARE(m->document()->blockCount(), 9);
    // Typing in the middle changes only what was typed.
    QTextCursor c(m->document()->findBlockByNumber(2));
    c.movePosition(QTextCursor::EndOfBlock);
    m->setTextCursor(c);
    QTest::keyClicks(m, "X");
    QTest::keyClick(m, Qt::Key_Return);
    std::string vart = s;
    vart.insert(vart.find("\rnegy"), "X\r\n");
    QCOMPARE(B(m->Bajtok()), B(vart));
    QCOMPARE(B(m->DokumentumSzovege()), B(vart));
    // Undo and redo restore the loaded breaks byte for byte.
    m->Visszavon();
    m->Visszavon();
    QCOMPARE(B(m->Bajtok()), B(s));
    m->Ujra();
    m->Ujra();
    QCOMPARE(B(m->Bajtok()), B(vart));
  }

  // Deleting what stood between a lone CR and a lone LF leaves CR LF: one
  // break, as the bytes would be read anew; undo brings both back.
  void loneCrAndLfThatMeetBecomeOneBreak() {
    m->SzovegBeallit("a\rX\nb");
    QTextCursor c(m->document()->findBlockByNumber(1));
    m->setTextCursor(c);
    QTest::keyClick(m, Qt::Key_Delete);
    QCOMPARE(B(m->Bajtok()), QByteArray("a\r\nb"));
    QCOMPARE(m->document()->blockCount(), 2);
    QCOMPARE(B(m->DokumentumSzovege()), QByteArray("a\r\nb"));
    m->Elenged();  // the key made the caret the user's: a step's range is drawn beside it
    m->Kijelol(2, 2);  // the CR and the LF: one pane break
    QCOMPARE(m->textCursor().selectedText(), QString(QChar::ParagraphSeparator));
    QVERIFY(m->Visszavon());
    QCOMPARE(B(m->Bajtok()), QByteArray("a\rX\nb"));
    QCOMPARE(m->document()->blockCount(), 3);
  }

  void loadIsOneUndoStep() {
    QTest::keyClicks(m, "typed");
    m->SzovegBeallit("a\nb\rc");
    QCOMPARE(B(m->Bajtok()), QByteArray("a\nb\rc"));
    m->Visszavon();
    QCOMPARE(B(m->Bajtok()), QByteArray("typed"));
    m->Ujra();
    QCOMPARE(B(m->Bajtok()), QByteArray("a\nb\rc"));
  }

  // The history keeps at most its budget of replaced bytes: the oldest loads
  // go, the latest can always be undone, and undo and redo still agree with
  // the text they lead to.
  void undoHistoryStaysWithinItsBudget() {
    m->TortenetKeret(2500);
    const std::string t[] = {std::string(1000, 'a'), std::string(1000, 'b'),
                             std::string(1000, 'c'), std::string(1000, 'd'),
                             std::string(3000, 'e')};
    for (const std::string& x : t) {
      m->SzovegBeallit(x);
      QVERIFY(m->TortenetBajt() <= 2500);
    }
    // Kept: the loads of "d" (which replaced "c") and of "e".
    QCOMPARE(m->TortenetBajt(), std::size_t(2000));
    QVERIFY(m->Visszavon());
    QCOMPARE(B(m->Bajtok()), QByteArray(t[3].c_str()));
    QVERIFY(m->Visszavon());
    QCOMPARE(B(m->Bajtok()), QByteArray(t[2].c_str()));
    QVERIFY(!m->Visszavon());  // "b" and the earlier ones are gone
    // What was undone is redone all the way.
    QVERIFY(m->Ujra());
    QVERIFY(m->Ujra());
    QCOMPARE(B(m->Bajtok()), QByteArray(t[4].c_str()));
    QVERIFY(!m->Ujra());
    // A load bigger than the budget can still be undone.
    m->TortenetKeret(100);
    m->SzovegBeallit(t[0]);
    QCOMPARE(m->TortenetBajt(), std::size_t(3000));
    QVERIFY(m->Visszavon());
    QCOMPARE(B(m->Bajtok()), QByteArray(t[4].c_str()));
    QVERIFY(!m->Visszavon());
    QCOMPARE(m->DokumentumSzovege(), m->Bajtok());
  }

  // A highlighted CR and a highlighted LF are drawn differently, each the
  // same whether it stands alone or in a CR LF; the text stays as it is.
  void highlightedBreakBytesAreDrawnApart() {
    const auto kep = [&](const char* szoveg, int start) {
      m->SzovegBeallit(szoveg);
      m->Kijelol(start, 1);
      m->viewport()->repaint();
      return m->viewport()->grab().toImage();
    };
    const QImage crlfCR = kep("a\r\nb", 2), crlfLF = kep("a\r\nb", 3);
    const QImage cr = kep("a\rb", 2), lf = kep("a\nb", 2);
    const QImage crlf = [&] {
      m->SzovegBeallit("a\r\nb");
      m->Kijelol(2, 2);
      m->viewport()->repaint();
      return m->viewport()->grab().toImage();
    }();
    QVERIFY(crlfCR != crlfLF);
    QVERIFY(crlf != crlfCR && crlf != crlfLF);
    QCOMPARE(crlfCR, cr);
    QCOMPARE(crlfLF, lf);
    QCOMPARE(B(m->Bajtok()), QByteArray("a\r\nb"));
    QCOMPARE(m->DokumentumSzovege(), m->Bajtok());
  }

  // A step from the CR of a CR LF to its LF selects the same place: the
  // mark must still be painted anew, as the screen shows it.
  void stepFromCrToLfRepaintsTheMark_data() {
    QTest::addColumn<bool>("gepelt");
    QTest::newRow("untouched") << false;
    QTest::newRow("caret taken") << true;  // the highlight drawn beside the caret
  }
  void stepFromCrToLfRepaintsTheMark() {
    QFETCH(bool, gepelt);
    const auto kepernyo = [&] {
      QTest::qWait(30);
      return m->screen()->grabWindow(m->winId()).toImage();
    };
    m->SzovegBeallit("abaab\r\naba4");
    if (gepelt) QTest::keyClick(m, Qt::Key_End);
    m->clearFocus();
    m->Kijelol(7, 1);  // the LF, shown first
    const QImage lf = kepernyo();
    m->Kijelol(6, 1);  // the CR
    const QImage cr = kepernyo();
    QVERIFY(!lf.isNull());
    QVERIFY(cr != lf);
    m->Kijelol(7, 1);  // the LF again, live
    QCOMPARE(kepernyo(), lf);
  }

  void deletingABreakRemovesAllItsBytes() {
    m->SzovegBeallit("ab\r\ncd\nef");
    QTextCursor c(m->document()->findBlockByNumber(1));
    m->setTextCursor(c);
    QTest::keyClick(m, Qt::Key_Backspace);  // the CR LF
    QCOMPARE(B(m->Bajtok()), QByteArray("abcd\nef"));
    QTest::keyClick(m, Qt::Key_End);
    QTest::keyClick(m, Qt::Key_Delete);  // the LF
    QCOMPARE(B(m->Bajtok()), QByteArray("abcdef"));
  }

  void highlightSelectsExactlyThePositions_data() {
    QTest::addColumn<QByteArray>("szoveg");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("hossz");
    QTest::addColumn<int>("dokKezdet");
    QTest::addColumn<int>("dokVeg");
    // Text "ab" CR LF "c" LF "d" CR "e": pane a b ¶ c ¶ d ¶ e.
    const QByteArray t("ab\r\nc\nd\re");
    QTest::newRow("one_char") << t << 2 << 1 << 1 << 2;
    QTest::newRow("caret_before") << t << 2 << 0 << 1 << 1;
    QTest::newRow("over_crlf") << t << 2 << 4 << 1 << 4;
    QTest::newRow("cr_alone_selects_the_break") << t << 3 << 1 << 2 << 3;
    QTest::newRow("lf_of_crlf_selects_the_break") << t << 4 << 1 << 2 << 3;
    QTest::newRow("lone_lf") << t << 6 << 1 << 4 << 5;
    QTest::newRow("lone_cr") << t << 8 << 1 << 6 << 7;
    QTest::newRow("whole_text") << t << 1 << 9 << 0 << 8;
    QTest::newRow("caret_after_text") << t << 10 << 0 << 8 << 8;
    QTest::newRow("past_the_end") << t << 8 << 50 << 6 << 8;
  }

  void highlightSelectsExactlyThePositions() {
    QFETCH(QByteArray, szoveg);
    QFETCH(int, start);
    QFETCH(int, hossz);
    QFETCH(int, dokKezdet);
    QFETCH(int, dokVeg);
    m->SzovegBeallit(szoveg.toStdString());
    m->Kijelol(start, hossz);
    QCOMPARE(Kijeloles(*m), qMakePair(dokKezdet, dokVeg));
    QCOMPARE(m->textCursor().position(), dokKezdet);  // the start is what stays in view
    QVERIFY(m->hasFocus());
  }

  // A highlight leaves the focus where it is, and shows in the focused
  // colours in a pane without the focus.
  void highlightShowsWithoutTheFocus() {
    QWidget ablak;
    auto* masik = new QLineEdit(&ablak);
    auto* p = new Memo(&ablak);
    p->setGeometry(0, 30, 400, 150);
    ablak.resize(400, 200);
    ablak.show();
    ablak.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&ablak));
    masik->setFocus();
    p->SzovegBeallit("abcdefgh");
    p->Kijelol(3, 4);
    QCOMPARE(QApplication::focusWidget(), masik);
    QCOMPARE(Kijeloles(*p), qMakePair(2, 6));
    const QColor kiemeles = p->palette().color(QPalette::Active, QPalette::Highlight);
    QCOMPARE(p->palette().color(QPalette::Inactive, QPalette::Highlight), kiemeles);
    QCOMPARE(p->palette().color(QPalette::Inactive, QPalette::HighlightedText),
             p->palette().color(QPalette::Active, QPalette::HighlightedText));
    const QImage kep = p->viewport()->grab().toImage();
    int db = 0;
    for (int y = 0; y < kep.height(); ++y)
      for (int x = 0; x < kep.width(); ++x) db += kep.pixelColor(x, y) == kiemeles;
    const int cella = QFontMetrics(p->font()).horizontalAdvance(u'x') * QFontMetrics(p->font()).height();
    QVERIFY2(db >= 2 * cella, qPrintable(QStringLiteral("%1 pixels, a cell %2").arg(db).arg(cella)));
  }

  // A highlight changes the pane's selection once, however far it moves, and
  // brings its start into view: above, below, and when its end lies far
  // past the bottom.
  void highlightUpdatesTheSelectionOnceAndShowsItsStart() {
    std::string s;
    for (int i = 0; i < 400; ++i) s += "sor " + std::to_string(i) + "\r\n";
    m->SzovegBeallit(s);
    const auto start = [&](int sor) { return std::int32_t(s.find("sor " + std::to_string(sor) + "\r")) + 1; };
    struct Eset {
      int sor, hossz;
    };
    for (const Eset e : {Eset{300, 3}, Eset{20, 5}, Eset{350, 3}, Eset{100, 2000}, Eset{0, 4}}) {
      QSignalSpy valtas(m, &QPlainTextEdit::selectionChanged);
      m->Kijelol(start(e.sor), e.hossz);
      QCOMPARE(valtas.count(), 1);
      const QRect kurzor = m->cursorRect();
      QVERIFY2(m->viewport()->rect().contains(kurzor.center()), qPrintable(QString::number(e.sor)));
      QCOMPARE(m->textCursor().position(), m->textCursor().selectionStart());
    }
  }

  void highlightAfterTheTextShrankEndsAtTheEnd() {
    m->SzovegBeallit("abcdef");
    m->SzovegBeallit("ab");
    m->Kijelol(2, 5);
    QCOMPARE(Kijeloles(*m), qMakePair(1, 2));
    m->Kijelol(6, 1);
    QCOMPARE(Kijeloles(*m), qMakePair(2, 2));
  }

  void longLineIsSplitOnlyInThePane() {
    std::string s;
    for (int i = 0; i < 2000; ++i) s += "hosszu ";
    s += "\r\nvege";
    m->SzovegBeallit(s);
    QCOMPARE(B(m->Bajtok()), B(s));
    QVERIFY(m->document()->blockCount() > 5);
    for (QTextBlock b = m->document()->begin(); b.isValid(); b = b.next())
      QVERIFY(b.length() <= szk::kMaxSorHossz + 1);
    // A range ending at a soft break does not take the break.
    m->Kijelol(int(m->document()->firstBlock().length()) - 1, 1);
    QCOMPARE(m->textCursor().selectedText().size(), 1);
    // Positions still count the text's characters only.
    const int vege = int(s.size()) - 3;
    m->Kijelol(vege, 4);
    QCOMPARE(m->textCursor().selectedText(), QStringLiteral("vege"));
    // Typing on a split line keeps the text exact.
    QTextCursor c(m->document()->findBlockByNumber(2));
    m->setTextCursor(c);
    QTest::keyClicks(m, "Z");
    QCOMPARE(m->Bajtok().size(), s.size() + 1);
    QCOMPARE(B(m->DokumentumSzovege()), B(m->Bajtok()));
  }

  // Dragging the pane's own text: breaks between the two places stay as
  // they came; the moved text's own breaks count as pasted ones.
  void dragWithinThePaneKeepsOtherBreaks_data() {
    QTest::addColumn<QByteArray>("szoveg");
    QTest::addColumn<int>("tol");
    QTest::addColumn<int>("ig");
    QTest::addColumn<int>("cel");
    QTest::addColumn<bool>("mozgat");
    QTest::addColumn<QByteArray>("vart");
    QTest::newRow("move_to_the_end") << QByteArray("ab\ncd\ref") << 0 << 1 << 8 << true
                                     << QByteArray("b\ncd\refa");
    QTest::newRow("move_to_the_start") << QByteArray("ab\ncd\ref") << 7 << 8 << 0 << true
                                       << QByteArray("fab\ncd\re");
    QTest::newRow("copy") << QByteArray("ab\ncd\ref") << 0 << 2 << 8 << false
                          << QByteArray("ab\ncd\refab");
    QTest::newRow("moved_break_becomes_typed") << QByteArray("ab\ncd\nef") << 1 << 4 << 8 << true
                                               << QByteArray("ad\nefb\r\nc");
    QTest::newRow("onto_itself") << QByteArray("ab\ncd") << 0 << 3 << 2 << true
                                 << QByteArray("ab\ncd");
    // Taking X out joins the lone CR and LF into one break: the place to
    // drop at moves with it.
    QTest::newRow("target_after_a_join") << QByteArray("a\rX\nbc") << 2 << 3 << 6 << true
                                         << QByteArray("a\r\nbcX");
    QTest::newRow("target_inside_after_a_join") << QByteArray("a\rX\nbcd") << 2 << 3 << 6 << true
                                                << QByteArray("a\r\nbcXd");
  }
  void dragWithinThePaneKeepsOtherBreaks() {
    QFETCH(QByteArray, szoveg);
    QFETCH(int, tol);
    QFETCH(int, ig);
    QFETCH(int, cel);
    QFETCH(bool, mozgat);
    QFETCH(QByteArray, vart);
    m->SzovegBeallit(szoveg.toStdString());
    m->Athelyez(tol, ig, cel, mozgat);
    QCOMPARE(B(m->Bajtok()), vart);
    QCOMPARE(B(m->DokumentumSzovege()), vart);
    if (vart != szoveg) {
      QVERIFY(m->Visszavon());  // a move is one undo step
      QCOMPARE(B(m->Bajtok()), szoveg);
    }
  }

  // Soft breaks are no characters: dragging or copying across one takes
  // none along, and Backspace and Delete pass over one.
  void softBreaksAreNotCharacters() {
    const std::string s = std::string(2000, 'x') + std::string(500, 'y');
    m->SzovegBeallit(s);
    QCOMPARE(m->document()->blockCount(), 2);
    QTextCursor c(m->document());
    c.setPosition(1995);
    c.setPosition(2006, QTextCursor::KeepAnchor);  // 5 x, the soft break, 5 y
    m->setTextCursor(c);
    m->copy();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("xxxxxyyyyy"));
    m->Athelyez(1995, 2006, 2501, true);
    QCOMPARE(B(m->Bajtok()), B(std::string(1995, 'x') + std::string(495, 'y') + "xxxxxyyyyy"));
    m->SzovegBeallit(s);
    m->setTextCursor(QTextCursor(m->document()->findBlockByNumber(1)));
    QTest::keyClick(m, Qt::Key_Backspace);
    QCOMPARE(B(m->Bajtok()), B(std::string(1999, 'x') + std::string(500, 'y')));
    QTRY_COMPARE(m->document()->blockCount(), 2);
    QTextCursor v(m->document()->firstBlock());
    v.movePosition(QTextCursor::EndOfBlock);
    m->setTextCursor(v);
    QTest::keyClick(m, Qt::Key_Delete);
    QCOMPARE(m->Bajtok().size(), std::size_t(2498));
    QCOMPARE(B(m->DokumentumSzovege()), B(m->Bajtok()));
  }

  // Emptying the soft-cut lines between a lone CR and a lone LF leaves one
  // CR LF break and no empty soft lines.
  void emptiedSoftLinesGo() {
    m->SzovegBeallit("a\r" + std::string(2500, 'x') + "\nb");
    QCOMPARE(m->document()->blockCount(), 4);
    QTextCursor c(m->document()->findBlockByNumber(1));
    c.setPosition(c.position() + 2000 + 1 + 500, QTextCursor::KeepAnchor);
    m->setTextCursor(c);
    QTest::keyClick(m, Qt::Key_Delete);
    QCOMPARE(B(m->Bajtok()), QByteArray("a\r\nb"));
    QCOMPARE(m->document()->blockCount(), 2);
  }

  // A pasted line too long for the pane is cut softly like a loaded one.
  void pastedLongLineIsSplit() {
    QString hosszu;
    for (int i = 0; i < 1000; ++i) hosszu += QStringLiteral("szo ");
    m->Beszur(hosszu);
    QTRY_VERIFY(m->document()->blockCount() > 1);
    for (QTextBlock b = m->document()->begin(); b.isValid(); b = b.next())
      QVERIFY(b.length() <= szk::kMaxSorHossz + 1);
    QCOMPARE(B(m->Bajtok()), hosszu.toLatin1());
    QCOMPARE(B(m->DokumentumSzovege()), hosszu.toLatin1());
    QCOMPARE(m->textCursor().position(), m->document()->characterCount() - 1);  // still at the end
    QVERIFY(m->Visszavon());
    QCOMPARE(B(m->Bajtok()), QByteArray());
  }

  // The first key after a load, with the other pane given the same text:
  // the other pane and a snapshot taken before keep the loaded bytes, and
  // undo and redo go between the two exactly.
  void firstEditAfterALoadLeavesTheSharedText() {
    const std::string s = SokSor(3000);
    Memo masik;
    m->SzovegBeallit(s, &masik);
    const szk::Pillanatkep kep = m->Szoveg();
    QCOMPARE(masik.Szoveg(), kep);  // shared, not copied
    QTextCursor c(m->document());
    c.setPosition(m->document()->characterCount() / 2);
    m->setTextCursor(c);
    QTest::keyClicks(m, "xy");
    const std::string most = m->Bajtok();
    QCOMPARE(most.size(), s.size() + 2);
    std::size_t i = 0;
    while (i < s.size() && most[i] == s[i]) ++i;
    QCOMPARE(B(most.substr(i, 2)), QByteArray("xy"));
    QCOMPARE(B(most.substr(0, i) + most.substr(i + 2)), B(s));
    QCOMPARE(B(m->DokumentumSzovege()), B(most));
    QCOMPARE(B(*kep), B(s));
    QCOMPARE(B(masik.Bajtok()), B(s));
    QVERIFY(m->Visszavon());
    QCOMPARE(B(m->Bajtok()), B(s));
    QVERIFY(m->Ujra());
    QCOMPARE(B(m->Bajtok()), B(most));
    QCOMPARE(B(masik.Bajtok()), B(s));
  }

  // Edits whose ranges span many of the model's runs: a paste over half the
  // text, a deletion across it, a typed break; undone and redone in turn,
  // every state byte for byte and line for line.
  void undoAndRedoAcrossManyLines() {
    const std::string s = SokSor(2000);
    m->SzovegBeallit(s);
    const int n = m->document()->characterCount() - 1;
    std::vector<std::string> allapotok{s};
    const auto kijelol = [&](int tol, int ig) {
      QTextCursor c(m->document());
      c.setPosition(tol);
      c.setPosition(ig, QTextCursor::KeepAnchor);
      m->setTextCursor(c);
    };
    kijelol(n / 4, 3 * n / 4);
    m->Beszur(QStringLiteral("be\nszúrt"));
    allapotok.push_back(m->Bajtok());
    kijelol(10, m->document()->characterCount() - 11);
    QTest::keyClick(m, Qt::Key_Delete);
    allapotok.push_back(m->Bajtok());
    QTest::keyClick(m, Qt::Key_Return);
    allapotok.push_back(m->Bajtok());
    QVERIFY(allapotok[2].size() < 40);
    QCOMPARE(allapotok[3].size(), allapotok[2].size() + 2);
    for (int k = 0; k < 2; ++k) {
      for (int i = int(allapotok.size()) - 2; i >= 0; --i) {
        QVERIFY(m->Visszavon());
        QCOMPARE(B(m->Bajtok()), B(allapotok[std::size_t(i)]));
        QCOMPARE(B(m->DokumentumSzovege()), B(m->Bajtok()));
        QCOMPARE(m->document()->blockCount(), Sortoresek(m->Bajtok()) + 1);
      }
      for (std::size_t i = 1; i < allapotok.size(); ++i) {
        QVERIFY(m->Ujra());
        QCOMPARE(B(m->Bajtok()), B(allapotok[i]));
        QCOMPARE(B(m->DokumentumSzovege()), B(m->Bajtok()));
        QCOMPARE(m->document()->blockCount(), Sortoresek(m->Bajtok()) + 1);
      }
    }
  }

  void snapshotSurvivesEdits() {
    m->SzovegBeallit("abc");
    const szk::Pillanatkep kep = m->Szoveg();
    QTest::keyClicks(m, "xyz");
    QCOMPARE(B(*kep), QByteArray("abc"));
    QCOMPARE(B(m->Bajtok()), QByteArray("xyzabc"));
  }

  // Random typing, pasting, deleting, undo and redo over a loaded text with
  // every kind of break: the model always equals what the document holds.
  // The long text spans several of the model's runs, so edits meet their
  // boundaries.
  void randomEditsKeepModelInStep_data() {
    QTest::addColumn<QByteArray>("eredetiSzoveg");
    QTest::addColumn<int>("lepesek");
    QTest::newRow("short") << QByteArray("alfa\nbeta\r\ngamma\rdelta-\r\neps\n\nzeta") << 1500;
    QTest::newRow("many_runs") << QByteArray::fromStdString(SokSor(700)) << 400;
  }
  void randomEditsKeepModelInStep() {
    QFETCH(QByteArray, eredetiSzoveg);
    QFETCH(int, lepesek);
    QRandomGenerator g(42);
    const std::string eredeti = eredetiSzoveg.toStdString();
    m->SzovegBeallit(eredeti);
    const QString darabok[] = {QStringLiteral("x"), QStringLiteral("ő"), QStringLiteral("\n"),
                               QStringLiteral("a\r\nb"), QStringLiteral("c\nd\re"),
                               QStringLiteral("😀")};
    for (int lepes = 0; lepes < lepesek; ++lepes) {
      const int n = m->document()->characterCount() - 1;
      QTextCursor c(m->document());
      c.setPosition(int(g.bounded(n + 1)));
      const int muvelet = int(g.bounded(7));
      if (muvelet <= 1) {
        c.setPosition(int(g.bounded(n + 1)), QTextCursor::KeepAnchor);
        m->setTextCursor(c);
        m->Beszur(darabok[g.bounded(6)]);
      } else if (muvelet == 2) {
        c.setPosition(int(g.bounded(n + 1)), QTextCursor::KeepAnchor);
        m->setTextCursor(c);
        QTest::keyClick(m, Qt::Key_Delete);
      } else if (muvelet == 3) {
        m->setTextCursor(c);
        QTest::keyClick(m, Qt::Key_Backspace);
      } else if (muvelet == 4) {
        m->setTextCursor(c);
        QTest::keyClick(m, Qt::Key_Return);
      } else if (muvelet == 5) {
        m->Visszavon();
      } else {
        m->Ujra();
      }
      if (muvelet < 5) {
        // Every edit is undone and redone exactly.
        const std::string utana = m->Bajtok();
        QVERIFY(m->Visszavon());
        QCOMPARE(B(m->DokumentumSzovege()), B(m->Bajtok()));
        QVERIFY(m->Ujra());
        QCOMPARE(B(m->Bajtok()), B(utana));
      }
      QCOMPARE(B(m->Bajtok()), B(m->DokumentumSzovege()));
      QCOMPARE(m->document()->blockCount(), Sortoresek(m->Bajtok()) + 1);
    }
    // Undoing every step leads back to the loaded text, byte for byte, and
    // redoing them all to the newest state.
    while (m->Ujra()) {
    }
    const std::string vegul = m->Bajtok();
    while (m->Visszavon()) QCOMPARE(B(m->DokumentumSzovege()), B(m->Bajtok()));
    QCOMPARE(B(m->Bajtok()), QByteArray());  // before the load
    m->Ujra();
    QCOMPARE(B(m->Bajtok()), B(eredeti));
    while (m->Ujra()) {
    }
    QCOMPARE(B(m->Bajtok()), B(vegul));
  }

 private:
  Memo* m = nullptr;
};

QTEST_MAIN(MemoTest)
#include "memo_test.moc"
