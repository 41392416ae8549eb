// The question mode: before a search shifts, the student says where it goes.
//
// While the mode is on, every shift of either search (or every 2nd or 3rd)
// first holds the search, as "Szünet" does, and asks in the window: for the
// upper search where the pattern's first character will stand, for the
// lower one which character is compared next. The student clicks that
// character in the pane or types its position, or gives up ("Nem tudom").
// The answer is checked against the shift the search then makes, scored per
// search, and the search goes on exactly as it would have: questions change
// no trace.
//
// Everything a held pause allows may happen meanwhile, nested commands
// included; a question whose command another command started inside it has
// overtaken is still answered, but not counted.
#pragma once

#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "ablak/lepteto.h"
#include "kereses/magyarazat.h"
#include "kereses/kijelzo.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace szk {

class Memo;

class Kerdezo : public QWidget {
  Q_OBJECT

 public:
  // The strip sits under the window's seed area, and "Kérdez", which turns
  // the mode on and off, in the window's pattern row; `panelje(p)` gives the
  // pane a search runs in. A question waits in `lepteto`.
  Kerdezo(QWidget* szulo, Lepteto& lepteto, std::function<Memo*(Panel)> panelje);
  ~Kerdezo() override;

  // The strip's height; the window grows by it while the mode is on.
  static constexpr int kMagassag = 64;

  bool Be() const { return be_; }
  // Turns the mode on or off. Off ends an open question, uncounted.
  void Bekapcsol(bool be);

  // A shift of `panel`'s search, about to be made: asks, if due, and holds
  // until the question is answered or given up, the mode is turned off or
  // the window closes.
  void Eltolas(Panel panel, const Magyarazat& eltol);

  // A search command starts: every open question is overtaken.
  void ParancsKezdodik();

  // The window is closing: every hold ends at once.
  void Befejez();

  // How many of the counted answers were right, and how many were counted.
  std::pair<int, int> Pont(Panel panel) const;
  void Nullaz();

  // Ask every shift (1), every 2nd (2) or every 3rd (3).
  void Gyakorisag(int n);

  // The open question's search, when one is open.
  bool Nyitva() const { return !kerdesek_.empty(); }
  Panel NyitottPanel() const;
  // Answers the open question with a 1-based text position, as a click on
  // that character or typing it would; or gives it up.
  void Valaszol(std::int64_t pozicio);
  void NemTudom();

  // The components, for the window's tab order and for tests; "Kérdez" is
  // the window's child.
  QPushButton* btKerdez;
  QLabel* lbKerdes;
  QLineEdit* edValasz;
  QPushButton* btValasz;
  QPushButton* btNemTudom;
  QLabel* lbVisszajelzes;
  QLabel* lbPont;
  QPushButton* btNullaz;
  QComboBox* cbGyakorisag;

 signals:
  // A question was asked and now holds its search.
  void kerdesNyilt();

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  struct Kerdes {
    Panel panel;
    Magyarazat eltol;
    Lepteto::Varas varas;
    bool megelozve = false;  // a command started while it was open
    bool kesz = false;
  };
  void Mutat();
  void PontotMutat();
  void Lezar(Kerdes& k, std::optional<std::int64_t> valasz);

  Lepteto& lepteto_;
  std::function<Memo*(Panel)> panelje_;
  bool be_ = false;
  bool vege_ = false;
  bool elnyelt_ = false;  // a press in a pane was taken; its release is too
  int gyakorisag_ = 1;
  int eltolasok_[2] = {0, 0};
  int jo_[2] = {0, 0}, osszes_[2] = {0, 0};
  std::vector<Kerdes*> kerdesek_;  // open questions, innermost last
};

}  // namespace szk
