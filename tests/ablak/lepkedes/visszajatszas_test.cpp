// The replay's trace-table rows past the step record's limit: a record with
// a small limit and one with room for every step follow the same searches
// side by side; after every drop the small one's rows are the whole
// record's rows of the steps it still holds, and the panel's table model
// follows them through its insertions and front removals.
#include <QAbstractItemModelTester>
#include <QTest>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ablak/alap/lepteto.h"
#include "ablak/magyarazat/magyarazo_tabla.h"
#include "ablak/lepkedes/visszajatszas.h"
#include "kereses/allapot.h"
#include "kereses/bm.h"
#include "kereses/kmp.h"
#include "naplo/naplo.h"

using szk::IllesztesSor;
using szk::Kijelzo;
using szk::Lepesnaplo;
using szk::Panel;
using szk::Pillanatkep;

namespace {

// A window that shows nothing; `szunet` runs at every pause.
class Ures : public Kijelzo {
 public:
  Ures(Pillanatkep k, std::string m) : kep_(std::move(k)), minta_(std::move(m)) {}
  std::string Minta() override { return minta_; }
  Pillanatkep Szoveg(Panel) override { return kep_; }
  void Kijelol(Panel, std::int32_t, std::int32_t) override {}
  void Kesleltet(int) override {
    if (szunet) szunet();
  }
  void Felirat(Panel, std::int32_t) override {}
  std::function<void()> szunet;

 private:
  Pillanatkep kep_;
  std::string minta_;
};

// Every call to both records, the whole one first.
class Ketto : public Kijelzo {
 public:
  Ketto(Kijelzo& a, Kijelzo& b) : a_(a), b_(b) {}
  std::string Minta() override {
    b_.Minta();
    return a_.Minta();
  }
  Pillanatkep Szoveg(Panel p) override {
    b_.Szoveg(p);
    return a_.Szoveg(p);
  }
  void Kijelol(Panel p, std::int32_t s, std::int32_t h) override {
    a_.Kijelol(p, s, h);
    b_.Kijelol(p, s, h);
  }
  void Kesleltet(int n) override {
    a_.Kesleltet(n);
    b_.Kesleltet(n);
  }
  void Felirat(Panel p, std::int32_t db) override {
    a_.Felirat(p, db);
    b_.Felirat(p, db);
  }
  void TablaEpult(Panel p, const std::string& m) override {
    a_.TablaEpult(p, m);
    b_.TablaEpult(p, m);
  }
  void Eltolas(Panel p, int e) override {
    a_.Eltolas(p, e);
    b_.Eltolas(p, e);
  }
  void Magyaraz(Panel p, const szk::Magyarazat& m) override {
    a_.Magyaraz(p, m);
    b_.Magyaraz(p, m);
  }

 private:
  Kijelzo &a_, &b_;
};

bool Egyezik(const IllesztesSor& a, const IllesztesSor& b) {
  return a.elso == b.elso && a.utolso == b.utolso && a.kezdet == b.kezdet &&
         a.hasonlitas == b.hasonlitas && a.eredmeny == b.eredmeny && a.eltolas == b.eltolas;
}

}  // namespace

class VisszajatszasTest : public QObject {
  Q_OBJECT

 private slots:
  void rowsPastTheLimitAreTheWholeRecordsRows_data() {
    QTest::addColumn<int>("panel");
    QTest::addColumn<QByteArray>("minta");
    QTest::addColumn<int>("korlat");
    QTest::addColumn<int>("gyakorisag");  // the rows are brought up to date every n-th pause
    // Matches, mismatches, bridges over "-" CR LF and the lower search's
    // skips; limits under one block and over two, rows read every pause,
    // and rarely enough that several blocks go between two readings.
    QTest::newRow("upper, every pause") << 0 << QByteArray("abra") << 10 << 1;
    QTest::newRow("upper, rarely") << 0 << QByteArray("abra") << 9000 << 5003;
    QTest::newRow("lower, every pause") << 1 << QByteArray("kada") << 10 << 1;
    QTest::newRow("lower, rarely") << 1 << QByteArray("kada") << 5000 << 9001;
  }
  void rowsPastTheLimitAreTheWholeRecordsRows() {
    QFETCH(int, panel);
    QFETCH(QByteArray, minta);
    QFETCH(int, korlat);
    QFETCH(int, gyakorisag);
    const Panel p = panel == 0 ? Panel::KMP : Panel::BM;
    std::string szoveg;
    for (int i = 0; szoveg.size() < 60000; ++i)
      szoveg += i % 7 == 0 ? "abracad-\r\nabra kada-\r\nbra " : "abracadabra xkadabrx ";
    const auto kep = std::make_shared<const std::string>(szoveg);

    QWidget ablak;
    szk::Lepteto lepteto(&ablak);
    szk::KeresesiAllapot allapot;
    Ures egesz(kep, minta.toStdString()), kicsi(kep, minta.toStdString());
    szk::Visszajatszo ve(egesz, lepteto, allapot), vk(kicsi, lepteto, allapot);
    Lepesnaplo ne(ve), nk(vk, std::size_t(korlat));
    ve.Indit(ne);
    vk.Indit(nk);
    szk::IllesztesModell modell(vk);
    QAbstractItemModelTester figyelo(&modell);

    int szunetek = 0, ellenorzes = 0;
    bool jo = true;
    kicsi.szunet = [&] {
      if (!jo || ++szunetek % gyakorisag != 0) return;
      ++ellenorzes;
      const std::uint64_t eld = nk.Eldobott(p);
      const auto& e = ve.Sorok(p);
      const auto& k = vk.Sorok(p);
      modell.Frissit(p);
      // The whole record's rows that end at a held step, the first cut to it.
      std::size_t elso = 0;
      while (elso < e.size() && e[elso].utolso < eld) ++elso;
      if (k.size() != e.size() - elso || modell.rowCount() != int(k.size())) {
        qWarning("pause %d: %zu rows, %zu expected, model %d", szunetek, k.size(), e.size() - elso,
                 modell.rowCount());
        jo = false;
        return;
      }
      // The rows where a drop or a step leaves its mark, and now and then all.
      std::vector<std::size_t> sorok;
      if (ellenorzes % 50 == 1 || gyakorisag > 1 || k.size() < 4)
        for (std::size_t i = 0; i < k.size(); ++i) sorok.push_back(i);
      else
        sorok = {0, 1, k.size() - 2, k.size() - 1};
      for (const std::size_t i : sorok) {
        IllesztesSor v = e[elso + i];
        if (i == 0) v.elso = std::max(v.elso, eld);
        if (!Egyezik(k[i], v) ||
            modell.data(modell.index(int(i), 1), Qt::DisplayRole).toString() != QString::number(v.kezdet) ||
            modell.data(modell.index(int(i), 2), Qt::DisplayRole).toString().section(u' ', 0, 0) !=
                QString::number(v.hasonlitas) ||
            modell.data(modell.index(int(i), 0), Qt::DisplayRole).toLongLong() !=
                qint64(elso + i + 1)) {
          qWarning("pause %d: row %zu differs", szunetek, i);
          jo = false;
          return;
        }
      }
      // A held step's row is the row holding it.
      const auto sor = vk.SorA(p, 0);
      if (k.empty() || !sor || *sor != 0) jo = false;
    };
    Ketto ketto(ne, nk);
    const bool kmp = p == Panel::KMP;
    for (bool t = kmp ? szk::KeressKMP(allapot, ketto) : szk::KeressBM(allapot, ketto); t;
         t = kmp ? szk::TovabbKMP(allapot, ketto) : szk::TovabbBM(allapot, ketto)) {
    }
    QVERIFY(jo);
    // Dropped past the limit, more than one block, and checked all the while.
    QVERIFY(nk.Eldobott(p) > 2 * 4096);
    QCOMPARE(ne.Eldobott(p), std::uint64_t{0});
    QVERIFY(ellenorzes >= 5);
  }
};

QTEST_MAIN(VisszajatszasTest)
#include "visszajatszas_test.moc"
