// Paints a window at most once per screen refresh. A search at tempo 0
// shows thousands of steps a second, each of which marks the pane (and the
// explanation panel) for painting; painting them all costs many times the
// step. The window's paint requests are held while the last paint is
// younger than a frame and let through once at the frame's end, with what
// every widget holds by then. Whoever defers its own widgets' update to the
// frame's end registers with Elotte, so that a paint never shows a stale
// state. A paint that costs much (a zoomed window with its panel) makes the
// next frame wait longer, so that painting takes at most a sixth of a
// search's time at tempo 0: a heavy window is painted less often, never
// with anything out of date.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <vector>

class QWidget;

namespace szk {

class FestesKorlat : public QObject {
 public:
  // Limits the paints of top-level window `ablak`.
  explicit FestesKorlat(QWidget* ablak);

  // `frissit` runs just before each paint of the window, while `kie` lives.
  void Elotte(QObject* kie, std::function<void()> frissit);

  // The limit of the window that `w` is in, or nullptr when it has none.
  static FestesKorlat* Ablake(const QWidget* w);

  // The paints let through so far.
  int Festesek() const { return festesek_; }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  // Brings the deferred updates forward, as a paint is about to happen.
  void Elokeszit();
  void Fest();

  // The paint let through now, its deferred updates first, timed.
  void Atenged(QEvent* e);
  // The wait between two paints: a frame, or longer after a costly paint.
  qint64 Koz() const;

  QWidget* ablak_;
  QElapsedTimer utolso_;  // since the last paint let through
  qint64 festesNs_ = 0;   // what the last one cost
  QTimer ora_;
  bool atenged_ = false;  // the held paint is being sent now
  int festesek_ = 0;
  std::vector<std::pair<QPointer<QObject>, std::function<void()>>> elotte_;
};

// The screen refresh period of the screen `w` is on, in milliseconds
// (60 Hz when the screen does not tell).
int KepkockaMs(const QWidget* w);

}  // namespace szk
