/*
 * Holds the race's runners and text, plays them forward on one shared tick counter, and paints
 * them. Beallit replaces both and resets through Elolrol, which zeroes the tick and builds one
 * heat strip per runner from its run's n. Lep advances the tick and feeds each comparison's
 * position into that runner's strip. A runner is finished once the tick reaches its run's
 * hasonlitas; Vege, Db, Helyezes and Elony all derive from that. Rajzol paints into any painter,
 * so paintEvent and image export share it.
 */
#include "kiserlet_ablak/verseny_nezet.h"

#include <QPaintEvent>
#include <QPainter>
#include <QStringDecoder>
#include <algorithm>

#include "kereses/hoterkep.h"

namespace szk {

namespace {

const QColor kIllesztesSzin(31, 90, 170);
const QColor kEgyezikSzin(30, 150, 60);
const QColor kElterSzin(205, 40, 40);

QColor Szin(HoSzin h) { return QColor(h.r, h.g, h.b); }

}  // namespace

VersenyNezet::VersenyNezet(QWidget* szulo) : QWidget(szulo) {
  setObjectName(QStringLiteral("nzVerseny"));
  setMinimumSize(300, 200);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::white);
  setPalette(pal);
}

// Replacing the runners always restarts at tick 0.
void VersenyNezet::Beallit(std::vector<Futo> futok, Pillanatkep szoveg) {
  futok_ = std::move(futok);
  szoveg_ = std::move(szoveg);
  Elolrol();
}

void VersenyNezet::Elolrol() {
  tick_ = 0;
  hok_.clear();
  for (const Futo& f : futok_) hok_.emplace_back(f.futas.n);
  update();
}

// Each runner records only steps from the old tick up to min(total, tick + db), and never beyond
// its stored lepesek. For example, at tick 10 with db 64, a run of 40 comparisons records steps 10
// to 39. tick_ grows by the full db even past every end; Vege and Db absorb that. Returns true
// while any runner is unfinished.
bool VersenyNezet::Lep(std::int64_t db) {
  for (std::size_t i = 0; i < futok_.size(); ++i) {
    const VersenyFutas& f = futok_[i].futas;
    const std::int64_t ig = std::min(f.hasonlitas, tick_ + db);
    const std::int64_t tartott = std::min<std::int64_t>(ig, std::int64_t(f.lepesek.size()));
    for (std::int64_t t = std::min(tick_, tartott); t < tartott; ++t)
      hok_[i].Hozzaad(f.lepesek[std::size_t(t)].P);
  }
  tick_ += db;
  update();
  return !Vege();
}

// An empty runner list counts as finished.
bool VersenyNezet::Vege() const {
  return std::all_of(futok_.begin(), futok_.end(),
                     [this](const Futo& f) { return tick_ >= f.futas.hasonlitas; });
}

// Clamped, so a finished runner shows its total rather than the overshooting tick.
std::int64_t VersenyNezet::Db(std::size_t i) const {
  return std::min(tick_, futok_[i].futas.hasonlitas);
}

// Returns 0 while this runner is unfinished. Otherwise it returns 1 plus the count of runners with
// strictly fewer comparisons, so ties share a place: totals 30, 30 and 50 give places 1, 1 and 3.
int VersenyNezet::Helyezes(std::size_t i) const {
  const std::int64_t sajat = futok_[i].futas.hasonlitas;
  if (tick_ < sajat) return 0;
  int hely = 1;
  for (const Futo& f : futok_) hely += f.futas.hasonlitas < sajat ? 1 : 0;
  return hely;
}

QString VersenyNezet::Elony() const {
  if (futok_.size() < 2 || tick_ == 0) return {};
  // The leader stands furthest along the text; the lead is how many more
  // ticks the runner-up needs to get where the leader is than the leader
  // needed: once the leader has finished, the difference of their totals.
  std::vector<std::pair<std::int64_t, std::size_t>> hely;
  for (std::size_t i = 0; i < futok_.size(); ++i)
    hely.emplace_back(VersenyHely(futok_[i].futas, tick_), i);
  // Sorts furthest position first; at equal positions the smaller total leads. The stable sort
  // keeps runner order for full ties.
  std::stable_sort(hely.begin(), hely.end(), [this](const auto& a, const auto& b) {
    if (a.first != b.first) return a.first > b.first;
    return futok_[a.second].futas.hasonlitas < futok_[b.second].futas.hasonlitas;
  });
  const VersenyFutas& elso = futok_[hely[0].second].futas;
  const VersenyFutas& masodik = futok_[hely[1].second].futas;
  // A difference of zero or less is shown as neck and neck.
  const std::int64_t elony = VersenyEleri(masodik, hely[0].first) - VersenyEleri(elso, hely[0].first);
  if (elony <= 0) return tr("fej fej mellett");
  //: %1 the leader's name (KMP, BM, a variant), %2 how many comparisons.
  return tr("a %1 %2 hasonlítással előrébb").arg(futok_[hely[0].second].nev).arg(elony);
}

void VersenyNezet::paintEvent(QPaintEvent*) {
  QPainter p(this);
  Rajzol(p, size());
}

// Layout: a header row with the lead and the heat legend, then equal bands, one per runner. Each
// band holds a caption, a text strip and a heat strip. Text positions are 1-based.
void VersenyNezet::Rajzol(QPainter& p, const QSize& meret) const {
  p.fillRect(QRect(QPoint(0, 0), meret), Qt::white);
  if (futok_.empty()) return;
  const QFontMetrics fm(p.font());
  const int bal = 10, jobb = 10, sorMagas = fm.height() + 4;
  const double szeles = std::max(1, meret.width() - bal - jobb);
  p.setPen(Qt::black);
  const QFont alap = p.font();
  QFont vastag = alap;
  vastag.setBold(true);
  p.setFont(vastag);
  p.drawText(QRectF(bal, 2, szeles, sorMagas), Qt::AlignLeft | Qt::AlignVCenter, Elony());
  p.setFont(alap);

  // All runners share one column width, set by the longest n; n starts at 1 so the division is
  // safe.
  std::int64_t n = 1;
  for (const Futo& f : futok_) n = std::max(n, f.futas.n);
  const double oszlop = szeles / double(n);
  const auto X = [&](double q) { return bal + (q - 1) * oszlop; };  // position q's left edge
  // Characters are drawn only when a column is at least 90% of an M's width.
  const bool betuk = szoveg_ && oszlop >= fm.horizontalAdvance(QLatin1Char('M')) * 0.9;
  const int savMagas = (meret.height() - sorMagas - 4) / int(futok_.size());
  const int szovegMagas = std::max(fm.height() + 4, savMagas / 3);
  const int hoMagas = std::max(6, savMagas / 5);
  // Starts at 1, so the heat scale always runs from 1 to the highest count of any runner.
  double legtobb = 1;
  for (const HoSav& h : hok_) legtobb = std::max(legtobb, h.Legtobb());
  {
    // The heat strips' legend at the lead line's right: one count to the most.
    const QString tol = QStringLiteral("1"), ig = QString::number(legtobb, 'g', 3);
    const QString cim = tr("hasonlítás karakterenként:");
    const int skala = 8 * fm.horizontalAdvance(QLatin1Char('0'));
    const int igSz = fm.horizontalAdvance(ig), tolSz = fm.horizontalAdvance(tol);
    double x = bal + szeles - igSz;
    p.setPen(Qt::black);
    p.drawText(QRectF(x, 2, igSz, sorMagas), Qt::AlignCenter, ig);
    x -= skala + 4;
    // The gradient is skala one-pixel slices at k / (skala - 1), from 0 to 1.
    for (int k = 0; k < skala; ++k)
      p.fillRect(QRectF(x + k, 2 + sorMagas / 4.0, 1, sorMagas / 2.0), Szin(HoSzine(double(k) / (skala - 1))));
    x -= tolSz + 4;
    p.drawText(QRectF(x, 2, tolSz, sorMagas), Qt::AlignCenter, tol);
    const int cimSz = fm.horizontalAdvance(cim);
    p.drawText(QRectF(x - cimSz - 6, 2, cimSz, sorMagas), Qt::AlignCenter, cim);
  }

  for (std::size_t i = 0; i < futok_.size(); ++i) {
    const Futo& f = futok_[i];
    const int teto = sorMagas + 4 + int(i) * savMagas;
    // Its name and count; its total and place once it has finished.
    const int hely = Helyezes(i);
    const QString cim =
        hely > 0 ? tr("%1: kész, %2 hasonlítás · %3. hely").arg(f.nev).arg(f.futas.hasonlitas).arg(hely)
                 : tr("%1: %2 hasonlítás").arg(f.nev).arg(Db(i));
    p.setPen(Qt::black);
    p.drawText(QRectF(bal, teto, szeles, fm.height() + 2), Qt::AlignLeft | Qt::AlignVCenter, cim);
    // The text as a strip, its characters when they fit.
    const QRectF sav(bal, teto + fm.height() + 4, szeles, szovegMagas);
    p.fillRect(sav, QColor(245, 245, 245));
    p.setPen(QPen(QColor(170, 170, 170), 1));
    p.drawRect(sav);
    const std::int64_t t = Db(i);
    // The alignment box and mark are drawn only while this runner is unfinished and its step is
    // stored.
    const bool fut = t < f.futas.hasonlitas && t < std::int64_t(f.futas.lepesek.size());
    if (fut) {
      // The alignment the next comparison belongs to, and the character it reads.
      const VersenyLepes& l = f.futas.lepesek[std::size_t(t)];
      // The box is clipped to the text, from position 1 to the edge after n. With kezdet 5 and m
      // 3, it covers positions 5 to 7.
      const double x0 = X(double(std::max<std::int64_t>(1, l.kezdet)));
      const double x1 = X(double(std::min<std::int64_t>(n + 1, std::int64_t{l.kezdet} + f.futas.m)));
      p.fillRect(QRectF(x0, sav.top(), std::max(2.0, x1 - x0), sav.height()), QColor(31, 90, 170, 50));
      p.setPen(QPen(kIllesztesSzin, 2));
      p.drawRect(QRectF(x0, sav.top(), std::max(2.0, x1 - x0), sav.height()));
      // P of 0 reads no character. Otherwise short ticks above and below mark it: green for a
      // match, red for a mismatch.
      if (l.P > 0) {
        p.setPen(QPen(l.egyezik ? kEgyezikSzin : kElterSzin, 3));
        const double xp = X(double(l.P)) + oszlop / 2;
        p.drawLine(QPointF(xp, sav.bottom() + 1), QPointF(xp, sav.bottom() + 4));
        p.drawLine(QPointF(xp, sav.top() - 4), QPointF(xp, sav.top() - 1));
      }
    }
    if (betuk) {
      // Windows-1250, one byte a character; CR as ←, LF as ↓, a space as ·.
      p.setPen(Qt::black);
      const std::string& s = *szoveg_;
      // Windows-1250 is single-byte, so each decoded character sits at its byte's position; the
      // loop is also bounded by the byte count.
      const QString betuk = QStringDecoder("windows-1250").decode(QByteArrayView(s.data(), qsizetype(s.size())));
      for (qsizetype q = 0; q < betuk.size() && q < qsizetype(s.size()); ++q) {
        const QChar c = betuk[q];
        const QString betu = c == u'\r' ? QStringLiteral("←") : c == u'\n' ? QStringLiteral("↓")
                           : c == u' '  ? QStringLiteral("·")
                                        : QString(c);
        p.drawText(QRectF(X(double(q + 1)), sav.top(), oszlop, sav.height()), Qt::AlignCenter, betu);
      }
    }
    // The heat strip so far, on the scale of the hottest stretch of any runner.
    const HoSav& h = hok_[i];
    const QRectF ho(bal, sav.bottom() + 6, szeles, hoMagas);
    p.fillRect(ho, QColor(250, 250, 250));
    // The strip's width is split evenly over h.db. Unread cells stay blank. The colour is (average
    // − 1) / (legtobb − 1): an average of 3 with legtobb 5 gives 0.5. When legtobb is at most 1,
    // every cell gets colour 0.
    const double egy = szeles / double(std::max<std::size_t>(1, h.db.size()));
    for (std::size_t k = 0; k < h.db.size(); ++k) {
      if (h.db[k] == 0) continue;
      const double a = h.Atlag(k);
      p.fillRect(QRectF(bal + double(k) * egy, ho.top(), std::max(1.0, egy), ho.height()),
                 Szin(HoSzine(legtobb <= 1 ? 0.0 : (a - 1) / (legtobb - 1))));
    }
    p.setPen(QPen(QColor(170, 170, 170), 1));
    p.drawRect(ho);
  }
}

}  // namespace szk
