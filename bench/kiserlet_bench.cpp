// The experiment over a 1 MiB text, lengths 1-30, 20 patterns each,
// measured side by side in one process, rounds interleaved, medians
// compared (and the fastest rounds, the least disturbed on a shared machine):
//   - on every core beside on one thread (what the workers gain);
//   - on one thread beside the same searches run one by one, each pattern's
//     "Keress!" and "Tovább!"s on a fresh state and a display that does
//     nothing (what the runner's own machinery costs).
//   - with all four classic variants beside the searches, on every core and
//     on two threads beside on one thread, and what share of the one-thread time each
//     variant takes (each variant run alone over the same patterns).
// With --nyomkovetovel the one-by-one runs also go through the trace tool's
// display (every step formatted, the output thrown away): much slower, so
// only one round of it.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <cstring>
#include <functional>
#include <ostream>
#include <streambuf>
#include <string>
#include <thread>
#include <vector>

#include "kereses/bm.h"
#include "kiserlet/kiserlet.h"
#include "kereses/kijelzo.h"
#include "kereses/kmp.h"
#include "meres.h"
#include "valtozatok/valtozatok.h"
#include "nyomkovetes/nyomkovetes.h"

namespace {

using szk::meres::Median;

constexpr std::size_t kMeret = 1u << 20;
constexpr int kKorok = 7;

// Every counter added up: the sides must agree on it.
std::int64_t Osszeg(const std::vector<szk::KiserletSor>& sorok) {
  std::int64_t s = 0;
  for (const auto& r : sorok) s += r.kmp + r.bm + r.kmpTalalat + r.bmTalalat;
  return s;
}

std::int64_t EgyenkentCsendes(const szk::Pillanatkep& kep, const szk::KiserletBeallitas& b) {
  std::int64_t s = 0;
  for (const auto& p : szk::KiserletMintak(std::int64_t(kep->size()), b)) {
    const std::string minta = kep->substr(std::size_t(p.kezdet - 1), std::size_t(p.hossz));
    for (bool kmp : {true, false}) {
      szk::meres::Csendes k(kep, minta);
      szk::KeresesiAllapot a;
      for (bool t = kmp ? szk::KeressKMP(a, k) : szk::KeressBM(a, k); t;
           t = kmp ? szk::TovabbKMP(a, k) : szk::TovabbBM(a, k))
        ++s;
      s += kmp ? a.HasDbKMP : a.HasDbBM;
    }
  }
  return s;
}

class Semmi : public std::streambuf {
 protected:
  std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
  int_type overflow(int_type c) override { return traits_type::not_eof(c); }
};

std::int64_t EgyenkentNyommal(const std::string& szoveg, const szk::KiserletBeallitas& b) {
  Semmi semmi;
  std::ostream ki(&semmi);
  std::int64_t s = 0;
  for (const auto& p : szk::KiserletMintak(std::int64_t(szoveg.size()), b)) {
    const std::string minta = szoveg.substr(std::size_t(p.kezdet - 1), std::size_t(p.hossz));
    for (szk::Panel panel : {szk::Panel::KMP, szk::Panel::BM}) {
      szk::Nyomkovetes n(panel, minta, szoveg, ki);
      for (bool elso = true; n.Parancs(elso); elso = false) ++s;
    }
  }
  return s;
}

// One variant over every pattern of the experiment, on one thread.
std::int64_t ValtozatEgyedul(szk::Valtozat v, const std::string& szoveg, const szk::KiserletBeallitas& b) {
  std::int64_t s = 0;
  for (const auto& p : szk::KiserletMintak(std::int64_t(szoveg.size()), b))
    s += szk::ValtozatFuttat(
             v, std::string_view(szoveg).substr(std::size_t(p.kezdet - 1), std::size_t(p.hossz)),
             szoveg)
             .hasonlitas;
  return s;
}

// The fastest round: on a shared machine the one least disturbed.
double Legjobb(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

// The process's processor time in ms: on a shared machine it shows the
// work done, which the wall clock mixes with waiting for a core.
double CpuMs() { return double(szk::meres::Ns(CLOCK_PROCESS_CPUTIME_ID)) / 1e6; }

struct Ido {
  double fal, cpu;
};

Ido Ms(const std::function<void()>& f) {
  const double c0 = CpuMs();
  const auto t0 = std::chrono::steady_clock::now();
  f();
  return {std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count(),
          CpuMs() - c0};
}

}  // namespace

int main(int argc, char** argv) {
  const bool nyommal = argc > 1 && std::strcmp(argv[1], "--nyomkovetovel") == 0;
  const auto kep = std::make_shared<const std::string>(szk::meres::MintaSzoveg(kMeret, true, 1));
  szk::KiserletBeallitas b;  // 1-30, 20 each, seed 1
  szk::KiserletBeallitas egy = b;
  egy.szalak = 1;
  szk::KiserletBeallitas bv = b;  // with the four variants
  bv.valtozatok = szk::kMindenValtozat;
  szk::KiserletBeallitas egyv = bv;
  egyv.szalak = 1;
  szk::KiserletBeallitas ketv = bv;
  ketv.szalak = 2;

  struct Oldal {
    const char* nev;
    std::function<std::int64_t()> futas;
    std::vector<double> ms, cpu;
    std::int64_t osszeg = 0;
  };
  std::vector<Oldal> oldalak = {
      {"minden mag", [&] { return Osszeg(szk::Kiserlet(kep, b).sorok); }, {}, {}, 0},
      {"egy szal", [&] { return Osszeg(szk::Kiserlet(kep, egy).sorok); }, {}, {}, 0},
      {"egyenkent", [&] { return EgyenkentCsendes(kep, b); }, {}, {}, 0},
      {"minden mag+v", [&] { return Osszeg(szk::Kiserlet(kep, bv).sorok); }, {}, {}, 0},
      {"egy szal+v", [&] { return Osszeg(szk::Kiserlet(kep, egyv).sorok); }, {}, {}, 0},
      {"ket szal+v", [&] { return Osszeg(szk::Kiserlet(kep, ketv).sorok); }, {}, {}, 0},
  };
  for (szk::Valtozat v : szk::kValtozatok)
    oldalak.push_back({szk::ValtozatNev(v), [&, v] { return ValtozatEgyedul(v, *kep, b); }, {}, {}, 0});
  for (int kor = 0; kor < kKorok; ++kor) {
    for (Oldal& o : oldalak) {
      const Ido t = Ms([&] { o.osszeg = o.futas(); });
      o.ms.push_back(t.fal);
      o.cpu.push_back(t.cpu);
    }
    std::rotate(oldalak.begin(), oldalak.begin() + 1, oldalak.end());  // no side always first
  }
  auto keres = [&](const char* nev) -> const Oldal& {
    return *std::find_if(oldalak.begin(), oldalak.end(),
                         [&](const Oldal& o) { return std::strcmp(o.nev, nev) == 0; });
  };
  const Oldal& minden = keres("minden mag");
  const Oldal& szal1 = keres("egy szal");
  const Oldal& egyenkent = keres("egyenkent");

  std::printf("1 MiB, hosszak 1-30, hosszanként 20 minta, %u mag, %d kör, mediánok:\n",
              std::max(1u, std::thread::hardware_concurrency()), kKorok);
  for (const Oldal* o : {&minden, &szal1, &egyenkent})
    std::printf("  %-12s %8.1f ms  (legjobb %8.1f ms, processzoridő %8.1f ms)  összeg %lld\n",
                o->nev, Median(o->ms), Legjobb(o->ms), Median(o->cpu), (long long)o->osszeg);
  if (minden.osszeg != szal1.osszeg || szal1.osszeg != egyenkent.osszeg)
    std::printf("HIBA: a számok eltérnek!\n");
  std::printf("egy szál / minden mag:   %.2f  (legjobb körökkel %.2f)\n",
              Median(szal1.ms) / Median(minden.ms), Legjobb(szal1.ms) / Legjobb(minden.ms));
  std::printf("egy szál / egyenként:    %.2f  (legjobb körökkel %.2f, processzoridőben %.2f)\n",
              Median(szal1.ms) / Median(egyenkent.ms), Legjobb(szal1.ms) / Legjobb(egyenkent.ms),
              Median(szal1.cpu) / Median(egyenkent.cpu));

  const Oldal& mindenV = keres("minden mag+v");
  const Oldal& szal1V = keres("egy szal+v");
  const Oldal& szal2V = keres("ket szal+v");
  std::printf("A négy tankönyvi változattal is:\n");
  for (const Oldal* o : {&mindenV, &szal2V, &szal1V})
    std::printf("  %-12s %8.1f ms  (legjobb %8.1f ms, processzoridő %8.1f ms)\n", o->nev, Median(o->ms),
                Legjobb(o->ms), Median(o->cpu));
  if (mindenV.osszeg != minden.osszeg || szal1V.osszeg != minden.osszeg ||
      szal2V.osszeg != minden.osszeg)
    std::printf("HIBA: a számok eltérnek!\n");
  std::printf("egy szál / minden mag, változatokkal:   %.2f  (legjobb körökkel %.2f)\n",
              Median(szal1V.ms) / Median(mindenV.ms), Legjobb(szal1V.ms) / Legjobb(mindenV.ms));
  std::printf("egy szál / két szál, változatokkal:     %.2f  (legjobb körökkel %.2f)\n",
              Median(szal1V.ms) / Median(szal2V.ms), Legjobb(szal1V.ms) / Legjobb(szal2V.ms));
  std::printf("a változatok része az egy szálas időből: %.0f%%\n",
              100.0 * (1.0 - Median(szal1.ms) / Median(szal1V.ms)));
  for (szk::Valtozat v : szk::kValtozatok) {
    const Oldal& o = keres(szk::ValtozatNev(v));
    std::printf("  %-10s egyedül %8.1f ms  = %4.1f%% az egy szálas, változatos futásból  (összeg %lld)\n",
                o.nev, Median(o.ms), 100.0 * Median(o.ms) / Median(szal1V.ms), (long long)o.osszeg);
  }

  if (nyommal) {
    // One round each, side by side.
    std::int64_t s = 0;
    const double egySzal = Ms([&] { s = Osszeg(szk::Kiserlet(kep, egy).sorok); }).fal;
    const double nyom = Ms([&] { EgyenkentNyommal(*kep, b); }).fal;
    std::printf("  %-12s %8.1f ms\n  %-12s %8.1f ms\n", "egy szal", egySzal, "nyomkovetovel", nyom);
    std::printf("egy szál / egyenként nyomkövetővel: %.2f\n", egySzal / nyom);
  }
}
