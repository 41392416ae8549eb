// What an exported picture says about itself: its title, a caption line in
// the interface language drawn under the picture, and a few fields under
// fixed ASCII keys (like the CSV's column names) for a program to read. A
// PNG carries them as text chunks ("Title", "Description" and each field);
// an SVG as its title and description, the fields as "key: value" lines
// after the caption.
#pragma once

#include <QList>
#include <QPair>
#include <QRectF>
#include <QSize>
#include <QString>
#include <functional>

class QPainter;

namespace szk {

struct KepAdat {
  QString cim;
  QString felirat;  // empty: no caption line, the picture has the whole size
  QList<QPair<QString, QString>> mezok;
  // The description: the caption, then each field on a line of its own.
  QString Leiras() const;
};

// Draws the picture into the painter's area `hely`.
using KepRajzolo = std::function<void(QPainter& p, const QRectF& hely)>;

// Writes a PNG of `meret` logical pixels at `arany` device pixels each: the
// picture above the caption line, the caption, and the text chunks, through
// szovegbe/mentes.h. False when the file cannot be written (an earlier file
// stays as it was), `hiba` then getting the message.
bool KepPngKiir(const QString& ut, QSize meret, qreal arany, const KepAdat& adat,
                const KepRajzolo& rajzol, QString* hiba = nullptr);
// Likewise an SVG of `meret`.
bool KepSvgKiir(const QString& ut, QSize meret, const KepAdat& adat, const KepRajzolo& rajzol,
                QString* hiba = nullptr);

}  // namespace szk
