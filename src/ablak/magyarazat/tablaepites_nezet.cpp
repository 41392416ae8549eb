/*
 * Shows one table-build step of the KMP or BM search in the explanation panel: a checkbox tied to
 * TablaEpito's setting, the build's pseudocode, the line a build event stands on, a text of its
 * variables, and a TablaKep picture. EpitesLepesMutat joins them. It reads the pattern, step i and
 * the state after it from TablaEpito, fills the panel's code view and labels, then hands the same
 * step to TablaKep::Mutat. Mutat fills the cells and the equal/different flags that paintEvent
 * later draws, so a step appears only after Mutat has run for it.
 */
#include "ablak/magyarazat/tablaepites_nezet.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QPen>
#include <algorithm>

#include "ablak/magyarazat/magyarazopanel.h"
#include "ablak/alap/vetites.h"
#include "ablak/mezok/tablacimke.h"
#include "ablak/feladatok/tablakerdes.h"

namespace szk {
namespace {

// Okabe and Ito's palette, as the alignment picture has it.
const QColor kEgyenlo(0x56, 0xB4, 0xE9);    // sky blue
const QColor kKulonbozo(0xE6, 0x9F, 0x00);  // orange
const QColor kOlvasott(0xF0, 0xE4, 0x42);   // yellow

// P is indexed from 1 here, so i must lie in 1..P.size(); the byte goes through Lathato so that
// control bytes get a visible form.
QString Kar(const std::string& P, int i) { return Lathato(static_cast<unsigned char>(P[std::size_t(i - 1)])); }

}  // namespace

// The two connections keep the box and the setting in step both ways; QCheckBox::setChecked emits
// toggled only on a real change, so they do not call each other without end.
QCheckBox* TablaepitesKapcsolo(QWidget* szulo, TablaEpito& e) {
  auto* c = new QCheckBox(MagyarazoPanel::tr("Táblaépítés"), szulo);
  c->setObjectName(QStringLiteral("chTablaepites"));
  c->setToolTip(MagyarazoPanel::tr("A Keress! előbb lépésenként felépíti a táblát, aztán keres"));
  c->setAccessibleDescription(c->toolTip());
  c->setChecked(e.Be());
  QObject::connect(c, &QCheckBox::toggled, &e, &TablaEpito::Bekapcsol);
  QObject::connect(&e, &TablaEpito::bekapcsolva, c, &QCheckBox::setChecked);
  return c;
}

// EpitesPszeudokodSor returns 1-based indices into these lists, so a line added or moved here must
// be matched in its switch.
QStringList EpitesPszeudokod(Panel panel) {
  if (panel == Panel::KMP)
    return {
        MagyarazoPanel::tr("ciklus i := m-től 1-ig:"),
        MagyarazoPanel::tr("  ha i = m: KMPTabla[i] := 1"),
        MagyarazoPanel::tr("  különben: KMPTabla[i] := KMPTabla[i+1]"),
        MagyarazoPanel::tr("  amíg i + KMPTabla[i] ≤ m és P[i] ≠ P[i + KMPTabla[i]]:"),
        MagyarazoPanel::tr("    KMPTabla[i] := KMPTabla[i] + 1"),
        MagyarazoPanel::tr("  KMPTabla[i] kész"),
    };
  return {
      MagyarazoPanel::tr("minden x bájtra: BMTabla[x] := m"),
      MagyarazoPanel::tr("BMTabla[-] := 0; BMTabla[CR] := 0; BMTabla[LF] := 0"),
      MagyarazoPanel::tr("ciklus i := m-től 1-ig:"),
      MagyarazoPanel::tr("  ha BMTabla[P[i]] = m:"),
      MagyarazoPanel::tr("    BMTabla[P[i]] := m − i"),
  };
}

int EpitesPszeudokodSor(Panel, const TablaLepes& l, int m) {
  switch (l.fajta) {
    case TablaEsemeny::KMPKezd: return l.I == m ? 2 : 3;
    case TablaEsemeny::KMPHasonlit: return 4;
    case TablaEsemeny::KMPNovel: return 5;
    case TablaEsemeny::KMPKesz: return 6;
    case TablaEsemeny::BMAlap: return 1;
    case TablaEsemeny::BMNulla: return 2;
    case TablaEsemeny::BMVizsgal: return 4;
    case TablaEsemeny::BMBeir: return 5;
  }
  return 0;
}

// The shown entry is the step's T, except for BMBeir, where V (the value written) is shown; for
// KMPHasonlit, J carries i + entry.
QString EpitesValtozok(Panel, const TablaLepes& l, const EpitesAllas& a, int m) {
  QString v;
  switch (l.fajta) {
    case TablaEsemeny::KMPHasonlit:
      v = MagyarazoPanel::tr("i = %1, KMPTabla[i] = %2, i + KMPTabla[i] = %3, m = %4")
              .arg(l.I).arg(l.T).arg(l.J).arg(m);
      break;
    case TablaEsemeny::KMPKezd:
    case TablaEsemeny::KMPNovel:
    case TablaEsemeny::KMPKesz:
      v = MagyarazoPanel::tr("i = %1, KMPTabla[i] = %2, m = %3").arg(l.I).arg(l.T).arg(m);
      break;
    case TablaEsemeny::BMAlap: v = MagyarazoPanel::tr("m = %1").arg(l.M); break;
    case TablaEsemeny::BMNulla:
      v = MagyarazoPanel::tr("x = %1, BMTabla[x] = 0").arg(Lathato(static_cast<unsigned char>(l.X)));
      break;
    case TablaEsemeny::BMVizsgal:
    case TablaEsemeny::BMBeir:
      v = MagyarazoPanel::tr("i = %1, x = P[i] = %2, BMTabla[x] = %3, m = %4")
              .arg(l.I)
              .arg(Lathato(static_cast<unsigned char>(l.X)))
              .arg(l.fajta == TablaEsemeny::BMBeir ? l.V : l.T)
              .arg(m);
      break;
  }
  // The build's comparison count so far always follows on its own line, whatever the event.
  return v + u'\n' + MagyarazoPanel::tr("Táblaépítés: %1 hasonlítás").arg(a.hasonlitas);
}

TablaKep::TablaKep(QWidget* szulo) : QWidget(szulo) {
  setObjectName(QStringLiteral("nzTablaepites"));
  setAccessibleName(MagyarazoPanel::tr("A táblaépítés képe"));
  setFocusPolicy(Qt::StrongFocus);
  setAutoFillBackground(true);
}

// Each call rebuilds the cells, the caption and both flags from nothing, so nothing from the
// previous step carries over.
void TablaKep::Mutat(Panel p, const std::string& P, const TablaLepes& l, const EpitesAllas& a) {
  cellak_.clear();
  felirat_.clear();
  egyenlo_ = kulonbozo_ = false;
  const int m = int(P.size());
  if (p == Panel::KMP) {
    // The pattern above, and again below shifted by the entry: P[i] stands
    // under P[i + entry], the pair the build compares.
    const int T = l.T, par = l.I + T;
    // A finished KMP entry whose pair still lies inside the pattern can only have left the loop on
    // P[i] = P[i + entry], so it is drawn as an equal comparison. A pair past m shows no
    // comparison, only ↑.
    const bool hasonlit = l.fajta == TablaEsemeny::KMPHasonlit ||
                          (l.fajta == TablaEsemeny::KMPKesz && par <= m);
    egyenlo_ = hasonlit && (l.fajta == TablaEsemeny::KMPKesz || l.egyenlo);
    kulonbozo_ = hasonlit && !egyenlo_;
    // m + T columns: the top row holds P[1..m], and the bottom row is P shifted right by T, so
    // column c holds P[c − T]. With m = 4 and T = 2 there are 6 columns, the bottom row fills
    // 3..6, and at column i + 2 P[i] stands under P[i + 2].
    for (int c = 1; c <= m + T; ++c) {
      Cella x;
      if (c <= m) x.felso = Kar(P, c);
      if (c - T >= 1 && c - T <= m) x.also = Kar(P, c - T);
      if (c == par) {
        x.kiemelt = true;
        x.jel = egyenlo_ ? QStringLiteral("✓") : kulonbozo_ ? QStringLiteral("✗") : QStringLiteral("↑");
      }
      cellak_.push_back(x);
    }
    // fokusz_ is a 0-based cell index, while par is a 1-based column.
    fokusz_ = par - 1;
    felirat_ = par <= m ? MagyarazoPanel::tr("P[%1] a P[%2] alatt").arg(l.I).arg(par)
                        : MagyarazoPanel::tr("P[%1] a minta vége után").arg(l.I);
  } else {
    // The pattern, the scanned position, and beneath each position scanned
    // so far (every one before the scan) its byte's entry now.
    const bool mind = l.fajta == TablaEsemeny::BMAlap || l.fajta == TablaEsemeny::BMNulla;
    // The scan runs from m down to 1, so positions at or after l.I have been scanned; each shows
    // the current entry of its byte, read from a.ertekek by the byte's value.
    for (int c = 1; c <= m; ++c) {
      Cella x;
      x.felso = Kar(P, c);
      if (mind || c >= l.I) x.also = QString::number(a.ertekek[static_cast<unsigned char>(P[std::size_t(c - 1)])]);
      if (!mind && c == l.I) {
        x.kiemelt = true;
        x.jel = QStringLiteral("↑");
      }
      cellak_.push_back(x);
    }
    // With the whole row shown, the view keeps the last cell in sight; otherwise it keeps the
    // scanned one.
    fokusz_ = mind ? m - 1 : l.I - 1;
    felirat_ = mind ? MagyarazoPanel::tr("alul: a minta bájtjainak bejegyzése most")
                    : MagyarazoPanel::tr("i = %1: BMTabla[%2] = %3")
                          .arg(l.I)
                          .arg(Kar(P, l.I))
                          .arg(a.ertekek[std::size_t(l.X)]);
  }
  setAccessibleDescription(felirat_);
  update();
}

void TablaKep::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), palette().base());
  const bool vetites = Vetitve(this);
  // When projected, borders thicken with the font (an eighth of its height, at least 2 px);
  // otherwise they are 1 px.
  const int vastag = vetites ? std::max(2, fontMetrics().height() / 8) : 1;
  const int cw = fontMetrics().horizontalAdvance(QStringLiteral("MM")) + 4;
  const int rh = fontMetrics().height() + 4;
  // As many cells as fit, the focused one kept in sight.
  const int fer = std::max(1, (width() - 4) / cw);
  const int db = int(cellak_.size());
  // The first visible cell puts the focus near the middle but never leaves empty room at the end:
  // with 10 cells, 4 fitting and focus 9, 9 − 2 = 7 is clamped to 6, showing cells 6..9.
  const int elso = std::clamp(fokusz_ - fer / 2, 0, std::max(0, db - fer));
  const int lat = std::min(fer, db - elso);
  // The visible cells are centred horizontally.
  const int x0 = 2 + ((width() - 4) - cw * lat) / 2;
  for (int i = 0; i < lat; ++i) {
    const Cella& c = cellak_[std::size_t(elso + i)];
    const QRect felso(x0 + i * cw, 2, cw, rh);
    const QRect also = felso.translated(0, rh);
    const QRect jel = also.translated(0, rh);
    QColor hatter = palette().color(QPalette::Base);
    if (c.kiemelt) hatter = egyenlo_ ? kEgyenlo : kulonbozo_ ? kKulonbozo : kOlvasott;
    // Both rows are drawn alike; an empty string (a column where the pattern or its shifted copy
    // does not reach) leaves no box at all.
    for (const auto& [r, s] : {std::pair{felso, c.felso}, std::pair{also, c.also}}) {
      if (s.isEmpty()) continue;
      p.fillRect(r.adjusted(0, 0, -1, -1), hatter);
      p.setPen(QPen(palette().color(vetites ? QPalette::Text : QPalette::Mid), c.kiemelt ? 2 * vastag : vastag));
      p.drawRect(r.adjusted(0, 0, -1, -1));
      p.setPen(Qt::black);
      p.drawText(r, Qt::AlignCenter, s);
    }
    p.setPen(kulonbozo_ && c.kiemelt ? QColor(0xD5, 0x5E, 0x00) : QColor(0x00, 0x72, 0xB2));
    QFont f = font();
    f.setBold(true);
    p.setFont(f);
    p.drawText(jel, Qt::AlignCenter, c.jel);
    p.setFont(font());
  }
  // The line under the cells, where the widget leaves room for it.
  const QRect sor(2, 2 + 3 * rh, width() - 4, height() - 4 - 3 * rh);
  if (sor.height() >= fontMetrics().height()) {
    p.setPen(palette().color(QPalette::Text));
    p.drawText(sor, Qt::AlignLeft | Qt::AlignTop, felirat_);
  }
}

// This fills the code view, labels and picture for build step i and returns the emphasised line.
int EpitesLepesMutat(MagyarazoPanel& mp, TablaKep& kep, const TablaEpito& e, Panel panel, std::size_t i,
                     std::size_t n) {
  const std::string& P = e.Minta(panel);
  const int m = int(P.size());
  const TablaLepes& l = e.EpitesLepes(panel, i);
  const EpitesAllas a = e.Allas(panel, i);
  const int sor = EpitesPszeudokodSor(panel, l, m);
  const QStringList kod = EpitesPszeudokod(panel);
  // The build shows no follow-up lines, unlike a search step.
  mp.kdKod->Beallit(kod, sor, {});
  mp.kdKod->setAccessibleDescription(
      MagyarazoPanel::tr("Aktuális sor: %1. %2").arg(sor).arg(kod.value(sor - 1).trimmed()));
  mp.lbValtozok->setText(EpitesValtozok(panel, l, a, m));
  mp.lbMondat->setText(TablaLepesMondat(l, P));
  // "(most)" marks the live step: the build is running, i is its last recorded step, and i is the
  // one being shown.
  const bool most = e.Epul(panel) && i + 1 == e.EpitesMeret(panel) && e.Mutatott(panel) == i;
  mp.lbHol->setText(most ? MagyarazoPanel::tr("Táblaépítés: %1. lépés / %2 (most)").arg(i + 1).arg(n)
                         : MagyarazoPanel::tr("Táblaépítés: %1. lépés / %2").arg(i + 1).arg(n));
  kep.Mutat(panel, P, l, a);
  return sor;
}

}  // namespace szk
