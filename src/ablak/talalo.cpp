#include "ablak/talalo.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QSpinBox>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QValidator>

#include "ablak/alkalmazas.h"
#include "ablak/betuk.h"
#include "ablak/elemek.h"
#include "ablak/feladatpontok.h"
#include "ablak/festeskorlat.h"
#include "ablak/gyakorlasablak.h"
#include "ablak/eloadas.h"
#include "ablak/kiserletgomb.h"
#include "ablak/leckegomb.h"
#include "ablak/magyarazatgomb.h"
#include "ablak/magyarazopanel.h"
#include "ablak/memo.h"
#include "ablak/nagyitasvezerlo.h"
#include "ablak/nagyito.h"
#include "ablak/nyomtatas.h"
#include "ablak/tablaepito.h"
#include "ablak/vegrehajtas.h"
#include "szovegbe/kodlap.h"

namespace szk {

TfmTalalo* fmTalalo = nullptr;

namespace {

// Keeps the pattern field within Windows-1250: a character the code page
// lacks becomes "?" as it is typed or pasted.
class KodlapSzuro : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& s, int&) const override {
    const QString tiszta = Tisztit(s);
    if (tiszta != s) s = tiszta;
    return Acceptable;
  }
};

}  // namespace

TfmTalalo::TfmTalalo(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("fmTalalo"));
  setWindowTitle(tr("Szövegkeresések"));
  setToolTip(tr("Hatékony szövegminta-kereső algoritmusok"));
  resize(660, 580);

  // Stepping first: the rows ask it whether anybody still sees them. Its
  // components go into the bottom row, the tab order puts them after btBe.
  lepteto_ = new Lepteto(this);
  lbCim = Cimke(this, "lbCim", tr("Szövegkereső algoritmusok"), 0, 0, 660, 30);
  lbMinta = Cimke(this, "lbMinta", tr("Minta:"), 10, 35, 50, 20);
  edMinta = new QLineEdit(this);
  edMinta->setObjectName(QStringLiteral("edMinta"));
  edMinta->setGeometry(70, 35, 170, 22);
  edMinta->setMaxLength(kMaxMinta);
  edMinta->setValidator(new KodlapSzuro(edMinta));
  edMinta->setText(QStringLiteral("abcde"));

  sorok_[0] = new PanelSor(this, Panel::KMP, *lepteto_);
  sorok_[1] = new PanelSor(this, Panel::BM, *lepteto_);
  const PanelSor &felso = Sor(Panel::KMP), &also = Sor(Panel::BM);
  lbKMP = felso.lbNev;
  lbBM = also.lbNev;
  lbHasDbKMP = felso.lbHasDb;
  lbHasDbBM = also.lbHasDb;
  mmKMP = felso.mm;
  mmBM = also.mm;
  btKeressKMP = felso.btKeress;
  btKeressBM = also.btKeress;
  btTovabbKMP = felso.btTovabb;
  btTovabbBM = also.btTovabb;

  bbVege = Gomb(this, "bbVege", tr("&Vége"), 570, 550, 70, 25);
  btBe = Gomb(this, "btBe", tr("&Fájlbetöltés"), 70, 550, 70, 25);
  tmVarakozas = new QTimer(this);
  tmVarakozas->setObjectName(QStringLiteral("tmVarakozas"));
  tmVarakozas->setInterval(1000);  // never started

  // The additions, each leaving every component above where and as it is:
  // in the pattern row's free part the explanation, the question mode (whose strip grows the window downwards
  // while it is on), the experiment and the UTF-8 note. Every command goes
  // through the step record, which tells the replay, which tells this
  // window.
  new FestesKorlat(this);  // a search at tempo 0 is painted once a frame, not once a step
  vissza_ = std::make_unique<Visszajatszo>(*this, *lepteto_, allapot_);
  naplo_ = std::make_unique<Lepesnaplo>(*vissza_);
  vissza_->Indit(*naplo_);
  epito_ = new TablaEpito(this, *lepteto_, *vissza_, [this](Panel p) -> PanelSor& { return Sor(p); });
  magyarazat_ = new MagyarazatGomb(this, *vissza_, *epito_, mmKMP->font());
  kerdezo = new Kerdezo(this, *lepteto_, [this](Panel p) { return Sor(p).mm; });
  kerdezo->cimkeje = [this](Panel p) { return Sor(p).tablaCimke; };
  epito_->KerdezoBeallit(kerdezo);
  Hely(kerdezo, 0, 580, 660, kerdezo->Magassag());
  vegrehajto = new Vegrehajto(this, *lepteto_, [this](Panel p) { return Sor(p).mm; });
  Hely(vegrehajto, 0, 580, 660, 0);
  vegrehajto->Kizar(kerdezo->btKerdez);
  kerdezo->masikSav = [this] { return vegrehajto->Be() ? vegrehajto->Magassag() : 0; };
  vegrehajto->visszajatszas = [this](Panel p) {
    magyarazat_->btMagyarazat->setChecked(true);
    Magyarazo()->Valaszt(p);
  };
  kiserlet_ = new KiserletGomb(this, *mmKMP, *lepteto_);
  FeladatPontokBekot(*new GyakorlasGomb(this, *edMinta, *mmKMP), *kerdezo, *vegrehajto);
  betolto_ = new Betolto(this, *lepteto_, odBe, dialogusHelyett, betoltesKozben,
                         [this](std::string b) {
                           leckek_->Bezar();  // a text file is no lesson
                           Panelekbe(std::move(b));
                         });
  leckek_ = new Leckek(this, {edMinta, mmKMP, mmBM, lepteto_->tbTempo, kerdezo,
                              [this](std::string k, std::string b) {
                                Panelekbe(std::move(k), std::move(b));
                              }});

  // Fonts: the designed faces and pixel heights, or their installed stand-ins.
  QPalette piros = lbCim->palette();
  piros.setColor(QPalette::WindowText, Qt::red);
  lbCim->setPalette(piros);
  lbCim->setFont(Betu(QStringLiteral("Book Antiqua"), 21));
  lbCim->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  lbMinta->setFont(Betu(QStringLiteral("Book Antiqua"), 16, true));
  Meretez(lbMinta, lbMinta->width(), lbMinta->height());
  MezoElott(lbMinta, edMinta);  // a longer caption ("Pattern:") keeps clear of the field

  // Hints; a component without its own shows the window's.
  lbMinta->setToolTip(tr("A szövegminta, amit keres"));
  edMinta->setToolTip(tr("A szöveg, amit keres"));
  bbVege->setToolTip(tr("Kilépés"));
  btBe->setToolTip(tr("Fájlból töltheti be, amiben keres"));

  // What a screen reader says: the caption (or the row it belongs to) as the
  // name, the hint as the description.
  edMinta->setAccessibleName(tr("Minta"));
  for (QWidget* c : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    QString felirat;
    if (auto* l = qobject_cast<QLabel*>(c)) felirat = l->text();
    if (auto* b = qobject_cast<QPushButton*>(c)) felirat = b->text();
    felirat.remove(u'&');
    if (felirat.endsWith(u':')) felirat.chop(1);
    if (c->accessibleName().isEmpty() && !felirat.isEmpty()) c->setAccessibleName(felirat);
    if (c->accessibleDescription().isEmpty() && !c->toolTip().isEmpty())
      c->setAccessibleDescription(c->toolTip());
  }
  setAccessibleName(windowTitle());
  setAccessibleDescription(toolTip());

  // The designed order, then the additions left to right along the pattern
  // row, then the explanation panel beyond it.
  const Lepteto& l = *lepteto_;
  QWidget* const sorrend[] = {edMinta,      mmKMP,
                              mmBM,         btKeressKMP,
                              btKeressBM,   bbVege,
                              btTovabbKMP,  felso.tablaCimke->btTeljes,
                              btTovabbBM,   also.tablaCimke->btTeljes,
                              btBe,         l.tbTempo,
                              l.btSzunet,   l.btLepes,
                              magyarazat_->btMagyarazat, kerdezo->btKerdez,
                              kerdezo->edValasz};
  for (std::size_t i = 1; i < std::size(sorrend); ++i) setTabOrder(sorrend[i - 1], sorrend[i]);
  setTabOrder(kerdezo->btNullaz, kiserlet_->btKiserlet);
  setTabOrder(kiserlet_->btKiserlet, betolto_->btBajtra);
  setTabOrder(betolto_->btBajtra, leckek_->btPeldak);
  setTabOrder(leckek_->btPeldak, leckek_->btLecke);
  // The zoom and the presenter's keys; the zoom's corner between btBe and
  // the tempo.
  nagyitas_ = new NagyitasVezerlo(this, *magyarazat_, *kerdezo, [this] {
    for (Panel p : {Panel::KMP, Panel::BM}) Sor(p).TablaUjra();
  });
  eloadas_ = new Eloadas(this, *lepteto_, *vissza_, *epito_, Sor(Panel::KMP), Sor(Panel::BM), *magyarazat_);
  // The handout: Ctrl+P, and an entry under the lesson's menu.
  nyomtatas_ = new Nyomtatas(this, *vissza_, Sor(Panel::KMP), Sor(Panel::BM), [this]() -> std::optional<Panel> {
    const MagyarazoPanel* m = magyarazat_->Letezo();
    return m && m->isVisible() ? std::optional(m->Mutatott()) : std::nullopt;
  });
  leckek_->btLecke->menu()->addSeparator();
  leckek_->btLecke->menu()->addAction(nyomtatas_->acNyomtatas);
  setTabOrder(btBe, nagyitas_->btVetites);
  setTabOrder(nagyitas_->btVetites, nagyitas_->sbNagyitas);
  setTabOrder(nagyitas_->sbNagyitas, l.tbTempo);

  connect(edMinta, &QLineEdit::textChanged, this, &TfmTalalo::edMintaChange);
  connect(mmKMP, &QPlainTextEdit::textChanged, this, &TfmTalalo::mmKMPChange);
  connect(mmBM, &QPlainTextEdit::textChanged, this, &TfmTalalo::mmBMChange);
  connect(btKeressKMP, &QPushButton::clicked, this, &TfmTalalo::btKeressKMPClick);
  connect(btKeressBM, &QPushButton::clicked, this, &TfmTalalo::btKeressBMClick);
  connect(btTovabbKMP, &QPushButton::clicked, this, &TfmTalalo::btTovabbKMPClick);
  connect(btTovabbBM, &QPushButton::clicked, this, &TfmTalalo::btTovabbBMClick);
  connect(btBe, &QPushButton::clicked, this, &TfmTalalo::btBeClick);
  connect(tmVarakozas, &QTimer::timeout, this, &TfmTalalo::tmVarakozasTimer);
  connect(bbVege, &QPushButton::clicked, this, &QWidget::close);
  connect(lepteto_, &Lepteto::kilepesKert, this, &TfmTalalo::kilepesKert);
  connect(kerdezo->btKerdez, &QPushButton::toggled, this, &TfmTalalo::KerdezoIgazit);
  connect(kerdezo, &Kerdezo::magassagValtozott, this, &TfmTalalo::KerdezoIgazit);
  connect(vegrehajto->btVegrehajtas, &QPushButton::toggled, this, &TfmTalalo::KerdezoIgazit);
  connect(vegrehajto, &Vegrehajto::magassagValtozott, this, &TfmTalalo::KerdezoIgazit);
  setTabOrder(kerdezo->btNullaz, vegrehajto->chLepesek);

  if (!fmTalalo) fmTalalo = this;
}

TfmTalalo::~TfmTalalo() {
  // The panel and the experiment window read what the window's members
  // hold (the replay, the upper pane), so they go first.
  delete magyarazat_;
  delete kiserlet_;
  if (fmTalalo == this) fmTalalo = nullptr;
}

MagyarazoPanel* TfmTalalo::Magyarazo() { return magyarazat_->Panel(); }

// --- Kijelzo ---------------------------------------------------------------

std::string TfmTalalo::Minta() {
  lepteto_->HaZarul();
  // Every command starts here: a question still open belongs to a command
  // this one overtakes.
  kerdezo->ParancsKezdodik();
  return MintaBajtok(edMinta->text()).toStdString();
}

Pillanatkep TfmTalalo::Szoveg(Panel panel) { return Sor(panel).mm->Szoveg(); }

void TfmTalalo::Kijelol(Panel panel, std::int32_t start, std::int32_t hossz) {
  lepteto_->HaZarul();
  Sor(panel).mm->Kijelol(start, hossz);
}

void TfmTalalo::Kesleltet(int n) { lepteto_->Kesleltet(n); }

void TfmTalalo::Felirat(Panel panel, std::int32_t db) {
  lepteto_->HaZarul();
  Sor(panel).Felirat(db);
}

void TfmTalalo::TablaEpult(Panel panel, const std::string& minta) {
  lepteto_->HaZarul();
  Sor(panel).TablaEpult(minta, allapot_);
  // The entries asked, when tables are filled; during the build, when it
  // is shown step by step.
  if (!epito_->Be()) kerdezo->TablaEpult(panel, minta);
  lepteto_->HaZarul();
  epito_->Epult(panel, minta);
  lepteto_->HaZarul();
}

void TfmTalalo::Eltolas(Panel panel, int bejegyzes) {
  lepteto_->HaZarul();
  Sor(panel).Eltolas(bejegyzes);
}

void TfmTalalo::Magyaraz(Panel panel, const Magyarazat& m) {
  lepteto_->HaZarul();
  if (m.fajta == Esemeny::Eltol || m.fajta == Esemeny::Atlep) kerdezo->Eltolas(panel, m);
  lepteto_->HaZarul();  // the window may have closed during the question
}

// --- Handlers --------------------------------------------------------------

void TfmTalalo::btKeressKMPClick() { Parancs(Panel::KMP, true); }
void TfmTalalo::btTovabbKMPClick() { Parancs(Panel::KMP, false); }
void TfmTalalo::btKeressBMClick() { Parancs(Panel::BM, true); }
void TfmTalalo::btTovabbBMClick() { Parancs(Panel::BM, false); }

void TfmTalalo::Parancs(Panel p, bool indit) {
  Vegrehajto::Figyelo figyelo(*vegrehajto, *naplo_, allapot_, p, indit);
  indit ? Sor(p).Keress(allapot_, figyelo) : Sor(p).Tovabb(allapot_, figyelo);
}

void TfmTalalo::edMintaChange() {
  btTovabbKMP->setEnabled(false);
  btTovabbBM->setEnabled(false);
  for (Panel p : {Panel::KMP, Panel::BM}) Sor(p).tablaCimke->MintaValtozott();
}

void TfmTalalo::mmKMPChange() { PanelValtozott(Panel::KMP); }
void TfmTalalo::mmBMChange() { PanelValtozott(Panel::BM); }

// The strip under the window (the question strip or the perform strip),
// as tall as its feedback, fits in the window: the window grows by it while
// it is down and cannot be made lower than it.
void TfmTalalo::KerdezoIgazit() {
  Hely(kerdezo, 0, 580, 660, kerdezo->Magassag());
  // Out of the question strip's way while up: the two share the place.
  Hely(vegrehajto, 0, 580, 660, vegrehajto->Be() ? vegrehajto->Magassag() : 0);
  const int sav = kerdezo->SavMagassag();
  const int h = N(this, 580 + sav);
  setMinimumHeight(sav > 0 ? h : 0);
  if (sav > 0 ? height() < h : height() != h) resize(width(), h);
}

// A changed text makes the pane's recorded steps meaningless, and ends the
// commands running on it.
void TfmTalalo::PanelValtozott(Panel p) {
  Sor(p).btTovabb->setEnabled(false);
  Sor(p).SzovegValtozott();
  kerdezo->SzovegValtozott(p);
  vegrehajto->SzovegValtozott(p);
  vissza_->Torol(p);
  epito_->Torol(p);
}

void TfmTalalo::tmVarakozasTimer() { Kesleltet(1000); }

void TfmTalalo::btBeClick() {
  Vedett([this] { betolto_->Fajlbetoltes(); });
}

void TfmTalalo::Panelekbe(std::string bajtok, std::optional<std::string> bm) {
  // No events between the two panes: nothing sees one new and one old.
  if (bm && *bm != bajtok) {
    mmKMP->SzovegBeallit(std::move(bajtok));
    mmBM->SzovegBeallit(std::move(*bm));
  } else {
    mmKMP->SzovegBeallit(std::move(bajtok), mmBM);
  }
  for (Panel p : {Panel::KMP, Panel::BM}) PanelValtozott(p);
}

// --- Window events ---------------------------------------------------------

void TfmTalalo::closeEvent(QCloseEvent* e) {
  if (!lepteto_->Kilepes()) {
    kerdezo->Befejez();
    vegrehajto->Befejez();
    lepteto_->Kilep();
  }
  e->accept();
}

void TfmTalalo::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  lbCim->setGeometry(0, 0, width(), lbCim->height());
  if (leckek_) leckek_->Igazit();
}

void TfmTalalo::paintEvent(QPaintEvent* e) {
  QWidget::paintEvent(e);
  if (ikonVar_) {
    // The close button's stock glyph comes from the icon theme, whose
    // search costs as much as the rest of the window: it follows the first
    // paint instead of delaying it.
    ikonVar_ = false;
    QTimer::singleShot(0, bbVege, [this] {
      bbVege->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    });
  }
}

void TfmTalalo::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  if (!kozepre_) return;
  kozepre_ = false;
  if (QScreen* s = screen()) {
    QRect g = frameGeometry();
    g.moveCenter(s->availableGeometry().center());
    move(g.topLeft());
  }
}

}  // namespace szk
