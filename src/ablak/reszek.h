// The main window's parts in one object. Whatever works with several parts
// at once (the settings, the display, tests) is handed this, never the
// window; the window makes the parts and fills it in.
#pragma once

#include <memory>

#include "ablak/alap/lepteto.h"
#include "ablak/anyag/betolto.h"
#include "ablak/feladatok/kerdezo.h"
#include "ablak/lepkedes/visszajatszas.h"
#include "ablak/mezok/panelsor.h"
#include "kereses/allapot.h"
#include "kereses/kijelzo.h"
#include "naplo/naplo.h"

namespace szk {

class AlsoSavok;
class Eloadas;
class EredmenyNaplo;
class KiserletGomb;
class Leckek;
class MagyarazatGomb;
class MagyarazoPanel;
class NagyitasVezerlo;
class Nyomtatas;
class TablaEpito;
class Vegrehajto;

class Reszek {
 public:
  // The question mode: a question before every shift.
  Kerdezo* kerdezo = nullptr;
  // Performing the search step by step, and guessing a command's count.
  Vegrehajto* vegrehajto = nullptr;

  // The pane rows, each with its pane, buttons, counter and table label.
  PanelSor& Sor(Panel p) { return *sorok_[p == Panel::KMP ? 0 : 1]; }
  Lepteto& Leptetes() { return *lepteto_; }
  Betolto& Betoltes() { return *betolto_; }
  MagyarazatGomb& Magyarazas() { return *magyarazat_; }
  KiserletGomb& Kiserlet() { return *kiserlet_; }
  Leckek& Leckezes() { return *leckek_; }
  // The student's result file, written after every counted attempt.
  EredmenyNaplo& Eredmenyek() { return *eredmenyek_; }
  // The zoom (its Beallit() sets the start zoom) and the presenter's keys.
  NagyitasVezerlo& Nagyitas() { return *nagyitas_; }
  Eloadas& Eloadasa() { return *eloadas_; }
  // The handout, "Nyomtatás" (nyomtatas.h).
  Nyomtatas& Nyomtatasa() { return *nyomtatas_; }
  // "Táblaépítés": the start commands' table builds shown step by step
  // (tablaepito.h).
  TablaEpito& Tablaepites() { return *epito_; }
  // The strips under the window and the window's height.
  AlsoSavok& Savok() { return *savok_; }
  Visszajatszo& Visszajatszas() { return *vissza_; }
  const Lepesnaplo& Naplo() const { return *naplo_; }
  Lepesnaplo& Naplo() { return *naplo_; }

  // The program's search state, shared by every command the window runs,
  // nested ones included.
  KeresesiAllapot& Allapot() { return allapot_; }

 protected:
  KeresesiAllapot allapot_;
  Lepteto* lepteto_ = nullptr;
  Betolto* betolto_ = nullptr;
  PanelSor* sorok_[2] = {};
  MagyarazatGomb* magyarazat_ = nullptr;
  KiserletGomb* kiserlet_ = nullptr;
  Leckek* leckek_ = nullptr;
  EredmenyNaplo* eredmenyek_ = nullptr;
  NagyitasVezerlo* nagyitas_ = nullptr;
  Eloadas* eloadas_ = nullptr;
  Nyomtatas* nyomtatas_ = nullptr;
  TablaEpito* epito_ = nullptr;
  AlsoSavok* savok_ = nullptr;
  std::unique_ptr<Visszajatszo> vissza_;
  std::unique_ptr<Lepesnaplo> naplo_;
};

}  // namespace szk
