/*
 * A race page: the constructor builds the controls, and Indit turns the text combo's index into a
 * text. Index 0 is the upper pane's text, then come one random text per kAbcMeretek entry, then
 * the source's examples. Indit builds runs for KMP, BM and optionally one variant, and hands them
 * to the VersenyNezet. Playback is driven by tmVerseny_: Ora advances the view. Gombok runs after
 * every action to enable the buttons, start or stop the timer to match the tempo and pause state,
 * and refresh the label. Adat gathers metadata for the PNG and SVG exports, which redraw through
 * the view's Rajzol.
 */
#include "kiserlet_ablak/verseny_lap.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>
#include <exception>

#include "kiserlet/szovegkeszlet.h"
#include "kiserlet_ablak/kepadat.h"
#include "kiserlet_ablak/kiserlet_ablak.h"

namespace szk {

namespace {
// At tempo 0, a timer tick runs this long before the view is painted again.
constexpr qint64 kNullasTempoMs = 12;
}  // namespace

// forras_ may be null; then no examples are listed, and the pattern and text fall back to empty.
// mag_ is called only when a random text is raced.
VersenyLap::VersenyLap(KiserletForras* forras, std::function<std::uint64_t()> mag, QWidget* szulo)
    : QWidget(szulo), forras_(forras), mag_(std::move(mag)), tmVerseny_(new QTimer(this)) {
  setObjectName(QStringLiteral("lpVerseny"));
  cbVersenySzoveg = new QComboBox(this);
  cbVersenySzoveg->setObjectName(QStringLiteral("cbVersenySzoveg"));
  cbVersenySzoveg->addItem(tr("A felső szöveg"));
  // The random entries occupy indexes 1 to kAbcMeretek.size() in that array's order; Indit and
  // Adat rely on this layout to map an index back.
  for (std::int32_t abc : kAbcMeretek) cbVersenySzoveg->addItem(tr("Véletlen, %1 betű").arg(abc));
  if (forras_)
    for (const KiserletPelda& p : forras_->PeldaSzovegek()) cbVersenySzoveg->addItem(p.cim);
  cbVersenyValtozat = new QComboBox(this);
  cbVersenyValtozat->setObjectName(QStringLiteral("cbVersenyValtozat"));
  // Index 0 is no variant; index i stands for kValtozatok[i - 1] in Indit.
  cbVersenyValtozat->addItem(tr("Változat nélkül"));
  for (Valtozat v : kValtozatok) cbVersenyValtozat->addItem(KiserletAblak::ValtozatFelirat(v));
  sbVersenyTempo = new QSpinBox(this);
  sbVersenyTempo->setObjectName(QStringLiteral("sbVersenyTempo"));
  // Tempo 0 is allowed: the timer then fires every 1 ms (Gombok clamps the interval to at least 1)
  // and Ora runs batches for up to kNullasTempoMs per tick.
  sbVersenyTempo->setRange(0, 1000);
  sbVersenyTempo->setSingleStep(10);
  sbVersenyTempo->setValue(50);
  sbVersenyTempo->setSuffix(tr(" ms"));
  auto* lbTempo = new QLabel(tr("T&empó:"), this);
  lbTempo->setBuddy(sbVersenyTempo);
  btVersenyIndit = new QPushButton(tr("In&dul"), this);
  btVersenyIndit->setObjectName(QStringLiteral("btVersenyIndit"));
  btVersenySzunet = new QPushButton(tr("Szüne&t"), this);
  btVersenySzunet->setObjectName(QStringLiteral("btVersenySzunet"));
  btVersenySzunet->setCheckable(true);
  btVersenyLepes = new QPushButton(tr("&Lépés"), this);
  btVersenyLepes->setObjectName(QStringLiteral("btVersenyLepes"));
  btVersenyUjra = new QPushButton(tr("Ú&jra"), this);
  btVersenyUjra->setObjectName(QStringLiteral("btVersenyUjra"));
  lbVerseny = new QLabel(this);
  lbVerseny->setObjectName(QStringLiteral("lbVerseny"));
  lbVerseny->setWordWrap(true);
  nzVerseny = new VersenyNezet(this);

  cbVersenySzoveg->setToolTip(tr("Min versenyez a két keresés: a felső szövegen, egy véletlen "
                                 "szövegen (a Mag szerint) vagy egy példa szövegén"));
  sbVersenyTempo->setToolTip(tr("Egy hasonlítás ideje; 0: várakozás nélkül"));
  btVersenyIndit->setToolTip(tr("A mintamező mintájával új versenyt indít"));
  btVersenySzunet->setToolTip(tr("Lenyomva a verseny áll; a Lépés egy hasonlítást enged tovább"));
  btVersenyLepes->setToolTip(tr("Mindenki egy hasonlítással továbblép"));
  btVersenyUjra->setToolTip(tr("Ugyanaz a verseny elölről"));
  nzVerseny->setToolTip(tr("Soronként egy keresés: a szöveg sávja a mostani illesztéssel, alatta "
                           "a hőtérkép: minél sötétebb, annál több hasonlítás olvasta"));
  cbVersenyValtozat->setToolTip(tr("Egy tankönyvi változat is versenyez a két kereséssel"));
  cbVersenySzoveg->setAccessibleName(tr("A verseny szövege"));
  cbVersenyValtozat->setAccessibleName(tr("Változat"));
  sbVersenyTempo->setAccessibleName(tr("Tempó"));
  nzVerseny->setAccessibleName(tr("Verseny"));

  auto* sor1 = new QHBoxLayout;
  sor1->addWidget(cbVersenySzoveg);
  sor1->addWidget(cbVersenyValtozat);
  sor1->addStretch();
  auto* sor2 = new QHBoxLayout;
  sor2->addWidget(lbTempo);
  sor2->addWidget(sbVersenyTempo);
  for (QPushButton* b : {btVersenyIndit, btVersenySzunet, btVersenyLepes, btVersenyUjra}) sor2->addWidget(b);
  sor2->addStretch();
  auto* f = new QVBoxLayout(this);
  f->addLayout(sor1);
  f->addLayout(sor2);
  f->addWidget(lbVerseny);
  f->addWidget(nzVerseny, 1);

  connect(btVersenyIndit, &QPushButton::clicked, this, &VersenyLap::Indit);
  connect(btVersenyUjra, &QPushButton::clicked, this, &VersenyLap::Ujra);
  connect(btVersenyLepes, &QPushButton::clicked, this, &VersenyLap::Lep);
  // Neither the pause toggle nor a tempo change has a handler of its own; both go through Gombok,
  // which restarts or stops the timer.
  connect(btVersenySzunet, &QPushButton::toggled, this, &VersenyLap::Gombok);
  connect(sbVersenyTempo, &QSpinBox::valueChanged, this, &VersenyLap::Gombok);
  connect(tmVerseny_, &QTimer::timeout, this, &VersenyLap::Ora);
  // With no race yet, this only disables Lépés and Újra and leaves the timer stopped.
  Gombok();
}

void VersenyLap::Indit() {
  // Stopped first so that no tick advances the old race while its runs are being replaced.
  tmVerseny_->stop();
  minta_ = forras_ ? forras_->KiserletMinta() : std::string();
  const int melyik = cbVersenySzoveg->currentIndex();
  Pillanatkep szoveg;
  const int veletlenDb = int(kAbcMeretek.size());
  if (melyik == 0) {
    szoveg = forras_ ? forras_->FelsoSzoveg() : nullptr;
  } else if (melyik <= veletlenDb) {
    // The seed is read once at start and kept in futoMag_, so Adat can report it; without a seed
    // callback it is 1.
    futoMag_ = mag_ ? mag_() : 1;
    szoveg = std::make_shared<const std::string>(
        VeletlenSzoveg(kAbcMeretek[std::size_t(melyik - 1)], kVeletlenHossz, futoMag_));
  } else if (forras_) {
    const auto peldak = forras_->PeldaSzovegek();
    if (std::size_t(melyik - 1 - veletlenDb) < peldak.size())
      szoveg = peldak[std::size_t(melyik - 1 - veletlenDb)].szoveg;
  }
  // An empty text replaces any missing one, so the runs and the *szoveg below never see null.
  if (!szoveg) szoveg = std::make_shared<const std::string>();
  szovegNev_ = cbVersenySzoveg->currentText();
  szovegIndex_ = melyik;
  std::vector<VersenyNezet::Futo> futok;
  // Any std::exception from building a run clears the view, so Van() becomes false. The message is
  // shown through the source's KeresesiUzenet when there is a source, raw otherwise.
  try {
    futok.push_back({QStringLiteral("KMP"), KeresesVersenye(Panel::KMP, minta_, szoveg)});
    futok.push_back({QStringLiteral("BM"), KeresesVersenye(Panel::BM, minta_, szoveg)});
    futoValtozatok_.clear();
    if (const int i = cbVersenyValtozat->currentIndex(); i > 0) {
      const Valtozat v = kValtozatok[std::size_t(i - 1)];
      futok.push_back({KiserletAblak::ValtozatFelirat(v), ValtozatVersenye(v, minta_, *szoveg)});
      // The variant's CSV name is kept for Adat's valtozatok field.
      futoValtozatok_ << QString::fromLatin1(ValtozatNev(v));
    }
  } catch (const std::exception& x) {
    nzVerseny->Beallit({}, nullptr);
    lbVerseny->setText(tr("Hiba: %1")
                           .arg(forras_ ? forras_->KeresesiUzenet(x.what()) : QString::fromUtf8(x.what())));
    Gombok();
    emit allapot();
    return;
  }
  // The view restarts at tick 0. Gombok then starts the timer unless the pause button is down.
  nzVerseny->Beallit(std::move(futok), szoveg);
  Gombok();
  emit allapot();
}

void VersenyLap::Ujra() {
  // Without a race, Újra acts as Indul.
  if (!Van()) return Indit();
  nzVerseny->Elolrol();
  Gombok();
}

void VersenyLap::Lep() {
  if (!Van()) return;
  nzVerseny->Lep(1);
  Gombok();
}

// At a positive tempo, each tick is one comparison. At tempo 0, it steps in doubling batches (64,
// 128, 256, … capped at 65536) until the race ends or 12 ms pass, so repainting happens once per
// tick. For example, the first three batches cover 448 comparisons.
void VersenyLap::Ora() {
  if (sbVersenyTempo->value() > 0) {
    nzVerseny->Lep(1);
  } else {
    QElapsedTimer ido;
    ido.start();
    std::int64_t db = 64;
    while (!nzVerseny->Vege() && ido.elapsed() < kNullasTempoMs) {
      nzVerseny->Lep(db);
      db = std::min<std::int64_t>(db * 2, 1 << 16);
    }
  }
  Gombok();
}

void VersenyLap::Gombok() {
  const bool van = Van(), vege = nzVerseny->Vege();
  btVersenyLepes->setEnabled(van && !vege);
  btVersenyUjra->setEnabled(van);
  // The timer runs only while a race exists, is unfinished and is not paused. It is restarted only
  // when stopped or when its interval differs, so repeated calls keep its phase.
  const bool fusson = van && !vege && !btVersenySzunet->isChecked();
  const int tempo = std::max(1, sbVersenyTempo->value());
  if (fusson && (!tmVerseny_->isActive() || tmVerseny_->interval() != tempo))
    tmVerseny_->start(tempo);
  else if (!fusson && tmVerseny_->isActive())
    tmVerseny_->stop();
  QString szoveg;
  if (van) {
    //: %1 the pattern's length, %2 the text's name, %3 its length.
    szoveg = tr("%1 hosszú minta, %2, %3 karakter.")
                 .arg(minta_.size())
                 .arg(szovegNev_)
                 .arg(nzVerseny->Futok().front().futas.n);
    const QString elony = nzVerseny->Elony();
    // The lead is prefixed Vége once finished and Most before that. An empty lead (fewer than two
    // runners, or tick 0) adds nothing.
    if (!elony.isEmpty()) szoveg += QLatin1Char(' ') + (vege ? tr("Vége: %1.") : tr("Most: %1.")).arg(elony);
    lbVerseny->setText(szoveg);
  }
  // This fires on every call once the race has finished, not only the first time.
  if (vege && van) emit allapot();
}

// With no race, only the title is set. The pattern is written as hex so any byte survives. The
// counts are comparisons so far, one per runner in runner order, joined by commas. The seed is
// added only for a random text, and variants only if one raced.
KepAdat VersenyLap::Adat() const {
  KepAdat a;
  a.cim = tr("Verseny");
  if (!Van()) return a;
  const auto& futok = nzVerseny->Futok();
  const QLocale szamok = forras_ ? forras_->Szamai() : QLocale();
  //: %1 the text's name, %2 its length, %3 the pattern's length.
  a.felirat = tr("%1, %2 karakter · mintahossz: %3 · egy minta")
                  .arg(szovegNev_, szamok.toString(futok.front().futas.n), szamok.toString(qint64(minta_.size())));
  QStringList valtozatok, szamlalok;
  valtozatok = futoValtozatok_;
  for (std::size_t i = 0; i < futok.size(); ++i) szamlalok << QString::number(nzVerseny->Db(i));
  a.felirat += tr(" · %1 hasonlítás után").arg(szamok.toString(nzVerseny->Tick()));
  a.mezok = {{QStringLiteral("szoveg"), szovegNev_},
             {QStringLiteral("szoveghossz"), QString::number(futok.front().futas.n)},
             {QStringLiteral("mintahosszak"), QString::number(minta_.size())},
             {QStringLiteral("mintak"), QStringLiteral("1")},
             {QStringLiteral("minta_hex"), QString::fromLatin1(QByteArray::fromStdString(minta_).toHex())},
             {QStringLiteral("tempo_ms"), QString::number(sbVersenyTempo->value())},
             {QStringLiteral("hasonlitasok"), szamlalok.join(u',')}};
  if (szovegIndex_ >= 1 && szovegIndex_ <= int(kAbcMeretek.size()))
    a.mezok.append({QStringLiteral("mag"), QString::number(futoMag_)});
  if (!valtozatok.isEmpty()) a.mezok.append({QStringLiteral("valtozatok"), valtozatok.join(u',')});
  return a;
}

bool VersenyLap::PngMent(const QString& ut) const {
  // Both exports draw the view at its current widget size through the same Rajzol used for the
  // screen.
  return KepPngKiir(ut, nzVerseny->size(), 1.0, Adat(), [this](QPainter& p, const QRectF& hely) {
    nzVerseny->Rajzol(p, hely.size().toSize());
  });
}

bool VersenyLap::SvgMent(const QString& ut) const {
  return KepSvgKiir(ut, nzVerseny->size(), Adat(), [this](QPainter& p, const QRectF& hely) {
    nzVerseny->Rajzol(p, hely.size().toSize());
  });
}

}  // namespace szk
