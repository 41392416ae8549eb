/*
 * Reads and writes a whole lesson file. LeckeOlvas loads the bytes within a size limit, and
 * LeckeBol parses them, checks the format version before anything else and fills a Lecke from its
 * keys. Its helpers leave defaults for missing keys and throw LeckeHiba naming the file for wrong
 * values. LeckeJson writes the lesson back using Ir's escaping. LeckeIr refuses to save a lesson
 * whose texts or file size a later reading would refuse, and only then hands the bytes to FajltIr.
 */
#include "lecke/lecke.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <cmath>

#include "kereses/szoveg.h"
#include "lecke/belso/celok.h"
#include "szovegbe/betoltes.h"
#include "szovegbe/fajlnev.h"
#include "szovegbe/mentes.h"
#include "szovegbe/kodlap.h"

namespace szk {
namespace {

// Gives these messages the szk::Lecke translation context that the slide and goal readers also
// use.
struct T {
  Q_DECLARE_TR_FUNCTIONS(szk::Lecke)
};

// The key holding the format version, which is checked first when reading and written first when
// saving.
const QString kVerzioKulcs = QStringLiteral("szovegkeresesek-lecke");

// A lesson file holds at most four times a loadable text: room for two
// panes of accented letters.
constexpr qint64 kMaxLeckeFajl = 4 * kMaxFajl;

[[noreturn]] void Hibas(const QString& ut, const QString& hiba) {
  throw LeckeHiba(T::tr("A lecke nem nyitható meg (%1): %2").arg(FajlnevMutat(ut), hiba));
}

// A value as the file writes it, for a message.
QString Irva(const QJsonValue& v) {
  // QJsonDocument holds only an object or an array, so the value is wrapped under the key x and
  // the wrapper is cut off. For "abc" the text is {"x":"abc"}, 11 characters long, and mid(5, 5)
  // leaves "abc" with its quotes.
  QJsonObject o{{QStringLiteral("x"), v}};
  QString s = QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
  return s.mid(5, s.size() - 6);  // {"x":…}
}

// The integer `kulcs` holds, within [tol, ig].
std::optional<int> Egesz(const QJsonObject& o, const QString& kulcs, int tol, int ig,
                         const QString& ut) {
  if (!o.contains(kulcs)) return std::nullopt;
  const QJsonValue v = o.value(kulcs);
  const double d = v.toDouble(-1);
  if (!v.isDouble() || d != std::floor(d) || d < tol || d > ig)
    Hibas(ut, T::tr("a „%1” értéke %2 és %3 közötti egész szám legyen, nem %4")
                  .arg(kulcs)
                  .arg(tol)
                  .arg(ig)
                  .arg(Irva(v)));
  return int(d);
}

std::optional<QString> Szoveg(const QJsonObject& o, const QString& kulcs, const QString& ut) {
  if (!o.contains(kulcs)) return std::nullopt;
  const QJsonValue v = o.value(kulcs);
  // A missing key gives nothing, leaving the default to the caller. Any other JSON type is
  // refused, with its value as the file writes it.
  if (!v.isString()) Hibas(ut, T::tr("a „%1” értéke nem szöveg, hanem %2").arg(kulcs, Irva(v)));
  return v.toString();
}

// The bytes of text `kulcs`, one a character, at most `max` of them.
std::optional<std::string> Bajtok(const QJsonObject& o, const QString& kulcs, qint64 max,
                                  const QString& ut) {
  const auto s = Szoveg(o, kulcs, ut);
  if (!s) return std::nullopt;
  const QByteArray b = Kodol(*s);
  if (Dekodol(b) != *s) {
    // The first character with no byte of its own.
    qsizetype i = 0, hanyadik = 1;
    // i counts UTF-16 units and hanyadik counts characters. A surrogate pair moves i by 2 but
    // hanyadik by 1, so the message counts characters as a reader sees them.
    for (;; ++hanyadik) {
      const qsizetype n = s->at(i).isHighSurrogate() && i + 1 < s->size() ? 2 : 1;
      const QStringView c = QStringView(*s).mid(i, n);
      if (Dekodol(Kodol(c)) != c) break;
      i += n;
    }
    const char32_t kod = QStringView(*s).mid(i).toUcs4().value(0);
    Hibas(ut, T::tr("a „%1” %2. karaktere (U+%3) nincs meg a Windows-1250 kódlapon")
                  .arg(kulcs)
                  .arg(hanyadik)
                  .arg(QString::number(uint(kod), 16).toUpper().rightJustified(4, u'0')));
  }
  // The limit is checked on the encoded bytes, which with one byte per character equals the
  // character count shown.
  if (b.size() > max)
    Hibas(ut, T::tr("a „%1” túl hosszú: %2 karakter, legfeljebb %3 lehet")
                  .arg(kulcs)
                  .arg(b.size())
                  .arg(max));
  return b.toStdString();
}

// `s` as a JSON string. Control characters, and the C1 ones that stand for
// the code page's unused bytes, are escaped, so that the file shows them.
void Ir(QByteArray& ki, const QString& s) {
  ki += '"';
  for (const QChar c : s) {
    const char16_t u = c.unicode();
    switch (u) {
      case u'"':
        ki += "\\\"";
        break;
      case u'\\':
        ki += "\\\\";
        break;
      case u'\r':
        ki += "\\r";
        break;
      case u'\n':
        ki += "\\n";
        break;
      case u'\t':
        ki += "\\t";
        break;
      default:
        if (u < 0x20 || (u >= 0x7f && u <= 0x9f))
          ki += "\\u" + QByteArray::number(u, 16).rightJustified(4, '0');
        else
          ki += QStringView(&c, 1).toUtf8();
    }
  }
  ki += '"';
}

}  // namespace

// Keeps the message twice: as runtime_error's what(), converted to UTF-8, and as the QString used
// for display.
LeckeHiba::LeckeHiba(const QString& uzenet)
    : std::runtime_error(uzenet.toStdString()), uzenet_(uzenet) {}

Lecke LeckeBol(const QByteArray& json, const QString& ut) {
  QJsonParseError e{};
  const QJsonDocument d = QJsonDocument::fromJson(json, &e);
  // The error offset is turned into a line and a column. The line is one more than the newlines
  // before the offset, and the column is one more than the characters, not bytes, after the last
  // newline. For the bytes of an opening brace, a newline, two spaces, "cím": and a space, the
  // line is 2 and the column is 10, since í is two bytes but one character.
  if (e.error != QJsonParseError::NoError) {
    const QByteArray elotte = json.left(e.offset);
    const qsizetype sorKezdet = elotte.lastIndexOf('\n') + 1;
    Hibas(ut, T::tr("nem JSON (%1. sor, %2. oszlop): %3")
                  .arg(elotte.count('\n') + 1)
                  .arg(QString::fromUtf8(elotte.mid(sorKezdet)).size() + 1)
                  .arg(e.errorString()));
  }
  if (!d.isObject()) Hibas(ut, T::tr("nem egy JSON-objektum"));
  const QJsonObject o = d.object();
  // The version is judged before any other key, so a newer file is refused for its version before
  // any of its other values is examined.
  if (!o.contains(kVerzioKulcs))
    Hibas(ut, T::tr("hiányzik belőle a „%1” kulcs, a formátum változata").arg(kVerzioKulcs));
  const QJsonValue v = o.value(kVerzioKulcs);
  const double verzio = v.toDouble(0);
  if (!v.isDouble() || verzio != std::floor(verzio) || verzio < 1)
    Hibas(ut, T::tr("a „%1” értéke pozitív egész szám legyen, nem %2").arg(kVerzioKulcs, Irva(v)));
  if (verzio > kLeckeVerzio)
    Hibas(ut, T::tr("a lecke formátumának %1. változata újabb, mint amit ez a program olvas "
                    "(legfeljebb %2.)")
                  .arg(Irva(v))
                  .arg(kLeckeVerzio));

  Lecke l;
  l.cim = Szoveg(o, QStringLiteral("cim"), ut).value_or(QString());
  l.megjegyzes = Szoveg(o, QStringLiteral("megjegyzes"), ut).value_or(QString());
  // A missing "minta" keeps a fresh Lecke's default pattern. A missing "szoveg" leaves an empty
  // string for any pane without its own key.
  l.minta = Bajtok(o, QStringLiteral("minta"), kMaxMinta, ut).value_or(l.minta);
  const std::string mindketto = Bajtok(o, QStringLiteral("szoveg"), kMaxFajl, ut).value_or("");
  l.kmp = Bajtok(o, QStringLiteral("kmp"), kMaxFajl, ut).value_or(mindketto);
  l.bm = Bajtok(o, QStringLiteral("bm"), kMaxFajl, ut).value_or(mindketto);
  // Missing tempo and kerdez stay unset, and LeckeJson writes them only when they are set.
  l.tempo = Egesz(o, QStringLiteral("tempo"), 0, kLeckeMaxTempo, ut);
  l.kerdez = Egesz(o, QStringLiteral("kerdez"), 0, kLeckeMaxKerdez, ut);
  l.celok = lecke::CelokBol(o, ut);
  return l;
}

Lecke LeckeOlvas(const QString& ut, Betoltesi* b) {
  std::string json;
  try {
    json = FajlBeolvas(ut, kMaxLeckeFajl, b);
  } catch (const BetoltesiHiba& h) {
    // A cancel is rethrown unchanged, so the caller can tell it from a failure. Every other kind
    // becomes a lesson error with its own reason, and kinds not listed are reported as unreadable.
    // kMaxLeckeFajl >> 20 gives the limit in whole MiB.
    switch (h.fajta()) {
      case BetoltesiHiba::Fajta::Megszakitva:
        throw;
      case BetoltesiHiba::Fajta::NemFajl:
        Hibas(ut, T::tr("nem közönséges fájl, hanem cső, eszköz vagy foglalat"));
      case BetoltesiHiba::Fajta::TulNagy:
        Hibas(ut, T::tr("a fájl túl nagy, legfeljebb %1 MiB lehet").arg(kMaxLeckeFajl >> 20));
      case BetoltesiHiba::Fajta::Valtozott:
        Hibas(ut, T::tr("a fájl olvasás közben megváltozott, vagy nem annyi bájt olvasható ki "
                        "belőle, amekkora"));
      default:
        Hibas(ut, T::tr("a fájl nem olvasható"));
    }
  }
  return LeckeBol(QByteArray::fromStdString(json), ut);
}

// Keys come out in a fixed order with the version first. "minta" is always written, even when
// empty, while empty cim and megjegyzes, unset tempo and kerdez, and an empty goal list are left
// out.
QByteArray LeckeJson(const Lecke& l) {
  QByteArray ki = "{\n  ";
  Ir(ki, kVerzioKulcs);
  ki += ": " + QByteArray::number(kLeckeVerzio);
  const auto kulcs = [&ki](const char* k) {
    ki += ",\n  ";
    Ir(ki, QString::fromLatin1(k));
    ki += ": ";
  };
  const auto szoveg = [&](const char* k, const QString& s) {
    kulcs(k);
    Ir(ki, s);
  };
  if (!l.cim.isEmpty()) szoveg("cim", l.cim);
  if (!l.megjegyzes.isEmpty()) szoveg("megjegyzes", l.megjegyzes);
  szoveg("minta", Dekodol(QByteArrayView(l.minta)));
  // Equal panes are saved once as "szoveg", which LeckeBol reads back into both panes.
  if (l.kmp == l.bm) {
    szoveg("szoveg", Dekodol(QByteArrayView(l.kmp)));
  } else {
    szoveg("kmp", Dekodol(QByteArrayView(l.kmp)));
    szoveg("bm", Dekodol(QByteArrayView(l.bm)));
  }
  if (l.tempo) {
    kulcs("tempo");
    ki += QByteArray::number(*l.tempo);
  }
  if (l.kerdez) {
    kulcs("kerdez");
    ki += QByteArray::number(*l.kerdez);
  }
  if (!l.celok.empty()) {
    kulcs("celok");
    // CelokJson's output is already indented as a top-level value, so it follows the key directly.
    ki += lecke::CelokJson(l.celok);
  }
  ki += "\n}\n";
  return ki;
}

void LeckeIr(const Lecke& l, const QString& ut) {
  // The JSON is built before the check because its size is part of the check.
  const QByteArray json = LeckeJson(l);
  // Never a file that opening would refuse: the lesson stays in the window.
  if (qint64(l.kmp.size()) > kMaxFajl || qint64(l.bm.size()) > kMaxFajl || json.size() > kMaxLeckeFajl)
    throw LeckeHiba(T::tr("A lecke nem menthető (%1): %2")
                        .arg(FajlnevMutat(ut), T::tr("túl nagy: egy szöveg legfeljebb %1 MiB, a leckefájl legfeljebb "
                                       "%2 MiB lehet")
                                     .arg(kMaxFajl >> 20)
                                     .arg(kMaxLeckeFajl >> 20)));
  // A save fault from FajltIr becomes a LeckeHiba carrying its reason, so callers catch the same
  // error type for the size refusal and for the write.
  try {
    FajltIr(ut, json);
  } catch (const MentesiHiba& h) {
    throw LeckeHiba(T::tr("A lecke nem menthető (%1): %2").arg(FajlnevMutat(ut), h.miert()));
  }
}

}  // namespace szk
