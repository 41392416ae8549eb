/*
 * Resolves a designed face to a family that is installed and builds fonts from it. Csalad caches
 * every answer by designed name, misses included, so each face's candidate list is searched
 * against the installed families only once per process.
 */
#include "ablak/alap/betuk.h"

#include <QFontDatabase>
#include <QHash>
#include <QStringList>

namespace szk {

QString Csalad(const QString& tervezett) {
  static QHash<QString, QString> talalt;
  if (const auto it = talalt.constFind(tervezett); it != talalt.cend()) return *it;
  // One list for every question: each hasFamily() call would build it anew
  // and ask fontconfig for aliases besides.
  static const QStringList csaladok = QFontDatabase::families();
  QStringList jeloltek{tervezett};
  if (tervezett == QLatin1String("Book Antiqua"))
    jeloltek << QStringLiteral("P052") << QStringLiteral("TeX Gyre Pagella");
  else if (tervezett == QLatin1String("Courier New"))
    jeloltek << QStringLiteral("Liberation Mono");
  QString c = tervezett;
  for (const QString& j : jeloltek)
    if (csaladok.contains(j, Qt::CaseInsensitive)) {
      c = j;
      break;
    }
  talalt.insert(tervezett, c);
  return c;
}

QFont Betu(const QString& tervezett, int pixel, bool felkover) {
  QFont f(Csalad(tervezett));
  f.setPixelSize(pixel);
  f.setBold(felkover);
  // The hint follows the first letter: "Courier New" gets TypeWriter and "Book Antiqua" Serif,
  // which guides Qt's own substitution when no candidate was installed.
  f.setStyleHint(tervezett.startsWith(u'C') ? QFont::TypeWriter : QFont::Serif);
  return f;
}

}  // namespace szk
