/*
 * Routes the presenter's keys to the window's parts. The constructor records in utolso_ which pane
 * last searched or showed a step, and hands Eloado one callback per key. Each callback acts on the
 * pane chosen by Panelje: the pane the visible explanation panel shows, otherwise utolso_.
 * Stepping first tries the table builder's recorded steps, then the live stepper.
 */
#include "ablak/terem/eloadas.h"

#include <QPushButton>

#include "ablak/alap/eloado.h"
#include "ablak/alap/lepteto.h"
#include "ablak/magyarazat/magyarazatgomb.h"
#include "ablak/magyarazat/magyarazopanel.h"
#include "ablak/mezok/panelsor.h"
#include "ablak/lepkedes/tablaepito.h"
#include "ablak/lepkedes/visszajatszas.h"
#include "ablak/terem/billentyusugo.h"
#include "ablak/terem/gepelesjel.h"

namespace szk {

Eloadas::Eloadas(QWidget* ablak, Lepteto& lepteto, Visszajatszo& vissza, TablaEpito& epito,
                 PanelSor& felso, PanelSor& also, const MagyarazatGomb& magyarazat)
    : QObject(ablak),
      lepteto_(lepteto),
      vissza_(vissza),
      epito_(epito),
      felso_(felso),
      also_(also),
      magyarazat_(magyarazat),
      ablak_(ablak) {
  // Keress! and Tovább! on either row make that row the pane the keys act on.
  for (PanelSor* s : {&felso_, &also_}) {
    const Panel p = s->panel;
    connect(s->btKeress, &QPushButton::clicked, this, [this, p] { utolso_ = p; });
    connect(s->btTovabb, &QPushButton::clicked, this, [this, p] { utolso_ = p; });
  }
  // Showing a replayed or table-build step also moves the keys to that step's pane.
  connect(&vissza_, &Visszajatszo::lepesMutatva, this, [this](Panel p) { utolso_ = p; });
  connect(&epito_, &TablaEpito::lepesMutatva, this, [this](Panel p) { utolso_ = p; });
  // The callbacks are passed in the order Eloado expects for its keys.
  eloado_ = new Eloado(
      ablak, {[this] { lepteto_.btSzunet->click(); },
              [this] { Lepes(); },
              [this] { Vissza(); },
              [this] { epito_.Elso(Panelje()); },
              [this] { epito_.Utolso(Panelje()); },
              [this] { Sor(utolso_).btKeress->click(); },
              [this] {
                // Tovább! is clicked only when enabled, so the key does nothing while the button
                // is disabled.
                if (Sor(utolso_).btTovabb->isEnabled()) Sor(utolso_).btTovabb->click();
              },
              [this] { Lapoz(true); },
              [this] { Lapoz(false); },
              [this] {
                BillentyuSugo* s = Sugo();
                s->show();
                s->raise();
                s->activateWindow();
              }});
  // Reparented so the key handler and the focus mark are deleted together with this object.
  eloado_->setParent(this);
  jel_ = new GepelesJel(ablak);
  jel_->setParent(this);
}

void Eloadas::Lapoz(bool elore) {
  // A mode that sets lapozo and uses the key keeps it from stepping.
  if (lapozo && lapozo(elore)) return;
  elore ? Lepes() : Vissza();
}

void Eloadas::Vissza() { epito_.Elozo(Panelje()); }

BillentyuSugo* Eloadas::Sugo() {
  // Created once and reused, so repeated F1 presses raise the same dialog.
  if (!sugo_) sugo_ = new BillentyuSugo(ablak_);
  return sugo_;
}

Panel Eloadas::Panelje() const {
  const MagyarazoPanel* p = magyarazat_.Letezo();
  return p && p->isVisible() ? p->Mutatott() : utolso_;
}

void Eloadas::Lepes() {
  const Panel p = Panelje();
  // Replaying: the next recorded step, back to the live one at the end.
  if (!epito_.Kovet(p)) return epito_.Kovetkezo(p);
  // Live stepping only works when Lépés is enabled; otherwise the key does nothing.
  if (lepteto_.btLepes->isEnabled()) lepteto_.btLepes->click();
}

}  // namespace szk
