#include "ablak/alap/sugofelul.h"

#include <QApplication>
#include <QEvent>
#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

namespace szk {

namespace {

class Felul : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() != QEvent::ToolTip) return false;
    auto* w = static_cast<QWidget*>(o);
    if (w->toolTip().isEmpty()) return false;
    // Qt places a hint under the point it is given; once it has its size,
    // it is moved to end right above the control.
    const QPoint bal = w->mapToGlobal(QPoint(0, 0));
    QToolTip::showText(bal, w->toolTip(), w, w->rect());
    for (QWidget* t : QApplication::topLevelWidgets())
      if (t->inherits("QTipLabel") && t->isVisible()) t->move(t->x(), bal.y() - t->height() - 2);
    return true;
  }
};

}  // namespace

void SugoFelul(QWidget* w) { w->installEventFilter(new Felul(w)); }

}  // namespace szk
