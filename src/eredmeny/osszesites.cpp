#include "eredmeny/osszesites.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <atomic>
#include <optional>
#include <thread>

namespace szk {
namespace {

struct T {
  Q_DECLARE_TR_FUNCTIONS(szk::Eredmeny)
};

}  // namespace

namespace {

// What the merge keeps of one file: its student, its end, its sums and its
// tagged answers, each tag once with its count and its first answer.
struct FajlOsszeg {
  Tanulo tanulo;
  QDateTime vege;
  std::array<std::int64_t, kFeladatFajtak> jo{}, osszes{};
  struct Tevhit {
    FeladatFajta fajta;
    QString tevhit;
    std::int64_t db;
    Valasz pelda;
  };
  std::vector<Tevhit> tevhitek;
};

FajlOsszeg Kivonat(const Eredmeny& e) {
  FajlOsszeg k{e.tanulo, e.vege, {}, {}, {}};
  for (const Feladat& f : e.feladatok) {
    const std::size_t i = std::size_t(f.fajta);
    k.jo[i] += f.jo;
    k.osszes[i] += f.osszes;
    for (const Valasz& v : f.valaszok) {
      if (v.tevhit.isEmpty()) continue;
      auto t = std::find_if(k.tevhitek.begin(), k.tevhitek.end(), [&](const FajlOsszeg::Tevhit& t) {
        return t.fajta == f.fajta && t.tevhit == v.tevhit;
      });
      if (t == k.tevhitek.end())
        k.tevhitek.push_back({f.fajta, v.tevhit, 1, v});
      else
        ++t->db;
    }
  }
  return k;
}

void Hozzaad(Osszesites& o, const FajlOsszeg& k, const QString& ut) {
  o.fajlok << ut;
  const QByteArray azon = k.tanulo.azonosito.toUtf8();
  auto [hol, uj] = o.sorszam.try_emplace(azon, o.tanulok.size());
  if (uj) o.tanulok.push_back({k.tanulo.azonosito, k.tanulo.nev, {}, {}, k.vege});
  TanuloOsszeg& t = o.tanulok[hol->second];
  // The name from the student's last file: the latest end, the later read
  // on a tie.
  if (!uj && k.vege >= t.utolso) {
    t.nev = k.tanulo.nev;
    t.utolso = k.vege;
  }
  for (std::size_t i = 0; i < kFeladatFajtak; ++i) {
    t.jo[i] += k.jo[i];
    t.osszes[i] += k.osszes[i];
  }
  for (const FajlOsszeg::Tevhit& v : k.tevhitek) {
    auto [th, tuj] = o.tevhitSorszam.try_emplace({v.fajta, v.tevhit}, o.tevhitek.size());
    if (tuj) {
      o.tevhitek.push_back({v.fajta, v.tevhit, 0, 0, v.pelda});
      o.tevhitTanulok.emplace_back();
    }
    TevhitOsszeg& to = o.tevhitek[th->second];
    to.db += v.db;
    if (o.tevhitTanulok[th->second].try_emplace(azon, true).second) ++to.tanulok;
  }
}

}  // namespace

void Hozzaad(Osszesites& o, const Eredmeny& e, const QString& ut) { Hozzaad(o, Kivonat(e), ut); }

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
  // Every file to read, in the order merged; a folder that cannot be
  // listed is a fault in its place.
  struct Tetel {
    QString ut;
    std::optional<FajlOsszeg> kivonat;
    std::optional<EredmenyHiba> hiba;
  };
  std::vector<Tetel> tetelek;
  for (const QString& ut : utak) {
    const QFileInfo fi(ut);
    if (!fi.isDir()) {
      tetelek.push_back({ut, {}, {}});
      continue;
    }
    QDir d(ut);
    if (!d.isReadable()) {
      tetelek.push_back({ut, {}, EredmenyHiba(ut, T::tr("a mappa nem olvasható"))});
      continue;
    }
    const QStringList nevek =
        d.entryList({QStringLiteral("*.") + QLatin1String(kEredmenyKiterjesztes)},
                    QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString& n : nevek) tetelek.push_back({d.filePath(n), {}, {}});
  }
  // The files are read and summed on worker threads, each taking the next
  // one not yet taken; they are merged in their order afterwards, so the
  // result is the same on any number of threads.
  std::atomic<std::size_t> kovetkezo{0};
  const auto dolgozo = [&] {
    for (std::size_t i; (i = kovetkezo.fetch_add(1)) < tetelek.size();) {
      Tetel& t = tetelek[i];
      if (t.hiba) continue;
      try {
        t.kivonat = Kivonat(EredmenyOlvas(t.ut));
      } catch (const EredmenyHiba& h) {
        t.hiba = h;
      }
    }
  };
  const std::size_t szalak =
      std::clamp<std::size_t>(std::min<std::size_t>(std::thread::hardware_concurrency(), tetelek.size() / 16), 1, 8);
  std::vector<std::thread> munkasok;
  for (std::size_t i = 1; i < szalak; ++i) munkasok.emplace_back(dolgozo);
  dolgozo();
  for (std::thread& t : munkasok) t.join();
  for (const Tetel& t : tetelek) {
    if (t.hiba)
      o.hibak.push_back(*t.hiba);
    else
      Hozzaad(o, *t.kivonat, t.ut);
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
