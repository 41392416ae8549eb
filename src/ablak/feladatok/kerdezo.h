// The question mode: before a search shifts, the student says where it goes.
//
// While the mode is on, every shift of either search (or every 2nd or 3rd),
// and when chosen every skip of the lower search too, first holds the
// search, as "Szünet" does, and asks in the window: for the upper search
// where the pattern's first character will stand, for the lower one which
// character it reads next. The student clicks that character in the pane or
// types its position, or gives up ("Nem tudom"). The answer is checked
// against the shift the search then makes and scored per search; the pane
// marks the right place (and a wrong answer's place, differently), a right
// answer for a moment, a wrong one until "Tovább". The search then goes on
// exactly as it would have: questions change no trace.
//
// Everything a held pause allows may happen meanwhile, nested commands
// included; a question whose command another command started inside it has
// overtaken is still answered, but not counted.
#pragma once

#include <QElapsedTimer>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ablak/alap/lepteto.h"
#include "eredmeny/eredmeny.h"
#include "kereses/magyarazat.h"
#include "kereses/kijelzo.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QTimer;
class QLineEdit;
class QPushButton;

namespace szk {

class Memo;
class TablaCimke;
class ValaszJelek;
struct TablaKerdes;

class Kerdezo : public QWidget {
  Q_OBJECT

 public:
  // The strip sits under the window's seed area, and "Kérdez", which turns
  // the mode on and off, in the window's pattern row; `panelje(p)` gives the
  // pane a search runs in. A question waits in `lepteto`.
  Kerdezo(QWidget* szulo, Lepteto& lepteto, std::function<Memo*(Panel)> panelje);
  ~Kerdezo() override;

  // The strip's least height; the window grows by the strip while the mode
  // is on, and the strip grows with its feedback so that none is cut off.
  static constexpr int kMagassag = 88;
  // The strip's designed height now (at 100 % zoom).
  int Magassag() const { return magassag_; }
  // How long a right answer is shown before the search goes on, in ms,
  // whatever the tempo.
  static constexpr int kJoMutatas = 800;
  void JoMutatas(int ms) { joMutatas_ = ms; }

  bool Be() const { return be_; }
  // Turns the mode on or off. Off ends an open question, uncounted.
  void Bekapcsol(bool be);

  // A shift of `panel`'s search, about to be made: asks, if due, and holds
  // until the question is answered or given up, the mode is turned off or
  // the window closes.
  // A skip of the lower search (Esemeny::Atlep) is asked as a shift when
  // Atlepeskor is on.
  void Eltolas(Panel panel, const Magyarazat& eltol);

  // A start command built `panel`'s table for `minta`: when tables are
  // filled too (chTabla), asks every entry in the build's order before the
  // search begins, the table label showing "?" for those still to come.
  // An overtaken question ends the filling.
  void TablaEpult(Panel panel, const std::string& minta);
  // Whether start commands' tables are filled in now (the mode and
  // chTabla on).
  bool TablatKitolt() const;
  // One entry of a table build that is shown step by step (tablaepito.h),
  // asked before the build begins it, the label showing the build so far:
  // holds until answered or given up. Returns whether the filling goes on:
  // not once a command started meanwhile, the mode was turned off or the
  // window is closing.
  bool TablaElemKerdez(Panel panel, const TablaKerdes& q);
  // The table label of a pane, for the filling; set by the window.
  std::function<TablaCimke*(Panel)> cimkeje;

  // A search command starts: every open question is overtaken.
  void ParancsKezdodik();
  // `panel`'s text changed, so its running command ends at its next step:
  // its open questions end now, those not yet answered uncounted.
  void SzovegValtozott(Panel panel);

  // The window is closing: every hold ends at once.
  void Befejez();

  // How many of the counted answers were right, and how many were counted.
  std::pair<int, int> Pont(Panel panel) const;
  // The same for the table entries filled in.
  std::pair<int, int> TablaPont(Panel panel) const {
    const int i = panel == Panel::KMP ? 0 : 1;
    return {tablaJo_[i], tablaOsszes_[i]};
  }
  void Nullaz();

  // Ask every shift (1), every 2nd (2) or every 3rd (3).
  void Gyakorisag(int n);
  // Whether the lower search also asks at its skips.
  void Atlepeskor(bool is);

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
  QCheckBox* chAtlepes;
  QCheckBox* chTabla;
  ValaszJelek* Jelek(Panel p) const { return jelek_[p == Panel::KMP ? 0 : 1]; }

 signals:
  // A question was asked and now holds its search.
  void kerdesNyilt();
  // The strip's designed height changed (Magassag()).
  void magassagValtozott(int magassag);
  // A counted answer, a shift's or a table entry's, as the student's
  // result file takes it.
  void probalkozas(const szk::Feladat& f);

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  struct Kerdes {
    Panel panel;
    Magyarazat eltol;
    std::int64_t helyes;  // the position the search reads next
    Lepteto::Varas varas;
    bool megelozve = false;  // a command started while it was open
    bool kesz = false;
    bool elmaradt = false;  // ended unanswered: its pane's text changed
    const TablaKerdes* tabla = nullptr;  // a table entry asked, not a shift
    QElapsedTimer ido{};  // since it was asked
    QString tevhit{};     // the misconception a wrong answer shows
  };
  // The answer as a result file's task, its misconception noted in `k`.
  szk::Feladat Probalkozas(Kerdes& k, std::optional<std::int64_t> valasz, bool jo);
  void Mutat();
  void PontotMutat();
  void Kerdez(Kerdes& k);
  void Lezar(Kerdes& k, std::optional<std::int64_t> valasz);
  void TablaValasz(Kerdes& k, bool jo);
  int MintaHossz(Panel p) const;
  void Igazit();

  Lepteto& lepteto_;
  std::function<Memo*(Panel)> panelje_;
  bool be_ = false;
  bool vege_ = false;
  bool elnyelt_ = false;  // a press in a pane was taken; its release is too
  int gyakorisag_ = 1;
  int magassag_ = kMagassag;
  int joMutatas_ = kJoMutatas;
  ValaszJelek* jelek_[2];
  QTimer* joIdo_;  // ends a right answer's showing
  int eltolasok_[2] = {0, 0};
  int jo_[2] = {0, 0}, osszes_[2] = {0, 0};
  int tablaJo_[2] = {0, 0}, tablaOsszes_[2] = {0, 0};
  std::vector<Kerdes*> kerdesek_;  // open questions, innermost last
};

}  // namespace szk
