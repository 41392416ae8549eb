/*
 * Builds the lesson strip: a bold title label, a word-wrapped note below it and a close button,
 * each at a fixed place inside a strip kMagassag high. The strip registers with AlsoSavok,
 * reporting a height of 0 while hidden. Mutat sets the texts, shows or hides the strip and then
 * has AlsoSavok lay the strips out again.
 */
#include "ablak/anyag/leckesav.h"

#include <QCoreApplication>
#include <QLabel>
#include <QToolButton>

#include "ablak/alap/nagyito.h"
#include "ablak/alap/savok.h"

namespace szk {
namespace {

struct Ablak {
  Q_DECLARE_TR_FUNCTIONS(szk::TfmTalalo)
};

}  // namespace

LeckeSav::LeckeSav(QWidget* ablak, AlsoSavok& savok) : QWidget(ablak), savok_(savok) {
  setObjectName(QStringLiteral("pnLecke"));
  setAccessibleName(Ablak::tr("A lecke címe és megjegyzése"));
  lbLeckeCim = new QLabel(this);
  lbLeckeCim->setObjectName(QStringLiteral("lbLeckeCim"));
  QFont f = lbLeckeCim->font();
  f.setBold(true);
  lbLeckeCim->setFont(f);
  Hely(lbLeckeCim, 10, 2, 610, 18);
  lbLeckeMegjegyzes = new QLabel(this);
  lbLeckeMegjegyzes->setObjectName(QStringLiteral("lbLeckeMegjegyzes"));
  lbLeckeMegjegyzes->setWordWrap(true);
  lbLeckeMegjegyzes->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Hely(lbLeckeMegjegyzes, 10, 20, 640, kMagassag - 20);
  btLeckeBezar = new QToolButton(this);
  btLeckeBezar->setObjectName(QStringLiteral("btLeckeBezar"));
  btLeckeBezar->setText(QStringLiteral("×"));
  btLeckeBezar->setAutoRaise(true);
  btLeckeBezar->setToolTip(Ablak::tr("A lecke sávjának elrejtése"));
  btLeckeBezar->setAccessibleName(Ablak::tr("Elrejtés"));
  Hely(btLeckeBezar, 630, 2, 22, 18);
  // Closing shows empty texts, which hides the strip but leaves the lesson open.
  connect(btLeckeBezar, &QToolButton::clicked, this, [this] { Mutat({}, {}); });
  hide();
  // It is registered hidden, so its height counts only once Mutat shows it.
  savok.Felvesz(this, [this] { return isHidden() ? 0 : kMagassag; });
}

void LeckeSav::Mutat(const QString& cim, const QString& megjegyzes) {
  // A lesson's own words, shown as written: never read as markup.
  lbLeckeCim->setTextFormat(Qt::PlainText);
  lbLeckeMegjegyzes->setTextFormat(Qt::PlainText);
  lbLeckeCim->setText(cim);
  lbLeckeMegjegyzes->setText(megjegyzes);
  // A tooltip may be read as rich text, unlike the plain-text labels, so it gets the escaped note.
  lbLeckeMegjegyzes->setToolTip(megjegyzes.toHtmlEscaped());
  setVisible(!cim.isEmpty() || !megjegyzes.isEmpty());
  savok_.Igazit();
}

}  // namespace szk
