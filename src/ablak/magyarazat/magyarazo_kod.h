// The explanation panel's view of a search's pseudocode.
#pragma once

#include <QFont>
#include <QStringList>
#include <QWidget>
#include <vector>

namespace szk {

// The pseudocode, numbered, drawn line by line: the step's line on yellow
// with ▶, the lines of the events after it marked ›. Drawn directly, since
// a rich-text label would lay its table out again at every step.
class KodNezet : public QWidget {
  Q_OBJECT

 public:
  explicit KodNezet(QWidget* szulo = nullptr);
  void Beallit(const QStringList& sorok, int kiemelt, const std::vector<int>& utana);
  const QStringList& Sorok() const { return sorok_; }
  int Kiemelt() const { return kiemelt_; }
  const std::vector<int>& Utana() const { return utana_; }
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  QFont Betu() const;  // the widest that fits, from 11 pixels down to 8

  QStringList sorok_;
  int kiemelt_ = 0;
  std::vector<int> utana_;
  mutable int betuSzeles_ = -1;
  mutable QFont betu_;
};

}  // namespace szk
