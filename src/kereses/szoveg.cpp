/*
 * Enforces the length limits with std::length_error: MintaEllenoriz checks the pattern alone, and
 * HosszEllenoriz checks the pattern first, then the text.
 */
#include "kereses/szoveg.h"

#include <stdexcept>

namespace szk {

void MintaEllenoriz(std::string_view minta) {
  if (minta.size() > static_cast<std::size_t>(kMaxMinta))
    throw std::length_error("A minta legfeljebb 32767 karakter hosszú lehet.");
}

void HosszEllenoriz(std::string_view minta, std::string_view szoveg) {
  MintaEllenoriz(minta);
  if (szoveg.size() > static_cast<std::size_t>(kMaxSzoveg))
    throw std::length_error("A szöveg túl hosszú a kereséshez.");
}

}  // namespace szk
