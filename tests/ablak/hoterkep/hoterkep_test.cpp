// The heat map in the panes as a user meets it: switched on beside a
// pane's counter, it follows the searches live and, in replay, shows the
// counts up to the replayed step; at every step it equals the counts of
// the same commands run outside the window (the trace tool's display), and
// at the end the trace tool's own output. The hint and the legend say what
// it shows. With SZK_KEPEK set, pictures in both languages, at 100 % and
// at 200 %.
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <tuple>
#include <vector>

#include "ablak/alap/alkalmazas.h"
#include "ablak/hoterkep/hoterkep_reteg.h"
#include "ablak/hoterkep/hoterkepezo.h"
#include "ablak/lepkedes/visszajatszas.h"
#include "ablak/mezok/memo.h"
#include "ablak/talalo.h"
#include "ablak/terem/nagyitasvezerlo.h"
#include "kereses/allapot.h"
#include "kereses/bm.h"
#include "kereses/hoterkep.h"
#include "kereses/kmp.h"
#include "szovegbe/nyelv.h"

using szk::Hoterkep;
using szk::Panel;
using szk::TfmTalalo;

namespace {

void Kattint(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }

using Lista = std::vector<std::tuple<std::int64_t, std::uint32_t, std::uint32_t>>;
struct Allas {
  Lista helyek;
  std::int64_t kivul = 0, osszes = 0;
  bool operator==(const Allas&) const = default;
};
Allas AllasA(const Hoterkep& t) {
  Allas a;
  t.Bejar([&](std::int64_t p, Hoterkep::Hely h) { a.helyek.emplace_back(p, h.egyezes, h.elteres); });
  a.kivul = t.Kivul();
  a.osszes = t.Osszes();
  return a;
}
char* toString(const Allas& a) {
  QString s = QStringLiteral("kivul %1 osszes %2:").arg(a.kivul).arg(a.osszes);
  for (const auto& [p, e, l] : a.helyek) s += QStringLiteral(" %1=%2/%3").arg(p).arg(e).arg(l);
  return qstrdup(qPrintable(s));
}

// The same commands outside the window: the trace tool's display, with the
// map as it stood at each step, all of them in the order shown and those
// since the pane's last start (the record's), and a nested command in the
// pause of shown step `beagyazva`.
struct Kivul final : szk::HoterkepGyujto {
  szk::KeresesiAllapot a;
  std::string minta, szoveg;
  Panel panel = Panel::KMP;
  std::vector<Allas> lepesek, mind;
  int beagyazva = -1;
  bool beagyazottKeress = false;
  std::string Minta() override { return minta; }
  szk::Pillanatkep Szoveg(Panel) override { return std::make_shared<const std::string>(szoveg); }
  void Kijelol(Panel, std::int32_t, std::int32_t) override {}
  void Felirat(Panel, std::int32_t) override {}
  void TablaEpult(Panel p, const std::string& m) override {
    HoterkepGyujto::TablaEpult(p, m);
    lepesek.clear();
  }
  void Magyaraz(Panel p, const szk::Magyarazat& x) override {
    HoterkepGyujto::Magyaraz(p, x);
    if (szk::LepesE(x.fajta)) {
      lepesek.push_back(AllasA(Terkep(p)));
      mind.push_back(lepesek.back());
    }
  }
  void Szunet(int) override {
    if (int(mind.size()) - 1 != beagyazva) return;
    beagyazva = -1;
    Parancs(!beagyazottKeress);
  }
  bool Parancs(bool tovabb) {
    if (panel == Panel::KMP) return tovabb ? szk::TovabbKMP(a, *this) : szk::KeressKMP(a, *this);
    return tovabb ? szk::TovabbBM(a, *this) : szk::KeressBM(a, *this);
  }
};

// What `szovegkereses-nyom hoterkep` prints for the whole run.
QByteArray NyomHoterkep(Panel p, const std::string& minta, const std::string& szoveg) {
  QTemporaryDir dir;
  QFile f(dir.filePath(QStringLiteral("szoveg")));
  if (!f.open(QIODevice::WriteOnly)) return {};
  f.write(szoveg.data(), qint64(szoveg.size()));
  f.close();
  QFile m(dir.filePath(QStringLiteral("minta")));
  if (!m.open(QIODevice::WriteOnly)) return {};
  m.write(minta.data(), qint64(minta.size()));
  m.close();
  QProcess nyom;
  nyom.start(QStringLiteral(SZK_NYOM_UT),
             {QStringLiteral("hoterkep"), p == Panel::KMP ? QStringLiteral("kmp") : QStringLiteral("bm"),
              QStringLiteral("--minta-fajl"), m.fileName(), f.fileName()});
  nyom.waitForFinished(30000);
  return nyom.readAllStandardOutput();
}
QByteArray Sorai(const Hoterkep& t) {
  QByteArray s;
  t.Bejar([&](std::int64_t p, Hoterkep::Hely h) { s += "hely " + QByteArray::number(p) + ' ' + QByteArray::number(h.Db()) + '\n'; });
  return s + "kivul " + QByteArray::number(t.Kivul()) + '\n';
}

}  // namespace

class HoterkepTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    w = new TfmTalalo;
    w->SzunetEgyseg(0.02);  // 2 ms a step: the pauses run their event loops
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
  }
  void cleanup() {
    delete w;
    w = nullptr;
  }

  void liveAndReplayEqualTheTrace_data() {
    QTest::addColumn<int>("panel");
    QTest::addColumn<QByteArray>("minta");
    QTest::addColumn<QByteArray>("szoveg");
    QTest::addColumn<int>("beagyazva");  // the step whose pause runs a nested command; -1: none
    QTest::addColumn<bool>("keress");    // the nested one is a "Keress!"
    const int kmp = int(Panel::KMP), bm = int(Panel::BM);
    QTest::newRow("kmp matches") << kmp << QByteArray("aa") << QByteArray("aaaa") << -1 << false;
    QTest::newRow("bm matches") << bm << QByteArray("aa") << QByteArray("aaaa") << -1 << false;
    QTest::newRow("kmp bridge") << kmp << QByteArray("keres") << QByteArray("a ke-\r\nres keres") << -1 << false;
    QTest::newRow("bm bridge") << bm << QByteArray("keres") << QByteArray("a ke-\r\nres keres") << -1 << false;
    QTest::newRow("kmp bridge before the text") << kmp << QByteArray("ab") << QByteArray("-\r\nb") << -1 << false;
    QTest::newRow("bm bridge before the text") << bm << QByteArray("ab") << QByteArray("-\r\nb") << -1 << false;
    QTest::newRow("kmp text shorter") << kmp << QByteArray("abcdef") << QByteArray("abc") << -1 << false;
    QTest::newRow("bm text shorter") << bm << QByteArray("abcdef") << QByteArray("abc") << -1 << false;
    // In the second command's pauses, once "Tovább!" is on.
    QTest::newRow("kmp nested continue") << kmp << QByteArray("ab") << QByteArray("abxab abab") << 4 << false;
    QTest::newRow("bm nested continue") << bm << QByteArray("ab") << QByteArray("xxabxab abab") << 3 << false;
    QTest::newRow("kmp nested start") << kmp << QByteArray("ab") << QByteArray("abxab abab") << 3 << true;
    QTest::newRow("bm nested start") << bm << QByteArray("ab") << QByteArray("xxabxab abab") << 2 << true;
  }
  void liveAndReplayEqualTheTrace() {
    QFETCH(int, panel);
    QFETCH(QByteArray, minta);
    QFETCH(QByteArray, szoveg);
    QFETCH(int, beagyazva);
    QFETCH(bool, keress);
    const Panel p = Panel(panel);
    szk::Memo* mm = p == Panel::KMP ? w->mmKMP : w->mmBM;
    QPushButton* btKeress = p == Panel::KMP ? w->btKeressKMP : w->btKeressBM;
    QPushButton* btTovabb = p == Panel::KMP ? w->btTovabbKMP : w->btTovabbBM;
    mm->SzovegBeallit(szoveg.toStdString());
    w->edMinta->setText(QString::fromLatin1(minta));
    szk::Hoterkepezo& h = w->Hoterkepe();
    Kattint(h.Gomb(p));
    QVERIFY(h.Be(p));

    Kivul vart;
    vart.panel = p;
    vart.minta = minta.toStdString();
    vart.szoveg = szoveg.toStdString();
    vart.beagyazva = beagyazva;
    vart.beagyazottKeress = keress;
    for (bool talalt = vart.Parancs(false); talalt;) talalt = vart.Parancs(true);

    // Live: at every step shown, the map is the one outside the window.
    szk::Visszajatszo& v = w->Visszajatszas();
    int hibak = 0, lepesek = 0;
    bool beagyazott = false;
    auto kapcsolat = connect(&v, &szk::Visszajatszo::lepesMutatva, this, [&](Panel q) {
      if (q != p) return;
      const std::size_t i = std::size_t(lepesek++);
      if (i >= vart.mind.size() || AllasA(h.Mutatott(p)) != vart.mind[i]) {
        if (hibak++ == 0)
          qWarning("step %zu: %s, outside the window %s", i, toString(AllasA(h.Mutatott(p))),
                   i < vart.mind.size() ? toString(vart.mind[i]) : "none");
      }
      if (!beagyazott && int(i) == beagyazva) {
        beagyazott = true;  // clicked as a user does, in the step's pause
        QTimer::singleShot(0, this, [&] { Kattint(keress ? btKeress : btTovabb); });
      }
    });
    Kattint(btKeress);
    while (btTovabb->isEnabled()) {
      const std::int64_t db = h.Elo(p).Osszes();
      Kattint(btTovabb);
      if (h.Elo(p).Osszes() == db) break;  // the command that found nothing
    }
    disconnect(kapcsolat);
    QCOMPARE(hibak, 0);
    QCOMPARE(lepesek, int(vart.mind.size()));
    QCOMPARE(AllasA(h.Elo(p)), AllasA(vart.Terkep(p)));
    // The counter's caption is the map's sum.
    QCOMPARE((p == Panel::KMP ? w->lbHasDbKMP : w->lbHasDbBM)->text(),
             QStringLiteral("Hasonlításszám: %1").arg(h.Elo(p).Osszes()));
    if (beagyazva < 0) QCOMPARE(Sorai(h.Elo(p)), NyomHoterkep(p, vart.minta, vart.szoveg));

    // Replay: each recorded step shows the counts as they stood then.
    QCOMPARE(v.Meret(p), vart.lepesek.size());
    for (std::size_t i = v.Meret(p); i-- > 0;) {
      v.Ugrik(p, i);
      QCOMPARE(AllasA(h.Mutatott(p)), vart.lepesek[i]);
      QCOMPARE(h.Reteg(p)->Terkep(), &h.Mutatott(p));
    }
    for (std::size_t i = 0; i < v.Meret(p); i += 2) {
      v.Ugrik(p, i);
      QCOMPARE(AllasA(h.Mutatott(p)), vart.lepesek[i]);
    }
    // Back to what the searches showed last: the live counts.
    v.Elo(p);
    QCOMPARE(AllasA(h.Mutatott(p)), AllasA(h.Elo(p)));
  }

  // The hint and the legend; an edit clears the map, "Keress!" starts it
  // anew, and the map is kept while it is not shown.
  void hintLegendAndClearing() {
    w->mmBM->SzovegBeallit("xbab ab");
    w->edMinta->setText(QStringLiteral("ab"));
    szk::Hoterkepezo& h = w->Hoterkepe();
    Kattint(w->btKeressBM);  // while not shown
    QVERIFY(!h.Reteg(Panel::BM)->isVisible());
    Kattint(h.Gomb(Panel::BM));
    szk::HoterkepReteg* r = h.Reteg(Panel::BM);
    QVERIFY(r->isVisible());
    // "ab" over "xbab ab": the lower search matches 2 and fails at 1, skips
    // from 3, then matches 4 and 3.
    QCOMPARE(r->Sugo(1), QStringLiteral("1 hasonlítás (0 egyezés, 1 eltérés)"));
    QCOMPARE(r->Sugo(3), QStringLiteral("2 hasonlítás (1 egyezés, 1 eltérés)"));
    QCOMPARE(r->Sugo(4), QStringLiteral("1 hasonlítás (1 egyezés, 0 eltérés)"));
    QCOMPARE(r->Kivul(), QStringLiteral("szövegen kívül: 0"));
    QVERIFY(!r->Keret(2).isEmpty());
    w->mmKMP->SzovegBeallit("aab");
    w->edMinta->setText(QStringLiteral("ab"));
    Kattint(h.Gomb(Panel::KMP));
    Kattint(w->btKeressKMP);
    // The upper search fails at 2, then matches 3 and 2, and counts the
    // match besides; 1 is never read.
    QCOMPARE(h.Reteg(Panel::KMP)->Sugo(2), QStringLiteral("2 hasonlítás (1 egyezés, 1 eltérés)"));
    QCOMPARE(h.Reteg(Panel::KMP)->Sugo(1), QStringLiteral("0 hasonlítás (0 egyezés, 0 eltérés)"));
    QCOMPARE(h.Reteg(Panel::KMP)->Kivul(), QStringLiteral("szövegen kívül: 1"));
    // The picture: tinted where read, untinted elsewhere.
    const QImage kep = w->mmKMP->viewport()->grab().toImage();
    const QRect k3 = h.Reteg(Panel::KMP)->Keret(2);
    QVERIFY(!k3.isEmpty());
    const QColor c = kep.pixelColor(k3.left() + 1, k3.bottom() - 1);
    QVERIFY2(c != QColor(Qt::white), qPrintable(c.name()));
    QTest::keyClick(w->mmBM, Qt::Key_End);
    QTest::keyClicks(w->mmBM, "x");
    QCOMPARE(h.Elo(Panel::BM).Osszes(), 0);
    Kattint(h.Gomb(Panel::BM));
    QVERIFY(!h.Reteg(Panel::BM)->isVisible());
    Kattint(w->btKeressKMP);
    QCOMPARE(h.Elo(Panel::KMP).Osszes(), w->Allapot().HasDbKMP);
  }

  void inEnglish() {
    szk::NyelvBeallit(QStringLiteral("en"));
    {
      TfmTalalo e;
      e.show();
      QVERIFY(QTest::qWaitForWindowExposed(&e));
      e.SzunetEgyseg(0);
      e.mmKMP->SzovegBeallit("aab");
      e.edMinta->setText(QStringLiteral("ab"));
      Kattint(e.Hoterkepe().Gomb(Panel::KMP));
      Kattint(e.btKeressKMP);
      QCOMPARE(e.Hoterkepe().Gomb(Panel::KMP)->text(), QStringLiteral("Heat map"));
      QCOMPARE(e.Hoterkepe().Reteg(Panel::KMP)->Sugo(2), QStringLiteral("2 comparisons (1 equal, 1 different)"));
      QCOMPARE(e.Hoterkepe().Reteg(Panel::KMP)->Kivul(), QStringLiteral("outside the text: 1"));
    }
    szk::NyelvBeallit(QStringLiteral("hu"));
  }

  // Pictures of both panes with the map on, in replay, in both languages,
  // at 100 % and 200 %.
  void pictures() {
    const QByteArray hova = qgetenv("SZK_KEPEK");
    if (hova.isEmpty()) QSKIP("SZK_KEPEK is not set");
    for (const char* ny : {"hu", "en"}) {
      szk::NyelvBeallit(QString::fromLatin1(ny));
      for (int z : {100, 200}) {
        TfmTalalo e;
        e.show();
        QVERIFY(QTest::qWaitForWindowExposed(&e));
        e.Nagyitas().Beallit(z);
        e.SzunetEgyseg(0);
        e.mmKMP->SzovegBeallit("A keres\xf5 keres-\r\ni a mint\xe1t, a keres\xe9s l\xe9p-\r\nked: keres, kereses keres.");
        e.mmBM->SzovegBeallit(e.mmKMP->Bajtok());
        e.edMinta->setText(QStringLiteral("keres"));
        for (Panel p : {Panel::KMP, Panel::BM}) Kattint(e.Hoterkepe().Gomb(p));
        for (QPushButton* b : {e.btKeressKMP, e.btKeressBM}) Kattint(b);
        for (QPushButton* b : {e.btTovabbKMP, e.btTovabbBM})
          for (int i = 0; i < 3 && b->isEnabled(); ++i) Kattint(b);
        QTest::qWait(100);
        e.grab().save(QString::fromLocal8Bit(hova) + QStringLiteral("/hoterkep%1-%2.png").arg(z).arg(QLatin1String(ny)));
      }
    }
    szk::NyelvBeallit(QStringLiteral("hu"));
  }

 private:
  TfmTalalo* w = nullptr;
};

int main(int argc, char** argv) {
  szk::Alkalmazas app(argc, argv);
  HoterkepTest t;
  return QTest::qExec(&t, argc, argv);
}
#include "hoterkep_test.moc"
