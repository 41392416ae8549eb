// The bare program the window's start-up is held against: the window's own
// widgets (its 9 labels, pattern field, two text panes, 8 buttons and the
// tempo slider, with their captions, at their places) built with plain Qt
// and nothing else: no tables, no panel, no question strip.
//
//   csupasz_ablak T0 FD [betuk]
//     writes, as an int64 to descriptor FD, the ns from the CLOCK_MONOTONIC
//     reading T0 to the first paint. With "betuk" the labels and panes get
//     the window's faces and sizes, named directly (the stand-ins the set-up
//     installs); without it Qt's default font.
#include <unistd.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QWidget>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "elso_festes.h"

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) return 2;
  const bool betuk = argc == 4 && std::strcmp(argv[3], "betuk") == 0;
  szk::meres::ElsoFestes f;
  f.t0 = std::strtoll(argv[1], nullptr, 10);
  const int fd = std::atoi(argv[2]);

  QApplication app(argc, argv);
  QWidget w;
  w.setWindowTitle(QStringLiteral("Szövegkeresések"));
  w.resize(660, 580);
  auto betu = [&](QWidget* c, const char* csalad, int pixel, bool felkover) {
    if (!betuk) return;
    QFont f(QString::fromLatin1(csalad));
    f.setPixelSize(pixel);
    f.setBold(felkover);
    c->setFont(f);
  };
  std::vector<QLabel*> cimkek;
  auto cimke = [&](const char* s, int x, int y, int sz, int m) {
    auto* l = new QLabel(QString::fromUtf8(s), &w);
    l->setGeometry(x, y, sz, m);
    cimkek.push_back(l);
  };
  auto gomb = [&](const char* s, int x, int y, int sz, int m) {
    (new QPushButton(QString::fromUtf8(s), &w))->setGeometry(x, y, sz, m);
  };
  cimke("Szövegkereső algoritmusok", 0, 0, 660, 30);
  cimke("KMP:", 10, 100, 50, 20);
  cimke("BM:", 10, 340, 50, 20);
  cimke("Minta:", 10, 35, 50, 20);
  cimke("Hasonlításszám:", 100, 70, 180, 20);
  cimke("Hasonlításszám:", 100, 310, 180, 20);
  cimke("Tempó:", 150, 553, 45, 20);
  cimke("", 290, 70, 350, 20);
  cimke("", 290, 310, 350, 20);
  betu(cimkek[0], "P052", 21, false);
  for (int i : {1, 2, 3}) betu(cimkek[std::size_t(i)], "P052", 16, true);
  for (int i : {4, 5, 7, 8}) betu(cimkek[std::size_t(i)], "P052", 16, false);
  auto* ed = new QLineEdit(QStringLiteral("abcde"), &w);
  ed->setGeometry(70, 35, 170, 22);
  for (int y : {100, 340}) {
    auto* p = new QPlainTextEdit(&w);
    p->setGeometry(70, y, 570, 200);
    betu(p, "Liberation Mono", 13, false);
  }
  gomb("Keress!", 10, 140, 50, 50);
  gomb("Keress!", 10, 390, 50, 50);
  gomb("&Vége", 570, 550, 70, 25);
  gomb("Tovább!", 10, 210, 50, 50);
  gomb("Tovább!", 10, 460, 50, 50);
  gomb("&Fájlbetöltés", 70, 550, 70, 25);
  gomb("&Szünet", 380, 550, 80, 25);
  gomb("&Lépés", 470, 550, 80, 25);
  auto* s = new QSlider(Qt::Horizontal, &w);
  s->setGeometry(200, 550, 170, 25);
  s->setRange(0, 10);
  s->setTickPosition(QSlider::TicksBelow);
  w.installEventFilter(&f);
  w.show();
  app.exec();
  const std::int64_t ido = f.ido;
  return write(fd, &ido, sizeof ido) == ssize_t(sizeof ido) ? 0 : 1;
}
