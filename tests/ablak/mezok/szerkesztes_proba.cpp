// The main window in a real X server, for szerkesztes_test.sh to drive with
// X events: prints where "Keress!" beside the upper pane and the start of
// the pane's second line are, then, once the user's typing has changed the
// pane and the search has had time to end, what the window shows, and saves
// a picture of it to the file named by the last argument.
#include <QPushButton>
#include <QLabel>
#include <QLineEdit>
#include <QTextBlock>
#include <QTimer>
#include <cstdio>
#include <string>

#include "ablak/alap/alkalmazas.h"
#include "ablak/mezok/memo.h"
#include "ablak/talalo.h"
#include "szovegbe/kodlap.h"

int main(int argc, char** argv) {
  szk::Alkalmazas app(argc, argv);
  const QString kep = app.arguments().last();
  szk::TfmTalalo w;
  w.show();
  std::string szoveg = "egy nana ketto\r\n";
  const std::size_t sor2 = szoveg.size();
  szoveg += szk::Kodol(QStringLiteral("tűzoltó banana\r\n")).toStdString();
  for (int i = 0; i < 40; ++i) szoveg += "harom nanana vege negy ot hat\r\n";
  w.mmKMP->SzovegBeallit(szoveg, w.mmBM);
  w.edMinta->setText(QStringLiteral("nana"));

  bool kattintva = false, maradt = true;
  int latott = 0, kattintas = -1;
  // From the click on, every step shows beside the caret the user placed.
  QObject::connect(&w.Visszajatszas(), &szk::Visszajatszo::lepesMutatva, &w, [&](szk::Panel p) {
    if (p != szk::Panel::KMP || !w.mmKMP->Kezben()) return;
    if (!kattintva) {
      kattintva = true;
      kattintas = w.mmKMP->textCursor().position();
    }
    if (++latott == 2) {  // a picture of a step drawn beside the caret
      QString kozben = kep;
      w.grab().save(kozben.replace(QStringLiteral(".png"), QStringLiteral("_kozben.png")));
    }
    const auto [tol, ig] = w.mmKMP->Kiemelt();
    maradt = maradt && !w.mmKMP->textCursor().hasSelection() &&
             w.mmKMP->textCursor().position() == kattintas && tol < ig;
  });
  QTimer vege;
  vege.setSingleShot(true);
  vege.setInterval(1000);
  QObject::connect(w.mmKMP, &QPlainTextEdit::textChanged, &vege, qOverload<>(&QTimer::start));
  QObject::connect(&vege, &QTimer::timeout, &w, [&] {
    std::string vart = szoveg;
    vart.insert(sor2, "Q");
    std::printf("LEPESEK %d\nKURZOR_MARADT %d\nKATTINTAS %d\nBAJTOK_EGYEZNEK %d\n", latott,
                int(maradt), kattintas, int(w.mmKMP->Bajtok() == vart));
    std::printf("FELIRAT %s\nMEGJEGYZES %s\nTOVABB %d\n", qPrintable(w.lbHasDbKMP->text()),
                qPrintable(w.Sor(szk::Panel::KMP).lbTabla->text()), int(w.btTovabbKMP->isEnabled()));
    w.grab().save(kep);
    std::fflush(stdout);
    app.quit();
  });
  QTimer::singleShot(500, &w, [&] {
    const QPoint gomb = w.btKeressKMP->mapToGlobal(w.btKeressKMP->rect().center());
    QTextCursor c(w.mmKMP->document()->findBlockByNumber(1));
    const QPoint sor = w.mmKMP->viewport()->mapToGlobal(w.mmKMP->cursorRect(c).center());
    std::printf("%d %d %d %d\n", gomb.x(), gomb.y(), sor.x(), sor.y());
    std::fflush(stdout);
  });
  QTimer::singleShot(20000, &w, [&] { app.quit(); });
  app.exec();
  szk::Befejez(0);
}
