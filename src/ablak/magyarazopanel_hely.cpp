// Where the explanation panel goes: beside the window, which grows by it.
#include <QScreen>
#include <algorithm>

#include "ablak/magyarazopanel.h"

namespace szk {

void PanelMutat(QWidget& ablak, MagyarazoPanel& panel, bool latszik) {
  constexpr int kAblakW = 660, kAblakH = 580, kPanelW = 400, kFelso = 35;
  if (!latszik) {
    panel.hide();
    ablak.resize(kAblakW, ablak.height());  // the height is the question strip's business
    return;
  }
  int w = kPanelW;
  QScreen* s = ablak.screen();
  const int keret = ablak.frameGeometry().width() - ablak.width();
  if (s) w = std::clamp(s->availableGeometry().width() - keret - kAblakW, 0, kPanelW);
  panel.setGeometry(kAblakW, kFelso, w, kAblakH - kFelso);
  panel.setVisible(w > 0);
  ablak.resize(kAblakW + w, ablak.height());
  if (s && ablak.isVisible()) {
    // Grown past the screen's right edge: moved left just enough.
    const QRect g = ablak.frameGeometry();
    const int jobb = g.left() + keret + kAblakW + w - 1;
    const int tul = jobb - s->availableGeometry().right();
    if (tul > 0) ablak.move(std::max(s->availableGeometry().left(), ablak.x() - tul), ablak.y());
  }
}

}  // namespace szk
