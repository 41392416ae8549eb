#include "ablak/mezok/memo.h"

#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

#include "ablak/mezok/belso/memo_seged.h"
#include "szovegbe/kodlap.h"

// Input into the pane: keys, input methods, pasting, dragging and the
// context menu.
namespace szk {

using memo::Nezet;

void Memo::keyPressEvent(QKeyEvent* e) {
  if (isReadOnly()) return QPlainTextEdit::keyPressEvent(e);
  // Any key but copying, or a modifier alone, is the user's: it goes to
  // the user's caret.
  const bool modosito = e->key() == Qt::Key_Shift || e->key() == Qt::Key_Control ||
                        e->key() == Qt::Key_Alt || e->key() == Qt::Key_Meta ||
                        e->key() == Qt::Key_AltGr;
  if (!modosito && !e->matches(QKeySequence::Copy)) Atvesz();
  if (e->matches(QKeySequence::Undo)) return void(Visszavon());
  if (e->matches(QKeySequence::Redo)) return void(Ujra());
  const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
  const auto mod = e->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
  if (enter && mod == Qt::NoModifier) {
    egyesithet_ = false;  // a line break is a step of its own
    Beszur(QStringLiteral("\n"));
    return;
  }
  // A soft break is no character: Backspace and Delete pass over it to the
  // character beyond.
  if ((e->key() == Qt::Key_Backspace || e->key() == Qt::Key_Delete) &&
      e->modifiers() == Qt::NoModifier && !textCursor().hasSelection()) {
    QTextCursor c = textCursor();
    const int sor = c.blockNumber();
    const bool hatra = e->key() == Qt::Key_Backspace;
    if (hatra && c.atBlockStart() && sor > 0 && terkep_.Elotte(sor) == Sortores::Puha)
      c.movePosition(QTextCursor::PreviousCharacter);
    else if (!hatra && c.atBlockEnd() && sor + 1 < terkep_.SorDb() &&
             terkep_.Elotte(sor + 1) == Sortores::Puha)
      c.movePosition(QTextCursor::NextCharacter);
    setTextCursor(c);
  }
  const QString t = e->text();
  const QString tiszta = Tisztit(t);
  const bool gepel = !t.isEmpty() && t.front().isPrint();
  if (tiszta != t) {
    QKeyEvent masik(e->type(), e->key(), e->modifiers(), tiszta, e->isAutoRepeat(),
                    ushort(e->count()));
    QPlainTextEdit::keyPressEvent(&masik);
    e->setAccepted(masik.isAccepted());
  } else {
    QPlainTextEdit::keyPressEvent(e);
  }
  egyesithet_ = gepel;
}

void Memo::mousePressEvent(QMouseEvent* e) {
  // A click places the user's caret (the right button's menu may paste).
  Atvesz();
  QPlainTextEdit::mousePressEvent(e);
}

void Memo::inputMethodEvent(QInputMethodEvent* e) {
  if (!e->commitString().isEmpty() || !e->preeditString().isEmpty()) Atvesz();
  const QString tiszta = Tisztit(e->commitString());
  if (tiszta == e->commitString()) return QPlainTextEdit::inputMethodEvent(e);
  QInputMethodEvent masik(e->preeditString(), e->attributes());
  masik.setCommitString(tiszta, e->replacementStart(), e->replacementLength());
  QPlainTextEdit::inputMethodEvent(&masik);
}

void Memo::insertFromMimeData(const QMimeData* forras) {
  egyesithet_ = false;  // a paste or drop is a step of its own
  Atvesz();
  if (forras && forras->hasText()) Beszur(forras->text());
}

void Memo::dropEvent(QDropEvent* e) {
  // A drag starts from the viewport, which is what the drop names.
  if ((e->source() == this || e->source() == viewport()) && !isReadOnly() &&
      textCursor().hasSelection()) {
    const QTextCursor forras = textCursor();
    const bool mozgat = e->dropAction() == Qt::MoveAction;
    Athelyez(forras.selectionStart(), forras.selectionEnd(),
             cursorForPosition(e->position().toPoint()).position(), mozgat);
    e->setDropAction(mozgat ? Qt::MoveAction : Qt::CopyAction);
    e->accept();
    return;
  }
  QPlainTextEdit::dropEvent(e);
}

void Memo::Athelyez(int tol, int ig, int cel, bool mozgat) {
  if (cel >= tol && cel <= ig) return;  // dropped onto itself
  // The moved text from the model: its breaks as they are, soft ones left
  // out; Beszur makes each a typed break.
  const QString szoveg = Dekodol(Nezet(BajtjaiKozt(tol, ig)));
  egyesithet_ = false;
  QTextCursor hova(document());
  hova.setPosition(cel);  // follows the removal, whatever it takes
  if (mozgat) {
    QTextCursor c(document());
    c.setPosition(tol);
    c.setPosition(ig, QTextCursor::KeepAnchor);
    c.removeSelectedText();
  }
  setTextCursor(hova);
  csoportban_ = mozgat;  // a move is undone as one step
  Beszur(szoveg);
  csoportban_ = false;
}

std::string Memo::BajtjaiKozt(int dokTol, int dokIg) const {
  const std::int64_t tol = BajtPoz(dokTol), ig = BajtPoz(dokIg);
  return terkep_.Reszlet(tol, ig);
}

QMimeData* Memo::createMimeDataFromSelection() const {
  // Copied text is the text's own: no soft break becomes a line break.
  auto* adat = new QMimeData;
  const QTextCursor c = textCursor();
  adat->setText(Dekodol(Nezet(BajtjaiKozt(c.selectionStart(), c.selectionEnd()))));
  return adat;
}

void Memo::contextMenuEvent(QContextMenuEvent* e) {
  QMenu* menu = createStandardContextMenu(e->pos());
  // The standard entries drive the document's own undo, which this pane
  // does not use.
  for (QAction* a : menu->actions()) {
    const bool vissza = a->objectName() == QLatin1String("edit-undo");
    if (!vissza && a->objectName() != QLatin1String("edit-redo")) continue;
    a->disconnect();
    a->setEnabled(!isReadOnly() && !(vissza ? visszavonas_ : ujra_).empty());
    connect(a, &QAction::triggered, this, vissza ? &Memo::Visszavon : &Memo::Ujra);
  }
  menu->exec(e->globalPos());
  delete menu;
}

}  // namespace szk
