// szovegkereses: the teaching program's start-up.
#include <QMessageBox>
#include <QTimer>
#include <cstdio>

#include "ablak/alap/alkalmazas.h"
#include "ablak/beallitasok.h"
#include "ablak/eredmenyek/eredmenynaplo.h"
#include "ablak/anyag/leckegomb.h"
#include "ablak/terem/nagyitasvezerlo.h"
#include "ablak/parancssor.h"
#include "ablak/talalo.h"
#include "szovegbe/beallitastar.h"

int main(int argc, char** argv) {
  // Before any window system: --help, --version and a wrong command line
  // are answered here, also with no display.
  const szk::Inditas inditas = szk::Parancssor(argc, argv);
  szk::Alkalmazas app(argc, argv);
  szk::TfmTalalo ablak;
  // Not even opened with --alapbeallitasok; read bounded and never waiting.
  szk::BeallitasTar beallitasok(szk::BeallitasFajl(), !inditas.alapbeallitasok);
  if (!inditas.alapbeallitasok) szk::BeallitasVisszaallit(ablak, beallitasok);
  // The student is asked at the first counted attempt, unless remembered.
  ablak.Eredmenyek().Kerdezzen(true);
  // The command line's zoom over the remembered one.
  if (inditas.nagyitas) ablak.Nagyitas().Beallit(*inditas.nagyitas);
  ablak.show();
  // Once the window shows, so that a bad lesson's report stands over it.
  // A settings file that could not be read is said once, over the window.
  if (!beallitasok.Hiba().isEmpty())
    QTimer::singleShot(0, &ablak, [&] {
      QMessageBox::warning(&ablak, ablak.windowTitle(), beallitasok.Hiba());
    });
  if (!inditas.lecke.isEmpty())
    QTimer::singleShot(0, &ablak,
                       [&] { szk::Vedett([&] { ablak.Leckezes().Megnyit(inditas.lecke); }); });
  const int kod = app.exec();
  // The window has gone: a failed save is told on the standard error.
  if (!inditas.alapbeallitasok && !szk::BeallitasMent(ablak, beallitasok) &&
      !beallitasok.Hiba().isEmpty())
    std::fprintf(stderr, "szovegkereses: %s\n", beallitasok.Hiba().toLocal8Bit().constData());
  szk::Befejez(kod);
}
