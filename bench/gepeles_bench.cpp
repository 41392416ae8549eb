// Typing into a large pane, beside a bare QPlainTextEdit holding the same
// text, in the same process: the first key after the load on its own, then
// keys at the start, in the middle and at the end of the text. The pane
// shares its bytes with a second pane, as after "Fájlbetöltés". Keys go to
// the two editors in turn, every key followed by the event pass that shows
// it; medians are compared. Each text size runs in child processes of its
// own, a few rounds of them, since the first key is one key a round; the
// figures are the medians over the rounds. Runs on the offscreen platform:
// no display needed.
//
//   gepeles_bench [MiB...]     (16 and 64 without arguments)
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextCursor>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "szovegbe/kodlap.h"
#include "ablak/mezok/memo.h"
#include "meres.h"

namespace {

using szk::meres::Median;

constexpr int kBillentyu = 41;  // keys per place and editor
constexpr int kKor = 3;         // child processes per text size

// One typed "x" at pane position `hely` (-1: the end): ms.
double Leut(QPlainTextEdit& e, int hely) {
  QTextCursor c = e.textCursor();
  c.setPosition(hely < 0 ? e.document()->characterCount() - 1 : hely);
  e.setTextCursor(c);
  QApplication::processEvents();
  QElapsedTimer t;
  t.start();
  QKeyEvent le(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
  QKeyEvent fel(QEvent::KeyRelease, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
  QApplication::sendEvent(&e, &le);
  QApplication::sendEvent(&e, &fel);
  QApplication::processEvents();
  return double(t.nsecsElapsed()) / 1e6;
}

struct Eredmeny {
  double elsoSajat, elsoCsupasz;
  double sajat[3], csupasz[3];  // start, middle, end
};

Eredmeny Meres(std::size_t meret) {
  int argc = 1;
  char nev[] = "gepeles_bench";
  char* argv[] = {nev, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const std::string szoveg = szk::meres::MintaSzoveg(meret);
  szk::Memo memo, masik;
  QPlainTextEdit csupasz;
  for (QPlainTextEdit* e : {static_cast<QPlainTextEdit*>(&memo), &csupasz}) {
    e->resize(570, 200);
    e->show();
  }
  memo.SzovegBeallit(szoveg, &masik);
  csupasz.setPlainText(szk::Dekodol(QByteArrayView(szoveg.data(), qsizetype(szoveg.size()))));
  QApplication::processEvents();
  Eredmeny r{};
  const int kozep = memo.document()->characterCount() / 2;
  // The first key: the bare editor first, so that neither goes first twice.
  r.elsoCsupasz = Leut(csupasz, kozep);
  r.elsoSajat = Leut(memo, kozep);
  const int helyek[3] = {0, kozep, -1};
  for (int h = 0; h < 3; ++h) {
    std::vector<double> a, b;
    for (int k = 0; k < kBillentyu; ++k) {
      if (k % 2) {
        a.push_back(Leut(memo, helyek[h]));
        b.push_back(Leut(csupasz, helyek[h]));
      } else {
        b.push_back(Leut(csupasz, helyek[h]));
        a.push_back(Leut(memo, helyek[h]));
      }
    }
    r.sajat[h] = Median(a);
    r.csupasz[h] = Median(b);
  }
  if (memo.Bajtok().size() != szoveg.size() + 1 + 3 * kBillentyu) std::abort();  // every key arrived
  return r;
}

}  // namespace

int main(int argc, char** argv) {
  QTemporaryDir dir;
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) qputenv("XDG_RUNTIME_DIR", dir.path().toLocal8Bit());
  std::vector<std::size_t> meretek;
  for (int i = 1; i < argc; ++i) meretek.push_back(std::size_t(std::atoi(argv[i])) << 20);
  if (meretek.empty()) meretek = {16u << 20, 64u << 20};
  std::printf("gépelés, billentyűnként ms, %d leütés helyenként, %d kör, mediánok; "
              "a Memo / puszta QPlainTextEdit:\n",
              kBillentyu, kKor);
  for (const std::size_t meret : meretek) {
    std::vector<Eredmeny> korok;
    for (int k = 0; k < kKor; ++k) {
      int cso[2];
      if (pipe(cso) != 0) return 1;
      std::fflush(stdout);
      const pid_t pid = fork();
      if (pid == 0) {
        const Eredmeny r = Meres(meret);
        if (write(cso[1], &r, sizeof r) != sizeof r) std::abort();
        std::_Exit(0);
      }
      close(cso[1]);
      Eredmeny r{};
      const bool jo = read(cso[0], &r, sizeof r) == sizeof r;
      close(cso[0]);
      waitpid(pid, nullptr, 0);
      if (!jo) return 1;
      korok.push_back(r);
    }
    // Each figure the median over the rounds.
    const auto median = [&](auto mezo) {
      std::vector<double> v;
      for (const Eredmeny& e : korok) v.push_back(mezo(e));
      return Median(v);
    };
    Eredmeny r{};
    r.elsoSajat = median([](const Eredmeny& e) { return e.elsoSajat; });
    r.elsoCsupasz = median([](const Eredmeny& e) { return e.elsoCsupasz; });
    for (int h = 0; h < 3; ++h) {
      r.sajat[h] = median([h](const Eredmeny& e) { return e.sajat[h]; });
      r.csupasz[h] = median([h](const Eredmeny& e) { return e.csupasz[h]; });
    }
    std::printf("  %3zu MiB első leütés: %8.2f / %6.2f, arány %6.1f\n", meret >> 20, r.elsoSajat,
                r.elsoCsupasz, r.elsoSajat / r.elsoCsupasz);
    const char* nevek[3] = {"elején", "közepén", "végén"};
    for (int h = 0; h < 3; ++h)
      std::printf("  %3zu MiB a szöveg %-8s %8.3f / %6.3f, arány %6.1f\n", meret >> 20, nevek[h],
                  r.sajat[h], r.csupasz[h], r.sajat[h] / r.csupasz[h]);
  }
}
