#include "kereses/kmp.h"

#include <utility>

#include "kereses/kozvetlen.h"
#include "kereses/tablaepites.h"

namespace szk {

void KMPTablaKeszit(KeresesiAllapot& a, std::string P) {
  MintaEllenoriz(P);
  KMPTablaEpit(a.KMPTabla, P);
}

// The commands are kozvetlen.h's, with every hook a virtual call.

bool KMPKeres(KeresesiAllapot& a, Kijelzo& kijelzo, std::string P) {
  return kozvetlen::KMPKeres(a, kijelzo, std::move(P));
}

bool KeressKMP(KeresesiAllapot& a, Kijelzo& kijelzo) { return kozvetlen::KeressKMP(a, kijelzo); }

bool TovabbKMP(KeresesiAllapot& a, Kijelzo& kijelzo) { return kozvetlen::TovabbKMP(a, kijelzo); }

}  // namespace szk
