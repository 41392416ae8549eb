// One pattern over one text, both searches run as the window runs them
// ("Keress!", then "Tovább!" until a command finds nothing) but silently,
// and every count taken apart: which alignment, and which skip step of the
// lower search, made how many comparisons.
//
// The counts are the searches' own: the display reads the state's counter
// at every event and gives each rise to the alignment or skip it happened
// in, so the parts always add up to the counter.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "kereses/allapot.h"
#include "kereses/kijelzo.h"

namespace szk {

// A part of a search's count.
struct Illesztes {
  enum class Fajta : std::uint8_t {
    Illesztes,  // one alignment
    Atlepes,    // one step of the lower search's skip loop
  };
  Fajta fajta = Fajta::Illesztes;
  std::int32_t parancs = 0;  // 0 for "Keress!", i for the i-th "Tovább!"
  // Upper search: the alignment's start (the text position under the
  // pattern's first character). Lower search: the alignment's end (under
  // the pattern's last character); for a skip, the position read.
  std::int64_t hely = 0;
  std::int32_t hasonlitas = 0;  // the counter's rise in it
  bool talalt = false;          // the alignment that ended its command on a match
  bool athidalt = false;        // a hyphenated break bridged in it
  // How far the search then moved on: the new start minus the old one
  // (upper), the new end minus this end before the skip loop (lower), or
  // the skip's entry. 0 after a match.
  std::int64_t lepes = 0;

  bool operator==(const Illesztes&) const = default;
};

// Running totals over every part of a run, or of its first command, kept
// whether the part is listed or not.
struct ReszOsszeg {
  std::int64_t illesztesek = 0;  // alignments
  std::int64_t atlepesek = 0;    // skip steps of the lower search
  std::int64_t hasonlitas = 0;   // the parts' counts added up
  // Alignments that ended without a match, by count: sikertelen[c] of them
  // counted c comparisons.
  std::vector<std::int64_t> sikertelen;
  // The first skip's entry, and the shift of the first alignment without a
  // match, when there was one.
  std::optional<std::int64_t> elsoAtlepes, elsoEltolas;
};

// One search's whole run.
struct KeresesFutas {
  std::int64_t elsoHasonlitas = 0;  // the counter after "Keress!"
  std::int64_t hasonlitas = 0;      // the counter after the last command
  std::int64_t talalat = 0;         // commands that found the pattern
  std::int64_t athidaltTalalat = 0; // of them, matches across a hyphenated break
  // The parts in the order they happened; at most kMaxIllesztes of them,
  // the rest only counted into the totals (and `csonka` set).
  std::vector<Illesztes> illesztesek;
  bool csonka = false;
  ReszOsszeg elso, mind;  // the first command's parts, and every part
  // The counter's rise in each command, "Keress!" first.
  std::vector<std::int32_t> parancsok;
};

struct Futas {
  KeresesFutas kmp, bm;
};

inline constexpr std::size_t kMaxIllesztes = 100000;

// Both searches' runs of `minta` over `szoveg` (Windows-1250 bytes), each
// on a fresh state. Throws std::length_error as the searches do for a
// pattern or text too long. The empty pattern makes no step and finds
// nothing.
Futas Futtat(const std::string& minta, const std::string& szoveg);

// One command of `panel`'s search run silently from a copy of state `a`,
// taken as a command finds it after its first caption (a start's table
// built, its counter and position reset), taken apart as Futtat does: its
// parts are command 0, hasonlitas the counter's rise in it, talalat 1 when
// it found the pattern.
KeresesFutas ParancsFutas(Panel panel, const KeresesiAllapot& a, const std::string& minta,
                          const Pillanatkep& szoveg);

// The sum of all of a run's parts, listed or not: its counter after the
// last command.
std::int64_t ReszekOsszege(const KeresesFutas& f);

}  // namespace szk

namespace szk {

// "Count": the student's guess of a command's comparisons checked against
// the search's own count, with the parts that make it up.
struct SzamlalasEredmeny {
  bool helyes = false;
  std::int64_t valodi = 0;           // what the counter rose by in that command
  std::vector<Illesztes> reszek;     // the command's alignments and skips
  bool letezik = false;              // the run has such a command at all
  bool csonka = false;               // some of its parts are not listed in reszek
};

// The guess `tipp` for command `parancs` of the run (0 "Keress!", i the
// i-th "Tovább!" after it, as the window runs them on an unchanged text).
// A command beyond the run's last is not there: letezik false.
SzamlalasEredmeny Szamlalas(const KeresesFutas& f, std::int32_t parancs, std::int64_t tipp);

}  // namespace szk
