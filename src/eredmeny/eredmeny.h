// The student's result file (*.szkeredmeny): every exercise attempt of one
// student on one lesson, in one JSON object, UTF-8:
//
//   {
//     "szovegkeresesek-eredmeny": 1,
//     "tanulo": {"nev": "Kiss Anna", "azonosito": "anna@iskola.hu"},
//     "lecke": {"cim": "…", "fajl": "…", "kivonat": "<SHA-256 of its bytes>"},
//     "kezdet": "2026-12-17T10:02:11+01:00",
//     "vege": "2026-12-17T10:40:53+01:00",
//     "feladatok": [
//       {"fajta": "kerdez", "kereses": "bm", "jo": 0, "osszes": 1,
//        "javitott": 0, "masodperc": 4.2,
//        "valaszok": [{"kerdes": "…", "valasz": "7", "helyes": "9",
//                      "jo": false, "tevhit": "egyet-lep"}]}
//     ]
//   }
//
// Written in that key order; read in any. Times are ISO 8601 with the
// offset from UTC. No lesson open: "lecke"'s three strings are empty. A
// goal about both searches has no "kereses". Answers are text whatever the
// exercise ("" for "Nem tudom"); "tevhit" is there only for a wrong answer
// that a known wrong rule gives.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <vector>

#include "kereses/kijelzo.h"

namespace szk {

inline constexpr int kEredmenyVerzio = 1;
inline constexpr const char* kEredmenyKiterjesztes = "szkeredmeny";
// A result file is refused above this size: far beyond a school year's
// attempts, and it keeps a stray large file from being read whole.
inline constexpr qint64 kMaxEredmenyFajl = 64 << 20;

// The kinds of exercise, in the merge's column order.
enum class FeladatFajta : std::uint8_t { Kerdez, Tabla, Vegrehajtas, Tipp, Cel, Dia };
inline constexpr std::size_t kFeladatFajtak = 6;
inline constexpr std::array<FeladatFajta, kFeladatFajtak> kMindenFajta{
    FeladatFajta::Kerdez, FeladatFajta::Tabla, FeladatFajta::Vegrehajtas,
    FeladatFajta::Tipp,   FeladatFajta::Cel,   FeladatFajta::Dia};

// "kerdez", "tabla", "vegrehajtas", "tipp", "cel", "dia".
const char* Nev(FeladatFajta f);
std::optional<FeladatFajta> FajtaBol(const QString& nev);

struct Valasz {
  QString kerdes, valasz, helyes;
  bool jo = false;
  QString tevhit;  // empty: none
  bool operator==(const Valasz&) const = default;
};

struct Feladat {
  FeladatFajta fajta = FeladatFajta::Kerdez;
  std::optional<Panel> kereses;  // none: both searches
  std::int64_t jo = 0, osszes = 0;
  std::int64_t javitott = 0;  // steps the program put right
  double masodperc = 0;       // written to a tenth
  std::vector<Valasz> valaszok;
  bool operator==(const Feladat&) const = default;
};

struct Tanulo {
  QString nev, azonosito;
  bool operator==(const Tanulo&) const = default;
};

struct LeckeAdat {
  QString cim, fajl;  // fajl: the lesson's file name, without its folder
  QString kivonat;    // SHA-256 of the file's bytes, lower-case hex
  bool operator==(const LeckeAdat&) const = default;
};

struct Eredmeny {
  Tanulo tanulo;
  LeckeAdat lecke;
  QDateTime kezdet, vege;
  std::vector<Feladat> feladatok;
  bool operator==(const Eredmeny&) const = default;
};

// A file that is no valid result file, or that cannot be written: the
// file, and the fault in the installed language.
class EredmenyHiba : public std::runtime_error {
 public:
  EredmenyHiba(QString ut, QString ok);
  const QString& ut() const { return ut_; }
  const QString& ok() const { return ok_; }
  // "<ut>: <ok>"
  QString uzenet() const;

 private:
  QString ut_, ok_;
};

// The result in `json`, the contents of the file `ut` (which names it in
// messages). Throws EredmenyHiba naming what is wrong: not JSON, not an
// object, no or a newer version, a key missing or of the wrong type, an
// unknown kind or search, a count below 0 or more right than answered, a
// time that is not ISO 8601, a digest that is not SHA-256 hex, an empty
// identifier.
Eredmeny EredmenyBol(const QByteArray& json, const QString& ut);

// The result file at `ut`; throws EredmenyHiba as EredmenyBol, and when it
// cannot be read, is no regular file or is too large.
Eredmeny EredmenyOlvas(const QString& ut);

// The file's bytes, in the key order above.
QByteArray EredmenyJson(const Eredmeny& e);

// ISO 8601 with the offset from UTC, to the second: "2026-12-17T10:02:11+01:00".
QString IdoSzoveg(const QDateTime& t);

// What a lesson file's entry holds: its title, its file name and the
// SHA-256 of `bajtok`, the file's bytes.
LeckeAdat LeckeAdatai(const QString& cim, const QString& ut, const QByteArray& bajtok);

}  // namespace szk
