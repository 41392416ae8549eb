/*
 * Paints the run picture. The view holds the strips set by Beallit and the circled step set by
 * Jelol, and each change requests a repaint. paintEvent and the exports both go through Rajzol.
 * Rajzol shares one text axis across all strips and gives each strip an equal part of the height.
 * In each strip it draws the title, the occurrence columns, the frame and axis numbers, the heat
 * strip, the joining path and the dots, and last the circle.
 */
#include "kiserlet_ablak/futaskep_nezet.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "kereses/hoterkep.h"

namespace szk {

namespace {

const QColor kEgyezikSzin(30, 150, 60);
const QColor kElterSzin(205, 40, 40);
const QColor kAtlepSzin(130, 130, 130);
const QColor kTalalatSzin(255, 215, 80, 110);
const QColor kJelolSzin(31, 90, 170);

// A round step for a text axis of `n` positions: about 8 ticks.
std::int64_t Lepes(std::int64_t n) {
  std::int64_t l = 1;
  for (;;)
    for (std::int64_t k : {1, 2, 5}) {
      // Tries steps 1, 2, 5, 10, 20, 50 and so on, returning the first that gives at most 8
      // intervals. n = 100000 stops at 20000, and n = 5 stops at 1.
      if (n / (l * k) <= 8) return l * k;
      if (k == 5) l *= 10;
    }
}

}  // namespace

FutasKepNezet::FutasKepNezet(QWidget* szulo) : QWidget(szulo) {
  setObjectName(QStringLiteral("nzFutasKep"));
  setMinimumSize(300, 200);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::white);
  setPalette(pal);
}

void FutasKepNezet::Beallit(std::vector<Sav> savok) {
  savok_ = std::move(savok);
  update();
}

void FutasKepNezet::Jelol(std::optional<Panel> panel, std::int64_t p, std::int32_t j) {
  // Repaints only on a change; two empty marks count as equal whatever p and j hold.
  if (panel == jeloltPanel_ && (!panel || (p == jeloltP_ && j == jeloltJ_))) return;
  jeloltPanel_ = panel;
  jeloltP_ = p;
  jeloltJ_ = j;
  update();
}

void FutasKepNezet::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // Uses the same drawing code as the exports, over the widget's own size.
  Rajzol(p, size());
}

void FutasKepNezet::Rajzol(QPainter& p, const QSize& meret) const {
  // The background is painted here, not only by the palette, so a PNG or SVG gets a white
  // background too.
  p.fillRect(QRect(QPoint(0, 0), meret), Qt::white);
  if (savok_.empty()) return;
  p.setRenderHint(QPainter::Antialiasing);
  const QFontMetrics fm(p.font());
  // The left margin fits four digits of pattern position plus a gap.
  const int bal = fm.horizontalAdvance(QStringLiteral("0000")) + 10, jobb = 12;
  const int savMagas = meret.height() / int(savok_.size());
  std::int64_t n = 1;
  // All strips use the longest text, at least 1, so the same position lines up in each strip.
  for (const Sav& s : savok_) n = std::max(n, s.kep.n);
  const double szeles = std::max(1, meret.width() - bal - jobb);
  // Text position q's column centre: positions 1..n across the width.
  const auto X = [&](double q) { return bal + (q - 0.5) * szeles / double(n); };
  const double oszlop = szeles / double(n);
  // The heat strips share one scale: the most counts any position got.
  double legtobb = 1;
  // The shared heat scale starts at 1 and rises to the busiest strip's largest mean.
  for (const Sav& s : savok_) legtobb = std::max(legtobb, s.kep.ho.Legtobb());
  const int hoMagas = std::max(6, fm.height() / 2);

  for (std::size_t i = 0; i < savok_.size(); ++i) {
    const Sav& s = savok_[i];
    const int teto = int(i) * savMagas;
    const int fent = teto + fm.height() + 6,
              lent = teto + savMagas - fm.height() - 8 - hoMagas - 4;
    const int m = std::max(1, s.kep.m);
    // Row height per pattern position, computed over an area at least 1 pixel high.
    const double sor = double(std::max(1, lent - fent)) / m;
    const auto Y = [&](double j) { return fent + (j - 0.5) * sor; };

    p.setPen(Qt::black);
    const QRect cimSor(bal, teto + 2, int(szeles), fm.height() + 2);
    p.drawText(cimSor, Qt::AlignLeft | Qt::AlignVCenter, s.cim);
    p.setPen(Qt::darkGray);
    p.drawText(cimSor, Qt::AlignRight | Qt::AlignVCenter, tr("→ szövegpozíció, ↓ mintapozíció"));
    // The occurrences (a bridged one is 3 longer), then the frame and the
    // axes' numbers.
    for (std::size_t t = 0; t < s.kep.talalat.size(); ++t)
      p.fillRect(QRectF(X(double(s.kep.talalat[t])) - oszlop / 2, fent,
                        std::max(1.0, oszlop * s.kep.talalatHossz[t]), lent - fent),
                 kTalalatSzin);
    p.setPen(QPen(QColor(170, 170, 170), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(bal, fent, szeles, lent - fent));
    p.setPen(Qt::darkGray);
    for (std::int32_t j : {1, m})
      p.drawText(QRectF(0, Y(j) - fm.height() / 2.0, bal - 4, fm.height()),
                 Qt::AlignRight | Qt::AlignVCenter, QString::number(j));
    const std::int64_t lepes = Lepes(n);
    // Labels 1, then multiples of the step: n = 100000 with step 20000 gives 1, 20000, 40000 and
    // so on up to 100000.
    for (std::int64_t q = 1; q <= n; q = (q == 1 && lepes > 1) ? lepes : q + lepes)
      p.drawText(QRectF(X(double(q)) - 40, lent + hoMagas + 6, 80, fm.height()),
                 Qt::AlignHCenter | Qt::AlignTop, QString::number(q));

    // Under the points, the heat strip: how many counts read each position
    // (each stretch's mean, for a text wider than the strip's stretches).
    const HoSav& ho = s.kep.ho;
    const QRectF hoSav(bal, lent + 3, szeles, hoMagas);
    p.fillRect(hoSav, QColor(250, 250, 250));
    // Each stretch gets an equal share of the width.
    const double egy = szeles / double(std::max<std::size_t>(1, ho.db.size()));
    for (std::size_t k = 0; k < ho.db.size(); ++k) {
      if (ho.db[k] == 0) continue;
      // A mean of 1 maps to 0 and the largest mean to 1. When legtobb is at most 1, every coloured
      // stretch gets 0.
      const HoSzin c = HoSzine(legtobb <= 1 ? 0.0 : (ho.Atlag(k) - 1) / (legtobb - 1));
      p.fillRect(QRectF(bal + double(k) * egy, hoSav.top(), std::max(1.0, egy), hoSav.height()),
                 QColor(c.r, c.g, c.b));
    }
    p.setPen(QPen(QColor(170, 170, 170), 1));
    p.drawRect(hoSav);

    // The path in the order made: its jumps are the shifts.
    const auto& pontok = s.kep.pontok;
    // Above 20000 points the joining line is left out and only the dots are drawn.
    if (pontok.size() <= 20000) {
      QPainterPath ut;
      for (std::size_t k = 0; k < pontok.size(); ++k) {
        const QPointF q(X(double(pontok[k].p)), Y(pontok[k].j));
        if (k == 0)
          ut.moveTo(q);
        else
          ut.lineTo(q);
      }
      p.setPen(QPen(QColor(120, 120, 120, 90), 1));
      p.drawPath(ut);
    }
    // Dot radius is 35% of the smaller of column width and row height, clamped to 1–5 px: 50 and
    // 20 give 7, drawn as 5.
    const double r = std::clamp(std::min(oszlop, sor) * 0.35, 1.0, 5.0);
    p.setPen(Qt::NoPen);
    for (const KepPont& q : pontok) {
      p.setBrush(q.fajta == KepFajta::Egyezik ? kEgyezikSzin
                 : q.fajta == KepFajta::Elter ? kElterSzin
                                              : kAtlepSzin);
      p.drawEllipse(QPointF(X(double(q.p)), Y(q.j)), r, r);
    }
    // The circle goes only in the strip whose panel matches the marked one. Its radius is at least
    // 6 px, so it shows around small dots.
    if (jeloltPanel_ && s.panel == jeloltPanel_) {
      p.setPen(QPen(kJelolSzin, 2));
      p.setBrush(Qt::NoBrush);
      const double rr = std::max(6.0, r * 2.5);
      p.drawEllipse(QPointF(X(double(jeloltP_)), Y(jeloltJ_)), rr, rr);
    }
  }
}

}  // namespace szk
