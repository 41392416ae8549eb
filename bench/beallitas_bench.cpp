// What the settings cost at exit (and at start) with a huge settings file,
// beside an ordinary one, and beside QSettings doing the same work: 20 MB of
// folder strings, 200,000 keys, and 100,000 keys that fit the read limit.
// Exit writes the window's eight settings (the tempo changed, so that there
// is something to write). Medians of the rounds, side by side, in ms.
// The folder (a disk's, or a tmpfs to leave the fsync out) is the second
// argument:
//   build/bench/beallitas_bench [rounds] [folder]
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "meres.h"
#include "szovegbe/beallitastar.h"

namespace {

using szk::meres::Median;
using szk::meres::Ns;

void Ir(const QString& ut, const QByteArray& b) {
  QFile f(ut);
  if (!f.open(QIODevice::WriteOnly) || f.write(b) != b.size()) std::abort();
}

const char* const kKulcsok[] = {"tempo", "mappa", "betoltesMappa", "magyarazat",
                                "tablaepites", "nagyitas", "kerdez", "gyakorisag"};

template <class S>
void Allit(S& s, int kor) {
  for (const char* k : kKulcsok) s.setValue(QString::fromLatin1(k), kor);
  s.setValue(QStringLiteral("mappa"), QStringLiteral("/home/tanar/leckék"));
}

}  // namespace

int main(int argc, char** argv) {
  const int korok = argc > 1 ? std::atoi(argv[1]) : 5;
  QTemporaryDir d(argc > 2 ? QString::fromLocal8Bit(argv[2]) + QStringLiteral("/beallitas_bench-XXXXXX")
                           : QDir::tempPath() + QStringLiteral("/beallitas_bench-XXXXXX"));
  const QString ut = d.filePath(QStringLiteral("szovegkereses.conf"));
  struct Fajl {
    QByteArray nev;
    QByteArray tartalom;
  };
  QByteArray mappak = "[General]\n", kulcsok = "[General]\n", kevesebb = "[General]\n";
  for (int i = 0; i < 20; ++i) mappak += "mappa" + QByteArray::number(i) + "=" + QByteArray(1 << 20, 'm') + "\n";
  for (int i = 0; i < 200000; ++i) kulcsok += "k" + QByteArray::number(i) + "=1\n";
  for (int i = 0; i < 100000; ++i) kevesebb += "k" + QByteArray::number(i) + "=1\n";
  const std::vector<Fajl> fajlok = {
      {"ordinary", "[General]\ntempo=2\nnagyitas=100\nkerdez=false\n"},
      {"20 MB of folders", mappak},
      {"200000 keys", kulcsok},
      {"100000 keys (" + QByteArray::number(kevesebb.size() >> 10) + " KiB)", kevesebb},
  };
  std::printf("%-26s %12s %12s %12s %12s %10s\n", "settings file", "start (ms)", "exit (ms)",
              "QSettings st", "QSettings ex", "exit ratio");
  double alap = 0;
  for (const Fajl& f : fajlok) {
    std::vector<double> be, ki, qbe, qki;
    for (int k = 0; k < korok; ++k) {
      Ir(ut, f.tartalom);
      std::int64_t t0 = Ns();
      {
        szk::BeallitasTar s(ut);
        const std::int64_t t1 = Ns();
        Allit(s, k + 3);
        s.sync();
        ki.push_back(double(Ns() - t1) / 1e6);
        be.push_back(double(t1 - t0) / 1e6);
      }
      Ir(ut, f.tartalom);
      t0 = Ns();
      {
        QSettings s(ut, QSettings::IniFormat);
        s.value(QStringLiteral("tempo"));  // QSettings reads on first use
        const std::int64_t t1 = Ns();
        Allit(s, k + 3);
        s.sync();
        qki.push_back(double(Ns() - t1) / 1e6);
        qbe.push_back(double(t1 - t0) / 1e6);
      }
    }
    if (alap == 0) alap = Median(ki);
    std::printf("%-26s %12.2f %12.2f %12.2f %12.2f %9.1fx\n", f.nev.constData(), Median(be), Median(ki), Median(qbe),
                Median(qki), Median(ki) / alap);
  }
  std::printf("exit ratio: this file's exit beside the ordinary file's, both with this program's store\n");
}
