/*
 * Builds the window's labels and buttons as children of the given parent, which then owns them,
 * and adjusts widgets already made: label placement, input filtering and screen-reader names.
 */
#include "ablak/alap/elemek.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QValidator>
#include <algorithm>

#include "ablak/alap/nagyito.h"
#include "szovegbe/kodlap.h"

namespace szk {
namespace {

class KodlapSzuro : public QValidator {
 public:
  using QValidator::QValidator;
  // Never rejects: whatever Tisztit changes is written back into the text, so every input ends up
  // Acceptable.
  State validate(QString& s, int&) const override {
    const QString tiszta = Tisztit(s);
    if (tiszta != s) s = tiszta;
    return Acceptable;
  }
};

}  // namespace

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
  // Example: a label at x 100 with text 60 wide, before a field at x 160, overhangs by 100 + 60 +
  // 6 − 160 = 6 and moves to x 94.
  const int tullog = l->x() + l->sizeHint().width() + kCimkeKoz - mezo->x();
  if (tullog > 0) l->move(std::max(2, l->x() - tullog), l->y());
}

void KodlapraSzur(QLineEdit* mezo) { mezo->setValidator(new KodlapSzuro(mezo)); }

void Akadalymentesit(QWidget* ablak) {
  for (QWidget* c : ablak->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    QString felirat;
    if (auto* l = qobject_cast<QLabel*>(c)) felirat = l->text();
    if (auto* b = qobject_cast<QPushButton*>(c)) felirat = b->text();
    // Access-key ampersands and a trailing colon are dropped, so "&Tempó:" is read out as "Tempó".
    felirat.remove(u'&');
    if (felirat.endsWith(u':')) felirat.chop(1);
    if (c->accessibleName().isEmpty() && !felirat.isEmpty()) c->setAccessibleName(felirat);
    if (c->accessibleDescription().isEmpty() && !c->toolTip().isEmpty())
      c->setAccessibleDescription(c->toolTip());
  }
  // The window's own name and description are set every time, unlike its children's.
  ablak->setAccessibleName(ablak->windowTitle());
  ablak->setAccessibleDescription(ablak->toolTip());
}

}  // namespace szk
