#include "ablak/terem/nagyitasvezerlo.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QKeySequence>
#include <QPlainTextEdit>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QShortcut>
#include <QSpinBox>
#include <QToolButton>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "ablak/magyarazat/magyarazatgomb.h"
#include "ablak/magyarazat/magyarazopanel.h"
#include "ablak/alap/nagyito.h"
#include "ablak/alap/savok.h"
#include "ablak/alap/vetites.h"

namespace szk {
namespace {

// The window's texts, in its own translation context.
struct Ablak {
  Q_DECLARE_TR_FUNCTIONS(szk::TfmTalalo)
};

int Kerekit(double x) { return static_cast<int>(std::lround(x)); }

// The panes' highlight in projector contrast: dark and saturated, which a
// projector does not wash out, with white on it.
void PaneluketFest(QWidget* ablak, bool vetites) {
  for (QPlainTextEdit* m : ablak->findChildren<QPlainTextEdit*>()) {
    if (m->window() != ablak) continue;
    QVariant eredeti = m->property("szkEredetiPaletta");
    if (!eredeti.isValid()) {
      eredeti = QVariant::fromValue(m->palette());
      m->setProperty("szkEredetiPaletta", eredeti);
    }
    QPalette p = eredeti.value<QPalette>();
    if (vetites)
      for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(g, QPalette::Highlight, QColor(0x00, 0x1f, 0x7a));
        p.setColor(g, QPalette::HighlightedText, Qt::white);
      }
    m->setPalette(p);
  }
}

}  // namespace

NagyitasVezerlo::NagyitasVezerlo(QWidget* ablak, MagyarazatGomb& magyarazat, AlsoSavok& savok,
                                 std::function<void()> ujraIr)
    : QObject(ablak),
      ablak_(ablak),
      magyarazat_(magyarazat),
      savok_(savok),
      ujraIr_(std::move(ujraIr)),
      nagyito_(new Nagyito(ablak)) {
  // The bottom-left corner, under the lower pane's buttons: the pattern
  // row has no room left.
  btVetites = new QToolButton(ablak);
  btVetites->setObjectName(QStringLiteral("btVetites"));
  btVetites->setText(Ablak::tr("Vetítő"));
  btVetites->setCheckable(true);
  btVetites->setGeometry(5, 520, 60, 22);
  btVetites->setToolTip(Ablak::tr("Vetítéshez: erősebb kiemelés, vastagabb és nagyobb jelek"));
  btVetites->setAccessibleName(Ablak::tr("Vetítő"));
  btVetites->setAccessibleDescription(btVetites->toolTip());
  sbNagyitas = new QSpinBox(ablak);
  sbNagyitas->setObjectName(QStringLiteral("sbNagyitas"));
  sbNagyitas->setGeometry(5, 550, 60, 25);
  sbNagyitas->setRange(Nagyito::kLegkisebb, Nagyito::kLegnagyobb);
  sbNagyitas->setSingleStep(Nagyito::kLepes);
  sbNagyitas->setSuffix(QStringLiteral(" %"));
  sbNagyitas->setValue(100);
  sbNagyitas->setKeyboardTracking(false);
  sbNagyitas->setToolTip(Ablak::tr("Nagyítás (Ctrl+plusz, Ctrl+mínusz, Ctrl+0, Ctrl+görgő; "
                                   "F11: az egész képernyő)"));
  sbNagyitas->setAccessibleName(Ablak::tr("Nagyítás"));
  sbNagyitas->setAccessibleDescription(sbNagyitas->toolTip());

  connect(sbNagyitas, &QSpinBox::valueChanged, this, &NagyitasVezerlo::Beallit);
  connect(nagyito_, &Nagyito::valtozott, this, [this](int z) {
    const QSignalBlocker b(sbNagyitas);
    sbNagyitas->setValue(z);
  });
  connect(btVetites, &QToolButton::toggled, this, &NagyitasVezerlo::VetitesBe);

  const auto kulcs = [this](const QKeySequence& k, auto mit) {
    auto* s = new QShortcut(k, ablak_);
    connect(s, &QShortcut::activated, this, mit);
    return s;
  };
  // Each sequence once: two shortcuts on one sequence would both stay idle.
  const auto kulcsok = [&](QKeySequence::StandardKey sajat, std::initializer_list<QKeyCombination> mas,
                           auto mit) {
    QList<QKeySequence> l = QKeySequence::keyBindings(sajat);
    for (QKeyCombination k : mas)
      if (!l.contains(QKeySequence(k))) l << QKeySequence(k);
    for (const QKeySequence& k : l) kulcs(k, mit);
  };
  kulcsok(QKeySequence::ZoomIn, {Qt::CTRL | Qt::Key_Plus, Qt::CTRL | Qt::Key_Equal},
          [this] { Beallit(Szazalek() + Nagyito::kLepes); });
  kulcsok(QKeySequence::ZoomOut, {Qt::CTRL | Qt::Key_Minus},
          [this] { Beallit(Szazalek() - Nagyito::kLepes); });
  kulcs(QKeySequence(Qt::CTRL | Qt::Key_0), [this] { Beallit(100); });
  kulcs(QKeySequence(Qt::Key_F11), [this] { TeljesKepernyo(); });
  kulcs(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V), [this] { btVetites->toggle(); });
  esc_ = kulcs(QKeySequence(Qt::Key_Escape), [this] {
    if (teljes_) TeljesKepernyo();
  });
  esc_->setEnabled(false);

  // What opens beside the window may not fit at the zoom: after the
  // panel's own handling, which places it at 100 %. The window connects
  // the strips that open below it (Beallit(Szazalek())).
  connect(magyarazat_.btMagyarazat, &QPushButton::toggled, this, [this] { Igazit(Szazalek()); });
  qApp->installEventFilter(this);  // Ctrl+wheel, wherever the pointer is in the window
}

int NagyitasVezerlo::Szazalek() const { return nagyito_->Szazalek(); }

int NagyitasVezerlo::Illo(QSize tervezett, QSize hely, int legfeljebb) {
  for (int z = std::min(legfeljebb, Nagyito::kLegnagyobb); z > Nagyito::kLegkisebb; --z)
    if (Kerekit(tervezett.width() * z / 100.0) <= hely.width() &&
        Kerekit(tervezett.height() * z / 100.0) <= hely.height())
      return z;
  return Nagyito::kLegkisebb;
}

int NagyitasVezerlo::PanelSzeles() const {
  const MagyarazoPanel* p = magyarazat_.Letezo();
  if (!p || !magyarazat_.btMagyarazat->isChecked()) return 0;
  // At 100 % on a screen too narrow even for that, the panel is as wide as
  // the screen leaves it.
  QScreen* s = ablak_->screen();
  if (!s || Szazalek() != 100 || teljes_) return kPanelW;
  const int keret = ablak_->frameGeometry().width() - ablak_->width();
  return std::clamp(s->availableGeometry().width() - keret - kAblakW, 0, kPanelW);
}

QSize NagyitasVezerlo::Tervezett() const {
  const bool panel = magyarazat_.Letezo() && magyarazat_.btMagyarazat->isChecked();
  return {kAblakW + (panel ? kPanelW : 0), savok_.Tervezett().height()};
}

void NagyitasVezerlo::Beallit(int szazalek) { Igazit(szazalek); }

void NagyitasVezerlo::Igazit(int kert) {
  kert = std::clamp(kert, Nagyito::kLegkisebb, Nagyito::kLegnagyobb);
  // The panel is made before the zoom first leaves 100 %, so that what it
  // keeps as designed is designed.
  if (kert != 100) magyarazat_.Panel();
  int z = kert;
  QScreen* s = ablak_->screen();
  if (s) {
    const QRect hely = teljes_ ? s->geometry() : s->availableGeometry();
    const QSize keret =
        teljes_ ? QSize(0, 0) : ablak_->frameGeometry().size() - ablak_->geometry().size();
    z = std::min(kert, Illo(Tervezett(), hely.size() - keret));
  }
  uzenet_.clear();
  if (z < kert) {
    uzenet_ = Ablak::tr("Nagyítás: %1 % – ennyi fér el a képernyőn.").arg(z);
    if (ablak_->isVisible())
      QToolTip::showText(sbNagyitas->mapToGlobal(QPoint(0, -sbNagyitas->height() * 2)), uzenet_,
                         sbNagyitas);
  }
  nagyito_->Beallit(z);
  {
    const QSignalBlocker b(sbNagyitas);
    sbNagyitas->setValue(nagyito_->Szazalek());
  }

  if (MagyarazoPanel* p = magyarazat_.Letezo()) {
    // Its parts sized from their fonts, as it sizes them when made; then
    // placed again.
    p->ReszeketMeretez();
    if (magyarazat_.btMagyarazat->isChecked()) {
      const int w = PanelSzeles();
      Hely(p, kAblakW, kPanelFelso, w, kAblakH - kPanelFelso);
      p->setVisible(w > 0);
    }
    // It places its parts again from their new sizes, after the zoom put
    // back the limits it had kept.
    QResizeEvent e(p->size(), p->size());
    QCoreApplication::sendEvent(p, &e);
  }
  if (!teljes_) {
    // The width here, the height by the strips' owner.
    const int w = kAblakW + (magyarazat_.btMagyarazat->isChecked() ? PanelSzeles() : 0);
    ablak_->resize(nagyito_->N(w), ablak_->height());
    savok_.Igazit();
    if (s && ablak_->isVisible()) {
      // Grown past the screen's edge: moved back just enough.
      const QRect a = s->availableGeometry();
      const QRect g = ablak_->frameGeometry();
      const int x = std::max(a.left(), g.left() - std::max(0, g.right() - a.right()));
      const int y = std::max(a.top(), g.top() - std::max(0, g.bottom() - a.bottom()));
      if (x != g.left() || y != g.top()) ablak_->move(x, y);
    }
  }
  if (ujraIr_) ujraIr_();
}

void NagyitasVezerlo::TeljesKepernyo() {
  if (!teljes_) {
    elotte_ = Szazalek();
    teljes_ = true;
    savok_.Teljes(true);
    esc_->setEnabled(true);
    Igazit(Nagyito::kLegnagyobb);
    ablak_->showFullScreen();
  } else {
    teljes_ = false;
    savok_.Teljes(false);
    esc_->setEnabled(false);
    ablak_->showNormal();
    Igazit(elotte_);
  }
}

bool NagyitasVezerlo::Vetites() const { return btVetites->isChecked(); }

void NagyitasVezerlo::VetitesBe(bool be) {
  if (btVetites->isChecked() != be) return btVetites->setChecked(be);  // comes back here
  VetitesBeallit(ablak_, be);
  PaneluketFest(ablak_, be);
  for (QWidget* w : ablak_->findChildren<QWidget*>()) w->update();
  if (ujraIr_) ujraIr_();  // the table labels' emphasis
  emit vetitesValtozott(be);
}

bool NagyitasVezerlo::eventFilter(QObject* o, QEvent* e) {
  if (e->type() != QEvent::Wheel) return false;
  auto* w = qobject_cast<QWidget*>(o);
  auto* k = static_cast<QWheelEvent*>(e);
  if (!w || w->window() != ablak_ || !(k->modifiers() & Qt::ControlModifier)) return false;
  // A notch is 120; finer wheels add up to one.
  gorgo_ += k->angleDelta().y();
  const int lepesek = gorgo_ / 120;
  gorgo_ -= lepesek * 120;
  if (lepesek) Beallit(Szazalek() + lepesek * Nagyito::kLepes);
  return true;
}

}  // namespace szk
