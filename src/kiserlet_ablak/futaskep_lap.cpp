/*
 * Builds the run-picture page and feeds its view. Rajzol reads the pattern and the chosen pane's
 * text from the source, computes both searches' pictures and optionally a variant's, passes them
 * to the FutasKepNezet, and remembers what it drew. Jelol runs once right after drawing, then
 * every 250 ms while the page is visible. Each time it asks the source for the explanation panel's
 * step in the drawn pane and circles it. Adat describes the last drawing for the PNG and SVG
 * exports, which repaint the view through its own Rajzol.
 */
#include "kiserlet_ablak/futaskep_lap.h"

#include <QComboBox>
#include <QFile>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <exception>

#include "kiserlet_ablak/kepadat.h"
#include "kiserlet_ablak/kiserlet_ablak.h"

namespace szk {

FutasKepLap::FutasKepLap(KiserletForras* forras, QWidget* szulo)
    : QWidget(szulo), forras_(forras), tmJelol_(new QTimer(this)) {
  setObjectName(QStringLiteral("lpFutasKep"));
  cbKepPanel = new QComboBox(this);
  cbKepPanel->setObjectName(QStringLiteral("cbKepPanel"));
  // Index 0 is the upper pane (KMP) and 1 the lower (BM); Rajzol and Adat both rely on this order.
  cbKepPanel->addItems({tr("A felső szöveg"), tr("Az alsó szöveg")});
  cbKepValtozat = new QComboBox(this);
  cbKepValtozat->setObjectName(QStringLiteral("cbKepValtozat"));
  // Index 0 means no variant; index v stands for kValtozatok[v - 1].
  cbKepValtozat->addItem(tr("Változat nélkül"));
  for (Valtozat v : kValtozatok) cbKepValtozat->addItem(KiserletAblak::ValtozatFelirat(v));
  btRajzol = new QPushButton(tr("&Rajzol"), this);
  btRajzol->setObjectName(QStringLiteral("btRajzol"));
  lbKep = new QLabel(this);
  lbKep->setObjectName(QStringLiteral("lbKep"));
  lbKep->setWordWrap(true);
  nzFutasKep = new FutasKepNezet(this);

  cbKepPanel->setToolTip(tr("Melyik szövegben keres a két keresés"));
  cbKepValtozat->setToolTip(tr("Egy tankönyvi változat képe is a két keresésé alatt"));
  btRajzol->setToolTip(
      tr("A mintamező mintájának teljes keresése: minden hasonlítás egy pont "
         "(szövegpozíció, mintapozíció)"));
  nzFutasKep->setToolTip(
      tr("Zöld: egyező, piros: eltérő hasonlítás, szürke: átlépés; sárga oszlop: "
         "találat; karika: a magyarázópanel lépése"));
  cbKepPanel->setAccessibleName(tr("Szöveg"));
  cbKepValtozat->setAccessibleName(tr("Változat"));
  btRajzol->setAccessibleName(tr("Rajzol"));
  nzFutasKep->setAccessibleName(tr("A futás képe"));

  auto* sor = new QHBoxLayout;
  sor->addWidget(cbKepPanel);
  sor->addWidget(cbKepValtozat);
  sor->addWidget(btRajzol);
  sor->addStretch();
  auto* f = new QVBoxLayout(this);
  f->addLayout(sor);
  f->addWidget(lbKep);
  f->addWidget(nzFutasKep, 1);

  connect(btRajzol, &QPushButton::clicked, this, &FutasKepLap::Rajzol);
  // The timer is started only in showEvent, so a hidden page does not poll.
  tmJelol_->setInterval(250);
  connect(tmJelol_, &QTimer::timeout, this, &FutasKepLap::Jelol);
}

void FutasKepLap::Rajzol() {
  const Panel panel = cbKepPanel->currentIndex() == 1 ? Panel::BM : Panel::KMP;
  // Without a source the pattern is empty and the text null.
  const std::string minta = forras_ ? forras_->KiserletMinta() : std::string();
  const Pillanatkep szoveg = forras_ ? forras_->PanelSzovege(panel) : nullptr;
  std::vector<FutasKepNezet::Sav> savok;
  const auto Cim = [this](const QString& nev, const FutasKep& k) {
    QString c =
        tr("%1: %2 hasonlítás, %3 találat").arg(nev).arg(k.hasonlitas).arg(k.talalat.size());
    // When the picture holds fewer points than comparisons, the title says how many are shown.
    if (k.csonka) c += tr(" (csak az első %1 pont)").arg(k.pontok.size());
    return c;
  };
  try {
    // Both searches are always drawn. Only the chosen pane's strip gets its panel set, so the
    // circle can appear only there.
    for (Panel p : {Panel::KMP, Panel::BM}) {
      FutasKep k = KeresesKepe(p, minta, szoveg);
      const QString nev = p == Panel::KMP ? QStringLiteral("KMP") : QStringLiteral("BM");
      savok.push_back({Cim(nev, k), std::move(k), p == panel ? std::optional(p) : std::nullopt});
    }
    if (const int v = cbKepValtozat->currentIndex(); v > 0) {
      static const std::string ures;
      const Valtozat valtozat = kValtozatok[std::size_t(v - 1)];
      // A null text runs the variant over the empty string.
      FutasKep k = ValtozatKepe(valtozat, minta, szoveg ? *szoveg : ures);
      savok.push_back({Cim(KiserletAblak::ValtozatFelirat(valtozat), k), std::move(k), std::nullopt});
    }
  } catch (const std::exception& x) {
    // On failure the view is emptied, so Van turns false and the next timer call clears the
    // circle. The message goes through the source's translation when there is a source. The
    // remembered pattern, length and variant keep their earlier values.
    nzFutasKep->Beallit({});
    lbKep->setText(
        tr("Hiba: %1")
            .arg(forras_ ? forras_->KeresesiUzenet(x.what()) : QString::fromUtf8(x.what())));
    emit rajzolva();
    return;
  }
  //: %1 the pattern's length, %2 the text's.
  lbKep->setText(tr("%1 hosszú minta, %2 karakteres szöveg.")
                     .arg(minta.size())
                     .arg(szoveg ? qint64(szoveg->size()) : 0));
  nzFutasKep->Beallit(std::move(savok));
  // The choices are stored because the combos and the pattern field may change before an export or
  // the next timer tick.
  rajzolt_ = panel;
  rajzoltMinta_ = minta;
  rajzoltHossz_ = szoveg ? qint64(szoveg->size()) : 0;
  rajzoltValtozat_ = cbKepValtozat->currentIndex();
  // Looks at the step at once, so the circle does not wait for the timer.
  Jelol();
  emit rajzolva();
}

void FutasKepLap::Jelol() {
  // Uses the drawn pane, not the combo's current choice, because the picture belongs to that
  // pane's text.
  const Panel p = rajzolt_;
  const std::optional<Magyarazat> x = Van() && forras_ ? forras_->MutatottLepes(p) : std::nullopt;
  // No circle when nothing is drawn, there is no source, no step is shown, or the event is not a
  // step.
  if (!x || !LepesE(x->fajta)) return nzFutasKep->Jelol(std::nullopt, 0, 0);
  // A step's point: a comparison's positions; a new alignment's first look
  // is at the pattern's last position, and a skip step's likewise.
  const std::int32_t m = nzFutasKep->Savok()[0].kep.m;
  switch (x->fajta) {
    // An alignment step is placed at text position K + j - 1 and pattern position j; for example,
    // K = 4 and j = 3 give (6, 3).
    case Esemeny::Illeszt: return nzFutasKep->Jelol(p, std::int64_t{x->K} + x->j - 1, x->j);
    case Esemeny::Atlep: return nzFutasKep->Jelol(p, x->P, m);
    default: return nzFutasKep->Jelol(p, x->P, x->J);
  }
}

KepAdat FutasKepLap::Adat() const {
  KepAdat a;
  a.cim = tr("A futás képe");
  if (!Van()) return a;
  // Takes the name from the combo by the remembered pane, not by the current selection.
  const QString nev = cbKepPanel->itemText(rajzolt_ == Panel::BM ? 1 : 0);
  const QLocale szamok = forras_ ? forras_->Szamai() : QLocale();
  //: %1 the text's name, %2 its length, %3 the pattern's length.
  a.felirat = tr("%1, %2 karakter · mintahossz: %3 · egy minta")
                  .arg(nev, szamok.toString(rajzoltHossz_), szamok.toString(qint64(rajzoltMinta_.size())));
  // The fields use plain QString::number, unlike the caption's locale formatting. The pattern goes
  // as hex, so every byte is kept.
  a.mezok = {{QStringLiteral("szoveg"), nev},
             {QStringLiteral("szoveghossz"), QString::number(rajzoltHossz_)},
             {QStringLiteral("mintahosszak"), QString::number(rajzoltMinta_.size())},
             {QStringLiteral("mintak"), QStringLiteral("1")},
             {QStringLiteral("minta_hex"),
              QString::fromLatin1(QByteArray::fromStdString(rajzoltMinta_).toHex())}};
  // The variant is named only when one was drawn.
  if (rajzoltValtozat_ > 0) {
    const Valtozat v = kValtozatok[std::size_t(rajzoltValtozat_ - 1)];
    a.felirat += tr(" · változat: %1").arg(KiserletAblak::ValtozatFelirat(v));
    a.mezok.append({QStringLiteral("valtozatok"), QString::fromLatin1(ValtozatNev(v))});
  }
  return a;
}

bool FutasKepLap::PngMent(const QString& ut, QString* hiba) const {
  // Exports at the view's current size with scale 1.0. The callback repaints the same picture,
  // circle included, through FutasKepNezet::Rajzol at the given area's size.
  return KepPngKiir(
      ut, nzFutasKep->size(), 1.0, Adat(),
      [this](QPainter& p, const QRectF& hely) { nzFutasKep->Rajzol(p, hely.size().toSize()); }, hiba);
}

bool FutasKepLap::SvgMent(const QString& ut, QString* hiba) const {
  // The same as the PNG export, without a scale argument.
  return KepSvgKiir(
      ut, nzFutasKep->size(), Adat(),
      [this](QPainter& p, const QRectF& hely) { nzFutasKep->Rajzol(p, hely.size().toSize()); }, hiba);
}

void FutasKepLap::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  tmJelol_->start();
  // Refreshes the circle at once, since the explanation step may have changed while the page was
  // hidden.
  Jelol();
}

void FutasKepLap::hideEvent(QHideEvent* e) {
  tmJelol_->stop();
  QWidget::hideEvent(e);
}

}  // namespace szk
