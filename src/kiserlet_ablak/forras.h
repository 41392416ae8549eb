// What the experiment window needs of the program, and the one function
// through which the program makes that window.
//
// The experiment window, with Qt Charts (which brings the OpenGL libraries)
// and Qt Svg, is a module of its own, loaded when it is first opened
// (kiserlet_modul.h), so that none of them is loaded at start. The module
// takes what it reads of the main window through this small interface
// instead of the main window's class: it links none of the program's own
// code and needs no symbol of the executable, which then exports nothing.
// Header only, so that both sides build it alike.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <optional>
#include <string>
#include <vector>

#include "kereses/kijelzo.h"
#include "kereses/magyarazat.h"
#include "kereses/szoveg.h"

class QWidget;

namespace szk {

// A built-in example's text for the experiment's Hungarian set.
struct KiserletPelda {
  QString cim;  // its title in the interface language
  Pillanatkep szoveg;
};

class KiserletForras {
 public:
  // The window the experiment window belongs to: its parent, which takes it
  // along when it goes.
  virtual QWidget* KiserletSzulo() = 0;
  // The upper pane's text as it is now.
  virtual Pillanatkep FelsoSzoveg() = 0;
  // Closes `ablak` once the program is told to end, before the main window
  // goes, so that its workers stop first.
  virtual void KilepeskorBezar(QWidget* ablak) = 0;
  // How the interface language writes numbers.
  virtual QLocale Szamai() = 0;
  // A search library message in the interface language. GUI thread only.
  virtual QString KeresesiUzenet(const char* uzenet) = 0;
  // The pattern field's text as bytes, and a pane's text, as they are now.
  virtual std::string KiserletMinta() = 0;
  virtual Pillanatkep PanelSzovege(Panel panel) = 0;
  // What the step the explanation panel shows of `panel` means; nothing
  // while the panel is closed, explains the other pane or has no step.
  virtual std::optional<Magyarazat> MutatottLepes(Panel panel) = 0;
  // The built-in examples' Hungarian texts long enough for every doubling
  // pattern length (256 characters or more), in the examples' order.
  virtual std::vector<KiserletPelda> PeldaSzovegek() = 0;

 protected:
  ~KiserletForras() = default;
};

// The module's one entry point: a new experiment window for `forras`, not
// yet shown. The number in the name changes with the interface, so that a
// module left from another build is refused rather than misused.
inline constexpr char kKiserletBelepes[] = "szk_kiserlet_ablak_2";
using KiserletKeszito = QWidget* (*)(KiserletForras* forras);

// The module's second entry point: a bar chart of the class's results, a
// bar per kind of exercise (`nevek`, `ertekek` per cent, 0–100), under the
// title `cim`, as a child of `szulo`. Qt Charts stays in the module.
inline constexpr char kOszlopBelepes[] = "szk_oszlopdiagram_1";
using OszlopKeszito = QWidget* (*)(QWidget* szulo, const QStringList* nevek,
                                   const std::vector<double>* ertekek, const QString* cim);

}  // namespace szk
