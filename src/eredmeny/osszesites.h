// The teacher's merge: many students' result files in one table, a row per
// student, a column per kind of exercise, the share of right answers; and
// the misconceptions the class showed.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "eredmeny/eredmeny.h"

namespace szk {

struct TanuloOsszeg {
  QString azonosito, nev;
  // Right answers and answers per kind (kMindenFajta's order).
  std::array<std::int64_t, kFeladatFajtak> jo{}, osszes{};
  QDateTime utolso;  // the last file's end, whose name the row shows
};

struct TevhitOsszeg {
  FeladatFajta fajta = FeladatFajta::Kerdez;
  QString tevhit;
  std::int64_t db = 0;       // wrong answers with the tag
  std::int64_t tanulok = 0;  // students who gave one
  Valasz pelda;              // the first such answer read
};

struct Osszesites {
  // Where each student's row and each (kind, tag) stand while adding.
  std::map<QByteArray, std::size_t> sorszam;
  std::map<std::pair<FeladatFajta, QString>, std::size_t> tevhitSorszam;
  std::vector<std::map<QByteArray, bool>> tevhitTanulok;

  std::vector<TanuloOsszeg> tanulok;  // sorted by the identifier's UTF-8 bytes
  std::vector<TevhitOsszeg> tevhitek;  // by kind, then most students first
  std::vector<EredmenyHiba> hibak;     // files that are no valid result file
  QStringList fajlok;                  // the files merged, in the order read
};

// The result files in `utak`, each a file or a folder (every *.szkeredmeny
// in it, by name, not in its subfolders). A file that cannot be read or is
// no valid result file, and a folder that cannot be listed, go to `hibak`;
// the rest are merged.
Osszesites Osszesit(const QStringList& utak);

// The steps of Osszesit, for a caller that reads the files itself: one
// file's result added (`ut` names it in fajlok), then the rows and the
// misconceptions put in order, once all are added.
void Hozzaad(Osszesites& o, const Eredmeny& e, const QString& ut);
void Rendez(Osszesites& o);

// 100 × jo / osszes with one decimal and a point ("85.7", half up), or ""
// when osszes is 0.
QByteArray Szazalek(std::int64_t jo, std::int64_t osszes);

// The table as CSV, UTF-8, "\n" line ends: the header
// "azonosito,nev,kerdez,tabla,vegrehajtas,tipp,cel,dia,osszesen" in every
// language, a row per student, a field quoted as RFC 4180 says.
QByteArray OsszesitesCsv(const Osszesites& o);
// The misconceptions as CSV: "fajta,tevhit,db,tanulok".
QByteArray TevhitCsv(const Osszesites& o);

// One CSV field, quoted when it holds a comma, a quote, a CR or an LF.
QByteArray CsvMezo(const QString& s);

}  // namespace szk
