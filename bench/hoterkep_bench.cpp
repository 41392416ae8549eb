// The heat map's cost, side by side in one run: a search step at tempo 0
// in both panes with each pane's "Hőtérkép" on, against one with it off, on
// a 16 KiB and a 16 MiB text. The counts are kept either way (switching the
// map on shows the counts so far), so what is measured is the map drawn
// over the panes, once a frame, as the search runs.
//
// One window per text size; every round measures the two settings in an
// order that turns round by round, and the medians are compared. Each
// setting runs one command per stretch of the text in each pane.
//   build/bench/hoterkep_bench [rounds]
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "ablak/alap/alkalmazas.h"
#include "ablak/hoterkep/hoterkepezo.h"
#include "ablak/mezok/memo.h"
#include "ablak/talalo.h"
#include "meres.h"

namespace {

using szk::meres::Median;
using szk::meres::Ns;

constexpr std::size_t kNagy = 16u << 20;
constexpr std::size_t kKicsi = 16u << 10;
constexpr int kSzakasz = 4;
constexpr std::size_t kHossz = 1000;
constexpr std::string_view kMinta = "QXZW";

std::size_t SzakaszKezdet(std::size_t n, int i) {
  return szk::meres::SzakaszKezdet(n, i, kSzakasz, kHossz, kMinta.size());
}

// One command per stretch in each pane; µs per step (per count).
double Bejar(szk::TfmTalalo& w, std::size_t n) {
  QApplication::processEvents();
  std::int64_t lepesek = 0;
  const std::int64_t t0 = Ns();
  for (szk::Panel p : {szk::Panel::KMP, szk::Panel::BM}) {
    const bool kmp = p == szk::Panel::KMP;
    for (int i = 0; i < kSzakasz; ++i) {
      if (i == 0) {
        (kmp ? w.btKeressKMP : w.btKeressBM)->click();
      } else {
        const auto s = std::int32_t(SzakaszKezdet(n, i));
        if (kmp) w.Allapot().PozKMP = s + 1;
        else w.Allapot().PozBM = s + std::int32_t(kMinta.size());
        (kmp ? w.btTovabbKMP : w.btTovabbBM)->click();
      }
    }
    lepesek += kmp ? w.Allapot().HasDbKMP : w.Allapot().HasDbBM;
  }
  return double(Ns() - t0) / 1e3 / double(lepesek);
}

void Allit(szk::TfmTalalo& w, bool be) {
  for (szk::Panel p : {szk::Panel::KMP, szk::Panel::BM})
    if (w.Hoterkepe().Be(p) != be) w.Hoterkepe().Gomb(p)->click();
  QApplication::processEvents();
}

}  // namespace

int main(int argc, char** argv) {
  const int korok = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  int qargc = 1;
  szk::Alkalmazas app(qargc, argv);
  struct Ablak {
    std::size_t n;
    const char* nev;
    szk::TfmTalalo* w;
    std::vector<double> us[2];
  } ablakok[] = {{kKicsi, "16 KiB", nullptr, {}}, {kNagy, "16 MiB", nullptr, {}}};
  const char* nevek[2] = {"kikapcsolva", "bekapcsolva"};
  for (Ablak& a : ablakok) {
    a.w = new szk::TfmTalalo;
    a.w->SzunetEgyseg(0);
    a.w->edMinta->setText(QString::fromLatin1(kMinta.data(), qsizetype(kMinta.size())));
    a.w->mmKMP->SzovegBeallit(szk::meres::LepesSzoveg(a.n, kSzakasz, kHossz, kMinta), a.w->mmBM);
    a.w->show();
  }
  QApplication::processEvents();
  for (int kor = 0; kor < korok; ++kor) {
    for (Ablak& a : ablakok) {
      std::printf("kör %d, %s:", kor + 1, a.nev);
      for (int k = 0; k < 2; ++k) {
        const int i = (k + kor) % 2;  // each setting first in turn
        Allit(*a.w, i == 1);
        a.us[i].push_back(Bejar(*a.w, a.n));
      }
      for (int i = 0; i < 2; ++i) std::printf(" %s %.2f µs", nevek[i], a.us[i].back());
      std::printf("\n");
      std::fflush(stdout);
    }
  }
  for (Ablak& a : ablakok) {
    const double ki = Median(a.us[0]), be = Median(a.us[1]);
    std::printf("%s, lépésenként (medián, mindkét mező): kikapcsolva %.2f µs, bekapcsolva %.2f µs; "
                "bekapcsolva / kikapcsolva %.2f\n",
                a.nev, ki, be, be / ki);
  }
  std::fflush(stdout);
  szk::Befejez(0);
}
