/*
 * Turns the lesson's "celok" array into goal descriptions and back. CelokBol flattens each JSON
 * object into key and string pairs, with "minta" as Windows-1250 bytes and whole numbers as
 * decimal text, and hands them to CelBeolvas. It then checks the ids against the built-in goals.
 * Every fault becomes a LeckeHiba naming the file, the goal's number from 1 and the key. CelokJson
 * goes the other way from CelMezokbe's pairs, one compact object per line.
 */
#include "lecke/belso/celok.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QVariant>
#include <cmath>

#include "lecke/lecke.h"
#include "szovegbe/fajlnev.h"
#include "szovegbe/kodlap.h"

namespace szk::lecke {
namespace {

// Gives tr() the szk::Lecke context, so these messages translate together with the lesson's other
// ones.
struct T {
  Q_DECLARE_TR_FUNCTIONS(szk::Lecke)
};

// Never returns: it wraps the fault in the lesson's open-error message, with the file name as
// FajlnevMutat shows it, so a call to it can end a branch or a switch case.
[[noreturn]] void Hibas(const QString& ut, const QString& hiba) {
  throw LeckeHiba(T::tr("A lecke nem nyitható meg (%1): %2").arg(FajlnevMutat(ut), hiba));
}

// Keys whose values are whole numbers in the file.
bool Szamos(const std::string& k) {
  // Used only when writing: these keys' string values go back out as JSON numbers, and every other
  // key goes out as a string.
  return k == "szam" || k == "szoveg_min" || k == "szoveg_max" || k == "minta_min" ||
         k == "minta_max";
}

}  // namespace

std::vector<CelLeiras> CelokBol(const QJsonObject& o, const QString& ut) {
  const QString kulcs = QStringLiteral("celok");
  // With no key there are no own goals, and the built-in goals are then not checked here either.
  if (!o.contains(kulcs)) return {};
  const QJsonValue v = o.value(kulcs);
  if (!v.isArray()) Hibas(ut, T::tr("a „celok” értéke a célok tömbje legyen"));
  std::vector<CelLeiras> celok;
  const QJsonArray t = v.toArray();
  for (qsizetype i = 0; i < t.size(); ++i) {
    const qsizetype hanyadik = i + 1;
    if (!t[i].isObject()) Hibas(ut, T::tr("a „celok” %1. eleme nem objektum").arg(hanyadik));
    const QJsonObject c = t[i].toObject();
    CelMezok mezok;
    for (auto it = c.begin(); it != c.end(); ++it) {
      const std::string k = it.key().toStdString();
      const QJsonValue e = it.value();
      const double d = e.toDouble();
      // A whole number in the file is read as the 64-bit integer it says,
      // never through a double, which would round one over 2^53.
      const QVariant egesz = e.toVariant();
      // The pattern is stored as its Windows-1250 bytes. A character that does not come back
      // unchanged through Kodol and Dekodol has no byte there, so the goal is refused.
      if (e.isString() && k == "minta") {
        const QByteArray b = Kodol(e.toString());
        if (Dekodol(b) != e.toString())
          Hibas(ut, T::tr("a „celok” %1. elemének mintájában olyan karakter van, amely "
                          "nincs meg a Windows-1250 kódlapon")
                        .arg(hanyadik));
        mezok.emplace_back(k, b.toStdString());
      } else if (e.isString()) {
        mezok.emplace_back(k, e.toString().toStdString());
      } else if (e.isDouble() && egesz.typeId() == QMetaType::LongLong) {
        mezok.emplace_back(k, std::to_string(egesz.toLongLong()));
      } else if (e.isDouble() && d == std::floor(d) && std::abs(d) < 9e15) {
        mezok.emplace_back(k, std::to_string(static_cast<long long>(d)));
      } else {
        Hibas(ut, T::tr("a „celok” %1. elemében a „%2” értéke nem szöveg és nem egész szám")
                      .arg(hanyadik)
                      .arg(it.key()));
      }
    }
    // CelBeolvas judges the pairs. Each kind of CelHiba becomes its own message with the goal's
    // number, and because Hibas ends each case, the switch needs no break.
    try {
      celok.push_back(CelBeolvas(mezok));
    } catch (const CelHiba& h) {
      const QString k = QString::fromStdString(h.kulcs());
      switch (h.ok()) {
        case CelHiba::Ok::Hianyzik:
          Hibas(ut, T::tr("a „celok” %1. eleméből hiányzik ez a kulcs: „%2”").arg(hanyadik).arg(k));
        case CelHiba::Ok::Ismeretlen:
          Hibas(ut, T::tr("a „celok” %1. elemében ismeretlen kulcs: „%2”").arg(hanyadik).arg(k));
        default:
          Hibas(ut, T::tr("a „celok” %1. elemében a „%2” értéke nem megfelelő: „%3”")
                        .arg(hanyadik)
                        .arg(k, QString::fromStdString(h.ertek())));
      }
    }
  }
  try {
    // Listed after the built-in goals: no id of theirs either.
    std::vector<CelLeiras> mind = BeepitettCelok();
    mind.insert(mind.end(), celok.begin(), celok.end());
    // A CelHiba from CelokEllenoriz is read as a repeated id, and its ertek is the id the message
    // shows.
    CelokEllenoriz(mind);
  } catch (const CelHiba& h) {
    Hibas(ut, T::tr("a „celok” között két cél azonosítója is „%1”")
                  .arg(QString::fromStdString(h.ertek())));
  }
  // Only the file's own goals are returned; the built-in goals served only for the id check.
  return celok;
}

// Each goal becomes one compact object on its own line, four spaces in, and the closing bracket
// sits two spaces in for a top-level key. No goals give an opening bracket, a newline, two spaces
// and the closing bracket.
QByteArray CelokJson(const std::vector<CelLeiras>& celok) {
  QByteArray ki = "[";
  for (std::size_t i = 0; i < celok.size(); ++i) {
    QJsonObject o;
    for (const auto& [k, e] : CelMezokbe(celok[i])) {
      const QString kulcs = QString::fromStdString(k);
      // Numeric keys' strings are read back with stoll and inserted as qint64 rather than as
      // double, so a value over 2^53 stays exact. "minta" goes back from its Windows-1250 bytes to
      // text.
      if (Szamos(k))
        o.insert(kulcs, qint64(std::stoll(e)));
      else if (k == "minta")
        o.insert(kulcs, Dekodol(QByteArrayView(e)));
      else
        o.insert(kulcs, QString::fromStdString(e));
    }
    // The comma goes before every goal but the first.
    ki += i ? ",\n    " : "\n    ";
    ki += QJsonDocument(o).toJson(QJsonDocument::Compact);
  }
  ki += "\n  ]";
  return ki;
}

}  // namespace szk::lecke
