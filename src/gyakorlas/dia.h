// A lesson's slide as the searches see it: which search, how many commands
// ("Keress!", then "Tovább!" for the rest) and where the last of them stops.
// Worked out from the slide's own pattern and text on a fresh state, by the
// searches themselves (silently, as the exercises run them), so a slide is
// the same however it was reached.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "kereses/allapot.h"
#include "kereses/kijelzo.h"
#include "kereses/magyarazat.h"

namespace szk {

// Where the last command stops, counting only the search's own steps (a
// table build's never count).
enum class DiaAmig : std::uint8_t {
  Lepes,    // the db-th step
  Atlepes,  // the db-th skip of the lower search, at the skip's step
  Eltolas,  // the first step after the db-th shift
  Vege,     // the command's end
};

inline constexpr std::int64_t kDiaMaxParancs = 1000000;

struct DiaFutas {
  Panel kereses = Panel::KMP;
  std::int64_t parancsok = 1;  // 1..kDiaMaxParancs
  DiaAmig amig = DiaAmig::Lepes;
  std::int64_t db = 1;  // 1 or more
  // The table build is shown before the search: only the window's view of
  // the start command; the stop is the same.
  bool tablaepites = false;

  bool operator==(const DiaFutas&) const = default;
};

// The stop's name as the lesson file writes it ("lepes", …), and back.
const char* Nev(DiaAmig a);
std::optional<DiaAmig> DiaAmigBol(const std::string& nev);

// Counts the last command's events and says which of its pauses is the
// slide's stop. The window feeds it the command it runs, the silent run
// below the one it runs itself: the same count in both.
class DiaSzamlalo {
 public:
  DiaSzamlalo(DiaAmig amig, std::int64_t db) : amig_(amig), db_(db) {}

  // An explanation of the command's search (steps, bridges, shifts).
  void Magyaraz(const Magyarazat& m);
  // A step's pause: true when this is the stop (once; never for Vege).
  bool Szunet();
  // The command's steps so far.
  std::int64_t Lepesek() const { return lepesek_; }

 private:
  DiaAmig amig_;
  std::int64_t db_;
  std::int64_t lepesek_ = 0, atlepesek_ = 0, eltolasok_ = 0;
  bool atlepett_ = false;  // the step before this pause was a skip
  bool megallt_ = false;
};

// Where a slide stops, and what its computed answers are there.
struct DiaAllas {
  // The highlight shown (1-based start, length) and the counter: the trace's
  // lepes line at a step, its vege line and the closing caption at the end.
  std::int32_t start = 0, hossz = 0;
  std::int32_t hasonlitas = 0;
  bool vegen = false;        // stopped at the last command's end
  std::int64_t lepes = 0;    // the stop's step in the last command, from 1 (0 at the end)
  std::optional<Magyarazat> magyarazat;  // the stop step's explanation
  // The computed answers, within the rest of the last command: the place
  // the next step names (as gyakorlas/vegrehajtas.h's Celpont: a new upper
  // alignment's start, else the position read), and how far the next shift
  // moves the pattern (the upper search's new start minus the old, the
  // lower's new end minus the alignment's end). None when there is none.
  std::optional<std::int64_t> kovetkezo, eltolas;
};

// The slide's stop for `minta` over `szoveg` (the slide's pane's bytes).
// With `valaszokkal`, the rest of the last command is run for the computed
// answers. Throws std::length_error as the searches do for a pattern or
// text too long.
DiaAllas DiaMegallas(const DiaFutas& f, const std::string& minta, const std::string& szoveg,
                     bool valaszokkal = true);

}  // namespace szk
