// The lecture hall's costs, side by side in one run: a search step at
// tempo 0 with the explanation panel open against one with it closed, and
// at 200 % zoom against one at 100 %, each on a 16 KiB and a 16 MiB pane.
//
// One window per pane size; every round measures the four settings (panel
// closed or open, 100 % or 200 %) in an order that turns round by round,
// and the medians are compared. Runs on the offscreen platform with a
// screen large enough for the window at 200 % with its panel.
//   build/bench/eloadas_bench [rounds]
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryFile>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "ablak/alap/alkalmazas.h"
#include "ablak/magyarazat/magyarazatgomb.h"
#include "ablak/mezok/memo.h"
#include "ablak/terem/nagyitasvezerlo.h"
#include "ablak/talalo.h"
#include "meres.h"

namespace {

using szk::meres::Median;
using szk::meres::Ns;

constexpr std::size_t kNagy = 16u << 20;
constexpr std::size_t kKicsi = 16u << 10;

// kSzakasz stretches of kHossz characters, each ended by the pattern,
// spread over the pane; the pattern's letters never occur in the filler, so
// each stretch is one step a character in either pane.
constexpr int kSzakasz = 4;
constexpr std::size_t kHossz = 1000;
constexpr std::string_view kMinta = "QXZW";

std::size_t SzakaszKezdet(std::size_t n, int i) {
  return szk::meres::SzakaszKezdet(n, i, kSzakasz, kHossz, kMinta.size());
}

std::string LepesSzoveg(std::size_t meret) { return szk::meres::LepesSzoveg(meret, kSzakasz, kHossz, kMinta); }

// One search command per stretch; µs per step.
double Bejar(szk::TfmTalalo& w, std::size_t n) {
  QApplication::processEvents();
  const std::int64_t t0 = Ns();
  for (int i = 0; i < kSzakasz; ++i) {
    if (i == 0) {
      w.btKeressKMP->click();
    } else {
      w.Allapot().PozKMP = std::int32_t(SzakaszKezdet(n, i)) + 1;
      w.btTovabbKMP->click();
    }
  }
  const std::int64_t ido = Ns() - t0;
  return double(ido) / 1e3 / w.Allapot().HasDbKMP;
}

struct Beallitas {
  bool panel;
  int szazalek;
  const char* nev;
};
constexpr Beallitas kBeallitasok[] = {
    {false, 100, "zárt 100 %"}, {true, 100, "nyitott 100 %"},
    {false, 200, "zárt 200 %"}, {true, 200, "nyitott 200 %"}};

void Allit(szk::TfmTalalo& w, const Beallitas& b) {
  w.Nagyitas().Beallit(b.szazalek);
  if (w.Magyarazas().btMagyarazat->isChecked() != b.panel) w.Magyarazas().btMagyarazat->click();
  QApplication::processEvents();
}

}  // namespace

int main(int argc, char** argv) {
  const int korok = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  QTemporaryFile kepernyo(QDir::temp().filePath(QStringLiteral("szk_eloadas_XXXXXX.json")));
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && kepernyo.open()) {
    kepernyo.write(R"({"screens": [{"name": "K", "x": 0, "y": 0, "width": 2400, "height": 1400,
                      "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    kepernyo.flush();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + kepernyo.fileName().toLocal8Bit());
  }
  int qargc = 1;
  szk::Alkalmazas app(qargc, argv);
  struct Ablak {
    std::size_t n;
    const char* nev;
    szk::TfmTalalo* w;
    std::vector<double> us[4];
  } ablakok[] = {{kKicsi, "16 KiB", nullptr, {}}, {kNagy, "16 MiB", nullptr, {}}};
  for (Ablak& a : ablakok) {
    a.w = new szk::TfmTalalo;
    a.w->SzunetEgyseg(0);
    a.w->edMinta->setText(QString::fromLatin1(kMinta.data(), qsizetype(kMinta.size())));
    a.w->mmKMP->SzovegBeallit(LepesSzoveg(a.n));
    a.w->show();
  }
  QApplication::processEvents();
  for (int kor = 0; kor < korok; ++kor) {
    for (Ablak& a : ablakok) {
      std::printf("kör %d, %s:", kor + 1, a.nev);
      for (int k = 0; k < 4; ++k) {
        const int i = (k + kor) % 4;  // each setting first in turn
        Allit(*a.w, kBeallitasok[i]);
        a.us[i].push_back(Bejar(*a.w, a.n));
      }
      for (int i = 0; i < 4; ++i) std::printf(" %s %.1f µs", kBeallitasok[i].nev, a.us[i].back());
      std::printf("\n");
      std::fflush(stdout);
    }
  }
  for (Ablak& a : ablakok) {
    double m[4];
    for (int i = 0; i < 4; ++i) m[i] = Median(a.us[i]);
    std::printf("%s, lépésenként (medián): zárt %.1f µs, nyitott %.1f µs, zárt 200 %% %.1f µs, "
                "nyitott 200 %% %.1f µs\n",
                a.nev, m[0], m[1], m[2], m[3]);
    std::printf("%s: nyitott / zárt panel %.2f (100 %%), %.2f (200 %%); 200 %% / 100 %% %.2f "
                "(zárt), %.2f (nyitott)\n",
                a.nev, m[1] / m[0], m[3] / m[2], m[2] / m[0], m[3] / m[1]);
  }
  std::fflush(stdout);
  szk::Befejez(0);
}
