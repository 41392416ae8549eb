#include "bm.h"

#include "lepes.h"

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

namespace {

// The entry of the character at position p; a position outside the text
// counts as a character that does not occur in the pattern.
std::int64_t Bejegyzes(const KeresesiAllapot& a, const std::string& s, std::int64_t p,
                       std::int32_t m) {
  const int c = Karakter(s, p);
  return c < 0 ? m : a.BMTabla[c];
}

// BMUgrik on a 64-bit position, so that no sum can wrap.
void Ugrik(KeresesiAllapot& a, Kijelzo& kijelzo, const std::string& s, std::int32_t m,
           std::int64_t& k) {
  const auto n = static_cast<std::int64_t>(s.size());
  while (k <= n) {
    const std::int64_t t = Bejegyzes(a, s, k, m);
    if (t == 0) break;
    detail::Szamol(a.HasDbBM);
    detail::Mutat(kijelzo, Panel::BM, k, 1);
    kijelzo.Eltolas(Panel::BM, Karakter(s, k));
    kijelzo.Magyaraz(Panel::BM, detail::Atlep(k, Karakter(s, k), t));
    kijelzo.Kesleltet(100);
    // Read after the pause: a nested start may have rebuilt the table.
    k += Bejegyzes(a, s, k, m);
  }
}

}  // namespace

void BMUgrik(KeresesiAllapot& a, Kijelzo& kijelzo, const std::string& s, std::int32_t m,
             std::int32_t& k) {
  std::int64_t k64 = k;
  Ugrik(a, kijelzo, s, m, k64);
  k = detail::UjPozicio(k64);
}

bool BMKeres(KeresesiAllapot& a, Kijelzo& kijelzo, std::string P) {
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
  // the shift after its pause reads.
  const auto hasonlitott = [&](bool jo, std::int32_t j, std::int64_t k, std::int64_t h,
                               std::int64_t e) {
    if (!jo) kijelzo.Eltolas(panel, Karakter(S, k - h));
    kijelzo.Magyaraz(panel, detail::Hasonlitas(jo ? Esemeny::Egyezik : Esemeny::Elter, S, P,
                                               j, k - h, k, h, e));
    kijelzo.Kesleltet(100);
  };

  bool talalt = false;
  std::int64_t k = a.PozBM;
  std::int64_t h = 0;
  Ugrik(a, kijelzo, S, m, k);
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
      const std::int64_t c = Bejegyzes(a, S, k - h, m);
      std::int64_t uj;
      if (c > m - j + 1) {
        uj = k - h + c;
        // Behind a bridge the rule above can fall back to an end already
        // tried; every failed alignment must be followed by one further right.
        if (uj <= e) uj = e + 1;
      } else {
        uj = k + m - j + 1;
      }
      kijelzo.Magyaraz(panel, detail::BMEltol(k - h, x, c, uj, k, j, h, e));
      k = uj;
      Ugrik(a, kijelzo, S, m, k);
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

bool KeressBM(KeresesiAllapot& a, Kijelzo& kijelzo) {
  const std::string P = kijelzo.Minta();
  BMTablaKeszit(a, P);
  kijelzo.TablaEpult(Panel::BM, P);
  a.HasDbBM = 0;
  a.PozBM = static_cast<std::int32_t>(P.size());
  return BMKeres(a, kijelzo, P);
}

bool TovabbBM(KeresesiAllapot& a, Kijelzo& kijelzo) {
  return BMKeres(a, kijelzo, kijelzo.Minta());
}

}  // namespace szk
