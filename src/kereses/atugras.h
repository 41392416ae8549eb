// Why a shift passes over no match: the alignments that a shift of the upper
// search, or a skip step or shift of the lower one, passes over, and for
// each the character that rules it out.
//
// Upper search: after a mismatch at pattern position j, every start from
// k + 1 to k + entry j − 1 would put some pattern character I over a text
// character that this alignment has just matched with pattern character
// J > j, and P[I] differs from P[J]. The pairs (I, J) are the failed
// comparisons of the table build itself (KMPTablaEpit), for entries j..m.
//
// Lower search: every end that a skip step or the first shift rule passes
// over would put over the examined character x a pattern character right of
// x's rightmost occurrence in the pattern, which therefore differs from x.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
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

  bool Ures() const { return elso > utolso; }
};

// The upper search's shift `eltol` (Esemeny::Eltol) in an alignment whose
// bridge, when it had one, is `athidalas` (its Athidal event), for pattern
// `minta`. Nothing when the entry the shift read is not `minta`'s (a table
// rebuilt under the command).
std::optional<Atugras> KMPAtugras(const Magyarazat& eltol, const Magyarazat* athidalas,
                                  std::string_view minta);

// The lower search's skip step (Esemeny::Atlep) or shift (Esemeny::Eltol),
// for pattern `minta`. Nothing for another event, or when the entry read is
// not `minta`'s.
std::optional<Atugras> BMAtugras(const Magyarazat& x, std::string_view minta);

}  // namespace szk
