#include "szovegbe/nevelo.h"

namespace szk {

namespace {

// Below a thousand the spoken form begins with its highest digit's word:
// egy (1) and öt (5) alone, ötven (50–59), ötszáz (500–599); a hundred is
// "száz" and ten "tíz", so 1xx and 1x start with a consonant.
bool AzKellEzerAlatt(std::int64_t n) {
  if (n >= 100) return n / 100 == 5;
  if (n >= 10) return n / 10 == 5;
  return n == 1 || n == 5;
}

}  // namespace

bool AzKell(std::int64_t n) {
  if (n < 0) n = -n;  // "mínusz": never asked for, but no article either way
  // The highest group of three digits is spoken first, followed by its
  // name (ezer, millió, milliárd …); one thousand alone is "ezer", a vowel,
  // while one million is "egymillió", which begins with egy.
  std::int64_t csoport = n;
  int szint = 0;
  while (csoport >= 1000) {
    csoport /= 1000;
    ++szint;
  }
  if (szint == 1 && csoport == 1) return true;  // ezer
  if (n == 0) return false;                     // nulla
  return AzKellEzerAlatt(csoport);
}

}  // namespace szk
