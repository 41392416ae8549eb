// The window's side of the searches: the Kijelzo that the step record's
// replay talks to, fanning each call out to the parts, and the commands the
// window runs, with what a changed text tells the parts. The main window
// is one (it derives from it), so that a search sees one display.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "kereses/kijelzo.h"

class QLineEdit;

namespace szk {

class Reszek;

class Kijelzes : public Kijelzo {
 public:
  // Works on `reszek`; the pattern comes from `minta`, set before the
  // first command.
  explicit Kijelzes(Reszek& reszek) : r_(reszek) {}
  void MintaMezo(QLineEdit* minta) { minta_ = minta; }

  // Kijelzo.
  std::string Minta() override;
  Pillanatkep Szoveg(Panel panel) override;
  void Kijelol(Panel panel, std::int32_t start, std::int32_t hossz) override;
  void Kesleltet(int n) override;
  void Felirat(Panel panel, std::int32_t db) override;
  void TablaEpult(Panel panel, const std::string& minta) override;
  void Eltolas(Panel panel, int bejegyzes) override;
  void Magyaraz(Panel panel, const Magyarazat& m) override;

  // One command of `p`'s row ("Keress!" when `indit`), watched by the
  // perform exercise on its way to the step record.
  void Parancs(Panel p, bool indit);
  // The pattern changed: no "Tovább!" goes on with another pattern.
  void MintaValtozott();
  // A changed text makes the pane's recorded steps meaningless, and ends
  // the commands running on it.
  void PanelValtozott(Panel p);
  // Both panes at once, as a load: `bm` when the lower one differs.
  void Panelekbe(std::string bajtok, std::optional<std::string> bm = std::nullopt);
  // The window closes: the exercises end uncounted, and every command at
  // its next step.
  void Leall();

 private:
  Reszek& r_;
  QLineEdit* minta_ = nullptr;
};

}  // namespace szk
