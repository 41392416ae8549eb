// The slides' dialogs: one slide's words and question ("Dia felvétele", and
// editing from the list), and the slide list, which reorders, deletes,
// renames and edits slides and jumps to one.
#pragma once

#include <QDialog>
#include <functional>
#include <vector>

#include "lecke/diak.h"

class QListWidget;

namespace szk {

namespace DiaSzerkeszto {
// Asks for `d`'s title, class text, teacher's note and question; false for a
// cancel, `d` unchanged then. `uj`: a slide being recorded.
bool Szerkeszt(QWidget* szulo, Dia& d, bool uj);
}  // namespace DiaSzerkeszto

class DiaLista : public QDialog {
  Q_OBJECT

 public:
  // The slides `diak`, slide `i` chosen; `szerkeszto` stands in for the
  // slide dialog when set (tests).
  DiaLista(QWidget* szulo, std::vector<Dia> diak, int i, std::function<bool(Dia&)> szerkeszto = {});

  QListWidget* lista;
  const std::vector<Dia>& Diak() const { return diak_; }
  int Kivalasztott() const;
  // "Ugrás" closed the dialog: go to the chosen slide.
  bool Ugras() const { return ugras_; }

  // The buttons' work, on the chosen slide.
  void Fel();
  void Le();
  void Torol();
  void Atnevez(const QString& cim);
  void Szerkeszt();

 private:
  void Frissit(int i);

  std::vector<Dia> diak_;
  std::function<bool(Dia&)> szerkeszto_;
  bool ugras_ = false;
};

}  // namespace szk
