// szovegkereses: the teaching program's start-up.
#include <QSettings>
#include <QTimer>

#include "ablak/alap/alkalmazas.h"
#include "ablak/beallitasok.h"
#include "ablak/anyag/leckegomb.h"
#include "ablak/terem/nagyitasvezerlo.h"
#include "ablak/parancssor.h"
#include "ablak/talalo.h"

int main(int argc, char** argv) {
  // Before any window system: --help, --version and a wrong command line
  // are answered here, also with no display.
  const szk::Inditas inditas = szk::Parancssor(argc, argv);
  szk::Alkalmazas app(argc, argv);
  szk::TfmTalalo ablak;
  QSettings beallitasok(szk::BeallitasFajl(), QSettings::IniFormat);
  if (!inditas.alapbeallitasok) szk::BeallitasVisszaallit(ablak, beallitasok);
  // The command line's zoom over the remembered one.
  if (inditas.nagyitas) ablak.Nagyitas().Beallit(*inditas.nagyitas);
  ablak.show();
  // Once the window shows, so that a bad lesson's report stands over it.
  if (!inditas.lecke.isEmpty())
    QTimer::singleShot(0, &ablak,
                       [&] { szk::Vedett([&] { ablak.Leckezes().Megnyit(inditas.lecke); }); });
  const int kod = app.exec();
  if (!inditas.alapbeallitasok) szk::BeallitasMent(ablak, beallitasok);
  szk::Befejez(kod);
}
