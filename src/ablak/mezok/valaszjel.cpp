/*
 * Draws the answer marks on a transparent child of the pane's viewport, kept the viewport's size
 * through an event filter on resizes. Mutat stores the right place and a differing student place,
 * then raises, shows and repaints the overlay; Torol forgets both and hides it. Every paint finds
 * each box afresh from the text through Keret, so the marks follow scrolling and rewrapping
 * without any stored pixel position.
 */
#include "ablak/mezok/valaszjel.h"

#include <QEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>

#include "ablak/mezok/memo.h"
#include "ablak/alap/vetites.h"

namespace szk {

ValaszJelek::ValaszJelek(Memo* memo) : QWidget(memo->viewport()), memo_(memo) {
  setObjectName(QStringLiteral("ValaszJelek"));
  // Clicks and drags fall through to the pane below, so the overlay never takes them from the
  // text.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);
  memo->viewport()->installEventFilter(this);
  // Scrolling moves the viewport's children with its pixels: the marks are
  // placed again from the text instead.
  connect(memo, &QPlainTextEdit::updateRequest, this, [this](const QRect&, int dy) {
    if (dy != 0) move(0, 0);
    update();
  });
  setGeometry(memo->viewport()->rect());
  hide();
}

void ValaszJelek::Mutat(std::int64_t helyes, std::optional<std::int64_t> diake) {
  helyes_ = helyes;
  // A student answer equal to the right one is dropped, so that place gets only the solid frame
  // and tick.
  diake_ = diake && *diake != helyes ? diake : std::nullopt;
  setGeometry(memo_->viewport()->rect());
  raise();
  show();
  update();
}

void ValaszJelek::Torol() {
  helyes_.reset();
  diake_.reset();
  hide();
}

bool ValaszJelek::eventFilter(QObject* o, QEvent* e) {
  if (o == memo_->viewport() && e->type() == QEvent::Resize) setGeometry(memo_->viewport()->rect());
  // The event is passed on, never consumed, so the pane still handles its own resize.
  return QWidget::eventFilter(o, e);
}

QRect ValaszJelek::Keret(std::int64_t pozicio) const {
  const std::string& b = memo_->Bajtok();
  // Positions are 1-based over the pane's bytes; outside 1..size an empty rectangle comes back,
  // which paintEvent skips.
  if (pozicio < 1 || pozicio > std::int64_t(b.size())) return {};
  const std::int64_t dok = memo_->DokPozicio(pozicio);
  QTextCursor c(memo_->document());
  // Clamped to characterCount() - 1, the last position a cursor may take.
  c.setPosition(int(std::min<std::int64_t>(dok, memo_->document()->characterCount() - 1)));
  const QRect eleje = memo_->cursorRect(c);
  // An M's advance is the fallback width: at a block end, or when the next character has wrapped
  // to another line.
  int szeles = memo_->fontMetrics().horizontalAdvance(u'M');
  if (!c.atBlockEnd()) {
    QTextCursor d = c;
    d.movePosition(QTextCursor::NextCharacter);
    const QRect vege = memo_->cursorRect(d);
    if (vege.top() == eleje.top() && vege.left() > eleje.left()) szeles = vege.left() - eleje.left();
  }
  // One pixel of slack on each side keeps the frame off the glyph.
  return QRect(eleje.left(), eleje.top(), szeles, eleje.height()).adjusted(-1, 0, 1, 0);
}

QFont ValaszJelek::JelBetuje() const {
  QFont f = font();
  f.setBold(true);
  // At least 12 pixels, or the pane's line height when that is larger.
  f.setPixelSize(std::max(12, memo_->fontMetrics().height()));
  return JelBetu(memo_, f);
}

void ValaszJelek::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setFont(JelBetuje());
  const auto jel = [&](std::int64_t poz, bool jo) {
    const QRect r = Keret(poz);
    if (r.isEmpty()) return;
    const QColor szin = jo ? QColor(0x00, 0x70, 0x20) : QColor(0xb0, 0x00, 0x00);
    QPen toll(szin, JelVonal(memo_, 2), jo ? Qt::SolidLine : Qt::DashLine);
    p.setPen(toll);
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
    // The sign: the right one under its box, the wrong one over its own, so
    // that two neighbouring places keep their signs apart.
    const QString s = jo ? QStringLiteral("✓") : QStringLiteral("✗");
    const int m = p.fontMetrics().height();
    const QRect h(r.center().x() - m / 2, jo ? r.bottom() - 2 : r.top() - m + 2, m, m);
    p.drawText(h, Qt::AlignCenter, s);
  };
  // The wrong mark is painted first, so where the boxes overlap the right one lies on top.
  if (diake_) jel(*diake_, false);
  if (helyes_) jel(*helyes_, true);
}

}  // namespace szk
