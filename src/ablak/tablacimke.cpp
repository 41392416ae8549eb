/*
 * Builds the rich-text contents of the two shift-table labels. KMPTablaSzoveg and BMTablaSzoveg
 * each turn a Tabla into a list of items, with one item marked as emphasised, and hand them to
 * Osszerak through an item callback. Osszerak picks the run of items that fits the label's width,
 * growing outward from the emphasised item, and wraps the result in HTML. Lathato gives the
 * printable form of a single pattern byte for the BM items.
 */
#include "ablak/tablacimke.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <algorithm>

#include "szovegbe/kodlap.h"

namespace szk {
namespace {

// One label item: its text and whether it is drawn bold and red.
struct Elem {
  QString szoveg;
  bool kiemelt;
};

// Joins the `db` items that `elem(i)` gives after `fej`. When they do not
// fit `szelesseg` pixels, shows the run around item `kozep` with an ellipsis
// for each cut end. Only the shown run is measured, so a long table costs
// no more than a short one.
template <typename F>
QString Osszerak(const QString& fej, int db, int kozep, F&& elem, const QFont& betu,
                 int szelesseg) {
  QFont kover = betu;
  kover.setBold(true);
  const QFontMetrics fm(betu), fk(kover);
  // An item's width includes its following space. A bold item is measured with the bold metrics,
  // so emphasis does not make the run overflow.
  const auto szeles = [&](const Elem& e) {
    return (e.kiemelt ? fk : fm).horizontalAdvance(e.szoveg) + fm.horizontalAdvance(u' ');
  };
  const int pont = fm.horizontalAdvance(QStringLiteral(" …"));
  const int hely = szelesseg - fm.horizontalAdvance(fej);
  // The centre item is always shown, even when it alone is wider than the space; the loop below
  // only adds items around it.
  int tol = std::clamp(kozep, 0, std::max(0, db - 1)), ig = tol;  // shown: tol..ig
  int foglalt = db > 0 ? szeles(elem(tol)) : 0;
  // Each round first tries to grow one item to the right and then one to the left, until neither
  // fits. For example, take five 20 px items, centre 2, 10 px ellipses and 75 px of space. Item 3
  // fits (60 ≤ 75), item 1 does not (80), then item 4 fits (70), giving items 2..4 after a leading
  // ellipsis.
  for (bool halad = db > 0; halad;) {
    halad = false;
    for (const bool jobbra : {true, false}) {
      const int i = jobbra ? ig + 1 : tol - 1;
      if (i < 0 || i >= db) continue;
      const int w = szeles(elem(i));
      const int ujTol = jobbra ? tol : i, ujIg = jobbra ? i : ig;
      // An ellipsis is reserved for each end that would still be cut after adding item i.
      if (foglalt + w + (ujTol > 0 ? pont : 0) + (ujIg < db - 1 ? pont : 0) > hely) continue;
      foglalt += w;
      tol = ujTol;
      ig = ujIg;
      halad = true;
    }
  }
  QString ki = fej.toHtmlEscaped();
  if (tol > 0) ki += QStringLiteral(" …");
  for (int i = tol; db > 0 && i <= ig; ++i) {
    const Elem e = elem(i);
    ki += u' ';
    ki += e.kiemelt ? QStringLiteral("<b style=\"color:#b00000\">%1</b>").arg(e.szoveg.toHtmlEscaped())
                    : e.szoveg.toHtmlEscaped();
  }
  if (ig < db - 1) ki += QStringLiteral(" …");
  // "pre" keeps the separating spaces and stops the label from wrapping the run.
  return QStringLiteral("<span style=\"white-space:pre\">%1</span>").arg(ki);
}

}  // namespace

QString Lathato(unsigned char c) {
  switch (c) {
    case ' ': return QStringLiteral("␣");
    case '\r': return QStringLiteral("CR");
    case '\n': return QStringLiteral("LF");
    case '\t': return QStringLiteral("TAB");
    case 0xA0: return QStringLiteral("NBSP");
    case 0xAD: return QStringLiteral("SHY");
    default: break;
  }
  if (c < 0x20 || c == 0x7F || c == 0x81 || c == 0x83 || c == 0x88 || c == 0x90 || c == 0x98)
    return QStringLiteral("#%1").arg(int(c), 2, 16, QChar(u'0')).toUpper().replace(u'X', u'x');
  const char b = char(c);
  return Dekodol(QByteArrayView(&b, 1));
}

QString KMPTablaSzoveg(const Tabla& t, int kiemelt, const QFont& betu, int szelesseg) {
  const int m = int(t.ertekek.size());
  // The emphasised 1-based position becomes a 0-based centre item. Item i shows entry ertekek[i],
  // which is pattern position i+1.
  return Osszerak(
      QCoreApplication::translate("szk::Tablacimke", "KMPTabla:"), m, kiemelt > 0 ? kiemelt - 1 : 0,
      [&](int i) { return Elem{QString::number(t.ertekek[std::size_t(i)]), i + 1 == kiemelt}; },
      betu, szelesseg);
}

QString BMTablaSzoveg(const Tabla& t, int kiemelt, const QFont& betu, int szelesseg) {
  std::vector<unsigned char> kar;
  // Collects each distinct pattern byte once, in the order it first occurs.
  bool volt[256] = {};
  for (const char ch : t.minta) {
    const auto c = static_cast<unsigned char>(ch);
    if (!volt[c]) kar.push_back(c);
    volt[c] = true;
  }
  // A break or hyphen that stopped the search is shown though not in the
  // pattern, so the reader sees its 0.
  if (kiemelt >= 0 && !volt[kiemelt]) {
    if (kiemelt == '-' || kiemelt == '\r' || kiemelt == '\n') kar.push_back(static_cast<unsigned char>(kiemelt));
  }
  // The trailing "többi" item is emphasised for -1, and for an emphasised byte that is neither in
  // the pattern nor one of the three bytes added above.
  const bool tobbiKiemelt = kiemelt == -1 || (kiemelt >= 0 && !volt[kiemelt] && kiemelt != '-' &&
                                               kiemelt != '\r' && kiemelt != '\n');
  const int db = int(kar.size()) + 1;
  // The centre is the emphasised byte's item if it is listed, otherwise the "többi" item or the
  // first item.
  int kozep = tobbiKiemelt ? db - 1 : 0;
  for (int i = 0; i < int(kar.size()); ++i)
    if (kar[std::size_t(i)] == kiemelt) kozep = i;
  return Osszerak(
      QCoreApplication::translate("szk::Tablacimke", "BMTabla:"), db, kozep,
      [&](int i) {
        if (i == db - 1)
          return Elem{QCoreApplication::translate("szk::Tablacimke", "többi:%1").arg(t.minta.size()),
                      tobbiKiemelt};
        const unsigned char c = kar[std::size_t(i)];
        // The entry is looked up by byte code, so ertekek must hold 256 entries here.
        return Elem{QStringLiteral("%1:%2").arg(Lathato(c)).arg(t.ertekek[c]), c == kiemelt};
      },
      betu, szelesseg);
}

}  // namespace szk
