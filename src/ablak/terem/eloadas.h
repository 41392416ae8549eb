// The presenter's keys (eloado.h) wired to the window: Space is "Szünet",
// Right and Page Down "Lépés" (or, while the pane shows a recorded step,
// the next one), Left and Page Up a recorded step back, Home and End the
// first and the last recorded step, F5 and F6 "Keress!" and "Tovább!", F1
// the keys' help. Each acts on the pane that searched last, or on the one
// the open explanation panel explains. A text field with the focus is
// marked (gepelesjel.h).
#pragma once

#include <QObject>
#include <functional>

#include "kereses/kijelzo.h"

class QWidget;

namespace szk {

class BillentyuSugo;
class Eloado;
class GepelesJel;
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

  // Page Down (elore) and Page Up: the one place they are dispatched. A
  // mode that pages through something of its own (slides, say) takes them
  // by setting `lapozo`, which returns whether it used the key; otherwise,
  // and when it did not, they step as Right and Left.
  void Lapoz(bool elore);
  std::function<bool(bool elore)> lapozo;

  // "Billentyűk" (F1), made on first use.
  BillentyuSugo* Sugo();
  // The mark of a focused text field.
  const GepelesJel& Jel() const { return *jel_; }

 private:
  PanelSor& Sor(Panel p) const { return p == Panel::KMP ? felso_ : also_; }
  void Lepes();
  void Vissza();

  Lepteto& lepteto_;
  Visszajatszo& vissza_;
  TablaEpito& epito_;
  PanelSor &felso_, &also_;
  const MagyarazatGomb& magyarazat_;
  Panel utolso_ = Panel::KMP;  // the pane that searched last
  Eloado* eloado_;
  GepelesJel* jel_;
  QWidget* ablak_;
  BillentyuSugo* sugo_ = nullptr;
};

}  // namespace szk
