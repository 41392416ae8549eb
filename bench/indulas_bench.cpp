// Start-up to the first painted window: the program against a bare program
// that builds the same widgets with plain Qt (csupasz_ablak, beside this
// one), once with Qt's default font and once with the window's faces, each
// a whole process started afresh, so that each pays for loading its own
// libraries. Every round starts the three in a rotating order; the medians
// are compared. On the offscreen platform, and in an Xvfb X server of its
// own when Xvfb is installed.
//
//   indulas_bench [--korok N]
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "ablak/alap/alkalmazas.h"
#include "elso_festes.h"
#include "ablak/talalo.h"

namespace {

using szk::meres::Median;

std::string Mellette(const char* nev) {
  char ut[4096];
  const ssize_t n = readlink("/proc/self/exe", ut, sizeof ut - 1);
  if (n <= 0) return nev;
  std::string s(ut, std::size_t(n));
  return s.substr(0, s.rfind('/') + 1) + nev;
}

// The program's side, as its main() starts it.
int ProgramGyerek(std::int64_t t0, int fd) {
  int argc = 1;
  char nev[] = "szovegkereses";
  char* argv[] = {nev, nullptr};
  szk::meres::ElsoFestes f;
  f.t0 = t0;
  szk::Alkalmazas app(argc, argv);
  szk::TfmTalalo ablak;
  ablak.installEventFilter(&f);
  ablak.show();
  app.exec();
  return write(fd, &f.ido, sizeof f.ido) == ssize_t(sizeof f.ido) ? 0 : 1;
}

// One start of `program` (this file with --gyerek, or the bare one, with
// `betuk` its faces): ms to its first paint.
double Indit(const std::string& program, bool sajat, bool betuk = false) {
  int cso[2];
  if (pipe(cso) != 0) std::abort();
  std::fflush(stdout);
  const std::int64_t t0 = szk::meres::Ns();
  const pid_t pid = fork();
  if (pid == 0) {
    close(cso[0]);
    const std::string ido = std::to_string(t0), fd = std::to_string(cso[1]);
    if (sajat)
      execl(program.c_str(), program.c_str(), "--gyerek", ido.c_str(), fd.c_str(),
            static_cast<char*>(nullptr));
    else
      execl(program.c_str(), program.c_str(), ido.c_str(), fd.c_str(), betuk ? "betuk" : nullptr,
            static_cast<char*>(nullptr));
    std::_Exit(127);
  }
  close(cso[1]);
  std::int64_t ido = 0;
  const bool jo = read(cso[0], &ido, sizeof ido) == ssize_t(sizeof ido) && ido > 0;
  close(cso[0]);
  waitpid(pid, nullptr, 0);
  if (!jo) {
    std::fprintf(stderr, "indulas_bench: %s gave no first paint\n", program.c_str());
    std::exit(1);
  }
  return double(ido) / 1e6;
}

void Meres(const char* felulet, int korok, const std::string& en, const std::string& csupasz) {
  std::vector<double> ido[3];  // the program, bare, bare with the faces
  for (int kor = 0; kor < korok + 1; ++kor) {
    double d[3];
    for (int i = 0; i < 3; ++i) {
      const int k = (kor + i) % 3;
      d[k] = Indit(k == 0 ? en : csupasz, k == 0, k == 2);
    }
    if (kor == 0) continue;  // warms the page cache for all three
    for (int k = 0; k < 3; ++k) ido[k].push_back(d[k]);
  }
  const double p = Median(ido[0]), b = Median(ido[1]), f = Median(ido[2]);
  std::printf("%s (%d kör): indulás %.1f ms; / puszta, ugyanazokkal a vezérlőkkel: %.2f (%.1f ms); "
              "/ puszta, a betűkészletekkel is: %.2f (%.1f ms)\n",
              felulet, korok, p, p / b, b, p / f, f);
}

// An X server of its own; its display name, or empty when there is none.
std::string XvfbIndit(pid_t& pid) {
  int cso[2];
  if (pipe(cso) != 0) return {};
  pid = fork();
  if (pid == 0) {
    close(cso[0]);
    const int nul = open("/dev/null", O_WRONLY);
    if (nul >= 0) {
      dup2(nul, 1);
      dup2(nul, 2);
    }
    const std::string fd = std::to_string(cso[1]);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten",
           "tcp", static_cast<char*>(nullptr));
    std::_Exit(127);
  }
  close(cso[1]);
  std::string szam;
  char c;
  while (read(cso[0], &c, 1) == 1 && c != '\n') szam += c;
  close(cso[0]);
  return szam.empty() ? std::string() : ":" + szam;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::strcmp(argv[1], "--gyerek") == 0)
    return ProgramGyerek(std::strtoll(argv[2], nullptr, 10), std::atoi(argv[3]));
  int korok = 15;
  if (argc == 3 && std::strcmp(argv[1], "--korok") == 0) korok = std::max(1, std::atoi(argv[2]));

  const std::string en = Mellette("indulas_bench"), csupasz = Mellette("csupasz_ablak");
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
    static char sablon[] = "/tmp/indulas_benchXXXXXX";
    if (mkdtemp(sablon)) setenv("XDG_RUNTIME_DIR", sablon, 1);
  }

  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  Meres("offscreen", korok, en, csupasz);

  pid_t x = -1;
  const std::string kepernyo = XvfbIndit(x);
  if (kepernyo.empty()) {
    std::printf("xcb: nincs Xvfb, kimarad\n");
    return 0;
  }
  setenv("QT_QPA_PLATFORM", "xcb", 1);
  setenv("DISPLAY", kepernyo.c_str(), 1);
  Meres("Xvfb", korok, en, csupasz);
  kill(x, SIGTERM);
  waitpid(x, nullptr, 0);
}
