#include "ablak/magyarazat/magyarazopanel.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollArea>
#include <QSlider>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "ablak/alap/betuk.h"
#include "ablak/alap/festeskorlat.h"
#include "ablak/alap/magyarazatszoveg.h"
#include "ablak/alap/nagyito.h"
#include "ablak/alap/ritkito.h"
#include "ablak/magyarazat/tablaepites_nezet.h"
#include "ablak/lepkedes/tablaepito.h"
#include "ablak/lepkedes/visszajatszas.h"

namespace szk {

namespace {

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

MagyarazoPanel::MagyarazoPanel(Visszajatszo& v, TablaEpito& e, QWidget* szulo)
    : QWidget(szulo), v_(v), e_(e), modell_(new IllesztesModell(v, e, this)) {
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
  const QFont kod = Betu(QStringLiteral("Courier New"), 11);
  kdKod->setFont(kod);

  lbValtozok = new QLabel(this);
  lbValtozok->setObjectName(QStringLiteral("lbValtozok"));
  lbValtozok->setAccessibleName(tr("Változók"));
  lbValtozok->setFont(kod);
  lbValtozok->setFocusPolicy(Qt::StrongFocus);
  lbValtozok->setWordWrap(true);  // with the counter, long positions take a second line
  lbMondat = new QLabel(this);
  lbMondat->setObjectName(QStringLiteral("lbMondat"));
  lbMondat->setAccessibleName(tr("A lépés magyarázata"));
  lbMondat->setWordWrap(true);
  lbMondat->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  lbMondat->setFocusPolicy(Qt::StrongFocus);
  lbBiztos = new QLabel(this);
  lbBiztos->setObjectName(QStringLiteral("lbBiztos"));
  lbBiztos->setAccessibleName(tr("Miért nem marad ki találat"));
  lbBiztos->setWordWrap(true);
  lbBiztos->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lbBiztos->setFocusPolicy(Qt::StrongFocus);
  lbElozo = new QLabel(this);
  lbElozo->setObjectName(QStringLiteral("lbElozo"));
  lbElozo->setAccessibleName(tr("Az eltolás oka"));
  lbElozo->setWordWrap(true);
  lbElozo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lbElozo->setFocusPolicy(Qt::StrongFocus);
  lbElozo->hide();
  // The two sentences share one block, the second right under the first,
  // so that the trace table keeps its rows; a rare pair too long for the
  // block scrolls in it rather than being cut.
  saMondat = new QScrollArea(this);
  saMondat->setObjectName(QStringLiteral("saMondat"));
  saMondat->setFrameShape(QFrame::NoFrame);
  saMondat->setFocusPolicy(Qt::NoFocus);
  saMondat->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  saMondat->setWidgetResizable(true);
  auto* mondatok = new QWidget;
  auto* egymasAlatt = new QVBoxLayout(mondatok);
  egymasAlatt->setContentsMargins(0, 0, 0, 0);
  egymasAlatt->addWidget(lbMondat);
  egymasAlatt->addWidget(lbElozo);
  egymasAlatt->addWidget(lbBiztos);
  egymasAlatt->addStretch(1);
  saMondat->setWidget(mondatok);

  nzIllesztes = new IllesztesNezet(this);
  nzTablaepites = new TablaKep(this);
  nzTablaepites->hide();

  btElso = Gomb(this, "btElso", QStringLiteral("|◀"), tr("Első lépés"));
  btElozo = Gomb(this, "btElozo", QStringLiteral("◀"), tr("Előző lépés"));
  btKovetkezo = Gomb(this, "btKovetkezo", QStringLiteral("▶"), tr("Következő lépés"));
  btUtolso = Gomb(this, "btUtolso", QStringLiteral("▶|"), tr("Utolsó rögzített lépés"));
  slLepes = new QSlider(Qt::Horizontal, this);
  slLepes->setObjectName(QStringLiteral("slLepes"));
  slLepes->setAccessibleName(tr("Rögzített lépések"));
  slLepes->setToolTip(tr("A panel rögzített lépései"));
  slLepes->setPageStep(10);
  chTablaepites = TablaepitesKapcsolo(this, e_);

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
  // Fixed, not fitted to the contents: fitting measures every row at every step.
  modell_->OszlopokatMeretez(tvIllesztesek);

  lbFej = fej;
  ReszeketMeretez();
  Elrendez();

  setTabOrder(cbPanel, kdKod);
  setTabOrder(kdKod, lbValtozok);
  setTabOrder(lbValtozok, lbMondat);
  setTabOrder(lbMondat, lbElozo);
  setTabOrder(lbElozo, lbBiztos);
  setTabOrder(lbBiztos, nzIllesztes);
  setTabOrder(nzIllesztes, btElso);
  setTabOrder(btElso, btElozo);
  setTabOrder(btElozo, btKovetkezo);
  setTabOrder(btKovetkezo, btUtolso);
  setTabOrder(btUtolso, slLepes);
  setTabOrder(slLepes, chTablaepites);
  setTabOrder(chTablaepites, tvIllesztesek);

  connect(cbPanel, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (!frissul_) Valaszt(i == 0 ? Panel::KMP : Panel::BM);
  });
  connect(btElso, &QToolButton::clicked, this, [this] { e_.Elso(panel_); });
  connect(btElozo, &QToolButton::clicked, this, [this] { e_.Elozo(panel_); });
  connect(btKovetkezo, &QToolButton::clicked, this, [this] { e_.Kovetkezo(panel_); });
  connect(btUtolso, &QToolButton::clicked, this, [this] { e_.Utolso(panel_); });
  connect(slLepes, &QSlider::valueChanged, this, [this](int i) {
    if (!frissul_) e_.Ugrik(panel_, std::size_t(std::max(0, i)));
  });
  const auto sorra = [this](const QModelIndex& i) {
    if (i.isValid()) e_.SorraUgrik(panel_, std::size_t(i.row()));
  };
  connect(tvIllesztesek, &QTableView::clicked, this, sorra);
  connect(tvIllesztesek, &QTableView::activated, this, sorra);
  // A step of a running search may wait for the frame's end; anything
  // else (going to a step, a command's end) shows at once.
  ritkito_ = new Ritkito(this, [this] { Frissit(); });
  // The window's paint shows the last step, never one a frame older.
  if (FestesKorlat* k = FestesKorlat::Ablake(szulo)) k->Elotte(this, [this] { Frissen(); });
  connect(&v_, &Visszajatszo::valtozott, this, [this](Panel p) {
    if (p == panel_ && isVisible()) ritkito_->Valtozott(v_.Fut(p) || v_.Parancsban(p));
  });
  connect(&v_, &Visszajatszo::lepesMutatva, this, [this](Panel p) {
    if (p != panel_) Valaszt(p);
  });
  connect(&e_, &TablaEpito::valtozott, this, [this](Panel p) {
    if (p == panel_ && isVisible()) ritkito_->Valtozott(e_.Epul(p));
  });
  connect(&e_, &TablaEpito::lepesMutatva, this, [this](Panel p) {
    if (p != panel_) Valaszt(p);
  });

  // Left, Right, Home and End go through the steps wherever the focus is
  // in the panel.
  installEventFilter(this);
  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
  Frissit();
}

QWidget* MagyarazoPanel::ElsoFokusz() const { return cbPanel; }
QWidget* MagyarazoPanel::UtolsoFokusz() const { return tvIllesztesek; }

void MagyarazoPanel::Valaszt(Panel p) {
  panel_ = p;
  if (isVisible()) Frissit();
}

void MagyarazoPanel::Frissen() const {
  if (ritkito_->Esedekes()) ritkito_->Most();
}

int MagyarazoPanel::KiemeltSor() const {
  Frissen();
  return kiemeltSor_;
}
QString MagyarazoPanel::Mondat() const {
  Frissen();
  return lbMondat->text();
}
QString MagyarazoPanel::Biztos() const {
  Frissen();
  return lbBiztos->text();
}
QString MagyarazoPanel::Valtozok() const {
  Frissen();
  return lbValtozok->text();
}

// Placed by hand, not by a layout: a layout would measure the word-wrapped
// and rich-text labels again at every step, which costs more than the step.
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
  if (e->spontaneous()) return;  // the window minimised, not the panel closed
  v_.Elo(Panel::KMP);
  v_.Elo(Panel::BM);
}

bool MagyarazoPanel::eventFilter(QObject* o, QEvent* e) {
  // What the user presses or clicks is what is shown now.
  if (e->type() == QEvent::KeyPress || e->type() == QEvent::MouseButtonPress) Frissen();
  if (e->type() == QEvent::KeyPress) {
    const auto* k = static_cast<QKeyEvent*>(e);
    const auto mod = k->modifiers() & ~Qt::KeypadModifier;
    if (mod == Qt::NoModifier) {
      switch (k->key()) {
        case Qt::Key_Left: e_.Elozo(panel_); return true;
        case Qt::Key_Right: e_.Kovetkezo(panel_); return true;
        case Qt::Key_Home: e_.Elso(panel_); return true;
        case Qt::Key_End: e_.Utolso(panel_); return true;
        default: break;
      }
    }
  }
  return QWidget::eventFilter(o, e);
}

void MagyarazoPanel::Frissit() {
  if (ritkito_->Esedekes()) return ritkito_->Most();  // it comes back here
  frissul_ = true;
  cbPanel->setCurrentIndex(panel_ == Panel::KMP ? 0 : 1);
  const std::size_t n = e_.Meret(panel_);
  const std::optional<std::size_t> i = e_.Mutatott(panel_);
  // The table build's steps come first, then the search's.
  const std::size_t b = e_.EpitesMeret(panel_);
  const bool epites = i && *i < b;
  std::optional<RogzitettLepes> l;
  if (i && !epites) l = v_.Lepes(panel_, *i - b);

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
  const std::optional<Magyarazat> athidalas = l ? IllesztesAthidalasa(v_, panel_, *i - b, *l) : std::nullopt;
  if (l) {
    lbMondat->setText(LepesMondata(panel_, *l, *szoveg, int(minta.size())));
    lbBiztos->setText(BiztosMondat(panel_, *l, athidalas, *szoveg, minta));
    EloOka(*l, *i - b, *szoveg, minta);
    lbValtozok->setText(szk::Valtozok(panel_, l->lepes, v_.Bejegyzes(panel_, *l)));
    lbHol->setText(v_.Kovet(panel_) && v_.Fut(panel_)
                       ? tr("%1. lépés / %2 (most)").arg(*i + 1).arg(n)
                       : tr("%1. lépés / %2").arg(*i + 1).arg(n));
  } else {
    lbMondat->setText(tr("Nincs megjeleníthető lépés: ennek a panelnek még nem futott "
                         "keresése, vagy a szövege azóta változott."));
    lbBiztos->clear();
    lbElozo->clear();
    lbElozo->hide();
    lbValtozok->setText(tr("Változók: –"));
    lbHol->setText(tr("nincs lépés"));
  }
  nzIllesztes->Mutat(panel_, l, athidalas, szoveg, minta);
  // A build step: its own view over what the search's part showed for no step.
  nzTablaepites->setVisible(epites);
  if (epites) kiemeltSor_ = EpitesLepesMutat(*this, *nzTablaepites, e_, panel_, *i, n);

  btElso->setEnabled(i && *i > 0);
  btElozo->setEnabled(i && *i > 0);
  btKovetkezo->setEnabled(i && *i + 1 < n);
  btUtolso->setEnabled(i && *i + 1 < n);
  slLepes->setEnabled(n > 0);
  slLepes->setRange(0, n > 0 ? int(std::min<std::size_t>(n - 1, INT32_MAX)) : 0);
  slLepes->setValue(i ? int(*i) : 0);

  modell_->Frissit(panel_);
  // The trace table's columns as wide as this record's numbers can be, so
  // that the result column keeps its words.
  if (l || epites) {
    // A build step has no text positions: the text's length is the last
    // search's, or none yet.
    const std::int64_t m = std::int64_t(l ? minta.size() : e_.Minta(panel_).size());
    const std::int64_t sz = l ? std::int64_t(szoveg->size()) : oszlopok_[0] == kMaxSzoveg ? m : oszlopok_[0];
    // The rows' count by its digits: the columns are measured again only
    // when a number can have grown wider, not at every step.
    std::int64_t sorok = 99;
    while (sorok < modell_->UtolsoSorszam()) sorok = sorok * 10 + 9;
    const std::array<std::int64_t, 3> uj{sz, m, sorok};
    if (uj != oszlopok_) {
      oszlopok_ = uj;
      modell_->OszlopokatMeretez(tvIllesztesek, oszlopok_[0], oszlopok_[1], oszlopok_[2]);
    }
  }
  const auto sor = i ? e_.SorA(panel_, *i) : std::nullopt;
  if (sor) {
    tvIllesztesek->selectRow(int(*sor));
    tvIllesztesek->scrollTo(modell_->index(int(*sor), 0));
  } else {
    tvIllesztesek->clearSelection();
  }
  frissul_ = false;
}

// Live, a mismatch's shift happens after its step's pause: its reason is
// said at the step it brought the search to, the first of the new
// alignment, under that step's own sentence. Stepping back shows it at the
// step it followed.
void MagyarazoPanel::EloOka(const RogzitettLepes& l, std::size_t i, const std::string& szoveg,
                            const std::string& minta) {
  lbElozo->clear();
  lbElozo->hide();
  if (!v_.Kovet(panel_) || !v_.Fut(panel_) || i == 0 || l.eltol) return;
  const RogzitettLepes elozo = v_.Lepes(panel_, i - 1);
  if (!elozo.eltol) return;
  const std::optional<Magyarazat> athidalas = IllesztesAthidalasa(v_, panel_, i - 1, elozo);
  QString ok = tr("Az előző lépés: %1").arg(LepesMondata(panel_, elozo, szoveg, int(minta.size())));
  const QString biztos = BiztosMondat(panel_, elozo, athidalas, szoveg, minta);
  if (!biztos.isEmpty()) ok += u' ' + biztos;
  lbElozo->setText(ok);
  lbElozo->show();
}

QString MagyarazoPanel::ElozoOka() const { return lbElozo->isVisibleTo(this) ? lbElozo->text() : QString(); }

}  // namespace szk
