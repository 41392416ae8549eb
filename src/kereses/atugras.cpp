#include "kereses/atugras.h"

#include <algorithm>
#include <array>
#include <utility>

#include "kereses/szabalyok.h"
#include "kereses/szoveg.h"
#include "kereses/tablaepites.h"

namespace szk {

std::int32_t HidHelye(std::string_view szoveg, std::int64_t kezdet, std::int32_t m) {
  for (std::int32_t j = m - 1; j >= 1; --j)
    if (Athidalas(szoveg, kezdet + j - 1)) return j;
  return 0;
}

namespace {

// The pattern position that an alignment starting at `kezdet`, its break at
// `hid`, puts over text position q; 0 when none does (q one of the break's
// three characters, or outside the alignment).
std::int32_t Folotte(std::int64_t kezdet, std::int32_t hid, std::int32_t m, std::int64_t q) {
  const std::int64_t i = q - kezdet + 1;
  if (i > hid && i >= 1 && i <= m) return std::int32_t(i);
  if (i + 3 <= hid && i + 3 >= 1) return std::int32_t(i + 3);
  return 0;
}

}  // namespace

AtugrasMinta::AtugrasMinta(std::string_view m) : minta(m), kmpTabla(m.size() + 1) {
  // The build once more, noting the comparisons that failed: each raised its
  // entry past one start, which that pair rules out.
  struct Gyujto final : TablaFigyelo {
    std::vector<std::pair<std::int32_t, std::int32_t>>* parok;
    void Lepes(const TablaLepes& l) override {
      if (l.fajta == TablaEsemeny::KMPHasonlit && !l.egyenlo) parok->push_back({l.I, l.J});
    }
  } g;
  g.parok = &kmpParok;
  KMPTablaEpit(kmpTabla, minta, &g);
  BMTablaEpit(bmTabla, minta);
}

std::optional<Atugras> KMPAtugras(const Magyarazat& x, const Magyarazat* athidalas,
                                  std::string_view minta, std::string_view szoveg) {
  return KMPAtugras(x, athidalas, AtugrasMinta(minta), szoveg);
}

std::optional<Atugras> KMPAtugras(const Magyarazat& x, const Magyarazat* athidalas,
                                  const AtugrasMinta& am, std::string_view szoveg) {
  const std::string_view minta = am.minta;
  const auto m = static_cast<std::int32_t>(minta.size());
  const auto n = static_cast<std::int64_t>(szoveg.size());
  if (x.fajta != Esemeny::Eltol || x.J < 1 || x.J > m) return std::nullopt;
  if (am.kmpTabla[std::size_t(x.J)] != x.T) return std::nullopt;

  Atugras a;
  a.elso = x.k + 1;
  a.kovetkezo = x.k + KMPLepes(x.T);
  const std::int64_t teljes = a.kovetkezo - 1;
  // The search tries no start whose last character lies past the text.
  a.utolso = std::max(x.k, std::min(teljes, n - m + 1));
  a.kilog = teljes > a.utolso;
  // Pattern positions up to the bridge's lie 3 further left in the text.
  const bool hid = athidalas && athidalas->fajta == Esemeny::Athidal && athidalas->k == x.k;
  const std::int32_t hidJ = hid ? athidalas->j : 0;
  const auto hol = [&](std::int32_t j) { return MintaHelye(x.k, hidJ, j); };
  // The characters this alignment matched are in the text as claimed.
  for (std::int32_t J = x.J + 1; J <= m; ++J)
    if (Karakter(szoveg, hol(J)) != static_cast<unsigned char>(minta[std::size_t(J - 1)]))
      return std::nullopt;
  // Every start passed over has its pair, once.
  std::vector<std::pair<std::int32_t, std::int32_t>> par(std::size_t(teljes - x.k > 0 ? teljes - x.k : 0));
  // The comparisons for entries j..m come first in the build.
  for (const auto& [I, J] : am.kmpParok) {
    if (I < x.J) break;
    const std::int32_t d = J - I;
    if (d < 1 || std::size_t(d) > par.size()) return std::nullopt;
    par[std::size_t(d - 1)] = {I, J};
  }
  for (const auto& [I, J] : par)
    if (J == 0) return std::nullopt;
  const auto P = [&](std::int32_t j) { return static_cast<unsigned char>(minta[std::size_t(j - 1)]); };
  for (std::int64_t kk = a.elso; kk <= a.utolso; ++kk) {
    const std::int32_t h = HidHelye(szoveg, kk, m);
    const auto [I, J] = par[std::size_t(kk - x.k - 1)];
    if (MintaHelye(kk, h, I) == hol(J)) {
      a.okok.push_back({kk, I, P(I), hol(J), P(J), J});
      continue;
    }
    // A break in this start's span moves its pattern: another matched
    // character that it would cover with a different one.
    bool van = false;
    for (std::int32_t J2 = m; J2 > x.J && !van; --J2) {
      const std::int32_t I2 = Folotte(kk, h, m, hol(J2));
      if (I2 != 0 && P(I2) != P(J2)) {
        a.okok.push_back({kk, I2, P(I2), hol(J2), P(J2), J2});
        van = true;
      }
    }
    if (!van) return std::nullopt;
  }
  return a;
}

std::optional<Atugras> BMAtugras(const Magyarazat& x, std::string_view minta,
                                 std::string_view szoveg) {
  if (minta.empty()) return std::nullopt;
  return BMAtugras(x, AtugrasMinta(minta), szoveg);
}

std::optional<Atugras> BMAtugras(const Magyarazat& x, const AtugrasMinta& am,
                                 std::string_view szoveg) {
  const std::string_view minta = am.minta;
  const auto m = static_cast<std::int32_t>(minta.size());
  const auto n = static_cast<std::int64_t>(szoveg.size());
  if (m == 0) return std::nullopt;
  const std::array<std::uint16_t, 256>& tabla = am.bmTabla;
  const std::int64_t p = x.P;
  const std::int32_t c = x.T;
  if ((x.X < 0 ? m : tabla[std::size_t(x.X)]) != c) return std::nullopt;
  if (x.X >= 0 && Karakter(szoveg, p) != x.X) return std::nullopt;
  Atugras a;
  if (x.fajta == Esemeny::Atlep) {
    if (x.X < 0 || c < 1 || c > m) return std::nullopt;
    a.elso = p;  // the end on x itself is passed over too: its entry is not 0
    a.kovetkezo = p + c;
  } else if (x.fajta == Esemeny::Eltol) {
    a.elso = x.e + 1;
    a.kovetkezo = BMUjVeg(p, c, x.j, x.e, m);
  } else {
    return std::nullopt;
  }
  const std::int64_t teljes = a.kovetkezo - 1;
  // A mismatch before the text never moves the end past e + 1 (the end is
  // at least m, so the place lies behind a bridge at most m − j + 3 to its
  // left); should it, there is no character to tell of.
  if (x.X < 0 && teljes >= a.elso) return std::nullopt;
  // No end lies past the text's last character.
  a.utolso = std::max(a.elso - 1, std::min(teljes, n));
  a.kilog = teljes > a.utolso;
  if (x.X >= 0) {
    const std::size_t r = minta.rfind(static_cast<char>(x.X));
    a.jobbSzelso = r == std::string_view::npos ? 0 : std::int32_t(r) + 1;
  }
  for (std::int64_t e = a.elso; e <= a.utolso; ++e) {
    const std::int64_t kezdet = e - m + 1;
    const std::int32_t i = Folotte(kezdet, HidHelye(szoveg, kezdet, m), m, p);
    if (i == 0) return std::nullopt;
    const auto y = static_cast<unsigned char>(minta[std::size_t(i - 1)]);
    if (y == x.X) return std::nullopt;
    a.okok.push_back({e, i, y, p, x.X, 0});
  }
  return a;
}

}  // namespace szk
