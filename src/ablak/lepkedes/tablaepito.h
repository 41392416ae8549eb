// "Táblaépítés": a start command's table shown as it arises, before the
// search begins.
//
// With the setting on, a start command's table build (kereses/
// tablaepites.h) is run once more on a table of its own, and every event of
// it is shown as one step at the tempo: the table label fills in entry by
// entry, the explanation panel shows the build's pseudocode, variables,
// sentence and picture. Its pauses are the command's own (Lepteto), so
// "Szünet" and "Lépés" hold and release it, a nested start overtakes it, the
// window's closing ends it, and a change of the pane's text ends it at its
// next step. The search state's table is complete before the first step;
// the search that follows is the one it would be without the setting.
//
// The build's steps are kept beside the step record, one build a pane (its
// last start's), and this class goes back and forth over both: the build's
// steps come first, then the search's (Visszajatszo's), so the panel's
// arrows, slider and rows cover the whole command.
#pragma once

#include <QObject>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "kereses/kijelzo.h"
#include "kereses/tablaepites.h"
#include "ablak/lepkedes/visszajatszas.h"

class QWidget;

namespace szk {

class Kerdezo;
class Lepteto;
class PanelSor;
class Visszajatszo;
struct TablaKerdes;

// The table as far as a build has got: what the label and the panel show
// after a number of its steps.
struct EpitesAllas {
  std::vector<std::uint16_t> ertekek;  // upper: entries 1..m at 0..m-1; lower: all 256
  std::vector<bool> rejtett;           // label items still to come, shown "?"
  int kiemelt = -2;                    // upper: pattern position; lower: byte, -1 the rest; -2 none
  int hasonlitas = 0;                  // the build's comparisons so far
};

// The state after the first `lepesek.size()` events of `panel`'s build for
// `minta`. An entry counts as begun, and shows its value, from the event
// that first names it; the upper table's comparisons are its hasonlit
// events, the lower table's its vizsgal events (each tests an entry against m).
EpitesAllas EpitesAllasa(Panel panel, const std::string& minta, std::span<const TablaLepes> lepesek);

// One row of the build in the panel's trace table: an upper entry from its
// start to its end; the lower table's start (its alap and nulla events), or
// one pattern position's look at its byte.
struct EpitesSor {
  std::size_t elso = 0, utolso = 0;  // the build's step numbers
  int I = 0;                         // the pattern position; 0 for the lower start
  int X = -1;                        // lower: the byte
  int hasonlitas = 0;
  int ertek = 0;                     // the entry as the row left it
  bool kesz = false;                 // the row's entry is final
};

class TablaEpito : public QObject {
  Q_OBJECT

 public:
  // Pauses run in `lepteto`, the search's steps are `vissza`'s, and
  // `sor(p)` is pane p's row of `ablak`.
  TablaEpito(QWidget* ablak, Lepteto& lepteto, Visszajatszo& vissza,
             std::function<PanelSor&(Panel)> sor);

  // The question mode: while it fills tables in, a build shown step by
  // step asks each entry before the step that begins it.
  void KerdezoBeallit(Kerdezo* k) { kerdezo_ = k; }

  // The setting, off at start; its checkbox is the explanation panel's.
  bool Be() const { return be_; }
  void Bekapcsol(bool be);

  // A start command of pane p has built its table for `minta`, and the
  // label shows it: the pane's build record is replaced, and with the
  // setting on (and a pattern) the build is shown step by step before this
  // returns, the question mode's entries asked on the way (Kerdezo::
  // TablaElemKerdez). Throws Befejezes when the program is told to end
  // meanwhile.
  void Epult(Panel p, const std::string& minta);

  // The pane's text changed: its build record goes, as the search's does,
  // and a build shown on it stops.
  void Torol(Panel p);

  // The pane's build record: its pattern, the steps shown so far and each of them.
  const std::string& Minta(Panel p) const { return Sav_(p).minta; }
  std::size_t EpitesMeret(Panel p) const { return Sav_(p).mutatva; }
  const TablaLepes& EpitesLepes(Panel p, std::size_t i) const { return Sav_(p).lepesek[i]; }
  // The state after build step i (0-based) of the pane's record.
  EpitesAllas Allas(Panel p, std::size_t i) const;
  // Whether the pane's build is being shown, and whether it waits in a pause.
  bool Epul(Panel p) const { return Sav_(p).fut; }
  bool Fut(Panel p) const { return Sav_(p).szunetek > 0; }
  // Changes with every new build record of the pane (a start, a clearing).
  std::uint64_t Sorszam(Panel p) const { return Sav_(p).sorszam; }

  // The pane's steps, build steps first, then the search's; the one shown
  // (the latest while following the live command); going to one. Going to
  // a build step holds the running commands as "Szünet" does; reaching the
  // live step follows them again.
  std::size_t Meret(Panel p) const;
  std::optional<std::size_t> Mutatott(Panel p) const;
  bool EpitesLepesE(Panel p, std::size_t i) const { return i < EpitesMeret(p); }
  // Whether the pane shows what its live command showed last.
  bool Kovet(Panel p) const { return !Sav_(p).visszanez && vissza_.Kovet(p); }
  void Ugrik(Panel p, std::size_t i);
  void Elso(Panel p);
  void Elozo(Panel p);
  void Kovetkezo(Panel p);
  void Utolso(Panel p);

  // The build's rows of the trace table, then the search's: which row step
  // i is in, and going to a row's first step.
  const std::vector<EpitesSor>& EpitesSorok(Panel p) const { return Sav_(p).sorok; }
  std::optional<std::size_t> SorA(Panel p, std::size_t i);
  void SorraUgrik(Panel p, std::size_t sor);

 signals:
  // The setting was turned on or off.
  void bekapcsolva(bool be);
  // The pane's build record or the build step shown changed.
  void valtozott(szk::Panel p);
  // A live build step of the pane is shown and its pause begins.
  void lepesMutatva(szk::Panel p);

 private:
  struct Sav {
    std::string minta;
    std::vector<TablaLepes> lepesek;  // the whole build, collected before it is shown
    std::size_t mutatva = 0;          // steps shown so far
    EpitesAllas allas;                // after them
    std::vector<EpitesSor> sorok;     // their rows
    std::array<int, 256> elem{};      // the lower label's item of each byte
    bool fut = false;
    int szunetek = 0;
    std::optional<std::size_t> visszanez;  // a build step gone back to
    std::uint64_t sorszam = 0;
  };
  Sav& Sav_(Panel p) { return p == Panel::KMP ? kmp_ : bm_; }
  const Sav& Sav_(Panel p) const { return p == Panel::KMP ? kmp_ : bm_; }
  void Uj(Panel p, const std::string& minta);
  void Lep(Panel p);  // shows one more step of the live build
  // The label as the pane's shown step has it: a build's state over the
  // table, or the table itself.
  void Cimke(Panel p);
  // Follows the live command again.
  void Visszater(Panel p);

  // For each build step, the question asked before it (-1: none).
  std::vector<int> Kerdesek(Panel p, const std::vector<TablaKerdes>& k) const;

  Lepteto& lepteto_;
  Kerdezo* kerdezo_ = nullptr;
  Visszajatszo& vissza_;
  std::function<PanelSor&(Panel)> sor_;
  Sav kmp_, bm_;
  std::uint64_t sorszamok_ = 0;
  bool be_ = false;
};

}  // namespace szk
