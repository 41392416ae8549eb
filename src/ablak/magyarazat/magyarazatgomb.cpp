/*
 * Builds the "Magyarázat" toggle button and makes the explanation panel only when first asked for.
 * Until the panel exists, both step sources' lepesMutatva signals just record the pane in lepett_,
 * so a panel made later opens on that pane. Toggling the button gets the panel through Panel(),
 * which makes it if needed, and passes the button's state to PanelMutat.
 */
#include "ablak/magyarazat/magyarazatgomb.h"

#include <QCoreApplication>
#include <QPushButton>

#include "ablak/alap/elemek.h"
#include "ablak/magyarazat/magyarazopanel.h"
#include "ablak/lepkedes/tablaepito.h"
#include "ablak/alap/nagyito.h"
#include "ablak/lepkedes/visszajatszas.h"

namespace szk {
namespace {

// The window's texts, in its own translation context.
struct Ablak {
  // Ablak::tr looks its texts up in the window class's context, so the button's texts are
  // translated along with the window's.
  Q_DECLARE_TR_FUNCTIONS(szk::TfmTalalo)
};

}  // namespace

MagyarazatGomb::MagyarazatGomb(QWidget* ablak, Visszajatszo& vissza, TablaEpito& epito,
                               const QFont& panelBetu)
    : QObject(ablak), ablak_(ablak), vissza_(vissza), epito_(epito), panelBetu_(panelBetu) {
  btMagyarazat = Gomb(ablak, "btMagyarazat", Ablak::tr("&Magyarázat"), 250, 35, 100, 22);
  btMagyarazat->setCheckable(true);
  btMagyarazat->setToolTip(Ablak::tr("A lépések magyarázata és visszajátszása a jobb oldalon"));
  connect(&vissza_, &Visszajatszo::lepesMutatva, this, [this](szk::Panel p) { lepett_ = p; });
  connect(&epito_, &TablaEpito::lepesMutatva, this, [this](szk::Panel p) { lepett_ = p; });
  connect(btMagyarazat, &QPushButton::toggled, this,
          [this](bool le) { PanelMutat(*ablak_, *Panel(), le); });
}

MagyarazatGomb::~MagyarazatGomb() { delete pnMagyarazat; }

MagyarazoPanel* MagyarazatGomb::Panel() {
  if (pnMagyarazat) return pnMagyarazat;
  pnMagyarazat = new MagyarazoPanel(vissza_, epito_, ablak_);
  pnMagyarazat->hide();
  // The hidden, newly made panel is laid out at once, before it is first shown.
  SajatElrendezes(pnMagyarazat);  // it places its parts from their sizes
  pnMagyarazat->nzIllesztes->setFont(panelBetu_);
  pnMagyarazat->Valaszt(lepett_);
  // The tab order is set only here, once, so TabElotte has to be called before the first Panel()
  // call to have any effect.
  if (tabElotte_) QWidget::setTabOrder(tabElotte_, pnMagyarazat->ElsoFokusz());
  return pnMagyarazat;
}

std::optional<szk::Panel> MagyarazatGomb::Mutatott() const {
  return pnMagyarazat && pnMagyarazat->isVisible() ? std::optional(pnMagyarazat->Mutatott())
                                                   : std::nullopt;
}

void MagyarazatGomb::Mutat(szk::Panel p) {
  // If the button was up, its toggle shows the panel. Either way, Panel() then selects p.
  btMagyarazat->setChecked(true);
  Panel()->Valaszt(p);
}

}  // namespace szk
