// The picture of a run, drawn (kiserlet/futaskep.h): one strip per search
// (and the variant, if one is chosen), one above the other on a shared text
// axis, so that the same text position lines up in each. Across is the text
// position, down the pattern position (1 at the top); each comparison is a
// dot, green where the characters agreed, red where not, grey for a skip
// step; a faint line joins them in the order made, so that every shift is a
// jump to the right; each occurrence found is a yellow column. The step the
// explanation panel shows, when one is given, is circled in its search's
// strip. Under each strip's points a heat strip shows how many counts read
// each text position (the heat map's colours, kereses/hoterkep.h).
#pragma once

#include <QString>
#include <QWidget>
#include <optional>
#include <vector>

#include "kiserlet/futaskep.h"

class QPainter;

namespace szk {

class FutasKepNezet : public QWidget {
  Q_OBJECT

 public:
  explicit FutasKepNezet(QWidget* szulo = nullptr);

  // One strip: its title and its picture; `panel` when it is the search of
  // the pane whose text is drawn, for the circled step.
  struct Sav {
    QString cim;
    FutasKep kep;
    std::optional<Panel> panel;
  };
  // Replaces what is drawn.
  void Beallit(std::vector<Sav> savok);
  const std::vector<Sav>& Savok() const { return savok_; }

  // The step to circle: pane and (text position, pattern position); nothing
  // for none. Repaints only when it changed.
  void Jelol(std::optional<Panel> panel, std::int64_t p, std::int32_t j);
  std::optional<Panel> JeloltPanel() const { return jeloltPanel_; }
  std::int64_t JeloltP() const { return jeloltP_; }
  std::int32_t JeloltJ() const { return jeloltJ_; }

  // Draws the whole picture into `p` over `meret`: the widget, a PNG or an SVG.
  void Rajzol(QPainter& p, const QSize& meret) const;

  QSize sizeHint() const override { return {760, 420}; }

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  std::vector<Sav> savok_;
  std::optional<Panel> jeloltPanel_;
  std::int64_t jeloltP_ = 0;
  std::int32_t jeloltJ_ = 0;
};

}  // namespace szk
