// The presenter's keys (eloado.h) wired to the window: Space is "Szünet",
// Right "Lépés" (or, while the pane shows a recorded step, the next one),
// Left a recorded step back, Home and End the first and the last recorded
// step, F5 and F6 "Keress!" and "Tovább!". Each acts on the pane that
// searched last, or on the one the open explanation panel explains.
#pragma once

#include <QObject>

#include "kereses/kijelzo.h"

class QWidget;

namespace szk {

class Eloado;
class Lepteto;
class MagyarazatGomb;
class PanelSor;
class TablaEpito;
class Visszajatszo;

class Eloadas : public QObject {
 public:
  // The keys go back and forth through `epito`: a shown table build's
  // steps, then the search's.
  Eloadas(QWidget* ablak, Lepteto& lepteto, Visszajatszo& vissza, TablaEpito& epito,
          PanelSor& felso, PanelSor& also, const MagyarazatGomb& magyarazat);

  // The pane the keys act on now.
  Panel Panelje() const;

 private:
  PanelSor& Sor(Panel p) const { return p == Panel::KMP ? felso_ : also_; }
  void Lepes();

  Lepteto& lepteto_;
  Visszajatszo& vissza_;
  TablaEpito& epito_;
  PanelSor &felso_, &also_;
  const MagyarazatGomb& magyarazat_;
  Panel utolso_ = Panel::KMP;  // the pane that searched last
  Eloado* eloado_;
};

}  // namespace szk
