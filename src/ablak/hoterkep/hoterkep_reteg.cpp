/*
 * Tints each character in view of a pane by its count in a Hoterkep, as a child widget of the
 * pane's viewport that lets mouse events through, and draws the legend in the bottom right corner.
 * A lazy cache of character rectangles drives the work. Helyek fixes which characters are in view,
 * and Hely fills in a character's rectangle the first time paintEvent, Frissit or a tooltip asks
 * for it. Any scroll, resize, font change or edit clears helyekJok_, so the next use rebuilds the
 * cache. The event filter on the viewport sees those changes and answers tooltips over counted
 * characters.
 */
#include "ablak/hoterkep/hoterkep_reteg.h"

#include <QEvent>
#include <QHelpEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QToolTip>
#include <algorithm>

#include "ablak/mezok/memo.h"

namespace szk {

namespace {

// The tint's opacity over the text: the letters stay readable on the darkest.
constexpr int kAtlatszo = 120;

// Full opacity unless asked otherwise; the tint over the text passes kAtlatszo.
QColor Szin(std::uint64_t db, std::uint64_t legtobb, int alfa = 255) {
  const HoSzin h = HoSzine(db, legtobb);
  return QColor(h.r, h.g, h.b, alfa);
}

}  // namespace

HoterkepReteg::HoterkepReteg(Memo* memo) : QWidget(memo->viewport()), memo_(memo) {
  setObjectName(QStringLiteral("HoterkepReteg"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);
  memo->viewport()->installEventFilter(this);
  // Scrolling the viewport moves its child widgets along, so on a vertical scroll the layer is put
  // back at the origin and every cached place is dropped.
  connect(memo, &QPlainTextEdit::updateRequest, this, [this](const QRect&, int dy) {
    if (dy != 0) {
      move(0, 0);
      helyekJok_ = false;
    }
  });
  connect(memo->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { helyekJok_ = false; });
  connect(memo->document(), &QTextDocument::contentsChange, this, [this] { helyekJok_ = false; });
  setGeometry(memo->viewport()->rect());
  hide();
}

void HoterkepReteg::Mutat(const Hoterkep* terkep) {
  terkep_ = terkep;
  if (!terkep_) {
    hide();
    return;
  }
  setGeometry(memo_->viewport()->rect());
  raise();
  show();
  update();
}

bool HoterkepReteg::eventFilter(QObject* o, QEvent* e) {
  if (o == memo_->viewport()) {
    if (e->type() == QEvent::Resize) {
      setGeometry(memo_->viewport()->rect());
      helyekJok_ = false;
    } else if (e->type() == QEvent::FontChange) {
      helyekJok_ = false;
    } else if (e->type() == QEvent::ToolTip && terkep_ && isVisible()) {
      auto* h = static_cast<QHelpEvent*>(e);
      // Only positions 1 .. the pane's byte count get a hint; returning true keeps Qt from showing
      // the pane's own tooltip there.
      const std::int64_t P = memo_->KarakterHelyen(h->pos());
      if (P >= 1 && P <= std::int64_t(memo_->Bajtok().size())) {
        QToolTip::showText(h->globalPos(), Sugo(P), memo_->viewport(), Keret(P));
        return true;
      }
    }
  }
  return QWidget::eventFilter(o, e);
}

QString HoterkepReteg::Sugo(std::int64_t P) const {
  const Hoterkep::Hely h = terkep_ ? terkep_->At(P) : Hoterkep::Hely{};
  //: The hint of a character under the heat map: %1 comparisons read it,
  //: %2 of them equal, %3 different.
  return tr("%1 hasonlítás (%2 egyezés, %3 eltérés)").arg(h.Db()).arg(h.egyezes).arg(h.elteres);
}

QString HoterkepReteg::Kivul() const {
  return tr("szövegen kívül: %1").arg(terkep_ ? terkep_->Kivul() : 0);
}

void HoterkepReteg::Helyek() {
  helyekJok_ = true;
  helyek_.clear();
  const std::int64_t n = std::int64_t(memo_->Bajtok().size());
  const QRect v = memo_->viewport()->rect();
  // The range is the characters at the viewport's two corners, clamped to the text. For example,
  // with corners on 40 and 120 and a 100-byte text, places 40 .. 100 get 61 empty slots.
  elso_ = std::max<std::int64_t>(1, memo_->KarakterHelyen(v.topLeft()));
  const std::int64_t utolso = std::min(n, memo_->KarakterHelyen(v.bottomRight()) + 1);
  // Each place is worked out when first needed: most characters in view
  // may never be read.
  if (elso_ <= utolso) helyek_.assign(std::size_t(utolso - elso_ + 1), QRect());
}

QRect HoterkepReteg::Hely(std::int64_t P) {
  if (!helyekJok_) Helyek();
  // Outside the cached range the answer is an empty rectangle, so nothing is painted or hinted
  // there.
  if (P < elso_ || P >= elso_ + std::int64_t(helyek_.size())) return {};
  QRect& r = helyek_[std::size_t(P - elso_)];
  if (r.isNull()) {
    QTextCursor c(memo_->document());
    const int doks = memo_->document()->characterCount() - 1;
    const int szeles = memo_->fontMetrics().horizontalAdvance(u'M');
    // The document position is clamped to its last valid cursor position (characterCount minus the
    // final block separator).
    c.setPosition(int(std::min<std::int64_t>(memo_->DokPozicio(P), doks)));
    const QRect eleje = memo_->cursorRect(c);
    int w = szeles / 2;  // a line break: a narrow mark after the line's end
    if (!c.atBlockEnd()) {
      w = szeles;
      QTextCursor d = c;
      d.movePosition(QTextCursor::NextCharacter);
      const QRect vege = memo_->cursorRect(d);
      // The real advance is used only when the next character sits on the same line to its right.
      // At a wrap the width of an 'M' stays.
      if (vege.top() == eleje.top() && vege.left() > eleje.left()) w = vege.left() - eleje.left();
    }
    r = QRect(eleje.left(), eleje.top(), w, eleje.height());
  }
  return r;
}

QRect HoterkepReteg::Keret(std::int64_t P) const { return const_cast<HoterkepReteg*>(this)->Hely(P); }

QRect HoterkepReteg::Jelmagyarazat() const {
  // Wide enough for any legend this pane's font draws: the bottom right
  // corner's strip.
  const int magas = std::max(9, memo_->fontMetrics().height() * 3 / 4) * 3 + 16;
  // The right half of the strip at the bottom, three legend-font heights plus 16 pixels tall.
  return QRect(width() / 2, height() - magas, width() - width() / 2, magas);
}

void HoterkepReteg::Frissit(std::int64_t tol, std::int64_t ig) {
  if (!isVisible()) return;
  // With stale places, rectangles cannot be trusted, so the whole layer is repainted.
  if (!helyekJok_) return update();  // everything moved
  QRegion r(Jelmagyarazat());
  // Only positions both changed and in view are repainted, and only those with a nonzero count,
  // since zero counts have no tint to draw.
  const std::int64_t a = std::max(tol, elso_), b = std::min(ig, elso_ + std::int64_t(helyek_.size()) - 1);
  for (std::int64_t P = a; P <= b; ++P)
    if (terkep_->At(P).Db() > 0) r += Hely(P);
  update(r);
}

void HoterkepReteg::paintEvent(QPaintEvent*) {
  if (!terkep_) return;
  if (!helyekJok_) Helyek();
  QPainter p(this);
  const std::uint64_t legtobb = terkep_->Legtobb();
  const std::int64_t meret = terkep_->Meret();
  for (std::size_t i = 0; i < helyek_.size(); ++i) {
    const std::int64_t P = elso_ + std::int64_t(i);
    // Places past the map's size have no count to show.
    if (P > meret) break;
    const std::uint32_t db = terkep_->At(P).Db();
    if (db == 0) continue;
    p.fillRect(Hely(P), Szin(db, legtobb, kAtlatszo));
  }

  // The legend, in the bottom right corner: 1 … the most, each count its
  // colour (a few of them when there are many), and the counts outside.
  QFont f = font();
  f.setPixelSize(std::max(9, memo_->fontMetrics().height() * 3 / 4));
  p.setFont(f);
  const QFontMetrics fm(f);
  std::vector<std::uint64_t> ertekek;
  if (legtobb <= 8) {
    for (std::uint64_t k = 1; k <= legtobb; ++k) ertekek.push_back(k);
  } else {
    // Six evenly spaced counts from 1 to the most. For example, with legtobb 11, (11-1)*k/5 gives
    // 1, 3, 5, 7, 9, 11.
    for (int k = 0; k < 6; ++k) ertekek.push_back(1 + (legtobb - 1) * std::uint64_t(k) / 5);
  }
  const int doboz = fm.height();
  const int koz = 4;
  // The width starts with the "0" sample, then adds each value's digits, box and gaps. It is
  // widened to fit the outside-count line, plus margins.
  int szeles = fm.horizontalAdvance(QStringLiteral("0")) + doboz + koz;
  for (std::uint64_t e : ertekek) szeles += fm.horizontalAdvance(QString::number(e)) + doboz + 2 * koz;
  const QString kivul = Kivul();
  szeles = std::max(szeles, fm.horizontalAdvance(kivul)) + 2 * koz;
  const int magas = 2 * doboz + 3 * koz;
  const QRect r(width() - szeles - 4, height() - magas - 4, szeles, magas);
  p.fillRect(r, QColor(255, 255, 255, 225));
  p.setPen(QColor(120, 120, 120));
  p.drawRect(r.adjusted(0, 0, -1, -1));
  int x = r.left() + koz;
  const int y = r.top() + koz;
  const auto minta = [&](std::uint64_t db) {
    const QString s = QString::number(db);
    p.setPen(Qt::black);
    p.drawText(QRect(x, y, fm.horizontalAdvance(s), doboz), Qt::AlignCenter, s);
    x += fm.horizontalAdvance(s) + 2;
    const QRect d(x, y + 1, doboz - 2, doboz - 2);
    // As over the text: the tint over the pane's white.
    p.fillRect(d, Qt::white);
    // The box is painted white first, so the translucent tint matches how it looks over the pane's
    // white background. The 0 sample stays white.
    if (db > 0) p.fillRect(d, Szin(db, legtobb, kAtlatszo));
    p.setPen(QColor(120, 120, 120));
    p.drawRect(d);
    x += doboz + 2 * koz;
  };
  minta(0);
  for (std::uint64_t e : ertekek) minta(e);
  p.setPen(Qt::black);
  p.drawText(QRect(r.left() + koz, y + doboz + koz, r.width() - 2 * koz, doboz),
             Qt::AlignLeft | Qt::AlignVCenter, kivul);
}

}  // namespace szk
