// A lesson's slides, the key "diak" of a version-2 lesson file: each slide
// a moment of one search that the teacher shows the class, with its own
// texts if it likes, and perhaps a question:
//
//   "diak": [
//     {"cim": "Az első eltérés", "megjegyzes": "…", "tanari": "…",
//      "minta": "abc", "szoveg": "…", "kereses": "bm", "parancsok": 1,
//      "amig": "eltolas", "db": 1, "tablaepites": true,
//      "kerdes": {"fajta": "szam", "szoveg": "…", "valasz": "hasonlitasszam"}}
//   ]
//
// "cim", "megjegyzes" (for the class) and "tanari" (the teacher's own, never
// projected) are any text; "minta", "szoveg", "kmp" and "bm" Windows-1250
// text as the lesson's, a missing one the lesson's. "kereses" "kmp" (the
// default) or "bm"; "parancsok" 1–1000000 (default 1); "amig" "lepes" (the
// default), "atlepes" (the lower search only), "eltolas" or "vege", "db"
// 1 or more (default 1); "tablaepites" true or false. A question's "fajta"
// is "szam" (a number), "hely" (a text position, clicked) or "valasztas"
// (one of "lehetosegek", at least two); its "valasz" a whole number (for a
// choice, its number from 1), or, for "szam" and "hely", one the program
// works out at the stop: "hasonlitasszam" (the counter; "szam" only),
// "kovetkezo" (the place the next step names), "eltolas" (the next shift;
// "szam" only). Unknown keys are ignored, as in the lesson.
// Qt Core only.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "gyakorlas/dia.h"

namespace szk {

struct DiaKerdes {
  enum class Fajta : std::uint8_t { Szam, Hely, Valasztas };
  // A number given in the file, or one worked out at the stop.
  enum class Valasz : std::uint8_t { Szam, Hasonlitasszam, Kovetkezo, Eltolas };
  Fajta fajta = Fajta::Szam;
  QString szoveg;
  Valasz valaszFajta = Valasz::Szam;
  std::int64_t valasz = 0;  // the number; for a choice its number from 1
  std::vector<QString> lehetosegek;

  bool operator==(const DiaKerdes&) const = default;
};

struct Dia {
  QString cim, megjegyzes, tanari;
  // The slide's own pattern and panes; a missing one is the lesson's.
  std::optional<std::string> minta, kmp, bm;
  DiaFutas futas;
  std::optional<DiaKerdes> kerdes;

  bool operator==(const Dia&) const = default;
};

}  // namespace szk
