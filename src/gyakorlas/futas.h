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
#include <string>
#include <vector>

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

// The sum of a run's parts, which equals its counter after the last command
// whenever the run is not cut short.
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
};

// The guess `tipp` for command `parancs` of the run (0 "Keress!", i the
// i-th "Tovább!" after it, as the window runs them on an unchanged text).
// A command beyond the run's last is not there: letezik false.
SzamlalasEredmeny Szamlalas(const KeresesFutas& f, std::int32_t parancs, std::int64_t tipp);

}  // namespace szk
