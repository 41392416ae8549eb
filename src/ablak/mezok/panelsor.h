// One pane row of the window: the row's name label, its pane, its
// "Keress!" and "Tovább!" buttons, its counter label, and its shift table's
// label with the entry the latest shift read. The window makes two, the
// upper row searched by the "KMP" search and the lower one by Boyer-Moore;
// what differs between them is in the row's plan (panelsor.cpp), so every
// per-pane behaviour is written here once.
#pragma once

#include <QObject>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ablak/alap/lepteto.h"
#include "ablak/mezok/tablacimke.h"
#include "kereses/allapot.h"
#include "kereses/kijelzo.h"

class QLabel;
class QPushButton;
class QWidget;

namespace szk {

class Memo;

class PanelSor : public QObject {
  Q_OBJECT

 public:
  // Makes the row of `panel` in `ablak`, each component at its designed
  // place; `lepteto` runs the pauses and tells when nobody is to see the
  // steps any more.
  PanelSor(QWidget* ablak, Panel panel, Lepteto& lepteto);

  const Panel panel;
  QLabel* lbNev;  // "KMP:" or "BM:"
  QLabel* lbHasDb;
  Memo* mm;
  QPushButton* btKeress;
  QPushButton* btTovabb;
  QLabel* lbTabla;
  TablaCimke* tablaCimke;  // what lbTabla shows, its full-table button and view

  // "Keress!" and "Tovább!": one command of the row's search, reported as
  // the general error report reports, ending with no table entry
  // emphasised. A start enables "Tovább!". A command whose text changes
  // while it runs (SzovegValtozott) ends at its next step with the count
  // made so far as its caption, and the table label says why it stopped.
  // While the pane has no keyboard focus, a command gives its highlights to
  // the pane's selection again (Memo::Elenged).
  void Keress(KeresesiAllapot& a, Kijelzo& kijelzo);
  void Tovabb(KeresesiAllapot& a, Kijelzo& kijelzo);

  // The pane's text changed (an edit, a paste, a load): every command
  // running on it ends at its next step, waiting or held ones at once.
  void SzovegValtozott();

  // The display hooks of Kijelzo for this row.
  void Felirat(std::int32_t db);
  // The row's table was built for `minta`; its entries are read from `a`.
  void TablaEpult(const std::string& minta, const KeresesiAllapot& a);
  // Shows the table with `bejegyzes` emphasised (kNincsKiemeles: none).
  void Eltolas(int bejegyzes);
  // Cuts the table's text again to the label, as after a zoom.
  void TablaUjra();
  // The claim on its pauses of the innermost command running on the pane,
  // for a pause it makes outside its search (nullptr: none runs).
  Lepteto::Parancs* Futo() const { return futok_.empty() ? nullptr : futok_.back(); }

 private:
  class Orzo;
  void Futtat(bool (*parancs)(KeresesiAllapot&, Kijelzo&), bool indit, KeresesiAllapot& a,
              Kijelzo& kijelzo);

  Lepteto& lepteto_;
  std::uint64_t nemzedek_ = 0;           // the text's changes so far
  std::uint64_t parancsok_ = 0;          // commands started so far
  std::vector<Lepteto::Parancs*> futok_;  // the commands running on the pane
};

}  // namespace szk
