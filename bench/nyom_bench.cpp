// The trace tool as a whole process (reading the file, searching, writing
// every line to /dev/null) beside a whole process that finds the same
// occurrences with std::boyer_moore_horspool_searcher, on one 16 MiB
// Windows-1250 file, for patterns of 3, 8, 30 and 200 characters. Rounds
// alternate the two sides; medians are compared.
//
//   nyom_bench NYOMKOVETO HORSPOOL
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

double Futtat(const std::vector<std::string>& args) {
  std::fflush(stdout);  // the child must not write out the parent's buffer
  const auto t0 = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    if (!std::freopen("/dev/null", "w", stdout)) _exit(127);
    std::vector<char*> v;
    for (const auto& a : args) v.push_back(const_cast<char*>(a.c_str()));
    v.push_back(nullptr);
    execv(v[0], v.data());
    _exit(127);
  }
  int allapot = 0;
  waitpid(pid, &allapot, 0);
  if (!WIFEXITED(allapot) || WEXITSTATUS(allapot) != 0) {
    std::fprintf(stderr, "sikertelen: %s\n", args[0].c_str());
    std::exit(1);
  }
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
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
  constexpr int kKorok = 5;
  std::printf("16 MiB, egész folyamatok, %d kör, mediánok (ms):\n", kKorok);
  for (const char* alg : {"kmp", "bm"}) {
    for (const auto& [m, f] : mintak) {
      std::vector<double> a, b;
      for (int k = 0; k < kKorok; ++k) {
        if (k % 2) {
          a.push_back(Futtat({nyom, alg, "--minta-fajl", f, ut}));
          b.push_back(Futtat({horspool, m, ut}));
        } else {
          b.push_back(Futtat({horspool, m, ut}));
          a.push_back(Futtat({nyom, alg, "--minta-fajl", f, ut}));
        }
      }
      std::printf("  %-3s minta %3zu karakter: nyomkövető %7.0f, horspool %5.0f, arány %.2f\n", alg,
                  m.size(), Median(a), Median(b), Median(a) / Median(b));
    }
  }
  unlink(ut.c_str());
  for (const auto& mf : mintak) unlink(mf.second.c_str());
}
