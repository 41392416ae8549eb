// File names as bytes: a Unix file name is any bytes, not always UTF-8 (an
// old Hungarian disk or USB stick holds Latin-2 names such as "t\xfck\xf6r.txt").
// Qt's own conversion turns such a byte into U+FFFD and loses it; these
// keep every byte, so that a name given on the command line, or chosen in
// a file dialog, opens, and a message shows it readably.
#pragma once

#include <QByteArray>
#include <QString>

namespace szk {

// The name `bajtok` as a string: valid UTF-8 as it reads, every other byte
// b as the lone surrogate U+DC00 + b, which FajlnevBajtok turns back into b.
QString FajlnevBol(const QByteArray& bajtok);

// The bytes of the name `ut` for the system: FajlnevBol's surrogates back
// into their bytes, the rest UTF-8. A name with U+FFFD (what Qt's file
// dialog makes of a byte that is not UTF-8) that does not exist as written
// is looked up in its folder: the one entry Qt would show so is the file.
QByteArray FajlnevBajtok(const QString& ut);

// `ut` for a message or a title: its valid UTF-8 as it reads, every other
// byte as its Windows-1250 letter (Latin-2 names read right, too).
QString FajlnevMutat(const QString& ut);

}  // namespace szk
