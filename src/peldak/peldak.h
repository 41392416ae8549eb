// The built-in examples: the classic cases of the two searches, the best
// and worst case of each, a text where the lower search skips far, and two
// longer Hungarian texts. Each is a lesson: a pattern and the panes' texts,
// with a title and one line on what to watch; two of them are lessons with
// slides. Qt Core only.
#pragma once

#include <span>

#include "lecke/lecke.h"

namespace szk {

// A slide of an example: its texts are translation sources (context
// "szk::Peldak"); the pattern and the panes are the example's.
struct PeldaDia {
  const char* cim;
  const char* megjegyzes;
  const char* tanari;
  DiaFutas futas;
  // The question, when kerdes is set; a choice's options end at a nullptr.
  const char* kerdes = nullptr;
  DiaKerdes::Fajta fajta = DiaKerdes::Fajta::Szam;
  DiaKerdes::Valasz valaszFajta = DiaKerdes::Valasz::Szam;
  std::int64_t valasz = 0;
  const char* lehetosegek[4] = {};
};

struct Pelda {
  const char* azonosito;  // a short name, for the menu's objects and tests
  const char* cim;        // translation sources, context "szk::Peldak"
  const char* figyeld;
  const char* minta;  // UTF-8, every character in Windows-1250
  const char* kmp;
  const char* bm;  // nullptr: the same as the upper pane
  std::span<const PeldaDia> diak = {};
};

// Every example, in the menu's order.
std::span<const Pelda> Peldak();

// Example `p` as a lesson: its title, note and slides' texts in the
// installed language, its texts as Windows-1250 bytes.
Lecke PeldaLecke(const Pelda& p);

}  // namespace szk
