/*
 * Builds a lesson's GIFT quiz. Kerdes appends each question, escaping its title and text with
 * GiftVedett and giving the answer as a number, and the quoted pattern and texts pass through
 * GiftLathato. LeckeGift first asks both searches' comparison counts from Futtat. For a non-empty
 * pattern it then asks every KMPTabla entry, and the BMTabla entries of the pattern's distinct
 * bytes and of one byte the pattern lacks. One KeresesiAllapot serves both tables: KMPTablaKeszit
 * fills it before the KMP questions, BMTablaKeszit before the BM ones.
 */
#include "eredmeny/gift.h"

#include <QCoreApplication>
#include <memory>
#include <set>

#include "gyakorlas/futas.h"
#include "kereses/bm.h"
#include "kereses/kmp.h"
#include "mondatok/magyarazatszoveg.h"

namespace szk {
namespace {

// Exists only to give tr() the szk::Gift translation context.
struct T {
  Q_DECLARE_TR_FUNCTIONS(szk::Gift)
};

// The bytes made readable and set in Hungarian quotation marks; used for the pattern and for both
// panes' texts.
QString Idezve(const std::string& b) { return T::tr("„%1”").arg(GiftLathato(b)); }

// A blank line goes before every question but the first, since ki is empty only until one is
// written. The answer follows "#", which GIFT reads as a numeric answer.
void Kerdes(QByteArray& ki, const QString& cim, const QString& szoveg, std::int64_t valasz) {
  if (!ki.isEmpty()) ki += '\n';
  ki += "::" + GiftVedett(cim).toUtf8() + ":: " + GiftVedett(szoveg).toUtf8() + " {#" +
        QByteArray::number(valasz) + "}\n";
}

}  // namespace

QString GiftVedett(const QString& s) {
  QString ki;
  ki.reserve(s.size() + 8);
  // A special character gets a backslash before it, so "a:b" becomes "a\:b".
  for (const QChar c : s) {
    if (c == u'~' || c == u'=' || c == u'#' || c == u'{' || c == u'}' || c == u':' || c == u'\\')
      ki += u'\\';
    ki += c;
  }
  return ki;
}

QString GiftLathato(const std::string& bajtok) {
  QString ki;
  // With "CR" as the name of byte 13, the bytes a, CR, b give "a CR b", while "ab" stays "ab". No
  // space comes before the first item.
  bool nev = false;  // the last one written was a name
  for (const char c : bajtok) {
    const QString l = Lathato(static_cast<unsigned char>(c));
    const bool hosszu = l.size() > 1;
    if (!ki.isEmpty() && (hosszu || nev)) ki += u' ';
    ki += l;
    nev = hosszu;
  }
  return ki;
}

QByteArray LeckeGift(const Lecke& l) {
  QByteArray ki;
  const QString minta = Idezve(l.minta);
  const QString parancs =
      T::tr("Hány hasonlítást mutat a %1 keresés számlálója, ha a „Keress!” után addig "
            "nyomjuk a „Tovább!” gombot, amíg egy parancs nem talál semmit? Minta: %2, szöveg: %3");
  Kerdes(ki, QStringLiteral("KMP hasonlításszám"),
         parancs.arg(QStringLiteral("KMP"), minta, Idezve(l.kmp)), Futtat(l.minta, l.kmp).kmp.hasonlitas);
  Kerdes(ki, QStringLiteral("BM hasonlításszám"),
         parancs.arg(QStringLiteral("BM"), minta, Idezve(l.bm)), Futtat(l.minta, l.bm).bm.hasonlitas);
  // An empty pattern has no table entries, so only the two count questions are written.
  if (l.minta.empty()) return ki;

  const auto a = std::make_unique<KeresesiAllapot>();
  KMPTablaKeszit(*a, l.minta);
  // Entries 1 through the pattern's length are asked: a 3-byte pattern gives KMPTabla[1], [2] and
  // [3].
  for (std::size_t i = 1; i <= l.minta.size(); ++i)
    Kerdes(ki, QStringLiteral("KMPTabla[%1]").arg(i),
           T::tr("Mennyi a KMPTabla[%1] bejegyzés a(z) %2 mintához?").arg(i).arg(minta), a->KMPTabla[i]);
  BMTablaKeszit(*a, l.minta);
  std::set<unsigned char> volt;
  for (const char c : l.minta) {
    const auto b = static_cast<unsigned char>(c);
    // Each byte is asked once. For "keres" the second "e" is skipped, leaving questions for k, e,
    // r and s.
    if (!volt.insert(b).second) continue;
    Kerdes(ki, QStringLiteral("BMTabla[%1]").arg(int(b)),
           T::tr("Mennyi a BMTabla bejegyzése a(z) %1 karakterhez (bájtkód: %2) a(z) %3 mintához?")
               .arg(Idezve(std::string(1, c)))
               .arg(int(b))
               .arg(minta),
           a->BMTabla[b]);
  }
  // "többi": the entry of any byte the pattern lacks, other than the three
  // the table always gives 0; none when the pattern holds every byte.
  for (int b = 0; b < 256; ++b) {
    // The first byte value that passes stands for all the rest, and the break after it keeps this
    // to a single question.
    if (volt.contains(static_cast<unsigned char>(b)) || b == '-' || b == '\r' || b == '\n') continue;
    Kerdes(ki, QStringLiteral("BMTabla[többi]"),
           T::tr("Mennyi a BMTabla „többi” bejegyzése, a mintában nem szereplő karaktereké, a(z) "
                 "%1 mintához?")
               .arg(minta),
           a->BMTabla[std::size_t(b)]);
    break;
  }
  return ki;
}

}  // namespace szk
