// "Végrehajtás": the student performs the search, and may guess a
// command's count beforehand.
//
// While the strip is down, every command of either search (started by its
// buttons as usual) first works out its steps on a copy of the state
// (gyakorlas/vegrehajtas.h), and before each step holds, as "Szünet" does,
// until the student clicks the text character that step reads: the one
// compared next, where a new upper alignment starts, or where a skip
// lands. A right click lets the step happen; a wrong one (or "Nem tudom")
// is marked and counted, the right place is shown, and the step happens
// just the same, so that the search goes on from the right state. At the
// command's end: "Jó lépések: 23 / 25", and the run can be replayed in the
// explanation panel.
//
// A number in the guess field is the student's count for the next command:
// checked against the counter at its end, and explained alignment by
// alignment (gyakorlas/futas.h, Szamlalas).
//
// A command started meanwhile overtakes the exercise, which is then not
// counted; an edit of the pane's text ends it, uncounted; closing the
// window ends every hold at once. The strip shares the question strip's
// place under the window: the two are never down together.
#pragma once

#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ablak/alap/lepteto.h"
#include "eredmeny/eredmeny.h"
#include "gyakorlas/futas.h"
#include "gyakorlas/vegrehajtas.h"
#include "kereses/allapot.h"
#include "kereses/kijelzo.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace szk {

class Memo;
class ValaszJelek;

class Vegrehajto : public QWidget {
  Q_OBJECT

 public:
  // The toggle goes into the title row's free left part, beside
  // "Gyakorlás"; `panelje(p)` gives the pane a search runs in. Holds wait
  // in `lepteto`.
  Vegrehajto(QWidget* ablak, Lepteto& lepteto, std::function<Memo*(Panel)> panelje);
  ~Vegrehajto() override;

  // The strip's least height, and its designed height now (it grows with
  // its feedback so that none is cut off).
  static constexpr int kMagassag = 84;
  int Magassag() const { return magassag_; }
  // At most this many steps of a command are asked.
  static constexpr std::size_t kLegfeljebb = 5000;

  bool Be() const { return be_; }
  // The strip and `masik`'s (the question strip's toggle) are never down
  // together: pressing one raises the other.
  void Kizar(QPushButton* masik);
  // Shows or hides the strip. Off ends an open step question, uncounted.
  void Bekapcsol(bool be);

  // Watches one command on its way to the display `tovabb` (the step
  // record): every command the window runs goes through one, so that the
  // exercise sees each command's own start, steps and end, and never the
  // replay's.
  class Figyelo : public Kijelzo {
   public:
    // `indit`: the command is a "Keress!" of `p`, else a "Tovább!".
    Figyelo(Vegrehajto& v, Kijelzo& tovabb, const KeresesiAllapot& a, Panel p = Panel::KMP,
            bool indit = true)
        : v_(v), tovabb_(tovabb), a_(a) {
      v_.ParancsSzamol(p, indit);
    }
    std::string Minta() override;
    Pillanatkep Szoveg(Panel panel) override;
    void Kijelol(Panel p, std::int32_t start, std::int32_t hossz) override {
      tovabb_.Kijelol(p, start, hossz);
    }
    void Kesleltet(int n) override;
    void Felirat(Panel panel, std::int32_t db) override;
    void TablaEpult(Panel p, const std::string& minta) override { tovabb_.TablaEpult(p, minta); }
    void Eltolas(Panel p, int bejegyzes) override { tovabb_.Eltolas(p, bejegyzes); }
    void Magyaraz(Panel panel, const Magyarazat& m) override;

   private:
    Vegrehajto& v_;
    Kijelzo& tovabb_;
    const KeresesiAllapot& a_;
    std::string minta_;
    int feliratok_ = 0;
    bool kerdes_ = false;  // the next step is asked once this one's pause began
    std::shared_ptr<void> feladat_;  // this command's exercise, if any
  };

  // `panel`'s text changed: its exercise ends, uncounted.
  void SzovegValtozott(Panel panel);
  // The window is closing: every hold ends at once.
  void Befejez();

  // A step question is open, for `NyitottPanel()`, the step expecting
  // `Vart()`. Valaszol answers it with a 1-based text position, as a click
  // on that character does; NemTudom gives it up.
  bool Nyitva() const { return nyitott_; }
  Panel NyitottPanel() const;
  std::int64_t Vart() const;
  void Valaszol(std::int64_t pozicio);
  void NemTudom();

  // Scores since the program started (or "Nullázás"): right steps of the
  // commands performed, and right guesses of the counts, per search.
  LepesPont VegrehajtasPont(Panel p) const { return vegre_[Index(p)]; }
  LepesPont SzamlalasPont(Panel p) const { return szaml_[Index(p)]; }
  // The last command's own steps: "Jó lépések: jo / osszes".
  LepesPont UtolsoParancs() const { return utolso_; }
  void Nullaz();

  // Shows `p`'s recorded run in the explanation panel; set by the window.
  std::function<void(Panel)> visszajatszas;
  ValaszJelek* Jelek(Panel p) const { return jelek_[Index(p)]; }

  QPushButton* btVegrehajtas;  // the toggle, the window's child
  QCheckBox* chLepesek;
  QLabel* lbLepes;
  QPushButton* btNemTudom;
  QPushButton* btVisszajatszas;
  QLabel* lbTipp;
  QLineEdit* edTipp;
  QLabel* lbPont;
  QLabel* lbVisszajelzes;

 signals:
  // A step question was asked and now holds its search.
  void lepesKerdezve();
  // A command the strip watched ended and its result is shown.
  void parancsVege();
  // The strip's designed height changed (Magassag()).
  void magassagValtozott(int magassag);
  // Scores changed.
  void pontValtozott();
  // A command performed, or a count guessed, as the student's result file
  // takes it.
  void probalkozas(const szk::Feladat& f);

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  struct Feladat;
  std::shared_ptr<Feladat> Kezd(Panel panel, const KeresesiAllapot& a, const std::string& minta,
                                const Pillanatkep& szoveg);
  // Whether the step made was foreseen and another is to be asked.
  bool Lepes(const std::shared_ptr<Feladat>& f, const Magyarazat& m);
  // The step to come asked: after the step made is shown, pane and panel.
  void Kovetkezo(const std::shared_ptr<Feladat>& f);
  // Counts the pane's commands since its last "Keress!" (0 for that one).
  void ParancsSzamol(Panel p, bool indit) { parancs_[Index(p)] = indit ? 0 : parancs_[Index(p)] + 1; }
  void Zar(const std::shared_ptr<Feladat>& f, std::int32_t db);
  void ParancsKezdodik();
  static int Index(Panel p) { return p == Panel::KMP ? 0 : 1; }
  void Kerdez(const std::shared_ptr<Feladat>& f);
  void Lezar(std::optional<std::int64_t> valasz);
  void Vege(const QString& miert);
  void Kiir(const QString& szoveg);
  void Mutat();
  void PontotMutat();
  void Igazit();

  Lepteto& lepteto_;
  std::function<Memo*(Panel)> panelje_;
  bool be_ = false, vege_ = false, nyitott_ = false;
  bool megelozve_ = false;  // the last exercise was overtaken by a command
  bool elnyelt_ = false;  // a press in a pane was taken; its release is too
  int magassag_ = kMagassag;
  std::shared_ptr<Feladat> feladat_;  // the command watched now
  ValaszJelek* jelek_[2];
  LepesPont vegre_[2], szaml_[2], utolso_;
  std::optional<Panel> utolsoPanel_;  // the last command's, for the replay
  int parancs_[2] = {0, 0};  // the command running on each pane: 0 "Keress!", i the i-th "Tovább!"
};

}  // namespace szk
