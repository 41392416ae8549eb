/*
 * Builds and drives the perform strip. The constructor places the strip's widgets and makes the
 * strip the event filter of both panes' viewports, each with its own ValaszJelek. Kezd opens an
 * exercise for a command while the strip is on: it reads the guess, works out the steps and/or run
 * parts, and stores the result in feladat_. Lepes compares each step actually made with the
 * foreseen one and advances kovetkezo. Kerdez holds the command in lepteto_.Var on a local Varas,
 * on which Vege and Befejez call Enged. The flags be_, vege_ and nyitott_ and the pointer feladat_
 * are shared by every method here.
 */
#include "ablak/feladatok/vegrehajtas.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <utility>

#include "ablak/feladatok/belso/vegrehajtas_feladat.h"
#include "ablak/alap/elemek.h"
#include "ablak/alap/eloado.h"
#include "ablak/mezok/memo.h"
#include "ablak/alap/nagyito.h"
#include "ablak/alap/savok.h"
#include "ablak/alap/sugofelul.h"
#include "ablak/mezok/valaszjel.h"

namespace szk {

// The toggle is made on the window, not on the strip, so it stays reachable while the strip is
// hidden; every place is given in designed pixels.
Vegrehajto::Vegrehajto(QWidget* ablak, Lepteto& lepteto, std::function<Memo*(Panel)> panelje)
    : QWidget(ablak), lepteto_(lepteto), panelje_(std::move(panelje)) {
  setObjectName(QStringLiteral("Vegrehajto"));
  setProperty(Eloado::kSajatBillentyuk, true);  // Space presses its buttons
  setAccessibleName(tr("Végrehajtás"));
  btVegrehajtas = Gomb(ablak, "btVegrehajtas", tr("Végre&hajtás"), 105, 4, 85, 22);
  btVegrehajtas->setCheckable(true);
  btVegrehajtas->setToolTip(tr("Ön hajtja végre a keresést lépésről lépésre, "
                               "és megtippelheti a hasonlítások számát"));
  connect(btVegrehajtas, &QPushButton::toggled, this, &Vegrehajto::Bekapcsol);

  chLepesek = new QCheckBox(tr("Lépésenként"), this);
  chLepesek->setObjectName(QStringLiteral("chLepesek"));
  // Step mode is on by default.
  chLepesek->setChecked(true);
  chLepesek->setToolTip(tr("Minden lépés előtt Ön kattint a karakterre, amelyet a keresés "
                           "hasonlít; új illesztésnél (KMP) a minta első karakterének helyére, "
                           "átlépésnél (BM) oda, ahová az átlépés érkezik"));
  // Below the box the hint would float over the guess field and take the
  // click meant for it.
  SugoFelul(chLepesek);
  lbLepes = new QLabel(this);
  lbLepes->setObjectName(QStringLiteral("lbLepes"));
  btNemTudom = new QPushButton(tr("Nem tudom"), this);
  btNemTudom->setObjectName(QStringLiteral("btLepesNemTudom"));
  btVisszajatszas = new QPushButton(tr("Visszajátszás"), this);
  btVisszajatszas->setObjectName(QStringLiteral("btVisszajatszas"));
  btVisszajatszas->setToolTip(tr("A helyes futás lépései a magyarázó panelen"));
  // The replay button starts disabled; SzovegValtozott disables it again when the replayed pane's
  // text changes.
  btVisszajatszas->setEnabled(false);
  lbTipp = new QLabel(tr("Ti&pp, hány hasonlítás lesz:"), this);
  lbTipp->setObjectName(QStringLiteral("lbTipp"));
  edTipp = new QLineEdit(this);
  edTipp->setObjectName(QStringLiteral("edTipp"));
  edTipp->setAccessibleName(tr("Tipp: a következő parancs hasonlításai"));
  edTipp->setToolTip(tr("A következő Keress! vagy Tovább! hasonlításainak száma; üresen nincs tipp"));
  lbTipp->setBuddy(edTipp);
  lbPont = new QLabel(this);
  lbPont->setObjectName(QStringLiteral("lbLepesPont"));
  lbPont->setAccessibleName(tr("Pontszám"));
  lbVisszajelzes = new QLabel(this);
  lbVisszajelzes->setObjectName(QStringLiteral("lbLepesVisszajelzes"));
  lbVisszajelzes->setWordWrap(true);
  lbVisszajelzes->setTextFormat(Qt::PlainText);
  lbVisszajelzes->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lbVisszajelzes->setAccessibleName(tr("Visszajelzés"));
  Hely(chLepesek, 10, 4, 150, 22);
  Hely(lbLepes, 165, 4, 240, 22);
  Hely(btNemTudom, 410, 4, 80, 22);
  Hely(btVisszajatszas, 495, 4, 160, 22);
  Hely(lbTipp, 10, 30, 205, 22);
  Hely(edTipp, 220, 30, 60, 22);
  Hely(lbPont, 430, 30, 225, 34);
  // The feedback fills the strip below the second row: top 56 plus height 26 ends at 82 of the 84
  // designed pixels. Igazit measures the same rectangle.
  Hely(lbVisszajelzes, 10, 56, 415, kMagassag - 58);
  for (QPushButton* b : {btNemTudom, btVisszajatszas}) b->setAccessibleName(b->text());
  setTabOrder(chLepesek, btNemTudom);
  setTabOrder(btNemTudom, btVisszajatszas);
  setTabOrder(btVisszajatszas, edTipp);

  connect(btNemTudom, &QPushButton::clicked, this, &Vegrehajto::NemTudom);
  connect(btVisszajatszas, &QPushButton::clicked, this, [this] {
    // Replays only when a previous command left utolsoPanel_ and the window has set visszajatszas.
    if (visszajatszas && utolsoPanel_) visszajatszas(*utolsoPanel_);
  });
  // Toggling step mode only updates the prompt line.
  connect(chLepesek, &QCheckBox::toggled, this, [this] { Mutat(); });

  for (Panel p : {Panel::KMP, Panel::BM}) {
    Memo* m = panelje_(p);
    // Mouse events on either pane reach eventFilter, which turns clicks into answers.
    m->viewport()->installEventFilter(this);
    jelek_[Index(p)] = new ValaszJelek(m);
  }
  setVisible(false);
  Mutat();
  PontotMutat();
}

// Destroying the strip runs Befejez, so an open hold is told to end.
Vegrehajto::~Vegrehajto() { Befejez(); }

void Vegrehajto::Kizar(QPushButton* masik) {
  // Turning this toggle on unchecks the other one, and the other turning on unchecks this one,
  // which through Bekapcsol hides the strip and ends a running exercise.
  connect(btVegrehajtas, &QPushButton::toggled, masik, [masik](bool be) {
    if (be) masik->setChecked(false);
  });
  connect(masik, &QPushButton::toggled, btVegrehajtas, [this](bool be) {
    if (be) btVegrehajtas->setChecked(false);
  });
}

void Vegrehajto::Bekapcsol(bool be) {
  be_ = be;
  setVisible(be);
  // This keeps the button in step when Bekapcsol is called directly; when called from toggled the
  // states already match, so it does not recurse.
  if (btVegrehajtas->isChecked() != be) btVegrehajtas->setChecked(be);
  if (!be && feladat_) Vege(tr("A gyakorlat véget ért: a sáv bezárult."));
  Mutat();
}

Panel Vegrehajto::NyitottPanel() const { return feladat_ ? feladat_->panel : Panel::KMP; }

std::int64_t Vegrehajto::Vart() const {
  // The result is 0 when nothing is expected: no open question, no exercise, or every step used.
  // Asked positions are at least 1.
  if (!nyitott_ || !feladat_ || feladat_->kovetkezo >= feladat_->lepesek.size()) return 0;
  return feladat_->lepesek[feladat_->kovetkezo].hely;
}

// A new command arriving while one is watched ends the old one, uncounted.
void Vegrehajto::ParancsKezdodik() {
  if (!feladat_) return;
  Vege(tr("Nem számít: közben új keresés indult."));
  megelozve_ = true;  // said again when the new command's exercise begins
}

std::shared_ptr<Vegrehajto::Feladat> Vegrehajto::Kezd(Panel panel, const KeresesiAllapot& a,
                                                      const std::string& minta,
                                                      const Pillanatkep& szoveg) {
  // The overtaken notice survives only while the strip is on.
  megelozve_ = megelozve_ && be_;
  if (!be_ || vege_) return nullptr;
  auto f = std::make_shared<Feladat>();
  f->ido.start();
  f->panel = panel;
  // Step mode is read at the command's start, so toggling it later leaves this command as it was.
  f->lepesenkent = chLepesek->isChecked();
  bool szam = false;
  const QString beirt = edTipp->text().trimmed();
  const qlonglong tipp = beirt.toLongLong(&szam);
  // Only a whole number of at least 0 counts: "12" gives 12, while "-3" or "abc" give no guess.
  if (szam && tipp >= 0) f->tipp = tipp;
  // A guess that is no count is said to be ignored, not silently dropped.
  const QString rosszTipp = !beirt.isEmpty() && !f->tipp
                                ? tr("A tipp nem hasonlításszám: „%1”; ez a parancs nem számít tippnek.").arg(beirt)
                                : QString();
  // With neither step mode nor a guess there is nothing to watch; only a rejected guess is
  // reported.
  if (!f->lepesenkent && !f->tipp) {
    if (!rosszTipp.isEmpty()) Kiir(rosszTipp);
    return nullptr;
  }
  f->kezdet = panel == Panel::KMP ? a.HasDbKMP : a.HasDbBM;
  f->parancs = parancs_[Index(panel)];
  try {
    // The steps are worked out with kLegfeljebb as their limit.
    if (f->lepesenkent) f->lepesek = ParancsLepesei(panel, a, minta, szoveg, kLegfeljebb);
    if (f->tipp) f->reszek = ParancsFutas(panel, a, minta, szoveg);
  } catch (const std::exception&) {
    return nullptr;  // the search itself refuses this input
  }
  if (f->tipp) edTipp->clear();  // the guess is this command's
  // From here this is the watched exercise; Lepes and Kovetkezo ignore any other.
  feladat_ = f;
  Jelek(panel)->Torol();
  QStringList sorok;
  // exchange reads and clears the overtaken flag together, so its notice is shown once.
  if (std::exchange(megelozve_, false)) sorok << tr("Nem számít: közben új keresés indult.");
  if (!rosszTipp.isEmpty()) sorok << rosszTipp;
  // Asked only when a step will be: none for an empty run, none before the
  // text, where nothing can be clicked.
  const bool kerdezni = f->lepesenkent && !f->lepesek.empty() && f->lepesek.front().hely >= 1;
  if (kerdezni) sorok << tr("Kattintson a karakterre, amelyet az első lépés olvas.");
  Kiir(sorok.join(u'\n'));
  // Kerdez itself skips a step before the text, so this check does not repeat kerdezni.
  if (f->lepesenkent && !f->lepesek.empty()) Kerdez(f);
  return f;
}

bool Vegrehajto::Lepes(const std::shared_ptr<Feladat>& f, const Magyarazat& m) {
  if (!f || f != feladat_ || !f->lepesenkent) return false;
  // The step made is the one the model foresaw, or the exercise stops
  // asking: the run is no longer the one worked out.
  if (f->kovetkezo >= f->lepesek.size() || !(f->lepesek[f->kovetkezo].lepes == m)) {
    // levagva marks a run that outgrew the steps worked out, e.g. reaching step 5000, rather than
    // one that differed.
    f->levagva = f->kovetkezo >= kLegfeljebb;
    f->lepesenkent = false;
    return false;
  }
  // True while a foreseen step remains: with 3 steps, kovetkezo going from 2 to 3 returns false.
  return ++f->kovetkezo < f->lepesek.size();
}

void Vegrehajto::Kovetkezo(const std::shared_ptr<Feladat>& f) {
  if (f && f == feladat_ && f->lepesenkent && f->kovetkezo < f->lepesek.size()) Kerdez(f);
}

// Holds the command until the step to come is answered or given up, the
// exercise ends, or the window closes. A step that reads before the text
// cannot be clicked: it is not asked.
void Vegrehajto::Kerdez(const std::shared_ptr<Feladat>& f) {
  if (f->lepesek[f->kovetkezo].hely < 1 || vege_) return;
  // The Varas lives only during this wait; f->varas is cleared right after, so Vege and Befejez
  // never reach it once it is gone.
  Lepteto::Varas varas;
  f->varas = &varas;
  nyitott_ = true;
  // Focus is remembered before the hold and given back afterwards only if it moved and the widget
  // still exists and is visible; QPointer becomes null if the widget is deleted.
  const QPointer<QWidget> fokusz = QApplication::focusWidget();
  Mutat();
  emit lepesKerdezve();
  lepteto_.Var(varas);
  f->varas = nullptr;
  // If Vege or a newer exercise took over during the wait, nyitott_ is theirs and is left alone.
  if (feladat_ == f) nyitott_ = false;
  Mutat();
  if (fokusz && QApplication::focusWidget() != fokusz && fokusz->isVisible())
    fokusz->setFocus(Qt::OtherFocusReason);
}

void Vegrehajto::Valaszol(std::int64_t pozicio) {
  if (nyitott_) Lezar(pozicio);
}

void Vegrehajto::NemTudom() {
  // nullopt tells Lezar that the step was given up; like Valaszol, this is ignored while no
  // question is open.
  if (nyitott_) Lezar(std::nullopt);
}


void Vegrehajto::SzovegValtozott(Panel panel) {
  // Only an exercise on the edited pane ends.
  if (feladat_ && feladat_->panel == panel) return Vege(tr("A gyakorlat elmaradt: a szöveg megváltozott."));
  // The last result was about the old text: it goes, and so does its replay.
  if (!feladat_ && utolsoPanel_ == panel) {
    utolsoPanel_.reset();
    btVisszajatszas->setEnabled(false);
    Kiir(QString());
  }
}

void Vegrehajto::Befejez() {
  // vege_ stops any later Kezd or Kerdez; the hold open now, if any, gets Enged.
  vege_ = true;
  if (feladat_ && feladat_->varas) feladat_->varas->Enged();
}

// The command watched is no longer the student's: its hold ends, nothing
// of it is counted.
void Vegrehajto::Vege(const QString& miert) {
  // feladat_ must be set on entry. Moving it out first empties feladat_, so a Kerdez still waiting
  // sees it was replaced.
  const std::shared_ptr<Feladat> f = std::move(feladat_);
  nyitott_ = false;
  if (f->varas) f->varas->Enged();
  Jelek(f->panel)->Torol();
  Kiir(miert);
  Mutat();
}

void Vegrehajto::Nullaz() {
  // Resets all four scores; utolso_ is kept.
  vegre_[0] = vegre_[1] = szaml_[0] = szaml_[1] = LepesPont{};
  PontotMutat();
  emit pontValtozott();
}

void Vegrehajto::Kiir(const QString& szoveg) {
  lbVisszajelzes->setText(szoveg);
  Igazit();
}

// The strip as tall as its feedback needs, in designed pixels.
void Vegrehajto::Igazit() {
  const int uj = Visszajelzesig(lbVisszajelzes, {10, 56, 415, kMagassag - 58}, kMagassag);
  // magassagValtozott is emitted only when the height actually changes.
  if (uj == magassag_) return;
  magassag_ = uj;
  emit magassagValtozott(uj);
}

void Vegrehajto::Mutat() {
  const Feladat* f = feladat_.get();
  if (nyitott_ && f) {
    const QString nev = f->panel == Panel::KMP ? QStringLiteral("KMP") : QStringLiteral("BM");
    // The step number is 1-based: kovetkezo 0 shows "1. lépés".
    lbLepes->setText(tr("%1 – %2. lépés: hová kattint?").arg(nev).arg(f->kovetkezo + 1));
  } else {
    lbLepes->setText(chLepesek->isChecked() ? tr("Indítson egy keresést.") : QString());
  }
  btNemTudom->setEnabled(nyitott_);
}

void Vegrehajto::PontotMutat() {
  // Index 0 is KMP and 1 is BM, as in Index.
  lbPont->setText(tr("Lépések – KMP: %1 / %2, BM: %3 / %4\nTippek – KMP: %5 / %6, BM: %7 / %8")
                      .arg(vegre_[0].jo)
                      .arg(vegre_[0].osszes)
                      .arg(vegre_[1].jo)
                      .arg(vegre_[1].osszes)
                      .arg(szaml_[0].jo)
                      .arg(szaml_[0].osszes)
                      .arg(szaml_[1].jo)
                      .arg(szaml_[1].osszes));
}

}  // namespace szk
