// Loading a 16 MiB and a 64 MiB text file into both panes, beside two bare
// QPlainTextEdit::setPlainText calls of the same text, measured in the same
// run. Each measurement runs in a child process of its own, so that its
// peak memory is its own; the sides alternate which goes first, and the
// median of the rounds' time ratios and of the peak memories are compared.
// Runs on the offscreen platform: no display needed.
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "szovegbe/betoltes.h"
#include "meres.h"
#include "szovegbe/kodlap.h"
#include "ablak/mezok/memo.h"
#include "ablak/talalo.h"

namespace {

using szk::meres::Median;
using szk::meres::StatuszKiB;

constexpr std::size_t kMeret = 16u << 20;


struct Meres {
  double ms;
  long kib;  // peak resident memory above what the process had before loading
};

// Runs `meres` in a child process with its own QApplication (offscreen),
// so each measurement starts from a fresh heap, and returns what it gave.
template <typename T, typename F>
T Gyerekben(F meres) {
  int cso[2];
  if (pipe(cso) != 0) std::abort();
  const pid_t pid = fork();
  if (pid == 0) {
    int argc = 1;
    char nev[] = "betoltes_bench";
    char* argv[] = {nev, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const T m = meres();
    if (write(cso[1], &m, sizeof m) != sizeof m) std::abort();
    std::_Exit(0);
  }
  close(cso[1]);
  T m{};
  if (read(cso[0], &m, sizeof m) != sizeof m) std::abort();
  close(cso[0]);
  waitpid(pid, nullptr, 0);
  return m;
}

// One load, by the program or by two bare panes.
Meres Gyerek(bool sajat, const QString& ut) {
  return Gyerekben<Meres>([&] {
    QElapsedTimer t;
    Meres m{};
    if (sajat) {
      szk::TfmTalalo w;
      w.show();
      QApplication::processEvents();
      const long alap = StatuszKiB("VmRSS:");
      t.start();
      w.Betolt(ut);
      QApplication::processEvents();
      m = {double(t.nsecsElapsed()) / 1e6, StatuszKiB("VmHWM:") - alap};
    } else {
      QPlainTextEdit a, b;
      a.resize(570, 200);
      b.resize(570, 200);
      a.show();
      b.show();
      QApplication::processEvents();
      const long alap = StatuszKiB("VmRSS:");
      t.start();
      QFile f(ut);
      if (!f.open(QIODevice::ReadOnly)) std::abort();
      const QString s = szk::Dekodol(f.readAll());
      a.setPlainText(s);
      b.setPlainText(s);
      QApplication::processEvents();
      m = {double(t.nsecsElapsed()) / 1e6, StatuszKiB("VmHWM:") - alap};
    }
    return m;
  });
}

// Resident memory after one load of `a`, and after six loads of `a` and `b`
// in turn: the undo history must not keep every replaced text.
std::pair<long, long> Tortenet(const QString& a, const QString& b) {
  struct Ket {
    long egy, hat;
  };
  const Ket k = Gyerekben<Ket>([&] {
    szk::TfmTalalo w;
    w.show();
    QApplication::processEvents();
    Ket m{};
    for (int i = 0; i < 6; ++i) {
      w.Betolt(i % 2 ? b : a);
      QApplication::processEvents();
      if (i == 0) m.egy = StatuszKiB("VmRSS:");
    }
    m.hat = StatuszKiB("VmRSS:");
    return m;
  });
  return {k.egy, k.hat};
}

}  // namespace

int main() {
  QTemporaryDir dir;
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) qputenv("XDG_RUNTIME_DIR", dir.path().toLocal8Bit());
  const QString ut2 = dir.filePath(QStringLiteral("masik.txt"));
  for (const std::size_t meret : {kMeret, 4 * kMeret}) {
    const QString ut = dir.filePath(QStringLiteral("szoveg.txt"));
    for (const auto& [nev, mag] : {std::pair{ut, 3u}, std::pair{ut2, 4u}}) {
      QFile f(nev);
      const std::string s = szk::meres::MintaSzoveg(meret, false, mag);
      if (!f.open(QIODevice::WriteOnly) || f.write(s.data(), qint64(s.size())) != qint64(s.size()))
        return 1;
    }
    std::vector<double> idoArany, sajatMem, csupaszMem;
    std::printf("%zu MiB:\n", meret >> 20);
    // The sides alternate which goes first, and each round's two times are
    // compared with each other: on these machines whole rounds run slow or
    // fast together, which a ratio of two medians would take for a change.
    const int korok = meret == kMeret ? 9 : 5;
    for (int kor = 0; kor < korok; ++kor) {
      Meres s, c;
      if (kor % 2 == 0) {
        s = Gyerek(true, ut);
        c = Gyerek(false, ut);
      } else {
        c = Gyerek(false, ut);
        s = Gyerek(true, ut);
      }
      std::printf("kör %d: Fájlbetöltés %.0f ms %ld KiB, két setPlainText %.0f ms %ld KiB\n", kor + 1,
                  s.ms, s.kib, c.ms, c.kib);
      idoArany.push_back(s.ms / c.ms);
      sajatMem.push_back(double(s.kib));
      csupaszMem.push_back(double(c.kib));
    }
    std::printf("%zu MiB betöltés idő / két setPlainText: %.2f\n", meret >> 20, Median(idoArany));
    std::printf("%zu MiB betöltés csúcsmemória / két setPlainText: %.2f\n", meret >> 20,
                Median(sajatMem) / Median(csupaszMem));
    if (meret == kMeret) {
      const auto [egy, hat] = Tortenet(ut, ut2);
      std::printf("hat váltakozó betöltés után / egy után, tárterület: %.2f (%ld / %ld KiB)\n",
                  double(hat) / double(egy), hat, egy);
    }
  }
}
