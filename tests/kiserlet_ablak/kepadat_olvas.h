// Reading back what an exported picture says about itself: an SVG's title
// and description, and the dark pixels of a PNG's caption line.
#pragma once

#include <QByteArray>
#include <algorithm>
#include <QImage>
#include <QString>
#include <QXmlStreamReader>

namespace {

// The text of the SVG's first `elem` element (title, desc).
QString SvgElem(const QByteArray& svg, const QString& elem) {
  QXmlStreamReader r(svg);
  while (!r.atEnd())
    if (r.readNext() == QXmlStreamReader::StartElement && r.name() == elem) return r.readElementText();
  return {};
}

// The SVG without its title and description: what is drawn.
QByteArray SvgRajz(QByteArray svg) {
  for (const char* e : {"title", "desc"}) {
    const qsizetype a = svg.indexOf(QByteArray("<") + e + '>');
    const qsizetype b = svg.indexOf(QByteArray("</") + e + '>');
    if (a >= 0 && b > a) svg.remove(a, b - a);
  }
  return svg;
}

// Near-black pixels in the image's bottom `magas` rows: the caption's text.
int AljaSotet(const QImage& kep, int magas) {
  const QImage k = kep.convertToFormat(QImage::Format_RGB32);
  int db = 0;
  for (int y = std::max(0, k.height() - magas); y < k.height(); ++y)
    for (int x = 0; x < k.width(); ++x)
      if (qGray(k.pixel(x, y)) < 90) ++db;
  return db;
}

}  // namespace
