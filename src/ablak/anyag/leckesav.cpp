#include "ablak/anyag/leckesav.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include "ablak/feladatok/kerdezo.h"
#include "ablak/alap/nagyito.h"

namespace szk {
namespace {

struct Ablak {
  Q_DECLARE_TR_FUNCTIONS(szk::TfmTalalo)
};

constexpr int kAblakW = 660, kAblakH = 580;

}  // namespace

LeckeSav::LeckeSav(QWidget* ablak, Kerdezo& kerdezo)
    : QWidget(ablak), ablak_(ablak), kerdezo_(kerdezo) {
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
  connect(btLeckeBezar, &QToolButton::clicked, this, [this] { Mutat({}, {}); });
  hide();
  // The window's height follows the question strip and the zoom, which
  // know nothing of this strip: it takes its place again after them.
  ablak->installEventFilter(this);
  connect(&kerdezo, &Kerdezo::magassagValtozott, this, &LeckeSav::KesobbIgazit);
  connect(kerdezo.btKerdez, &QPushButton::toggled, this, &LeckeSav::KesobbIgazit);
}

void LeckeSav::Mutat(const QString& cim, const QString& megjegyzes) {
  // A lesson's own words, shown as written: never read as markup.
  lbLeckeCim->setTextFormat(Qt::PlainText);
  lbLeckeMegjegyzes->setTextFormat(Qt::PlainText);
  lbLeckeCim->setText(cim);
  lbLeckeMegjegyzes->setText(megjegyzes);
  lbLeckeMegjegyzes->setToolTip(megjegyzes.toHtmlEscaped());
  const bool lathato = !cim.isEmpty() || !megjegyzes.isEmpty();
  const bool volt = !isHidden();
  setVisible(lathato);
  if (volt && !lathato)  // gives its height back
    ablak_->resize(ablak_->width(), N(this, Felette()));
  Igazit();
}

bool LeckeSav::eventFilter(QObject* o, QEvent* e) {
  if (o == ablak_ && e->type() == QEvent::Resize) KesobbIgazit();
  return QWidget::eventFilter(o, e);
}

void LeckeSav::KesobbIgazit() {
  // After the window's own handlers, which place the question strip.
  if (isHidden() || igazitVar_) return;
  igazitVar_ = true;
  QTimer::singleShot(0, this, [this] {
    igazitVar_ = false;
    Igazit();
  });
}

int LeckeSav::Felette() const { return kAblakH + kerdezo_.SavMagassag(); }

void LeckeSav::Igazit() {
  if (isHidden()) return;
  const int felette = Felette();
  Hely(this, 0, felette, kAblakW, kMagassag);
  const int kell = N(this, felette + kMagassag);
  if (ablak_->height() < kell) ablak_->resize(ablak_->width(), kell);
}

}  // namespace szk
