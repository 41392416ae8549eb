#include "ablak/alap/eloado.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

namespace szk {

Eloado::Eloado(QWidget* ablak, Muveletek muveletek)
    : QObject(ablak), ablak_(ablak), m_(std::move(muveletek)) {
  // On the application, as the focused control would see the key first.
  qApp->installEventFilter(this);
}

Eloado::~Eloado() { qApp->removeEventFilter(this); }

bool Eloado::Aktiv(const QWidget* fokusz) {
  if (!fokusz) return true;
  // A strip that asks the student keeps its keys: Space presses its
  // focused button ("Tovább" after a wrong answer).
  for (const QWidget* w = fokusz; w; w = w->parentWidget())
    if (w->property(kSajatBillentyuk).toBool()) return false;
  if (qobject_cast<const QLineEdit*>(fokusz) || qobject_cast<const QPlainTextEdit*>(fokusz) ||
      qobject_cast<const QTextEdit*>(fokusz) || qobject_cast<const QAbstractSpinBox*>(fokusz))
    return false;
  if (const auto* c = qobject_cast<const QComboBox*>(fokusz)) return !c->isEditable();
  return true;
}

const std::function<void()>* Eloado::Muvelet(int billentyu) const {
  switch (billentyu) {
    case Qt::Key_Space: return &m_.szunet;
    case Qt::Key_Right: return &m_.lepes;
    case Qt::Key_Left: return &m_.vissza;
    case Qt::Key_Home: return &m_.elso;
    case Qt::Key_End: return &m_.utolso;
    case Qt::Key_F5: return &m_.keress;
    case Qt::Key_F6: return &m_.tovabb;
    default: return nullptr;
  }
}

bool Eloado::eventFilter(QObject* o, QEvent* e) {
  const QEvent::Type t = e->type();
  if (t != QEvent::KeyPress && t != QEvent::KeyRelease && t != QEvent::ShortcutOverride)
    return false;
  auto* w = qobject_cast<QWidget*>(o);
  if (!w || w->window() != ablak_) return false;
  auto* k = static_cast<QKeyEvent*>(e);
  if (k->modifiers() & ~Qt::KeypadModifier) return false;
  QWidget* fokusz = QApplication::focusWidget();
  // Up and Down have no action, but on a button they too would walk the
  // focus along the buttons.
  if ((k->key() == Qt::Key_Up || k->key() == Qt::Key_Down) &&
      qobject_cast<QAbstractButton*>(fokusz))
    return t != QEvent::ShortcutOverride;
  const std::function<void()>* m = Muvelet(k->key());
  if (!m || !*m || !Aktiv(fokusz)) return false;
  if (t == QEvent::ShortcutOverride) {
    // Ours, not a shortcut's: the key press follows.
    e->accept();
    return true;
  }
  // The release is swallowed too, or Space would click a focused button. A
  // held arrow goes on stepping; a held Space does not flicker the hold.
  if (t == QEvent::KeyPress && !(k->isAutoRepeat() && k->key() == Qt::Key_Space)) (*m)();
  return true;
}

}  // namespace szk
