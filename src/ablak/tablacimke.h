// The text of the shift-table labels: the table a start command built, with
// the entry the latest shift read emphasised, cut to the label's width.
#pragma once

#include <QFont>
#include <QString>
#include <cstdint>
#include <string>
#include <vector>

namespace szk {

struct Tabla {
  bool epult = false;                 // a start command has built it
  std::string minta;                  // the pattern the table was built for
  std::vector<std::uint16_t> ertekek; // upper search: entries 1..m; lower: all 256
};

// "KMPTabla:" then entries 1..m; `kiemelt` is the emphasised pattern
// position, 0 for none.
QString KMPTablaSzoveg(const Tabla& t, int kiemelt, const QFont& betu, int szelesseg);

// "BMTabla:" then every distinct pattern character with its entry, in the
// order of first occurrence, then "többi:" with m. `kiemelt` is the
// emphasised character code, -1 for a position outside the text (the rest),
// -2 for none. "-", CR and LF appear only when in the pattern or emphasised.
QString BMTablaSzoveg(const Tabla& t, int kiemelt, const QFont& betu, int szelesseg);

// A pattern character as the label shows it: blanks and control characters
// by name, everything else as its Windows-1250 character.
QString Lathato(unsigned char c);

}  // namespace szk
