// The command the perform strip watches, shared by the strip's files.
#pragma once

#include <QElapsedTimer>
#include <cstdint>
#include <optional>
#include <vector>

#include "ablak/alap/lepteto.h"
#include "ablak/feladatok/vegrehajtas.h"
#include "gyakorlas/futas.h"
#include "gyakorlas/vegrehajtas.h"

namespace szk {

// The command watched: its steps to come, the student's answers, and the
// count guessed for it.
struct Vegrehajto::Feladat {
  Panel panel = Panel::KMP;
  bool lepesenkent = false;
  std::vector<LepesCel> lepesek;
  std::size_t kovetkezo = 0;  // the step to come
  bool levagva = false;  // the asking stopped at kLegfeljebb steps
  LepesPont pont;
  std::optional<std::int64_t> tipp;
  KeresesFutas reszek;  // the command's parts, for the guess
  std::int32_t kezdet = 0;  // the counter as the command began
  int parancs = 0;  // 0 "Keress!", i the i-th "Tovább!" after it
  Lepteto::Varas* varas = nullptr;  // the hold of the step asked now
  std::vector<Valasz> valaszok;  // each step's answer, for the result file
  QElapsedTimer ido;             // since the command began
};

}  // namespace szk
