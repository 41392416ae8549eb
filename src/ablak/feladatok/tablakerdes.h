// Filling in the table: the questions a start command's table build asks
// when the question mode fills tables too, in the build's order, each with
// its right value, the label item it fills and, for a wrong answer, the
// build steps that give the entry and a picture of them.
#pragma once

#include <QString>
#include <string>
#include <vector>

#include "kereses/kijelzo.h"
#include "kereses/tablaepites.h"

namespace szk {

struct TablaKerdes {
  QString kerdes;       // "KMPTabla[3] = ?", "BMTabla[k] = ?", "többi = ?"
  int helyes = 0;       // the entry's final value
  int elem = 0;         // the table label's item it fills (0-based)
  QString magyarazat;   // rich text: the entry's build steps and its picture
};

// The questions of `panel`'s table build for pattern `P` (1 to 65535
// bytes): the upper table entry by entry from m down to 1; the lower table
// each distinct pattern byte, from the pattern's end, then the rest.
std::vector<TablaKerdes> TablaKerdesek(Panel panel, const std::string& P);

// One build event as a sentence.
QString TablaLepesMondat(const TablaLepes& l, const std::string& P);

}  // namespace szk
