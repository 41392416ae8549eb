// szovegkereses: the teaching program's start-up.
#include "ablak/alkalmazas.h"
#include "ablak/talalo.h"

int main(int argc, char** argv) {
  szk::Alkalmazas app(argc, argv);
  szk::TfmTalalo ablak;
  ablak.show();
  szk::Befejez(app.exec());
}
