// The window's costs, each beside what it is held against in the same run:
// a search step over a 16 MiB pane against one over a 16 KiB pane, the
// processor time of a search at the default tempo against its wall time,
// the program's start-up against a bare Qt program building the same
// widgets (csupasz_ablak, beside this program, with the window's fonts),
// and the peak memory of a 16 MiB file loaded into both panes against two
// bare QPlainTextEdit panes given the same text (and against the file's
// size).
//
// Every measurement runs in a child process of its own, so that no Qt state
// and no peak memory carries over; the rounds alternate the two sides and
// the medians are compared. Start-up children are started afresh from this
// program's own file, so that they pay for loading Qt as a launch does.
// Runs on the offscreen platform: no display needed.
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "ablak/alap/alkalmazas.h"
#include "kereses/kmp.h"
#include "meres.h"
#include "ablak/mezok/memo.h"
#include "ablak/talalo.h"

namespace {

using szk::meres::Median;
using szk::meres::Ns;
using szk::meres::StatuszKiB;

constexpr std::size_t kNagy = 16u << 20;
constexpr std::size_t kKicsi = 16u << 10;

// Step figure: kSzakasz stretches of kHossz text characters, each ended by
// the pattern, spread evenly over the pane; the pattern's letters never occur
// in the filler, so every stretch is walked one step a character and the
// number of steps is the same in both panes.
constexpr int kSzakasz = 8;
constexpr std::size_t kHossz = 2000;
constexpr std::string_view kMinta = "QXZW";

std::string Szoveg(std::size_t meret) { return szk::meres::MintaSzoveg(meret); }

// Where stretch i starts (0-based) in a text of n bytes: the first at the
// start, the last ending the text.
std::size_t SzakaszKezdet(std::size_t n, int i) {
  return szk::meres::SzakaszKezdet(n, i, kSzakasz, kHossz, kMinta.size());
}

std::string LepesSzoveg(std::size_t meret) { return szk::meres::LepesSzoveg(meret, kSzakasz, kHossz, kMinta); }

void Kuld(int fd, const void* p, std::size_t n) {
  if (write(fd, p, n) != ssize_t(n)) std::abort();
}

// Runs `f` in a child process and returns what it wrote to the pipe.
template <typename T, typename F>
T Gyerekben(F&& f) {
  int cso[2];
  if (pipe(cso) != 0) std::abort();
  std::fflush(stdout);  // the child must not print what the parent buffered
  const pid_t pid = fork();
  if (pid == 0) {
    close(cso[0]);
    const T ered = f();
    Kuld(cso[1], &ered, sizeof ered);
    std::_Exit(0);
  }
  close(cso[1]);
  T ered{};
  if (read(cso[0], &ered, sizeof ered) != ssize_t(sizeof ered)) std::abort();
  close(cso[0]);
  waitpid(pid, nullptr, 0);
  return ered;
}

// Counts the paint events a widget receives, and calls `elso` after the
// first one has been handled.
class Festesek : public QObject {
 public:
  std::function<void()> elso;
  int db = 0;

  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Paint && db++ == 0 && elso)
      // Queued: the whole window, its children included, is painted in the
      // same pass; the call comes once that pass is over.
      QTimer::singleShot(0, this, elso);
    return QObject::eventFilter(o, e);
  }
};

char gNev[] = "ablak_bench";

// --- 1. Step cost ------------------------------------------------------------

struct LepesKor {
  double nagyUs, kicsiUs;  // per step
  std::int32_t nagyDb, kicsiDb;
  double nagyFestes, kicsiFestes;  // pane paints per step
};

// One search command per stretch, from its start: "Keress!" for the first,
// "Tovább!" from the stretch's start for the others. Returns µs per step.
double Bejar(szk::TfmTalalo& w, std::size_t n, Festesek& f, std::int32_t& lepesek, double& festes) {
  w.activateWindow();
  QApplication::processEvents();
  f.db = 0;
  const std::int64_t t0 = Ns(CLOCK_MONOTONIC);
  for (int i = 0; i < kSzakasz; ++i) {
    if (i == 0) {
      w.btKeressKMP->click();
    } else {
      w.Allapot().PozKMP = std::int32_t(SzakaszKezdet(n, i)) + 1;
      w.btTovabbKMP->click();
    }
  }
  const std::int64_t ido = Ns(CLOCK_MONOTONIC) - t0;
  lepesek = w.Allapot().HasDbKMP;  // one comparison per step; "Tovább!" adds on
  festes = double(f.db) / lepesek;
  return double(ido) / 1e3 / lepesek;
}

LepesKor LepesMeres(int korok) {
  int argc = 1;
  char* argv[] = {gNev, nullptr};
  szk::Alkalmazas app(argc, argv);
  szk::TfmTalalo nagy, kicsi;
  Festesek fn, fk;
  for (auto [w, f, n] : {std::tuple{&nagy, &fn, kNagy}, std::tuple{&kicsi, &fk, kKicsi}}) {
    w->SzunetEgyseg(0);
    w->edMinta->setText(QString::fromLatin1(kMinta.data(), qsizetype(kMinta.size())));
    w->mmKMP->SzovegBeallit(LepesSzoveg(n));
    w->mmKMP->viewport()->installEventFilter(f);
    w->show();
  }
  QApplication::processEvents();
  std::vector<double> n, k;
  LepesKor ki{};
  for (int kor = 0; kor < korok; ++kor) {
    LepesKor r{};
    // Alternating which goes first, so that neither always follows the other.
    for (int oldal = 0; oldal < 2; ++oldal) {
      if ((oldal + kor) % 2 == 0)
        r.nagyUs = Bejar(nagy, kNagy, fn, r.nagyDb, r.nagyFestes);
      else
        r.kicsiUs = Bejar(kicsi, kKicsi, fk, r.kicsiDb, r.kicsiFestes);
    }
    std::printf("kör %d: lépésidő 16 MiB %.1f µs (%d lépés, %.2f festés/lépés), 16 KiB %.1f µs (%d lépés, %.2f festés/lépés)\n",
                kor + 1, r.nagyUs, r.nagyDb, r.nagyFestes, r.kicsiUs, r.kicsiDb, r.kicsiFestes);
    std::fflush(stdout);
    n.push_back(r.nagyUs);
    k.push_back(r.kicsiUs);
    ki = r;
  }
  ki.nagyUs = Median(n);
  ki.kicsiUs = Median(k);
  return ki;
}

// --- 2. Idle pause -------------------------------------------------------------

struct SzunetKor {
  double szazalek;
  double falMs, cpuMs;
  std::int32_t lepesek;
};

SzunetKor SzunetMeres() {
  int argc = 1;
  char* argv[] = {gNev, nullptr};
  szk::Alkalmazas app(argc, argv);
  szk::TfmTalalo w;
  // The default pattern "abcde": four alignments that fail at once, then
  // the match, one step for each of its five characters: ten steps.
  w.mmKMP->SzovegBeallit("xyz abcde");
  w.show();
  QApplication::processEvents();
  // The first search lays out what it shows; that is not the pause's cost.
  w.SzunetEgyseg(0);
  w.btKeressKMP->click();
  w.SzunetEgyseg(w.Leptetes().tbTempo->value());
  const std::int64_t c0 = Ns(CLOCK_PROCESS_CPUTIME_ID), t0 = Ns(CLOCK_MONOTONIC);
  w.btKeressKMP->click();
  const double cpu = double(Ns(CLOCK_PROCESS_CPUTIME_ID) - c0) / 1e6;
  const double fal = double(Ns(CLOCK_MONOTONIC) - t0) / 1e6;
  return {100.0 * cpu / fal, fal, cpu, w.Allapot().HasDbKMP};
}

// --- 3. Start-up -----------------------------------------------------------------

// The started child: from the parent's clock reading before it forked to
// the first painted window, in ns, written to descriptor `fd`.
int IndulasGyerek(bool sajat, std::int64_t t0, int fd) {
  int argc = 1;
  char* argv[] = {gNev, nullptr};
  Festesek f;
  std::int64_t ido = 0;
  f.elso = [&] {
    ido = Ns(CLOCK_MONOTONIC) - t0;
    QCoreApplication::quit();
  };
  // As the program's main() does it.
  (void)sajat;
  szk::Alkalmazas app(argc, argv);
  szk::TfmTalalo ablak;
  ablak.installEventFilter(&f);
  ablak.show();
  app.exec();
  Kuld(fd, &ido, sizeof ido);
  return 0;
}

std::string Mellette(const char* nev) {
  char ut[4096];
  const ssize_t n = readlink("/proc/self/exe", ut, sizeof ut - 1);
  if (n <= 0) return nev;
  std::string s(ut, std::size_t(n));
  return s.substr(0, s.rfind('/') + 1) + nev;
}

// The program, or the bare one with the same widgets and fonts: ms from the
// fork to the first paint.
double Indulas(bool sajat) {
  static const std::string csupasz = Mellette("csupasz_ablak");
  int cso[2];
  if (pipe(cso) != 0) std::abort();
  std::fflush(stdout);
  const std::int64_t t0 = Ns(CLOCK_MONOTONIC);
  const pid_t pid = fork();
  if (pid == 0) {
    close(cso[0]);
    const std::string ido = std::to_string(t0), fd = std::to_string(cso[1]);
    if (sajat)
      execl("/proc/self/exe", gNev, "--indulas", "ablak", ido.c_str(), fd.c_str(), static_cast<char*>(nullptr));
    else
      execl(csupasz.c_str(), csupasz.c_str(), ido.c_str(), fd.c_str(), "betuk", static_cast<char*>(nullptr));
    std::_Exit(127);
  }
  close(cso[1]);
  std::int64_t ido = 0;
  if (read(cso[0], &ido, sizeof ido) != ssize_t(sizeof ido)) std::abort();
  close(cso[0]);
  waitpid(pid, nullptr, 0);
  return double(ido) / 1e6;
}

// --- 4. Memory -----------------------------------------------------------------

struct MemoriaKor {
  long kib;  // peak resident memory above what the process had before loading
};

MemoriaKor MemoriaMeres(const QString& ut) {
  int argc = 1;
  char* argv[] = {gNev, nullptr};
  szk::Alkalmazas app(argc, argv);
  szk::TfmTalalo w;
  w.show();
  QApplication::processEvents();
  const long alap = StatuszKiB("VmRSS:");
  w.Betolt(ut);
  QApplication::processEvents();
  return {StatuszKiB("VmHWM:") - alap};
}

// The bare side: the file read and decoded, one character a byte, and given
// to two plain panes of the window's size.
MemoriaKor CsupaszMemoria(const QString& ut) {
  int argc = 1;
  char* argv[] = {gNev, nullptr};
  QApplication app(argc, argv);
  QWidget w;
  w.resize(660, 580);
  QPlainTextEdit* panek[] = {new QPlainTextEdit(&w), new QPlainTextEdit(&w)};
  panek[0]->setGeometry(70, 100, 570, 200);
  panek[1]->setGeometry(70, 340, 570, 200);
  w.show();
  QApplication::processEvents();
  const long alap = StatuszKiB("VmRSS:");
  {
    QFile f(ut);
    if (!f.open(QIODevice::ReadOnly)) std::abort();
    const QByteArray b = f.readAll();
    const QString s = QString::fromLatin1(b);
    for (QPlainTextEdit* p : panek) p->setPlainText(s);
  }
  QApplication::processEvents();
  return {StatuszKiB("VmHWM:") - alap};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 5 && std::strcmp(argv[1], "--indulas") == 0)
    return IndulasGyerek(std::strcmp(argv[2], "ablak") == 0, std::strtoll(argv[3], nullptr, 10),
                         std::atoi(argv[4]));

  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QTemporaryDir dir;
  if (!dir.isValid()) return 1;
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) qputenv("XDG_RUNTIME_DIR", dir.path().toLocal8Bit());
  const QString ut = dir.filePath(QStringLiteral("szoveg.txt"));
  {
    QFile f(ut);
    const std::string s = Szoveg(kNagy);
    if (!f.open(QIODevice::WriteOnly) || f.write(s.data(), qint64(s.size())) != qint64(s.size()))
      return 1;
  }

  const LepesKor l = Gyerekben<LepesKor>([] { return LepesMeres(3); });

  std::vector<double> szazalek;
  for (int kor = 0; kor < 3; ++kor) {
    const SzunetKor s = Gyerekben<SzunetKor>(SzunetMeres);
    std::printf("kör %d: szünet %d lépés, falióra %.0f ms, processzoridő %.1f ms\n", kor + 1,
                s.lepesek, s.falMs, s.cpuMs);
    szazalek.push_back(s.szazalek);
  }

  std::vector<double> sajat, ures;
  for (int kor = 0; kor < 5; ++kor) {
    const bool elobb = kor % 2 == 0;
    const double a = Indulas(elobb), b = Indulas(!elobb);
    sajat.push_back(elobb ? a : b);
    ures.push_back(elobb ? b : a);
    std::printf("kör %d: indulás %.0f ms, ugyanazok a vezérlők puszta Qt-vel %.0f ms\n", kor + 1,
                sajat.back(), ures.back());
  }

  std::vector<double> mem, csupaszMem;
  for (int kor = 0; kor < 3; ++kor) {
    const MemoriaKor m = Gyerekben<MemoriaKor>([&] { return MemoriaMeres(ut); });
    const MemoriaKor c = Gyerekben<MemoriaKor>([&] { return CsupaszMemoria(ut); });
    std::printf("kör %d: Fájlbetöltés csúcsmemória %ld KiB, két puszta QPlainTextEdit ugyanazzal a "
                "szöveggel %ld KiB\n",
                kor + 1, m.kib, c.kib);
    mem.push_back(double(m.kib));
    csupaszMem.push_back(double(c.kib));
  }

  std::printf("lépésidő 16 MiB / 16 KiB: %.2f (%.1f µs vs %.1f µs)\n", l.nagyUs / l.kicsiUs,
              l.nagyUs, l.kicsiUs);
  std::printf("szünet processzoridő / falióra: %.1f %%\n", Median(szazalek));
  std::printf("indulás / ugyanazok a vezérlők puszta Qt-vel: %.2f (%.0f ms vs %.0f ms)\n",
              Median(sajat) / Median(ures), Median(sajat), Median(ures));
  const double mib = Median(mem) / 1024.0, csupaszMib = Median(csupaszMem) / 1024.0;
  std::printf("csúcsmemória / két puszta panel ugyanazzal a szöveggel: %.2f (%.0f MiB vs %.0f MiB)\n",
              mib / csupaszMib, mib, csupaszMib);
  std::printf("csúcsmemória / fájlméret: %.1f (%.0f MiB, %zu MiB fájl)\n", mib / double(kNagy >> 20),
              mib, kNagy >> 20);
}
