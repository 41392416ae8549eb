// "Gyakorlás": goals a student meets by choosing a pattern and a text.
//
// A goal is a small description, a kind and its numbers, so that a teacher
// can write one in a lesson file; it is checked by running both searches
// silently over the student's pattern and text (futas.h). The window words
// every goal from its description, in the interface language, unless the
// teacher gave it a wording of its own.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "gyakorlas/futas.h"

namespace szk {

enum class CelFajta : std::uint8_t {
  Hasonlitas,           // a search's counter is in relation to szam
  Tobb,                 // kereses's counter exceeds the other's by at least szam
  Talalat,              // the number of matches is in relation to szam
  Athidalas,            // at least szam matches across a hyphenated break
  ElsoAtlepes,          // the lower search's first skip moves by a number in relation
  ElsoEltolas,          // the first shift after a mismatch moves by a number in relation
  Atlepesek,            // the lower search's skip steps, counted, in relation
  Illesztesek,          // the number of alignments, in relation
  IllesztesHasonlitas,  // some alignment without a match makes a count in relation
};

// Which search a goal looks at; Mindketto: each of the two must meet it.
enum class CelKereses : std::uint8_t { KMP, BM, Mindketto };

enum class Viszony : std::uint8_t { Legfeljebb, Legalabb, Pontosan, Kevesebb, Tobb };

// Over what a count is taken: the first command ("Keress!") or the whole
// run, every "Tovább!" until nothing more is found.
enum class Hatokor : std::uint8_t { Elso, Mind };

struct CelLeiras {
  std::string azonosito;  // unique in a list; ASCII, for scores and the summary
  CelFajta fajta = CelFajta::Hasonlitas;
  CelKereses kereses = CelKereses::BM;
  Viszony viszony = Viszony::Legalabb;
  std::int64_t szam = 1;
  Hatokor hatokor = Hatokor::Mind;
  // Conditions on the input. A fixed pattern (Windows-1250 bytes), and the
  // lengths allowed; -1 means no upper bound.
  std::optional<std::string> minta;
  std::int64_t szovegMin = 0, szovegMax = -1;
  std::int64_t mintaMin = 1, mintaMax = -1;
  std::string cim;  // the teacher's own wording (UTF-8); empty: the window words it

  bool operator==(const CelLeiras&) const = default;
};

// Why a check failed before its count was looked at; Nincs when it did not.
enum class Feltetel : std::uint8_t {
  Nincs,
  MasMinta,       // the goal fixes another pattern
  MintaRovid,     // the pattern is shorter than mintaMin (the empty one too)
  MintaHosszu,    // longer than mintaMax or than a search takes
  SzovegRovid,    // the text is shorter than szovegMin
  SzovegHosszu,   // longer than szovegMax or than a search takes
  NincsIlyen,     // the count does not exist: no skip, no shift at all
};

struct CelEredmeny {
  bool teljesult = false;
  Feltetel feltetel = Feltetel::Nincs;
  // The number the goal looks at: for Mindketto the upper search's when it
  // fails, else the lower's; for Tobb the difference. Only with feltetel
  // Nincs.
  std::int64_t ertek = 0;
  Futas futas;  // both searches' counts, whenever the input could be run
};

// The goal checked on the student's pattern and text (Windows-1250 bytes).
CelEredmeny Ellenoriz(const CelLeiras& cel, const std::string& minta, const std::string& szoveg);

// The goals the program brings, in the order the window lists them.
const std::vector<CelLeiras>& BeepitettCelok();

// A goal as a teacher writes it: key and value pairs, values as text.
//   "fajta"      hasonlitas | tobb | talalat | athidalas | elso_atlepes |
//                elso_eltolas | atlepesek | illesztesek | illesztes_hasonlitas
//                (required)
//   "azonosito"  required, letters, digits, "-" and "_"
//   "kereses"    kmp | bm | mindketto          (default bm; tobb: the one ahead)
//   "viszony"    <= | >= | = | < | >           (default >=)
//   "szam"       a whole number                (default 1)
//   "hatokor"    elso | mind                   (default mind)
//   "minta"      the pattern the goal fixes, as Windows-1250 bytes
//   "szoveg_min", "szoveg_max", "minta_min", "minta_max"  whole numbers >= 0
//   "cim"        the wording shown instead of the window's (UTF-8)
// A key given twice takes its last value. Throws CelHiba.
using CelMezok = std::vector<std::pair<std::string, std::string>>;
CelLeiras CelBeolvas(const CelMezok& mezok);

// The goal as CelBeolvas reads it: the kind and the id, then every key
// whose value differs from its default. CelBeolvas(CelMezokbe(c)) == c.
CelMezok CelMezokbe(const CelLeiras& c);

// A goal that cannot be read: the key at fault and what is wrong with it,
// for the window or the lesson reader to word.
class CelHiba : public std::invalid_argument {
 public:
  enum class Ok : std::uint8_t { Hianyzik, Ismeretlen, RosszErtek, Ismetlodik };
  CelHiba(Ok ok, std::string kulcs, std::string ertek);
  Ok ok() const { return ok_; }
  const std::string& kulcs() const { return kulcs_; }
  const std::string& ertek() const { return ertek_; }

 private:
  Ok ok_;
  std::string kulcs_, ertek_;
};

// Throws CelHiba(Ismetlodik, "azonosito", id) when two goals share an id.
void CelokEllenoriz(const std::vector<CelLeiras>& celok);

// The kind's and the relation's names as CelBeolvas reads them.
const char* Nev(CelFajta f);
const char* Nev(Viszony v);

}  // namespace szk
