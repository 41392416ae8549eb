#include "ablak/terem/gepelesjel.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QWidget>

#include "ablak/alap/eloado.h"
#include "ablak/alap/nagyito.h"

namespace szk {

namespace {

// A frame and nothing else: clicks go through to the field beneath.
class Keret : public QWidget {
 public:
  explicit Keret(QWidget* mezo) : QWidget(mezo) {
    setObjectName(QStringLiteral("gepelesJel"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
  }

 protected:
  // Over the whole field, whatever the zoom placed it at.
  bool event(QEvent* e) override {
    if ((e->type() == QEvent::Move || e->type() == QEvent::Resize) && parentWidget() &&
        geometry() != parentWidget()->rect())
      setGeometry(parentWidget()->rect());
    return QWidget::event(e);
  }
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const int v = std::max(3, N(this, 3));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xd0, 0x60, 0x00));
    const QRect r = rect();
    p.drawRect(0, 0, r.width(), v);
    p.drawRect(0, r.height() - v, r.width(), v);
    p.drawRect(0, 0, v, r.height());
    p.drawRect(r.width() - v, 0, v, r.height());
  }
};

}  // namespace

GepelesJel::GepelesJel(QWidget* ablak) : QObject(ablak), ablak_(ablak) {
  connect(qApp, &QApplication::focusChanged, this,
          [this](QWidget*, QWidget* uj) { FokuszValtozott(uj); });
}

QWidget* GepelesJel::Jelolt() const { return keret_ && keret_->isVisible() ? mezo_.data() : nullptr; }

void GepelesJel::FokuszValtozott(QWidget* uj) {
  // A spin box's or a list's own line edit stands for it.
  QWidget* mezo = uj;
  while (mezo && mezo->parentWidget() && Eloado::Gepelo(mezo->parentWidget())) mezo = mezo->parentWidget();
  if (mezo && (mezo->window() != ablak_ || !Eloado::Gepelo(mezo))) mezo = nullptr;
  if (mezo == mezo_ && keret_) return;
  if (mezo_) mezo_->removeEventFilter(this);
  delete keret_.data();
  mezo_ = mezo;
  if (!mezo) return;
  auto* k = new Keret(mezo);
  k->setGeometry(mezo->rect());
  k->raise();
  k->show();
  keret_ = k;
  mezo->installEventFilter(this);
}

bool GepelesJel::eventFilter(QObject* o, QEvent* e) {
  if (o == mezo_ && keret_) {
    if (e->type() == QEvent::Resize) keret_->setGeometry(mezo_->rect());
    // A child shown later (a pane's viewport repainted) must not cover it.
    if (e->type() == QEvent::ChildAdded || e->type() == QEvent::Show) keret_->raise();
  }
  return QObject::eventFilter(o, e);
}

}  // namespace szk
