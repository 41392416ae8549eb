// The zoom of the window: one uniform scale, 100 % to 300 %, of every
// position, size and font inside it, so that the window looks the same,
// only larger.
//
// The window's widgets are placed by hand at their designed (100 %)
// rectangles. Whatever places a widget calls Hely() with the designed
// rectangle; the zoom keeps that rectangle beside the widget and shows the
// widget at its scaled one, now and whenever the zoom changes. A widget
// placed before the first change keeps the rectangle it had as its
// designed one, and so do its smallest and largest sizes. Fonts: a widget's own font size is scaled, and the window's
// font, which every other widget inherits, is the application's scaled.
#pragma once

#include <QObject>
#include <QRect>

class QWidget;

namespace szk {

class Nagyito : public QObject {
  Q_OBJECT

 public:
  static constexpr int kLegkisebb = 100;
  static constexpr int kLegnagyobb = 300;
  static constexpr int kLepes = 10;  // Ctrl+plus, Ctrl+minus, one wheel notch

  // The zoom of `ablak` and everything inside it; starts at 100 %.
  explicit Nagyito(QWidget* ablak);

  // The zoom in percent.
  int Szazalek() const { return szazalek_; }
  // The scale factor, Szazalek() / 100.
  double Z() const { return szazalek_ / 100.0; }

  // Sets the zoom (clamped to 100–300 %) and applies it to every widget
  // inside the window at once; emits valtozott when it changed.
  void Beallit(int szazalek);

  // A designed length or rectangle at the current zoom.
  int N(int hossz) const;
  QRect N(const QRect& r) const;

  // Applies the zoom again to `gyoker` and everything inside it: after
  // something placed them at their designed rectangles again.
  void Ujra(QWidget* gyoker) const;

  // The zoom of the window that `w` is in, or nullptr when it has none.
  static Nagyito* Ablake(const QWidget* w);

 signals:
  void valtozott(int szazalek);

 private:
  void Betuje(QWidget* w) const;
  void Helye(QWidget* w) const;

  QWidget* ablak_;
  int szazalek_ = 100;
};

// Places `w` at the designed rectangle (x, y, sz, m): scaled by the zoom of
// its window, and kept so that a later zoom places it again.
void Hely(QWidget* w, int x, int y, int sz, int m);
void Hely(QWidget* w, const QRect& tervezett);

// `w` places its own children (from their fonts and sizes, at every
// resize): the zoom scales their fonts and size limits, not their places.
void SajatElrendezes(QWidget* w);

// Sizes `w` to its caption as labels size themselves, from its top-left
// corner, never smaller than the designed sz × m at the zoom; and again
// whenever the zoom changes.
void FeliratMeret(QWidget* w, int sz, int m);

// A designed length at the zoom of `w`'s window (the length itself when
// the window has no zoom).
int N(const QWidget* w, int hossz);

}  // namespace szk
