// "Billentyűk": the window's keys in one table (F1), the same table as
// the README's and the manual page's.
#pragma once

#include <QDialog>
#include <QString>
#include <vector>

namespace szk {

// One row: the keys and what they do, in the interface's language.
struct BillentyuSor {
  QString billentyu, hatas;
};
// Every key of the window, grouped as the table shows them.
std::vector<BillentyuSor> Billentyuk();

class BillentyuSugo : public QDialog {
 public:
  // A window of its own beside `ablak`; Escape or F1 closes it.
  explicit BillentyuSugo(QWidget* ablak);

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void showEvent(QShowEvent* e) override;
};

}  // namespace szk
