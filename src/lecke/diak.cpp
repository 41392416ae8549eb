/*
 * Reads the lesson's "diak" array into Dia values and writes them back as JSON text. DiakBol makes
 * a DiaOlvaso for each element, and its Olvas reads the slide's texts, its run and its question.
 * Each helper returns nothing for a missing key and throws LeckeHiba for a wrong one, naming the
 * file, the slide's number from 1 and the fault. DiakJson writes the fields in a fixed order and
 * leaves out empty texts. When both panes are equal it writes a single "szoveg", which reading
 * splits back into both panes.
 */
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonValue>
#include <cmath>

#include "kereses/szoveg.h"
#include "lecke/belso/diak.h"
#include "lecke/lecke.h"
#include "szovegbe/betoltes.h"
#include "szovegbe/kodlap.h"

namespace szk::lecke {
namespace {

// Shares the szk::Lecke translation context with the lesson's other messages.
struct T {
  Q_DECLARE_TR_FUNCTIONS(szk::Lecke)
};

// The largest whole number a JSON number holds exactly.
constexpr double kMaxEgesz = 9007199254740991.0;

// Reads one slide, `hanyadik` from 1, of the file `ut`.
class DiaOlvaso {
 public:
  // Keeps references, not copies, to the slide object and the path, so both must outlive the
  // reader, as they do inside DiakBol's loop.
  DiaOlvaso(const QJsonObject& o, qsizetype hanyadik, const QString& ut)
      : o_(o), hanyadik_(hanyadik), ut_(ut) {}

  // Every fault of the slide goes through here, with the slide's number nested inside the lesson's
  // open-error message. Being [[noreturn]] lets the helpers end branches with it.
  [[noreturn]] void Hibas(const QString& hiba) const {
    throw LeckeHiba(T::tr("A lecke nem nyitható meg (%1): %2")
                        .arg(ut_, T::tr("a „diak” %1. diájában %2").arg(hanyadik_).arg(hiba)));
  }

  // A missing key gives nothing, so each caller picks its own default. Any non-string, whether
  // number, null or object, is refused with the value quoted by JsonErtek.
  std::optional<QString> Szoveg(const QJsonObject& o, const QString& kulcs) const {
    if (!o.contains(kulcs)) return std::nullopt;
    const QJsonValue v = o.value(kulcs);
    if (!v.isString())
      Hibas(T::tr("a „%1” értéke nem szöveg, hanem %2").arg(kulcs, JsonErtek(v)));
    return v.toString();
  }
  std::optional<QString> Szoveg(const char* kulcs) const {
    return Szoveg(o_, QString::fromLatin1(kulcs));
  }

  // A text's Windows-1250 bytes, at most `max` of them.
  std::optional<std::string> Bajtok(const char* k, qint64 max) const {
    const QString kulcs = QString::fromLatin1(k);
    const auto s = Szoveg(o_, kulcs);
    if (!s) return std::nullopt;
    const QByteArray b = Kodol(*s);
    // On a failed round trip, walks the text one character at a time, a surrogate pair counting as
    // one, to name the first character without a Windows-1250 byte. For the text "ab" followed by
    // U+1F600, the walk passes a and b, stops at i 2 with hanyadik 3, and the message names
    // U+1F600.
    if (Dekodol(b) != *s) {
      qsizetype i = 0, hanyadik = 1;
      for (;; ++hanyadik) {
        const qsizetype n = s->at(i).isHighSurrogate() && i + 1 < s->size() ? 2 : 1;
        const QStringView c = QStringView(*s).mid(i, n);
        if (Dekodol(Kodol(c)) != c) break;
        i += n;
      }
      const char32_t kod = QStringView(*s).mid(i).toUcs4().value(0);
      Hibas(T::tr("a „%1” %2. karaktere (U+%3) nincs meg a Windows-1250 kódlapon")
                .arg(kulcs)
                .arg(hanyadik)
                .arg(QString::number(uint(kod), 16).toUpper().rightJustified(4, u'0')));
    }
    // The code page has one byte per character, so the byte count is also the character count the
    // message reports.
    if (b.size() > max)
      Hibas(T::tr("a „%1” túl hosszú: %2 karakter, legfeljebb %3 lehet")
                .arg(kulcs)
                .arg(b.size())
                .arg(max));
    return b.toStdString();
  }

  // A whole number of `o` in [tol, ig]; `ig` kMaxEgesz says "at least tol".
  std::optional<std::int64_t> Egesz(const QJsonObject& o, const char* k, double tol,
                                    double ig) const {
    const QString kulcs = QString::fromLatin1(k);
    if (!o.contains(kulcs)) return std::nullopt;
    const QJsonValue v = o.value(kulcs);
    const double d = v.toDouble(-1);
    if (!v.isDouble() || d != std::floor(d) || d < tol || d > ig) {
      // The open-ended wording is chosen when ig is kMaxEgesz, as for "db", which must be at least
      // 1. A bounded range such as "parancsok" names both ends.
      if (ig == kMaxEgesz)
        Hibas(T::tr("a „%1” értéke legalább %2 egész szám legyen, nem %3")
                  .arg(kulcs)
                  .arg(qint64(tol))
                  .arg(JsonErtek(v)));
      Hibas(T::tr("a „%1” értéke %2 és %3 közötti egész szám legyen, nem %4")
                .arg(kulcs)
                .arg(qint64(tol))
                .arg(qint64(ig))
                .arg(JsonErtek(v)));
    }
    return std::int64_t(d);
  }

  // One of `nevek` by name, or nothing when the key is missing.
  std::optional<int> Nevu(const QJsonObject& o, const char* k,
                          std::initializer_list<const char*> nevek, const QString& hiba) const {
    const QString kulcs = QString::fromLatin1(k);
    if (!o.contains(kulcs)) return std::nullopt;
    const QJsonValue v = o.value(kulcs);
    // Returns the position of the matching name in nevek, and callers cast it straight to an enum,
    // so each list must follow its enum's order. A non-string never matches and falls through to
    // the error.
    int i = 0;
    for (const char* n : nevek) {
      if (v.isString() && v.toString() == QLatin1String(n)) return i;
      ++i;
    }
    Hibas(hiba.arg(JsonErtek(v)));
  }

  DiaKerdes Kerdes(const QJsonValue& v) const {
    if (!v.isObject()) Hibas(T::tr("a „kerdes” értéke nem objektum, hanem %1").arg(JsonErtek(v)));
    const QJsonObject k = v.toObject();
    DiaKerdes q;
    const auto fajta =
        Nevu(k, "fajta", {"szam", "hely", "valasztas"},
             T::tr("a kérdés „fajta” értéke „szam”, „hely” vagy „valasztas” legyen, nem %1"));
    // A question has no default kind. "fajta" must be present, and it is read first because it
    // decides what "lehetosegek" and "valasz" may hold.
    if (!fajta) Hibas(T::tr("a kérdésből hiányzik a „fajta”"));
    q.fajta = DiaKerdes::Fajta(*fajta);
    q.szoveg = Szoveg(k, QStringLiteral("szoveg")).value_or(QString());
    if (q.fajta == DiaKerdes::Fajta::Valasztas) {
      // A missing "lehetosegek" reads as undefined rather than an array, so it fails the same
      // check as a list that is too short or holds a non-string.
      const QJsonValue l = k.value(QStringLiteral("lehetosegek"));
      const QJsonArray t = l.toArray();
      bool jo = l.isArray() && t.size() >= 2;
      for (const QJsonValue& e : t) jo = jo && e.isString();
      if (!jo) Hibas(T::tr("a kérdés „lehetosegek” értéke legalább két szöveg tömbje legyen"));
      for (const QJsonValue& e : t) q.lehetosegek.push_back(e.toString());
    }
    const QString vk = QStringLiteral("valasz");
    if (!k.contains(vk)) Hibas(T::tr("a kérdésből hiányzik a „valasz”"));
    const QJsonValue val = k.value(vk);
    // A string answer is one worked out at the stop: "hasonlitasszam" and "eltolas" only for
    // "szam", "kovetkezo" for "szam" or "hely", and none at all for a choice. The early return
    // leaves valasz at its default 0.
    if (val.isString()) {
      const QString s = val.toString();
      const bool szam = q.fajta == DiaKerdes::Fajta::Szam;
      if (szam && s == QLatin1String("hasonlitasszam"))
        q.valaszFajta = DiaKerdes::Valasz::Hasonlitasszam;
      else if (q.fajta != DiaKerdes::Fajta::Valasztas && s == QLatin1String("kovetkezo"))
        q.valaszFajta = DiaKerdes::Valasz::Kovetkezo;
      else if (szam && s == QLatin1String("eltolas"))
        q.valaszFajta = DiaKerdes::Valasz::Eltolas;
      else
        Hibas(T::tr("a kérdés „valasz” értéke nem megfelelő: %1").arg(JsonErtek(val)));
      return q;
    }
    // A numeric answer's range follows the kind: a count from 0, a position from 1, and a choice
    // from 1 to the number of options (1 to 3 for three options). The dereference cannot fail,
    // because "valasz" was found above.
    switch (q.fajta) {
      case DiaKerdes::Fajta::Szam:
        q.valasz = *Egesz(k, "valasz", 0, kMaxEgesz);
        break;
      case DiaKerdes::Fajta::Hely:
        q.valasz = *Egesz(k, "valasz", 1, kMaxEgesz);
        break;
      case DiaKerdes::Fajta::Valasztas:
        q.valasz = *Egesz(k, "valasz", 1, double(q.lehetosegek.size()));
        break;
    }
    return q;
  }

  // Keys are read in this fixed order, so when a slide has several faults, the one reported is the
  // earliest here, not the earliest in the file.
  Dia Olvas() const {
    Dia d;
    d.cim = Szoveg("cim").value_or(QString());
    d.megjegyzes = Szoveg("megjegyzes").value_or(QString());
    d.tanari = Szoveg("tanari").value_or(QString());
    d.minta = Bajtok("minta", kMaxMinta);
    const auto mindketto = Bajtok("szoveg", kMaxFajl);
    d.kmp = Bajtok("kmp", kMaxFajl);
    d.bm = Bajtok("bm", kMaxFajl);
    // A pane's own key wins over the shared "szoveg". With neither key the pane stays unset.
    if (!d.kmp) d.kmp = mindketto;
    if (!d.bm) d.bm = mindketto;
    DiaFutas& f = d.futas;
    // A missing "kereses" leaves DiaFutas's default; index 0 is "kmp" and index 1 is "bm".
    if (const auto k = Nevu(o_, "kereses", {"kmp", "bm"},
                            T::tr("a „kereses” értéke „kmp” vagy „bm” legyen, nem %1")))
      f.kereses = *k == 0 ? Panel::KMP : Panel::BM;
    f.parancsok = Egesz(o_, "parancsok", 1, double(kDiaMaxParancs)).value_or(1);
    if (const auto a = Nevu(o_, "amig", {"lepes", "atlepes", "eltolas", "vege"},
                            T::tr("az „amig” értéke „lepes”, „atlepes”, „eltolas” vagy „vege” "
                                  "legyen, nem %1")))
      f.amig = DiaAmig(*a);
    // This check runs after both keys are read, so their order in the file does not matter.
    if (f.amig == DiaAmig::Atlepes && f.kereses != Panel::BM)
      Hibas(T::tr("az „atlepes” csak az alsó („bm”) keresésnél állhat: a felső nem lép át"));
    f.db = Egesz(o_, "db", 1, kMaxEgesz).value_or(1);
    const QString te = QStringLiteral("tablaepites");
    // Only a JSON boolean is accepted, so 0 and the string "true" are refused; a missing key keeps
    // DiaFutas's default.
    if (o_.contains(te)) {
      const QJsonValue v = o_.value(te);
      if (!v.isBool())
        Hibas(T::tr("a „%1” értéke true vagy false legyen, nem %2").arg(te, JsonErtek(v)));
      f.tablaepites = v.toBool();
    }
    if (o_.contains(QStringLiteral("kerdes"))) d.kerdes = Kerdes(o_.value(QStringLiteral("kerdes")));
    return d;
  }

 private:
  const QJsonObject& o_;
  qsizetype hanyadik_;
  const QString& ut_;
};

// Gives the worked-out answers their names as the file spells them. Szam gives an empty string,
// which DiakJson never writes, because it writes such answers as numbers.
const char* ValaszNev(DiaKerdes::Valasz v) {
  switch (v) {
    case DiaKerdes::Valasz::Hasonlitasszam:
      return "hasonlitasszam";
    case DiaKerdes::Valasz::Kovetkezo:
      return "kovetkezo";
    case DiaKerdes::Valasz::Eltolas:
      return "eltolas";
    case DiaKerdes::Valasz::Szam:
      break;
  }
  return "";
}

}  // namespace

std::vector<Dia> DiakBol(const QJsonObject& o, const QString& ut) {
  const QString kulcs = QStringLiteral("diak");
  if (!o.contains(kulcs)) return {};
  const QJsonValue v = o.value(kulcs);
  if (!v.isArray())
    throw LeckeHiba(T::tr("A lecke nem nyitható meg (%1): %2")
                        .arg(ut, T::tr("a „diak” értéke a diák tömbje legyen")));
  std::vector<Dia> diak;
  const QJsonArray t = v.toArray();
  for (qsizetype i = 0; i < t.size(); ++i) {
    // toObject is called before the type test because the reader holds a reference to d and must
    // exist to word the error. A non-object gives an empty object here and is refused on the next
    // line.
    const QJsonObject d = t[i].toObject();
    const DiaOlvaso olvaso(d, i + 1, ut);
    if (!t[i].isObject()) olvaso.Hibas(T::tr("nem objektum áll, hanem %1").arg(JsonErtek(t[i])));
    diak.push_back(olvaso.Olvas());
  }
  return diak;
}

// Each slide opens four spaces in, and each key starts a new line six spaces in; elso puts commas
// only between keys. The closing two-space indent makes the result the value of a top-level key.
QByteArray DiakJson(const std::vector<Dia>& diak) {
  QByteArray ki = "[";
  for (std::size_t i = 0; i < diak.size(); ++i) {
    const Dia& d = diak[i];
    ki += i ? ",\n    {" : "\n    {";
    bool elso = true;
    const auto kulcs = [&](const char* k) {
      ki += elso ? "\n      " : ",\n      ";
      elso = false;
      JsonSzoveg(ki, QString::fromLatin1(k));
      ki += ": ";
    };
    const auto szoveg = [&](const char* k, const QString& s) {
      kulcs(k);
      JsonSzoveg(ki, s);
    };
    const auto bajtok = [&](const char* k, const std::string& s) {
      szoveg(k, Dekodol(QByteArrayView(s)));
    };
    if (!d.cim.isEmpty()) szoveg("cim", d.cim);
    if (!d.megjegyzes.isEmpty()) szoveg("megjegyzes", d.megjegyzes);
    if (!d.tanari.isEmpty()) szoveg("tanari", d.tanari);
    if (d.minta) bajtok("minta", *d.minta);
    // Equal panes are written once as "szoveg", which reading sets into both panes. A slide with
    // only one pane writes only that pane.
    if (d.kmp && d.bm && *d.kmp == *d.bm) {
      bajtok("szoveg", *d.kmp);
    } else {
      if (d.kmp) bajtok("kmp", *d.kmp);
      if (d.bm) bajtok("bm", *d.bm);
    }
    const DiaFutas& f = d.futas;
    // The run's kereses, parancsok, amig and db are always written, even at their defaults, while
    // tablaepites is written only when true.
    szoveg("kereses", QString::fromLatin1(f.kereses == Panel::KMP ? "kmp" : "bm"));
    kulcs("parancsok");
    ki += QByteArray::number(qint64(f.parancsok));
    szoveg("amig", QString::fromLatin1(Nev(f.amig)));
    kulcs("db");
    ki += QByteArray::number(qint64(f.db));
    if (f.tablaepites) {
      kulcs("tablaepites");
      ki += "true";
    }
    // The question goes on one line with its keys in a fixed order. "szoveg" is written even when
    // empty, and "lehetosegek" only for a choice.
    if (d.kerdes) {
      const DiaKerdes& q = *d.kerdes;
      kulcs("kerdes");
      ki += "{";
      JsonSzoveg(ki, QStringLiteral("fajta"));
      ki += ": ";
      JsonSzoveg(ki, QString::fromLatin1(q.fajta == DiaKerdes::Fajta::Szam   ? "szam"
                                         : q.fajta == DiaKerdes::Fajta::Hely ? "hely"
                                                                             : "valasztas"));
      ki += ", ";
      JsonSzoveg(ki, QStringLiteral("szoveg"));
      ki += ": ";
      JsonSzoveg(ki, q.szoveg);
      if (q.fajta == DiaKerdes::Fajta::Valasztas) {
        ki += ", ";
        JsonSzoveg(ki, QStringLiteral("lehetosegek"));
        ki += ": [";
        for (std::size_t j = 0; j < q.lehetosegek.size(); ++j) {
          if (j) ki += ", ";
          JsonSzoveg(ki, q.lehetosegek[j]);
        }
        ki += "]";
      }
      ki += ", ";
      JsonSzoveg(ki, QStringLiteral("valasz"));
      ki += ": ";
      // A number from the file is written bare. A worked-out answer goes out as its ValaszNev
      // name, the same string Kerdes accepts.
      if (q.valaszFajta == DiaKerdes::Valasz::Szam)
        ki += QByteArray::number(qint64(q.valasz));
      else
        JsonSzoveg(ki, QString::fromLatin1(ValaszNev(q.valaszFajta)));
      ki += "}";
    }
    ki += "\n    }";
  }
  ki += "\n  ]";
  return ki;
}

}  // namespace szk::lecke
