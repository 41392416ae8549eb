/*
 * Writes result files and names them. FeladatHozzafuz reads the existing file or starts a new one,
 * appends the attempt and rewrites the whole file through EgeszenIr, which turns FajltIr's
 * MentesiHiba into an EredmenyHiba. EredmenyFajlNev builds the name from the lesson or the date,
 * plus the student's identifier.
 */
#include "eredmeny/iras.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "szovegbe/mentes.h"

namespace szk {
namespace {

struct T {
  Q_DECLARE_TR_FUNCTIONS(szk::Eredmeny)
};

}  // namespace

void EgeszenIr(const QString& ut, const QByteArray& tartalom) {
  try {
    FajltIr(ut, tartalom);
  } catch (const MentesiHiba& h) {
    throw EredmenyHiba(ut, T::tr("nem írható: %1").arg(h.miert()));
  }
}

Eredmeny FeladatHozzafuz(const QString& ut, const Tanulo& tanulo, const LeckeAdat& lecke,
                         const Feladat& feladat, const QDateTime& most) {
  QDateTime ido = most;
  // Drops everything below the second, since the written times carry none.
  ido.setTime(QTime(most.time().hour(), most.time().minute(), most.time().second()));
  Eredmeny e;
  if (QFileInfo::exists(ut)) {
    e = EredmenyOlvas(ut);
    // Checked before anything changes, so another student's file is left untouched.
    if (e.tanulo.azonosito != tanulo.azonosito)
      throw EredmenyHiba(ut, T::tr("egy másik tanuló (%1) eredményei vannak benne").arg(e.tanulo.azonosito));
  } else {
    e.lecke = lecke;
    e.kezdet = ido;
  }
  e.tanulo = tanulo;
  e.vege = ido;
  e.feladatok.push_back(feladat);
  EgeszenIr(ut, EredmenyJson(e));
  return e;
}

QString EredmenyFajlNev(const Tanulo& tanulo, const QString& lecke, const QDate& nap) {
  const QString alap = lecke.isEmpty() ? nap.toString(Qt::ISODate) : QFileInfo(lecke).completeBaseName();
  QString azon = tanulo.azonosito.trimmed();
  for (QChar& c : azon)
    if (!(c.isLetterOrNumber() || c == u'@' || c == u'.' || c == u'-' || c == u'+')) c = u'_';
  return alap + QLatin1Char('_') + azon + QLatin1Char('.') + QLatin1String(kEredmenyKiterjesztes);
}

}  // namespace szk
