// Text sets for the experiment: random texts over small alphabets, or any
// other texts (the built-in examples' Hungarian ones), each run as the
// upper pane's text is, so that the searches can be compared beside the
// pane's own text.
//
// A random text of alphabet size a holds only the first a letters of
// kVeletlenBetuk, each position drawn alone: one std::mt19937_64 seeded with
// the text's seed, byte i being kVeletlenBetuk[g() % a]. The same seed gives
// the same text on any machine.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "kiserlet/kiserlet.h"

namespace szk {

// The alphabet sizes of the random set.
inline constexpr std::array<std::int32_t, 6> kAbcMeretek = {2, 4, 8, 16, 32, 64};
// The letters of the random texts, in Windows-1250: a–z, A–Z, then the
// Hungarian accented small letters and three capitals (64 in all). No
// hyphen and no line break, so that no bridge is ever met.
extern const char kVeletlenBetuk[65];
// The length of each random text.
inline constexpr std::int64_t kVeletlenHossz = 100'000;

// A random text of `n` characters over the first `abc` (1..64) letters.
std::string VeletlenSzoveg(std::int32_t abc, std::int64_t n, std::uint64_t mag);

// The pattern lengths in doubling steps: 2, 4 … 256.
std::vector<std::int32_t> DuplazoHosszak();

// One text of a set.
struct KeszletSzoveg {
  std::int32_t abc = 0;     // a random text's alphabet size; 0 for another text
  std::uint64_t mag = 0;    // a random text's seed
  std::string cim;          // another text's title, UTF-8; empty for a random one or the pane's
  Pillanatkep szoveg;
};

// The random set: one text per kAbcMeretek entry, each of `n` characters,
// all with seed `mag`.
std::vector<KeszletSzoveg> VeletlenKeszlet(std::uint64_t mag, std::int64_t n = kVeletlenHossz);

// The experiment on each text of `szovegek` in turn, with the same setting
// (and so the same seed for each text's patterns). `haladas` counts the
// patterns of all texts together. When `megszakit` turns true the texts not
// yet begun have empty results and the result says so.
struct KeszletEredmeny {
  std::vector<KiserletEredmeny> eredmenyek;  // one per text, in order
  bool megszakitva = false;
};
KeszletEredmeny KeszletKiserlet(const std::vector<KeszletSzoveg>& szovegek,
                                const KiserletBeallitas& b,
                                const std::atomic<bool>* megszakit = nullptr,
                                const KiserletHaladas& haladas = {});

}  // namespace szk
