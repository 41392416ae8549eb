// "Hőtérkép" beside each pane's counter: the pane's heat map, how many
// counted comparisons read each of its characters during its searches
// since its last "Keress!" (kereses/hoterkep.h's rule), drawn over the
// pane (hoterkep_reteg.h).
//
// The window passes on the searches' explanations, start commands and
// pauses; the maps are kept whether shown or not, so that switching one on
// shows the counts so far. Live, the layer is brought up to date once a
// frame, just before the window's paint (festeskorlat.h), whatever the
// tempo. In replay the layer shows the counts up to the replayed step, as
// they were when the step was shown: each pane keeps its reads in the order
// made, with where each step's own ended, numbered as the step record
// numbers its steps.
#pragma once

#include <QObject>
#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <utility>

#include "kereses/hoterkep.h"
#include "kereses/kijelzo.h"
#include "kereses/magyarazat.h"

class QPushButton;
class QWidget;

namespace szk {

class HoterkepReteg;
class Memo;

class Hoterkepezo : public QObject {
  Q_OBJECT

 public:
  // The buttons are made in `ablak`, for the window to place.
  Hoterkepezo(QWidget* ablak, Memo* kmp, Memo* bm);

  QPushButton* Gomb(Panel p) const { return Sav_(p).gomb; }
  HoterkepReteg* Reteg(Panel p) const { return Sav_(p).reteg; }
  bool Be(Panel p) const;

  // The searches' hooks, as the window gets them. The pause runs `szunet`:
  // a whole match of the upper search counts once the search goes on.
  void TablaEpult(Panel p);
  void Magyaraz(Panel p, const Magyarazat& x);
  template <class F>
  void Kesleltet(F&& szunet) {
    // The flag is this pause's: commands nested in it have their own.
    const bool talalat = talalatUtan_;
    talalatUtan_ = false;
    koveto_.Kesleltet(szunet);
    if (talalat) Naploz(Panel::KMP, Olvasas{0, false, 1});
  }

  // The pane's text changed: its counts no longer fit it.
  void Torol(Panel p);
  // The replay shows recorded step `lepes` of the pane (numbered from the
  // record's last clearing, dropped steps included); nothing: the live search.
  void Visszajatszik(Panel p, std::optional<std::uint64_t> lepes);

  // The live map, and the one the layer shows (live, or up to the replayed
  // step).
  const Hoterkep& Elo(Panel p) const { return koveto_.Terkep(p); }
  const Hoterkep& Mutatott(Panel p) const;

  // The most reads and steps a pane's journal keeps; the oldest go first.
  static constexpr std::size_t kNaploKorlat = std::size_t{1} << 23;

 private:
  struct Sav {
    QPushButton* gomb = nullptr;
    HoterkepReteg* reteg = nullptr;
    // Reads in the order made, (P << 1 | equal) or 0 for none; and for each
    // step, the number of reads made up to its own, both counted from
    // the last clearing.
    std::deque<std::uint32_t> olvasasok;
    std::deque<std::uint64_t> lepesek;
    std::uint64_t elsoOlvasas = 0, elsoLepes = 0;  // the numbers of the first ones kept
    std::uint64_t olvasasDb = 0, lepesDb = 0;      // made since the last clearing
    std::optional<std::uint64_t> vissza;           // the replayed step, if any
    Hoterkep visszaTerkep;                         // the counts up to its reads
    std::uint64_t visszaPont = 0;                  // what visszaTerkep holds: reads 0 .. visszaPont
    bool visszaJo = false;
    // What changed since the layer was last brought up to date: the
    // positions read, or everything (a new map, another scale).
    bool piszkos = true;
    std::int64_t tol = INT64_MAX, ig = 0;
    std::uint32_t legtobb = 0;
    std::int64_t kivul = 0;
  };
  Sav& Sav_(Panel p) { return p == Panel::KMP ? kmp_ : bm_; }
  const Sav& Sav_(Panel p) const { return p == Panel::KMP ? kmp_ : bm_; }
  void Naploz(Panel p, const Olvasas& o);
  void Kiurit(Sav& s);
  // Brings visszaTerkep to reads 0 .. pont.
  void Visszaall(Panel p, std::uint64_t pont);
  void Frissit(Panel p);  // the layer, before a paint

  HoterkepKoveto koveto_;
  Sav kmp_, bm_;
  bool talalatUtan_ = false;  // the last step completed an upper match
};

}  // namespace szk
