#include "ablak/alap/nagyito.h"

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
// Its designed smallest and largest size, when it has either.
constexpr char kMin[] = "szkTervezettMin";
constexpr char kMax[] = "szkTervezettMax";
// A widget that places its own children: theirs are not kept.
constexpr char kSajat[] = "szkSajatElrendezes";
// A label that sizes itself to its caption: the smallest it may be.
constexpr char kLegalabb[] = "szkLegalabb";

bool SajatAlatt(const QWidget* w, const QWidget* ablak) {
  for (const QWidget* p = w->parentWidget(); p && p != ablak; p = p->parentWidget())
    if (p->property(kSajat).toBool()) return true;
  return false;
}

int Meret(int designed, double z) {
  return designed >= QWIDGETSIZE_MAX ? QWIDGETSIZE_MAX : static_cast<int>(std::lround(designed * z));
}

int Kerekit(double x) { return static_cast<int>(std::lround(x)); }

// Whether two fonts are of one size.
bool MeretE(const QFont& a, const QFont& b) {
  return a.pixelSize() > 0 || b.pixelSize() > 0 ? a.pixelSize() == b.pixelSize()
                                                : a.pointSizeF() == b.pointSizeF();
}

// Whether `w`'s font was set with a size.
bool SajatMeret(const QWidget* w) {
  return w->testAttribute(Qt::WA_SetFont) && (w->font().resolveMask() & QFont::SizeResolved);
}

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
  const QList<QWidget*> mind = ablak_->findChildren<QWidget*>();
  // What was placed before the zoom first changed was placed at 100 %.
  if (szazalek_ == 100)
    for (QWidget* w : mind) {
      if (w->isWindow()) continue;
      if (!w->property(kTervezett).isValid() && w->parentWidget() &&
          !w->parentWidget()->layout() && !SajatAlatt(w, ablak_))
        w->setProperty(kTervezett, w->geometry());
      if (!w->property(kMin).isValid() && w->minimumSize() != QSize(0, 0))
        w->setProperty(kMin, w->minimumSize());
      if (!w->property(kMax).isValid() && w->maximumSize() != QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX))
        w->setProperty(kMax, w->maximumSize());
    }
  szazalek_ = szazalek;
  // Every font before any rectangle: a widget that places its children
  // from their sizes sees them all at the new zoom.
  Betuje(ablak_);
  for (QWidget* w : mind) Betuje(w);
  for (QWidget* w : mind) Helye(w);
  emit valtozott(szazalek_);
}

void Nagyito::Ujra(QWidget* gyoker) const {
  Betuje(gyoker);
  const QList<QWidget*> mind = gyoker->findChildren<QWidget*>();
  for (QWidget* w : mind) Betuje(w);
  Helye(gyoker);
  for (QWidget* w : mind) Helye(w);
}

void Nagyito::Betuje(QWidget* w) const {
  if (w->isWindow() && w != ablak_) return;
  // The font first: a widget that sizes itself from its font sees the new
  // one.
  QVariant b = w->property(kBetu);
  if (!b.isValid()) {
    if (w == ablak_ && !w->testAttribute(Qt::WA_SetFont)) {
      const QFont f = QApplication::font();
      b = f.pixelSize() > 0 ? f.pixelSize() : -f.pointSizeF();
    } else if (SajatMeret(w) && !(w->parentWidget() && MeretE(w->font(), w->parentWidget()->font()))) {
      // A font set for its weight or face alone takes its size from the
      // parent, which Qt reports as set once the parent's is: the size
      // the parent has is not the widget's own.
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
    if (f != w->font()) w->setFont(f);
  }
}

void Nagyito::Helye(QWidget* w) const {
  if (w->isWindow()) return;
  const double z = Z();
  if (const QVariant m = w->property(kMin); m.isValid())
    w->setMinimumSize(Meret(m.toSize().width(), z), Meret(m.toSize().height(), z));
  if (const QVariant m = w->property(kMax); m.isValid())
    w->setMaximumSize(Meret(m.toSize().width(), z), Meret(m.toSize().height(), z));
  const QVariant t = w->property(kTervezett);
  if (t.isValid() && !SajatAlatt(w, ablak_)) w->setGeometry(N(t.toRect()));
  // A label sized to its caption grows to it when the font grew faster
  // than its rectangle.
  if (w->property(kLegalabb).isValid()) {
    const QSize s = w->sizeHint();
    w->resize(std::max(w->width(), s.width()), std::max(w->height(), s.height()));
  }
}

void Hely(QWidget* w, const QRect& tervezett) {
  w->setProperty(kTervezett, tervezett);
  const Nagyito* n = Nagyito::Ablake(w);
  w->setGeometry(n ? n->N(tervezett) : tervezett);
}

void Hely(QWidget* w, int x, int y, int sz, int m) { Hely(w, QRect(x, y, sz, m)); }

void SajatElrendezes(QWidget* w) { w->setProperty(kSajat, true); }

void FeliratMeret(QWidget* w, int sz, int m) {
  w->setProperty(kLegalabb, true);
  const QSize s = w->sizeHint();
  w->resize(std::max(N(w, sz), s.width()), std::max(N(w, m), s.height()));
}

int N(const QWidget* w, int hossz) {
  const Nagyito* n = Nagyito::Ablake(w);
  return n ? n->N(hossz) : hossz;
}

}  // namespace szk
