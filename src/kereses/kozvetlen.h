// The two searches' commands for a display of any type K derived from
// Kijelzo, calling K's hooks directly.
//
// kmp.h and bm.h are these with K = Kijelzo: every hook a virtual call, as
// the window and the tests use them. A caller that knows its display's final
// type (the trace tool, with or without the step record in between) uses
// these instead, so that the hooks can be inlined into the search loops and
// work that only repeats what the search just computed (the step record's
// checks) can be seen through by the compiler. The behaviour is the same
// for every K: the contracts are those of kmp.h and bm.h.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <type_traits>

#include "kereses/allapot.h"
#include "kereses/kijelzo.h"
#include "kereses/kmp.h"
#include "kereses/bm.h"
#include "kereses/szabalyok.h"
#include "kereses/belso/lepes.h"

namespace szk::kozvetlen {

// The upper search: KMPKeres, KeressKMP and TovabbKMP of kmp.h.
template <class K>
bool KMPKeres(KeresesiAllapot& a, K& kijelzo, std::string P) {
  static_assert(std::is_base_of_v<Kijelzo, K>);
  using detail::Mutat;
  using detail::Szamol;
  constexpr Panel panel = Panel::KMP;

  kijelzo.Felirat(panel, a.HasDbKMP);
  const Pillanatkep kep = kijelzo.Szoveg(panel);
  const std::string& S = *kep;
  HosszEllenoriz(P, S);
  const std::int32_t m = static_cast<std::int32_t>(P.size());
  const std::int32_t n = static_cast<std::int32_t>(S.size());

  if (m == 0) {
    Mutat(kijelzo, panel, std::int64_t{n} + 1, 0);
    kijelzo.Felirat(panel, a.HasDbKMP);
    return false;
  }

  // Compares pattern position j with text position p; outside the text fails.
  const auto egyezik = [&](std::int32_t j, std::int64_t p) {
    return Karakter(S, p) == static_cast<unsigned char>(P[j - 1]);
  };

  bool talalt = false;
  std::int64_t k = a.PozKMP;
  std::int32_t h = 0;  // the bridge offset, 0 or 3
  while (k <= n - m + 1 && !talalt) {
    std::int32_t j = m;
    h = 0;
    Mutat(kijelzo, panel, k + m - 1, 1);
    kijelzo.Magyaraz(panel, detail::Illeszt(k, m, a.HasDbKMP));
    kijelzo.Kesleltet(100);
    while (j >= 1 && egyezik(j, k + j - 1 - h)) {
      Szamol(a.HasDbKMP);
      Mutat(kijelzo, panel, k + j - 1 - h, m - j + 1 + h);
      kijelzo.Magyaraz(panel, detail::Hasonlitas(Esemeny::Egyezik, S, P, j, k + j - 1 - h,
                                                 k, h, 0, a.HasDbKMP));
      kijelzo.Kesleltet(100);
      --j;
      if (j >= 1 && h == 0 && Athidalas(S, k + j - 1)) {
        h = 3;
        kijelzo.Magyaraz(panel, detail::Athidal(k + j - 1, k, j, h, 0));
      }
    }
    Szamol(a.HasDbKMP);
    if (j == 0) {
      talalt = true;
    } else {
      // The table is shared: a start nested in a pause may have rebuilt it
      // for a shorter pattern, leaving entry j unwritten (0); KMPLepes
      // moves on all the same.
      kijelzo.Eltolas(panel, j);
      const std::int32_t t = a.KMPTabla[j];
      kijelzo.Magyaraz(panel, detail::KMPEltol(j, t, k, h));
      k += KMPLepes(t);
    }
  }

  if (talalt)
    Mutat(kijelzo, panel, k - h, m + h);
  else
    Mutat(kijelzo, panel, std::int64_t{n} + 1, 0);
  a.PozKMP = detail::UjPozicio(k + 1);
  kijelzo.Felirat(panel, a.HasDbKMP);
  return talalt;
}

template <class K>
bool KeressKMP(KeresesiAllapot& a, K& kijelzo) {
  const std::string P = kijelzo.Minta();
  KMPTablaKeszit(a, P);
  kijelzo.TablaEpult(Panel::KMP, P);
  a.HasDbKMP = 0;
  a.PozKMP = 1;
  return kozvetlen::KMPKeres(a, kijelzo, P);
}

template <class K>
bool TovabbKMP(KeresesiAllapot& a, K& kijelzo) {
  return kozvetlen::KMPKeres(a, kijelzo, kijelzo.Minta());
}

// The lower search's skip loop, BMUgrik of bm.h, on a 64-bit position so
// that no sum can wrap.
template <class K>
void BMUgrik(KeresesiAllapot& a, K& kijelzo, const std::string& s, std::int32_t m,
             std::int64_t& k) {
  const auto n = static_cast<std::int64_t>(s.size());
  while (k <= n) {
    const std::int64_t t = detail::Bejegyzes(a, s, k, m);
    if (t == 0) break;
    detail::Szamol(a.HasDbBM);
    detail::Mutat(kijelzo, Panel::BM, k, 1);
    kijelzo.Eltolas(Panel::BM, Karakter(s, k));
    kijelzo.Magyaraz(Panel::BM, detail::Atlep(k, Karakter(s, k), t, a.HasDbBM));
    kijelzo.Kesleltet(100);
    // Read after the pause: a nested start may have rebuilt the table.
    k += detail::Bejegyzes(a, s, k, m);
  }
}

// The lower search: BMKeres, KeressBM and TovabbBM of bm.h.
template <class K>
bool BMKeres(KeresesiAllapot& a, K& kijelzo, std::string P) {
  static_assert(std::is_base_of_v<Kijelzo, K>);
  using detail::Mutat;
  using detail::Szamol;
  constexpr Panel panel = Panel::BM;

  kijelzo.Felirat(panel, a.HasDbBM);
  const Pillanatkep kep = kijelzo.Szoveg(panel);
  const std::string& S = *kep;
  HosszEllenoriz(P, S);
  const std::int32_t m = static_cast<std::int32_t>(P.size());
  const std::int64_t n = static_cast<std::int64_t>(S.size());

  if (m == 0) {
    Mutat(kijelzo, panel, n + 1, 0);
    kijelzo.Felirat(panel, a.HasDbBM);
    return false;
  }

  const auto egyezik = [&](std::int32_t j, std::int64_t p) {
    return Karakter(S, p) == static_cast<unsigned char>(P[j - 1]);
  };
  // Shows a comparison step; a failed one already emphasises the entry that
  // the shift after its pause reads. Always inline (the attribute's GNU form,
  // as a lambda's standard one would name its type): with a display whose
  // hooks are inlined, this is where they meet the loop's own values.
  const auto hasonlitott = [&](bool jo, std::int32_t j, std::int64_t k, std::int32_t h,
                               std::int64_t e) __attribute__((always_inline)) {
    if (!jo) kijelzo.Eltolas(panel, Karakter(S, k - h));
    kijelzo.Magyaraz(panel, detail::Hasonlitas(jo ? Esemeny::Egyezik : Esemeny::Elter, S,
                                                    P, j, k - h, k, h, e, a.HasDbBM));
    kijelzo.Kesleltet(100);
  };

  bool talalt = false;
  std::int64_t k = a.PozBM;
  std::int32_t h = 0;  // the bridge offset, 0 or 3
  kozvetlen::BMUgrik(a, kijelzo, S, m, k);
  while (k <= n && !talalt) {
    const std::int64_t e = k;  // this alignment's end
    std::int32_t j = m;
    talalt = egyezik(j, k);
    Szamol(a.HasDbBM);
    Mutat(kijelzo, panel, k, 1);
    h = 0;
    hasonlitott(talalt, j, k, h, e);
    while (j > 1 && talalt) {
      --j;
      --k;
      if (h == 0 && Athidalas(S, k)) {
        h = 3;
        kijelzo.Magyaraz(panel, detail::Athidal(k, k, j, h, e));
      }
      talalt = egyezik(j, k - h);
      Szamol(a.HasDbBM);
      Mutat(kijelzo, panel, k - h, m - j + 1 + h);
      hasonlitott(talalt, j, k, h, e);
    }
    if (!talalt) {
      const int x = Karakter(S, k - h);
      const std::int64_t c = detail::Bejegyzes(a, S, k - h, m);
      const std::int64_t uj = BMUjVeg(k - h, c, j, e, m);
      kijelzo.Magyaraz(panel, detail::BMEltol(k - h, x, c, uj, k, j, h, e));
      k = uj;
      kozvetlen::BMUgrik(a, kijelzo, S, m, k);
    }
  }

  if (talalt)
    Mutat(kijelzo, panel, k - h, m + h);
  else
    Mutat(kijelzo, panel, n + 1, 0);
  a.PozBM = detail::UjPozicio(k + m);
  kijelzo.Felirat(panel, a.HasDbBM);
  return talalt;
}

template <class K>
bool KeressBM(KeresesiAllapot& a, K& kijelzo) {
  const std::string P = kijelzo.Minta();
  BMTablaKeszit(a, P);
  kijelzo.TablaEpult(Panel::BM, P);
  a.HasDbBM = 0;
  a.PozBM = static_cast<std::int32_t>(P.size());
  return kozvetlen::BMKeres(a, kijelzo, P);
}

template <class K>
bool TovabbBM(KeresesiAllapot& a, K& kijelzo) {
  return kozvetlen::BMKeres(a, kijelzo, kijelzo.Minta());
}

}  // namespace szk::kozvetlen
