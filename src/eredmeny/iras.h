// Writing result files: every attempt is appended at once and the file
// replaced as a whole, so that a crash or a pulled plug loses at most the
// attempt in progress and never the attempts before it.
#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>

#include "eredmeny/eredmeny.h"

namespace szk {

// Writes `tartalom` to `ut` as a whole or not at all: the file there before
// stays whole when the disk is full or the folder cannot be written.
// Every file this library and its callers write goes through here. Throws
// EredmenyHiba with the system's reason.
void EgeszenIr(const QString& ut, const QByteArray& tartalom);

// Appends `feladat`, done at `most`, to the result file at `ut`, which is
// made when it is not there yet (begun at `most`). The student's name is
// taken anew; the lesson entry stays the file's first. Throws EredmenyHiba
// when the file there is no valid result file, belongs to another student
// or cannot be written; the file stays as it was. Returns the file as now
// written.
Eredmeny FeladatHozzafuz(const QString& ut, const Tanulo& tanulo, const LeckeAdat& lecke,
                         const Feladat& feladat, const QDateTime& most);

// The result file's name for the student: the lesson file's base name, or
// the date when no lesson is open (`lecke` empty), then the identifier,
// every character that no file system takes (or a shell would trip on)
// made "_": "bm-lecke_anna@iskola.hu.szkeredmeny".
QString EredmenyFajlNev(const Tanulo& tanulo, const QString& lecke, const QDate& nap);

}  // namespace szk
