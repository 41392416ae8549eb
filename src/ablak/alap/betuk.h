// The window's designed faces and the free faces that stand in for them.
#pragma once

#include <QFont>
#include <QString>

namespace szk {

// The family to ask for in place of the designed face `tervezett` ("Book
// Antiqua" or "Courier New"): that face where it is installed, else the
// first installed stand-in (P052 or TeX Gyre Pagella; Liberation Mono),
// else `tervezett` itself, for Qt to substitute. Named directly because a
// family that is not installed sends Qt through fontconfig's whole fallback
// search, a good part of the window's start-up.
QString Csalad(const QString& tervezett);

// The designed face (or its stand-in) at `pixel` pixels.
QFont Betu(const QString& tervezett, int pixel, bool felkover = false);

}  // namespace szk
