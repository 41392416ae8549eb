// "Gyakorlás": a window of its own with goals that the student meets by
// choosing a pattern and a text. "Ellenőrzés" runs both searches silently
// on them and says met or not met, with both searches' counts and how each
// count came about; every goal keeps its score since the program started
// (or the last "Nullázás"), and the summary can be copied or saved as text
// to hand in.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "eredmeny/eredmeny.h"
#include "gyakorlas/cel.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace szk {

class Memo;

// The scores of the main window's exercises since the program started (or
// "Nullázás"), per search, the upper first: right, and counted.
struct FeladatPontok {
  std::pair<int, int> elorejelzes[2], tabla[2], vegrehajtas[2], szamlalas[2];
};

class GyakorlasAblak : public QWidget {
  Q_OBJECT

 public:
  // A window of its own, `szulo`'s child; lists the built-in goals.
  explicit GyakorlasAblak(QWidget* szulo);

  // Replaces the list with these goals (ids unique, as CelokEllenoriz
  // checks), forgetting the scores.
  void Celok(std::vector<CelLeiras> celok);
  const std::vector<CelLeiras>& Celok() const { return celok_; }

  // Sets the student's pattern and text: the pattern field's characters,
  // the text as bytes.
  void Kitolt(const QString& minta, const std::string& szoveg);

  // Checks the chosen goal on the pattern and text; counts one attempt.
  void Ellenorzes();
  // Forgets every score, the main window's exercises' too.
  void Nullazas();

  // Where the main window's exercises' scores come from and what resets
  // them; set by the window. Without them only the goals are scored.
  std::function<FeladatPontok()> feladatPontok;
  std::function<void()> feladatNullazas;
  // Shows those scores again (done whenever the window is activated).
  void FeladatokFrissit();

  struct Pont {
    int probalkozas = 0, teljesult = 0;
    QString minta, szoveg;  // the last input that met the goal
  };
  const std::vector<Pont>& Pontok() const { return pontok_; }

  // The scores as plain text, a line per goal, to hand in.
  QString Osszegzes() const;
  void Masolas();
  // Saves the summary as UTF-8 text where the save dialog (or, when set,
  // mentesHelyett) says; nothing when it is cancelled.
  void Mentes();
  std::function<std::optional<QString>()> mentesHelyett;

  QListWidget* lwCelok;
  QLabel* lbCel;
  QLineEdit* edMinta;
  Memo* mmSzoveg;
  QPushButton* btAtvetel;  // takes the main window's pattern and upper text again
  QPushButton* btEllenorzes;
  QLabel* lbEredmeny;
  QPlainTextEdit* mmReszletek;
  QLabel* lbPont;
  QLabel* lbFeladatok;  // the main window's exercises, per kind and search
  QPushButton* btNullazas;
  QPushButton* btMasolas;
  QPushButton* btMentes;
  // The student and the class: who is practising, where the results go, and
  // the class's results (connected by the main window).
  QPushButton* btTanulo;
  QPushButton* btEredmenyMappa;
  QPushButton* btOsztaly;

 signals:
  // A goal checked, as the student's result file takes it.
  void probalkozas(const szk::Feladat& f);

 protected:
  bool event(QEvent* e) override;

 private:
  void CelValasztva(int i);
  void Frissit();

  std::vector<CelLeiras> celok_;
  std::vector<Pont> pontok_;
  QElapsedTimer ido_;  // since the goal was chosen or last checked
};

// The button that opens the window, top left in the title's row, and the
// window itself, made on first use and filled then from the main window's
// pattern field and upper pane.
class GyakorlasGomb : public QObject {
  Q_OBJECT

 public:
  GyakorlasGomb(QWidget* ablak, const QLineEdit& minta, const Memo& felso);

  QPushButton* btGyakorlas;
  // The window, or nullptr before the first opening.
  GyakorlasAblak* Ablak() const { return ablak_; }
  void Megnyit();

  // A lesson's own goals, listed after the built-in ones from now on (the
  // scores start again, unless the goals are the ones already listed); an
  // empty list leaves the built-in ones alone. Throws CelHiba when an id is
  // taken twice, and then changes nothing.
  void LeckeCeljai(std::vector<CelLeiras> celok);

  // Handed to the window when it is made (GyakorlasAblak's own).
  std::function<FeladatPontok()> feladatPontok;
  std::function<void()> feladatNullazas;
  // Called once the window is made, for the main window to connect it.
  std::function<void(GyakorlasAblak&)> keszult;

 private:
  std::vector<CelLeiras> Osszes() const;

  QWidget* szulo_;
  const QLineEdit& minta_;
  const Memo& felso_;
  GyakorlasAblak* ablak_ = nullptr;
  std::vector<CelLeiras> lecke_;
};

}  // namespace szk
