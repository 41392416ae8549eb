// The main window in a real X server, for vegrehajtas_test.sh to drive with
// X events. First the lower search performed step by step: it prints where
// "Keress!" is, then, for each step asked, where to click (the right
// character, but a wrong one at the third step; the second step's is a
// CR LF break, clicked right of the line's end). Then the upper table filled
// in with keys: it prints where the upper "Keress!" is and each entry asked.
// Last it prints what the window counted and whether the steps shown were
// those of the same search without the exercise, and saves pictures named
// after the last argument.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <vector>

#include "ablak/alap/alkalmazas.h"
#include "ablak/feladatok/kerdezo.h"
#include "ablak/mezok/memo.h"
#include "ablak/talalo.h"
#include "ablak/feladatok/vegrehajtas.h"

namespace {

class Figyelt : public szk::TfmTalalo {
 public:
  std::vector<std::array<std::int32_t, 3>> kiemelesek;
  void Kijelol(szk::Panel p, std::int32_t s, std::int32_t h) override {
    kiemelesek.push_back({p == szk::Panel::KMP ? 0 : 1, s, h});
    TfmTalalo::Kijelol(p, s, h);
  }
};

void Kiir(const char* sor, QPoint p) {
  std::printf("%s %d %d\n", sor, p.x(), p.y());
  std::fflush(stdout);
}

QPoint Kozepe(QWidget* w) { return w->mapToGlobal(w->rect().center()); }

// Where text character `p` of the pane shows, on the screen.
QPoint Karakter(szk::Memo* m, std::int64_t p) {
  QTextCursor c(m->document());
  c.setPosition(int(m->DokPozicio(p)));
  const QRect r = m->cursorRect(c);
  return m->viewport()->mapToGlobal(QPoint(r.x() + 3, r.center().y()));
}

}  // namespace

int main(int argc, char** argv) {
  szk::Alkalmazas app(argc, argv);
  const QString kep = app.arguments().last();
  Figyelt w;
  w.SzunetEgyseg(1);
  w.show();
  w.mmBM->SzovegBeallit("egy ke-\r\nres\xe9s");
  w.edMinta->setText(QStringLiteral("keres"));
  w.btKeressBM->click();  // without the exercise: the steps to see again
  const auto vart = w.kiemelesek;
  w.kiemelesek.clear();
  szk::Vegrehajto& v = *w.vegrehajto;
  v.btVegrehajtas->setChecked(true);

  int lepes = 0;
  QObject::connect(&v, &szk::Vegrehajto::lepesKerdezve, &w, [&] {
    QTimer::singleShot(50, &w, [&, i = lepes++] {
      const std::int64_t hova = i == 2 ? v.Vart() + 1 : v.Vart();
      std::printf("LEPES %d ", i);
      Kiir("", Karakter(w.mmBM, hova));
    });
  });
  // After a wrong click the marks stay while the next step is asked.
  QObject::connect(&v, &szk::Vegrehajto::lepesKerdezve, &w, [&] {
    if (lepes == 4) w.grab().save(QString(kep).append(QStringLiteral("-rossz.png")));
  });
  QObject::connect(&v, &szk::Vegrehajto::parancsVege, &w, [&] {
    QTimer::singleShot(200, &w, [&] {
      w.grab().save(QString(kep).append(QStringLiteral("-vege.png")));
      std::printf("JO %d\nOSSZES %d\nKIEMELESEK_EGYEZNEK %d\nVISSZAJELZES %s\n", v.UtolsoParancs().jo,
                  v.UtolsoParancs().osszes, int(w.kiemelesek == vart),
                  qPrintable(v.lbVisszajelzes->text().section(u'\n', 0, 0)));
      // The table filled in by keys, with the question strip.
      w.mmKMP->SzovegBeallit("abcxabcab");
      w.edMinta->setText(QStringLiteral("abcab"));
      w.kerdezo->btKerdez->setChecked(true);
      w.kerdezo->chTabla->setChecked(true);
      Kiir("TABLA", Kozepe(w.btKeressKMP));
    });
  });
  int tabla = 0;
  QObject::connect(w.kerdezo, &szk::Kerdezo::kerdesNyilt, &w, [&] {
    QTimer::singleShot(50, &w, [&, i = tabla++] {
      if (i < 5) {
        std::printf("KERDES %d %s\n", i, qPrintable(w.kerdezo->lbKerdes->text()));
        std::fflush(stdout);
        return;
      }
      // The table is in; the shifts are not asked here.
      std::printf("TABLAPONT %d %d\n", w.kerdezo->TablaPont(szk::Panel::KMP).first,
                  w.kerdezo->TablaPont(szk::Panel::KMP).second);
      std::fflush(stdout);
      w.kerdezo->btKerdez->setChecked(false);
    });
  });
  QTimer::singleShot(300, &w, [&] { Kiir("KERESS", Kozepe(w.btKeressBM)); });
  QTimer::singleShot(60000, &w, [&] { app.quit(); });
  // A wrong table entry's explanation, pictured once it shows.
  QTimer figyel;
  QObject::connect(&figyel, &QTimer::timeout, &w, [&] {
    static bool volt = false;
    if (!volt && tabla == 2 && w.kerdezo->lbVisszajelzes->text().contains(QStringLiteral("KMPTabla"))) {
      volt = true;
      w.grab().save(QString(kep).append(QStringLiteral("-tabla.png")));
      Kiir("TABLA_ROSSZ_LATSZIK", Kozepe(w.kerdezo->btValasz));  // now "Tovább"
    }
  });
  figyel.start(50);
  QObject::connect(w.kerdezo->btKerdez, &QPushButton::toggled, &w, [&](bool be) {
    if (be) return;
    QTimer::singleShot(500, &w, [&] {
      std::printf("KESZ\n");
      std::fflush(stdout);
      app.quit();
    });
  });
  app.exec();
  szk::Befejez(0);
}
