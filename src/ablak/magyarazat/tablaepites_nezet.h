// The explanation panel's view of a table build step (tablaepito.h): the
// build's pseudocode, the step's line, its variables with the build's
// comparison count, its sentence, and a picture of it.
#pragma once

#include <QStringList>
#include <QWidget>
#include <string>

class QCheckBox;

#include "ablak/lepkedes/tablaepito.h"
#include "kereses/kijelzo.h"
#include "kereses/tablaepites.h"

namespace szk {

class MagyarazoPanel;

// "Táblaépítés" in `szulo`: the checkbox of `e`'s setting, which it sets
// and follows.
QCheckBox* TablaepitesKapcsolo(QWidget* szulo, TablaEpito& e);

// The build's pseudocode, as KMPTablaEpit and BMTablaEpit run it.
QStringList EpitesPszeudokod(Panel panel);
// Its line (1-based) that event `l` of a build for a pattern of m bytes is.
int EpitesPszeudokodSor(Panel panel, const TablaLepes& l, int m);
// The step's variables (i and the entry; the lower table's byte and its
// entry), then on a line of its own "Táblaépítés: N hasonlítás".
QString EpitesValtozok(Panel panel, const TablaLepes& l, const EpitesAllas& a, int m);

// The picture of a build step. Upper table: the pattern, and beneath it the
// pattern again shifted right by the entry, the pair of characters compared
// marked ✓ (equal) or ✗ (different), position i marked ↑. Lower table: the
// pattern with the scanned position marked, the entry of each byte scanned
// so far beneath it.
class TablaKep : public QWidget {
  Q_OBJECT

 public:
  explicit TablaKep(QWidget* szulo = nullptr);
  void Mutat(Panel p, const std::string& minta, const TablaLepes& l, const EpitesAllas& a);

  // What a cell of the picture holds, for tests and screen readers.
  struct Cella {
    QString felso, also, jel;  // the rows' characters; the mark: ✓, ✗, ↑ or empty
    bool kiemelt = false;      // the compared or scanned one
  };
  const std::vector<Cella>& Cellak() const { return cellak_; }
  const QString& Felirat() const { return felirat_; }

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  std::vector<Cella> cellak_;
  int fokusz_ = 0;     // the cell the view keeps in sight
  QString felirat_;    // a line under the cells
  bool egyenlo_ = false, kulonbozo_ = false;
};

// Shows build step i of `panel`'s record (n steps in all, build and
// search) in panel `mp`: its pseudocode, variables, sentence, step counter
// and picture. Returns the pseudocode line emphasised.
int EpitesLepesMutat(MagyarazoPanel& mp, TablaKep& kep, const TablaEpito& e, Panel panel,
                     std::size_t i, std::size_t n);

}  // namespace szk
