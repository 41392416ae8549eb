// The main window in a real X server, for diak_test.sh to drive with X
// events: the upper search's example lesson with slides, presented. For
// every question asked it prints where to click (the number field, the
// right character, the right choice) and what to type; for every stop the
// slide, the highlight and the score; where "Dia felvétele" is. Ctrl+S
// saves to the folder of the pictures; the file is read back and opened
// again, and the slides compared. Pictures are named after the last
// argument; the one before it is the zoom in per cent.
#include <QFile>
#include <QLineEdit>
#include <QScreen>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <cstdio>

#include "ablak/alap/alkalmazas.h"
#include "ablak/anyag/leckegomb.h"
#include "ablak/diak/diasav.h"
#include "ablak/diak/diavetito.h"
#include "ablak/diak/eloadoinezet.h"
#include "ablak/mezok/memo.h"
#include "ablak/talalo.h"
#include "ablak/terem/nagyitasvezerlo.h"
#include "lecke/lecke.h"
#include "peldak/peldak.h"

namespace {

int sorszam = 0;

void Kiir(const QString& s) {
  std::printf("%s\n", s.toUtf8().constData());
  std::fflush(stdout);
}

QPoint Kozepe(QWidget* w) { return w->mapToGlobal(w->rect().center()); }

QPoint Karakter(szk::Memo* m, std::int64_t p) {
  QTextCursor c(m->document());
  c.setPosition(int(m->DokPozicio(p)));
  const QRect r = m->cursorRect(c);
  return m->viewport()->mapToGlobal(QPoint(r.x() + 3, r.center().y()));
}

}  // namespace

int main(int argc, char** argv) {
  szk::Alkalmazas app(argc, argv);
  const QStringList args = app.arguments();
  const QString kep = args.last();
  const int nagyitas = args.size() > 2 ? args[args.size() - 2].toInt() : 100;
  szk::TfmTalalo w;
  w.Leptetes().tbTempo->setValue(0);
  w.Nagyitas().Beallit(nagyitas);
  w.show();
  szk::Diavetito& v = w.Diak();
  const szk::Lecke l = szk::PeldaLecke(szk::Peldak()[szk::Peldak().size() - 2]);
  const QString ut = kep + QStringLiteral(".szklecke");
  w.Leckezes().dialogusHelyett = [&](bool) -> std::optional<QString> { return ut; };
  v.szerkesztoHelyett = [](szk::Dia& d) {
    d.cim = QStringLiteral("Felvett");
    return true;
  };
  v.acEloadoi->trigger();
  // One screen: the teacher places the view beside the main window.
  {
    const QRect k = w.screen()->availableGeometry();
    v.Eloadoi()->resize(std::min(420, k.width() - w.frameGeometry().width()), 300);
    v.Eloadoi()->move(k.right() - v.Eloadoi()->width(), k.top());
    w.move(k.topLeft());
  }

  QObject::connect(&v, &szk::Diavetito::diaMutatva, &w, [&](int i) {
    if (!v.KerdesNyitva()) return;
    QTimer::singleShot(150, &w, [&, i] {
      if (!v.KerdesNyitva() || v.Aktualis() != i) return;
      const szk::Dia& d = v.Leckeje().diak[std::size_t(i)];
      QPoint hol;
      QString fajta = QStringLiteral("szam"), ir = QStringLiteral("-");
      switch (d.kerdes->fajta) {
        case szk::DiaKerdes::Fajta::Szam:
          hol = Kozepe(v.Sav()->edValasz);
          ir = QString::number(d.kerdes->valaszFajta == szk::DiaKerdes::Valasz::Eltolas ? 1 : d.kerdes->valasz);
          break;
        case szk::DiaKerdes::Fajta::Hely:
          fajta = QStringLiteral("hely");
          hol = Karakter(w.mmKMP, d.kerdes->valasz);
          break;
        case szk::DiaKerdes::Fajta::Valasztas:
          fajta = QStringLiteral("valasztas");
          hol = Kozepe(v.Sav()->btLehetosegek[std::size_t(d.kerdes->valasz - 1)]);
          break;
      }
      Kiir(QStringLiteral("KERDES %1 %2 %3 %4 %5 %6").arg(++sorszam).arg(i + 1).arg(fajta).arg(hol.x()).arg(hol.y()).arg(ir));
    });
  });
  QObject::connect(&v, &szk::Diavetito::megallt, &w, [&](int i) {
    QTimer::singleShot(300, &w, [&, i] {
      if (v.Aktualis() != i || !v.Megallt()) return;
      const QTextCursor c = w.mmKMP->textCursor();
      w.grab().save(kep + QStringLiteral("-dia%1.png").arg(i + 1));
      if (i == 3) v.Eloadoi()->grab().save(kep + QStringLiteral("-eloadoi.png"));
      Kiir(QStringLiteral("DIA %1 %2 %3 %4 PONT %5 %6")
               .arg(++sorszam)
               .arg(i + 1)
               .arg(c.selectionStart())
               .arg(c.selectionEnd())
               .arg(v.Pont().first)
               .arg(v.Pont().second));
      const QPoint f = Kozepe(v.Sav()->btFelvetel);
      Kiir(QStringLiteral("FELVETEL %1 %2").arg(f.x()).arg(f.y()));
    });
  });
  // Recorded: the count of slides; saved: the file read back, then opened.
  QObject::connect(v.Sav()->btFelvetel, &QPushButton::clicked, &w, [&] {
    QTimer::singleShot(0, &w, [&] { Kiir(QStringLiteral("FELVEVE %1 %2").arg(v.Db()).arg(v.Aktualis() + 1)); });
  });
  QTimer figyelo;
  figyelo.setInterval(50);
  bool mentve = false;
  QObject::connect(&figyelo, &QTimer::timeout, &w, [&] {
    if (mentve || !QFile::exists(ut)) return;
    mentve = true;
    const std::vector<szk::Dia> diak = v.Leckeje().diak;
    const szk::Lecke m = szk::LeckeOlvas(ut);
    Kiir(QStringLiteral("MENTVE %1 %2").arg(m.diak.size()).arg(m.diak == diak ? 1 : 0));
    w.Leckezes().Megnyit(ut);
    Kiir(QStringLiteral("UJRA %1 %2").arg(v.Db()).arg(v.Leckeje().diak == diak ? 1 : 0));
    QTimer::singleShot(300, &w, [&] { w.close(); });
  });
  figyelo.start();
  w.Leckezes().Betolt(l);
  return app.exec();
}
