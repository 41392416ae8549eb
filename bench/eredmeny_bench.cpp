// The teacher's merge of a class's result files: 1,000 files of 100 tasks
// each (a mix of kinds, a performed command with its 20 steps now and
// then, some answers tagged), merged into the CSV table, beside reading the
// same files' bytes and nothing more. With the trace tool's path, also the
// whole "osszesit" process beside a process that only reads the files.
//
//   build/bench/eredmeny_bench [build/tools/nyom/szovegkereses-nyom]
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <random>
#include <vector>

#include "eredmeny/iras.h"
#include "eredmeny/osszesites.h"
#include "meres.h"

namespace {

using namespace szk;

// Number of result files, tasks per file, and timed rounds whose median is reported.
constexpr int kFajlok = 1000, kFeladatok = 100, kKorok = 5;

// The generator is passed by reference and shared across calls, so file i depends on every earlier
// draw; seed 7 in main gives the same files each run. The address uses i % 700, so students 0 and
// 700 share one.
Eredmeny Diak(int i, std::mt19937& g) {
  Eredmeny e;
  e.tanulo = {QStringLiteral("Tanuló %1, 9.B").arg(i), QStringLiteral("tanulo%1@iskola.hu").arg(i % 700)};
  e.lecke = LeckeAdatai(QStringLiteral("Lecke"), QStringLiteral("lecke.szklecke"), "lecke");
  e.kezdet = e.vege = QDateTime(QDate(2026, 12, 17), QTime(10, 0), Qt::OffsetFromUTC, 3600);
  const char* tevhitek[] = {"m-mel-lep", "egyet-lep", "eggyel-melle", "bal-szelso", "atlepes-nelkul"};
  for (int f = 0; f < kFeladatok; ++f) {
    Feladat t;
    t.fajta = kMindenFajta[g() % 5];
    t.kereses = g() % 2 ? Panel::KMP : Panel::BM;
    // A Vegrehajtas task gets 20 answers and any other kind gets one, which gives the occasional
    // performed command with its steps.
    const int n = t.fajta == FeladatFajta::Vegrehajtas ? 20 : 1;
    for (int a = 0; a < n; ++a) {
      // An answer is right when g() % 3 != 0, about two in three; only wrong answers get one of
      // the five tags.
      const bool jo = g() % 3 != 0;
      t.valaszok.push_back({QStringLiteral("BM: Hol folytatódik a keresés?"), QString::number(g() % 500),
                            QString::number(g() % 500), jo, jo ? QString() : QString::fromLatin1(tevhitek[g() % 5])});
      t.jo += jo;
      ++t.osszes;
    }
    // javitott counts the wrong answers of a Vegrehajtas task and stays 0 for the other kinds.
    t.javitott = t.fajta == FeladatFajta::Vegrehajtas ? t.osszes - t.jo : 0;
    // Seconds from 0.0 to 59.9 in steps of a tenth.
    t.masodperc = double(g() % 600) / 10;
    e.feladatok.push_back(std::move(t));
  }
  return e;
}

// Wall time in seconds of one whole child process, output sent to the null device. It waits with
// no time limit.
double Folyamat(const QString& program, const QStringList& args) {
  QElapsedTimer t;
  t.start();
  QProcess p;
  p.setStandardOutputFile(QProcess::nullDevice());
  p.start(program, args);
  p.waitForFinished(-1);
  return double(t.nsecsElapsed()) / 1e9;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QTemporaryDir mappa;
  // With MEGTART set, the directory is kept and its path is printed.
  if (getenv("MEGTART")) mappa.setAutoRemove(false), std::printf("%s\n", qPrintable(mappa.path()));
  std::mt19937 g(7);
  qint64 bajtok = 0;
  for (int i = 0; i < kFajlok; ++i) {
    const QByteArray j = EredmenyJson(Diak(i, g));
    bajtok += j.size();
    EgeszenIr(mappa.filePath(QStringLiteral("t%1.szkeredmeny").arg(i, 4, 10, QChar(u'0'))), j);
  }
  // Sorted by name, so the reads go in the same order each round.
  const QStringList nevek = QDir(mappa.path()).entryList({QStringLiteral("*.szkeredmeny")}, QDir::Files, QDir::Name);
  std::printf("%d result files of %d tasks, %.1f MiB in all\n", kFajlok, kFeladatok, double(bajtok) / (1 << 20));

  std::vector<double> olvas, osszesit;
  qint64 ellenor = 0;
  for (int k = 0; k < kKorok; ++k) {
    QElapsedTimer t;
    t.start();
    for (const QString& n : nevek) {
      QFile f(mappa.filePath(n));
      if (f.open(QIODevice::ReadOnly)) ellenor += f.readAll().size();
    }
    olvas.push_back(double(t.nsecsElapsed()) / 1e9);
    t.restart();
    const Osszesites o = Osszesit({mappa.path()});
    // The sizes are summed so the merge's results are used; each merge error adds a million.
    ellenor += OsszesitesCsv(o).size() + TevhitCsv(o).size() + qint64(o.hibak.size()) * 1000000;
    osszesit.push_back(double(t.nsecsElapsed()) / 1e9);
  }
  const double a = meres::Median(olvas), b = meres::Median(osszesit);
  std::printf("median of %d rounds, side by side:\n", kKorok);
  std::printf("  reading the files' bytes      %8.3f s\n", a);
  std::printf("  merging them (table and tags) %8.3f s   %.1f x the reading%s\n", b, b / a,
              b < 1.0 ? "" : "   OVER ONE SECOND");

  // An argument is taken as the trace tool's path. cat gets every file path, while the tool gets
  // only the directory.
  if (argc > 1) {
    std::vector<double> cat, nyom;
    QStringList utak;
    for (const QString& n : nevek) utak << mappa.filePath(n);
    for (int k = 0; k < kKorok; ++k) {
      cat.push_back(Folyamat(QStringLiteral("cat"), utak));
      nyom.push_back(Folyamat(QString::fromLocal8Bit(argv[1]), {QStringLiteral("osszesit"), mappa.path()}));
    }
    const double c = meres::Median(cat), d = meres::Median(nyom);
    std::printf("whole processes:\n  cat of the files              %8.3f s\n", c);
    std::printf("  szovegkereses-nyom osszesit   %8.3f s   %.1f x cat%s\n", d, d / c,
                d < 1.0 ? "" : "   OVER ONE SECOND");
  }
  // Exits with 1 only if nothing was read or produced in any round.
  return ellenor > 0 ? 0 : 1;
}
