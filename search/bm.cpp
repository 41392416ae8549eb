#include "bm.h"

#include "lepes.h"

namespace szk {

std::array<std::uint16_t, 256> BMTabla{};
std::int32_t PozBM = 0;
std::int32_t HasDbBM = 0;

void BMTablaKeszit(std::string P) {
  MintaEllenoriz(P);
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
std::int64_t Bejegyzes(const std::string& s, std::int64_t p, std::int32_t m) {
  const int c = Karakter(s, p);
  return c < 0 ? m : BMTabla[c];
}

// BMUgrik on a 64-bit position, so that no sum can wrap.
void Ugrik(Kijelzo& kijelzo, const std::string& s, std::int32_t m,
           std::int64_t& k) {
  const auto n = static_cast<std::int64_t>(s.size());
  while (k <= n && Bejegyzes(s, k, m) != 0) {
    detail::Szamol(HasDbBM);
    detail::Mutat(kijelzo, Panel::BM, k, 1);
    kijelzo.Eltolas(Panel::BM, Karakter(s, k));
    kijelzo.Kesleltet(100);
    // Read after the pause: a nested start may have rebuilt the table.
    k += Bejegyzes(s, k, m);
  }
}

}  // namespace

void BMUgrik(Kijelzo& kijelzo, const std::string& s, std::int32_t m,
             std::int32_t& k) {
  std::int64_t k64 = k;
  Ugrik(kijelzo, s, m, k64);
  k = detail::UjPozicio(k64);
}

bool BMKeres(Kijelzo& kijelzo, std::string P) {
  using detail::Mutat;
  using detail::Szamol;
  constexpr Panel panel = Panel::BM;

  kijelzo.Felirat(panel, HasDbBM);
  const Pillanatkep kep = kijelzo.Szoveg(panel);
  const std::string& S = *kep;
  HosszEllenoriz(P, S);
  const std::int32_t m = static_cast<std::int32_t>(P.size());
  const std::int64_t n = static_cast<std::int64_t>(S.size());

  if (m == 0) {
    Mutat(kijelzo, panel, n + 1, 0);
    kijelzo.Felirat(panel, HasDbBM);
    return false;
  }

  const auto egyezik = [&](std::int32_t j, std::int64_t p) {
    return Karakter(S, p) == static_cast<unsigned char>(P[j - 1]);
  };

  bool talalt = false;
  std::int64_t k = PozBM;
  std::int64_t h = 0;
  Ugrik(kijelzo, S, m, k);
  while (k <= n && !talalt) {
    const std::int64_t e = k;  // this alignment's end
    std::int32_t j = m;
    talalt = egyezik(j, k);
    Szamol(HasDbBM);
    Mutat(kijelzo, panel, k, 1);
    kijelzo.Kesleltet(100);
    h = 0;
    while (j > 1 && talalt) {
      --j;
      --k;
      if (Athidalas(S, k - h)) h = 3;
      talalt = egyezik(j, k - h);
      Szamol(HasDbBM);
      Mutat(kijelzo, panel, k - h, m - j + 1 + h);
      kijelzo.Kesleltet(100);
    }
    if (!talalt) {
      kijelzo.Eltolas(panel, Karakter(S, k - h));
      const std::int64_t c = Bejegyzes(S, k - h, m);
      if (c > m - j + 1) {
        k = k - h + c;
        // Behind a bridge the rule above can fall back to an end already
        // tried; every failed alignment must be followed by one further right.
        if (k <= e) k = e + 1;
      } else {
        k = k + m - j + 1;
      }
      Ugrik(kijelzo, S, m, k);
    }
  }

  if (talalt)
    Mutat(kijelzo, panel, k - h, m + h);
  else
    Mutat(kijelzo, panel, n + 1, 0);
  PozBM = detail::UjPozicio(k + m);
  kijelzo.Felirat(panel, HasDbBM);
  return talalt;
}

bool KeressBM(Kijelzo& kijelzo) {
  const std::string P = kijelzo.Minta();
  BMTablaKeszit(P);
  kijelzo.TablaEpult(Panel::BM, P);
  HasDbBM = 0;
  PozBM = static_cast<std::int32_t>(P.size());
  return BMKeres(kijelzo, P);
}

bool TovabbBM(Kijelzo& kijelzo) { return BMKeres(kijelzo, kijelzo.Minta()); }

}  // namespace szk
