/*
 * Sits in the path of the window's UpdateRequest events. Requests that arrive sooner than Koz()
 * after the last paint are swallowed, and one timer sends a fresh request at the interval's end.
 * Atenged runs the registered callbacks, resends the event with atenged_ set so the filter lets it
 * pass, and times it. That time sets the next interval.
 */
#include "ablak/alap/festeskorlat.h"

#include <QCoreApplication>
#include <QEvent>
#include <QScreen>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace szk {
namespace {
constexpr char kKorlat[] = "szkFestesKorlat";
}  // namespace

int KepkockaMs(const QWidget* w) {
  const QScreen* s = w ? w->screen() : nullptr;
  // A rate of 1 Hz or less counts as unknown: 60 Hz gives lround(16.67) = 17 ms.
  const double hz = s && s->refreshRate() > 1 ? s->refreshRate() : 60.0;
  return std::max(1, int(std::lround(1000.0 / hz)));
}

FestesKorlat::FestesKorlat(QWidget* ablak) : QObject(ablak), ablak_(ablak) {
  ablak->setProperty(kKorlat, QVariant::fromValue(static_cast<QObject*>(this)));
  ora_.setSingleShot(true);
  ora_.setTimerType(Qt::PreciseTimer);
  connect(&ora_, &QTimer::timeout, this, &FestesKorlat::Fest);
  ablak->installEventFilter(this);
}

FestesKorlat* FestesKorlat::Ablake(const QWidget* w) {
  if (!w) return nullptr;
  const QVariant v = w->window()->property(kKorlat);
  return v.isValid() ? static_cast<FestesKorlat*>(v.value<QObject*>()) : nullptr;
}

void FestesKorlat::Elotte(QObject* kie, std::function<void()> frissit) {
  elotte_.emplace_back(kie, std::move(frissit));
}

void FestesKorlat::Elokeszit() {
  std::erase_if(elotte_, [](const auto& e) { return e.first.isNull(); });
  for (const auto& e : elotte_) e.second();
}

// At most a sixth of the time goes to painting; at least ten paints a
// second all the same.
qint64 FestesKorlat::Koz() const {
  // Example at 60 Hz: a 5 ms paint waits 30 ms, a 1 ms paint the 17 ms frame, and a 20 ms paint is
  // capped at 100.
  return std::clamp<qint64>(6 * festesNs_ / 1'000'000, KepkockaMs(ablak_), 100);
}

bool FestesKorlat::eventFilter(QObject* o, QEvent* e) {
  if (o != ablak_ || e->type() != QEvent::UpdateRequest || atenged_) return false;
  const qint64 koz = Koz();
  // The first request finds no earlier paint and passes at once.
  const qint64 eltelt = utolso_.isValid() ? utolso_.elapsed() : koz;
  if (eltelt < koz) {
    // Held: the frame's end paints what is dirty by then.
    if (!ora_.isActive()) ora_.start(int(koz - eltelt));
    return true;
  }
  ora_.stop();
  Atenged(e);
  return true;
}

void FestesKorlat::Fest() {
  QEvent e(QEvent::UpdateRequest);
  Atenged(&e);
}

void FestesKorlat::Atenged(QEvent* e) {
  QElapsedTimer ido;
  ido.start();
  Elokeszit();
  utolso_.start();
  ++festesek_;
  atenged_ = true;
  QCoreApplication::sendEvent(ablak_, e);
  atenged_ = false;
  festesNs_ = ido.nsecsElapsed();
}

}  // namespace szk
