#include "ablak/nagyito.h"

#include <QApplication>
#include <QFont>
#include <QLayout>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace szk {

namespace {

// Beside every widget: its designed rectangle and its own font's designed
// size (pixels, or points when the font was given in points; negative).
constexpr char kTervezett[] = "szkTervezett";
constexpr char kBetu[] = "szkTervezettBetu";
constexpr char kNagyito[] = "szkNagyito";

int Kerekit(double x) { return static_cast<int>(std::lround(x)); }

}  // namespace

Nagyito::Nagyito(QWidget* ablak) : QObject(ablak), ablak_(ablak) {
  ablak->setProperty(kNagyito, QVariant::fromValue(static_cast<QObject*>(this)));
}

Nagyito* Nagyito::Ablake(const QWidget* w) {
  if (!w) return nullptr;
  const QVariant v = w->window()->property(kNagyito);
  return v.isValid() ? static_cast<Nagyito*>(v.value<QObject*>()) : nullptr;
}

int Nagyito::N(int hossz) const { return Kerekit(hossz * Z()); }

QRect Nagyito::N(const QRect& r) const {
  // The edges are scaled, not the size, so that neighbours stay touching.
  const int x = N(r.x()), y = N(r.y());
  return QRect(x, y, N(r.x() + r.width()) - x, N(r.y() + r.height()) - y);
}

void Nagyito::Beallit(int szazalek) {
  szazalek = std::clamp(szazalek, kLegkisebb, kLegnagyobb);
  if (szazalek == szazalek_) return;
  // What was placed before the zoom first changed was placed at 100 %.
  if (szazalek_ == 100)
    for (QWidget* w : ablak_->findChildren<QWidget*>()) {
      if (!w->property(kTervezett).isValid() && !w->isWindow() && w->parentWidget() &&
          !w->parentWidget()->layout())
        w->setProperty(kTervezett, w->geometry());
    }
  szazalek_ = szazalek;
  Alkalmaz(ablak_);
  for (QWidget* w : ablak_->findChildren<QWidget*>()) Alkalmaz(w);
  emit valtozott(szazalek_);
}

void Nagyito::Alkalmaz(QWidget* w) const {
  if (w->isWindow() && w != ablak_) return;
  // The font first: a widget that sizes itself from its font sees the new
  // one.
  QVariant b = w->property(kBetu);
  if (!b.isValid()) {
    if (w == ablak_ && !w->testAttribute(Qt::WA_SetFont)) {
      const QFont f = QApplication::font();
      b = f.pixelSize() > 0 ? f.pixelSize() : -f.pointSizeF();
    } else if (w->testAttribute(Qt::WA_SetFont) &&
               (w->font().resolveMask() & QFont::SizeResolved)) {
      const QFont f = w->font();
      b = f.pixelSize() > 0 ? f.pixelSize() : -f.pointSizeF();
    }
    if (b.isValid()) w->setProperty(kBetu, b);
  }
  if (b.isValid()) {
    QFont f = w == ablak_ && !w->testAttribute(Qt::WA_SetFont) ? QApplication::font() : w->font();
    const double meret = b.toDouble();
    if (meret > 0)
      f.setPixelSize(std::max(1, Kerekit(meret * Z())));
    else
      f.setPointSizeF(-meret * Z());
    w->setFont(f);
  }
  const QVariant t = w->property(kTervezett);
  if (t.isValid()) w->setGeometry(N(t.toRect()));
}

void Hely(QWidget* w, const QRect& tervezett) {
  w->setProperty(kTervezett, tervezett);
  const Nagyito* n = Nagyito::Ablake(w);
  w->setGeometry(n ? n->N(tervezett) : tervezett);
}

void Hely(QWidget* w, int x, int y, int sz, int m) { Hely(w, QRect(x, y, sz, m)); }

int N(const QWidget* w, int hossz) {
  const Nagyito* n = Nagyito::Ablake(w);
  return n ? n->N(hossz) : hossz;
}

}  // namespace szk
