#include "valtozatok/valtozatok.h"

#include <algorithm>

namespace szk {

namespace {

using Index = std::ptrdiff_t;

// How many alignments go by between two looks at the stop flag.
constexpr Index kFigyelKoz = 1 << 16;

unsigned char Bajt(std::string_view s, Index i) { return static_cast<unsigned char>(s[std::size_t(i)]); }

// What every variant shares: the count, the occurrences and the stop flag.
struct Szamlalo {
  std::vector<std::int64_t>* helyek;
  const std::atomic<bool>* megallj;
  ValtozatEredmeny e;
  Index kovetkezoFigyeles = kFigyelKoz;

  // A test of pattern position j against text position i.
  void Hasonlit(Index, Index) { ++e.hasonlitas; }
  // A match at `s`.
  void Talalat(Index s) {
    ++e.talalat;
    if (helyek) helyek->push_back(s);
  }
  // True when the search should stop before the alignment `s`.
  bool Alljon(Index s) {
    if (s < kovetkezoFigyeles) return false;
    kovetkezoFigyeles = s + kFigyelKoz;
    e.megszakitva = megallj && megallj->load(std::memory_order_relaxed);
    return e.megszakitva;
  }
};

// The same, noting every test as a point.
struct PontSzamlalo : Szamlalo {
  std::vector<ValtozatPont>* pontok;
  std::size_t korlat;  // points kept at most; a naive run over a long text makes n·m
  void Hasonlit(Index i, Index j) {
    ++e.hasonlitas;
    if (pontok->size() < korlat) pontok->push_back({i, static_cast<std::int32_t>(j)});
  }
};

template <class Z>
void Naiv(std::string_view P, std::string_view S, Z& z) {
  const Index m = Index(P.size()), n = Index(S.size());
  for (Index s = 0; s <= n - m; ++s) {
    if (z.Alljon(s)) return;
    Index j = 0;
    while (j < m) {
      z.Hasonlit(s + j, j);
      if (P[std::size_t(j)] != S[std::size_t(s + j)]) break;
      ++j;
    }
    if (j == m) z.Talalat(s);
  }
}

template <class Z>
void KmpTk(std::string_view P, std::string_view S, Z& z) {
  const Index m = Index(P.size()), n = Index(S.size());
  const std::vector<std::int32_t> pi = PrefixFuggveny(P);
  Index q = 0;
  for (Index i = 0; i < n; ++i) {
    if (z.Alljon(i)) return;
    for (;;) {
      z.Hasonlit(i, q);
      if (P[std::size_t(q)] == S[std::size_t(i)]) {
        ++q;
        break;
      }
      if (q == 0) break;
      q = pi[std::size_t(q)];
    }
    if (q == m) {
      z.Talalat(i - m + 1);
      q = pi[std::size_t(m)];
    }
  }
}

// Right-to-left comparison of alignment s: the pattern position of the
// failing test, or -1 when the whole pattern matched.
template <class Z>
Index JobbrolBalra(std::string_view P, std::string_view S, Index s, Z& z) {
  Index j = Index(P.size()) - 1;
  while (j >= 0) {
    z.Hasonlit(s + j, j);
    if (P[std::size_t(j)] != S[std::size_t(s + j)]) break;
    --j;
  }
  return j;
}

template <class Z>
void Horspool(std::string_view P, std::string_view S, Z& z) {
  const Index m = Index(P.size()), n = Index(S.size());
  const std::array<std::int32_t, 256> d = RosszKarakter(P);
  for (Index s = 0; s <= n - m; s += d[Bajt(S, s + m - 1)]) {
    if (z.Alljon(s)) return;
    if (JobbrolBalra(P, S, s, z) < 0) z.Talalat(s);
  }
}

template <class Z>
void BmTeljes(std::string_view P, std::string_view S, Z& z) {
  const Index m = Index(P.size()), n = Index(S.size());
  const std::array<std::int32_t, 256> bc = RosszKarakter(P);
  const std::vector<std::int32_t> gs = JoSzuffixum(P);
  Index s = 0;
  while (s <= n - m) {
    if (z.Alljon(s)) return;
    const Index i = JobbrolBalra(P, S, s, z);
    if (i < 0) {
      z.Talalat(s);
      s += gs[0];
    } else {
      s += std::max<Index>(gs[std::size_t(i)], bc[Bajt(S, i + s)] - m + 1 + i);
    }
  }
}

// Charras and Lecroq's `suffixes`: suff[i] is the length of the longest
// common suffix of P and P[0 … i].
std::vector<std::int32_t> Szuffixumok(std::string_view P) {
  const Index m = Index(P.size());
  std::vector<std::int32_t> suff(static_cast<std::size_t>(m));
  suff[std::size_t(m - 1)] = std::int32_t(m);
  Index g = m - 1, f = 0;
  for (Index i = m - 2; i >= 0; --i) {
    if (i > g && suff[std::size_t(i + m - 1 - f)] < i - g) {
      suff[std::size_t(i)] = suff[std::size_t(i + m - 1 - f)];
    } else {
      if (i < g) g = i;
      f = i;
      while (g >= 0 && P[std::size_t(g)] == P[std::size_t(g + m - 1 - f)]) --g;
      suff[std::size_t(i)] = std::int32_t(f - g);
    }
  }
  return suff;
}

}  // namespace

const char* ValtozatNev(Valtozat v) {
  switch (v) {
    case Valtozat::Naiv: return "naiv";
    case Valtozat::KmpTk: return "kmp_tk";
    case Valtozat::Horspool: return "horspool";
    case Valtozat::BmTeljes: return "bm_teljes";
  }
  return "";
}

std::vector<std::int32_t> PrefixFuggveny(std::string_view P) {
  const Index m = Index(P.size());
  std::vector<std::int32_t> pi(std::size_t(m) + 1, 0);
  Index k = 0;
  for (Index q = 1; q < m; ++q) {
    while (k > 0 && P[std::size_t(k)] != P[std::size_t(q)]) k = pi[std::size_t(k)];
    if (P[std::size_t(k)] == P[std::size_t(q)]) ++k;
    pi[std::size_t(q + 1)] = std::int32_t(k);
  }
  return pi;
}

std::array<std::int32_t, 256> RosszKarakter(std::string_view P) {
  const Index m = Index(P.size());
  std::array<std::int32_t, 256> d;
  d.fill(std::int32_t(m));
  for (Index i = 0; i + 1 < m; ++i) d[Bajt(P, i)] = std::int32_t(m - 1 - i);
  return d;
}

std::vector<std::int32_t> JoSzuffixum(std::string_view P) {
  const Index m = Index(P.size());
  if (m == 0) return {};
  const std::vector<std::int32_t> suff = Szuffixumok(P);
  std::vector<std::int32_t> gs(static_cast<std::size_t>(m), static_cast<std::int32_t>(m));
  // A shift that puts a prefix of P which is also a suffix of it under the
  // matched suffix.
  Index j = 0;
  for (Index i = m - 1; i >= 0; --i)
    if (suff[std::size_t(i)] == i + 1)
      for (; j < m - 1 - i; ++j)
        if (gs[std::size_t(j)] == m) gs[std::size_t(j)] = std::int32_t(m - 1 - i);
  // The rightmost other occurrence of the matched suffix, preceded by
  // another character.
  for (Index i = 0; i <= m - 2; ++i) gs[std::size_t(m - 1 - suff[std::size_t(i)])] = std::int32_t(m - 1 - i);
  return gs;
}

namespace {

template <class Z>
ValtozatEredmeny Futtat(Valtozat v, std::string_view minta, std::string_view szoveg, Z& z) {
  if (minta.empty() || minta.size() > szoveg.size()) return z.e;
  switch (v) {
    case Valtozat::Naiv: Naiv(minta, szoveg, z); break;
    case Valtozat::KmpTk: KmpTk(minta, szoveg, z); break;
    case Valtozat::Horspool: Horspool(minta, szoveg, z); break;
    case Valtozat::BmTeljes: BmTeljes(minta, szoveg, z); break;
  }
  return z.e;
}

}  // namespace

ValtozatEredmeny ValtozatFuttat(Valtozat v, std::string_view minta, std::string_view szoveg,
                                std::vector<std::int64_t>* helyek, const std::atomic<bool>* megallj) {
  Szamlalo z{helyek, megallj, {}};
  return Futtat(v, minta, szoveg, z);
}

ValtozatEredmeny ValtozatPontok(Valtozat v, std::string_view minta, std::string_view szoveg,
                                std::vector<ValtozatPont>& pontok, std::vector<std::int64_t>* helyek,
                                const std::atomic<bool>* megallj, std::size_t korlat) {
  PontSzamlalo z{{helyek, megallj, {}}, &pontok, korlat};
  return Futtat(v, minta, szoveg, z);
}

}  // namespace szk
