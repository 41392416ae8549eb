/*
 * Provides the slide strip: navigation buttons, number, title and class text in the top rows, and
 * a question area below them. Every child is placed through Hely at fixed coordinates inside a
 * strip kMagassag high. Its height callback, registered with AlsoSavok, reports kMagassag while
 * shown and 0 while hidden, so Mutat's visibility change followed by Igazit lays the window's
 * strips out again. Kerdez rebuilds the question controls for each question, Valaszolt locks them
 * once it is answered, and Pont shows the running score.
 */
#include "ablak/diak/diasav.h"

#include <algorithm>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "ablak/alap/nagyito.h"
#include "ablak/alap/savok.h"

namespace szk {
namespace {


QLabel* Szoveges(QWidget* szulo, const char* nev) {
  auto* l = new QLabel(szulo);
  l->setObjectName(QString::fromLatin1(nev));
  // A lesson's own words, shown as written: never read as markup.
  l->setTextFormat(Qt::PlainText);
  return l;
}

}  // namespace

DiaSav::DiaSav(QWidget* ablak, AlsoSavok& savok) : QWidget(ablak), savok_(savok) {
  setObjectName(QStringLiteral("pnDia"));
  setAccessibleName(tr("A dia"));
  setAutoFillBackground(true);
  btElozo = new QToolButton(this);
  btElozo->setObjectName(QStringLiteral("btDiaElozo"));
  btElozo->setText(QStringLiteral("◀"));
  btElozo->setToolTip(tr("Az előző dia (Page Up)"));
  btElozo->setAccessibleName(tr("Előző dia"));
  Hely(btElozo, 6, 2, 24, 20);
  lbSzam = Szoveges(this, "lbDiaSzam");
  lbSzam->setAlignment(Qt::AlignCenter);
  Hely(lbSzam, 30, 2, 60, 20);
  btKovetkezo = new QToolButton(this);
  btKovetkezo->setObjectName(QStringLiteral("btDiaKovetkezo"));
  btKovetkezo->setText(QStringLiteral("▶"));
  btKovetkezo->setToolTip(tr("A következő dia (Page Down)"));
  btKovetkezo->setAccessibleName(tr("Következő dia"));
  Hely(btKovetkezo, 90, 2, 24, 20);
  lbCim = Szoveges(this, "lbDiaCim");
  QFont f = lbCim->font();
  f.setBold(true);
  lbCim->setFont(f);
  Hely(lbCim, 122, 2, 410, 20);
  btFelvetel = new QPushButton(tr("Dia felvétele"), this);
  btFelvetel->setObjectName(QStringLiteral("btDiaFelvetel"));
  btFelvetel->setToolTip(tr("Az utolsó keresés mostani pillanata új diaként, a mostani után"));
  Hely(btFelvetel, 540, 2, 112, 20);
  lbSzoveg = Szoveges(this, "lbDiaSzoveg");
  lbSzoveg->setWordWrap(true);
  lbSzoveg->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Hely(lbSzoveg, 10, 24, 640, 34);

  lbKerdes = Szoveges(this, "lbDiaKerdes");
  QFont k = lbKerdes->font();
  k.setItalic(true);
  lbKerdes->setFont(k);
  Hely(lbKerdes, 10, 60, 550, 20);
  edValasz = new QLineEdit(this);
  edValasz->setObjectName(QStringLiteral("edDiaValasz"));
  // Only non-negative whole numbers up to int's maximum can be typed as an answer.
  edValasz->setValidator(new QIntValidator(0, 2147483647, edValasz));
  edValasz->setAccessibleName(tr("Válasz"));
  Hely(edValasz, 10, 82, 70, 20);
  btValasz = new QPushButton(tr("Válasz"), this);
  btValasz->setObjectName(QStringLiteral("btDiaValasz"));
  Hely(btValasz, 84, 82, 70, 20);
  // Enter in the answer field clicks "Válasz".
  connect(edValasz, &QLineEdit::returnPressed, btValasz, &QPushButton::click);
  btNemTudom = new QPushButton(tr("Nem tudom"), this);
  btNemTudom->setObjectName(QStringLiteral("btDiaNemTudom"));
  Hely(btNemTudom, 570, 60, 82, 20);
  lbVisszajelzes = Szoveges(this, "lbDiaVisszajelzes");
  Hely(lbVisszajelzes, 10, 104, 480, 20);
  lbPont = Szoveges(this, "lbDiaPont");
  lbPont->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Hely(lbPont, 494, 104, 158, 20);
  // The strip starts with no question: every question control is hidden.
  Kerdez({}, false, {});
  hide();
  // Placed by the window's strips, under those registered before it.
  savok_.Felvesz(this, [this] { return isHidden() ? 0 : kMagassag; });
}

void DiaSav::Mutat(int szam, int db, const QString& cim, const QString& szoveg) {
  lbSzam->setText(tr("%1 / %2").arg(szam).arg(db));
  lbCim->setText(cim);
  lbSzoveg->setText(szoveg);
  // Escaped because a tooltip may be read as rich text, unlike the plain-text label.
  lbSzoveg->setToolTip(szoveg.toHtmlEscaped());
  // Example: slide 1 of 5 disables ◀, slide 5 of 5 disables ▶.
  btElozo->setEnabled(szam > 1);
  btKovetkezo->setEnabled(szam < db);
  // db 0 hides the strip; its height then reports 0.
  setVisible(db > 0);
  savok_.Igazit();
  // Keeps the strip above sibling widgets that overlap its place.
  raise();
}

void DiaSav::Kerdez(const QString& kerdes, bool szam, const std::vector<QString>& lehetosegek) {
  // Hidden at once: the deletion waits for an event loop that a held
  // stop may not return to soon.
  for (QPushButton* b : btLehetosegek) {
    b->hide();
    b->deleteLater();
  }
  btLehetosegek.clear();
  const bool van = !kerdes.isEmpty();
  lbKerdes->setText(kerdes);
  lbKerdes->setVisible(van);
  edValasz->clear();
  edValasz->setVisible(van && szam);
  btValasz->setVisible(van && szam);
  // Re-enabled because Valaszolt disabled them for the previous question.
  edValasz->setEnabled(true);
  btValasz->setEnabled(true);
  btNemTudom->setVisible(van);
  btNemTudom->setEnabled(true);
  lbVisszajelzes->clear();
  // The choices side by side, each as wide as its text, in one row.
  const int kozte = 6, szabad = 642 - 10 - kozte * int(std::max<std::size_t>(1, lehetosegek.size()) - 1);
  int x = 10;
  for (std::size_t i = 0; i < lehetosegek.size(); ++i) {
    auto* b = new QPushButton(QStringLiteral("%1. %2").arg(i + 1).arg(lehetosegek[i]), this);
    b->setObjectName(QStringLiteral("btDiaLehetoseg%1").arg(i + 1));
    // The button's size hint is multiplied by 100 and divided by N(this, 100), then 8 is added;
    // the max keeps the divisor at least 1.
    const int kell = b->sizeHint().width() * 100 / std::max(1, N(this, 100)) + 8;
    // No button is wider than an equal share, so the whole row fits in `szabad`.
    const int w = std::min(kell, szabad / int(lehetosegek.size()));
    Hely(b, x, 82, w, 20);
    b->setToolTip(lehetosegek[i].toHtmlEscaped());
    x += w + kozte;
    b->show();
    btLehetosegek.push_back(b);
  }
  // A question with neither a number field nor choices gets the prompt to click a character
  // instead.
  if (van && !szam && lehetosegek.empty()) lbVisszajelzes->setText(tr("Kattintson a karakterre a szövegben."));
}

void DiaSav::Valaszolt(const QString& visszajelzes, bool jo) {
  edValasz->setEnabled(false);
  btValasz->setEnabled(false);
  btNemTudom->setEnabled(false);
  // The choice buttons are disabled too, so each question takes one answer.
  for (QPushButton* b : btLehetosegek) b->setEnabled(false);
  QPalette p = lbVisszajelzes->palette();
  // Green for a right answer, orange-brown for a wrong one.
  p.setColor(QPalette::WindowText, jo ? QColor(0, 110, 0) : QColor(170, 60, 0));
  lbVisszajelzes->setPalette(p);
  lbVisszajelzes->setText(visszajelzes);
}

void DiaSav::Pont(int jo, int osszes) {
  lbPont->setText(tr("Jó válasz: %1 / %2").arg(jo).arg(osszes));
}

}  // namespace szk
