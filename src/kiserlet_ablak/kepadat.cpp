#include "kiserlet_ablak/kepadat.h"

#include <QFontMetrics>
#include <QIODevice>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

#include "szovegbe/mentes.h"

namespace szk {

namespace {

// The caption line's height in `p`'s font; 0 without a caption.
int FeliratMagas(const QPainter& p, const KepAdat& adat) {
  return adat.felirat.isEmpty() ? 0 : QFontMetrics(p.font()).height() + 8;
}

// The picture over the size less the caption line, then the caption, cut
// with an ellipsis when the width is too small for it.
void Rajzol(QPainter& p, QSize meret, const KepAdat& adat, const KepRajzolo& rajzol) {
  p.fillRect(QRect(QPoint(0, 0), meret), Qt::white);
  const int sor = FeliratMagas(p, adat);
  p.save();
  rajzol(p, QRectF(0, 0, meret.width(), meret.height() - sor));
  p.restore();
  if (sor == 0) return;
  const QRect hely(8, meret.height() - sor, meret.width() - 16, sor);
  p.setPen(Qt::black);
  p.drawText(hely, Qt::AlignLeft | Qt::AlignVCenter,
             QFontMetrics(p.font()).elidedText(adat.felirat, Qt::ElideRight, hely.width()));
}

// Writes what `iro` makes to `ut`; false with the message in `hiba`.
bool Kiir(const QString& ut, QString* hiba, const std::function<bool(QIODevice&)>& iro) {
  try {
    FajltIr(ut, iro);
    return true;
  } catch (const MentesiHiba& h) {
    if (hiba) *hiba = h.uzenet();
    return false;
  }
}

}  // namespace

QString KepAdat::Leiras() const {
  QStringList sorok;
  if (!felirat.isEmpty()) sorok << felirat;
  for (const auto& [kulcs, ertek] : mezok) sorok << kulcs + QStringLiteral(": ") + ertek;
  return sorok.join(u'\n');
}

bool KepPngKiir(const QString& ut, QSize meret, qreal arany, const KepAdat& adat,
                const KepRajzolo& rajzol, QString* hiba) {
  QImage kep(meret * arany, QImage::Format_RGB32);
  kep.setDevicePixelRatio(arany);
  QPainter p(&kep);
  Rajzol(p, meret, adat, rajzol);
  p.end();
  kep.setText(QStringLiteral("Title"), adat.cim);
  if (!adat.felirat.isEmpty()) kep.setText(QStringLiteral("Description"), adat.felirat);
  kep.setText(QStringLiteral("Software"), QStringLiteral("Szövegkeresések"));
  for (const auto& [kulcs, ertek] : adat.mezok) kep.setText(kulcs, ertek);
  return Kiir(ut, hiba, [&](QIODevice& d) { return kep.save(&d, "PNG"); });
}

bool KepSvgKiir(const QString& ut, QSize meret, const KepAdat& adat, const KepRajzolo& rajzol,
                QString* hiba) {
  return Kiir(ut, hiba, [&](QIODevice& d) {
    QSvgGenerator svg;
    svg.setOutputDevice(&d);
    svg.setSize(meret);
    svg.setViewBox(QRect(QPoint(0, 0), meret));
    svg.setTitle(adat.cim);
    svg.setDescription(adat.Leiras());
    QPainter p;
    if (!p.begin(&svg)) return false;
    Rajzol(p, meret, adat, rajzol);
    return p.end();
  });
}

}  // namespace szk
