// The picture of a run: every comparison of a whole search as a point
// (text position, pattern position), for one of the two searches or one of
// the classic variants, with the occurrences it found.
//
// The two searches' points come from their own explanations (magyarazat.h),
// so no search rule is written here again: a comparison found equal or
// different (Egyezik, Elter), the upper search's failed comparison (the
// pattern position and text position its Eltol names) and a step of the
// lower search's skip loop (Atlep), which looks at a text character under
// the pattern's last position. The variants' points are the tests their own
// code counts (ValtozatPontok).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kereses/kijelzo.h"
#include "kereses/szoveg.h"
#include "kiserlet/verseny.h"
#include "valtozatok/valtozatok.h"

namespace szk {

// What kind of look a point is.
enum class KepFajta : std::uint8_t { Egyezik, Elter, Atlep };

// 1-based, as the window counts: text position p, pattern position j.
struct KepPont {
  std::int64_t p = 0;
  std::int32_t j = 0;
  KepFajta fajta = KepFajta::Egyezik;
  bool operator==(const KepPont&) const = default;
};

struct FutasKep {
  std::vector<KepPont> pontok;        // in the order made
  std::vector<std::int64_t> talalat;  // the first text position of each occurrence found
  std::vector<std::int32_t> talalatHossz;  // and its length: m, or m + 3 across a bridge
  std::int32_t m = 0;                 // the pattern's length
  std::int64_t n = 0;                 // the text's length
  // The search's own counter after its last command (the upper search also
  // counts one for each occurrence, beside its comparisons); a variant's
  // count of tests.
  std::int64_t hasonlitas = 0;
  bool csonka = false;  // stopped after `korlat` points
  // Every count's text position, by the heat map's rule (kereses/hoterkep.h)
  // for a search, over all its commands; a variant's points.
  HoSav ho;
};

// The most points a picture holds by default.
inline constexpr std::size_t kKepKorlat = 400'000;

// The pane's search for `minta` over `szoveg`: "Keress!", then "Tovább!"
// until a command finds nothing, on a state of its own. Throws what the
// search throws.
FutasKep KeresesKepe(Panel panel, const std::string& minta, const Pillanatkep& szoveg,
                     std::size_t korlat = kKepKorlat);

// Variant `v` over the whole of `szoveg`.
FutasKep ValtozatKepe(Valtozat v, const std::string& minta, const std::string& szoveg,
                      std::size_t korlat = kKepKorlat);

}  // namespace szk
