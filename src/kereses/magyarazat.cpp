/*
 * Gives each event kind the lowercase name the trace tool writes; any value outside the
 * enumerators yields "?".
 */
#include "kereses/magyarazat.h"

namespace szk {

const char* Nev(Esemeny e) {
  switch (e) {
    case Esemeny::Illeszt: return "illeszt";
    case Esemeny::Egyezik: return "egyezik";
    case Esemeny::Elter: return "elter";
    case Esemeny::Atlep: return "atlep";
    case Esemeny::Athidal: return "athidal";
    case Esemeny::Eltol: return "eltol";
  }
  return "?";
}

}  // namespace szk
