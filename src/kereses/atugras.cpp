#include "kereses/atugras.h"

#include <array>
#include <utility>

#include "kereses/szabalyok.h"
#include "kereses/tablaepites.h"

namespace szk {

std::optional<Atugras> KMPAtugras(const Magyarazat& x, const Magyarazat* athidalas,
                                  std::string_view minta) {
  const auto m = static_cast<std::int32_t>(minta.size());
  if (x.fajta != Esemeny::Eltol || x.J < 1 || x.J > m) return std::nullopt;
  // The build once more, noting the comparisons that failed for entries
  // j..m: each raised its entry past one start, which that pair rules out.
  struct Gyujto final : TablaFigyelo {
    std::int32_t j = 0;
    std::vector<std::pair<std::int32_t, std::int32_t>> parok;
    void Lepes(const TablaLepes& l) override {
      if (l.fajta == TablaEsemeny::KMPHasonlit && !l.egyenlo && l.I >= j) parok.push_back({l.I, l.J});
    }
  } g;
  g.j = x.J;
  std::vector<std::uint16_t> tabla(std::size_t(m) + 1);
  KMPTablaEpit(tabla, minta, &g);
  if (tabla[std::size_t(x.J)] != x.T) return std::nullopt;

  Atugras a;
  a.elso = x.k + 1;
  a.kovetkezo = x.k + KMPLepes(x.T);
  a.utolso = a.kovetkezo - 1;
  // Pattern positions up to the bridge's lie 3 further left in the text.
  const bool hid = athidalas && athidalas->fajta == Esemeny::Athidal && athidalas->k == x.k;
  const auto hol = [&](std::int32_t j) {
    return x.k + j - 1 - (hid && j <= athidalas->j ? 3 : 0);
  };
  a.okok.resize(std::size_t(a.utolso - x.k > 0 ? a.utolso - x.k : 0));
  for (const auto& [I, J] : g.parok) {
    const std::int32_t d = J - I;
    if (d < 1 || std::size_t(d) > a.okok.size()) return std::nullopt;
    const auto y = static_cast<unsigned char>(minta[std::size_t(I - 1)]);
    const auto b = static_cast<unsigned char>(minta[std::size_t(J - 1)]);
    a.okok[std::size_t(d - 1)] = {x.k + d, I, y, hol(J), b, J};
  }
  // Every start passed over has its pair, once.
  for (const Kizaras& k : a.okok)
    if (k.egyezett == 0) return std::nullopt;
  return a;
}

std::optional<Atugras> BMAtugras(const Magyarazat& x, std::string_view minta) {
  const auto m = static_cast<std::int32_t>(minta.size());
  if (m == 0) return std::nullopt;
  std::array<std::uint16_t, 256> tabla;
  BMTablaEpit(tabla, minta);
  const std::int64_t p = x.P;
  const std::int32_t c = x.T;
  if ((x.X < 0 ? m : tabla[std::size_t(x.X)]) != c) return std::nullopt;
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
  a.utolso = a.kovetkezo - 1;
  // A mismatch before the text never moves the end past e + 1 (the end is
  // at least m, so the place lies behind a bridge at most m − j + 3 to its
  // left); should it, there is no character to tell of.
  if (x.X < 0 && !a.Ures()) return std::nullopt;
  if (x.X >= 0) {
    const std::size_t r = minta.rfind(static_cast<char>(x.X));
    a.jobbSzelso = r == std::string_view::npos ? 0 : std::int32_t(r) + 1;
  }
  for (std::int64_t e = a.elso; e <= a.utolso; ++e) {
    const std::int64_t i = m - (e - p);
    if (i < 1 || i > m) return std::nullopt;
    const auto y = static_cast<unsigned char>(minta[std::size_t(i - 1)]);
    if (y == x.X) return std::nullopt;
    a.okok.push_back({e, std::int32_t(i), y, p, x.X, 0});
  }
  return a;
}

}  // namespace szk
