// The perform exercise's input from the panes: a click on a character
// answers the step asked, and changes nothing in either pane.
#include <QMouseEvent>

#include "ablak/mezok/memo.h"
#include "ablak/feladatok/vegrehajtas.h"

namespace szk {

bool Vegrehajto::eventFilter(QObject* o, QEvent* e) {
  // The release of a click that answered belongs to the answer too, even
  // when the step has happened before it arrives.
  if (elnyelt_ && (e->type() == QEvent::MouseButtonRelease || e->type() == QEvent::MouseMove)) {
    if (e->type() == QEvent::MouseButtonRelease) elnyelt_ = false;
    return true;
  }
  if (!nyitott_) return QWidget::eventFilter(o, e);
  Memo* m = panelje_(NyitottPanel());
  Memo* masik = panelje_(NyitottPanel() == Panel::KMP ? Panel::BM : Panel::KMP);
  if (o != m->viewport() && o != masik->viewport()) return QWidget::eventFilter(o, e);
  switch (e->type()) {
    case QEvent::MouseButtonPress: {
      auto* me = static_cast<QMouseEvent*>(e);
      elnyelt_ = true;
      if (o == m->viewport() && me->button() == Qt::LeftButton)
        Valaszol(m->KarakterHelyen(me->position().toPoint()));
      return true;
    }
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
      return true;
    default:
      return QWidget::eventFilter(o, e);
  }
}

}  // namespace szk
