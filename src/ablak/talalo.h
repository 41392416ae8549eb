// The main window "Szövegkeresések" and how it shows the searches.
//
// Architecture: the searches live in the Qt-free `kereses` library and reach
// the window only through the Kijelzo interface, which this window
// implements: the pattern field's bytes, a pane's text (a shared snapshot of
// its byte model, see memo.h), a highlight in a pane, a pause and a counter
// caption. Every command goes through the step record (naplo/naplo.h),
// which tells the replay (visszajatszas.h), which tells this window.
//
// The window keeps the layout and the wiring; its parts each do one job:
// - PanelSor (panelsor.h), made twice: a pane row with its pane (Memo,
//   memo.h), its "Keress!" and "Tovább!", its counter and its shift table's
//   label. The handlers named after the rows' components are thin slots
//   that call their row. A row ends its running commands at their next step
//   when its pane's text changes, so that no highlight of the old text
//   lands on the new one; once the user has placed the caret in the pane,
//   the pane draws the steps beside it instead of moving it.
// - Lepteto (lepteto.h): the pause itself, the tempo, "Szünet" and "Lépés"
//   and the quit flag. A pause runs a local event loop, so clicks, typing,
//   loading and closing are handled inside it, nested in the search that is
//   running; the search keeps its own pattern and text and goes on with the
//   shared tables and counters as the nested handler left them, unless the
//   handler changed the text of the search's own pane. The replay
//   and the question mode (kerdezo.h) wait and hold through it too.
// - Betolto (betolto.h): "Fájlbetöltés", its dialog odBe, the progress and
//   the UTF-8 note.
// - MagyarazatGomb (magyarazatgomb.h) and KiserletGomb (kiserletgomb.h):
//   the explanation panel and the experiment window, each behind its
//   button.
// - Leckek (leckegomb.h): the examples and the lesson files, with the
//   lesson's strip under the window.
// Everything runs on the one GUI thread. The components and their positions
// are fixed (no layout manager); only the title follows the window's width.
#pragma once

#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "ablak/anyag/betolto.h"
#include "ablak/feladatok/kerdezo.h"
#include "ablak/alap/lepteto.h"
#include "ablak/mezok/panelsor.h"
#include "ablak/lepkedes/visszajatszas.h"
#include "kereses/allapot.h"
#include "kereses/kijelzo.h"
#include "naplo/naplo.h"

class QFileDialog;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace szk {

class Eloadas;
class Hoterkepezo;
class KiserletGomb;
class Leckek;
class MagyarazatGomb;
class NagyitasVezerlo;
class Nyomtatas;
class MagyarazoPanel;
class TablaEpito;
class Vegrehajto;
class Memo;

class TfmTalalo : public QWidget, public Kijelzo {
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

  // The question mode: a question before every shift.
  Kerdezo* kerdezo;
  // Performing the search step by step, and guessing a command's count.
  Vegrehajto* vegrehajto;

  // The window's parts.
  PanelSor& Sor(Panel p) { return *sorok_[p == Panel::KMP ? 0 : 1]; }
  Lepteto& Leptetes() { return *lepteto_; }
  Betolto& Betoltes() { return *betolto_; }
  MagyarazatGomb& Magyarazas() { return *magyarazat_; }
  KiserletGomb& Kiserlet() { return *kiserlet_; }
  Leckek& Leckezes() { return *leckek_; }
  // The zoom (its Beallit() sets the start zoom) and the presenter's keys.
  NagyitasVezerlo& Nagyitas() { return *nagyitas_; }
  Eloadas& Eloadasa() { return *eloadas_; }
  // The handout, "Nyomtatás" (nyomtatas.h).
  Nyomtatas& Nyomtatasa() { return *nyomtatas_; }
  // "Táblaépítés": the start commands' table builds shown step by step
  // (tablaepito.h).
  TablaEpito& Tablaepites() { return *epito_; }
  // "Hőtérkép" beside each pane's counter (hoterkepezo.h).
  Hoterkepezo& Hoterkepe() { return *hoterkep_; }

  // The explanation panel, made on first use.
  MagyarazoPanel* Magyarazo();
  Visszajatszo& Visszajatszas() { return *vissza_; }
  const Lepesnaplo& Naplo() const { return *naplo_; }

  // Milliseconds a pause unit lasts (a search step pauses 100 units). The
  // tempo slider sets it; tests may set finer values.
  void SzunetEgyseg(double ms) { lepteto_->Egyseg(ms); }
  // Whether the program has been told to end; every display hook then
  // throws Befejezes, so that running commands end at their next step.
  bool Kilepes() const { return lepteto_->Kilepes(); }

  // The program's search state, shared by every command the window runs,
  // nested ones included.
  KeresesiAllapot& Allapot() { return allapot_; }

  // Loading (betolto.h): the file at `ut` into both panes, the dialog, and
  // the test hooks that stand in for the dialog and watch a load.
  void Betolt(const QString& ut, bool atalakit = true) { betolto_->Betolt(ut, atalakit); }
  QFileDialog* Dialogus() { return betolto_->Dialogus(); }
  Betolto::DialogusHelyett dialogusHelyett;
  Betolto::BetoltesKozben betoltesKozben;

  // Kijelzo.
  std::string Minta() override;
  Pillanatkep Szoveg(Panel panel) override;
  void Kijelol(Panel panel, std::int32_t start, std::int32_t hossz) override;
  void Kesleltet(int n) override;
  void Felirat(Panel panel, std::int32_t db) override;
  void TablaEpult(Panel panel, const std::string& minta) override;
  void Eltolas(Panel panel, int bejegyzes) override;
  void Magyaraz(Panel panel, const Magyarazat& m) override;

 public slots:
  void btBeClick();
  void btKeressBMClick();
  void btKeressKMPClick();
  void btTovabbBMClick();
  void btTovabbKMPClick();
  void edMintaChange();
  void mmBMChange();
  void mmKMPChange();
  void tmVarakozasTimer();

 signals:
  // Emitted once, when the window closes: a waiting pause ends.
  void kilepesKert();

 protected:
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void paintEvent(QPaintEvent* e) override;

 private:
  void PanelValtozott(Panel p);
  // One command of `p`'s row ("Keress!" when `indit`), watched by the
  // perform exercise on its way to the step record.
  void Parancs(Panel p, bool indit);
  void KerdezoIgazit();
  // Both panes at once, as a load: `bm` when the lower one differs.
  void Panelekbe(std::string bajtok, std::optional<std::string> bm = std::nullopt);

  KeresesiAllapot allapot_;
  Lepteto* lepteto_;
  Betolto* betolto_;
  PanelSor* sorok_[2];
  MagyarazatGomb* magyarazat_;
  KiserletGomb* kiserlet_;
  Leckek* leckek_ = nullptr;
  NagyitasVezerlo* nagyitas_;
  Eloadas* eloadas_;
  Nyomtatas* nyomtatas_;
  TablaEpito* epito_;
  Hoterkepezo* hoterkep_;
  bool kozepre_ = true;
  bool ikonVar_ = true;  // the close button's glyph is still to come
  std::unique_ptr<Visszajatszo> vissza_;
  std::unique_ptr<Lepesnaplo> naplo_;
};

// The program's one window, set when start-up creates it.
extern TfmTalalo* fmTalalo;

}  // namespace szk
