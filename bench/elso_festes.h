// What the start-up benchmarks share: the clock, and the moment a window
// first finished painting.
#pragma once

#include <time.h>

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <cstdint>

namespace szk::meres {

// CLOCK_MONOTONIC in ns: comparable across processes, so a child can time
// itself from its parent's reading before the fork.
inline std::int64_t MonotonNs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return std::int64_t(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// Installed on a window: at its first paint, sets `ido` to the ns since
// `t0` once that whole paint pass (children included) is over, and ends the
// event loop. `ido` is 0 until the first paint, -1 during that pass.
class ElsoFestes : public QObject {
 public:
  std::int64_t t0 = 0, ido = 0;
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Paint && ido == 0) {
      ido = -1;
      QTimer::singleShot(0, this, [this] {
        ido = MonotonNs() - t0;
        QCoreApplication::quit();
      });
    }
    return QObject::eventFilter(o, e);
  }
};

}  // namespace szk::meres
