// The trace tool as a whole process (reading the file, searching, writing
// every line to /dev/null) beside a whole process that finds the same
// matches, hyphenated ones included, and writes a line per match
// (horspool_program, horspool.h), on one 16 MiB Windows-1250 file, for
// patterns of 3, 8, 30 and 200 characters; then the trace with --mondatok
// beside the same trace without it. Rounds alternate the two sides;
// medians are compared, of the wall-clock time and of the processor time
// the process used (user and system), which a busy machine spoils less.
//
//   nyom_bench NYOMKOVETO HORSPOOL
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "meres.h"

namespace {

using szk::meres::Median;

struct Ido {
  double fal, cpu;  // ms
};

Ido Futtat(const std::vector<std::string>& args, const char* ki = "/dev/null") {
  std::fflush(stdout);  // the child must not write out the parent's buffer
  const auto t0 = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    if (!std::freopen(ki, "w", stdout)) _exit(127);
    std::vector<char*> v;
    for (const auto& a : args) v.push_back(const_cast<char*>(a.c_str()));
    v.push_back(nullptr);
    execv(v[0], v.data());
    _exit(127);
  }
  int allapot = 0;
  rusage r{};
  wait4(pid, &allapot, 0, &r);
  const double fal =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  if (!WIFEXITED(allapot) || WEXITSTATUS(allapot) != 0) {
    std::fprintf(stderr, "sikertelen: %s\n", args[0].c_str());
    std::exit(1);
  }
  const auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
  return {fal, ms(r.ru_utime) + ms(r.ru_stime)};
}

// The matches a run wrote: the trace's vege lines of positive length, the
// plain program's lines.
long Talalatok(const std::vector<std::string>& args, bool nyom) {
  char ut[] = "/tmp/nyom_bench_ki_XXXXXX";
  const int fd = mkstemp(ut);
  if (fd < 0) std::exit(1);
  close(fd);
  Futtat(args, ut);
  std::FILE* f = std::fopen(ut, "r");
  long n = 0;
  char sor[256];
  while (f && std::fgets(sor, sizeof sor, f)) {
    if (!nyom) {
      ++n;
      continue;
    }
    long s = 0, l = 0;
    if (std::sscanf(sor, "vege %ld %ld", &s, &l) == 2 && l > 0) ++n;
  }
  if (f) std::fclose(f);
  unlink(ut);
  return n;
}

// Rounds of two whole processes in turn, medians side by side.
void Osszevet(const char* cim, const std::vector<std::string>& a,
              const std::vector<std::string>& b, const char* anev, const char* bnev) {
  constexpr int kKorok = 5;
  std::vector<double> af, ac, bf, bc;
  for (int k = 0; k < kKorok; ++k) {
    for (int i = 0; i < 2; ++i) {
      const bool elso = (k + i) % 2 == 0;
      const Ido t = Futtat(elso ? a : b);
      (elso ? af : bf).push_back(t.fal);
      (elso ? ac : bc).push_back(t.cpu);
    }
  }
  std::printf("  %s: %s %7.0f, %s %7.0f, arány %5.2f; processzoridő %7.0f / %7.0f, arány %5.2f\n",
              cim, anev, Median(af), bnev, Median(bf), Median(af) / Median(bf), Median(ac),
              Median(bc), Median(ac) / Median(bc));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "Használat: nyom_bench NYOMKOVETO HORSPOOL\n");
    return 2;
  }
  const std::string nyom = argv[1], horspool = argv[2];
  char sablon[] = "/tmp/nyom_bench_XXXXXX";
  const int fd = mkstemp(sablon);
  if (fd < 0) return 1;
  const std::string ut = sablon;
  const std::string szoveg = szk::meres::MintaSzoveg(16u << 20, true, 1);
  if (write(fd, szoveg.data(), szoveg.size()) != ssize_t(szoveg.size())) return 1;
  close(fd);
  // Patterns cut out of the text; the trace tool takes each from a file,
  // byte for byte, the plain program from its argument.
  std::vector<std::pair<std::string, std::string>> mintak;  // bytes, file
  for (std::size_t hossz : {3u, 8u, 30u, 200u}) {
    const std::string m = szoveg.substr(szoveg.size() / 3, hossz);
    const std::string f = ut + "." + std::to_string(hossz);
    std::FILE* ki = std::fopen(f.c_str(), "wb");
    if (!ki || std::fwrite(m.data(), 1, m.size(), ki) != m.size()) return 1;
    std::fclose(ki);
    mintak.push_back({m, f});
  }
  std::printf("16 MiB, egész folyamatok, 5 kör, mediánok (ms, falióra; processzoridő):\n");
  std::printf("a nyomkövető a Horspool-program mellett (mindkettő minden találatot megtalál, a\n"
              "kötőjeleseket is, és kiírja őket):\n");
  for (const char* alg : {"kmp", "bm"}) {
    for (const auto& [m, f] : mintak) {
      const std::vector<std::string> a = {nyom, alg, "--minta-fajl", f, ut}, b = {horspool, m, ut};
      char cim[96];
      std::snprintf(cim, sizeof cim, "%-3s minta %3zu karakter (találat %ld / %ld)", alg, m.size(),
                    Talalatok(a, true), Talalatok(b, false));
      Osszevet(cim, a, b, "nyomkövető", "horspool");
    }
  }
  std::printf("a --mondatok a nélküle futó nyomkövetés mellett:\n");
  for (const char* alg : {"kmp", "bm"}) {
    for (const auto& [m, f] : mintak) {
      if (m.size() > 30) continue;
      char cim[64];
      std::snprintf(cim, sizeof cim, "%-3s minta %3zu karakter", alg, m.size());
      Osszevet(cim, {nyom, alg, "--mondatok", "--minta-fajl", f, ut},
               {nyom, alg, "--minta-fajl", f, ut}, "--mondatok", "nélküle");
    }
  }
  unlink(ut.c_str());
  for (const auto& mf : mintak) unlink(mf.second.c_str());
}
