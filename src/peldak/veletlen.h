// Random texts and patterns for a class: the same settings and seed give
// the same case on every machine, so that a seed can be shared.
#pragma once

#include <cstdint>

#include "lecke/lecke.h"

namespace szk {

struct VeletlenBeallitas {
  int abc = 4;            // the first 2–26 letters of the alphabet
  bool ekezetes = false;  // and the nine accented small Hungarian vowels
  bool sortores = false;  // "-" CR LF breaks now and then
  int szovegHossz = 200;  // the text's letters, breaks not counted
  int mintaHossz = 4;
  bool beultet = true;  // copies of the pattern planted in the text
  std::uint64_t mag = 1;
};

// The bounds the dialog and VeletlenLecke keep.
inline constexpr int kVeletlenMaxSzoveg = 100000;
inline constexpr int kVeletlenMaxMinta = 1000;

// A lesson with a random pattern over both panes' random text, as `b` asks
// (its values clamped to their bounds); its title and note name the
// settings and the seed. Draws from std::mt19937_64 seeded with b.mag, each
// choice among k the draw modulo k.
Lecke VeletlenLecke(VeletlenBeallitas b);

}  // namespace szk
