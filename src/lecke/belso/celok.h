// The lesson's own exercise goals, the optional key "celok": an array of
// objects, each a goal as gyakorlas/cel.h's CelBeolvas reads it, every
// value a string or a whole number:
//
//   "celok": [
//     {"azonosito": "rovid", "fajta": "hasonlitas", "kereses": "kmp",
//      "viszony": "<=", "szam": 6, "minta": "abc", "szoveg_min": 10}
//   ]
//
// "minta" is Windows-1250 text as the lesson's other texts are, "cim" any
// text. Unlike the lesson's own keys, a key a goal does not know is an
// error: it would change what the goal asks.
#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <vector>

#include "gyakorlas/cel.h"

namespace szk::lecke {

// The goals under "celok" in `o` (none when the key is missing); throws
// LeckeHiba naming the file `ut`, the goal and the key at fault.
std::vector<CelLeiras> CelokBol(const QJsonObject& o, const QString& ut);

// The goals as the value of "celok", one object a line, indented for a
// key of the lesson's top level.
QByteArray CelokJson(const std::vector<CelLeiras>& celok);

}  // namespace szk::lecke
