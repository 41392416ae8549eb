// The main window "Szövegkeresések": it creates its parts, places them,
// connects them and sets the tab order, and does nothing else.
//
// Architecture: the searches live in the Qt-free `kereses` library and reach
// the window only through the Kijelzo interface. The window's Kijelzo is
// Kijelzes (kijelzes.h), which fans every call out to the parts: the
// pattern field's bytes, a pane's text (a shared snapshot of its byte
// model, see mezok/memo.h), a highlight in a pane, a pause and a counter
// caption. Every command goes through the step record (naplo/naplo.h),
// which tells the replay (lepkedes/visszajatszas.h), which tells Kijelzes.
//
// The parts live in src/ablak's folders, each a library that includes only
// the folders below it (see src/ablak/CMakeLists.txt); none of them knows
// this window. Reszek (reszek.h) holds them for whatever works with several
// at once (settings, tests):
// - PanelSor (mezok/panelsor.h), made twice: a pane row with its pane
//   (Memo), its "Keress!" and "Tovább!", its counter and its shift table's
//   label. A row ends its running commands at their next step when its
//   pane's text changes, so that no highlight of the old text lands on the
//   new one; once the user has placed the caret in the pane, the pane draws
//   the steps beside it instead of moving it.
// - Lepteto (alap/lepteto.h): the pause itself, the tempo, "Szünet" and
//   "Lépés" and the quit flag. A pause runs a local event loop, so clicks,
//   typing, loading and closing are handled inside it, nested in the search
//   that is running; the search keeps its own pattern and text and goes on
//   with the shared tables and counters as the nested handler left them,
//   unless the handler changed the text of the search's own pane. The
//   replay and the exercises (feladatok/) wait and hold through it too.
// - AlsoSavok (alap/savok.h): the strips under the window and its height.
// - Betolto (anyag/betolto.h) and Leckek (anyag/leckegomb.h): loading a
//   text file, the examples and the lesson files.
// - MagyarazatGomb (magyarazat/) and KiserletGomb (kiserlet/): the
//   explanation panel and the experiment window, each behind its button.
// - NagyitasVezerlo and Eloadas (terem/): the zoom and the presenter's keys.
// Everything runs on the one GUI thread. The components and their positions
// are fixed (no layout manager); only the title follows the window's width.
#pragma once

#include <QWidget>

#include "ablak/kijelzes.h"
#include "ablak/reszek.h"

class QFileDialog;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace szk {

class Memo;
class MagyarazoPanel;

class TfmTalalo : public QWidget, public Reszek, public Kijelzes {
  Q_OBJECT

 public:
  explicit TfmTalalo(QWidget* parent = nullptr);
  ~TfmTalalo() override;

  // The components, named as in the window's description; the pane rows'
  // are their rows' (Sor()).
  QPushButton* bbVege;
  QPushButton* btTovabbBM;
  QPushButton* btKeressKMP;
  QPushButton* btKeressBM;
  QPushButton* btTovabbKMP;
  QPushButton* btBe;
  QLineEdit* edMinta;
  QLabel* lbHasDbKMP;
  QLabel* lbHasDbBM;
  QLabel* lbKMP;
  QLabel* lbCim;
  QLabel* lbBM;
  QLabel* lbMinta;
  Memo* mmKMP;
  Memo* mmBM;
  QFileDialog* odBe = nullptr;  // made by the loader (Dialogus()) when first needed
  QTimer* tmVarakozas;

  // The explanation panel, made on first use.
  MagyarazoPanel* Magyarazo();

  // Milliseconds a pause unit lasts (a search step pauses 100 units). The
  // tempo slider sets it; tests may set finer values.
  void SzunetEgyseg(double ms) { lepteto_->Egyseg(ms); }
  // Whether the program has been told to end; every display hook then
  // throws Befejezes, so that running commands end at their next step.
  bool Kilepes() const { return lepteto_->Kilepes(); }

  // Loading (anyag/betolto.h): the file at `ut` into both panes, the
  // dialog, and the test hooks that stand in for the dialog and watch a
  // load.
  void Betolt(const QString& ut, bool atalakit = true) { betolto_->Betolt(ut, atalakit); }
  QFileDialog* Dialogus() { return betolto_->Dialogus(); }
  Betolto::DialogusHelyett dialogusHelyett;
  Betolto::BetoltesKozben betoltesKozben;

 signals:
  // Emitted once, when the window closes: a waiting pause ends.
  void kilepesKert();

 protected:
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private slots:
  void btBeClick();
  void btKeressBMClick();
  void btKeressKMPClick();
  void btTovabbBMClick();
  void btTovabbKMPClick();
  void edMintaChange();
  void mmBMChange();
  void mmKMPChange();
  void tmVarakozasTimer();

 private:
  // The set-up steps, in this order.
  void Komponensek();
  void Reszeket();
  void Kinezet();
  void Bekot();
  void Sorrend();
};

}  // namespace szk
