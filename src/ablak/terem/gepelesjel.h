// The mark of a text field that has the focus: typed keys go into it, and
// Space, B and the arrows are the field's, not the presenter's. A thick
// frame round the field (drawn on top of it, so nothing around it moves)
// says so from the back of the room; Escape leaves the field (eloado.h).
#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace szk {

class GepelesJel : public QObject {
 public:
  // Marks whichever text field of `ablak` (its panel too) has the focus.
  explicit GepelesJel(QWidget* ablak);

  // The field marked now; nullptr when none.
  QWidget* Jelolt() const;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void FokuszValtozott(QWidget* uj);

  QWidget* ablak_;
  QPointer<QWidget> mezo_;   // the marked field
  QPointer<QWidget> keret_;  // the frame drawn over it
};

}  // namespace szk
