// The question mode's input from the panes: a click on a character
// answers a shift question, a number typed goes to the answer field.
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

#include "ablak/feladatok/kerdezo.h"
#include "ablak/mezok/memo.h"

namespace szk {

bool Kerdezo::eventFilter(QObject* o, QEvent* e) {
  // The release of a click that answered belongs to the answer too, even
  // when the question has closed before it arrives.
  if (elnyelt_ && (e->type() == QEvent::MouseButtonRelease || e->type() == QEvent::MouseMove)) {
    if (e->type() == QEvent::MouseButtonRelease) elnyelt_ = false;
    return true;
  }
  // A table question is answered by typing its value, not by a click.
  if (kerdesek_.empty() || kerdesek_.back()->kesz || kerdesek_.back()->tabla) return QWidget::eventFilter(o, e);
  const Panel panel = kerdesek_.back()->panel;
  Memo* m = panelje_(panel);
  Memo* masik = panelje_(panel == Panel::KMP ? Panel::BM : Panel::KMP);
  const bool viewport = o == m->viewport() || o == masik->viewport();
  switch (e->type()) {
    case QEvent::MouseButtonPress:
      if (viewport) {
        // A click on the question's pane answers; nothing of either pane
        // (caret, selection, text) changes.
        auto* me = static_cast<QMouseEvent*>(e);
        elnyelt_ = true;
        if (o == m->viewport() && me->button() == Qt::LeftButton) {
          const std::int64_t p = m->KarakterHelyen(me->position().toPoint());
          edValasz->setText(QString::number(p));
          Valaszol(p);
        }
        return true;
      }
      break;
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
      if (viewport) return true;
      break;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
      if (o == m || o == masik) {
        // A number typed is the answer, wherever the focus was; any other
        // key edits the pane as it would during a held pause.
        const auto* ke = static_cast<QKeyEvent*>(e);
        const bool valasz = (ke->key() >= Qt::Key_0 && ke->key() <= Qt::Key_9) ||
                            ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter;
        if (valasz && !(ke->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
          edValasz->setFocus(Qt::OtherFocusReason);
          QCoreApplication::sendEvent(edValasz, e);
          return true;
        }
      }
      break;
    default:
      break;
  }
  return QWidget::eventFilter(o, e);
}

}  // namespace szk
