// The experiment window's page for the picture of a run (futaskep_nezet.h):
// which pane's text, which variant beside the two searches, and "Rajzol".
// It reads the pattern field and the pane's text through the experiment
// source when "Rajzol" is pressed; while it shows, it looks a few times a
// second at the step the explanation panel shows of that pane and circles
// it in that pane's search's strip (the pane's own search ran over the
// very text drawn; the other pane's steps lie in another text).
#pragma once

#include <QWidget>
#include <string>

#include "kiserlet_ablak/forras.h"
#include "kiserlet_ablak/futaskep_nezet.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTimer;

namespace szk {

struct KepAdat;

class FutasKepLap : public QWidget {
  Q_OBJECT

 public:
  FutasKepLap(KiserletForras* forras, QWidget* szulo);

  QComboBox* cbKepPanel;     // the upper or the lower pane's text
  QComboBox* cbKepValtozat;  // no variant, or one of kValtozatok
  QPushButton* btRajzol;
  QLabel* lbKep;             // the pattern and what was drawn, or why not
  FutasKepNezet* nzFutasKep;

  // Draws the picture for the pattern and the chosen pane's text as they
  // are now.
  void Rajzol();
  // Whether a picture is drawn, and its exports; false when none is or the
  // file cannot be written.
  bool Van() const { return !nzFutasKep->Savok().empty(); }
  // `hiba`, when given, gets the reason of a failure.
  bool PngMent(const QString& ut, QString* hiba = nullptr) const;
  bool SvgMent(const QString& ut, QString* hiba = nullptr) const;
  // Looks at the explanation panel's step once (the timer calls it).
  void Jelol();

 signals:
  void rajzolva();

 protected:
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;

 private:
  // What the exports say of the picture: the pane, the pattern, the lengths.
  KepAdat Adat() const;

  KiserletForras* forras_;
  QTimer* tmJelol_;
  Panel rajzolt_ = Panel::KMP;  // the pane whose text is drawn
  std::string rajzoltMinta_;    // and the pattern, the text's length, the variant drawn
  qint64 rajzoltHossz_ = 0;
  int rajzoltValtozat_ = 0;
};

}  // namespace szk
