// The slide strip: while a lesson with slides is open, under the window
// (where the lesson's strip would be), the slide's number ("3 / 12") between
// ◀ and ▶, its title and its class text, and the slide's question with its
// answer field or choices, its feedback and the score. The window grows by
// it while it shows.
#pragma once

#include <QWidget>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace szk {

class AlsoSavok;

class DiaSav : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kMagassag = 126;

  // A child of `ablak`, hidden; registered with the window's strips
  // `savok`, under those before it.
  DiaSav(QWidget* ablak, AlsoSavok& savok);

  QToolButton* btElozo;      // ◀
  QToolButton* btKovetkezo;  // ▶
  QLabel* lbSzam;            // "3 / 12"
  QLabel* lbCim;
  QLabel* lbSzoveg;
  QPushButton* btFelvetel;  // "Dia felvétele"
  // The question: its text, the number field with its button, a button a
  // choice, "Nem tudom", the feedback and the score.
  QLabel* lbKerdes;
  QLineEdit* edValasz;
  QPushButton* btValasz;
  std::vector<QPushButton*> btLehetosegek;
  QPushButton* btNemTudom;
  QLabel* lbVisszajelzes;
  QLabel* lbPont;

  // Shows slide `szam` of `db` (from 1); hides the strip for db 0.
  void Mutat(int szam, int db, const QString& cim, const QString& szoveg);
  // The question's controls: a number (szam), a click or a number (hely),
  // or the choices; none when `kerdes` is empty.
  void Kerdez(const QString& kerdes, bool szam, const std::vector<QString>& lehetosegek);
  // The question answered: its controls off, `visszajelzes` shown.
  void Valaszolt(const QString& visszajelzes, bool jo);
  void Pont(int jo, int osszes);

 private:

  AlsoSavok& savok_;
};

}  // namespace szk
