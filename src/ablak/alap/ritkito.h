// Runs an update at most once per screen refresh while its causes come
// faster: the first cause after a frame's rest runs it at once, later ones
// in the same frame only mark it due, and the frame's end runs it once with
// the latest state. Whoever reads what the update shows calls Most() first,
// so that a reader never sees a stale state.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <functional>

class QWidget;

namespace szk {

class Ritkito : public QObject {
 public:
  // `frissit` is the update; the frame is the refresh period of the screen
  // `w` is on.
  Ritkito(QWidget* w, std::function<void()> frissit);

  // A cause: with `siet` the update may wait for the frame's end, else it
  // runs now.
  void Valtozott(bool siet);
  // Runs a due update now.
  void Most();
  bool Esedekes() const { return esedekes_; }

  // The frame in milliseconds.
  int Kepkocka() const;

 private:
  void Fut();

  QWidget* w_;
  std::function<void()> frissit_;
  QElapsedTimer utolso_;  // since the update last ran
  QTimer ora_;
  bool esedekes_ = false;
};

}  // namespace szk
