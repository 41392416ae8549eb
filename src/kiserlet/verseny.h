// The race: the two searches, and any classic variant, over one text, one
// counted comparison a tick; and the heat strip that a run fills in.
//
// A search's ticks are its counter's counts, in the order made, each with
// the text position it read by kereses/hoterkep.h's rule (none for the upper
// search's count at a whole match or a comparison before the text), so a
// search's ticks number exactly its counter. A variant's ticks are its
// counted tests (ValtozatPontok).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kereses/kijelzo.h"
#include "kereses/szoveg.h"
#include "valtozatok/valtozatok.h"

namespace szk {

// One counted comparison.
struct VersenyLepes {
  std::int32_t P = 0;       // the text position read (1-based); 0: none
  std::int32_t kezdet = 0;  // where the alignment it belongs to starts (may be < 1)
  bool egyezik = false;     // the characters compared equal
  bool operator==(const VersenyLepes&) const = default;
};

struct VersenyFutas {
  std::vector<VersenyLepes> lepesek;  // the first `korlat` ticks, in order
  std::int64_t hasonlitas = 0;        // all of them: the counter, or the variant's count
  std::int32_t m = 0;
  std::int64_t n = 0;
  bool Csonka() const { return std::int64_t(lepesek.size()) < hasonlitas; }
};

// The most ticks a run holds by default (12 bytes each).
inline constexpr std::size_t kVersenyKorlat = 2'000'000;

// The pane's search for `minta` over `szoveg`: "Keress!", then "Tovább!"
// until a command finds nothing, on a state of its own. Throws what the
// search throws.
VersenyFutas KeresesVersenye(Panel panel, const std::string& minta, const Pillanatkep& szoveg,
                             std::size_t korlat = kVersenyKorlat);
// Variant `v` over the whole of `szoveg`.
VersenyFutas ValtozatVersenye(Valtozat v, const std::string& minta, const std::string& szoveg,
                              std::size_t korlat = kVersenyKorlat);

// Where a run stands after `t` ticks: the start of its alignment, or, once
// it has made all its ticks, past the text (n + 1).
std::int64_t VersenyHely(const VersenyFutas& f, std::int64_t t);
// After how many ticks run `f` first stands at `hely` or beyond (its
// alignments' starts never go back): the first t with VersenyHely(f, t) >=
// hely. A lead is the difference of two runs' for the leader's place.
std::int64_t VersenyEleri(const VersenyFutas& f, std::int64_t hely);

// A heat strip: the counts read in each of at most `kHoSavDb` equal stretches
// of a text of n positions (one position each when n is that or less).
struct HoSav {
  static constexpr std::int64_t kHoSavDb = 4096;
  std::int64_t n = 0;
  std::int64_t szeles = 1;         // positions a stretch
  std::vector<std::uint32_t> db;   // the counts read in each stretch
  std::int64_t kivul = 0;          // the counts that read no text character

  explicit HoSav(std::int64_t n = 0);
  void Hozzaad(std::int32_t P) {
    if (P >= 1 && P <= n)
      ++db[std::size_t((P - 1) / szeles)];
    else
      ++kivul;
  }
  // A stretch's counts a position: what the strip's colour shows.
  double Atlag(std::size_t i) const;
  double Legtobb() const;
};

}  // namespace szk
