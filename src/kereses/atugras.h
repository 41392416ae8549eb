// Why a shift passes over no match: the alignments that a shift of the upper
// search, or a skip step or shift of the lower one, passes over, and for
// each the character that rules it out.
//
// Upper search: after a mismatch at pattern position j, every start from
// k + 1 to k + entry j − 1 would put some pattern character I over a text
// character that this alignment has just matched with pattern character
// J > j, and P[I] differs from P[J]. The pairs (I, J) are the failed
// comparisons of the table build itself (KMPTablaEpit), for entries j..m.
// A start whose span holds a hyphenated break is placed as the search would
// place it (3 further left from the break leftwards); where the pair then
// misses, another just-matched character that differs serves, and where none
// does, there is no argument.
//
// Lower search: every end that a skip step or the first shift rule passes
// over would put over the examined character x a pattern character right of
// x's rightmost occurrence in the pattern, which therefore differs from x.
// Again each end is placed by the break rule; where that brings x's own
// byte, or none, over x, there is no argument.
//
// Both list only alignments inside the text; `kilog` tells that the shift
// passes over more, which would reach past the text's end.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "kereses/magyarazat.h"

namespace szk {

// One alignment passed over and what rules it out.
struct Kizaras {
  // Upper search: the alignment's start; lower search: its end.
  std::int64_t illesztes = 0;
  // The pattern position it would put over the ruling character, and that
  // pattern byte.
  std::int32_t i = 0;
  int y = -1;
  // The ruling character: its text position and byte. Upper search: a
  // character this alignment matched, with pattern position `egyezett`;
  // lower: the examined one.
  std::int64_t p = 0;
  int x = -1;
  std::int32_t egyezett = 0;

  bool operator==(const Kizaras&) const = default;
};

struct Atugras {
  // The alignments passed over (starts or ends, as in Kizaras), none when
  // elso > utolso; `kovetkezo`, the next one the search looks at.
  std::int64_t elso = 0, utolso = -1, kovetkezo = 0;
  std::vector<Kizaras> okok;  // one per alignment passed over, in order
  // Lower search: the examined character's rightmost occurrence in the
  // pattern, 0 when it has none.
  std::int32_t jobbSzelso = 0;
  // The shift passes over alignments beyond `utolso` too, which would
  // reach past the text's end.
  bool kilog = false;

  bool Ures() const { return elso > utolso; }
};

// What those need of a pattern, worked out once for all the shifts of the
// searches with it: its two tables and the failed comparisons (I, J) of its
// upper table's build, in the build's order (I from m down).
struct AtugrasMinta {
  explicit AtugrasMinta(std::string_view minta);
  std::string minta;
  std::vector<std::uint16_t> kmpTabla;
  std::vector<std::pair<std::int32_t, std::int32_t>> kmpParok;
  std::array<std::uint16_t, 256> bmTabla;
};

// The upper search's shift `eltol` (Esemeny::Eltol) in an alignment whose
// bridge, when it had one, is `athidalas` (its Athidal event), for pattern
// `minta`, over text `szoveg` (the one the search ran on). Nothing when the
// entry the shift read is not `minta`'s (a table rebuilt under the command),
// when the text does not fit the shift, or when some start passed over has
// no just-matched character to rule it out.
std::optional<Atugras> KMPAtugras(const Magyarazat& eltol, const Magyarazat* athidalas,
                                  std::string_view minta, std::string_view szoveg);
std::optional<Atugras> KMPAtugras(const Magyarazat& eltol, const Magyarazat* athidalas,
                                  const AtugrasMinta& minta, std::string_view szoveg);

// The lower search's skip step (Esemeny::Atlep) or shift (Esemeny::Eltol),
// for pattern `minta` over text `szoveg`. Nothing for another event, when
// the entry read is not `minta`'s, or when an end passed over would not put
// a differing pattern character over the examined one.
std::optional<Atugras> BMAtugras(const Magyarazat& x, std::string_view minta,
                                 std::string_view szoveg);
std::optional<Atugras> BMAtugras(const Magyarazat& x, const AtugrasMinta& minta,
                                 std::string_view szoveg);

// The pattern position at which the searches find the hyphenated break of
// the alignment starting at text position `kezdet` (the upper search's k,
// the lower one's end − m + 1): the greatest j < m with an Athidalas at
// kezdet + j − 1, or 0. Pattern positions up to it lie 3 further left.
std::int32_t HidHelye(std::string_view szoveg, std::int64_t kezdet, std::int32_t m);

// Where such an alignment puts pattern position j, its break at `hid`.
constexpr std::int64_t MintaHelye(std::int64_t kezdet, std::int32_t hid, std::int32_t j) {
  return kezdet + j - 1 - (j <= hid ? 3 : 0);
}

}  // namespace szk
