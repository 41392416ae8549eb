// Whole runs of both searches over a 16 MiB text, measured side by side in
// one process, rounds interleaved, medians compared:
//   - each search's whole trace ("Keress!", then "Tovább!" until nothing is
//     found) beside a plain search finding the same matches, hyphenated ones
//     included, and writing a line per match into a buffer it drops
//     (horspool.h, with std::boyer_moore_horspool_searcher);
//   - the same trace with the step record attached, beside it without: with
//     the silent display above, and as the trace tool writes it (every line
//     formatted, then thrown away; the searches calling the tool, and the
//     record, directly, as the tool runs them). For these pairs each round's
//     two times are compared with each other, and the median of those
//     ratios is printed beside its range, so a slow spell on this shared
//     machine spoils one round, not the figure.
// The pause does nothing and the highlight only records, so this is the
// cost the searches themselves (and the record) add to every step.
#include <malloc.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "kereses/bm.h"
#include "kereses/kijelzo.h"
#include "kereses/kmp.h"
#include "horspool.h"
#include "meres.h"
#include "naplo/naplo.h"
#include "nyomkovetes/nyomkovetes.h"

namespace {

using szk::meres::Median;

constexpr std::size_t kMeret = 16u << 20;
constexpr int kKorok = 8;  // the first and 7 more

const std::string kMinta = "keres\xe9s";

struct Eredmeny {
  std::int64_t talalat = 0, lepes = 0;
};

// One whole trace of the pane's search, through the record when asked.
Eredmeny Nyom(szk::Panel p, const szk::Pillanatkep& kep, bool naplozva) {
  szk::meres::Csendes k(kep, kMinta);
  auto a = std::make_unique<szk::KeresesiAllapot>();
  std::unique_ptr<szk::Lepesnaplo> n;
  if (naplozva) n = std::make_unique<szk::Lepesnaplo>(k);
  szk::Kijelzo& ki = n ? static_cast<szk::Kijelzo&>(*n) : k;
  Eredmeny e;
  const bool kmp = p == szk::Panel::KMP;
  for (bool t = kmp ? szk::KeressKMP(*a, ki) : szk::KeressBM(*a, ki); t;
       t = kmp ? szk::TovabbKMP(*a, ki) : szk::TovabbBM(*a, ki))
    ++e.talalat;
  e.lepes = kmp ? a->HasDbKMP : a->HasDbBM;
  if (n) e.lepes = std::int64_t(n->Meret(p) + n->Eldobott(p));
  return e;
}

Eredmeny Horspool(const std::string& s) {
  Eredmeny e;
  std::string ki;
  for (const szk::meres::Talalat& t : szk::meres::HorspoolTalalatok(s, kMinta)) {
    char sor[48];
    char* p = std::to_chars(sor, sor + 20, t.start).ptr;
    *p++ = ' ';
    p = std::to_chars(p, p + 20, t.hossz).ptr;
    *p++ = '\n';
    ki.append(sor, p);
    if (ki.size() >= 1 << 16) ki.clear();  // written out, as the trace's buffer is
    ++e.talalat;
  }
  return e;
}

// The trace tool's output, formatted and dropped.
class Semmi : public std::streambuf {
 protected:
  int overflow(int c) override { return c; }
  std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

Eredmeny Nyomkovetes(szk::Panel p, const std::string& szoveg, bool naplozva) {
  Semmi semmi;
  std::ostream ki(&semmi);
  szk::NyomBeallitas b;
  b.naplozva = naplozva;
  auto ny = std::make_unique<szk::Nyomkovetes>(p, kMinta, szoveg, ki, b);
  ny->Futtat(std::nullopt);
  Eredmeny e;
  if (ny->Naplo()) e.lepes = std::int64_t(ny->Naplo()->Meret(p) + ny->Naplo()->Eldobott(p));
  return e;
}

}  // namespace

int main() {
  // Memory one run gives back stays with the process for the next, as it
  // does in the long-running window: otherwise whether a side pays again for
  // touching fresh pages (for the record, 32 MiB a pane: 8,192 page faults,
  // dear on a virtual machine) would depend on when the allocator happens
  // to return its heap. The first round pays for them; its ratios are
  // printed apart.
  mallopt(M_TRIM_THRESHOLD, 1 << 30);
  const auto kep = std::make_shared<const std::string>(szk::meres::MintaSzoveg(kMeret, true, 1));
  struct Oldal {
    const char* nev;
    std::function<Eredmeny()> futas;
    std::vector<double> ms;
    Eredmeny e;
  };
  std::vector<Oldal> oldalak = {
      {"horspool", [&] { return Horspool(*kep); }, {}, {}},
      {"kmp", [&] { return Nyom(szk::Panel::KMP, kep, false); }, {}, {}},
      {"kmp+naplo", [&] { return Nyom(szk::Panel::KMP, kep, true); }, {}, {}},
      {"bm", [&] { return Nyom(szk::Panel::BM, kep, false); }, {}, {}},
      {"bm+naplo", [&] { return Nyom(szk::Panel::BM, kep, true); }, {}, {}},
      {"kmp-nyom", [&] { return Nyomkovetes(szk::Panel::KMP, *kep, false); }, {}, {}},
      {"kmp-nyom+naplo", [&] { return Nyomkovetes(szk::Panel::KMP, *kep, true); }, {}, {}},
      {"bm-nyom", [&] { return Nyomkovetes(szk::Panel::BM, *kep, false); }, {}, {}},
      {"bm-nyom+naplo", [&] { return Nyomkovetes(szk::Panel::BM, *kep, true); }, {}, {}},
  };
  for (int kor = 0; kor < kKorok; ++kor) {
    for (Oldal& o : oldalak) {
      const auto t0 = std::chrono::steady_clock::now();
      o.e = o.futas();
      o.ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    std::rotate(oldalak.begin(), oldalak.begin() + 1, oldalak.end());  // no side always first
  }
  std::sort(oldalak.begin(), oldalak.end(), [](const Oldal& a, const Oldal& b) {
    return std::string(a.nev) < std::string(b.nev);
  });
  auto ido = [&](const char* nev) -> const std::vector<double>& {
    for (const Oldal& o : oldalak)
      if (std::string(o.nev) == nev) return o.ms;
    std::abort();
  };
  auto med = [&](const char* nev) { return Median(ido(nev)); };
  // The median of each later round's ratio, the lowest and highest, and
  // the first round's.
  // The sides named, their times in round i added up.
  auto ossz = [&](std::vector<const char*> nevek, int i) {
    double t = 0;
    for (const char* n : nevek) t += ido(n)[i];
    return t;
  };
  auto arany = [&](std::vector<const char*> a, std::vector<const char*> b) {
    std::vector<double> r;
    for (int i = 1; i < kKorok; ++i) r.push_back(ossz(a, i) / ossz(b, i));
    const auto [lo, hi] = std::minmax_element(r.begin(), r.end());
    char s[96];
    std::snprintf(s, sizeof s, "%.2f  (%.2f-%.2f; az első körben %.2f)", Median(r), *lo, *hi,
                  ossz(a, 0) / ossz(b, 0));
    return std::string(s);
  };
  std::printf("16 MiB, minta \"keres\\xe9s\", %d kör, mediánok:\n", kKorok);
  for (const Oldal& o : oldalak)
    std::printf("  %-15s %8.1f ms  %6.2f ns/bájt  találat %lld  lépés %lld\n", o.nev, Median(o.ms),
                Median(o.ms) * 1e6 / double(kMeret), (long long)o.e.talalat, (long long)o.e.lepes);
  std::printf("kmp / horspool:       %.2f\n", med("kmp") / med("horspool"));
  std::printf("bm / horspool:        %.2f\n", med("bm") / med("horspool"));
  std::printf("kmp-nyom / horspool:  %.2f\n", med("kmp-nyom") / med("horspool"));
  std::printf("bm-nyom / horspool:   %.2f\n", med("bm-nyom") / med("horspool"));
  std::printf("a 2-%d. kör arányainak mediánja (legkisebb-legnagyobb; az első kör):\n", kKorok);
  std::printf("kmp+naplo / kmp:           %s\n", arany({"kmp+naplo"}, {"kmp"}).c_str());
  std::printf("bm+naplo / bm:             %s\n", arany({"bm+naplo"}, {"bm"}).c_str());
  std::printf("a nyomkövető kimenetével:\n");
  std::printf("kmp-nyom+naplo / kmp-nyom: %s\n", arany({"kmp-nyom+naplo"}, {"kmp-nyom"}).c_str());
  std::printf("bm-nyom+naplo / bm-nyom:   %s\n", arany({"bm-nyom+naplo"}, {"bm-nyom"}).c_str());
  std::printf("a két keresés együtt:      %s\n",
              arany({"kmp-nyom+naplo", "bm-nyom+naplo"}, {"kmp-nyom", "bm-nyom"}).c_str());
}
