// szovegkereses: the teaching program's start-up.
#include "ablak/alkalmazas.h"
#include "ablak/parancssor.h"
#include "ablak/talalo.h"

int main(int argc, char** argv) {
  // Before any window system: --help, --version and a wrong command line
  // are answered here, also with no display.
  const szk::Inditas inditas = szk::Parancssor(argc, argv);
  szk::Alkalmazas app(argc, argv);
  szk::TfmTalalo ablak;
  ablak.show();
  szk::Befejez(app.exec());
}
