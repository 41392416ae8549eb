#include "kereses/bm.h"

#include <utility>

#include "kereses/kozvetlen.h"

namespace szk {

void BMTablaKeszit(KeresesiAllapot& a, std::string P) {
  MintaEllenoriz(P);
  auto& BMTabla = a.BMTabla;
  const auto m = static_cast<std::uint16_t>(P.size());
  BMTabla.fill(m);
  BMTabla[static_cast<unsigned char>(kKotojel)] = 0;
  BMTabla[static_cast<unsigned char>(kCR)] = 0;
  BMTabla[static_cast<unsigned char>(kLF)] = 0;
  for (std::size_t i = P.size(); i >= 1; --i) {
    auto& bejegyzes = BMTabla[static_cast<unsigned char>(P[i - 1])];
    if (bejegyzes == m) bejegyzes = static_cast<std::uint16_t>(m - i);
  }
}

// The commands are kozvetlen.h's, with every hook a virtual call.

void BMUgrik(KeresesiAllapot& a, Kijelzo& kijelzo, const std::string& s, std::int32_t m,
             std::int32_t& k) {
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
