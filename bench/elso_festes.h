// What the start-up benchmarks share: the moment a window first finished
// painting.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <cstdint>

#include "meres.h"

namespace szk::meres {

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
        ido = Ns() - t0;
        QCoreApplication::quit();
      });
    }
    return QObject::eventFilter(o, e);
  }
};

}  // namespace szk::meres
