/*
 * Runs the question mode's strip: it asks where a search's next shift leads, holds that search
 * until an answer comes, then scores and explains the answer. Eltolas decides whether a shift is
 * due a question and builds a Kerdes on its own stack. Kerdez registers it in kerdesek_ and blocks
 * on the Lepteto until the question's varas is released. Answers reach Lezar, which marks the
 * question done, counts it and shows feedback. The button, the timer, turning the mode off, a text
 * change or Befejez then release the hold. Nested questions stack in kerdesek_, and only the last
 * one takes answers.
 */
#include "ablak/feladatok/kerdezo.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <optional>

#include "ablak/alap/magyarazatszoveg.h"
#include "ablak/alap/eloado.h"
#include "ablak/mezok/memo.h"
#include "ablak/alap/nagyito.h"
#include "ablak/alap/savok.h"
#include "ablak/mezok/tablacimke.h"
#include "ablak/feladatok/tablakerdes.h"
#include "ablak/mezok/valaszjel.h"
#include "eredmeny/tevhitszoveg.h"
#include "gyakorlas/tevhit.h"
#include "szovegbe/nevelo.h"

namespace szk {

Kerdezo::Kerdezo(QWidget* szulo, Lepteto& lepteto, std::function<Memo*(Panel)> panelje)
    : QWidget(szulo), lepteto_(lepteto), panelje_(std::move(panelje)) {
  setObjectName(QStringLiteral("Kerdezo"));
  // The strip handles its own keys, so Space acts on its buttons instead of being taken by the
  // window.
  setProperty(Eloado::kSajatBillentyuk, true);  // Space presses its buttons
  // In the pattern row's free part; the window grows by the strip while it
  // is down.
  btKerdez = new QPushButton(QCoreApplication::translate("szk::TfmTalalo", "&Kérdez"), szulo);
  btKerdez->setObjectName(QStringLiteral("btKerdez"));
  btKerdez->setGeometry(360, 35, 80, 22);
  btKerdez->setCheckable(true);
  btKerdez->setToolTip(QCoreApplication::translate(
      "szk::TfmTalalo", "Minden eltolás előtt megkérdezi, hová lép a keresés"));
  connect(btKerdez, &QPushButton::toggled, this, &Kerdezo::Bekapcsol);
  setAccessibleName(tr("Kérdés"));
  lbKerdes = new QLabel(this);
  lbKerdes->setObjectName(QStringLiteral("lbKerdes"));
  lbKerdes->setGeometry(10, 4, 250, 22);
  edValasz = new QLineEdit(this);
  edValasz->setObjectName(QStringLiteral("edValasz"));
  edValasz->setGeometry(265, 4, 60, 22);
  edValasz->setAccessibleName(tr("Válasz: a szöveg hányadik karaktere"));
  edValasz->setToolTip(tr("Kattintson a szövegben a karakterre, vagy írja be a sorszámát"));
  btValasz = new QPushButton(tr("Vál&asz"), this);
  btValasz->setObjectName(QStringLiteral("btValasz"));
  btValasz->setGeometry(330, 4, 70, 22);
  btNemTudom = new QPushButton(tr("Nem tudom"), this);
  btNemTudom->setObjectName(QStringLiteral("btNemTudom"));
  btNemTudom->setGeometry(405, 4, 80, 22);
  lbVisszajelzes = new QLabel(this);
  lbVisszajelzes->setObjectName(QStringLiteral("lbVisszajelzes"));
  lbVisszajelzes->setGeometry(10, 28, 475, kMagassag - 32);
  lbVisszajelzes->setWordWrap(true);
  lbVisszajelzes->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lbVisszajelzes->setAccessibleName(tr("Visszajelzés"));
  lbPont = new QLabel(this);
  lbPont->setObjectName(QStringLiteral("lbPont"));
  lbPont->setGeometry(495, 2, 160, 36);
  lbPont->setAccessibleName(tr("Pontszám"));
  cbGyakorisag = new QComboBox(this);
  cbGyakorisag->setObjectName(QStringLiteral("cbGyakorisag"));
  cbGyakorisag->setGeometry(495, 40, 90, 22);
  cbGyakorisag->addItems({tr("mindig"), tr("minden 2."), tr("minden 3.")});
  cbGyakorisag->setToolTip(tr("Hányadik eltolásnál kérdezzen"));
  cbGyakorisag->setAccessibleName(tr("Kérdések gyakorisága"));
  btNullaz = new QPushButton(tr("Nullázás"), this);
  btNullaz->setObjectName(QStringLiteral("btNullaz"));
  btNullaz->setGeometry(590, 40, 65, 22);
  btNullaz->setToolTip(tr("A pontszám újrakezdése"));
  chAtlepes = new QCheckBox(tr("BM-átlépés"), this);
  chAtlepes->setObjectName(QStringLiteral("chAtlepes"));
  chAtlepes->setGeometry(495, 64, 94, 22);  // the whole caption, in either language
  chAtlepes->setToolTip(tr("Az alsó keresés az átlépéseinél is kérdez, nem csak az eltolásainál"));
  chTabla = new QCheckBox(tr("Tábla"), this);
  chTabla->setObjectName(QStringLiteral("chTabla"));
  chTabla->setGeometry(590, 64, 65, 22);
  chTabla->setToolTip(tr("Keress! előtt a tábla minden bejegyzését Önnek kell megadnia"));
  // Single-shot: after a right answer it releases the hold once. Stopping it in Kerdez and on
  // "Tovább" keeps a late timeout from firing.
  joIdo_ = new QTimer(this);
  joIdo_->setSingleShot(true);
  connect(joIdo_, &QTimer::timeout, this, [this] {
    // Only releases the innermost question, and only if it is answered. A newer nested question
    // opened meanwhile is left waiting.
    if (!kerdesek_.empty() && kerdesek_.back()->kesz) kerdesek_.back()->varas.Enged();
  });
  for (QWidget* w : std::initializer_list<QWidget*>{btValasz, btNemTudom, btNullaz})
    w->setAccessibleName(static_cast<QPushButton*>(w)->text().remove(u'&'));
  setTabOrder(edValasz, btValasz);
  setTabOrder(btValasz, btNemTudom);
  setTabOrder(btNemTudom, cbGyakorisag);
  setTabOrder(cbGyakorisag, btNullaz);
  setTabOrder(btNullaz, chAtlepes);
  setTabOrder(chAtlepes, chTabla);

  connect(btValasz, &QPushButton::clicked, this, [this] {
    if (kerdesek_.empty()) return;
    Kerdes& k = *kerdesek_.back();
    // After an answer the same button reads "Tovább" and only releases the search.
    if (k.kesz) {  // the answer was shown: now the search goes on
      joIdo_->stop();
      k.varas.Enged();
      return;
    }
    bool jo = false;
    // Text that is not a whole number is ignored and the question stays open.
    const qlonglong p = edValasz->text().trimmed().toLongLong(&jo);
    if (jo) Valaszol(p);
  });
  connect(edValasz, &QLineEdit::returnPressed, btValasz, &QPushButton::click);
  connect(btNemTudom, &QPushButton::clicked, this, &Kerdezo::NemTudom);
  connect(btNullaz, &QPushButton::clicked, this, &Kerdezo::Nullaz);
  connect(cbGyakorisag, &QComboBox::currentIndexChanged, this,
          [this](int i) { gyakorisag_ = i + 1; });

  for (Panel p : {Panel::KMP, Panel::BM}) {
    Memo* m = panelje_(p);
    // Both panes and their viewports are filtered, so that while a question is open clicks on
    // either pane are swallowed and digits typed there reach the answer field.
    m->installEventFilter(this);
    m->viewport()->installEventFilter(this);
    jelek_[p == Panel::KMP ? 0 : 1] = new ValaszJelek(m);
  }
  // The mode starts off, and Mutat and PontotMutat fill in the initial texts.
  setVisible(false);
  Mutat();
  PontotMutat();
}

Kerdezo::~Kerdezo() { Befejez(); }

void Kerdezo::Bekapcsol(bool be) {
  be_ = be;
  // Turning the mode off releases every open question without calling Lezar, so none of them is
  // counted.
  setVisible(be);
  if (!be)
    for (Kerdes* k : kerdesek_) k->varas.Enged();
}

// Clamps to 1..3; for example, 5 selects the third item, and the combo's signal then sets
// gyakorisag_ to 3.
void Kerdezo::Gyakorisag(int n) { cbGyakorisag->setCurrentIndex(std::clamp(n, 1, 3) - 1); }

void Kerdezo::Atlepeskor(bool is) { chAtlepes->setChecked(is); }

void Kerdezo::Eltolas(Panel panel, const Magyarazat& eltol) {
  // Nothing is asked while the mode is off or the window is closing.
  if (!be_ || vege_) return;
  const bool atlep = eltol.fajta == Esemeny::Atlep;
  if (atlep && !chAtlepes->isChecked()) return;
  const int i = panel == Panel::KMP ? 0 : 1;
  // Counts due shifts per search. With gyakorisag_ 2, the 1st is passed through and the 2nd is
  // asked.
  if (++eltolasok_[i] % gyakorisag_ != 0) return;
  // A skip goes on by its entry; a shift names where it leads.
  Kerdes k{panel, eltol, atlep ? std::int64_t{eltol.P} + eltol.T : std::int64_t{eltol.K}, {}};
  Kerdez(k);
}

// Asks `k` and holds its search until it is answered (and the answer
// shown), given up, the mode turned off or the window closed.
void Kerdezo::Kerdez(Kerdes& k) {
  const Panel panel = k.panel;
  // k lives in the caller's frame, so its pointer must leave kerdesek_ before this returns (done
  // right after the wait).
  kerdesek_.push_back(&k);
  k.ido.start();
  // QPointer turns null if the widget is destroyed during the wait, so the focus is never given
  // back to a dead widget.
  const QPointer<QWidget> fokusz = QApplication::focusWidget();  // may go meanwhile
  lbVisszajelzes->clear();
  Igazit();
  edValasz->clear();
  Mutat();
  edValasz->setFocus(Qt::OtherFocusReason);
  emit kerdesNyilt();
  // The wait is skipped when the window is closing or the mode is off, so the question closes at
  // once.
  if (!vege_ && be_) lepteto_.Var(k.varas);
  kerdesek_.erase(std::find(kerdesek_.begin(), kerdesek_.end(), &k));
  joIdo_->stop();
  Jelek(panel)->Torol();
  Mutat();
  // Focus goes back only when the last question has closed and focus is still in the answer field,
  // so a focus the student moved meanwhile is kept.
  if (kerdesek_.empty() && fokusz && fokusz != edValasz && QApplication::focusWidget() == edValasz)
    fokusz->setFocus(Qt::OtherFocusReason);
}

void Kerdezo::ParancsKezdodik() {
  // An overtaken question can still be answered, but Lezar neither counts nor reports it.
  for (Kerdes* k : kerdesek_) k->megelozve = true;
}

void Kerdezo::SzovegValtozott(Panel panel) {
  for (Kerdes* k : kerdesek_) {
    if (k->panel != panel) continue;
    // An unanswered question is marked done and lapsed, so a later answer is refused and it is
    // never counted.
    if (!k->kesz) {
      k->elmaradt = k->kesz = true;
      lbVisszajelzes->setTextFormat(Qt::PlainText);
      lbVisszajelzes->setText(tr("A kérdés elmaradt: a szöveg megváltozott."));
      Igazit();
      Mutat();
    }
    // Every question of this pane is released, answered or not.
    k->varas.Enged();
  }
}

void Kerdezo::Befejez() {
  vege_ = true;
  // Setting vege_ first keeps any question asked later from waiting at all.
  for (Kerdes* k : kerdesek_) k->varas.Enged();
}

// With no open question this answers KMP.
Panel Kerdezo::NyitottPanel() const { return kerdesek_.empty() ? Panel::KMP : kerdesek_.back()->panel; }

std::pair<int, int> Kerdezo::Pont(Panel panel) const {
  const int i = panel == Panel::KMP ? 0 : 1;
  return {jo_[i], osszes_[i]};
}

void Kerdezo::Nullaz() {
  // Only the scores restart; the per-search shift counters that pick due questions keep running.
  jo_[0] = jo_[1] = osszes_[0] = osszes_[1] = 0;
  tablaJo_[0] = tablaJo_[1] = tablaOsszes_[0] = tablaOsszes_[1] = 0;
  PontotMutat();
}

void Kerdezo::Valaszol(std::int64_t pozicio) {
  // A question already answered ignores further answers, so a double click counts once.
  if (kerdesek_.empty() || kerdesek_.back()->kesz) return;
  Lezar(*kerdesek_.back(), pozicio);
}

void Kerdezo::NemTudom() {
  if (kerdesek_.empty() || kerdesek_.back()->kesz) return;
  Lezar(*kerdesek_.back(), std::nullopt);
}

// Checks the answer against the shift the search is about to make and marks
// the right place in the pane. A right one lets the search go on after a
// moment; otherwise the student's place is marked too, the right one is
// given with its reason, and the search waits for "Tovább".
// The length of the pattern whose table the pane's search reads: the
// shift's sentence names places in it.
int Kerdezo::MintaHossz(Panel p) const {
  // Gives 0 when no label callback is set or the pane has no label.
  TablaCimke* c = cimkeje ? cimkeje(p) : nullptr;
  return c ? int(c->Allapot().minta.size()) : 0;
}

void Kerdezo::Lezar(Kerdes& k, std::optional<std::int64_t> valasz) {
  // Marked done before anything else, so a nested event during feedback cannot answer it twice.
  k.kesz = true;
  const bool jo = valasz && *valasz == k.helyes;
  const int i = k.panel == Panel::KMP ? 0 : 1;
  // A give-up passes nullopt, which raises the total but never the right count.
  if (!k.megelozve) {  // giving up counts as an answer that was not right
    ++(k.tabla ? tablaOsszes_ : osszes_)[i];
    if (jo) ++(k.tabla ? tablaJo_ : jo_)[i];
    emit probalkozas(Probalkozas(k, valasz, jo));
  }
  if (k.tabla) {
    TablaValasz(k, jo);
    return;
  }
  PontotMutat();
  QString szoveg;
  // A wrong answer's place is marked next to the right one; a right answer marks only the right
  // place.
  Jelek(k.panel)->Mutat(k.helyes, jo ? std::nullopt : valasz);
  lbVisszajelzes->setTextFormat(Qt::PlainText);
  if (jo) {
    szoveg = tr("Jó válasz!");
  } else {
    // AzKell chooses between the "az" and "a" sentence forms from the number itself.
    const bool az = AzKell(k.helyes);
    szoveg = (valasz ? (az ? tr("Nem jó: a helyes válasz az %1. karakter.")
                           : tr("Nem jó: a helyes válasz a %1. karakter."))
                     : (az ? tr("A helyes válasz az %1. karakter.")
                           : tr("A helyes válasz a %1. karakter.")))
                 .arg(k.helyes) +
             QLatin1Char(' ') + Mondat(k.panel, k.eltol, panelje_(k.panel)->Bajtok(), MintaHossz(k.panel));
    if (valasz) szoveg += QLatin1Char(' ') + tr("(✗: az Ön válasza, ✓: a helyes hely.)");
    if (!k.tevhit.isEmpty()) szoveg += QLatin1Char('\n') + TevhitVisszajelzes(k.tevhit);
    // The place itself, in the pane: the search's own next step shows it
    // again as soon as it goes on.
    if (Memo* m = panelje_(k.panel)) m->Kijelol(std::int32_t(k.helyes), 1);
  }
  if (k.megelozve) szoveg += QLatin1Char(' ') + tr("(Nem számít: közben új keresés indult.)");
  lbVisszajelzes->setText(szoveg);
  Igazit();
  Mutat();
  // Only a right answer starts the timer; a wrong one waits for "Tovább".
  if (jo) joIdo_->start(joMutatas_);  // "Tovább" goes on sooner
  // Focus on the button lets Space or Enter press "Tovább".
  btValasz->setFocus(Qt::OtherFocusReason);
}

szk::Feladat Kerdezo::Probalkozas(Kerdes& k, std::optional<std::int64_t> valasz, bool jo) {
  const TablaCimke* c = cimkeje ? cimkeje(k.panel) : nullptr;
  const std::string minta = c ? c->Allapot().minta : std::string();
  // A misconception is looked for only when the answer is wrong, was given and not given up, and
  // the pattern is known.
  if (!jo && valasz && !minta.empty()) {
    Tevhit t = Tevhit::Nincs;
    if (!k.tabla) {
      t = HovaTevhit(k.panel, k.eltol, minta, *valasz);
    } else if (k.panel == Panel::KMP) {
      // The KMP table question passes its entry index plus one.
      t = TablaTevhit(k.panel, minta, k.tabla->elem + 1, *valasz);
    } else {
      // The label's items: the pattern's distinct bytes, then the rest.
      const std::vector<unsigned char> b = BMKarakterek(minta);
      const auto e = std::size_t(k.tabla->elem);
      // For the lower search the entry index picks a byte from BMKarakterek; an index past the end
      // passes -1.
      t = TablaTevhit(k.panel, minta, e < b.size() ? int(b[e]) : -1, *valasz);
    }
    k.tevhit = QString::fromLatin1(Nev(t));
  }
  const QString kerdes = k.tabla ? k.tabla->kerdes
                         : k.panel == Panel::KMP ? tr("KMP: Hová kerül a minta eleje?")
                                                 : tr("BM: Hol folytatódik a keresés?");
  // The task records 1 or 0 right out of 1 attempt, and the time as seconds; for example, 2500 ms
  // gives 2.5.
  return {k.tabla ? FeladatFajta::Tabla : FeladatFajta::Kerdez,
          k.panel,
          jo ? 1 : 0,
          1,
          0,
          double(k.ido.elapsed()) / 1000,
          {{kerdes, valasz ? QString::number(*valasz) : QString(), QString::number(k.helyes), jo, k.tevhit}}};
}

// The strip as tall as its feedback needs (never less than kMagassag), in
// designed pixels, so that the window shows all of it at any zoom.
void Kerdezo::Igazit() {
  const int uj = Visszajelzesig(lbVisszajelzes, {10, 28, 475, kMagassag - 32}, kMagassag);
  // The signal is emitted only when the height really changes.
  if (uj == magassag_) return;
  magassag_ = uj;
  emit magassagValtozott(uj);
}

void Kerdezo::Mutat() {
  const bool nyitva = !kerdesek_.empty();
  const Kerdes* k = nyitva ? kerdesek_.back() : nullptr;
  lbKerdes->setText(!k                   ? tr("Kérdés a következő eltolásnál.")
                    : k->tabla             ? (k->panel == Panel::KMP ? QStringLiteral("KMP: ") : QStringLiteral("BM: ")) +
                                                 k->tabla->kerdes
                    : k->panel == Panel::KMP ? tr("KMP: Hová kerül a minta eleje?")
                                             : tr("BM: Hol folytatódik a keresés?"));
  // An answered question turns the answer button into "Tovább" and disables the field and "Nem
  // tudom"; the button stays enabled while any question is open.
  btValasz->setText(k && k->kesz ? tr("T&ovább") : tr("Vál&asz"));
  edValasz->setEnabled(nyitva && !k->kesz);
  btValasz->setEnabled(nyitva);
  btNemTudom->setEnabled(nyitva && !k->kesz);
}

void Kerdezo::PontotMutat() {
  lbPont->setText(tr("KMP – Jó válasz: %1 / %2\nBM – Jó válasz: %3 / %4")
                      .arg(jo_[0])
                      .arg(osszes_[0])
                      .arg(jo_[1])
                      .arg(osszes_[1]));
  // The shift scores are on the label; the table-filling scores appear only in its tooltip.
  lbPont->setToolTip(tr("Táblakitöltés – KMP: %1 / %2, BM: %3 / %4")
                         .arg(tablaJo_[0])
                         .arg(tablaOsszes_[0])
                         .arg(tablaJo_[1])
                         .arg(tablaOsszes_[1]));
}

}  // namespace szk
