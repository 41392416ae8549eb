/*
 * Binds bm.h's lower-pane commands to kozvetlen.h's templates with K = Kijelzo, so every hook is a
 * virtual call; only BMTablaKeszit does its own work, checking the pattern before it fills
 * a.BMTabla.
 */
#include "kereses/bm.h"

#include <utility>

#include "kereses/kozvetlen.h"
#include "kereses/tablaepites.h"

namespace szk {

void BMTablaKeszit(KeresesiAllapot& a, std::string P) {
  MintaEllenoriz(P);
  BMTablaEpit(a.BMTabla, P);
}

// The commands are kozvetlen.h's, with every hook a virtual call.

void BMUgrik(KeresesiAllapot& a, Kijelzo& kijelzo, const std::string& s, std::int32_t m,
             std::int32_t& k) {
  // The template's skip loop works on a 64-bit position so that no sum can wrap; detail::UjPozicio
  // turns the result back into the 32-bit k.
  std::int64_t k64 = k;
  kozvetlen::BMUgrik(a, kijelzo, s, m, k64);
  k = detail::UjPozicio(k64);
}

bool BMKeres(KeresesiAllapot& a, Kijelzo& kijelzo, std::string P) {
  return kozvetlen::BMKeres(a, kijelzo, std::move(P));
}

bool KeressBM(KeresesiAllapot& a, Kijelzo& kijelzo) { return kozvetlen::KeressBM(a, kijelzo); }

bool TovabbBM(KeresesiAllapot& a, Kijelzo& kijelzo) { return kozvetlen::TovabbBM(a, kijelzo); }

}  // namespace szk
