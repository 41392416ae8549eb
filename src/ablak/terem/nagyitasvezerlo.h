// The window's zoom as the user meets it: Ctrl+plus, Ctrl+minus, Ctrl+0,
// Ctrl+wheel and the percentage field in the window's bottom-left corner;
// F11 for the largest zoom that fills the screen; and the projector
// contrast. Nagyito (nagyito.h) does the scaling; this keeps the window,
// with whatever is open beside and below it (the explanation panel, the
// strips under the window, whose owner AlsoSavok says how tall they are),
// on the screen: a zoom that would not fit is lowered until it fits, and
// the window says so.
#pragma once

#include <QObject>
#include <QSize>
#include <QString>
#include <functional>

#include "ablak/alap/meretek.h"

class QShortcut;
class QSpinBox;
class QToolButton;
class QWidget;

namespace szk {

class AlsoSavok;
class MagyarazatGomb;
class Nagyito;

class NagyitasVezerlo : public QObject {
  Q_OBJECT

 public:
  // The window's designed size and the panel's designed place beside it
  // (meretek.h).
  static constexpr int kAblakW = szk::kAblakW, kAblakH = szk::kAblakH;
  static constexpr int kPanelW = szk::kPanelW, kPanelFelso = szk::kPanelFelso;

  // Zooms `ablak`; `magyarazat` and `savok` say what is open beside and
  // below it. `ujraIr` is called after every change of the zoom, for what
  // is cut to its width (the table labels).
  NagyitasVezerlo(QWidget* ablak, MagyarazatGomb& magyarazat, AlsoSavok& savok,
                  std::function<void()> ujraIr);

  QSpinBox* sbNagyitas;
  QToolButton* btVetites;

  // The zoom in percent.
  int Szazalek() const;
  // Asks for a zoom: clamped to 100–300 % and to the largest at which the
  // window with what is open fits the screen (saying so when that is less).
  void Beallit(int szazalek);
  // F11: the largest zoom that fits the whole screen, full screen; again
  // (or Esc) back to the window and the zoom it had.
  void TeljesKepernyo();
  bool Teljes() const { return teljes_; }

  // The window's designed (100 %) size with what is open now.
  QSize Tervezett() const;

  // The largest zoom, at most `legfeljebb` %, at which `tervezett` scaled
  // fits `hely`; 100 when even that does not fit.
  static int Illo(QSize tervezett, QSize hely, int legfeljebb = 300);

  // What the window said last about a lowered zoom; empty when nothing.
  const QString& Uzenet() const { return uzenet_; }

  // The projector contrast: heavier highlight and marks.
  bool Vetites() const;
  void VetitesBe(bool be);

 signals:
  void vetitesValtozott(bool be);

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  // Applies `kert` as far as it fits, places the panel and sizes the window.
  void Igazit(int kert);
  int PanelSzeles() const;

  QWidget* ablak_;
  MagyarazatGomb& magyarazat_;
  AlsoSavok& savok_;
  std::function<void()> ujraIr_;
  Nagyito* nagyito_;
  QShortcut* esc_;
  bool teljes_ = false;
  int elotte_ = 100;  // the zoom before full screen
  int gorgo_ = 0;     // wheel turns not yet a whole notch
  QString uzenet_;
};

}  // namespace szk
