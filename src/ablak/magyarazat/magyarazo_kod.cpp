/*
 * Draws the pseudocode itself, numbering lines from 1, highlighting the step's line and marking
 * the lines listed in utana. Beallit repaints only on a change, and drops the cached font only
 * when the lines change. Betu picks the font when painting and caches it against the width it was
 * chosen for.
 */
#include "ablak/magyarazat/magyarazo_kod.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "ablak/alap/vetites.h"

namespace szk {

KodNezet::KodNezet(QWidget* szulo) : QWidget(szulo) {
  setObjectName(QStringLiteral("kdKod"));
  setAccessibleName(tr("Pszeudokód"));
  setFocusPolicy(Qt::StrongFocus);  // so a screen reader user can reach it
}

void KodNezet::Beallit(const QStringList& sorok, int kiemelt, const std::vector<int>& utana) {
  // Nothing to repaint when the step shows the same lines and marks.
  if (sorok == sorok_ && kiemelt == kiemelt_ && utana == utana_) return;
  // −1 never equals a width, so the next Betu call measures again.
  if (sorok != sorok_) betuSzeles_ = -1;
  sorok_ = sorok;
  kiemelt_ = kiemelt;
  utana_ = utana;
  update();
}

QSize KodNezet::sizeHint() const {
  // The longer of the two codes at full size: the controls below keep
  // their places whichever is shown.
  return {300, 16 * QFontMetrics(font()).lineSpacing() + 4};
}

QFont KodNezet::Betu() const {
  if (betuSzeles_ == width()) return betu_;
  betuSzeles_ = width();
  betu_ = font();
  // Shrinks the font one pixel at a time from its pixel size until the longest line plus the
  // number column fits, stopping at 8 even if nothing fits. If the font is set in points,
  // pixelSize() is −1, the loop does not run, and the font stays as it is.
  for (int px = font().pixelSize(); px >= 8; --px) {
    betu_.setPixelSize(px);
    const QFontMetrics fm(betu_);
    int leghosszabb = 0;
    for (const QString& k : sorok_) leghosszabb = std::max(leghosszabb, fm.horizontalAdvance(k));
    if (leghosszabb + fm.horizontalAdvance(QStringLiteral("▶16 ")) + 4 <= width()) break;
  }
  return betu_;
}

void KodNezet::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QFont f = Betu();
  p.setFont(f);
  const QFontMetrics fm(f);
  // Rows are spaced by the unshrunk font's line spacing, so the drawn height matches sizeHint
  // whatever font fits.
  const int sm = QFontMetrics(font()).lineSpacing();
  const int szam = fm.horizontalAdvance(QStringLiteral("▶16 "));
  const bool vetites = Vetitve(this);  // a stronger line for a projector
  for (int s = 1; s <= sorok_.size(); ++s) {
    const QRect r(0, 2 + (s - 1) * sm, width(), sm);
    const bool mellek = std::find(utana_.begin(), utana_.end(), s) != utana_.end();
    if (s == kiemelt_)
      p.fillRect(r, vetites ? QColor(0xff, 0xb0, 0x00) : QColor(0xff, 0xe0, 0x8a));
    else if (mellek) p.fillRect(r, QColor(0xe8, 0xf1, 0xfa));
    p.setPen(palette().color(QPalette::WindowText));
    const QString jel = s == kiemelt_ ? QStringLiteral("▶") : mellek ? QStringLiteral("›") : QString();
    p.drawText(r.adjusted(0, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("%1%2").arg(jel, 1).arg(s, 2));
    p.drawText(r.adjusted(szam, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, sorok_[s - 1]);
  }
}

}  // namespace szk
