/*
 * Builds the shift table once per start command, then runs alignments that compare the pattern
 * from its last character towards its first. A mismatch at pattern position j moves the start
 * right by KMPTabla[j], and always by at least 1. The table, the next start PozKMP and the counter
 * HasDbKMP live in KeresesiAllapot and are shared between commands. KeressKMP resets them before
 * searching; TovabbKMP searches on with them unchanged.
 */
#include "kmp.h"

#include <algorithm>

#include "lepes.h"

namespace szk {

void KMPTablaKeszit(KeresesiAllapot& a, std::string P) {
  MintaEllenoriz(P);
  auto& KMPTabla = a.KMPTabla;
  const std::int32_t m = static_cast<std::int32_t>(P.size());
  // An empty pattern leaves every entry as it was.
  if (m == 0) return;
  // Worked example for "aab": entry 3 is 1. Entry 2 grows from 1 to 2 because 'a' differs from
  // 'b'. Entry 1 grows from 2 to 3, where i + s passes m.
  KMPTabla[m] = 1;
  for (std::int32_t i = m - 1; i >= 1; --i) {
    KMPTabla[i] = KMPTabla[i + 1];
    while (i + KMPTabla[i] <= m && P[i - 1] != P[i + KMPTabla[i] - 1])
      ++KMPTabla[i];
  }
}

bool KMPKeres(KeresesiAllapot& a, Kijelzo& kijelzo, std::string P) {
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
  std::int64_t h = 0;
  // A start k leaves room for all m characters only while k + m - 1 <= n.
  while (k <= n - m + 1 && !talalt) {
    std::int32_t j = m;
    h = 0;
    Mutat(kijelzo, panel, k + m - 1, 1);
    kijelzo.Magyaraz(panel, detail::Illeszt(k, m));
    kijelzo.Kesleltet(100);
    // Once a bridge sets h to 3, each remaining comparison reads three text positions further
    // left.
    while (j >= 1 && egyezik(j, k + j - 1 - h)) {
      Szamol(a.HasDbKMP);
      Mutat(kijelzo, panel, k + j - 1 - h, m - j + 1 + h);
      kijelzo.Magyaraz(panel, detail::Hasonlitas(Esemeny::Egyezik, S, P, j, k + j - 1 - h,
                                                 k, h, 0));
      kijelzo.Kesleltet(100);
      --j;
      if (j >= 1 && h == 0 && Athidalas(S, k + j - 1)) {
        h = 3;
        kijelzo.Magyaraz(panel, detail::Athidal(k + j - 1, k, j, h, 0));
      }
    }
    // Counts the step that ended the inner loop, on a mismatch and on a full match alike.
    Szamol(a.HasDbKMP);
    if (j == 0) {
      talalt = true;
    } else {
      // The table is shared: a start nested in a pause may have rebuilt it
      // for a shorter pattern, leaving entry j unwritten (0). Moving on by at
      // least 1 keeps every command finite.
      kijelzo.Eltolas(panel, j);
      const std::int32_t t = a.KMPTabla[j];
      const std::int64_t uj = k + std::max<std::int32_t>(1, t);
      kijelzo.Magyaraz(panel, detail::KMPEltol(j, k + j - 1 - h, t, uj, k, h));
      k = uj;
    }
  }

  if (talalt)
    Mutat(kijelzo, panel, k - h, m + h);
  else
    Mutat(kijelzo, panel, std::int64_t{n} + 1, 0);
  // After a match, the next command tries the start one to the right. Otherwise k already lies
  // past the last start that fits.
  a.PozKMP = detail::UjPozicio(k + 1);
  kijelzo.Felirat(panel, a.HasDbKMP);
  return talalt;
}

bool KeressKMP(KeresesiAllapot& a, Kijelzo& kijelzo) {
  const std::string P = kijelzo.Minta();
  KMPTablaKeszit(a, P);
  kijelzo.TablaEpult(Panel::KMP, P);
  a.HasDbKMP = 0;
  a.PozKMP = 1;
  return KMPKeres(a, kijelzo, P);
}

bool TovabbKMP(KeresesiAllapot& a, Kijelzo& kijelzo) {
  return KMPKeres(a, kijelzo, kijelzo.Minta());
}

}  // namespace szk
