// A shown table build's step against a search step, side by side in one
// run, at tempo 0: for patterns of 30, 300 and 3000 characters, the
// upper pane's start command with "Táblaépítés" on, its build steps timed
// apart from its search steps, with the explanation panel closed and open.
// The build's steps should cost about what the search's do, whatever the
// pattern's length.
//   build/bench/tablaepites_bench [rounds]
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryFile>
#include <cstdio>
#include <cstdlib>
#include <string>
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

// µs per build step and per search step of one start command.
std::pair<double, double> Indit(szk::TfmTalalo& w) {
  QApplication::processEvents();
  szk::TablaEpito& e = w.Tablaepites();
  std::int64_t vege = 0;
  QObject kapcsolat;
  // The build's last step is shown; its pause ends before the search.
  QObject::connect(&e, &szk::TablaEpito::valtozott, &kapcsolat, [&](Panel) {
    if (!e.Epul(Panel::KMP) && vege == 0) vege = Ns();
  });
  const std::int64_t t0 = Ns();
  w.btKeressKMP->click();
  const std::int64_t t1 = Ns();
  const double epites = double(e.EpitesMeret(Panel::KMP));
  const double kereses = double(w.Visszajatszas().Meret(Panel::KMP));
  return {double(vege - t0) / 1e3 / epites, double(t1 - vege) / 1e3 / kereses};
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
  for (const int m : {30, 300, 3000}) {
    // "ab" repeated: every upper entry takes a comparison and a growth. The
    // text, lines of "x" longer than the pattern, holds no occurrence: the
    // search steps through it one alignment a step.
    const std::string minta = [&] {
      std::string s;
      while (int(s.size()) < m) s += "ab";
      return s;
    }();
    w.edMinta->setText(QString::fromLatin1(minta.data(), qsizetype(minta.size())));
    std::string szoveg;
    while (int(szoveg.size()) < m + 2000) szoveg += std::string(62, 'x') + "\r\n";
    w.mmKMP->SzovegBeallit(szoveg);
    for (const bool panel : {false, true}) {
      if (w.Magyarazas().btMagyarazat->isChecked() != panel) w.Magyarazas().btMagyarazat->click();
      std::vector<double> ep, ke;
      for (int kor = 0; kor < korok; ++kor) {
        const auto [e, k] = Indit(w);
        ep.push_back(e);
        ke.push_back(k);
      }
      const double e = Median(ep), k = Median(ke);
      std::printf("m = %d, panel %s: építési lépés %.1f µs, keresési lépés %.1f µs, arány %.2f\n", m,
                  panel ? "nyitva" : "zárva", e, k, e / k);
      std::fflush(stdout);
    }
  }
  szk::Befejez(0);
}
