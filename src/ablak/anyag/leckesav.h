// The lesson's strip: the open lesson's or example's title and its one line
// on what to watch, under the window (and under the question strip while
// that is on). The window grows by it while it shows.
#pragma once

#include <QWidget>

class QLabel;
class QToolButton;

namespace szk {

class Kerdezo;

class LeckeSav : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kMagassag = 54;

  // A child of `ablak`, hidden; `kerdezo`'s strip stays above it.
  LeckeSav(QWidget* ablak, Kerdezo& kerdezo);

  QLabel* lbLeckeCim;
  QLabel* lbLeckeMegjegyzes;
  QToolButton* btLeckeBezar;

  // Shows `cim` and `megjegyzes`; hides the strip when both are empty.
  void Mutat(const QString& cim, const QString& megjegyzes);

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  // Places the strip under what is above it and makes the window tall
  // enough for it.
  void Igazit();
  void KesobbIgazit();
  // The designed height of what lies above the strip.
  int Felette() const;

  QWidget* ablak_;
  Kerdezo& kerdezo_;
  bool igazitVar_ = false;
};

}  // namespace szk
