// The program's side of the experiment module (kiserlet_ablak/forras.h): where
// the module is, and loading it when the experiment window is first opened.
//
// The module is looked for only by paths made from the program's own
// folder, never from the current folder or the library search path:
// installed, in the package's private folder under the library folder, at
// the same place relative to the program wherever the package is unpacked;
// in the build tree, beside the program.
#pragma once

#include <QString>
#include <QStringList>

#include "kiserlet_ablak/forras.h"

class QWidget;

namespace szk {

// The module's file, first to last, for a program in `programMappa`.
QStringList KiserletModulHelyek(const QString& programMappa);

// A new experiment window for `forras`, not yet shown, from the module,
// which is loaded on the first call and kept. nullptr when the module is
// missing or cannot be loaded; `hiba` then tells why, in the interface
// language.
QWidget* KiserletAblakKeszit(KiserletForras& forras, QString& hiba);

// A bar chart of the class's results from the module (forras.h's
// OszlopKeszito), loading it as KiserletAblakKeszit does; nullptr and
// `hiba` when it cannot be.
QWidget* OszlopDiagramKeszit(QWidget* szulo, const QStringList& nevek, const std::vector<double>& ertekek,
                             const QString& cim, QString& hiba);

// For tests: the files to try instead of KiserletModulHelyek's; an empty
// list restores those.
void KiserletModulHelyekCsere(const QStringList& helyek);

}  // namespace szk
