/*
 * Explains one recorded step of the KMP or BM search held by Visszajatszo. IllesztesNezet draws
 * the text against the aligned pattern, KodNezet the pseudocode with the step's line, and
 * IllesztesModell the trace table with one row per alignment; MagyarazoPanel places them by hand.
 * When Visszajatszo signals a change, MagyarazoPanel::Frissit pulls the shown step and updates
 * every part. The buttons, slider, table clicks and arrow keys call back into Visszajatszo, which
 * signals again. The frissul_ flag keeps Frissit's own setCurrentIndex and setValue from starting
 * a new navigation, and PanelMutat widens the window to make room for the panel.
 */
#include "ablak/magyarazopanel.h"

#include <QAccessible>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QSlider>
#include <QTableView>
#include <QToolButton>
#include <algorithm>

#include "ablak/betuk.h"
#include "ablak/magyarazatszoveg.h"
#include "kereses/szoveg.h"
#include "ablak/tablacimke.h"
#include "ablak/visszajatszas.h"

namespace szk {

// --- The alignment -------------------------------------------------------

namespace {

// Okabe and Ito's palette, told apart also without colour vision.
const QColor kEgyenlo(0x56, 0xB4, 0xE9);    // sky blue
const QColor kKulonbozo(0xE6, 0x9F, 0x00);  // orange
const QColor kOlvasott(0xF0, 0xE4, 0x42);   // yellow
const QColor kAtugrott(0xDD, 0xDD, 0xDD);

// Allas::Nem, and any other state, has no mark.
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
  // The height is fixed to sizeHint's three rows (text, pattern, mark); only the width grows.
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

int IllesztesNezet::CellaSzeles() const {
  return fontMetrics().horizontalAdvance(QStringLiteral("MM")) + 4;
}

QSize IllesztesNezet::sizeHint() const {
  return {300, 3 * (fontMetrics().height() + 4) + 4};
}

// Every call stores the step, its bridge, the text snapshot and the pattern, then rebuilds the
// cells at once.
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

// The number of cells depends on the width, so the cells are rebuilt on every resize.
void IllesztesNezet::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  Szamol();
}

// Builds one cell per text position that fits the width, with the pattern placed under the text
// and each cell's state. Text and pattern positions are 1-based, and allas is indexed by pattern
// position, its slot 0 unused.
void IllesztesNezet::Szamol() {
  cellak_.clear();
  const auto m = std::int64_t(minta_.size());
  // Without a step, a text snapshot or a pattern, no cells are made and nothing is drawn.
  if (!lepes_ || !szoveg_ || m == 0) {
    setAccessibleDescription(tr("Nincs illesztés."));
    return;
  }
  const Magyarazat& x = lepes_->lepes;
  std::vector<Allas> allas(std::size_t(m + 1), Allas::Nem);
  std::optional<std::int64_t> olvasott;
  std::int64_t e;  // the text position under the pattern's last character
  std::int64_t most;  // the position the step looks at
  if (panel_ == Panel::KMP) {
    // For an Illeszt event the alignment starts at K, otherwise at k; e is the last text position
    // the pattern covers, so start 3 and m = 4 give e = 6. At Illeszt the step looks at e itself.
    e = (x.fajta == Esemeny::Illeszt ? std::int64_t{x.K} : x.k) + m - 1;
    most = x.fajta == Esemeny::Illeszt ? e : x.P;
    // An Egyezik step marks pattern positions from J (at least 1) to m as equal.
    if (x.fajta == Esemeny::Egyezik)
      for (std::int64_t j = std::max(1, x.J); j <= m; ++j) allas[std::size_t(j)] = Allas::Egyenlo;
    // The shift that followed this step records the differing position J; it is marked only if it
    // lies in 1..m.
    if (lepes_->eltol && lepes_->eltol->J >= 1 && lepes_->eltol->J <= m)
      allas[std::size_t(lepes_->eltol->J)] = Allas::Kulonbozo;
  } else if (x.fajta == Esemeny::Atlep) {
    // A BM skip looks at a single text position, which is both the pattern's right end and the
    // cell marked as read.
    e = most = x.P;
    olvasott = x.P;
  } else {
    e = x.e;
    most = x.P;
    // Positions right of J count as already matched; J itself is equal or different according to
    // the event.
    for (std::int64_t j = std::max(1, x.J + 1); j <= m; ++j) allas[std::size_t(j)] = Allas::Egyenlo;
    if (x.J >= 1 && x.J <= m)
      allas[std::size_t(x.J)] = x.fajta == Esemeny::Egyezik ? Allas::Egyenlo : Allas::Kulonbozo;
  }
  // The bridge, as the search reported it: its LF, and the pattern
  // positions from j0 leftwards that lie 3 further left.
  const std::int64_t j0 = athidalas_ ? athidalas_->j : 0, lf = athidalas_ ? athidalas_->P : 0;
  // Text position of pattern position j. With a bridge, positions at or left of j0 lie 3 further
  // left. Example: with e = 10, m = 4 and j0 = 2, j = 4 → 10, j = 3 → 9, j = 2 → 5, j = 1 → 4. j0
  // = 0 means no bridge.
  const auto hol = [&](std::int64_t j) { return e - (m - j) - (j0 && j <= j0 ? 3 : 0); };
  // As many cells as fit, at least one.
  const int n = std::max(1, (width() - 4) / CellaSzeles());
  const std::int64_t bal = hol(1), szeles = e - bal + 1;
  // A span that fits is centred, so tol may fall below 1 (span 4 in 8 cells: tol = bal − 2). A
  // wider span is windowed around the looked-at position, clamped to stay within bal..e.
  std::int64_t tol = szeles <= n ? bal - (n - szeles) / 2
                                 : std::clamp<std::int64_t>(most - n / 2, bal, e - n + 1);
  for (std::int64_t p = tol; p < tol + n; ++p) {
    Cella c;
    c.poz = p;
    // Positions outside the text keep an empty character.
    if (p >= 1 && p <= std::int64_t(szoveg_->size()))
      c.szoveg = Lathato(static_cast<unsigned char>((*szoveg_)[std::size_t(p - 1)]));
    // The bridge's three text cells, lf − 2 to lf, are shown skipped, and a skip's read cell is
    // marked; both take precedence over the pattern's state.
    if (j0 && p >= lf - 2 && p <= lf) c.allas = Allas::Atugrott;
    if (olvasott && p == *olvasott) c.allas = Allas::Olvasott;
    cellak_.push_back(c);
  }
  for (std::int64_t j = 1; j <= m; ++j) {
    const std::int64_t p = hol(j);
    if (p < tol || p >= tol + n) continue;
    Cella& c = cellak_[std::size_t(p - tol)];
    c.minta = Lathato(static_cast<unsigned char>(minta_[std::size_t(j - 1)]));
    // A pattern state is set only on a cell that has no skipped or read mark yet.
    if (c.allas == Allas::Nem) c.allas = allas[std::size_t(j)];
  }
  // What a screen reader says: the two lines and the marks.
  QStringList sz, mi, je;
  for (const Cella& c : cellak_) {
    sz << (c.szoveg.isEmpty() ? QStringLiteral("·") : c.szoveg);
    mi << (c.minta.isEmpty() ? QStringLiteral("·") : c.minta);
    je << (Jel(c.allas).isEmpty() ? QStringLiteral("·") : Jel(c.allas));
  }
  setAccessibleDescription(tr("Szöveg: %1. Minta: %2. Jelek: %3.")
                               .arg(sz.join(u' '), mi.join(u' '), je.join(u' ')));
}

void IllesztesNezet::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), palette().base());
  const int cw = CellaSzeles();
  const int rh = fontMetrics().height() + 4;
  // The cells are centred; their count was fixed for this width by the last Szamol.
  const int x0 = 2 + ((width() - 4) - cw * int(cellak_.size())) / 2;
  for (std::size_t i = 0; i < cellak_.size(); ++i) {
    const Cella& c = cellak_[i];
    const QRect felso(x0 + int(i) * cw, 2, cw, rh);
    const QRect also = felso.translated(0, rh);
    const QRect jel = also.translated(0, rh);
    p.setPen(palette().color(QPalette::Mid));
    p.drawRect(felso.adjusted(0, 0, -1, -1));
    QFont f = font();
    if (c.allas == Allas::Atugrott) {
      p.fillRect(felso.adjusted(1, 1, -1, -1), kAtugrott);
      f.setStrikeOut(true);
    }
    if (c.allas == Allas::Olvasott) p.fillRect(felso.adjusted(1, 1, -1, -1), kOlvasott);
    p.setFont(f);
    p.setPen(palette().color(QPalette::Text));
    p.drawText(felso, Qt::AlignCenter, c.szoveg);
    p.setFont(font());
    // A bridge cell gets a lower box even without a pattern character, and shows "·" in it.
    if (!c.minta.isEmpty() || c.allas == Allas::Atugrott) {
      QColor hatter = palette().color(QPalette::Base);
      if (c.allas == Allas::Egyenlo) hatter = kEgyenlo;
      if (c.allas == Allas::Kulonbozo) hatter = kKulonbozo;
      if (c.allas == Allas::Atugrott) hatter = kAtugrott;
      p.fillRect(also.adjusted(0, 0, -1, -1), hatter);
      p.setPen(palette().color(QPalette::Dark));
      p.drawRect(also.adjusted(0, 0, -1, -1));
      p.setPen(Qt::black);
      p.drawText(also, Qt::AlignCenter, c.allas == Allas::Atugrott ? QStringLiteral("·") : c.minta);
    }
    p.setPen(c.allas == Allas::Kulonbozo ? QColor(0xD5, 0x5E, 0x00) : QColor(0x00, 0x72, 0xB2));
    p.drawText(jel, Qt::AlignCenter, Jel(c.allas));
  }
}

// --- The pseudocode --------------------------------------------------------

KodNezet::KodNezet(QWidget* szulo) : QWidget(szulo) {
  setObjectName(QStringLiteral("kdKod"));
  setAccessibleName(tr("Pszeudokód"));
  setFocusPolicy(Qt::StrongFocus);  // so a screen reader user can reach it
}

// An unchanged call returns without repainting. New lines reset the cached width, so Betu measures
// again.
void KodNezet::Beallit(const QStringList& sorok, int kiemelt, const std::vector<int>& utana) {
  if (sorok == sorok_ && kiemelt == kiemelt_ && utana == utana_) return;
  if (sorok != sorok_) betuSzeles_ = -1;
  sorok_ = sorok;
  kiemelt_ = kiemelt;
  utana_ = utana;
  update();
}

// Sized by the base font, not the shrunk one; the constructor fixes the height to this value.
QSize KodNezet::sizeHint() const {
  // The longer of the two codes at full size: the controls below keep
  // their places whichever is shown.
  return {300, 16 * QFontMetrics(font()).lineSpacing() + 4};
}

// Cached per width. Steps the pixel size down from the font's own, to no less than 8, until the
// longest line plus the "▶16 " margin fits; if nothing fits, size 8 stays. A font with a pixel
// size below 8 (Qt gives −1 for point-sized fonts) is used unchanged.
QFont KodNezet::Betu() const {
  if (betuSzeles_ == width()) return betu_;
  betuSzeles_ = width();
  betu_ = font();
  for (int px = font().pixelSize(); px >= 8; --px) {
    betu_.setPixelSize(px);
    const QFontMetrics fm(betu_);
    int leghosszabb = 0;
    for (const QString& k : sorok_) leghosszabb = std::max(leghosszabb, fm.horizontalAdvance(k));
    if (leghosszabb + fm.horizontalAdvance(QStringLiteral("▶16 ")) + 4 <= width()) break;
  }
  return betu_;
}

void KodNezet::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QFont f = Betu();
  p.setFont(f);
  const QFontMetrics fm(f);
  // Rows are spaced by the base font's line spacing, so they stay where the fixed height expects
  // them, whatever the shrunk font.
  const int sm = QFontMetrics(font()).lineSpacing();
  const int szam = fm.horizontalAdvance(QStringLiteral("▶16 "));
  for (int s = 1; s <= sorok_.size(); ++s) {
    const QRect r(0, 2 + (s - 1) * sm, width(), sm);
    const bool mellek = std::find(utana_.begin(), utana_.end(), s) != utana_.end();
    if (s == kiemelt_) p.fillRect(r, QColor(0xff, 0xe0, 0x8a));
    else if (mellek) p.fillRect(r, QColor(0xe8, 0xf1, 0xfa));
    p.setPen(palette().color(QPalette::WindowText));
    const QString jel = s == kiemelt_ ? QStringLiteral("▶") : mellek ? QStringLiteral("›") : QString();
    p.drawText(r.adjusted(0, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("%1%2").arg(jel, 1).arg(s, 2));
    p.drawText(r.adjusted(szam, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, sorok_[s - 1]);
  }
}

// --- The trace table -----------------------------------------------------

IllesztesModell::IllesztesModell(Visszajatszo& v, QObject* szulo)
    : QAbstractTableModel(szulo), v_(v) {}

// A change of panel, or fewer rows than before, resets the model. More rows are inserted, and the
// old last row is refreshed too, since its result may have changed while it was running. With 3
// rows becoming 5, rows 3..4 are inserted and row 2 is refreshed; with the same count, only the
// last row is refreshed.
void IllesztesModell::Frissit(Panel p) {
  const int uj = int(v_.Sorok(p).size());
  if (p != panel_ || uj < sorok_) {
    beginResetModel();
    panel_ = p;
    sorok_ = uj;
    endResetModel();
    return;
  }
  if (uj > sorok_) {
    beginInsertRows({}, sorok_, uj - 1);
    const int regi = sorok_;
    sorok_ = uj;
    endInsertRows();
    if (regi > 0) emit dataChanged(index(regi - 1, 0), index(regi - 1, 4));
  } else if (uj > 0) {
    emit dataChanged(index(uj - 1, 0), index(uj - 1, 4));
  }
}

int IllesztesModell::rowCount(const QModelIndex& szulo) const {
  return szulo.isValid() ? 0 : sorok_;
}

QVariant IllesztesModell::data(const QModelIndex& i, int szerep) const {
  // Rows are read from SorokMost, while the count comes from Sorok at the last Frissit; a row past
  // the current list yields nothing.
  const auto& sorok = v_.SorokMost(panel_);
  if (!i.isValid() || i.row() >= int(sorok.size())) return {};
  if (szerep == Qt::TextAlignmentRole) return int(Qt::AlignRight | Qt::AlignVCenter);
  if (szerep != Qt::DisplayRole && szerep != Qt::AccessibleTextRole) return {};
  const IllesztesSor& r = sorok[std::size_t(i.row())];
  switch (i.column()) {
    case 0: return i.row() + 1;
    case 1: return QString::number(r.kezdet);
    case 2: return r.hasonlitas;
    case 3:
      switch (r.eredmeny) {
        case IllesztesSor::Fut: return tr("…");
        case IllesztesSor::Elteres: return tr("eltérés");
        case IllesztesSor::Talalat: return tr("találat");
        case IllesztesSor::Atlepes: return tr("átlépés");
      }
      return {};
    // A row with no positive shift shows a dash.
    case 4: return r.eltolas > 0 ? QStringLiteral("+%1").arg(r.eltolas) : QStringLiteral("–");
  }
  return {};
}

QVariant IllesztesModell::headerData(int oszlop, Qt::Orientation o, int szerep) const {
  // The comparisons column explains itself in a tooltip and to screen readers.
  if (o == Qt::Horizontal && oszlop == 2 && (szerep == Qt::ToolTipRole || szerep == Qt::AccessibleTextRole))
    return tr("Hasonlítások: amennyivel az illesztés a számlálót növelte");
  if (o != Qt::Horizontal || szerep != Qt::DisplayRole) return {};
  switch (oszlop) {
    case 0: return tr("#");
    case 1: return tr("Kezdet");
    case 2: return tr("Hasonl.");
    case 3: return tr("Eredmény");
    case 4: return tr("Eltolás");
  }
  return {};
}

// --- The panel -----------------------------------------------------------

namespace {

// The description doubles as the tooltip and the accessible name.
QToolButton* Gomb(QWidget* szulo, const char* nev, const QString& felirat, const QString& leiras) {
  auto* b = new QToolButton(szulo);
  b->setObjectName(QString::fromLatin1(nev));
  b->setText(felirat);
  b->setToolTip(leiras);
  b->setAccessibleName(leiras);
  b->setFocusPolicy(Qt::StrongFocus);
  b->setAutoRaise(false);
  return b;
}

}  // namespace

MagyarazoPanel::MagyarazoPanel(Visszajatszo& v, QWidget* szulo)
    : QWidget(szulo), v_(v), modell_(new IllesztesModell(v, this)) {
  setObjectName(QStringLiteral("pnMagyarazat"));
  setAccessibleName(tr("Magyarázat"));
  setAccessibleDescription(tr("A keresés lépései: pszeudokód, változók, illesztés; "
                              "a nyilakkal lépkedhet"));
  setAutoFillBackground(true);

  auto* fej = new QLabel(tr("Magyarázat:"), this);
  QFont kover = fej->font();
  kover.setBold(true);
  fej->setFont(kover);
  cbPanel = new QComboBox(this);
  cbPanel->setObjectName(QStringLiteral("cbPanel"));
  cbPanel->addItem(tr("KMP"));
  cbPanel->addItem(tr("BM"));
  cbPanel->setAccessibleName(tr("Melyik keresés"));
  cbPanel->setToolTip(tr("Melyik panel lépéseit magyarázza"));
  fej->setBuddy(cbPanel);
  lbHol = new QLabel(this);
  lbHol->setObjectName(QStringLiteral("lbHol"));
  lbHol->setAccessibleName(tr("Hányadik lépés"));

  kdKod = new KodNezet(this);
  // The pseudocode and the variables share the fixed-width font, so the values line up with the
  // code.
  const QFont kod = Betu(QStringLiteral("Courier New"), 11);
  kdKod->setFont(kod);
  // A fixed height keeps the widgets below in their places when the code changes.
  kdKod->setFixedHeight(kdKod->sizeHint().height());

  lbValtozok = new QLabel(this);
  lbValtozok->setObjectName(QStringLiteral("lbValtozok"));
  lbValtozok->setAccessibleName(tr("Változók"));
  lbValtozok->setFont(kod);
  lbValtozok->setFocusPolicy(Qt::StrongFocus);
  lbMondat = new QLabel(this);
  lbMondat->setObjectName(QStringLiteral("lbMondat"));
  lbMondat->setAccessibleName(tr("A lépés magyarázata"));
  lbMondat->setWordWrap(true);
  lbMondat->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lbMondat->setMinimumHeight(4 * lbMondat->fontMetrics().height());
  lbMondat->setFocusPolicy(Qt::StrongFocus);

  nzIllesztes = new IllesztesNezet(this);

  btElso = Gomb(this, "btElso", QStringLiteral("|◀"), tr("Első lépés"));
  btElozo = Gomb(this, "btElozo", QStringLiteral("◀"), tr("Előző lépés"));
  btKovetkezo = Gomb(this, "btKovetkezo", QStringLiteral("▶"), tr("Következő lépés"));
  btUtolso = Gomb(this, "btUtolso", QStringLiteral("▶|"), tr("Utolsó rögzített lépés"));
  slLepes = new QSlider(Qt::Horizontal, this);
  slLepes->setObjectName(QStringLiteral("slLepes"));
  slLepes->setAccessibleName(tr("Rögzített lépések"));
  slLepes->setToolTip(tr("A panel rögzített lépései"));
  slLepes->setPageStep(10);

  tvIllesztesek = new QTableView(this);
  tvIllesztesek->setObjectName(QStringLiteral("tvIllesztesek"));
  tvIllesztesek->setAccessibleName(tr("Illesztések"));
  tvIllesztesek->setToolTip(tr("A parancs illesztései; egy sorra kattintva az első lépésére ugrik"));
  tvIllesztesek->setModel(modell_);
  tvIllesztesek->setSelectionBehavior(QAbstractItemView::SelectRows);
  tvIllesztesek->setSelectionMode(QAbstractItemView::SingleSelection);
  tvIllesztesek->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tvIllesztesek->verticalHeader()->hide();
  tvIllesztesek->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
  tvIllesztesek->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  // Fixed, not fitted to the contents: fitting measures every row at every step.
  tvIllesztesek->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
  tvIllesztesek->horizontalHeader()->resizeSection(0, fontMetrics().horizontalAdvance(QStringLiteral("000000")));

  lbFej = fej;
  Elrendez();

  setTabOrder(cbPanel, kdKod);
  setTabOrder(kdKod, lbValtozok);
  setTabOrder(lbValtozok, lbMondat);
  setTabOrder(lbMondat, nzIllesztes);
  setTabOrder(nzIllesztes, btElso);
  setTabOrder(btElso, btElozo);
  setTabOrder(btElozo, btKovetkezo);
  setTabOrder(btKovetkezo, btUtolso);
  setTabOrder(btUtolso, slLepes);
  setTabOrder(slLepes, tvIllesztesek);

  // frissul_ is set while Frissit moves the combo box itself, so that move does not select a panel
  // again.
  connect(cbPanel, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (!frissul_) Valaszt(i == 0 ? Panel::KMP : Panel::BM);
  });
  connect(btElso, &QToolButton::clicked, this, [this] { v_.Elso(panel_); });
  connect(btElozo, &QToolButton::clicked, this, [this] { v_.Elozo(panel_); });
  connect(btKovetkezo, &QToolButton::clicked, this, [this] { v_.Kovetkezo(panel_); });
  connect(btUtolso, &QToolButton::clicked, this, [this] { v_.Utolso(panel_); });
  connect(slLepes, &QSlider::valueChanged, this, [this](int i) {
    // The slider likewise jumps only on a user's move, not on Frissit's setValue.
    if (!frissul_) v_.Ugrik(panel_, std::size_t(std::max(0, i)));
  });
  const auto sorra = [this](const QModelIndex& i) {
    if (i.isValid()) v_.SorraUgrik(panel_, std::size_t(i.row()));
  };
  connect(tvIllesztesek, &QTableView::clicked, this, sorra);
  connect(tvIllesztesek, &QTableView::activated, this, sorra);
  connect(&v_, &Visszajatszo::valtozott, this, [this](Panel p) {
    // A hidden panel skips the refresh; showEvent refreshes it when it appears.
    if (p == panel_ && isVisible()) Frissit();
  });
  connect(&v_, &Visszajatszo::lepesMutatva, this, [this](Panel p) {
    // A step shown on the other panel switches the panel to it.
    if (p != panel_) Valaszt(p);
  });

  // Left, Right, Home and End go through the steps wherever the focus is
  // in the panel.
  installEventFilter(this);
  // Only the child widgets existing at this point get the filter.
  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
  Frissit();
}

QWidget* MagyarazoPanel::ElsoFokusz() const { return cbPanel; }
QWidget* MagyarazoPanel::UtolsoFokusz() const { return tvIllesztesek; }

void MagyarazoPanel::Valaszt(Panel p) {
  panel_ = p;
  if (isVisible()) Frissit();
}

QString MagyarazoPanel::Mondat() const { return lbMondat->text(); }
QString MagyarazoPanel::Valtozok() const { return lbValtozok->text(); }

// Placed by hand, not by a layout: a layout would measure the word-wrapped
// and rich-text labels again at every step, which costs more than the step.
void MagyarazoPanel::Elrendez() {
  // Left margin 8, content width w − 16. The step counter takes the header's right 150 px, and the
  // table takes whatever height remains.
  const int w = width(), bal = 8, sz = std::max(0, w - 16);
  const int sorM = std::max(24, cbPanel->sizeHint().height());
  int y = 0;
  const int fejW = lbFej->sizeHint().width();
  lbFej->setGeometry(bal, y, fejW, sorM);
  cbPanel->setGeometry(bal + fejW + 6, y, std::max(60, cbPanel->sizeHint().width()), sorM);
  lbHol->setGeometry(bal + sz - 150, y, 150, sorM);
  lbHol->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  y += sorM + 4;
  kdKod->setGeometry(bal, y, sz, kdKod->height());
  y += kdKod->height() + 4;
  const int egySor = lbValtozok->fontMetrics().height() + 2;
  lbValtozok->setGeometry(bal, y, sz, egySor);
  y += egySor + 4;
  lbMondat->setGeometry(bal, y, sz, lbMondat->minimumHeight());
  y += lbMondat->minimumHeight() + 4;
  const int nzM = nzIllesztes->sizeHint().height();
  nzIllesztes->setGeometry(bal, y, sz, nzM);
  y += nzM + 4;
  const int gombM = std::max(24, btElozo->sizeHint().height());
  int x = bal;
  for (QToolButton* b : {btElso, btElozo, btKovetkezo, btUtolso}) {
    const int bw = std::max(30, b->sizeHint().width());
    b->setGeometry(x, y, bw, gombM);
    x += bw + 4;
  }
  slLepes->setGeometry(x + 4, y, std::max(0, bal + sz - x - 4), gombM);
  y += gombM + 4;
  tvIllesztesek->setGeometry(bal, y, sz, std::max(0, height() - y - 4));
}

void MagyarazoPanel::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  Elrendez();
}

void MagyarazoPanel::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  Frissit();
}

// Closed, the panel leaves the panes as the searches left them.
void MagyarazoPanel::hideEvent(QHideEvent* e) {
  QWidget::hideEvent(e);
  // A minimised window hides the panel spontaneously and leaves the playback alone; a real close
  // returns both panes to live with Elo.
  if (e->spontaneous()) return;  // the window minimised, not the panel closed
  v_.Elo(Panel::KMP);
  v_.Elo(Panel::BM);
}

bool MagyarazoPanel::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::KeyPress) {
    const auto* k = static_cast<QKeyEvent*>(e);
    // Only keys without modifiers (the keypad flag aside) step through the recording. They are
    // consumed, so the combo box, slider and table never see them; other keys pass on.
    const auto mod = k->modifiers() & ~Qt::KeypadModifier;
    if (mod == Qt::NoModifier) {
      switch (k->key()) {
        case Qt::Key_Left: v_.Elozo(panel_); return true;
        case Qt::Key_Right: v_.Kovetkezo(panel_); return true;
        case Qt::Key_Home: v_.Elso(panel_); return true;
        case Qt::Key_End: v_.Utolso(panel_); return true;
        default: break;
      }
    }
  }
  return QWidget::eventFilter(o, e);
}

// The bridge of the alignment that step i belongs to, as recorded with the
// step it followed: looked for back to the alignment's first step.
std::optional<Magyarazat> MagyarazoPanel::IllesztesAthidalasa(std::size_t i,
                                                          const RogzitettLepes& l) const {
  if (l.athidal) return l.athidal;
  const Magyarazat& x = l.lepes;
  if (x.h != 3) return std::nullopt;
  const bool kmp = panel_ == Panel::KMP;
  for (std::size_t n = i; n-- > 0;) {
    const RogzitettLepes r = v_.Lepes(panel_, n);
    const Magyarazat& y = r.lepes;
    // A step of another alignment (or of a nested command): none found.
    if (y.fajta == Esemeny::Atlep || (kmp ? y.k != x.k : y.e != x.e)) break;
    if (r.athidal) return r.athidal;
    if (kmp ? y.fajta == Esemeny::Illeszt : y.k == y.e) break;  // the alignment's first step
  }
  return std::nullopt;
}

void MagyarazoPanel::Frissit() {
  // Held true until the end, so the combo box and slider updates below do not trigger navigation.
  frissul_ = true;
  cbPanel->setCurrentIndex(panel_ == Panel::KMP ? 0 : 1);
  const std::size_t n = v_.Meret(panel_);
  const std::optional<std::size_t> i = v_.Mutatott(panel_);
  std::optional<RogzitettLepes> l;
  if (i) l = v_.Lepes(panel_, *i);

  // The pseudocode, the step's line emphasised, and the lines of the
  // bridge and shift that followed it marked.
  kiemeltSor_ = l ? PszeudokodSor(panel_, l->lepes) : 0;
  std::vector<int> utana;
  if (l && l->athidal) utana.push_back(PszeudokodSor(panel_, *l->athidal));
  if (l && l->eltol) utana.push_back(PszeudokodSor(panel_, *l->eltol));
  const QStringList kod = Pszeudokod(panel_);
  kdKod->Beallit(kod, kiemeltSor_, utana);
  kdKod->setAccessibleDescription(
      kiemeltSor_ ? tr("Aktuális sor: %1. %2").arg(kiemeltSor_).arg(kod.value(kiemeltSor_ - 1).trimmed())
                  : tr("Nincs aktuális sor."));

  // The pane's text only when there is a step to show on it: after an edit
  // there is none, and the text would have to be made anew at every key.
  const Pillanatkep szoveg = l ? v_.Szoveg(panel_) : nullptr;
  const std::string& minta = v_.RogzitettMinta(panel_);
  if (l) {
    // The sentences of the step, its bridge and its shift are joined in that order.
    QString m = szk::Mondat(panel_, l->lepes, *szoveg, int(minta.size()));
    if (l->athidal) m += u' ' + szk::Mondat(panel_, *l->athidal, *szoveg, int(minta.size()));
    if (l->eltol) m += u' ' + szk::Mondat(panel_, *l->eltol, *szoveg, int(minta.size()));
    lbMondat->setText(m);
    lbValtozok->setText(szk::Valtozok(panel_, l->lepes, v_.Bejegyzes(panel_, *l)));
    // "(most)" appears while the playback follows a running search.
    lbHol->setText(v_.Kovet(panel_) && v_.Fut(panel_)
                       ? tr("%1. lépés / %2 (most)").arg(*i + 1).arg(n)
                       : tr("%1. lépés / %2").arg(*i + 1).arg(n));
  } else {
    lbMondat->setText(tr("Nincs megjeleníthető lépés: ennek a panelnek még nem futott "
                         "keresése, vagy a szövege azóta változott."));
    lbValtozok->setText(tr("Változók: –"));
    lbHol->setText(tr("nincs lépés"));
  }
  nzIllesztes->Mutat(panel_, l, l ? IllesztesAthidalasa(*i, *l) : std::nullopt, szoveg, minta);

  // First/previous need a shown step after the first, next/last one before the end; with no shown
  // step all four are off.
  btElso->setEnabled(i && *i > 0);
  btElozo->setEnabled(i && *i > 0);
  btKovetkezo->setEnabled(i && *i + 1 < n);
  btUtolso->setEnabled(i && *i + 1 < n);
  slLepes->setEnabled(n > 0);
  // The slider's range ends at the last step index, capped at INT32_MAX to fit its int.
  slLepes->setRange(0, n > 0 ? int(std::min<std::size_t>(n - 1, INT32_MAX)) : 0);
  slLepes->setValue(i ? int(*i) : 0);

  // The model is refreshed before the row is selected, so the row exists; SorA maps the step to
  // its alignment row.
  modell_->Frissit(panel_);
  const auto sor = i ? v_.SorA(panel_, *i) : std::nullopt;
  if (sor) {
    tvIllesztesek->selectRow(int(*sor));
    tvIllesztesek->scrollTo(modell_->index(int(*sor), 0));
  } else {
    tvIllesztesek->clearSelection();
  }
  frissul_ = false;
}

}  // namespace szk

namespace szk {

// Hiding returns the window to kAblakW, the width the panel sits right of. Showing places the
// panel at x = kAblakW with the width the screen leaves, up to kPanelW; with none left, the panel
// stays hidden.
void PanelMutat(QWidget& ablak, MagyarazoPanel& panel, bool latszik) {
  constexpr int kAblakW = 660, kAblakH = 580, kPanelW = 400, kFelso = 35;
  if (!latszik) {
    panel.hide();
    ablak.resize(kAblakW, ablak.height());  // the height is the question strip's business
    return;
  }
  int w = kPanelW;
  QScreen* s = ablak.screen();
  // keret is the width the window frame adds, counted into the room the screen must provide.
  const int keret = ablak.frameGeometry().width() - ablak.width();
  if (s) w = std::clamp(s->availableGeometry().width() - keret - kAblakW, 0, kPanelW);
  panel.setGeometry(kAblakW, kFelso, w, kAblakH - kFelso);
  panel.setVisible(w > 0);
  ablak.resize(kAblakW + w, ablak.height());
  if (s && ablak.isVisible()) {
    // Grown past the screen's right edge: moved left just enough.
    const QRect g = ablak.frameGeometry();
    // The rightmost pixel of the widened frame. With left 1400, keret 0 and w 400, that is 2459;
    // against an available right edge of 1919, the window moves 540 px left, but not past the
    // screen's left edge.
    const int jobb = g.left() + keret + kAblakW + w - 1;
    const int tul = jobb - s->availableGeometry().right();
    if (tul > 0) ablak.move(std::max(s->availableGeometry().left(), ablak.x() - tul), ablak.y());
  }
}

}  // namespace szk
