/*
 * Reads and writes a student's result file as JSON. EredmenyOlvas opens the file, caps its size
 * and reads it. EredmenyBol then runs Beolvas, which makes a single pass through Olvaso. The Hely
 * it carries tells where a fault lies, so the message can name the student, lesson, task or
 * answer. When any fault is found, Elsok scans the input again from the start, so that a syntax,
 * top-level or version fault anywhere is reported before the first fault of meaning. EredmenyJson
 * writes the same keys back by hand, in a fixed order, in a form that Beolvas accepts again.
 */
#include "eredmeny/eredmeny.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QTimeZone>
#include <cmath>
#include <utility>

#include "eredmeny/belso/olvaso.h"
#include "szovegbe/betoltes.h"

namespace szk {
namespace {

// Gives tr() the szk::Eredmeny translation context for every message in this file.
struct T {
  Q_DECLARE_TR_FUNCTIONS(szk::Eredmeny)
};

// The same text appears as a literal in the key comparisons of Elsok and Beolvas, so changing it
// means changing those as well.
const QString kVerzioKulcs = QStringLiteral("szovegkeresesek-eredmeny");
// Indexed by the FeladatFajta value in Nev, so the order must follow the enum's order.
constexpr const char* kFajtaNevek[kFeladatFajtak] = {"kerdez", "tabla", "vegrehajtas",
                                                     "tipp",   "cel",   "dia"};

using eredmeny::Olvaso;
using Tipus = Olvaso::Tipus;

// Where in the file a fault lies, for its message: the top, the student,
// the lesson, a task or one of its answers (numbers from 1). The words are
// made only for a fault.
struct Hely {
  enum Resz : std::uint8_t { Fent, Tanulo, Lecke, Feladat, Valasz };
  // Held by reference, so a Hely must not outlive the path string it was built from.
  const QString& ut;
  Resz resz = Fent;
  qsizetype feladat = 0, valasz = 0;

  QString Elotag() const {
    switch (resz) {
      case Fent: return {};
      case Tanulo: return T::tr("tanuló: ");
      case Lecke: return T::tr("lecke: ");
      case Feladat: return T::tr("%1. feladat: ").arg(feladat);
      case Valasz: return T::tr("%1. feladat, %2. válasz: ").arg(feladat).arg(valasz);
    }
    return {};
  }
  // Never returns: it throws EredmenyHiba carrying the path and the location prefix before the
  // reason.
  [[noreturn]] void Hibas(const QString& ok) const { throw EredmenyHiba(ut, Elotag() + ok); }

  void Kell(bool van, const char* kulcs) const {
    if (!van) Hibas(T::tr("hiányzik a „%1” kulcs").arg(QLatin1String(kulcs)));
  }
  // The cases need no break because Hibas never returns; the default case covers Szoveg, the one
  // other type that callers ask for.
  void Tipusa(Olvaso& o, Tipus t, const char* kulcs) const {
    if (o.Kovetkezo() == t) return;
    const QLatin1String k(kulcs);
    switch (t) {
      case Tipus::Objektum: Hibas(T::tr("a „%1” értéke nem JSON-objektum").arg(k));
      case Tipus::Tomb: Hibas(T::tr("a „%1” értéke nem JSON-tömb").arg(k));
      case Tipus::Logikai: Hibas(T::tr("a „%1” értéke true vagy false legyen").arg(k));
      case Tipus::Szam: Hibas(T::tr("a „%1” értéke nemnegatív szám legyen").arg(k));
      default: Hibas(T::tr("a „%1” értéke nem szöveg").arg(k));
    }
  }
  QString Szoveg(Olvaso& o, const char* kulcs) const {
    Tipusa(o, Tipus::Szoveg, kulcs);
    return o.Szoveg();
  }
  // A whole number from 0 up.
  std::int64_t Darab(Olvaso& o, const char* kulcs) const {
    // A value that is not a number becomes -1, so it gets the same message. The 9e15 limit stays
    // below 2^53, where a double still holds every integer exactly and the cast fits int64; 3.5
    // and 1e16 both fail.
    const double d = o.Kovetkezo() == Tipus::Szam ? o.Szam() : -1;
    if (d < 0 || d != std::floor(d) || d > 9e15)
      Hibas(T::tr("a „%1” értéke nemnegatív egész szám legyen").arg(QLatin1String(kulcs)));
    return static_cast<std::int64_t>(d);
  }
  QDateTime Ido(Olvaso& o, const char* kulcs) const {
    const QString s = Szoveg(o, kulcs);
    QDateTime t = QDateTime::fromString(s, Qt::ISODateWithMs);
    if (!t.isValid())
      Hibas(T::tr("a „%1” értéke nem ISO 8601 időpont: %2").arg(QLatin1String(kulcs), s));
    return t;
  }
};

// Flags record which required keys were seen. A repeated key overwrites the earlier value, and
// unknown keys are skipped. The optional tevhit must not be empty when it is present.
Valasz ValaszBol(Olvaso& o, const Hely& h) {
  if (o.Kovetkezo() != Tipus::Objektum) h.Hibas(T::tr("nem JSON-objektum"));
  Valasz a;
  bool kerdes = false, valasz = false, helyes = false, jo = false;
  o.Objektum([&](std::string_view k) {
    if (k == "kerdes") {
      a.kerdes = h.Szoveg(o, "kerdes"), kerdes = true;
    } else if (k == "valasz") {
      a.valasz = h.Szoveg(o, "valasz"), valasz = true;
    } else if (k == "helyes") {
      a.helyes = h.Szoveg(o, "helyes"), helyes = true;
    } else if (k == "jo") {
      h.Tipusa(o, Tipus::Logikai, "jo");
      a.jo = o.Logikai(), jo = true;
    } else if (k == "tevhit") {
      a.tevhit = h.Szoveg(o, "tevhit");
      if (a.tevhit.isEmpty()) h.Hibas(T::tr("a „tevhit” értéke üres"));
    } else {
      o.Atugor();
    }
  });
  h.Kell(kerdes, "kerdes");
  h.Kell(valasz, "valasz");
  h.Kell(helyes, "helyes");
  h.Kell(jo, "jo");
  return a;
}

// Takes Hely by value, so each answer can copy it and add its own number.
Feladat FeladatBol(Olvaso& o, Hely h) {
  if (o.Kovetkezo() != Tipus::Objektum) h.Hibas(T::tr("nem JSON-objektum"));
  Feladat f;
  bool fajta = false, jo = false, osszes = false, javitott = false, mp = false, valaszok = false;
  o.Objektum([&](std::string_view k) {
    if (k == "fajta") {
      const QString s = h.Szoveg(o, "fajta");
      const auto ff = FajtaBol(s);
      if (!ff) h.Hibas(T::tr("ismeretlen feladatfajta: „%1”").arg(s));
      f.fajta = *ff, fajta = true;
    } else if (k == "kereses") {
      const QString s = h.Szoveg(o, "kereses");
      if (s == QLatin1String("kmp"))
        f.kereses = Panel::KMP;
      else if (s == QLatin1String("bm"))
        f.kereses = Panel::BM;
      else
        h.Hibas(T::tr("a „kereses” értéke kmp vagy bm legyen, nem „%1”").arg(s));
    } else if (k == "jo") {
      f.jo = h.Darab(o, "jo"), jo = true;
    } else if (k == "osszes") {
      f.osszes = h.Darab(o, "osszes"), osszes = true;
    } else if (k == "javitott") {
      f.javitott = h.Darab(o, "javitott"), javitott = true;
    } else if (k == "masodperc") {
      // masodperc may be fractional; a value that is not a number becomes -1 and is rejected.
      const double d = o.Kovetkezo() == Tipus::Szam ? o.Szam() : -1;
      if (d < 0) h.Hibas(T::tr("a „masodperc” értéke nemnegatív szám legyen"));
      f.masodperc = d, mp = true;
    } else if (k == "valaszok") {
      h.Tipusa(o, Tipus::Tomb, "valaszok");
      f.valaszok.clear();
      o.Tomb([&](qsizetype i) {
        Hely hv = h;
        hv.resz = Hely::Valasz;
        hv.valasz = i + 1;
        f.valaszok.push_back(ValaszBol(o, hv));
      });
      valaszok = true;
    } else {
      o.Atugor();
    }
  });
  h.Kell(fajta, "fajta");
  h.Kell(jo, "jo");
  h.Kell(osszes, "osszes");
  h.Kell(javitott, "javitott");
  h.Kell(mp, "masodperc");
  h.Kell(valaszok, "valaszok");
  // Checked only after every key has been read, so key order does not matter; jo 5 with osszes 4
  // is a fault.
  if (f.jo > f.osszes)
    h.Hibas(T::tr("több a jó válasz (%1), mint az összes (%2)").arg(f.jo).arg(f.osszes));
  return f;
}

// Declared here because it is defined further down and the lesson check uses it first.
bool Sha256Hex(const QString& s);

// The faults that go before what any key holds: the syntax anywhere, a top
// value that is no object, and the format's version.
void Elsok(const QByteArray& json, const QString& ut) {
  // Scans the whole input again and throws for the first fault in this order: syntax, a top value
  // that is not an object, a missing version, a version that is not a positive integer, a version
  // newer than this program reads. It returns normally if there is none of these.
  const Hely h{ut};
  Olvaso o(json);
  bool van = false, szam = false;
  double v = 0;
  try {
    if (o.Kovetkezo() != Tipus::Objektum) {
      // The rest is skipped and checked for trailing text first, so a syntax fault later in the
      // file is reported instead of the wrong type.
      o.Atugor();
      o.Vege();
      h.Hibas(T::tr("nem egy JSON-objektum"));
    }
    o.Objektum([&](std::string_view k) {
      if (k != "szovegkeresesek-eredmeny") return o.Atugor();
      van = true;
      szam = o.Kovetkezo() == Tipus::Szam;
      if (szam)
        v = o.Szam();
      else
        o.Atugor();
    });
    o.Vege();
  } catch (const Olvaso::Szintaxis& s) {
    // hol counts from 0, so a fault at byte 0 is reported as byte 1.
    h.Hibas(T::tr("nem JSON (a %1. bájtnál): %2").arg(s.hol + 1).arg(s.ok));
  }
  if (!van) h.Hibas(T::tr("hiányzik belőle a „%1” kulcs, a formátum változata").arg(kVerzioKulcs));
  // If the key is missing the line above has already thrown; here 0, 2.5 or a string fails.
  if (!szam || v < 1 || v != std::floor(v))
    h.Hibas(T::tr("a „%1” értéke pozitív egész szám legyen").arg(kVerzioKulcs));
  if (v > kEredmenyVerzio)
    h.Hibas(T::tr("a formátum %1. változata újabb, mint amit ez a program olvas (%2.)")
                .arg(v)
                .arg(kEredmenyVerzio));
}

// Reads in one pass and keeps no tree. Required keys are tracked with flags and checked after the
// object closes. A syntax fault is thrown as Olvaso::Szintaxis and worded by EredmenyBol.
Eredmeny Beolvas(const QByteArray& json, const QString& ut) {
  Olvaso o(json);
  const Hely h{ut};
  if (o.Kovetkezo() != Tipus::Objektum) h.Hibas(T::tr("nem egy JSON-objektum"));
  Eredmeny e;
  bool verzio = false, tanulo = false, lecke = false, kezdet = false, vege = false, feladatok = false;
  o.Objektum([&](std::string_view k) {
    if (k == "szovegkeresesek-eredmeny") {
      // A version that is not a number is read as 0, so it fails the check; Elsok then throws the
      // fault with its wording.
      const double v = o.Kovetkezo() == Tipus::Szam ? o.Szam() : 0;
      if (v < 1 || v != std::floor(v) || v > kEredmenyVerzio) Elsok(json, ut);
      verzio = true;
    } else if (k == "tanulo") {
      h.Tipusa(o, Tipus::Objektum, "tanulo");
      const Hely ht{ut, Hely::Tanulo};
      bool nev = false, azon = false;
      o.Objektum([&](std::string_view t) {
        if (t == "nev")
          e.tanulo.nev = ht.Szoveg(o, "nev"), nev = true;
        else if (t == "azonosito")
          e.tanulo.azonosito = ht.Szoveg(o, "azonosito"), azon = true;
        else
          o.Atugor();
      });
      ht.Kell(nev, "nev");
      ht.Kell(azon, "azonosito");
      // The name may be empty, but the identifier may not be blank even after trimming.
      if (e.tanulo.azonosito.trimmed().isEmpty()) ht.Hibas(T::tr("az „azonosito” üres"));
      tanulo = true;
    } else if (k == "lecke") {
      h.Tipusa(o, Tipus::Objektum, "lecke");
      const Hely hl{ut, Hely::Lecke};
      bool cim = false, fajl = false, kivonat = false;
      o.Objektum([&](std::string_view t) {
        if (t == "cim")
          e.lecke.cim = hl.Szoveg(o, "cim"), cim = true;
        else if (t == "fajl")
          e.lecke.fajl = hl.Szoveg(o, "fajl"), fajl = true;
        else if (t == "kivonat")
          e.lecke.kivonat = hl.Szoveg(o, "kivonat"), kivonat = true;
        else
          o.Atugor();
      });
      hl.Kell(cim, "cim");
      hl.Kell(fajl, "fajl");
      hl.Kell(kivonat, "kivonat");
      // An empty digest is allowed; otherwise it must be exactly 64 lowercase hex digits.
      if (!e.lecke.kivonat.isEmpty() && !Sha256Hex(e.lecke.kivonat))
        hl.Hibas(T::tr("a „kivonat” értéke nem SHA-256 kivonat (64 kisbetűs hexadecimális jegy)"));
      lecke = true;
    } else if (k == "kezdet") {
      e.kezdet = h.Ido(o, "kezdet"), kezdet = true;
    } else if (k == "vege") {
      e.vege = h.Ido(o, "vege"), vege = true;
    } else if (k == "feladatok") {
      h.Tipusa(o, Tipus::Tomb, "feladatok");
      e.feladatok.clear();
      o.Tomb([&](qsizetype i) { e.feladatok.push_back(FeladatBol(o, Hely{ut, Hely::Feladat, i + 1})); });
      feladatok = true;
    } else {
      o.Atugor();
    }
  });
  // Any non-blank text after the top object throws a Szintaxis.
  o.Vege();
  // A missing version is reported through Elsok, ahead of the other missing keys.
  if (!verzio) Elsok(json, ut);
  h.Kell(tanulo, "tanulo");
  h.Kell(lecke, "lecke");
  h.Kell(kezdet, "kezdet");
  h.Kell(vege, "vege");
  h.Kell(feladatok, "feladatok");
  return e;
}

// A JSON string: quotes, backslashes and control characters escaped, the
// rest as UTF-8.
void Ir(QByteArray& ki, const QString& s) {
  ki += '"';
  for (const char c : s.toUtf8()) {
    switch (c) {
      case '"': ki += "\\\""; break;
      case '\\': ki += "\\\\"; break;
      case '\n': ki += "\\n"; break;
      case '\r': ki += "\\r"; break;
      case '\t': ki += "\\t"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          ki += "\\u00";
          ki += QByteArray::number(static_cast<unsigned char>(c), 16).rightJustified(2, '0');
        } else {
          ki += c;
        }
    }
  }
  ki += '"';
}

// Writes the key unescaped, so it is given only fixed ASCII key names from this file.
void Kulcs(QByteArray& ki, const char* k) {
  ki += '"';
  ki += k;
  ki += "\": ";
}

// Accepts only what a hex dump of a SHA-256 digest looks like: 64 characters, digits or a–f, with
// uppercase rejected.
bool Sha256Hex(const QString& s) {
  if (s.size() != 64) return false;
  for (const QChar c : s)
    if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f'))) return false;
  return true;
}

}  // namespace

// f must be one of the enum's values, since it is used directly as an index.
const char* Nev(FeladatFajta f) { return kFajtaNevek[std::size_t(f)]; }

// Compares exactly and is case-sensitive: "Tabla" gives nullopt.
std::optional<FeladatFajta> FajtaBol(const QString& nev) {
  for (const FeladatFajta f : kMindenFajta)
    if (nev == QLatin1String(Nev(f))) return f;
  return std::nullopt;
}

// what() holds "path: reason" as a std::string; uzenet() builds the same text again from the
// QStrings kept here.
EredmenyHiba::EredmenyHiba(QString ut, QString ok)
    : std::runtime_error((ut + QStringLiteral(": ") + ok).toStdString()),
      ut_(std::move(ut)),
      ok_(std::move(ok)) {}

QString EredmenyHiba::uzenet() const { return ut_ + QStringLiteral(": ") + ok_; }

// Beolvas's Szintaxis has no path or wording, so Elsok rescans and throws the worded EredmenyHiba.
// For a fault of meaning, Elsok lets a syntax or version fault anywhere in the file take its
// place. The rethrow is reached only when Elsok finds nothing to report.
Eredmeny EredmenyBol(const QByteArray& json, const QString& ut) {
  try {
    return Beolvas(json, ut);
  } catch (const Olvaso::Szintaxis&) {
    Elsok(json, ut);  // words it
    throw;
  } catch (const EredmenyHiba&) {
    // A fault further on in the syntax, or of the version, goes first.
    Elsok(json, ut);
    throw;
  }
}

Eredmeny EredmenyOlvas(const QString& ut) {
  QFile f;
  try {
    FajltNyit(f, ut);
  } catch (const BetoltesiHiba& h) {
    throw EredmenyHiba(ut, h.fajta() == BetoltesiHiba::Fajta::NemFajl
                               ? T::tr("nem közönséges fájl, hanem cső, eszköz vagy foglalat")
                               : T::tr("a fájl nem olvasható"));
  }
  // Checked before readAll, so the whole file is never loaded into memory when it is over the
  // limit; >> 20 gives the limit in MiB.
  if (f.size() > kMaxEredmenyFajl)
    throw EredmenyHiba(ut, T::tr("a fájl túl nagy, legfeljebb %1 MiB lehet").arg(kMaxEredmenyFajl >> 20));
  const QByteArray json = f.readAll();
  if (f.error() != QFileDevice::NoError) throw EredmenyHiba(ut, T::tr("a fájl nem olvasható"));
  return EredmenyBol(json, ut);
}

QString IdoSzoveg(const QDateTime& t) {
  // Converting to a fixed offset makes ISODate print the numeric offset. UTC would print "Z",
  // which is turned into "+00:00" so every time has the same form.
  const QDateTime s = t.toOffsetFromUtc(t.offsetFromUtc());
  QString ki = s.toString(Qt::ISODate);
  if (ki.endsWith(u'Z')) ki.chop(1), ki += QStringLiteral("+00:00");
  return ki;
}

QByteArray EredmenyJson(const Eredmeny& e) {
  QByteArray ki;
  // Only a capacity guess for the output, about 200 bytes per task.
  ki.reserve(256 + qsizetype(e.feladatok.size()) * 200);
  ki += "{\n  ";
  Ir(ki, kVerzioKulcs);
  ki += ": " + QByteArray::number(kEredmenyVerzio) + ",\n  ";
  Kulcs(ki, "tanulo");
  ki += '{';
  Kulcs(ki, "nev");
  Ir(ki, e.tanulo.nev);
  ki += ", ";
  Kulcs(ki, "azonosito");
  Ir(ki, e.tanulo.azonosito);
  ki += "},\n  ";
  Kulcs(ki, "lecke");
  ki += '{';
  Kulcs(ki, "cim");
  Ir(ki, e.lecke.cim);
  ki += ", ";
  Kulcs(ki, "fajl");
  Ir(ki, e.lecke.fajl);
  ki += ", ";
  Kulcs(ki, "kivonat");
  Ir(ki, e.lecke.kivonat);
  ki += "},\n  ";
  Kulcs(ki, "kezdet");
  Ir(ki, IdoSzoveg(e.kezdet));
  ki += ",\n  ";
  Kulcs(ki, "vege");
  Ir(ki, IdoSzoveg(e.vege));
  ki += ",\n  ";
  Kulcs(ki, "feladatok");
  ki += '[';
  for (std::size_t i = 0; i < e.feladatok.size(); ++i) {
    const Feladat& f = e.feladatok[i];
    ki += i ? ",\n    {" : "\n    {";
    Kulcs(ki, "fajta");
    Ir(ki, QLatin1String(Nev(f.fajta)));
    // kereses is written only when it is set, in line with the reader, which treats it as
    // optional.
    if (f.kereses) {
      ki += ", ";
      Kulcs(ki, "kereses");
      ki += *f.kereses == Panel::KMP ? "\"kmp\"" : "\"bm\"";
    }
    ki += ", ";
    Kulcs(ki, "jo");
    ki += QByteArray::number(f.jo) + ", ";
    Kulcs(ki, "osszes");
    ki += QByteArray::number(f.osszes) + ", ";
    Kulcs(ki, "javitott");
    ki += QByteArray::number(f.javitott) + ", ";
    Kulcs(ki, "masodperc");
    // Written with one decimal (12.34 gives "12.3"). Negative values are clamped to 0 so the
    // reader's d < 0 check passes.
    ki += QByteArray::number(std::max(0.0, f.masodperc), 'f', 1) + ", ";
    Kulcs(ki, "valaszok");
    ki += '[';
    for (std::size_t j = 0; j < f.valaszok.size(); ++j) {
      const Valasz& a = f.valaszok[j];
      ki += j ? ", {" : "{";
      Kulcs(ki, "kerdes");
      Ir(ki, a.kerdes);
      ki += ", ";
      Kulcs(ki, "valasz");
      Ir(ki, a.valasz);
      ki += ", ";
      Kulcs(ki, "helyes");
      Ir(ki, a.helyes);
      ki += ", ";
      Kulcs(ki, "jo");
      ki += a.jo ? "true" : "false";
      // Left out when empty, because the reader rejects an empty tevhit.
      if (!a.tevhit.isEmpty()) {
        ki += ", ";
        Kulcs(ki, "tevhit");
        Ir(ki, a.tevhit);
      }
      ki += '}';
    }
    ki += "]}";
  }
  // An empty task list stays as "[]" on one line; otherwise the closing bracket gets its own
  // indented line.
  ki += e.feladatok.empty() ? "]\n}\n" : "\n  ]\n}\n";
  return ki;
}

// Keeps only the file name of the path. The digest is the lowercase hex that toHex gives, so it
// passes Sha256Hex when the file is read back.
LeckeAdat LeckeAdatai(const QString& cim, const QString& ut, const QByteArray& bajtok) {
  return {cim, QFileInfo(ut).fileName(),
          QString::fromLatin1(QCryptographicHash::hash(bajtok, QCryptographicHash::Sha256).toHex())};
}

}  // namespace szk
