/*
 * Watches one top-level window for its first Show and its first Paint. Each flag is cleared before
 * it acts, so the centring and the icon load each happen once.
 */
#include "ablak/alap/elsokep.h"

#include <QAbstractButton>
#include <QEvent>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QWidget>

namespace szk {

ElsoKep::ElsoKep(QWidget* ablak, QAbstractButton* bezaro)
    : QObject(ablak), ablak_(ablak), bezaro_(bezaro) {
  ablak->installEventFilter(this);
}

bool ElsoKep::eventFilter(QObject* o, QEvent* e) {
  if (o != ablak_) return false;
  if (e->type() == QEvent::Show && kozepre_) {
    kozepre_ = false;
    if (QScreen* s = ablak_->screen()) {
      QRect g = ablak_->frameGeometry();
      g.moveCenter(s->availableGeometry().center());
      ablak_->move(g.topLeft());
    }
  } else if (e->type() == QEvent::Paint && ikonVar_) {
    ikonVar_ = false;
    // A zero timer runs after this paint ends; with bezaro_ as its context, it does not run if the
    // button is destroyed first.
    QTimer::singleShot(0, bezaro_, [this] {
      bezaro_->setIcon(ablak_->style()->standardIcon(QStyle::SP_DialogCloseButton));
    });
  }
  return false;
}

}  // namespace szk
