// What a top-level window does once, when it first shows: it centres
// itself on its screen's free area and, after its first paint, gives its
// close button the stock glyph, whose search in the icon theme costs as
// much as the rest of the window and so follows the first paint instead
// of delaying it.
#pragma once

#include <QObject>

class QAbstractButton;
class QWidget;

namespace szk {

class ElsoKep : public QObject {
 public:
  // Watches `ablak`; `bezaro` gets the glyph.
  ElsoKep(QWidget* ablak, QAbstractButton* bezaro);

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  QWidget* ablak_;
  QAbstractButton* bezaro_;
  bool kozepre_ = true;
  bool ikonVar_ = true;
};

}  // namespace szk
