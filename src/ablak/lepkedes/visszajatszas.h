// Replaying recorded steps: going back and forth over what a pane showed.
//
// Visszajatszo sits between the step record and the window: the record
// forwards every call of the searches to it, and it forwards them to the
// window, except that a pane showing a recorded step keeps showing it: the
// live highlight, counter caption and table emphasis are kept aside and come
// back when the live search goes on ("Lépés", "Szünet" released, a new
// command on either pane, or stepping forward to the live step). Showing a
// recorded step goes through the window's own Kijelol, Felirat and Eltolas,
// so nothing of the pane's text, byte model or the search state changes.
// Going away from the live step holds the running searches through the
// window's stepping (lepteto.h).
#pragma once

#include <QObject>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "kereses/allapot.h"
#include "kereses/kijelzo.h"
#include "naplo/naplo.h"

namespace szk {

class Lepteto;

// One alignment of a pane's record, a row of the trace table.
struct IllesztesSor {
  enum Eredmeny { Fut, Elteres, Talalat, Atlepes };
  std::uint64_t elso = 0, utolso = 0;  // step numbers counted from the last clearing
  std::int64_t kezdet = 0;             // text position under the pattern's first character
  int hasonlitas = 0;                  // what the alignment added to the counter
  Eredmeny eredmeny = Fut;
  std::int64_t eltolas = 0;            // how far the next alignment lies (0: not yet known)
};

class Visszajatszo : public QObject, public Kijelzo {
  Q_OBJECT

 public:
  // Forwards to `ablak`, holds and follows the searches through `lepteto`,
  // and reads the lower table from `allapot`.
  Visszajatszo(Kijelzo& ablak, Lepteto& lepteto, const KeresesiAllapot& allapot);

  // Called once the record exists.
  void Indit(Lepesnaplo& naplo);

  // Steps recorded for the pane, and the one it shows (the latest while it
  // follows the live search); nothing when the record is empty.
  std::size_t Meret(Panel p) const;
  std::optional<std::size_t> Mutatott(Panel p) const;
  bool Kovet(Panel p) const { return Sav_(p).kovet; }
  RogzitettLepes Lepes(Panel p, std::size_t i) const;
  // Whether a command of the pane waits in a pause now.
  bool Fut(Panel p) const { return Sav_(p).szunetek > 0; }
  // Whether a command of the pane has begun and not yet ended.
  bool Parancsban(Panel p) const { return Sav_(p).parancsok > 0; }

  // Goes to recorded step i of the pane: shows its highlight, caption and
  // table emphasis. Away from the live step it first holds a running search
  // as "Szünet" does; reaching the live step follows the search again.
  void Ugrik(Panel p, std::size_t i);
  void Elso(Panel p);
  void Elozo(Panel p);
  void Kovetkezo(Panel p);
  void Utolso(Panel p);

  // Shows what the searches showed last, as when no step was gone back to.
  void Elo(Panel p) { Visszater(p); }

  // The pane's text changed (edited, loaded): its record goes.
  void Torol(Panel p);

  // The record's alignments, brought up to date; and the row of step i.
  // Past the record's limit its oldest rows go with their steps, from the
  // front, at no cost that grows with the record.
  const std::deque<IllesztesSor>& Sorok(Panel p);
  std::optional<std::size_t> SorA(Panel p, std::size_t i);
  // The rows as last brought up to date, without updating them.
  const std::deque<IllesztesSor>& SorokMost(Panel p) const { return Sav_(p).sorok; }
  // Rows dropped from the front for the limit since the rows were last
  // cleared (by a clearing, a start or a build), as last brought up to date.
  std::uint64_t Levagott(Panel p) const { return Sav_(p).levagott; }
  // Bumped whenever the rows are cleared.
  std::uint64_t Torlesek(Panel p) const { return Sav_(p).torlesek; }
  // Goes to the first step of row `sor`.
  void SorraUgrik(Panel p, std::size_t sor);

  // The pattern of the pane's record (its last start), and the table entry
  // a step reads: a skip step's, or the one a failed lower comparison's
  // shift reads.
  const std::string& RogzitettMinta(Panel p) const { return Sav_(p).minta; }
  std::optional<int> Bejegyzes(Panel p, const RogzitettLepes& l) const;

  // Kijelzo: on to the window.
  std::string Minta() override;
  Pillanatkep Szoveg(Panel panel) override;
  void Kijelol(Panel panel, std::int32_t start, std::int32_t hossz) override;
  void Kesleltet(int n) override;
  void Felirat(Panel panel, std::int32_t db) override;
  void TablaEpult(Panel panel, const std::string& minta) override;
  void Eltolas(Panel panel, int bejegyzes) override;
  void Magyaraz(Panel panel, const Magyarazat& m) override;

 signals:
  // The pane's record or the step it shows changed.
  void valtozott(szk::Panel p);
  // A live step of the pane is shown and its pause begins.
  void lepesMutatva(szk::Panel p);

 private:
  struct Sav {
    bool kovet = true;
    std::size_t mutatott = 0;
    std::optional<std::pair<std::int32_t, std::int32_t>> eloKijeloles;
    std::optional<std::int32_t> eloFelirat;
    int eloKiemelt = kNincsKiemeles;  // a command ends with nothing emphasised
    std::string minta;
    int szunetek = 0;  // pauses of its commands now waiting
    int parancsok = 0;  // its commands begun and not yet ended
    std::deque<IllesztesSor> sorok;
    std::uint64_t feldolgozott = 0;
    std::uint64_t levagott = 0, torlesek = 0;
  };
  Sav& Sav_(Panel p) { return p == Panel::KMP ? kmp_ : bm_; }
  const Sav& Sav_(Panel p) const { return p == Panel::KMP ? kmp_ : bm_; }
  void SorokatTorol(Sav& s);
  // Follows the live search again, showing what it showed last.
  void Visszater(Panel p, bool kijelolessel = true);

  Kijelzo& ablak_;
  Lepteto& lepteto_;
  const KeresesiAllapot& allapot_;
  Lepesnaplo* naplo_ = nullptr;
  Sav kmp_, bm_;
  bool nyito_ = false;  // Minta() seen: the next caption opens a command
  Panel utolso_ = Panel::KMP;
  int szunetek_ = 0;
};

}  // namespace szk
