// Stepping: the pause after every step of a search, and what the user does
// with it. The tempo slider sets how long a step waits, "Szünet" holds the
// running searches at their next step and "Lépés" lets the innermost held
// one take a single step. Every wait of a running command (a step's pause,
// a hold, a question of the question mode) is a local event loop run here,
// so that clicks, typing, loading and closing are handled inside it, and
// the window's closing ends every one of them.
#pragma once

#include <QObject>
#include <utility>
#include <vector>

class QEventLoop;
class QLabel;
class QPushButton;
class QSlider;
class QWidget;

namespace szk {

class Lepteto : public QObject {
  Q_OBJECT

 public:
  // Makes the tempo, "Szünet" and "Lépés" in `ablak`, at their places in
  // its bottom row.
  explicit Lepteto(QWidget* ablak);

  QLabel* lbTempo;
  QSlider* tbTempo;
  QPushButton* btSzunet;
  QPushButton* btLepes;

  // One wait of a running command, ended by Enged() or by the closing.
  class Varas {
   public:
    // Ends the wait, or the next one if none runs now.
    void Enged();

   private:
    friend class Lepteto;
    QEventLoop* hurok_ = nullptr;
    bool engedve_ = false;
  };

  // Waits with the window live until `v` is let go or the program is told
  // to end. Returns at once in either case when it already was.
  void Var(Varas& v);

  // A running command's claim on its pauses. Megszakit() ends the pause it
  // waits in now, held or not, and every later one returns at once: the
  // command is to end at its next step.
  class Parancs {
   public:
    void Megszakit();
    bool Megszakitva() const { return megszakitva_; }

   private:
    friend class Lepteto;
    Varas* varas_ = nullptr;
    bool megszakitva_ = false;
  };

  // The pause that the next Kesleltet runs belongs to `p` (nullptr: to no
  // command); returns the claim it replaces, for the caller to give back.
  Parancs* Sajat(Parancs* p) { return std::exchange(aktualis_, p); }

  // A step's pause of n units. Held while "Szünet" is down, until "Lépés"
  // lets this step go (then at once) or "Szünet" is released (then the
  // tempo's wait follows). Returns at once when the command it belongs to
  // (Sajat) is ended by Parancs::Megszakit. Throws Befejezes (alkalmazas.h)
  // once the program is told to end, before or after the wait.
  void Kesleltet(int n);

  // Milliseconds a pause unit lasts; the tempo slider sets it.
  void Egyseg(double ms) { egysegMs_ = ms; }

  // Holds the running searches at their next step, as pressing "Szünet".
  void Tart();

  // The program is told to end: every wait ends now, every later pause
  // and HaZarul() throws Befejezes.
  void Kilep();
  bool Kilepes() const { return kilepes_; }
  void HaZarul() const;

 signals:
  // The live searches go on: "Lépés" was pressed or "Szünet" released.
  void tovabbEngedve();
  // Emitted once, by Kilep().
  void kilepesKert();

 private:
  void TempoValtozott(int ertek);

  struct Tartas {
    Varas varas;
    bool lepes = false;  // "Lépés" let this one go
  };
  std::vector<Tartas*> tartasok_;  // pauses held by "Szünet", innermost last
  Parancs* aktualis_ = nullptr;  // whose the next pause is
  double egysegMs_ = 2.0;
  bool kilepes_ = false;
};

}  // namespace szk
