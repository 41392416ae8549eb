// The marks a question leaves in a pane: the right place boxed with a
// solid frame and "✓", a wrong answer's place with a dashed frame and "✗".
// Drawn over the pane's text without touching its selection, caret or
// bytes, so that a mark never moves what the user placed.
#pragma once

#include <QFont>
#include <QWidget>
#include <cstdint>
#include <optional>

namespace szk {

class Memo;

class ValaszJelek : public QWidget {
  Q_OBJECT

 public:
  // Over `memo`'s visible text; shows nothing until Mutat.
  explicit ValaszJelek(Memo* memo);

  // Marks the 1-based text position `helyes` as right and, when given and
  // different, `diake` as the student's wrong place. A position outside
  // the text gets no mark.
  void Mutat(std::int64_t helyes, std::optional<std::int64_t> diake);
  void Torol();

  std::optional<std::int64_t> Helyes() const { return helyes_; }
  std::optional<std::int64_t> Diake() const { return diake_; }
  // The signs' font: as large as the pane's own letters, so that they
  // read at 100 % too.
  QFont JelBetuje() const;
  // Where a mark is drawn, in the pane's viewport; empty when not shown.
  QRect Keret(std::int64_t pozicio) const;

 protected:
  void paintEvent(QPaintEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  Memo* memo_;
  std::optional<std::int64_t> helyes_, diake_;
};

}  // namespace szk
