/*
 * Builds the upper and lower shift tables. Each loop is a template with a reporting and a silent
 * instantiation, and the two entry points choose between them by whether an observer is given.
 */
#include "kereses/tablaepites.h"

#include <algorithm>

#include "kereses/szoveg.h"

namespace szk {

namespace {

// The loops once; with kFigyel false every report compiles to nothing, so
// the plain build is the bare loop.
template <bool kFigyel>
void KMPEpit(std::span<std::uint16_t> tabla, std::string_view P, TablaFigyelo* f) {
  const auto m = static_cast<std::int32_t>(P.size());
  const auto jelez = [f](TablaEsemeny fajta, std::int32_t i, std::int32_t t,
                         std::int32_t j = 0, bool egyenlo = false) {
    if constexpr (kFigyel) {
      TablaLepes l;
      l.fajta = fajta;
      l.I = i;
      l.J = j;
      l.T = t;
      l.egyenlo = egyenlo;
      f->Lepes(l);
    }
  };
  // Runs from the pattern's end because entry i starts from entry i + 1. For P = "aba": entry 3 is
  // 1. Entry 2 starts at 1, b differs from a, so it grows to 2 and stops as 2 + 2 > 3. Entry 1
  // starts at 2 and stays 2, because a equals the a at position 3.
  for (std::int32_t i = m; i >= 1; --i) {
    std::int32_t t = i == m ? 1 : tabla[i + 1];
    tabla[i] = static_cast<std::uint16_t>(t);
    jelez(TablaEsemeny::KMPKezd, i, t);
    // Stops at the pattern's end or at the first equal pair. Since t never exceeds m - i + 1, the
    // uint16_t casts hold for any m up to 65535.
    while (i + t <= m) {
      const bool egyenlo = P[i - 1] == P[i + t - 1];
      jelez(TablaEsemeny::KMPHasonlit, i, t, i + t, egyenlo);
      if (egyenlo) break;
      tabla[i] = static_cast<std::uint16_t>(++t);
      jelez(TablaEsemeny::KMPNovel, i, t);
    }
    jelez(TablaEsemeny::KMPKesz, i, t);
  }
}

template <bool kFigyel>
void BMEpit(std::span<std::uint16_t, 256> tabla, std::string_view P, TablaFigyelo* f) {
  const auto m = static_cast<std::uint16_t>(P.size());
  const auto jelez = [f](TablaEsemeny fajta, TablaLepes l) {
    if constexpr (kFigyel) {
      l.fajta = fajta;
      f->Lepes(l);
    }
  };
  std::fill(tabla.begin(), tabla.end(), m);
  jelez(TablaEsemeny::BMAlap, {.M = m});
  for (const char c : {kKotojel, kCR, kLF}) {
    const auto x = static_cast<unsigned char>(c);
    tabla[x] = 0;
    jelez(TablaEsemeny::BMNulla, {.X = x});
  }
  // Walks from the end, so each byte gets its last occurrence's distance from the end. For "abca"
  // (m = 4), a gets 0, c gets 1 and b gets 2. The first a is passed over because its entry no
  // longer holds 4; for the same reason "-", CR and LF in the pattern keep their 0.
  for (std::size_t i = P.size(); i >= 1; --i) {
    const auto x = static_cast<unsigned char>(P[i - 1]);
    auto& bejegyzes = tabla[x];
    const auto hely = static_cast<std::int32_t>(i);
    jelez(TablaEsemeny::BMVizsgal, {.I = hely, .T = bejegyzes, .X = x});
    if (bejegyzes == m) {
      bejegyzes = static_cast<std::uint16_t>(m - i);
      jelez(TablaEsemeny::BMBeir, {.I = hely, .X = x, .V = bejegyzes});
    }
  }
}

}  // namespace

void KMPTablaEpit(std::span<std::uint16_t> tabla, std::string_view P, TablaFigyelo* figyelo) {
  if (figyelo)
    KMPEpit<true>(tabla, P, figyelo);
  else
    KMPEpit<false>(tabla, P, nullptr);
}

void BMTablaEpit(std::span<std::uint16_t, 256> tabla, std::string_view P, TablaFigyelo* figyelo) {
  if (figyelo)
    BMEpit<true>(tabla, P, figyelo);
  else
    BMEpit<false>(tabla, P, nullptr);
}

}  // namespace szk
