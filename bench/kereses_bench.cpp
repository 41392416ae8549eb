// A whole run of each search over a 16 MiB text, beside finding the same
// occurrences with std::boyer_moore_horspool_searcher, measured in one run.
// The pause does nothing and the highlight only records, so this is the cost
// the searches themselves add to every step.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <random>
#include <string>

#include "bm.h"
#include "kijelzo.h"
#include "kmp.h"
#include "meres.h"

namespace {

constexpr std::size_t kMeret = 16u << 20;

// Hungarian-looking words in Windows-1250, CR LF lines, now and then a
// hyphenated line break.
const std::string& Szoveg() {
  static const std::string s = szk::meres::MintaSzoveg(kMeret, true, 1);
  return s;
}

const std::string kMinta = "keres\xe9s";

class Csendes : public szk::Kijelzo {
 public:
  std::string Minta() override { return kMinta; }
  szk::Pillanatkep Szoveg(szk::Panel) override { return kep; }
  void Kijelol(szk::Panel, std::int32_t s, std::int32_t h) override {
    utolso = s + h;
  }
  void Kesleltet(int) override {}
  void Felirat(szk::Panel, std::int32_t) override {}
  std::int64_t utolso = 0;
  // The panes share their text with a command, as the window's do.
  szk::Pillanatkep kep = std::make_shared<const std::string>(::Szoveg());
};

template <bool (*Keress)(szk::Kijelzo&), bool (*Tovabb)(szk::Kijelzo&)>
void Nyom(benchmark::State& state) {
  Csendes k;
  std::int64_t talalat = 0;
  for (auto _ : state) {
    talalat = 0;
    for (bool t = Keress(k); t; t = Tovabb(k)) ++talalat;
    benchmark::DoNotOptimize(k.utolso);
  }
  state.counters["talalat"] = double(talalat);
}

void Horspool(benchmark::State& state) {
  const std::string& s = Szoveg();
  const std::boyer_moore_horspool_searcher keres(kMinta.begin(), kMinta.end());
  std::int64_t talalat = 0;
  for (auto _ : state) {
    talalat = 0;
    for (auto it = s.begin();;) {
      it = std::search(it, s.end(), keres);
      if (it == s.end()) break;
      ++talalat;
      ++it;
    }
  }
  state.counters["talalat"] = double(talalat);
}

BENCHMARK(Nyom<szk::KeressKMP, szk::TovabbKMP>)->Name("kmp_nyom")->Unit(benchmark::kMillisecond);
BENCHMARK(Nyom<szk::KeressBM, szk::TovabbBM>)->Name("bm_nyom")->Unit(benchmark::kMillisecond);
BENCHMARK(Horspool)->Name("horspool")->Unit(benchmark::kMillisecond);

// Keeps each run's time per iteration, to print the ratios at the end.
class Gyujto : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, double> ido;
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const auto& r : runs)
      if (r.run_type == Run::RT_Iteration)
        ido[r.benchmark_name()] = r.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  Szoveg();
  Gyujto r;
  benchmark::RunSpecifiedBenchmarks(&r);
  const double h = r.ido["horspool"];
  if (h > 0) {
    for (const char* nev : {"kmp_nyom", "bm_nyom"})
      if (r.ido.count(nev))
        std::printf("%s / horspool: %.1f (ns/bajt %.3f vs %.3f)\n", nev, r.ido[nev] / h,
                    r.ido[nev] * 1e6 / double(kMeret), h * 1e6 / double(kMeret));
  }
  benchmark::Shutdown();
}
