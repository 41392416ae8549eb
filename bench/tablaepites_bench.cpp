// A shown table build's step against a search step, side by side in one
// run, at tempo 0: for patterns of 30, 300 and 3000 characters, each pane's
// start commands with "Táblaépítés" on, their build steps timed apart from
// the search steps that follow in the same commands (each from its first
// shown step to its last), with the explanation panel closed and open. The
// search walks a text of 6000 characters in which the pattern never occurs,
// in short alignments in both panes.
//
// Every round runs each pattern length, pane and panel setting, the panel
// settings in turn first, as many start commands as make 1500 build steps;
// the medians of the rounds' per-step times are compared.
//   build/bench/tablaepites_bench [rounds]
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryFile>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "ablak/alap/alkalmazas.h"
#include "ablak/magyarazat/magyarazatgomb.h"
#include "ablak/mezok/memo.h"
#include "ablak/lepkedes/tablaepito.h"
#include "ablak/talalo.h"
#include "ablak/lepkedes/visszajatszas.h"
#include "meres.h"

namespace {

using szk::meres::Median;
using szk::meres::Ns;
using szk::Panel;

// Time and steps of the build and of the search, each from its first shown
// step to its last: what the steps cost, not the command's start and end.
struct Ido {
  double epitesNs = 0, keresesNs = 0;
  double epitesDb = 0, keresesDb = 0;
};

void Indit(szk::TfmTalalo& w, Panel p, Ido& ido) {
  QApplication::processEvents();
  std::int64_t e0 = 0, e1 = 0, k0 = 0, k1 = 0;
  int eDb = 0, kDb = 0;
  QObject kapcsolat;
  QObject::connect(&w.Tablaepites(), &szk::TablaEpito::lepesMutatva, &kapcsolat, [&](Panel q) {
    if (q != p) return;
    e1 = Ns();
    if (eDb++ == 0) e0 = e1;
  });
  QObject::connect(&w.Visszajatszas(), &szk::Visszajatszo::lepesMutatva, &kapcsolat, [&](Panel q) {
    if (q != p) return;
    k1 = Ns();
    if (kDb++ == 0) k0 = k1;
  });
  (p == Panel::KMP ? w.btKeressKMP : w.btKeressBM)->click();
  ido.epitesNs += double(e1 - e0);
  ido.epitesDb += eDb - 1;
  ido.keresesNs += double(k1 - k0);
  ido.keresesDb += kDb - 1;
}

}  // namespace

int main(int argc, char** argv) {
  const int korok = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  QTemporaryFile kepernyo(QDir::temp().filePath(QStringLiteral("szk_tablaepites_XXXXXX.json")));
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && kepernyo.open()) {
    kepernyo.write(R"({"screens": [{"name": "K", "x": 0, "y": 0, "width": 1600, "height": 1000,
                      "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    kepernyo.flush();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + kepernyo.fileName().toLocal8Bit());
  }
  int qargc = 1;
  szk::Alkalmazas app(qargc, argv);
  szk::TfmTalalo w;
  w.SzunetEgyseg(0);
  w.Tablaepites().Bekapcsol(true);
  w.show();
  // "aab" repeated, in lines: "abab…" never occurs in it, and both searches
  // shift by one or two at most characters.
  std::string szoveg;
  while (szoveg.size() < 6000) {
    for (int i = 0; i < 20; ++i) szoveg += "aab";
    szoveg += "\r\n";
  }
  w.mmKMP->SzovegBeallit(szoveg, w.mmBM);
  constexpr int kHosszak[] = {30, 300, 3000};
  // By pattern length, pane and panel: the rounds' figures.
  std::map<std::tuple<int, int, bool>, std::pair<std::vector<double>, std::vector<double>>> ki;
  for (int kor = 0; kor < korok; ++kor) {
    for (const int m : kHosszak) {
      // "ab" repeated: every upper entry takes a comparison and a growth.
      std::string minta;
      while (int(minta.size()) < m) minta += "ab";
      w.edMinta->setText(QString::fromLatin1(minta.data(), qsizetype(minta.size())));
      for (const Panel p : {Panel::KMP, Panel::BM}) {
        for (int k = 0; k < 2; ++k) {
          const bool panel = (k + kor) % 2 == 1;
          if (w.Magyarazas().btMagyarazat->isChecked() != panel) w.Magyarazas().btMagyarazat->click();
          Ido ido;
          while (ido.epitesDb < 1500) Indit(w, p, ido);
          auto& v = ki[{m, int(p), panel}];
          v.first.push_back(ido.epitesNs / 1e3 / ido.epitesDb);
          v.second.push_back(ido.keresesNs / 1e3 / ido.keresesDb);
        }
      }
    }
    std::printf("kör %d kész\n", kor + 1);
    std::fflush(stdout);
  }
  for (const int m : kHosszak)
    for (const Panel p : {Panel::KMP, Panel::BM})
      for (const bool panel : {false, true}) {
        const auto& v = ki[{m, int(p), panel}];
        const double e = Median(v.first), s = Median(v.second);
        std::printf("m = %d, %s, panel %s: építési lépés %.1f µs, keresési lépés %.1f µs, arány %.2f\n", m,
                    p == Panel::KMP ? "KMP" : "BM", panel ? "nyitva" : "zárva", e, s, e / s);
      }
  std::fflush(stdout);
  szk::Befejez(0);
}
