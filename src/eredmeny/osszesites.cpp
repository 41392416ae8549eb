#include "eredmeny/osszesites.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace szk {
namespace {

struct T {
  Q_DECLARE_TR_FUNCTIONS(szk::Eredmeny)
};

}  // namespace

void Hozzaad(Osszesites& o, const Eredmeny& e, const QString& ut) {
  o.fajlok << ut;
  const QByteArray azon = e.tanulo.azonosito.toUtf8();
  auto [hol, uj] = o.sorszam.try_emplace(azon, o.tanulok.size());
  if (uj) o.tanulok.push_back({e.tanulo.azonosito, e.tanulo.nev, {}, {}, e.vege});
  TanuloOsszeg& t = o.tanulok[hol->second];
  // The name from the student's last file: the latest end, the later read
  // on a tie.
  if (!uj && e.vege >= t.utolso) {
    t.nev = e.tanulo.nev;
    t.utolso = e.vege;
  }
  for (const Feladat& f : e.feladatok) {
    const std::size_t i = std::size_t(f.fajta);
    t.jo[i] += f.jo;
    t.osszes[i] += f.osszes;
    for (const Valasz& v : f.valaszok) {
      if (v.tevhit.isEmpty()) continue;
      auto [th, tuj] = o.tevhitSorszam.try_emplace({f.fajta, v.tevhit}, o.tevhitek.size());
      if (tuj) {
        o.tevhitek.push_back({f.fajta, v.tevhit, 0, 0, v});
        o.tevhitTanulok.emplace_back();
      }
      TevhitOsszeg& to = o.tevhitek[th->second];
      ++to.db;
      if (o.tevhitTanulok[th->second].try_emplace(azon, true).second) ++to.tanulok;
    }
  }
}

void Rendez(Osszesites& o) {
  std::sort(o.tanulok.begin(), o.tanulok.end(), [](const TanuloOsszeg& a, const TanuloOsszeg& b) {
    return a.azonosito.toUtf8() < b.azonosito.toUtf8();
  });
  std::stable_sort(o.tevhitek.begin(), o.tevhitek.end(), [](const TevhitOsszeg& a, const TevhitOsszeg& b) {
    if (a.fajta != b.fajta) return a.fajta < b.fajta;
    if (a.tanulok != b.tanulok) return a.tanulok > b.tanulok;
    if (a.db != b.db) return a.db > b.db;
    return a.tevhit.toUtf8() < b.tevhit.toUtf8();
  });
  o.sorszam.clear();
  o.tevhitSorszam.clear();
  o.tevhitTanulok.clear();
}

Osszesites Osszesit(const QStringList& utak) {
  Osszesites o;
  const auto egy = [&o](const QString& ut) {
    try {
      Hozzaad(o, EredmenyOlvas(ut), ut);
    } catch (const EredmenyHiba& h) {
      o.hibak.push_back(h);
    }
  };
  for (const QString& ut : utak) {
    const QFileInfo fi(ut);
    if (!fi.isDir()) {
      egy(ut);
      continue;
    }
    QDir d(ut);
    if (!d.isReadable()) {
      o.hibak.emplace_back(ut, T::tr("a mappa nem olvasható"));
      continue;
    }
    const QStringList nevek =
        d.entryList({QStringLiteral("*.") + QLatin1String(kEredmenyKiterjesztes)},
                    QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString& n : nevek) egy(d.filePath(n));
  }
  Rendez(o);
  return o;
}

QByteArray Szazalek(std::int64_t jo, std::int64_t osszes) {
  if (osszes <= 0) return {};
  // Tenths of a per cent, half up, in whole numbers: no binary fraction
  // can round 85.75 the wrong way.
  const std::int64_t tized = (2000 * jo + osszes) / (2 * osszes);
  return QByteArray::number(tized / 10) + '.' + QByteArray::number(tized % 10);
}

QByteArray CsvMezo(const QString& s) {
  QByteArray b = s.toUtf8();
  if (!b.contains(',') && !b.contains('"') && !b.contains('\n') && !b.contains('\r')) return b;
  b.replace('"', "\"\"");
  return '"' + b + '"';
}

QByteArray OsszesitesCsv(const Osszesites& o) {
  QByteArray ki = "azonosito,nev";
  for (const FeladatFajta f : kMindenFajta) ki += QByteArray(",") + Nev(f);
  ki += ",osszesen\n";
  for (const TanuloOsszeg& t : o.tanulok) {
    ki += CsvMezo(t.azonosito) + ',' + CsvMezo(t.nev);
    std::int64_t jo = 0, osszes = 0;
    for (std::size_t i = 0; i < kFeladatFajtak; ++i) {
      ki += ',' + Szazalek(t.jo[i], t.osszes[i]);
      jo += t.jo[i];
      osszes += t.osszes[i];
    }
    ki += ',' + Szazalek(jo, osszes) + '\n';
  }
  return ki;
}

QByteArray TevhitCsv(const Osszesites& o) {
  QByteArray ki = "fajta,tevhit,db,tanulok\n";
  for (const TevhitOsszeg& t : o.tevhitek)
    ki += QByteArray(Nev(t.fajta)) + ',' + CsvMezo(t.tevhit) + ',' + QByteArray::number(t.db) + ',' +
          QByteArray::number(t.tanulok) + '\n';
  return ki;
}

}  // namespace szk
