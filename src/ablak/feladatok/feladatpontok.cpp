/*
 * Connects the practice window's score and reset hooks to the question mode and the perform strip.
 * The lambdas hold kerdezo and vegrehajto by reference, so both objects must outlive gyakorlas.
 */
#include "ablak/feladatok/feladatpontok.h"

#include "ablak/feladatok/gyakorlasablak.h"
#include "ablak/feladatok/kerdezo.h"
#include "ablak/feladatok/vegrehajtas.h"

namespace szk {

void FeladatPontokBekot(GyakorlasGomb& gyakorlas, Kerdezo& kerdezo, Vegrehajto& vegrehajto) {
  gyakorlas.feladatPontok = [&kerdezo, &vegrehajto] {
    FeladatPontok p;
    // Index 0 is KMP and index 1 is BM, the upper search first.
    for (int i = 0; i < 2; ++i) {
      const Panel panel = i == 0 ? Panel::KMP : Panel::BM;
      p.elorejelzes[i] = kerdezo.Pont(panel);
      p.tabla[i] = kerdezo.TablaPont(panel);
      p.vegrehajtas[i] = {vegrehajto.VegrehajtasPont(panel).jo, vegrehajto.VegrehajtasPont(panel).osszes};
      p.szamlalas[i] = {vegrehajto.SzamlalasPont(panel).jo, vegrehajto.SzamlalasPont(panel).osszes};
    }
    return p;
  };
  gyakorlas.feladatNullazas = [&kerdezo, &vegrehajto] {
    kerdezo.Nullaz();
    vegrehajto.Nullaz();
  };
  // Ablak() is null until the window is first opened, and then there is nothing to refresh.
  QObject::connect(&vegrehajto, &Vegrehajto::pontValtozott, &gyakorlas, [&gyakorlas] {
    if (GyakorlasAblak* a = gyakorlas.Ablak()) a->FeladatokFrissit();
  });
}

}  // namespace szk
