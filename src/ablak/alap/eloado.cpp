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
  return !Gepelo(fokusz);
}

bool Eloado::Gepelo(const QWidget* w) {
  if (!w) return false;
  if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
      qobject_cast<const QTextEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w))
    return true;
  if (const auto* c = qobject_cast<const QComboBox*>(w)) return c->isEditable();
  return false;
}

const std::function<void()>* Eloado::Muvelet(int billentyu) const {
  switch (billentyu) {
    case Qt::Key_Space:
    case Qt::Key_B:
    case Qt::Key_Period: return &m_.szunet;
    case Qt::Key_Right: return &m_.lepes;
    case Qt::Key_Left: return &m_.vissza;
    case Qt::Key_Home: return &m_.elso;
    case Qt::Key_End: return &m_.utolso;
    case Qt::Key_F5: return &m_.keress;
    case Qt::Key_F6: return &m_.tovabb;
    case Qt::Key_PageDown: return &m_.elore;
    case Qt::Key_PageUp: return &m_.hatra;
    case Qt::Key_F1: return &m_.sugo;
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
  // A remote's "start from here" is Shift+F5.
  const Qt::KeyboardModifiers mod =
      k->modifiers() & ~(k->key() == Qt::Key_F5 ? Qt::KeypadModifier | Qt::ShiftModifier
                                                : Qt::KeypadModifier);
  if (mod) return false;
  QWidget* fokusz = QApplication::focusWidget();
  if (k->key() == Qt::Key_Escape) return Kilep(fokusz, e);
  // Up and Down have no action, but on a button they too would walk the
  // focus along the buttons.
  if ((k->key() == Qt::Key_Up || k->key() == Qt::Key_Down) &&
      qobject_cast<QAbstractButton*>(fokusz))
    return t != QEvent::ShortcutOverride;
  const std::function<void()>* m = Muvelet(k->key());
  if (!m || !*m) return false;
  // What types nothing is the presenter's wherever the focus is.
  const bool mindenhol = k->key() == Qt::Key_PageDown || k->key() == Qt::Key_PageUp ||
                         k->key() == Qt::Key_F1 || k->key() == Qt::Key_F5 ||
                         k->key() == Qt::Key_F6;
  if (!mindenhol && !Aktiv(fokusz)) return false;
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

bool Eloado::Kilep(QWidget* fokusz, QEvent* e) {
  if (!Gepelo(fokusz)) return false;  // full screen's own Escape, say
  // Ours before full screen's shortcut: one Escape, one thing undone.
  if (e->type() == QEvent::ShortcutOverride) e->accept();
  if (e->type() == QEvent::KeyPress) ablak_->setFocus(Qt::OtherFocusReason);
  return true;
}

}  // namespace szk
