// The main window "Szövegkeresések" and how it shows the searches.
//
// Architecture: the searches live in the Qt-free `kereses` library and reach
// the window only through the Kijelzo interface, which this window
// implements: the pattern field's bytes, a pane's text (a shared snapshot of
// its byte model, see memo.h), a highlight in a pane, a pause and a counter
// caption. A pause runs a local event loop, so clicks, typing, loading and
// closing are handled inside it, nested in the search that is running; the
// search keeps its own pattern and text and goes on with the shared tables
// and counters as the nested handler left them. Everything runs on the one
// GUI thread.
//
// The components and their positions are fixed (no layout manager); only
// the title follows the window's width.
#pragma once

#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "kereses/allapot.h"
#include "kereses/kijelzo.h"
#include "kiserlet_ablak/forras.h"
#include "naplo/naplo.h"
#include "ablak/tablacimke.h"
#include "ablak/visszajatszas.h"

class QEventLoop;
class QFileDialog;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QTimer;

namespace szk {

class Kerdezo;
class MagyarazoPanel;
class Memo;

class TfmTalalo : public QWidget, public Kijelzo, public KiserletForras {
  Q_OBJECT

 public:
  explicit TfmTalalo(QWidget* parent = nullptr);
  ~TfmTalalo() override;

  // The components, named as in the window's description.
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
  QFileDialog* odBe = nullptr;  // made by Dialogus() when first needed
  QTimer* tmVarakozas;

  // Watching at one's own pace: the tempo, the hold and the single step,
  // and the shift table each search reads.
  QLabel* lbTempo;
  QSlider* tbTempo;
  QPushButton* btSzunet;
  QPushButton* btLepes;
  QLabel* lbTablaKMP;
  QLabel* lbTablaBM;
  // Opens the experiment window (kiserlet_ablak.h), from its module.
  QPushButton* btKiserlet;

  // The question mode: a question before every shift.
  QPushButton* btKerdez;
  Kerdezo* kerdezo;

  // Shown after a load that converted the file from UTF-8, with the way
  // back to its bytes as they are.
  QLabel* lbAtalakitva;
  QPushButton* btBajtra;

  // The explanation panel, shown beside the window while "Magyarázat" is
  // down, and the replay of recorded steps it drives.
  QPushButton* btMagyarazat;
  // The panel, made on first use: most sessions never open it, and building
  // it costs a good part of the start-up.
  MagyarazoPanel* Magyarazo();
  Visszajatszo& Visszajatszas() { return *vissza_; }
  const Lepesnaplo& Naplo() const { return naplo_; }

  // Milliseconds a pause unit lasts (a search step pauses 100 units). The
  // tempo slider sets it; tests may set finer values.
  void SzunetEgyseg(double ms) { egysegMs_ = ms; }
  // Whether the program has been told to end; every display hook then
  // throws Befejezes, so that running commands end at their next step.
  bool Kilepes() const { return kilepes_; }

  // The program's search state, shared by every command the window runs,
  // nested ones included.
  KeresesiAllapot& Allapot() { return allapot_; }

  // Loads the file at `ut` into both panes and disables both continue
  // buttons; throws BetoltesiHiba, changing nothing, when it cannot. A load
  // that takes longer than half a second shows its progress and can be
  // cancelled, which changes nothing either. With `atalakit` off the file
  // loads byte for byte even when it is UTF-8.
  void Betolt(const QString& ut, bool atalakit = true);

  // The open-file dialog, made on first use.
  QFileDialog* Dialogus();

  // When set, "Fájlbetöltés" asks this instead of showing odBe: the name
  // the user confirmed, or nothing for a cancel. For tests.
  std::function<std::optional<QString>()> dialogusHelyett;

  // When set, called by a load after every piece read (bytes so far, the
  // file's size), before the progress is shown. For tests: to slow a load,
  // cancel it, or change the file meanwhile.
  std::function<void(qint64 olvasott, qint64 osszes)> betoltesKozben;

  // Kijelzo.
  std::string Minta() override;
  Pillanatkep Szoveg(Panel panel) override;
  void Kijelol(Panel panel, std::int32_t start, std::int32_t hossz) override;
  void Kesleltet(int n) override;
  void Felirat(Panel panel, std::int32_t db) override;
  void TablaEpult(Panel panel, const std::string& minta) override;
  void Eltolas(Panel panel, int bejegyzes) override;
  void Magyaraz(Panel panel, const Magyarazat& m) override;

  // KiserletForras: what the experiment window reads of this one.
  QWidget* KiserletSzulo() override { return this; }
  Pillanatkep FelsoSzoveg() override;
  void KilepeskorBezar(QWidget* ablak) override;
  QLocale Szamai() override;
  QString KeresesiUzenet(const char* uzenet) override;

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
  void btKiserletClick();

 signals:
  // Emitted once, when the window closes: a waiting pause ends.
  void kilepesKert();

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void paintEvent(QPaintEvent* e) override;

 private:
  Memo* Panelje(Panel p) const;
  QLabel* Szamlaloja(Panel p) const;
  void TablatMutat(Panel p, int kiemelt);
  void TempoValtozott(int ertek);
  void HaZarul() const;

  KeresesiAllapot allapot_;
  Tabla kmpTabla_, bmTabla_;
  // The entry each table label shows emphasised; kNincsMutatva before the
  // label shows its table.
  static constexpr int kNincsMutatva = -1000;
  int mutatottKiemeles_[2] = {kNincsMutatva, kNincsMutatva};
  struct Tartas {
    QEventLoop* hurok;
    bool lepes;  // "Lépés" let this one go
  };
  std::vector<Tartas*> tartasok_;  // pauses held by "Szünet", innermost last
  double egysegMs_ = 2.0;
  bool kilepes_ = false;
  QString betoltott_;  // the file the panes were last loaded from
  bool kozepre_ = true;
  bool ikonVar_ = true;  // the close button's glyph is still to come
  // Every command goes through the step record, which tells the replay,
  // which tells this window.
  std::unique_ptr<Visszajatszo> vissza_ = std::make_unique<Visszajatszo>(*this);
  MagyarazoPanel* pnMagyarazat = nullptr;  // see Magyarazo()
  Panel lepett_ = Panel::KMP;              // the pane that showed a step last
  Lepesnaplo naplo_{*vissza_};
};

// The program's one window, set when start-up creates it.
extern TfmTalalo* fmTalalo;

}  // namespace szk
