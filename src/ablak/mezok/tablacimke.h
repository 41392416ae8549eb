// The shift-table labels: the table a start command built, with the entry
// the current step reads emphasised. The label keeps its one line at its
// designed place; when the table does not fit, the line shows the run
// around the emphasised entry with "…" at each cut end, and the button
// beside it ("⋯") opens the whole table, every entry, in a view of its own
// that follows the emphasis too. Once the pattern field changes, the label
// says whose table it is until the next start builds a new one.
#pragma once

#include <QFont>
#include <QObject>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kereses/kijelzo.h"
#include "mondatok/magyarazatszoveg.h"
#include "naplo/naplo.h"

class QLabel;
class QTextBrowser;
class QToolButton;
class QWidget;

namespace szk {

class Ritkito;

struct Tabla {
  bool epult = false;                 // a start command has built it
  std::string minta;                  // the pattern the table was built for
  std::vector<std::uint16_t> ertekek; // upper search: entries 1..m; lower: all 256
  bool regi = false;                  // the pattern field changed since
  std::vector<bool> rejtett;          // label items shown as "?" (empty: none)
};

// "KMPTabla:" then entries 1..m; `kiemelt` is the emphasised pattern
// position, 0 for none. Cut to `szelesseg` pixels around the emphasised
// entry, each cut end marked "…". With `vetites` (projector contrast) the
// emphasis is darker and underlined.
QString KMPTablaSzoveg(const Tabla& t, int kiemelt, const QFont& betu, int szelesseg,
                       bool vetites = false);

// "BMTabla:" then every distinct pattern character with its entry, in the
// order of first occurrence, then "-", CR and LF (0) where the pattern
// lacks them, then "többi:" with m. `kiemelt` is the emphasised character
// code, -1 for a position outside the text (the rest), -2 for none.
QString BMTablaSzoveg(const Tabla& t, int kiemelt, const QFont& betu, int szelesseg,
                      bool vetites = false);

// The whole table as a grid, every entry, the emphasised one marked (▶ and
// bold), for the full-table view and the label's hint.
QString TeljesTabla(Panel panel, const Tabla& t, int kiemelt);

// The entry a recorded step reads, which its label shows emphasised: the
// entry of the step's own shift when one followed it (the upper search
// reads it after the step's pause), otherwise the one in force when the
// step was shown.
int LepesKiemeltje(Panel panel, const RogzitettLepes& l);

// The lower label's characters: each distinct pattern byte in the order of
// first occurrence, then "-", CR and LF where the pattern lacks them; the
// rest ("többi") is the item after them.
std::vector<unsigned char> BMKarakterek(const std::string& minta);

// Lathato, a pattern character as the label shows it, is the sentences'
// (mondatok/magyarazatszoveg.h).

// One pane row's table label, its full-table button and view.
class TablaCimke : public QObject {
  Q_OBJECT

 public:
  // Fills `cimke`, placed by its row, for `panel`'s table; the button goes
  // into the free strip right of it, in the same window.
  TablaCimke(QLabel* cimke, Panel panel);
  ~TablaCimke() override;

  // A start built the table for `minta` with these entries (see Tabla).
  void Epult(const std::string& minta, std::vector<std::uint16_t> ertekek);
  // Emphasises `bejegyzes` (kNincsKiemeles: none); an entry the table lacks
  // emphasises nothing. With `siet` (a running command's step) it may wait
  // for the window's next paint (FestesElott).
  void Kiemel(int bejegyzes, bool siet = false);
  // The pattern field changed: the table is the earlier pattern's.
  void MintaValtozott();
  // Shows the items marked true as "?", while the student fills them in.
  void Rejt(std::vector<bool> rejtett);
  // Shows `szoveg` in the label's place until the next build or emphasis.
  void Megjegyez(const QString& szoveg);
  // A build in progress, shown over the table until EpitesVege(): the
  // entries `ertekek` as far as built (laid out as Tabla's), the items
  // marked in `rejtett` as "?", `kiemelt` emphasised (as Kiemel's); `siet`
  // as Kiemel's.
  void EpitesMutat(std::vector<std::uint16_t> ertekek, std::vector<bool> rejtett, int kiemelt,
                   bool siet = false);
  void EpitesVege();
  bool EpitesLatszik() const { return epites_.has_value(); }
  // Draws the label again now, as after its font or width changed.
  void Frissit();
  // Draws it again before the window's next paint: a search at tempo 0
  // changes the emphasis many times a frame, and only the last is seen.
  // The first change after a frame's rest is drawn at once.
  void FestesElott();
  // Draws a change still waiting for the paint now, for whoever reads the
  // label.
  void Frissen();

  const Tabla& Allapot() const { return tabla_; }
  int Kiemelt() const { return kiemelt_; }
  // The full-table view, made on first use; shown by the button.
  QWidget* Nezet();
  QTextBrowser* NezetSzoveg() { Nezet(); return nezetSzoveg_; }

  QLabel* const lbTabla;
  QToolButton* btTeljes;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  const Panel panel_;
  Tabla tabla_;
  int kiemelt_ = kNincsKiemeles;
  QString megjegyzes_;  // shown instead of the table while not empty
  struct Epites {
    std::vector<std::uint16_t> ertekek;
    std::vector<bool> rejtett;
    int kiemelt;
  };
  std::optional<Epites> epites_;
  void Rajzol();
  Ritkito* ritkito_ = nullptr;  // made on the first change that may wait
  std::unique_ptr<QWidget> nezet_;  // a window of its own, outside the zoom
  QTextBrowser* nezetSzoveg_ = nullptr;
};

}  // namespace szk
