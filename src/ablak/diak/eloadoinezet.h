// "Előadói nézet": the teacher's own window while the slides are projected:
// the slide's number, the elapsed time, the current slide's teacher note and
// the next slide's title. With two screens it opens on the one the main
// window is not on; with one it is a window of its own to place.
#pragma once

#include <QElapsedTimer>
#include <QWidget>

class QLabel;
class QTimer;

namespace szk {

class EloadoiNezet : public QWidget {
  Q_OBJECT

 public:
  // A window of its own, owned by `ablak` (the main window), hidden.
  explicit EloadoiNezet(QWidget* ablak);

  QLabel* lbSzam;
  QLabel* lbIdo;
  QLabel* lbJegyzet;
  QLabel* lbKovetkezo;

  // Opens (or raises) the window, on the other screen when there is one;
  // the time counts from the first opening.
  void Megnyit();
  // The slide `szam` of `db` (0: none), its note and the next one's title
  // (empty: this is the last).
  void Mutat(int szam, int db, const QString& jegyzet, const QString& kovetkezo);

 private:
  void Ido();

  QWidget* ablak_;
  QElapsedTimer ora_;
  QTimer* tik_;
};

}  // namespace szk
