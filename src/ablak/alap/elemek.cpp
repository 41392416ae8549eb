#include "ablak/alap/elemek.h"

#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "ablak/alap/nagyito.h"

namespace szk {

QLabel* Cimke(QWidget* szulo, const char* nev, const QString& szoveg, int x, int y, int w, int h) {
  auto* l = new QLabel(szoveg, szulo);
  l->setObjectName(QString::fromLatin1(nev));
  l->setGeometry(x, y, w, h);
  return l;
}

QPushButton* Gomb(QWidget* szulo, const char* nev, const QString& szoveg, int x, int y, int w,
                  int h) {
  auto* b = new QPushButton(szoveg, szulo);
  b->setObjectName(QString::fromLatin1(nev));
  b->setGeometry(x, y, w, h);
  return b;
}

void Meretez(QLabel* l, int w, int h) { FeliratMeret(l, w, h); }

void MezoElott(QLabel* l, const QWidget* mezo) {
  const int tullog = l->x() + l->sizeHint().width() + kCimkeKoz - mezo->x();
  if (tullog > 0) l->move(std::max(2, l->x() - tullog), l->y());
}

}  // namespace szk
