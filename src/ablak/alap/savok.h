// The strips under the window (the question strip, the perform strip, the
// lesson's note, and whatever comes later) and the window's height, in one
// place. Each strip registers once, in its order from the top, with what it
// needs of the height; this places them one under the other below the
// designed window, with nothing between and nothing over another, and makes
// the window exactly as tall as they need at the zoom, never lower. The
// zoom's fit and F11 ask it how tall the window is designed to be.
#pragma once

#include <QObject>
#include <QPointer>
#include <QSize>
#include <functional>
#include <vector>

class QLabel;
class QRect;
class QWidget;

namespace szk {

class AlsoSavok : public QObject {
 public:
  // The strips of `ablak`, and its height.
  explicit AlsoSavok(QWidget* ablak);

  // `sav`, a child of the window, goes under the strips registered before
  // it, and takes its place at once; `magassag` gives its designed height
  // now, 0 while it does not show. Whoever changes that calls Igazit().
  void Felvesz(QWidget* sav, std::function<int()> magassag);

  // Places every showing strip again and sizes the window (its height only:
  // the width is the zoom's).
  void Igazit();

  // The designed body above the strips: 660 × 580 unless a layout sets its
  // own. The strips take its width.
  void Torzs(QSize meret);
  QSize Torzs() const { return torzs_; }

  // The strips' designed height now, and the window's whole designed size.
  int Magassag() const;
  QSize Tervezett() const { return {torzs_.width(), torzs_.height() + Magassag()}; }

  // Full screen: the screen sets the height, the strips are still placed.
  void Teljes(bool be) { teljes_ = be; }

  // Called when the strips have grown, once they are placed: the zoom
  // lowers itself there when the window no longer fits the screen.
  std::function<void()> nottek;

 private:
  struct Sav {
    QPointer<QWidget> w;
    std::function<int()> magassag;
  };
  QWidget* ablak_;
  std::vector<Sav> savok_;
  QSize torzs_;
  bool teljes_ = false;
  int elozo_ = 0;       // the strips' designed height at the last placing
  bool noves_ = false;  // inside nottek
};

// A strip's feedback `l` at its designed place `hely`, made as tall as its
// text needs at the zoom (never lower than `hely`); returns the strip's
// designed height that shows all of it, never less than `legalabb`.
int Visszajelzesig(QLabel* l, const QRect& hely, int legalabb);

}  // namespace szk
