// How soon the program ends after "Vége" while a search walks a large text,
// beside how soon it ends when nothing runs, holding the same text. Each
// side runs in a child process of its own, built as the program's main()
// builds it; the time runs from the close to the child's end, as the parent
// sees it. The rounds alternate the two sides and the medians are compared.
// Runs on the offscreen platform: no display needed.
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "ablak/alap/alkalmazas.h"
#include "ablak/mezok/memo.h"
#include "ablak/talalo.h"
#include "meres.h"

namespace {

using szk::meres::Median;
using szk::meres::Ns;

// `meret` bytes of `sor` lines over and over; "zq" occurs nowhere.
std::string Szoveg(std::size_t meret, const std::string& sor) {
  std::string s;
  s.reserve(meret + sor.size());
  while (s.size() < meret) s += sor;
  s.resize(meret);
  return s;
}

char gNev[] = "kilepes_bench";

// In the child: both panes hold `szoveg`; with `keres` the upper search
// runs at the default tempo. A second after the start the window closes,
// as "Vége" closes it; the close's time goes to descriptor `fd`.
[[noreturn]] void Gyerek(const std::string& szoveg, bool keres, int fd) {
  int argc = 1;
  char* argv[] = {gNev, nullptr};
  szk::Alkalmazas app(argc, argv);
  szk::TfmTalalo ablak;
  ablak.mmKMP->SzovegBeallit(szoveg);
  ablak.mmBM->Masol(*ablak.mmKMP);
  ablak.edMinta->setText(QStringLiteral("zq"));
  ablak.show();
  if (keres) QTimer::singleShot(0, ablak.btKeressKMP, &QPushButton::click);
  QTimer::singleShot(1000, &ablak, [&] {
    const std::int64_t t = Ns();
    if (write(fd, &t, sizeof t) != ssize_t(sizeof t)) std::abort();
    ablak.bbVege->click();
  });
  szk::Befejez(app.exec());  // as main() ends
}

// Milliseconds from the close to the child's end.
double Kilepes(const std::string& szoveg, bool keres) {
  int cso[2];
  if (pipe(cso) != 0) std::abort();
  std::fflush(stdout);
  const pid_t pid = fork();
  if (pid == 0) {
    close(cso[0]);
    Gyerek(szoveg, keres, cso[1]);
  }
  close(cso[1]);
  std::int64_t t = 0;
  if (read(cso[0], &t, sizeof t) != ssize_t(sizeof t)) std::abort();
  close(cso[0]);
  waitpid(pid, nullptr, 0);
  return double(Ns() - t) / 1e6;
}

}  // namespace

int main() {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  char mappa[] = "/tmp/kilepes_bench.XXXXXX";
  if (!getenv("XDG_RUNTIME_DIR") && mkdtemp(mappa)) setenv("XDG_RUNTIME_DIR", mappa, 1);
  struct Eset {
    const char* nev;
    std::string szoveg;
  };
  const std::vector<Eset> esetek = {
      {"1,9 MB, 58 bájtos sorok",
       Szoveg(1900000, "Lorem ipsum dolor sit amet, consectetur adipiscing elit.\r\n")},
      {"1 MB, 3 bájtos sorok", Szoveg(1000000, "a\r\n")},
  };
  std::vector<std::string> osszegzes;
  for (const Eset& e : esetek) {
    std::vector<double> fut, all;
    for (int kor = 0; kor < 3; ++kor) {
      const bool elobb = kor % 2 == 0;
      const double a = Kilepes(e.szoveg, elobb), b = Kilepes(e.szoveg, !elobb);
      fut.push_back(elobb ? a : b);
      all.push_back(elobb ? b : a);
      std::printf("%s, kör %d: kilépés keresés közben %.0f ms, keresés nélkül %.0f ms\n", e.nev,
                  kor + 1, fut.back(), all.back());
      std::fflush(stdout);
    }
    char sor[200];
    std::snprintf(sor, sizeof sor,
                  "kilépés keresés közben / keresés nélkül, %s: %.2f (%.0f ms vs %.0f ms)", e.nev,
                  Median(fut) / Median(all), Median(fut), Median(all));
    osszegzes.emplace_back(sor);
  }
  for (const std::string& s : osszegzes) std::printf("%s\n", s.c_str());
  if (std::string_view(mappa).find('X') == std::string_view::npos) rmdir(mappa);
}
