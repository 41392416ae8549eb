// What a lecture hall runs, side by side in one run: whole searches at
// tempo 0 ("Keress!", then "Tovább!" until a command finds nothing) of both
// panes over a text of several MB, well past the step record's limit, with
// the explanation panel closed and open, at 100 % and 200 %, against a bare
// QPlainTextEdit stepping its highlight through the same highlights under
// the same event loop (a nested QEventLoop ended by a 0 ms timer at every
// step, paints held to one a frame).
//
// Each pane's whole search is cut into stretches of kSzakasz steps; the
// stretches go round the four settings and the bare pane (which walks its
// own next kSzakasz highlights in place of the window's), so that every
// setting is timed all along the search, before and after the limit, under
// the same load. A setting is changed between two stretches and settles
// before its stretch is timed. The medians of the stretches are compared.
// Runs on the offscreen platform with a screen large enough for the window
// at 200 % with its panel.
//   build/bench/eloadas_bench [MB]
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryFile>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ablak/alap/alkalmazas.h"
#include "ablak/alap/festeskorlat.h"
#include "ablak/magyarazat/magyarazatgomb.h"
#include "ablak/mezok/memo.h"
#include "ablak/terem/nagyitasvezerlo.h"
#include "ablak/talalo.h"
#include "ablak/lepkedes/visszajatszas.h"
#include "kereses/allapot.h"
#include "kereses/bm.h"
#include "kereses/kmp.h"
#include "meres.h"
#include "naplo/naplo.h"

namespace {

using szk::Panel;
using szk::meres::Median;
using szk::meres::Ns;

constexpr std::size_t kSzakasz = 20000;  // steps a stretch
// A pattern absent from the text's words but made of its letters: both
// searches walk the whole text in short alignments, the lower one mostly one
// or two characters a step. Planted a few times, so that a whole search is
// several commands.
constexpr std::string_view kMinta = "ss";
constexpr int kBeultetve = 8;

// Every highlight one pane's whole search shows, and its command count.
struct Futas {
  std::vector<std::pair<std::int32_t, std::int32_t>> kijelolesek;
  int parancsok = 0;
};

class Gyujto : public szk::meres::Csendes {
 public:
  using Csendes::Csendes;
  void Kijelol(Panel, std::int32_t s, std::int32_t h) override { f.kijelolesek.emplace_back(s, h); }
  Futas f;
};

Futas Csendben(Panel p, const std::string& szoveg) {
  Gyujto g(std::make_shared<const std::string>(szoveg), std::string(kMinta));
  auto a = std::make_unique<szk::KeresesiAllapot>();
  const bool kmp = p == Panel::KMP;
  for (bool t = kmp ? szk::KeressKMP(*a, g) : szk::KeressBM(*a, g); ++g.f.parancsok, t;
       t = kmp ? szk::TovabbKMP(*a, g) : szk::TovabbBM(*a, g)) {
  }
  return std::move(g.f);
}

// Holds a top-level window's paints to one a frame, as the plainest
// program would: a paint request younger than 16 ms after the last paint
// waits for the frame's end.
class Kepkocka : public QObject {
 public:
  explicit Kepkocka(QWidget* w) : w_(w) {
    ora_.setSingleShot(true);
    connect(&ora_, &QTimer::timeout, this, [this] {
      at_ = true;
      QEvent e(QEvent::UpdateRequest);
      QCoreApplication::sendEvent(w_, &e);
      at_ = false;
      utolso_.start();
    });
    w->installEventFilter(this);
  }
  bool eventFilter(QObject* o, QEvent* e) override {
    if (o != w_ || e->type() != QEvent::UpdateRequest || at_) return false;
    if (utolso_.isValid() && utolso_.elapsed() < 16) {
      if (!ora_.isActive()) ora_.start(int(16 - utolso_.elapsed()));
      return true;
    }
    utolso_.start();
    return false;
  }

 private:
  QWidget* w_;
  QTimer ora_;
  QElapsedTimer utolso_;
  bool at_ = false;
};

// The bare pane: the same text, one character a byte (a CR LF as a space
// and a newline, so positions stay), the pane's size, its own window.
struct Csupasz {
  QWidget ablak;
  QPlainTextEdit* pane;
  Kepkocka korlat{&ablak};
  explicit Csupasz(const std::string& szoveg) : pane(new QPlainTextEdit(&ablak)) {
    QString s = QString::fromLatin1(szoveg.data(), qsizetype(szoveg.size()));
    s.replace(QStringLiteral("\r\n"), QStringLiteral(" \n"));
    pane->setPlainText(s);
    pane->setGeometry(70, 100, 570, 200);
    ablak.resize(660, 580);
    ablak.show();
  }
  // Steps i..i+n-1 of `f`, each a highlight and a nested loop to a 0 ms timer.
  void Lep(const Futas& f, std::size_t i, std::size_t n) {
    const int vege = pane->document()->characterCount() - 1;
    for (std::size_t j = i; j < std::min(f.kijelolesek.size(), i + n); ++j) {
      const auto [s, h] = f.kijelolesek[j];
      QTextCursor c(pane->document());
      c.setPosition(std::clamp(s - 1 + h, 0, vege));
      c.setPosition(std::clamp(s - 1, 0, vege), QTextCursor::KeepAnchor);
      pane->setTextCursor(c);
      QEventLoop hurok;
      QTimer ora;
      ora.setSingleShot(true);
      ora.setTimerType(Qt::PreciseTimer);
      QObject::connect(&ora, &QTimer::timeout, &hurok, &QEventLoop::quit);
      ora.start(0);
      hurok.exec();
    }
  }
};

struct Beallitas {
  bool csupasz, panel;
  int szazalek;
  const char* nev;
};
constexpr Beallitas kBeallitasok[] = {{true, false, 100, "puszta QPlainTextEdit"},
                                      {false, false, 100, "zárt 100 %"},
                                      {false, true, 100, "nyitott 100 %"},
                                      {false, false, 200, "zárt 200 %"},
                                      {false, true, 200, "nyitott 200 %"}};
constexpr int kB = int(std::size(kBeallitasok));

void Allit(szk::TfmTalalo& w, const Beallitas& b) {
  if (b.csupasz) return;
  w.Nagyitas().Beallit(b.szazalek);
  if (w.Magyarazas().btMagyarazat->isChecked() != b.panel) w.Magyarazas().btMagyarazat->click();
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

// One pane's whole search, its stretches going round the settings; µs a
// step for each stretch, apart before and after the record's limit.
struct Meres {
  std::vector<double> elotte[kB], utana[kB];
  std::vector<double> festes[kB];  // the window's paints a second, each stretch
  double osszesS = 0;
  std::size_t lepesek = 0;
};

Meres Teljes(szk::TfmTalalo& w, Csupasz& cs, Panel p, const Futas& f) {
  Meres m;
  std::size_t lepes = 0, csupaszLepes = 0;
  int allas = 1;
  std::int64_t t0 = 0;
  const auto feljegyez = [&](int b, double us, std::size_t elso) {
    (elso >= szk::Lepesnaplo::kKorlat ? m.utana : m.elotte)[b].push_back(us / double(kSzakasz));
  };
  const auto kovetkezo = [&] {
    allas = (allas + 1) % kB;
    if (kBeallitasok[allas].csupasz) {
      // The bare pane walks the highlights the window is at.
      csupaszLepes = std::max(csupaszLepes, lepes);
      if (csupaszLepes + kSzakasz <= f.kijelolesek.size()) {
        const std::int64_t c0 = Ns();
        cs.Lep(f, csupaszLepes, kSzakasz);
        feljegyez(0, double(Ns() - c0) / 1e3, csupaszLepes);
        csupaszLepes += kSzakasz;
      }
      allas = 1;
    }
    Allit(w, kBeallitasok[allas]);
  };
  QObject kapcsolat;
  const szk::FestesKorlat* korlat = szk::FestesKorlat::Ablake(&w);
  int festes0 = 0;
  QObject::connect(&w.Visszajatszas(), &szk::Visszajatszo::lepesMutatva, &kapcsolat, [&](Panel q) {
    if (q != p) return;
    if (++lepes % kSzakasz != 0) return;
    const double us = double(Ns() - t0) / 1e3;
    feljegyez(allas, us, lepes - kSzakasz);
    if (korlat) m.festes[allas].push_back((korlat->Festesek() - festes0) / (us / 1e6));
    kovetkezo();
    if (korlat) festes0 = korlat->Festesek();
    t0 = Ns();
  });
  Allit(w, kBeallitasok[allas]);
  if (korlat) festes0 = korlat->Festesek();
  const std::int64_t kezdet = Ns();
  t0 = kezdet;
  for (int i = 0; i < f.parancsok; ++i)
    (i == 0 ? (p == Panel::KMP ? w.btKeressKMP : w.btKeressBM) : (p == Panel::KMP ? w.btTovabbKMP : w.btTovabbBM))
        ->click();
  m.osszesS = double(Ns() - kezdet) / 1e9;
  m.lepesek = lepes;
  return m;
}

}  // namespace

int main(int argc, char** argv) {
  const double mb = argc > 1 ? std::max(0.5, std::atof(argv[1])) : 5.0;
  QTemporaryFile kepernyo(QDir::temp().filePath(QStringLiteral("szk_eloadas_XXXXXX.json")));
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && kepernyo.open()) {
    kepernyo.write(R"({"screens": [{"name": "K", "x": 0, "y": 0, "width": 2400, "height": 1400,
                      "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    kepernyo.flush();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + kepernyo.fileName().toLocal8Bit());
  }
  int qargc = 1;
  szk::Alkalmazas app(qargc, argv);

  const std::size_t n = std::size_t(mb * 1e6);
  std::string szoveg = szk::meres::MintaSzoveg(n, true);
  for (int i = 1; i <= kBeultetve; ++i) szoveg.replace(n * std::size_t(i) / (kBeultetve + 1), kMinta.size(), kMinta);

  szk::TfmTalalo w;
  w.SzunetEgyseg(0);
  w.edMinta->setText(QString::fromLatin1(kMinta.data(), qsizetype(kMinta.size())));
  w.mmKMP->SzovegBeallit(szoveg, w.mmBM);
  w.show();
  Csupasz cs(szoveg);
  QApplication::processEvents();

  std::printf("%.1f MB szöveg, „%s” minta, %zu lépéses szakaszok; a napló korlátja %zu lépés\n", mb,
              std::string(kMinta).c_str(), kSzakasz, szk::Lepesnaplo::kKorlat);
  for (const Panel p : {Panel::KMP, Panel::BM}) {
    const char* nev = p == Panel::KMP ? "KMP" : "BM";
    const Futas f = Csendben(p, szoveg);
    const Meres m = Teljes(w, cs, p, f);
    std::printf("%s: teljes keresés %d parancs, %zu lépés (csendes futásban %zu), %.0f s\n", nev,
                f.parancsok, m.lepesek, f.kijelolesek.size(), m.osszesS);
    std::printf("%s, az ablak festései másodpercenként (medián):", nev);
    for (int b = 1; b < kB; ++b)
      std::printf(" %s %.0f%s", kBeallitasok[b].nev, m.festes[b].empty() ? 0.0 : Median(m.festes[b]),
                  b + 1 < kB ? "," : "\n");
    for (const bool utana : {false, true}) {
      const auto& v = utana ? m.utana : m.elotte;
      double med[kB];
      std::printf("%s, a korlát %s, lépésenként (medián):", nev, utana ? "után" : "előtt");
      for (int b = 0; b < kB; ++b) {
        med[b] = v[b].empty() ? 0 : Median(v[b]);
        std::printf(" %s %.1f µs (%zu)%s", kBeallitasok[b].nev, med[b], v[b].size(), b + 1 < kB ? "," : "\n");
      }
      if (v[0].empty()) continue;
      std::printf("%s, a korlát %s: a puszta lépés %.2f, %.2f, %.2f, %.2f-szerese (zárt, nyitott, "
                  "zárt 200 %%, nyitott 200 %%); nyitott / zárt %.2f (100 %%), %.2f (200 %%); "
                  "200 %% / 100 %% %.2f (zárt), %.2f (nyitott)\n",
                  nev, utana ? "után" : "előtt", med[1] / med[0], med[2] / med[0], med[3] / med[0],
                  med[4] / med[0], med[2] / med[1], med[4] / med[3], med[3] / med[1], med[4] / med[2]);
    }
    std::fflush(stdout);
  }
  szk::Befejez(0);
}
