// The heat map drawn over a pane: every character tinted by how many
// counted comparisons read it, in the heat map's colours (kereses/
// hoterkep.h), with a legend in the pane's corner and, apart, the counts
// that read no character ("szövegen kívül: 4"). Drawn over the text, as the
// answer marks are (valaszjel.h), so the pane's bytes, selection and caret
// stay as they are; a character's hint says how it was read.
#pragma once

#include <QRect>
#include <QWidget>
#include <cstdint>
#include <vector>

#include "kereses/hoterkep.h"

namespace szk {

class Memo;

class HoterkepReteg : public QWidget {
  Q_OBJECT

 public:
  // Over `memo`'s visible text; shows nothing until Mutat.
  explicit HoterkepReteg(Memo* memo);

  // Shows `terkep` (which must outlive the layer or the next Mutat) from
  // the next paint on; nullptr hides the layer.
  void Mutat(const Hoterkep* terkep);
  const Hoterkep* Terkep() const { return terkep_; }

  // The hint of the character at 1-based `P`: "3 hasonlítás (2 egyezés,
  // 1 eltérés)".
  QString Sugo(std::int64_t P) const;
  // The legend's line of the counts outside the text: "szövegen kívül: 4".
  QString Kivul() const;
  // Where character P's tint is drawn, in the viewport; empty when P is
  // not in view or outside the text.
  QRect Keret(std::int64_t P) const;
  // Repaints what changed when the counts of positions tol .. ig did: their
  // places in view and the legend. The rest of the pane is not painted again.
  void Frissit(std::int64_t tol, std::int64_t ig);

 protected:
  void paintEvent(QPaintEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  // The characters in view, worked out again only after a scroll, a resize
  // or an edit (a search step changes only the counts); and a character's
  // place, worked out when first needed.
  void Helyek();
  QRect Hely(std::int64_t P);
  QRect Jelmagyarazat() const;  // where the legend is drawn

  Memo* memo_;
  const Hoterkep* terkep_ = nullptr;
  bool helyekJok_ = false;
  std::int64_t elso_ = 0;       // the first character in view
  std::vector<QRect> helyek_;  // its place and the next ones' (null: not yet known)
};

}  // namespace szk
