#include "eredmeny/eredmeny.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QTimeZone>
#include <cmath>
#include <utility>

#include "szovegbe/betoltes.h"

namespace szk {
namespace {

struct T {
  Q_DECLARE_TR_FUNCTIONS(szk::Eredmeny)
};

const QString kVerzioKulcs = QStringLiteral("szovegkeresesek-eredmeny");
constexpr const char* kFajtaNevek[kFeladatFajtak] = {"kerdez", "tabla", "vegrehajtas",
                                                     "tipp",   "cel",   "dia"};

// Where in the file a fault lies, for its message: "" at the top, or "the
// 3rd task's" and the like.
struct Hely {
  const QString& ut;
  QString elotag;  // "3. feladat: ", "3. feladat, 2. válasz: ", "tanuló: " …

  [[noreturn]] void Hibas(const QString& ok) const { throw EredmenyHiba(ut, elotag + ok); }

  QJsonValue Kell(const QJsonObject& o, const char* kulcs) const {
    const QJsonValue v = o.value(QLatin1String(kulcs));
    if (v.isUndefined()) Hibas(T::tr("hiányzik a „%1” kulcs").arg(QLatin1String(kulcs)));
    return v;
  }
  QString Szoveg(const QJsonObject& o, const char* kulcs) const {
    const QJsonValue v = Kell(o, kulcs);
    if (!v.isString()) Hibas(T::tr("a „%1” értéke nem szöveg").arg(QLatin1String(kulcs)));
    return v.toString();
  }
  QJsonObject Objektum(const QJsonObject& o, const char* kulcs) const {
    const QJsonValue v = Kell(o, kulcs);
    if (!v.isObject()) Hibas(T::tr("a „%1” értéke nem JSON-objektum").arg(QLatin1String(kulcs)));
    return v.toObject();
  }
  QJsonArray Tomb(const QJsonObject& o, const char* kulcs) const {
    const QJsonValue v = Kell(o, kulcs);
    if (!v.isArray()) Hibas(T::tr("a „%1” értéke nem JSON-tömb").arg(QLatin1String(kulcs)));
    return v.toArray();
  }
  // A whole number from 0 up.
  std::int64_t Darab(const QJsonObject& o, const char* kulcs) const {
    const QJsonValue v = Kell(o, kulcs);
    const double d = v.toDouble(-1);
    if (!v.isDouble() || d < 0 || d != std::floor(d) || d > 9e15)
      Hibas(T::tr("a „%1” értéke nemnegatív egész szám legyen").arg(QLatin1String(kulcs)));
    return static_cast<std::int64_t>(d);
  }
  QDateTime Ido(const QJsonObject& o, const char* kulcs) const {
    const QString s = Szoveg(o, kulcs);
    QDateTime t = QDateTime::fromString(s, Qt::ISODateWithMs);
    if (!t.isValid())
      Hibas(T::tr("a „%1” értéke nem ISO 8601 időpont: %2").arg(QLatin1String(kulcs), s));
    return t;
  }
};



Valasz ValaszBol(const QJsonValue& v, const Hely& h) {
  if (!v.isObject()) h.Hibas(T::tr("nem JSON-objektum"));
  const QJsonObject o = v.toObject();
  Valasz a;
  a.kerdes = h.Szoveg(o, "kerdes");
  a.valasz = h.Szoveg(o, "valasz");
  a.helyes = h.Szoveg(o, "helyes");
  const QJsonValue jo = h.Kell(o, "jo");
  if (!jo.isBool()) h.Hibas(T::tr("a „jo” értéke true vagy false legyen"));
  a.jo = jo.toBool();
  if (o.contains(QLatin1String("tevhit"))) {
    a.tevhit = h.Szoveg(o, "tevhit");
    if (a.tevhit.isEmpty()) h.Hibas(T::tr("a „tevhit” értéke üres"));
  }
  return a;
}

// `n`: the task's number from 1, for the answers' messages.
Feladat FeladatBol(const QJsonValue& v, const Hely& h, qsizetype n) {
  if (!v.isObject()) h.Hibas(T::tr("nem JSON-objektum"));
  const QJsonObject o = v.toObject();
  Feladat f;
  const QString fajta = h.Szoveg(o, "fajta");
  const auto ff = FajtaBol(fajta);
  if (!ff) h.Hibas(T::tr("ismeretlen feladatfajta: „%1”").arg(fajta));
  f.fajta = *ff;
  if (o.contains(QLatin1String("kereses"))) {
    const QString k = h.Szoveg(o, "kereses");
    if (k == QLatin1String("kmp"))
      f.kereses = Panel::KMP;
    else if (k == QLatin1String("bm"))
      f.kereses = Panel::BM;
    else
      h.Hibas(T::tr("a „kereses” értéke kmp vagy bm legyen, nem „%1”").arg(k));
  }
  f.jo = h.Darab(o, "jo");
  f.osszes = h.Darab(o, "osszes");
  if (f.jo > f.osszes)
    h.Hibas(T::tr("több a jó válasz (%1), mint az összes (%2)").arg(f.jo).arg(f.osszes));
  f.javitott = h.Darab(o, "javitott");
  const QJsonValue mp = h.Kell(o, "masodperc");
  if (!mp.isDouble() || mp.toDouble() < 0)
    h.Hibas(T::tr("a „masodperc” értéke nemnegatív szám legyen"));
  f.masodperc = mp.toDouble();
  const QJsonArray valaszok = h.Tomb(o, "valaszok");
  f.valaszok.reserve(std::size_t(valaszok.size()));
  for (qsizetype i = 0; i < valaszok.size(); ++i)
    f.valaszok.push_back(
        ValaszBol(valaszok[i], Hely{h.ut, T::tr("%1. feladat, %2. válasz: ").arg(n).arg(i + 1)}));
  return f;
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

void Kulcs(QByteArray& ki, const char* k) {
  ki += '"';
  ki += k;
  ki += "\": ";
}

bool Sha256Hex(const QString& s) {
  if (s.size() != 64) return false;
  for (const QChar c : s)
    if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f'))) return false;
  return true;
}

}  // namespace

const char* Nev(FeladatFajta f) { return kFajtaNevek[std::size_t(f)]; }

std::optional<FeladatFajta> FajtaBol(const QString& nev) {
  for (const FeladatFajta f : kMindenFajta)
    if (nev == QLatin1String(Nev(f))) return f;
  return std::nullopt;
}

EredmenyHiba::EredmenyHiba(QString ut, QString ok)
    : std::runtime_error((ut + QStringLiteral(": ") + ok).toStdString()),
      ut_(std::move(ut)),
      ok_(std::move(ok)) {}

QString EredmenyHiba::uzenet() const { return ut_ + QStringLiteral(": ") + ok_; }

Eredmeny EredmenyBol(const QByteArray& json, const QString& ut) {
  const Hely h{ut, QString()};
  QJsonParseError pe{};
  const QJsonDocument d = QJsonDocument::fromJson(json, &pe);
  if (pe.error != QJsonParseError::NoError)
    h.Hibas(T::tr("nem JSON (a %1. bájtnál): %2").arg(pe.offset + 1).arg(pe.errorString()));
  if (!d.isObject()) h.Hibas(T::tr("nem egy JSON-objektum"));
  const QJsonObject o = d.object();
  if (!o.contains(kVerzioKulcs))
    h.Hibas(T::tr("hiányzik belőle a „%1” kulcs, a formátum változata").arg(kVerzioKulcs));
  const QJsonValue v = o.value(kVerzioKulcs);
  if (!v.isDouble() || v.toDouble() < 1 || v.toDouble() != std::floor(v.toDouble()))
    h.Hibas(T::tr("a „%1” értéke pozitív egész szám legyen").arg(kVerzioKulcs));
  if (v.toDouble() > kEredmenyVerzio)
    h.Hibas(T::tr("a formátum %1. változata újabb, mint amit ez a program olvas (%2.)")
                .arg(v.toDouble())
                .arg(kEredmenyVerzio));
  Eredmeny e;
  const QJsonObject tanulo = h.Objektum(o, "tanulo");
  const Hely ht{ut, T::tr("tanuló: ")};
  e.tanulo.nev = ht.Szoveg(tanulo, "nev");
  e.tanulo.azonosito = ht.Szoveg(tanulo, "azonosito");
  if (e.tanulo.azonosito.trimmed().isEmpty()) ht.Hibas(T::tr("az „azonosito” üres"));
  const QJsonObject lecke = h.Objektum(o, "lecke");
  const Hely hl{ut, T::tr("lecke: ")};
  e.lecke.cim = hl.Szoveg(lecke, "cim");
  e.lecke.fajl = hl.Szoveg(lecke, "fajl");
  e.lecke.kivonat = hl.Szoveg(lecke, "kivonat");
  if (!e.lecke.kivonat.isEmpty() && !Sha256Hex(e.lecke.kivonat))
    hl.Hibas(T::tr("a „kivonat” értéke nem SHA-256 kivonat (64 kisbetűs hexadecimális jegy)"));
  e.kezdet = h.Ido(o, "kezdet");
  e.vege = h.Ido(o, "vege");
  const QJsonArray feladatok = h.Tomb(o, "feladatok");
  e.feladatok.reserve(std::size_t(feladatok.size()));
  for (qsizetype i = 0; i < feladatok.size(); ++i)
    e.feladatok.push_back(FeladatBol(feladatok[i], Hely{ut, T::tr("%1. feladat: ").arg(i + 1)}, i + 1));
  return e;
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
  if (f.size() > kMaxEredmenyFajl)
    throw EredmenyHiba(ut, T::tr("a fájl túl nagy, legfeljebb %1 MiB lehet").arg(kMaxEredmenyFajl >> 20));
  const QByteArray json = f.readAll();
  if (f.error() != QFileDevice::NoError) throw EredmenyHiba(ut, T::tr("a fájl nem olvasható"));
  return EredmenyBol(json, ut);
}

QString IdoSzoveg(const QDateTime& t) {
  const QDateTime s = t.toOffsetFromUtc(t.offsetFromUtc());
  QString ki = s.toString(Qt::ISODate);
  if (ki.endsWith(u'Z')) ki.chop(1), ki += QStringLiteral("+00:00");
  return ki;
}

QByteArray EredmenyJson(const Eredmeny& e) {
  QByteArray ki;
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
      if (!a.tevhit.isEmpty()) {
        ki += ", ";
        Kulcs(ki, "tevhit");
        Ir(ki, a.tevhit);
      }
      ki += '}';
    }
    ki += "]}";
  }
  ki += e.feladatok.empty() ? "]\n}\n" : "\n  ]\n}\n";
  return ki;
}

LeckeAdat LeckeAdatai(const QString& cim, const QString& ut, const QByteArray& bajtok) {
  return {cim, QFileInfo(ut).fileName(),
          QString::fromLatin1(QCryptographicHash::hash(bajtok, QCryptographicHash::Sha256).toHex())};
}

}  // namespace szk
