#include "kereses/kmp.h"

#include <utility>

#include "kereses/kozvetlen.h"

namespace szk {

void KMPTablaKeszit(KeresesiAllapot& a, std::string P) {
  MintaEllenoriz(P);
  auto& KMPTabla = a.KMPTabla;
  const std::int32_t m = static_cast<std::int32_t>(P.size());
  if (m == 0) return;
  KMPTabla[m] = 1;
  for (std::int32_t i = m - 1; i >= 1; --i) {
    KMPTabla[i] = KMPTabla[i + 1];
    while (i + KMPTabla[i] <= m && P[i - 1] != P[i + KMPTabla[i] - 1])
      ++KMPTabla[i];
  }
}

// The commands are kozvetlen.h's, with every hook a virtual call.

bool KMPKeres(KeresesiAllapot& a, Kijelzo& kijelzo, std::string P) {
  return kozvetlen::KMPKeres(a, kijelzo, std::move(P));
}

bool KeressKMP(KeresesiAllapot& a, Kijelzo& kijelzo) { return kozvetlen::KeressKMP(a, kijelzo); }

bool TovabbKMP(KeresesiAllapot& a, Kijelzo& kijelzo) { return kozvetlen::TovabbKMP(a, kijelzo); }

}  // namespace szk
