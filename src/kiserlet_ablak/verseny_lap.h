// The experiment window's race page: the pattern field's pattern over the
// chosen text (the upper pane's, a random one of the text set, or an
// example's), the two searches and the chosen variants side by side, one
// counted comparison a tick at the tempo; start, pause, one step and
// restart, and the lead in words (verseny_nezet.h).
#pragma once

#include <QStringList>
#include <QWidget>
#include <functional>
#include <string>

#include "kiserlet/verseny.h"
#include "kiserlet_ablak/forras.h"
#include "kiserlet_ablak/verseny_nezet.h"

class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTimer;

namespace szk {

struct KepAdat;

class VersenyLap : public QWidget {
  Q_OBJECT

 public:
  // `mag` gives the random texts' seed (the window's Mag field).
  VersenyLap(KiserletForras* forras, std::function<std::uint64_t()> mag, QWidget* szulo);

  QComboBox* cbVersenySzoveg;
  QComboBox* cbVersenyValtozat;  // no variant, or one of kValtozatok
  QSpinBox* sbVersenyTempo;  // ms a tick
  QPushButton* btVersenyIndit;
  QPushButton* btVersenySzunet;  // checkable
  QPushButton* btVersenyLepes;
  QPushButton* btVersenyUjra;
  QLabel* lbVerseny;             // the lead, or why there is no race
  VersenyNezet* nzVerseny;

  // Reads the pattern and the text and starts a new race (paused when the
  // pause button is down).
  void Indit();
  // The same race from its start.
  void Ujra();
  // One tick.
  void Lep();
  bool Van() const { return !nzVerseny->Futok().empty(); }
  bool PngMent(const QString& ut) const;
  bool SvgMent(const QString& ut) const;

 signals:
  void allapot();  // a race was set up or ended

 private:
  void Ora();  // the timer's tick
  void Gombok();
  KepAdat Adat() const;

  KiserletForras* forras_;
  std::function<std::uint64_t()> mag_;
  QTimer* tmVerseny_;
  QString szovegNev_;
  std::string minta_;
  std::uint64_t futoMag_ = 1;
  int szovegIndex_ = 0;  // its place in cbVersenySzoveg
  QStringList futoValtozatok_;  // the variants raced, by their CSV names  // the seed of the random text raced
};

}  // namespace szk
