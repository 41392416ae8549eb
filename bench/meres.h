// What the benchmarks share: their text, their clocks, their medians and
// reading this process's memory.
#pragma once

#include <time.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "kereses/kijelzo.h"

namespace szk::meres {

// A display that shows nothing and never waits: what a search costs by
// itself. The last highlight's end is kept so the calls are not optimised
// away.
class Csendes : public Kijelzo {
 public:
  Csendes(Pillanatkep k, std::string m) : kep(std::move(k)), minta(std::move(m)) {}
  std::string Minta() override { return minta; }
  Pillanatkep Szoveg(Panel) override { return kep; }
  void Kijelol(Panel, std::int32_t s, std::int32_t h) override { utolso = s + h; }
  void Kesleltet(int) override {}
  void Felirat(Panel, std::int32_t) override {}
  Pillanatkep kep;
  std::string minta;
  std::int64_t utolso = 0;
};

// `meret` bytes of Hungarian-looking words in Windows-1250, in CR LF lines of
// about 60 characters, the same for every run; with `kotojel`, now and then a word is hyphenated
// across the line break, as the searches' bridge expects.
inline std::string MintaSzoveg(std::size_t meret, bool kotojel = false, unsigned mag = 3) {
  const char* szavak[] = {"keres\xe9s", "sz\xf6veg", "minta", "algoritmus", "t\xe1" "bla",
                          "\xe1rv\xedzt\xfbr\xf5", "t\xfck\xf6rf\xfar\xf3g\xe9p", "l\xe9p\xe9s",
                          "hasonl\xedt\xe1s", "eltol\xe1s", "a", "az", "\xe9s"};
  std::mt19937 g(mag);
  std::uniform_int_distribution<int> d(0, int(std::size(szavak)) - 1);
  std::string t;
  t.reserve(meret + 64);
  std::size_t sor = 0;
  while (t.size() < meret) {
    const std::string szo = szavak[d(g)];
    if (t.size() - sor > 60) {
      if (kotojel && szo.size() > 4 && g() % 4 == 0)
        t += szo.substr(0, 3) + "-\r\n" + szo.substr(3);
      else
        t += "\r\n" + szo;
      sor = t.size();
    } else {
      t += ' ' + szo;
    }
  }
  t.resize(meret);
  return t;
}

// A "Vm…:" field of /proc/self/status in KiB, such as "VmRSS:" or "VmHWM:".
inline long StatuszKiB(const char* mezo) {
  FILE* f = std::fopen("/proc/self/status", "r");
  char sor[256];
  long v = 0;
  while (f && std::fgets(sor, sizeof sor, f))
    if (std::string_view(sor).starts_with(mezo)) v = std::strtol(sor + std::strlen(mezo), nullptr, 10);
  if (f) std::fclose(f);
  return v;
}

// A clock's reading in ns. CLOCK_MONOTONIC is comparable across processes,
// so a child can time itself from its parent's reading before the fork.
inline std::int64_t Ns(clockid_t ora = CLOCK_MONOTONIC) {
  timespec t{};
  clock_gettime(ora, &t);
  return std::int64_t{t.tv_sec} * 1'000'000'000 + t.tv_nsec;
}

// The median of the rounds (of an even number, the mean of the middle two).
inline double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Step figures walk `szakasz` stretches of `hossz` filler characters, each
// ended by `minta`, spread evenly over a text of n bytes: where stretch i
// (0-based) starts, the first at the start and the last ending the text.
inline std::size_t SzakaszKezdet(std::size_t n, int i, int szakasz, std::size_t hossz,
                                 std::size_t mintaHossz) {
  return std::size_t(i) * ((n - hossz - mintaHossz) / std::size_t(szakasz - 1));
}

// The filler of MintaSzoveg with those stretches' ends replaced by `minta`,
// whose letters the filler never holds: every stretch is one step a character.
inline std::string LepesSzoveg(std::size_t meret, int szakasz, std::size_t hossz,
                               std::string_view minta) {
  std::string t = MintaSzoveg(meret);
  for (int i = 0; i < szakasz; ++i)
    t.replace(SzakaszKezdet(meret, i, szakasz, hossz, minta.size()) + hossz, minta.size(), minta);
  return t;
}

}  // namespace szk::meres
