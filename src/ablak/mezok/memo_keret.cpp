// The frame round the steps' highlight under the projector contrast: the
// colour alone washes out on a projector, a thick dark frame does not.
#include <QPainter>
#include <QTextBlock>
#include <QTextLayout>
#include <algorithm>

#include "ablak/mezok/memo.h"
#include "ablak/alap/vetites.h"

namespace szk {

void Memo::KeretRajzol(int dokTol, int dokIg) {
  const int vastag = KeretVastag(this);
  if (vastag <= 0 || dokTol >= dokIg) return;
  QPainter p(viewport());
  p.setPen(QPen(KeretSzin(), vastag, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.setBrush(Qt::NoBrush);
  // A selected break is drawn as its bytes' names after the line's end
  // (paintEvent); the frame takes in the widest of them.
  QFont kicsi = font();
  kicsi.setPixelSize(std::max(7, kicsi.pixelSize() > 0 ? kicsi.pixelSize() * 3 / 4 : 9));
  const qreal tores = QFontMetricsF(kicsi).horizontalAdvance(QStringLiteral("CR LF")) + 2;
  const QPointF eltolas = contentOffset();
  for (QTextBlock b = firstVisibleBlock(); b.isValid(); b = b.next()) {
    const QRectF doboz = blockBoundingGeometry(b).translated(eltolas);
    if (doboz.top() > viewport()->height()) break;
    const int eleje = b.position(), vege = b.position() + b.length() - 1;  // vege: the break
    if (vege < dokTol) continue;
    if (eleje >= dokIg) break;
    const QTextLayout* l = b.layout();
    for (int i = 0; l && i < l->lineCount(); ++i) {
      const QTextLine s = l->lineAt(i);
      const int sTol = eleje + s.textStart(), sIg = sTol + s.textLength();
      const int tol = std::max(dokTol, sTol), ig = std::min(dokIg, sIg);
      const bool torestIs = i == l->lineCount() - 1 && dokTol <= vege && dokIg > vege && b.next().isValid();
      if (tol >= ig && !torestIs) continue;
      const qreal x1 = s.cursorToX(std::min(tol, sIg) - eleje);
      qreal x2 = s.cursorToX(std::max(tol, ig) - eleje);
      if (torestIs) x2 = std::max(x2, s.x() + s.naturalTextWidth()) + tores;
      const QRectF r(doboz.left() + x1, doboz.top() + s.y(), x2 - x1, s.height());
      p.drawRect(r);  // on the highlight's edge: half over it, half beside it
    }
  }
}

}  // namespace szk
