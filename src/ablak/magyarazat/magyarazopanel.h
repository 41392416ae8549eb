// The explanation panel beside the window: for the step a pane shows, the
// search's pseudocode with the step's line emphasised, its variables, one
// sentence about it, the alignment it belongs to, and the command's
// alignments as a trace table; below them the controls that go back and
// forth over the pane's recorded steps (Visszajatszo does the going).
#pragma once

#include <QWidget>
#include <array>
#include <optional>

#include "ablak/magyarazat/magyarazo_illesztes.h"
#include "ablak/magyarazat/magyarazo_kod.h"
#include "ablak/magyarazat/magyarazo_tabla.h"
#include "kereses/kijelzo.h"
#include "naplo/naplo.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QScrollArea;
class QSlider;
class QTableView;
class QToolButton;

namespace szk {

class Ritkito;
class TablaEpito;
class TablaKep;
class Visszajatszo;

class MagyarazoPanel : public QWidget {
  Q_OBJECT

 public:
  // Goes back and forth through `e`: a start's table build steps (when
  // shown), then its search's steps, which `v` replays.
  MagyarazoPanel(Visszajatszo& v, TablaEpito& e, QWidget* szulo = nullptr);

  // The pane explained, named in the header.
  Panel Mutatott() const { return panel_; }
  void Valaszt(Panel p);

  // What is shown now, for tests and screen readers.
  int KiemeltSor() const;  // 1-based; 0 none
  QString Mondat() const;
  QString Biztos() const;  // why the entry the step read passes over no match
  QString Valtozok() const;
  // Live, at the first step after a shift: the step the shift followed,
  // with its reason; empty elsewhere.
  QString ElozoOka() const;

  // The components, named as their object names.
  QComboBox* cbPanel;
  KodNezet* kdKod;
  QLabel* lbValtozok;
  QLabel* lbMondat;
  QLabel* lbBiztos;
  QLabel* lbElozo;  // the shift's reason, live, at the step it led to
  QScrollArea* saMondat;  // both sentences, one under the other
  IllesztesNezet* nzIllesztes;
  TablaKep* nzTablaepites;  // over nzIllesztes while a build step is shown
  QTableView* tvIllesztesek;
  QToolButton* btElso;
  QToolButton* btElozo;
  QToolButton* btKovetkezo;
  QToolButton* btUtolso;
  QLabel* lbHol;
  QSlider* slLepes;
  QCheckBox* chTablaepites;  // "Táblaépítés", the setting of TablaEpito

  // Sizes its parts from their fonts, as when it was made; the caller then
  // places them again (a resize event).
  void ReszeketMeretez();

  // The first and last widget of its keyboard order.
  QWidget* ElsoFokusz() const;
  QWidget* UtolsoFokusz() const;

 public slots:
  void Frissit();

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void Elrendez();
  void EloOka(const RogzitettLepes& l, std::size_t i, const std::string& szoveg,
              const std::string& minta);
  // Brings a refresh that waits for the frame's end forward.
  void Frissen() const;

  Visszajatszo& v_;
  TablaEpito& e_;
  // While a search steps many times a frame, the panel follows once a frame.
  Ritkito* ritkito_;
  QLabel* lbFej;
  IllesztesModell* modell_;
  Panel panel_ = Panel::KMP;
  int kiemeltSor_ = 0;
  bool frissul_ = false;
  // What the trace table's columns are sized for: the shown record's text
  // and pattern length and its rows; the largest possible until a step shows.
  std::array<std::int64_t, 3> oszlopok_{kMaxSzoveg, kMaxMinta, std::int64_t(Lepesnaplo::kKorlat)};
};

// Shows the panel beside `ablak`, which grows to the right by it (no wider
// than the screen allows), or hides it and gives the window its designed
// 660 × 580 back. Nothing else in the window moves.
void PanelMutat(QWidget& ablak, MagyarazoPanel& panel, bool latszik);

}  // namespace szk
