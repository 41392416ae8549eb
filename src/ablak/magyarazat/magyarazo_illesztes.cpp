/*
 * Draws one recorded step as three rows of cells: the text, the pattern where the step places it,
 * and one mark per position. Mutat stores the step, the bridge of its alignment, the shared text
 * and the pattern. Szamol turns these into cellak_, which paintEvent only reads. resizeEvent
 * rebuilds the cells because their number follows the width. Szamol also builds the accessible
 * description from the same cells. IllesztesAthidalasa walks the record backwards to find the
 * bridge that an earlier step of the same alignment carried.
 */
#include "ablak/magyarazat/magyarazo_illesztes.h"

#include <QPainter>
#include <QPen>
#include <QStringList>
#include <algorithm>

#include "ablak/mezok/tablacimke.h"
#include "ablak/alap/vetites.h"
#include "ablak/lepkedes/visszajatszas.h"
#include "mondatok/lepesmondat.h"

namespace szk {

namespace {

// Okabe and Ito's palette, told apart also without colour vision.
const QColor kEgyenlo(0x56, 0xB4, 0xE9);    // sky blue
const QColor kKulonbozo(0xE6, 0x9F, 0x00);  // orange
const QColor kOlvasott(0xF0, 0xE4, 0x42);   // yellow
const QColor kAtugrott(0xDD, 0xDD, 0xDD);

// Nem has no mark. The description then shows · in its place.
QString Jel(IllesztesNezet::Allas a) {
  switch (a) {
    case IllesztesNezet::Allas::Egyenlo: return QStringLiteral("✓");
    case IllesztesNezet::Allas::Kulonbozo: return QStringLiteral("✗");
    case IllesztesNezet::Allas::Atugrott: return QStringLiteral("↷");
    case IllesztesNezet::Allas::Olvasott: return QStringLiteral("↦");
    default: return QString();
  }
}

}  // namespace

IllesztesNezet::IllesztesNezet(QWidget* szulo) : QWidget(szulo) {
  setObjectName(QStringLiteral("nzIllesztes"));
  setAccessibleName(tr("Illesztés"));
  setFocusPolicy(Qt::StrongFocus);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

int IllesztesNezet::CellaSzeles() const {
  // Two M's of the view's font plus 4 pixels make one cell. How many cells fit, and so how much
  // text shows, follows from this width.
  return fontMetrics().horizontalAdvance(QStringLiteral("MM")) + 4;
}

QSize IllesztesNezet::sizeHint() const {
  // Three rows (text, pattern and mark), each one line plus 4 pixels, plus a 4-pixel border. The
  // vertical policy is Fixed, so this height is the one used.
  return {300, 3 * (fontMetrics().height() + 4) + 4};
}

void IllesztesNezet::Mutat(Panel p, const std::optional<RogzitettLepes>& l,
                           const std::optional<Magyarazat>& athidalas, Pillanatkep szoveg,
                           const std::string& minta) {
  panel_ = p;
  lepes_ = l;
  athidalas_ = athidalas;
  szoveg_ = std::move(szoveg);
  minta_ = minta;
  Szamol();
  update();
}

void IllesztesNezet::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  Szamol();
}

void IllesztesNezet::Szamol() {
  cellak_.clear();
  const auto m = std::int64_t(minta_.size());
  // With no step, no text or an empty pattern there are no cells, and the description says so.
  if (!lepes_ || !szoveg_ || m == 0) {
    setAccessibleDescription(tr("Nincs illesztés."));
    return;
  }
  const Magyarazat& x = lepes_->lepes;
  // Indexed by pattern position j from 1 to m. Index 0 is never used.
  std::vector<Allas> allas(std::size_t(m + 1), Allas::Nem);
  std::optional<std::int64_t> olvasott;
  std::int64_t e;  // the text position under the pattern's last character
  std::int64_t most;  // the position the step looks at
  if (panel_ == Panel::KMP) {
    // An Illeszt step is placed by K and any other step by k. The pattern's last character then
    // lies m − 1 further right. For example, k = 5 and m = 3 give e = 7.
    e = (x.fajta == Esemeny::Illeszt ? std::int64_t{x.K} : x.k) + m - 1;
    most = x.fajta == Esemeny::Illeszt ? e : x.P;
    if (x.fajta == Esemeny::Egyezik)
      for (std::int64_t j = std::max(1, x.J); j <= m; ++j) allas[std::size_t(j)] = Allas::Egyenlo;
    // The mismatch recorded with the step's shift is marked different at its J.
    if (lepes_->eltol && lepes_->eltol->J >= 1 && lepes_->eltol->J <= m)
      allas[std::size_t(lepes_->eltol->J)] = Allas::Kulonbozo;
  } else if (x.fajta == Esemeny::Atlep) {
    // A lower-search skip step reads one text position, P. The pattern's end is drawn there, and
    // that cell is marked read.
    e = most = x.P;
    olvasott = x.P;
  } else {
    e = x.e;
    most = x.P;
    // The lower search compares from right to left, so positions past J have already matched. J
    // itself is equal or different depending on the step's kind.
    for (std::int64_t j = std::max(1, x.J + 1); j <= m; ++j) allas[std::size_t(j)] = Allas::Egyenlo;
    if (x.J >= 1 && x.J <= m)
      allas[std::size_t(x.J)] = x.fajta == Esemeny::Egyezik ? Allas::Egyenlo : Allas::Kulonbozo;
  }
  // The bridge, as the search reported it: its LF, and the pattern
  // positions from j0 leftwards that lie 3 further left.
  const std::int64_t j0 = athidalas_ ? athidalas_->j : 0, lf = athidalas_ ? athidalas_->P : 0;
  // Gives the text position under pattern position j. It is counted back from e, and positions up
  // to j0 are moved 3 further left when there is a bridge. For example, with e = 10, m = 4 and j0
  // = 2: j = 4 gives 10, j = 3 gives 9, j = 2 gives 5 and j = 1 gives 4.
  const auto hol = [&](std::int64_t j) { return e - (m - j) - (j0 && j <= j0 ? 3 : 0); };
  // There is at least one cell even when the view is narrower than one cell.
  const int n = std::max(1, (width() - 4) / CellaSzeles());
  const std::int64_t bal = hol(1), szeles = e - bal + 1;
  // A whole alignment that fits is centred: bal = 4, e = 10 (szeles 7) and n = 11 give tol = 4 − 2
  // = 2. Otherwise the window centres on the position the step looks at, clamped so it neither
  // starts before bal nor ends past e.
  std::int64_t tol = szeles <= n ? bal - (n - szeles) / 2
                                 : std::clamp<std::int64_t>(most - n / 2, bal, e - n + 1);
  for (std::int64_t p = tol; p < tol + n; ++p) {
    Cella c;
    c.poz = p;
    // A position outside 1 to the text's size gets an empty text cell.
    if (p >= 1 && p <= std::int64_t(szoveg_->size()))
      c.szoveg = Lathato(static_cast<unsigned char>((*szoveg_)[std::size_t(p - 1)]));
    // The three text positions that end at LF are the bridged ones.
    if (j0 && p >= lf - 2 && p <= lf) c.allas = Allas::Atugrott;
    // A read mark overrides a skipped one.
    if (olvasott && p == *olvasott) c.allas = Allas::Olvasott;
    cellak_.push_back(c);
  }
  QStringList kizarok;
  if (const auto a = LepesAtugrasa(panel_, *lepes_, athidalas_, *szoveg_, minta_)) {
    for (const Kizaras& k : a->okok) {
      // Only excluding characters inside the window get a frame. Each one is named once in the
      // description, even if it is reported more than once.
      if (k.p < tol || k.p >= tol + n) continue;
      Cella& c = cellak_[std::size_t(k.p - tol)];
      if (!c.kizaro) kizarok << QStringLiteral("%1 (%2)").arg(k.p).arg(c.szoveg);
      c.kizaro = true;
    }
  }
  for (std::int64_t j = 1; j <= m; ++j) {
    const std::int64_t p = hol(j);
    if (p < tol || p >= tol + n) continue;
    Cella& c = cellak_[std::size_t(p - tol)];
    c.minta = Lathato(static_cast<unsigned char>(minta_[std::size_t(j - 1)]));
    // A cell already marked skipped or read keeps that mark instead of the comparison's.
    if (c.allas == Allas::Nem) c.allas = allas[std::size_t(j)];
  }
  // What a screen reader says: the two lines and the marks.
  QStringList sz, mi, je;
  for (const Cella& c : cellak_) {
    // Empty cells read as ·, so the three spoken lines keep the same number of items.
    sz << (c.szoveg.isEmpty() ? QStringLiteral("·") : c.szoveg);
    mi << (c.minta.isEmpty() ? QStringLiteral("·") : c.minta);
    je << (Jel(c.allas).isEmpty() ? QStringLiteral("·") : Jel(c.allas));
  }
  QString leiras = tr("Szöveg: %1. Minta: %2. Jelek: %3.")
                       .arg(sz.join(u' '), mi.join(u' '), je.join(u' '));
  if (!kizarok.isEmpty())
    leiras += u' ' + tr("Vastag keretben, mert kizárja a kihagyott illesztéseket: %1.")
                         .arg(kizarok.join(QStringLiteral(", ")));
  setAccessibleDescription(leiras);
}

void IllesztesNezet::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), palette().base());
  // For a projector: the darker colours of the same palette, white on them,
  // thicker frames and larger, bold marks.
  const bool vetites = Vetitve(this);
  const QColor egyenlo = vetites ? QColor(0x00, 0x72, 0xB2) : kEgyenlo;
  const QColor kulonbozo = vetites ? QColor(0xD5, 0x5E, 0x00) : kKulonbozo;
  const int vastag = vetites ? std::max(2, fontMetrics().height() / 8) : 1;
  const QFont jelBetu = JelBetu(this, font());
  const int cw = CellaSzeles();
  const int rh = fontMetrics().height() + 4;
  // Cells are centred horizontally. Because Szamol fitted n cells into width − 4, x0 is at least 2
  // unless not even one cell fits.
  const int x0 = 2 + ((width() - 4) - cw * int(cellak_.size())) / 2;
  for (std::size_t i = 0; i < cellak_.size(); ++i) {
    const Cella& c = cellak_[i];
    const QRect felso(x0 + int(i) * cw, 2, cw, rh);
    const QRect also = felso.translated(0, rh);
    const QRect jel = also.translated(0, rh);
    p.setPen(QPen(vetites ? palette().color(QPalette::Text) : palette().color(QPalette::Mid), vastag));
    p.drawRect(felso.adjusted(0, 0, -1, -1));
    QFont f = font();
    // A skipped cell gets a grey ground and struck-out text.
    if (c.allas == Allas::Atugrott) {
      p.fillRect(felso.adjusted(1, 1, -1, -1), kAtugrott);
      f.setStrikeOut(true);
    }
    if (c.allas == Allas::Olvasott) p.fillRect(felso.adjusted(1, 1, -1, -1), kOlvasott);
    p.setFont(f);
    p.setPen(palette().color(QPalette::Text));
    p.drawText(felso, Qt::AlignCenter, c.szoveg);
    if (c.kizaro) {
      // A frame of its own width: seen without colour, and on a projector.
      const int k = std::max(3, vastag + 2);
      p.setPen(QPen(palette().color(QPalette::Text), k, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
      p.setBrush(Qt::NoBrush);
      // Insetting the rectangle by half the pen keeps the thick frame inside its own cell, so it
      // does not overlap a neighbouring cell.
      p.drawRect(felso.adjusted(k / 2, k / 2, -(k + 1) / 2, -(k + 1) / 2));
    }
    p.setFont(font());
    // The pattern row is drawn only under a pattern character or a skipped position. A skipped
    // position shows · in place of a character.
    if (!c.minta.isEmpty() || c.allas == Allas::Atugrott) {
      QColor hatter = palette().color(QPalette::Base);
      if (c.allas == Allas::Egyenlo) hatter = egyenlo;
      if (c.allas == Allas::Kulonbozo) hatter = kulonbozo;
      if (c.allas == Allas::Atugrott) hatter = kAtugrott;
      p.fillRect(also.adjusted(0, 0, -1, -1), hatter);
      p.setPen(QPen(vetites ? palette().color(QPalette::Text) : palette().color(QPalette::Dark), vastag));
      p.drawRect(also.adjusted(0, 0, -1, -1));
      // On a projector the equal and different grounds are the darker colours, so their text is
      // white.
      const bool sotet = vetites && (c.allas == Allas::Egyenlo || c.allas == Allas::Kulonbozo);
      p.setPen(sotet ? Qt::white : Qt::black);
      p.drawText(also, Qt::AlignCenter, c.allas == Allas::Atugrott ? QStringLiteral("·") : c.minta);
    }
    if (vetites)
      p.setPen(c.allas == Allas::Kulonbozo ? QColor(0x99, 0x33, 0x00) : QColor(0x00, 0x3F, 0x7F));
    else
      p.setPen(c.allas == Allas::Kulonbozo ? QColor(0xD5, 0x5E, 0x00) : QColor(0x00, 0x72, 0xB2));
    p.setFont(jelBetu);
    p.drawText(jel, Qt::AlignCenter, Jel(c.allas));
    p.setFont(font());
  }
}

// The bridge of the alignment that step i belongs to, as recorded with the
// step it followed: looked for back to the alignment's first step.
std::optional<Magyarazat> IllesztesAthidalasa(const Visszajatszo& v, Panel panel, std::size_t i,
                                              const RogzitettLepes& l) {
  // A bridge recorded with the step itself is used first.
  if (l.athidal) return l.athidal;
  const Magyarazat& x = l.lepes;
  // Only steps whose h is 3 look back. Any other step has no bridge here.
  if (x.h != 3) return std::nullopt;
  const bool kmp = panel == Panel::KMP;
  // Walks back from step i − 1 down to step 0. The test n-- > 0 stops at 0 without wrapping the
  // unsigned index.
  for (std::size_t n = i; n-- > 0;) {
    const RogzitettLepes r = v.Lepes(panel, n);
    const Magyarazat& y = r.lepes;
    // A step of another alignment (or of a nested command): none found.
    if (y.fajta == Esemeny::Atlep || (kmp ? y.k != x.k : y.e != x.e)) break;
    if (r.athidal) return r.athidal;
    // For the upper search an alignment starts with its Illeszt step. For the lower search it
    // starts with the step whose k equals e, its first comparison at the pattern's end.
    if (kmp ? y.fajta == Esemeny::Illeszt : y.k == y.e) break;  // the alignment's first step
  }
  return std::nullopt;
}

}  // namespace szk
