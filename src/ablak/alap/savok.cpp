/*
 * Felvesz and Torzs change the strip list or the body, and both call Igazit. Igazit stacks each
 * live strip with Hely under the one before it and sets the window's height to the scaled total.
 */
#include "ablak/alap/savok.h"

#include <QLabel>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "ablak/alap/meretek.h"
#include "ablak/alap/nagyito.h"

namespace szk {

AlsoSavok::AlsoSavok(QWidget* ablak) : QObject(ablak), ablak_(ablak), torzs_(kAblakW, kAblakH) {}

void AlsoSavok::Felvesz(QWidget* sav, std::function<int()> magassag) {
  savok_.push_back({sav, std::move(magassag)});
  Igazit();
}

void AlsoSavok::Torzs(QSize meret) {
  torzs_ = meret;
  Igazit();
}

int AlsoSavok::Magassag() const {
  int h = 0;
  for (const Sav& s : savok_)
    if (s.w) h += s.magassag();
  return h;
}

void AlsoSavok::Igazit() {
  int y = torzs_.height();
  for (const Sav& s : savok_) {
    // A strip whose widget was deleted reads null through its QPointer and takes no height.
    if (!s.w) continue;
    // A closed one as a line where it would open, over nothing.
    const int h = std::max(0, s.magassag());
    Hely(s.w, 0, y, torzs_.width(), h);
    y += h;
  }
  // Only growth calls nottek. noves_ keeps an Igazit that runs inside nottek from calling it
  // again.
  const bool nott = y > elozo_;
  elozo_ = y;
  if (!teljes_) {
    // The least height first: a zoom just lowered leaves a larger one behind.
    const int kell = N(ablak_, y);
    ablak_->setMinimumHeight(y > torzs_.height() ? kell : 0);
    if (ablak_->height() != kell) ablak_->resize(ablak_->width(), kell);
  }
  if (nott && nottek && !noves_) {
    noves_ = true;
    nottek();
    noves_ = false;
  }
}

int Visszajelzesig(QLabel* l, const QRect& hely, int legalabb) {
  // z is the zoom as read through N. At 150 %, a text 45 px tall needs ceil(45 / 1.5) + 2 = 32
  // designed px.
  const double z = N(l, 1000) / 1000.0;
  const int szoveg = l->text().isEmpty() ? 0 : l->heightForWidth(l->width());
  const int h = int(std::ceil(szoveg / z)) + 2;
  Hely(l, hely.x(), hely.y(), hely.width(), std::max(hely.height(), h));
  return std::max(legalabb, hely.y() + h + 4);
}

}  // namespace szk
