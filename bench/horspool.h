// The plain search the trace tool is measured against: it finds the same
// matches as the program's two searches, hyphenated ones included, with
// std::boyer_moore_horspool_searcher and a look at each "-" CR LF break,
// and nothing else (no steps, no counter, no explanations).
//
// A match is an alignment end e whose comparison from the right succeeds,
// where the first text position due for comparison that is the LF of a
// "-" CR LF break (never the pattern's last character's) is passed over
// with its "-" and CR, once per alignment (kereses/szoveg.h's Athidalas).
// So a match either has no such LF among its pattern positions 1 … m − 1,
// or its pattern lies on both sides of one such break.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string_view>
#include <vector>

#include "kereses/szoveg.h"

namespace szk::meres {

struct Talalat {
  std::int64_t start, hossz;  // 1-based, as the trace's vege line gives them
  std::int64_t veg;           // the alignment's end
};

// Every match of p in s, in the order the searches find them.
inline std::vector<Talalat> HorspoolTalalatok(std::string_view s, std::string_view p) {
  std::vector<Talalat> ki;
  const auto m = static_cast<std::int64_t>(p.size());
  const auto n = static_cast<std::int64_t>(s.size());
  if (m == 0 || m > n) return ki;
  // A break among positions e − m + 1 … e − 1 (1-based): the comparison
  // would pass it over, so the plain occurrence is not what is compared.
  const auto hidas = [&](std::int64_t tol, std::int64_t ig) {
    for (std::int64_t q = tol; q <= ig; ++q)
      if (Athidalas(s, q)) return true;
    return false;
  };
  // Only a pattern with an LF before its last character can meet one.
  const bool lfVan = p.substr(0, std::size_t(m - 1)).find('\n') != std::string_view::npos;
  const std::boyer_moore_horspool_searcher kereso(p.begin(), p.end());
  for (auto it = s.begin();;) {
    it = std::search(it, s.end(), kereso);
    if (it == s.end()) break;
    const std::int64_t e = (it - s.begin()) + m;
    if (!lfVan || !hidas(e - m + 1, e - 1)) ki.push_back({e - m + 1, m, e});
    ++it;
  }
  const std::size_t sima = ki.size();
  // The bridged ones: for each break (its LF at q), each split with d of the
  // pattern's characters after it, d = 1 … m − 1; d's listed by the byte
  // that must follow the LF.
  std::array<std::vector<std::int32_t>, 256> dk;
  for (std::int64_t d = 1; d < m; ++d)
    dk[static_cast<unsigned char>(p[std::size_t(m - d)])].push_back(std::int32_t(d));
  for (std::size_t i = 0; (i = s.find("-\r\n", i)) != std::string_view::npos; ++i) {
    const std::int64_t q = std::int64_t(i) + 3;  // the LF, 1-based
    if (q >= n) break;
    for (const std::int32_t d : dk[static_cast<unsigned char>(s[std::size_t(q)])]) {
      const std::int64_t e = q + d, elol = m - d;  // pattern characters before the break
      if (e > n || q - 3 - elol < 0) continue;
      if (std::memcmp(s.data() + q, p.data() + elol, std::size_t(d)) != 0) continue;
      if (std::memcmp(s.data() + (q - 3 - elol), p.data(), std::size_t(elol)) != 0) continue;
      if (hidas(q + 1, e - 1)) continue;  // a later break is the one passed over
      ki.push_back({e - m + 1 - 3, m + 3, e});
    }
  }
  if (ki.size() > sima)
    std::sort(ki.begin(), ki.end(), [](const Talalat& a, const Talalat& b) { return a.veg < b.veg; });
  return ki;
}

}  // namespace szk::meres
