// "Magyarázat": the button that shows the explanation panel beside the
// window while it is down. The panel is made on first use: most sessions
// never open it, and building it costs a good part of the start-up. It
// explains the pane that showed a step last, as if it had been there all
// along.
#pragma once

#include <QFont>
#include <QObject>
#include <optional>

#include "kereses/kijelzo.h"

class QPushButton;
class QWidget;

namespace szk {

class MagyarazoPanel;
class TablaEpito;
class Visszajatszo;

class MagyarazatGomb : public QObject {
  Q_OBJECT

 public:
  // The button goes into `ablak`'s pattern row; the panel replays through
  // `vissza`, goes over the table builds' steps too through `epito`, and
  // shows the alignments in `panelBetu`, the panes' font.
  MagyarazatGomb(QWidget* ablak, Visszajatszo& vissza, TablaEpito& epito, const QFont& panelBetu);
  // The window deletes it before the replay, which the panel reads.
  ~MagyarazatGomb() override;

  QPushButton* btMagyarazat;

  // The panel, made on first use; its first component comes after `elotte`
  // in the tab order.
  MagyarazoPanel* Panel();
  // The panel when it has been made, else nullptr.
  MagyarazoPanel* Letezo() const { return pnMagyarazat; }
  void TabElotte(QWidget* elotte) { tabElotte_ = elotte; }
  // The pane the panel explains while it shows, else nothing.
  std::optional<szk::Panel> Mutatott() const;
  // Opens the panel on pane `p`'s steps.
  void Mutat(szk::Panel p);

 private:
  QWidget* ablak_;
  Visszajatszo& vissza_;
  TablaEpito& epito_;
  QFont panelBetu_;
  QWidget* tabElotte_ = nullptr;
  MagyarazoPanel* pnMagyarazat = nullptr;
  szk::Panel lepett_ = szk::Panel::KMP;  // the pane that showed a step last
};

}  // namespace szk
