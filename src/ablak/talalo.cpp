/*
 * Assembles the main search window from its parts. The constructor runs five set-up steps in a
 * fixed order: creating the components, creating the added parts, setting fonts and hints,
 * connecting signals, and setting the tab order. Later parts take references to earlier ones, so
 * that order matters. The private slots only forward each click or edit to a Parancs,
 * MintaValtozott, PanelValtozott or Betolto call. Beyond that, the window only stretches its title
 * when resized and stops its parts when closed.
 */
#include "ablak/talalo.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>

#include "ablak/alap/alkalmazas.h"
#include "ablak/alap/betuk.h"
#include "ablak/alap/elemek.h"
#include "ablak/alap/elsokep.h"
#include "ablak/alap/festeskorlat.h"
#include "ablak/alap/meretek.h"
#include "ablak/alap/nagyito.h"
#include "ablak/alap/savok.h"
#include "ablak/anyag/leckegomb.h"
#include "ablak/anyag/nyomtatas.h"
#include "ablak/feladatok/feladatpontok.h"
#include "ablak/feladatok/gyakorlasablak.h"
#include "ablak/feladatok/vegrehajtas.h"
#include "ablak/kiserlet/kiserletgomb.h"
#include "ablak/lepkedes/tablaepito.h"
#include "ablak/eredmenyek/eredmenynaplo.h"
#include "ablak/eredmenyek/osztalyablak.h"
#include "ablak/magyarazat/magyarazatgomb.h"
#include "ablak/mezok/memo.h"
#include "ablak/terem/eloadas.h"
#include "ablak/terem/nagyitasvezerlo.h"

namespace szk {

// Kijelzes is given this window's Reszek base, whose members the five steps below fill in.
TfmTalalo::TfmTalalo(QWidget* parent) : QWidget(parent), Kijelzes(static_cast<Reszek&>(*this)) {
  Komponensek();
  Reszeket();
  Kinezet();
  Bekot();
  Sorrend();
}

TfmTalalo::~TfmTalalo() {
  // The panel and the experiment window read the other parts: they go first.
  delete magyarazat_;
  delete kiserlet_;
}

// The designed components; stepping first, which the rows ask about.
void TfmTalalo::Komponensek() {
  setObjectName(QStringLiteral("fmTalalo"));
  setWindowTitle(tr("Szövegkeresések"));
  setToolTip(tr("Hatékony szövegminta-kereső algoritmusok"));
  resize(kAblakW, kAblakH);
  // The stepper is created before the rows because each PanelSor holds a reference to it.
  lepteto_ = new Lepteto(this);
  lbCim = Cimke(this, "lbCim", tr("Szövegkereső algoritmusok"), 0, 0, kAblakW, 30);
  lbMinta = Cimke(this, "lbMinta", tr("Minta:"), 10, 35, 50, 20);
  edMinta = new QLineEdit(this);
  edMinta->setObjectName(QStringLiteral("edMinta"));
  edMinta->setGeometry(70, 35, 170, 22);
  // The field's limit comes from kMaxMinta, and KodlapraSzur is applied before the default "abcde"
  // is set.
  edMinta->setMaxLength(kMaxMinta);
  KodlapraSzur(edMinta);
  edMinta->setText(QStringLiteral("abcde"));
  MintaMezo(edMinta);
  // Slot 0 is the KMP row and slot 1 the BM row. The designed names below are aliases for the
  // rows' own widgets, not separate widgets.
  sorok_[0] = new PanelSor(this, Panel::KMP, *lepteto_);
  sorok_[1] = new PanelSor(this, Panel::BM, *lepteto_);
  const PanelSor &felso = Sor(Panel::KMP), &also = Sor(Panel::BM);
  lbKMP = felso.lbNev, lbBM = also.lbNev;
  lbHasDbKMP = felso.lbHasDb, lbHasDbBM = also.lbHasDb;
  mmKMP = felso.mm, mmBM = also.mm;
  btKeressKMP = felso.btKeress, btKeressBM = also.btKeress;
  btTovabbKMP = felso.btTovabb, btTovabbBM = also.btTovabb;
  bbVege = Gomb(this, "bbVege", tr("&Vége"), 570, 550, 70, 25);
  btBe = Gomb(this, "btBe", tr("&Fájlbetöltés"), 70, 550, 70, 25);
  tmVarakozas = new QTimer(this);
  tmVarakozas->setObjectName(QStringLiteral("tmVarakozas"));
  tmVarakozas->setInterval(1000);  // never started
}

// The additions, each leaving every designed component where and as it is.
// Every command goes through the step record, the replay, then Kijelzes.
void TfmTalalo::Reszeket() {
  new FestesKorlat(this);  // a search at tempo 0 is painted once a frame, not once a step
  new ElsoKep(this, bbVege);
  // The replay and the step record refer to each other. The replay is made first, the record is
  // handed it, and Indit closes the loop before anything can issue a command.
  vissza_ = std::make_unique<Visszajatszo>(*this, *lepteto_, allapot_);
  naplo_ = std::make_unique<Lepesnaplo>(*vissza_);
  vissza_->Indit(*naplo_);
  // The table builder reaches the rows only through this callback, not through pointers it keeps.
  epito_ = new TablaEpito(this, *lepteto_, *vissza_, [this](Panel p) -> PanelSor& { return Sor(p); });
  magyarazat_ = new MagyarazatGomb(this, *vissza_, *epito_, mmKMP->font());
  kerdezo = new Kerdezo(this, *lepteto_, [this](Panel p) { return Sor(p).mm; });
  kerdezo->cimkeje = [this](Panel p) { return Sor(p).tablaCimke; };
  // The builder is told about the question strip only after the strip exists.
  epito_->KerdezoBeallit(kerdezo);
  vegrehajto = new Vegrehajto(this, *lepteto_, [this](Panel p) { return Sor(p).mm; });
  vegrehajto->Kizar(kerdezo->btKerdez);
  // Under the window, top down: the question strip or the perform strip
  // (never both), then the lesson's note (Leckek makes it).
  savok_ = new AlsoSavok(this);
  // The strips are stacked in the order they are added. Each reports height 0 while switched off,
  // so it takes no room.
  savok_->Felvesz(kerdezo, [this] { return kerdezo->Be() ? kerdezo->Magassag() : 0; });
  savok_->Felvesz(vegrehajto, [this] { return vegrehajto->Be() ? vegrehajto->Magassag() : 0; });
  vegrehajto->visszajatszas = [this](Panel p) { magyarazat_->Mutat(p); };
  // The experiment window gets references to the pattern field, both panes, the stepper, the
  // replay and the explanation panel, which is why it is made after all of them.
  kiserlet_ = new KiserletGomb(this, {*edMinta, *mmKMP, *mmBM, *lepteto_, *vissza_, *magyarazat_});
  auto* gyakorlas = new GyakorlasGomb(this, *edMinta, *mmKMP);
  FeladatPontokBekot(*gyakorlas, *kerdezo, *vegrehajto);
  // Every counted attempt goes to the student's result file.
  eredmenyek_ = new EredmenyNaplo(this);
  connect(kerdezo, &Kerdezo::probalkozas, eredmenyek_, &EredmenyNaplo::Feljegyez);
  connect(vegrehajto, &Vegrehajto::probalkozas, eredmenyek_, &EredmenyNaplo::Feljegyez);
  // Each practice window that is created gets its attempts and its three buttons wired to the
  // result log as it is made.
  gyakorlas->keszult = [this](GyakorlasAblak& a) {
    connect(&a, &GyakorlasAblak::probalkozas, eredmenyek_, &EredmenyNaplo::Feljegyez);
    connect(a.btTanulo, &QPushButton::clicked, eredmenyek_, &EredmenyNaplo::TanuloValtoztat);
    connect(a.btEredmenyMappa, &QPushButton::clicked, eredmenyek_, &EredmenyNaplo::MappaValaszt);
    connect(a.btOsztaly, &QPushButton::clicked, &a, [&a] { OsztalyAblakNyit(&a); });
  };
  // The load callback reads leckek_, which is only assigned in the next statement, so the loader
  // must not call it before Reszeket finishes.
  betolto_ = new Betolto(this, *lepteto_, odBe, dialogusHelyett, betoltesKozben, [this](std::string b) {
    leckek_->Bezar();  // a text file is no lesson
    Panelekbe(std::move(b));
  });
  leckek_ = new Leckek(this, {edMinta, mmKMP, mmBM, lepteto_->tbTempo, kerdezo, savok_,
                              [this](std::string k, std::string b) { Panelekbe(std::move(k), std::move(b)); },
                              betolto_});
  connect(leckek_, &Leckek::leckeValtozott, eredmenyek_, &EredmenyNaplo::Lecke);
  // After a zoom change, both rows rebuild their table labels, whose text depends on the font's
  // width.
  nagyitas_ = new NagyitasVezerlo(this, *magyarazat_, *savok_, [this] {
    for (Panel p : {Panel::KMP, Panel::BM}) Sor(p).TablaUjra();
  });
  eloadas_ = new Eloadas(this, *lepteto_, *vissza_, *epito_, Sor(Panel::KMP), Sor(Panel::BM), *magyarazat_);
  // The handout: Ctrl+P, and an entry under the lesson's menu.
  nyomtatas_ = new Nyomtatas(this, *vissza_, Sor(Panel::KMP), Sor(Panel::BM),
                             [this] { return magyarazat_->Mutatott(); });
  // This requires the lesson button to already have its menu; the print action is appended under a
  // separator.
  leckek_->btLecke->menu()->addSeparator();
  leckek_->btLecke->menu()->addAction(nyomtatas_->acNyomtatas);
}

// Fonts (the designed faces and pixel heights, or their installed
// stand-ins), hints, and what a screen reader says.
void TfmTalalo::Kinezet() {
  QPalette piros = lbCim->palette();
  piros.setColor(QPalette::WindowText, Qt::red);
  lbCim->setPalette(piros);
  lbCim->setFont(Betu(QStringLiteral("Book Antiqua"), 21));
  lbCim->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  lbMinta->setFont(Betu(QStringLiteral("Book Antiqua"), 16, true));
  // The caption is resized after its font change, keeping its current width and height.
  Meretez(lbMinta, lbMinta->width(), lbMinta->height());
  MezoElott(lbMinta, edMinta);  // a longer caption ("Pattern:") keeps clear of the field
  lbMinta->setToolTip(tr("A szövegminta, amit keres"));
  edMinta->setToolTip(tr("A szöveg, amit keres"));
  bbVege->setToolTip(tr("Kilépés"));
  btBe->setToolTip(tr("Fájlból töltheti be, amiben keres"));
  edMinta->setAccessibleName(tr("Minta"));
  // Applied last, once every widget that the accessibility pass reads has been created.
  Akadalymentesit(this);
}

void TfmTalalo::Bekot() {
  connect(edMinta, &QLineEdit::textChanged, this, &TfmTalalo::edMintaChange);
  connect(mmKMP, &QPlainTextEdit::textChanged, this, &TfmTalalo::mmKMPChange);
  connect(mmBM, &QPlainTextEdit::textChanged, this, &TfmTalalo::mmBMChange);
  connect(btKeressKMP, &QPushButton::clicked, this, &TfmTalalo::btKeressKMPClick);
  connect(btKeressBM, &QPushButton::clicked, this, &TfmTalalo::btKeressBMClick);
  connect(btTovabbKMP, &QPushButton::clicked, this, &TfmTalalo::btTovabbKMPClick);
  connect(btTovabbBM, &QPushButton::clicked, this, &TfmTalalo::btTovabbBMClick);
  connect(btBe, &QPushButton::clicked, this, &TfmTalalo::btBeClick);
  connect(tmVarakozas, &QTimer::timeout, this, &TfmTalalo::tmVarakozasTimer);
  // Vége only closes the window, which sends the close through closeEvent.
  connect(bbVege, &QPushButton::clicked, this, &QWidget::close);
  connect(lepteto_, &Lepteto::kilepesKert, this, &TfmTalalo::kilepesKert);
  // A strip that opens or grows takes its place, and may need a lower zoom.
  const auto savok = [this] { savok_->Igazit(); };
  connect(kerdezo->btKerdez, &QPushButton::toggled, savok_, savok);
  connect(kerdezo, &Kerdezo::magassagValtozott, savok_, savok);
  connect(vegrehajto->btVegrehajtas, &QPushButton::toggled, savok_, savok);
  connect(vegrehajto, &Vegrehajto::magassagValtozott, savok_, savok);
  // When the strips grow, the current zoom percentage is applied again so the window can shrink it
  // if needed.
  savok_->nottek = [this] { nagyitas_->Beallit(nagyitas_->Szazalek()); };
}

// The designed order, then the additions left to right along the pattern
// row, then the explanation panel beyond it; the zoom's corner between btBe
// and the tempo.
void TfmTalalo::Sorrend() {
  // Links each neighbour pair. Qt moves the second widget right after the first, so the later
  // chains splice into the first one: each chain must start with a widget already placed. The list
  // must not be empty.
  const auto lanc = [this](std::initializer_list<QWidget*> l) {
    for (auto i = l.begin(); i + 1 != l.end(); ++i) setTabOrder(i[0], i[1]);
  };
  const Lepteto& l = *lepteto_;
  lanc({edMinta, mmKMP, mmBM, btKeressKMP, btKeressBM, bbVege, btTovabbKMP, Sor(Panel::KMP).tablaCimke->btTeljes,
        btTovabbBM, Sor(Panel::BM).tablaCimke->btTeljes, btBe, l.tbTempo, l.btSzunet, l.btLepes,
        magyarazat_->btMagyarazat, kerdezo->btKerdez, kerdezo->edValasz});
  lanc({kerdezo->btNullaz, kiserlet_->btKiserlet, betolto_->btBajtra, leckek_->btPeldak, leckek_->btLecke});
  // This inserts the zoom controls after btBe and moves the tempo slider behind them.
  lanc({btBe, nagyitas_->btVetites, nagyitas_->sbNagyitas, l.tbTempo});
  lanc({kerdezo->btNullaz, vegrehajto->chLepesek});
}

MagyarazoPanel* TfmTalalo::Magyarazo() { return magyarazat_->Panel(); }

void TfmTalalo::btKeressKMPClick() { Parancs(Panel::KMP, true); }
void TfmTalalo::btTovabbKMPClick() { Parancs(Panel::KMP, false); }
void TfmTalalo::btKeressBMClick() { Parancs(Panel::BM, true); }
void TfmTalalo::btTovabbBMClick() { Parancs(Panel::BM, false); }
void TfmTalalo::edMintaChange() { MintaValtozott(); }
void TfmTalalo::mmKMPChange() { PanelValtozott(Panel::KMP); }
void TfmTalalo::mmBMChange() { PanelValtozott(Panel::BM); }
// The timer's timeout only pauses for 1000 ms.
void TfmTalalo::tmVarakozasTimer() { Kesleltet(1000); }
// The file dialog is run inside Vedett.
void TfmTalalo::btBeClick() { Vedett([this] { betolto_->Fajlbetoltes(); }); }

void TfmTalalo::closeEvent(QCloseEvent* e) {
  // Leall runs before the close is accepted.
  Leall();
  e->accept();
}

void TfmTalalo::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  // Only the title follows the width; every other component keeps its fixed geometry.
  lbCim->setGeometry(0, 0, width(), lbCim->height());
  // The lesson part is realigned only once it exists.
  if (leckek_) leckek_->Igazit();
}

}  // namespace szk
