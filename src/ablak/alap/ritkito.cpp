/*
 * Valtozott either runs the update now or marks it due and arms a one-shot timer for the rest of
 * the frame. The timer calls Most, and Fut clears the mark and restarts the frame clock.
 */
#include "ablak/alap/ritkito.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace szk {

Ritkito::Ritkito(QWidget* w, std::function<void()> frissit)
    : QObject(w), w_(w), frissit_(std::move(frissit)) {
  ora_.setSingleShot(true);
  ora_.setTimerType(Qt::PreciseTimer);
  connect(&ora_, &QTimer::timeout, this, &Ritkito::Most);
}

int Ritkito::Kepkocka() const {
  const QScreen* s = w_->screen();
  const double hz = s && s->refreshRate() > 1 ? s->refreshRate() : 60.0;
  return std::max(1, int(std::lround(1000.0 / hz)));
}

void Ritkito::Valtozott(bool siet) {
  // Before the first run, eltelt counts as a whole frame, so the first cause runs at once. At 17
  // ms frames with 5 ms elapsed, the timer waits 12 ms.
  const qint64 eltelt = utolso_.isValid() ? utolso_.elapsed() : Kepkocka();
  if (!siet || eltelt >= Kepkocka()) return Fut();
  esedekes_ = true;
  if (!ora_.isActive()) ora_.start(int(Kepkocka() - eltelt));
}

void Ritkito::Most() {
  if (esedekes_) Fut();
}

void Ritkito::Fut() {
  esedekes_ = false;
  ora_.stop();
  utolso_.start();
  frissit_();
}

}  // namespace szk
