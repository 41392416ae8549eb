// The lesson's strip: the open lesson's or example's title and its one line
// on what to watch, under the window (and under the question strip while
// that is on): the strips' owner (alap/savok.h) places it and grows the
// window by it while it shows.
#pragma once

#include <QWidget>

class QLabel;
class QToolButton;

namespace szk {

class AlsoSavok;

class LeckeSav : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kMagassag = 54;

  // A child of `ablak`, hidden, the lowest of `savok` so far.
  LeckeSav(QWidget* ablak, AlsoSavok& savok);

  QLabel* lbLeckeCim;
  QLabel* lbLeckeMegjegyzes;
  QToolButton* btLeckeBezar;

  // Shows `cim` and `megjegyzes`; hides the strip when both are empty.
  void Mutat(const QString& cim, const QString& megjegyzes);

 private:
  AlsoSavok& savok_;
};

}  // namespace szk
