// "Véletlen szöveg…": a random pattern and text for both panes, with the
// alphabet, the lengths, the breaks, the planted copies and the seed set
// in a small dialog. The seed is shown and can be typed, so that a class
// can share a case.
#pragma once

#include <QDialog>

#include "peldak/veletlen.h"

class QCheckBox;
class QLineEdit;
class QSpinBox;

namespace szk {

class VeletlenDialogus : public QDialog {
  Q_OBJECT

 public:
  // Starts from `b`.
  VeletlenDialogus(QWidget* szulo, const VeletlenBeallitas& b);

  QSpinBox* sbAbc;
  QCheckBox* cbEkezetes;
  QCheckBox* cbSortores;
  QSpinBox* sbSzoveg;
  QSpinBox* sbMinta;
  QCheckBox* cbBeultet;
  QLineEdit* edMag;

  // What the dialog's fields say now.
  VeletlenBeallitas Beallitas() const;
};

}  // namespace szk
