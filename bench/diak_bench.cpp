// Going to a slide 10,000 steps deep against a plain search of the same
// steps at tempo 0, side by side in one run: the plain "Keress!" of a
// lesson's text, a slide that runs that command to its end ("vege"), and a
// slide that stops at its 10,000th step ("lepes", held there). Each is timed
// from the lesson put into the window; every round runs the three in an
// order that turns round by round, and the medians are compared.
//   build/bench/diak_bench [rounds]
#include <QApplication>
#include <QPushButton>
#include <QSlider>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "ablak/alap/alkalmazas.h"
#include "ablak/anyag/leckegomb.h"
#include "ablak/diak/diavetito.h"
#include "ablak/talalo.h"
#include "meres.h"

namespace {

using szk::meres::Median;
using szk::meres::Ns;

constexpr std::int64_t kLepes = 10000;

// The upper search over 'a's with a pattern of other letters makes one step
// an alignment: kLepes steps, then the pattern's own match.
szk::Lecke Ora(std::optional<szk::DiaAmig> amig) {
  szk::Lecke l;
  l.minta = "QXZW";
  l.kmp = std::string(std::size_t(kLepes) - 1, 'a') + "QXZW";
  l.bm = "x";
  if (amig) {
    szk::Dia d;
    d.futas = {szk::Panel::KMP, 1, *amig, *amig == szk::DiaAmig::Lepes ? kLepes : 1};
    l.diak.push_back(d);
  }
  return l;
}

// ms from the lesson put into the window to its search's end, or to the
// slide's stop.
double Meres(szk::TfmTalalo& w, std::optional<szk::DiaAmig> amig) {
  const szk::Lecke l = Ora(amig);
  szk::Diavetito& v = w.Diak();
  QApplication::processEvents();
  std::int64_t vege = 0;
  const auto kapcsolat = QObject::connect(&v, &szk::Diavetito::megallt, &w, [&] {
    vege = Ns();
    // Unwinds the held stop.
    v.Bezar();
    w.Leptetes().btSzunet->setChecked(false);
  });
  const std::int64_t t0 = Ns();
  w.Leckezes().Betolt(l);
  if (!amig) {
    w.btKeressKMP->click();
    vege = Ns();
  }
  while (!vege) QApplication::processEvents();
  QObject::disconnect(kapcsolat);
  v.Bezar();
  QApplication::processEvents();
  return double(vege - t0) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
  const int korok = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  int qargc = 1;
  szk::Alkalmazas app(qargc, argv);
  szk::TfmTalalo w;
  w.Leptetes().tbTempo->setValue(0);
  w.SzunetEgyseg(0);
  w.show();
  QApplication::processEvents();
  const std::optional<szk::DiaAmig> esetek[] = {std::nullopt, szk::DiaAmig::Vege, szk::DiaAmig::Lepes};
  const char* nevek[] = {"keresés", "dia (vege)", "dia (lepes 10000)"};
  std::vector<double> ms[3];
  for (int kor = 0; kor < korok; ++kor) {
    std::printf("kör %d:", kor + 1);
    for (int k = 0; k < 3; ++k) {
      const int i = (k + kor) % 3;
      ms[i].push_back(Meres(w, esetek[i]));
    }
    for (int i = 0; i < 3; ++i) std::printf(" %s %.1f ms", nevek[i], ms[i].back());
    std::printf("\n");
    std::fflush(stdout);
  }
  const double m[3] = {Median(ms[0]), Median(ms[1]), Median(ms[2])};
  std::printf("%lld lépés, 0-s tempó (medián): keresés %.1f ms, dia a parancs végéig %.1f ms (%.2f×), "
              "dia a %lld. lépésig %.1f ms (%.2f×)\n",
              static_cast<long long>(kLepes), m[0], m[1], m[1] / m[0], static_cast<long long>(kLepes), m[2],
              m[2] / m[0]);
  std::fflush(stdout);
  szk::Befejez(0);
}
