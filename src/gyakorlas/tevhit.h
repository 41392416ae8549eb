// Misconceptions: a wrong answer gets a tag when it is exactly what a known
// wrong rule gives. Every wrong rule is the search's own rule with one thing
// swapped (the entry read, or the occurrence taken), computed by the
// searches' functions (kereses/szabalyok.h, the tables, the counts taken
// apart in futas.h), so a tag never disagrees with the search. The rules of
// a kind are tried in their order; the first that gives the answer wins.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "gyakorlas/futas.h"
#include "kereses/allapot.h"
#include "kereses/kijelzo.h"
#include "kereses/magyarazat.h"

namespace szk {

enum class Tevhit : std::uint8_t {
  Nincs,
  // Where the search goes next.
  MMelLep,         // shifted by the pattern's length instead of the entry
  EgyetLep,        // shifted by one
  MintaKaraktere,  // lower search: the entry of the pattern's character at the mismatch
  EggyelMelle,     // the right place ± 1
  // Table entries.
  BalSzelso,        // lower table: from the leftmost occurrence instead of the rightmost
  MMarad,           // lower table: a pattern character left at m
  EggyelElcsuszva,  // the right value ± 1
  // Count guesses.
  TalalatPluszNelkul,  // upper search: without the one extra comparison per alignment
  AtlepesNelkul,       // lower search: without the skips
  EggyelElter,         // ± 1
};

// The tag as result files write it: "m-mel-lep", … ("" for Nincs).
const char* Nev(Tevhit t);
// The tag of a name, or nothing for one this program does not know.
std::optional<Tevhit> TevhitBol(const std::string& nev);

// The answer `valasz` to where `panel`'s search goes after the shift or skip
// `eltol` (Esemeny::Eltol, or the lower search's Esemeny::Atlep) with
// pattern `minta`: the place the question mode asks for (the upper
// search's new alignment start; the position the lower search reads next).
Tevhit HovaTevhit(Panel panel, const Magyarazat& eltol, const std::string& minta,
                  std::int64_t valasz);

// The right answer to that question, as the search computes it.
std::int64_t HovaHelyes(const Magyarazat& eltol);

// The answer `valasz` to a table entry of pattern `minta` (1 to kMaxMinta
// bytes): the upper table's entry `elem` (1..m), or the lower table's
// entry for byte `elem` (0..255; -1 for "többi", the bytes not in it).
Tevhit TablaTevhit(Panel panel, const std::string& minta, int elem, std::int64_t valasz);

// The guess `tipp` of a command's count, checked by Szamlalas: `sz` holds
// the command's parts.
Tevhit SzamlalasTevhit(Panel panel, const SzamlalasEredmeny& sz, std::int64_t tipp);

}  // namespace szk
