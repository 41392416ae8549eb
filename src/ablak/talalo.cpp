#include "ablak/talalo.h"

#include <QAbstractItemView>
#include <QCloseEvent>
#include <QCompleter>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QStyle>
#include <QTimer>
#include <QValidator>
#include <QWindow>
#include <algorithm>

#include "ablak/alkalmazas.h"
#include "szovegbe/betoltes.h"
#include "ablak/betuk.h"
#include "kereses/bm.h"
#include "ablak/kerdezo.h"
#include "ablak/kiserlet_modul.h"
#include "kereses/kmp.h"
#include "szovegbe/kodlap.h"
#include "ablak/magyarazopanel.h"
#include "ablak/memo.h"
#include "szovegbe/nyelv.h"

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

QLabel* Cimke(QWidget* szulo, const char* nev, const QString& szoveg, int x, int y, int w,
              int h) {
  auto* l = new QLabel(szoveg, szulo);
  l->setObjectName(QString::fromLatin1(nev));
  l->setGeometry(x, y, w, h);
  return l;
}

QPushButton* Gomb(QWidget* szulo, const char* nev, const QString& szoveg, int x, int y, int w,
                  int h) {
  auto* b = new QPushButton(szoveg, szulo);
  b->setObjectName(QString::fromLatin1(nev));
  b->setGeometry(x, y, w, h);
  return b;
}

// A label sized to its caption, as labels size themselves, from its
// designed top-left corner; never narrower than designed.
void Meretez(QLabel* l, int w, int h) {
  const QSize s = l->sizeHint();
  l->resize(std::max(w, s.width()), std::max(h, s.height()));
}

}  // namespace

TfmTalalo::TfmTalalo(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("fmTalalo"));
  setWindowTitle(tr("Szövegkeresések"));
  setToolTip(tr("Hatékony szövegminta-kereső algoritmusok"));
  resize(660, 580);

  // Created in the order of the window's description.
  lbCim = Cimke(this, "lbCim", tr("Szövegkereső algoritmusok"), 0, 0, 660, 30);
  lbKMP = Cimke(this, "lbKMP", tr("KMP:"), 10, 100, 50, 20);
  lbBM = Cimke(this, "lbBM", tr("BM:"), 10, 340, 50, 20);
  lbMinta = Cimke(this, "lbMinta", tr("Minta:"), 10, 35, 50, 20);
  lbHasDbKMP = Cimke(this, "lbHasDbKMP", tr("Hasonlításszám:"), 100, 70, 180, 20);
  lbHasDbBM = Cimke(this, "lbHasDbBM", tr("Hasonlításszám:"), 100, 310, 180, 20);

  edMinta = new QLineEdit(this);
  edMinta->setObjectName(QStringLiteral("edMinta"));
  edMinta->setGeometry(70, 35, 170, 22);
  edMinta->setMaxLength(kMaxMinta);
  edMinta->setValidator(new KodlapSzuro(edMinta));
  edMinta->setText(QStringLiteral("abcde"));

  mmKMP = new Memo(this);
  mmKMP->setObjectName(QStringLiteral("mmKMP"));
  mmKMP->setGeometry(70, 100, 570, 200);
  mmBM = new Memo(this);
  mmBM->setObjectName(QStringLiteral("mmBM"));
  mmBM->setGeometry(70, 340, 570, 200);

  btKeressKMP = Gomb(this, "btKeressKMP", tr("Keress!"), 10, 140, 50, 50);
  btKeressBM = Gomb(this, "btKeressBM", tr("Keress!"), 10, 390, 50, 50);
  bbVege = Gomb(this, "bbVege", tr("&Vége"), 570, 550, 70, 25);
  btTovabbKMP = Gomb(this, "btTovabbKMP", tr("Tovább!"), 10, 210, 50, 50);
  btTovabbBM = Gomb(this, "btTovabbBM", tr("Tovább!"), 10, 460, 50, 50);
  btBe = Gomb(this, "btBe", tr("&Fájlbetöltés"), 70, 550, 70, 25);
  btTovabbKMP->setEnabled(false);
  btTovabbBM->setEnabled(false);

  // The pace controls and the table labels: additions that leave every
  // component above where and as it is.
  lbTempo = Cimke(this, "lbTempo", tr("Tempó:"), 150, 553, 45, 20);
  tbTempo = new QSlider(Qt::Horizontal, this);
  tbTempo->setObjectName(QStringLiteral("tbTempo"));
  tbTempo->setGeometry(200, 550, 170, 25);
  tbTempo->setRange(0, 10);
  tbTempo->setSingleStep(1);
  tbTempo->setPageStep(1);
  tbTempo->setTickPosition(QSlider::TicksBelow);
  tbTempo->setTickInterval(1);
  tbTempo->setValue(2);
  btSzunet = Gomb(this, "btSzunet", tr("&Szünet"), 380, 550, 80, 25);
  btSzunet->setCheckable(true);
  btLepes = Gomb(this, "btLepes", tr("&Lépés"), 470, 550, 80, 25);
  btLepes->setEnabled(false);
  lbTablaKMP = Cimke(this, "lbTablaKMP", QString(), 290, 70, 350, 20);
  lbTablaBM = Cimke(this, "lbTablaBM", QString(), 290, 310, 350, 20);
  for (QLabel* l : {lbTablaKMP, lbTablaBM}) l->setTextFormat(Qt::RichText);
  lbTempo->setToolTip(tr("Milyen gyorsan lépjen a keresés"));
  btSzunet->setToolTip(tr("Megállítja a keresést a következő lépésnél; "
                          "újra megnyomva továbbengedi"));
  btLepes->setToolTip(tr("Szünet alatt egyetlen lépést enged"));
  btKiserlet = Gomb(this, "btKiserlet", tr("Kísérle&t"), 450, 35, 90, 22);
  btKiserlet->setToolTip(tr("Mindkét keresés sok, a felső szövegből kivágott mintával: "
                            "hasonlításszámok grafikonon és táblázatban"));
  btKiserlet->setAccessibleName(tr("Kísérlet"));

  // The question mode, in the pattern row's free part; its strip grows the
  // window downwards while it is on.
  btKerdez = Gomb(this, "btKerdez", tr("&Kérdez"), 360, 35, 80, 22);
  btKerdez->setCheckable(true);
  btKerdez->setToolTip(tr("Minden eltolás előtt megkérdezi, hová lép a keresés"));
  kerdezo = new Kerdezo(this, [this](Panel p) { return Panelje(p); });
  kerdezo->setGeometry(0, 580, 660, Kerdezo::kMagassag);

  // The note on a converted load, in the free corner right of the pattern
  // row; hidden until a load converts.
  lbAtalakitva = Cimke(this, "lbAtalakitva", tr("UTF-8: átalakítva"), 550, 31, 105, 17);
  btBajtra = Gomb(this, "btBajtra", tr("Bájtra pontosan"), 550, 48, 105, 20);
  for (QWidget* c : {static_cast<QWidget*>(lbAtalakitva), static_cast<QWidget*>(btBajtra)}) {
    QFont f = c->font();
    f.setPixelSize(11);
    c->setFont(f);
    c->hide();
  }
  lbAtalakitva->setToolTip(tr("A fájl UTF-8 kódolású volt, Windows-1250-re alakítva töltődött be"));
  btBajtra->setToolTip(tr("Ugyanazt a fájlt tölti be újra bájtra pontosan, átalakítás nélkül"));

  btMagyarazat = Gomb(this, "btMagyarazat", tr("&Magyarázat"), 250, 35, 100, 22);
  btMagyarazat->setCheckable(true);
  btMagyarazat->setToolTip(tr("A lépések magyarázata és visszajátszása a jobb oldalon"));
  vissza_->Indit(naplo_);
  connect(vissza_.get(), &Visszajatszo::lepesMutatva, this, [this](Panel p) { lepett_ = p; });

  tmVarakozas = new QTimer(this);
  tmVarakozas->setObjectName(QStringLiteral("tmVarakozas"));
  tmVarakozas->setInterval(1000);  // never started

  // Fonts: the designed faces and pixel heights, or their installed stand-ins.
  QPalette piros = lbCim->palette();
  piros.setColor(QPalette::WindowText, Qt::red);
  lbCim->setPalette(piros);
  lbCim->setFont(Betu(QStringLiteral("Book Antiqua"), 21));
  lbCim->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  for (QLabel* l : {lbKMP, lbBM, lbMinta}) l->setFont(Betu(QStringLiteral("Book Antiqua"), 16, true));
  for (QLabel* l : {lbHasDbKMP, lbHasDbBM, lbTablaKMP, lbTablaBM})
    l->setFont(Betu(QStringLiteral("Book Antiqua"), 16));
  for (Memo* m : {mmKMP, mmBM}) m->setFont(Betu(QStringLiteral("Courier New"), 13));
  for (QLabel* l : {lbKMP, lbBM, lbMinta, lbHasDbKMP, lbHasDbBM})
    Meretez(l, l->width(), l->height());

  // Hints; a component without its own shows the window's.
  lbKMP->setToolTip(tr("Knuth-Morris-Pratt"));
  lbBM->setToolTip(tr("Boyer-Moore"));
  lbMinta->setToolTip(tr("A szövegminta, amit keres"));
  edMinta->setToolTip(tr("A szöveg, amit keres"));
  mmKMP->setToolTip(tr("A szöveg, amiben keres. Elválasztást is alkalmazhat."));
  mmBM->setToolTip(mmKMP->toolTip());
  btKeressKMP->setToolTip(tr("Knuth-Morris-Pratt kereső algoritmusa"));
  btKeressBM->setToolTip(tr("Boyer-Moore kereső algoritmusa"));
  bbVege->setToolTip(tr("Kilépés"));
  btBe->setToolTip(tr("Fájlból töltheti be, amiben keres"));

  // What a screen reader says: the caption (or the row it belongs to) as the
  // name, the hint as the description.
  edMinta->setAccessibleName(tr("Minta"));
  mmKMP->setAccessibleName(tr("KMP szöveg"));
  mmBM->setAccessibleName(tr("BM szöveg"));
  tbTempo->setAccessibleName(tr("Tempó"));
  lbTablaKMP->setAccessibleName(tr("KMP eltolási tábla"));
  lbTablaBM->setAccessibleName(tr("BM eltolási tábla"));
  btTovabbKMP->setAccessibleDescription(tr("A KMP keresés folytatása"));
  btTovabbBM->setAccessibleDescription(tr("A Boyer-Moore keresés folytatása"));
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

  setTabOrder(edMinta, mmKMP);
  setTabOrder(mmKMP, mmBM);
  setTabOrder(mmBM, btKeressKMP);
  setTabOrder(btKeressKMP, btKeressBM);
  setTabOrder(btKeressBM, bbVege);
  setTabOrder(bbVege, btTovabbKMP);
  setTabOrder(btTovabbKMP, btTovabbBM);
  setTabOrder(btTovabbBM, btBe);
  setTabOrder(btBe, tbTempo);
  setTabOrder(tbTempo, btSzunet);
  setTabOrder(btSzunet, btLepes);
  setTabOrder(btLepes, btMagyarazat);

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
  connect(tbTempo, &QSlider::valueChanged, this, &TfmTalalo::TempoValtozott);
  connect(btKiserlet, &QPushButton::clicked, this, &TfmTalalo::btKiserletClick);
  connect(btSzunet, &QPushButton::toggled, this, [this](bool le) {
    btLepes->setEnabled(le);
    if (!le)  // released: every held pause goes on at the tempo
      for (Tartas* t : tartasok_) t->hurok->quit();
  });
  connect(btLepes, &QPushButton::clicked, this, [this] {
    // One step: only the innermost held pause lets its search go on.
    if (tartasok_.empty()) return;
    tartasok_.back()->lepes = true;
    tartasok_.back()->hurok->quit();
  });
  connect(btKerdez, &QPushButton::toggled, this, [this](bool le) {
    kerdezo->Bekapcsol(le);
    resize(width(), 580 + (le ? Kerdezo::kMagassag : 0));
  });
  connect(btMagyarazat, &QPushButton::toggled, this,
          [this](bool le) { PanelMutat(*this, *Magyarazo(), le); });
  TempoValtozott(tbTempo->value());

  // The additions, left to right along the pattern row, then the
  // explanation panel beyond it.
  setTabOrder(btMagyarazat, btKerdez);
  setTabOrder(btKerdez, kerdezo->edValasz);
  setTabOrder(kerdezo->btNullaz, btKiserlet);
  setTabOrder(btKiserlet, btBajtra);
  connect(btBajtra, &QPushButton::clicked, this, [this] {
    Vedett([this] { Betolt(betoltott_, false); });
  });

  if (!fmTalalo) fmTalalo = this;
}

MagyarazoPanel* TfmTalalo::Magyarazo() {
  if (pnMagyarazat) return pnMagyarazat;
  pnMagyarazat = new MagyarazoPanel(*vissza_, this);
  pnMagyarazat->hide();
  pnMagyarazat->nzIllesztes->setFont(mmKMP->font());
  // It explains the pane that stepped last, as if it had been there all along.
  pnMagyarazat->Valaszt(lepett_);
  setTabOrder(btBajtra, pnMagyarazat->ElsoFokusz());
  return pnMagyarazat;
}

TfmTalalo::~TfmTalalo() {
  delete pnMagyarazat;  // before the replay it reads, a member that goes first
  if (fmTalalo == this) fmTalalo = nullptr;
}

// --- Kijelzo ---------------------------------------------------------------

void TfmTalalo::HaZarul() const {
  // Once the window is closing nobody sees the steps: the command ends here,
  // and so does every command it runs within.
  if (kilepes_) throw Befejezes{};
}

std::string TfmTalalo::Minta() {
  HaZarul();
  // Every command starts here: a question still open belongs to a command
  // this one overtakes.
  kerdezo->ParancsKezdodik();
  return Kodol(edMinta->text()).toStdString();
}

Pillanatkep TfmTalalo::Szoveg(Panel panel) { return Panelje(panel)->Szoveg(); }

void TfmTalalo::Kijelol(Panel panel, std::int32_t start, std::int32_t hossz) {
  HaZarul();
  Panelje(panel)->Kijelol(start, hossz);
}

void TfmTalalo::Kesleltet(int n) {
  HaZarul();
  // Waits with the window live: it repaints, and clicks, typing and closing
  // are handled meanwhile, nested in the running search. The processor
  // sleeps until the time is up or the window closes.
  // Held while "Szünet" is down, until "Lépés" lets this step go (then
  // at once) or "Szünet" is released (then the tempo's wait follows), or the
  // window closes. A hold that ended while a nested search ran is taken up
  // again if "Szünet" is down once more.
  while (btSzunet->isChecked() && !kilepes_) {
    QEventLoop tartas;
    Tartas t{&tartas, false};
    connect(this, &TfmTalalo::kilepesKert, &tartas, &QEventLoop::quit);
    tartasok_.push_back(&t);
    tartas.exec();
    tartasok_.erase(std::find(tartasok_.begin(), tartasok_.end(), &t));
    if (t.lepes) return;
  }
  HaZarul();
  QEventLoop varakozas;
  QTimer ora;
  ora.setSingleShot(true);
  ora.setTimerType(Qt::PreciseTimer);
  connect(&ora, &QTimer::timeout, &varakozas, &QEventLoop::quit);
  connect(this, &TfmTalalo::kilepesKert, &varakozas, &QEventLoop::quit);
  ora.start(std::chrono::milliseconds(qint64(n * egysegMs_)));
  varakozas.exec();
  HaZarul();
}

void TfmTalalo::Felirat(Panel panel, std::int32_t db) {
  HaZarul();
  QLabel* l = Szamlaloja(panel);
  l->setText(tr("Hasonlításszám: %1").arg(db));
  Meretez(l, 180, 20);
}

void TfmTalalo::TablaEpult(Panel panel, const std::string& minta) {
  HaZarul();
  Tabla& t = panel == Panel::KMP ? kmpTabla_ : bmTabla_;
  t.epult = true;
  t.minta = minta;
  if (panel == Panel::KMP)
    t.ertekek.assign(allapot_.KMPTabla.begin() + 1,
                     allapot_.KMPTabla.begin() + 1 + minta.size());
  else
    t.ertekek.assign(allapot_.BMTabla.begin(), allapot_.BMTabla.end());
  mutatottKiemeles_[panel == Panel::KMP ? 0 : 1] = kNincsMutatva;  // a new table
  TablatMutat(panel, panel == Panel::KMP ? 0 : -2);
}

void TfmTalalo::Eltolas(Panel panel, int bejegyzes) {
  HaZarul();
  TablatMutat(panel, bejegyzes);
}

void TfmTalalo::Magyaraz(Panel panel, const Magyarazat& m) {
  HaZarul();
  if (m.fajta == Esemeny::Eltol) kerdezo->Eltolas(panel, m);
  HaZarul();  // the window may have closed during the question
}

void TfmTalalo::TablatMutat(Panel p, int kiemelt) {
  QLabel* l = p == Panel::KMP ? lbTablaKMP : lbTablaBM;
  const Tabla& t = p == Panel::KMP ? kmpTabla_ : bmTabla_;
  if (!t.epult || kilepes_) return;  // nothing built yet, or nobody to see it
  // A shift of a command whose table a nested start replaced may name an
  // entry the shown table lacks: then nothing is emphasised.
  if (p == Panel::KMP && kiemelt > int(t.ertekek.size())) kiemelt = 0;
  // Built with font metrics, so only when what it shows changes: most
  // shifts of a search read the entry the last one read.
  int& mutatott = mutatottKiemeles_[p == Panel::KMP ? 0 : 1];
  if (mutatott == kiemelt) return;
  mutatott = kiemelt;
  l->setText(p == Panel::KMP ? KMPTablaSzoveg(t, kiemelt, l->font(), l->width())
                             : BMTablaSzoveg(t, kiemelt, l->font(), l->width()));
}

void TfmTalalo::TempoValtozott(int ertek) {
  egysegMs_ = ertek;
  tbTempo->setToolTip(ertek == 0 ? tr("Egy lépés: várakozás nélkül")
                                 : tr("Egy lépés: %1 ms").arg(ertek * 100));
}

QFileDialog* TfmTalalo::Dialogus() {
  if (odBe) return odBe;
  // Made on first use: building Qt's dialog (and the folder listing it
  // starts) would otherwise double the program's start-up.
  odBe = new QFileDialog(this, tr("Open existing file"));
  odBe->setObjectName(QStringLiteral("odBe"));
  odBe->setOption(QFileDialog::DontUseNativeDialog);
  odBe->setFileMode(QFileDialog::AnyFile);
  odBe->setAcceptMode(QFileDialog::AcceptOpen);
  odBe->setNameFilter(tr("Text") + QStringLiteral(" (*.txt)"));
  odBe->setOption(QFileDialog::HideNameFilterDetails);  // the user sees "Text"
  odBe->selectFile(QStringLiteral("be"));
  // The name field's completion list arrives when the folder has been read,
  // which can be after a quickly typed name was confirmed: it must not pop
  // up over the window once the dialog has gone.
  for (QCompleter* c : odBe->findChildren<QCompleter*>()) c->popup()->installEventFilter(this);
  connect(odBe, &QDialog::finished, this, [this] {
    for (QCompleter* c : odBe->findChildren<QCompleter*>()) c->popup()->hide();
  });
  return odBe;
}

Memo* TfmTalalo::Panelje(Panel p) const { return p == Panel::KMP ? mmKMP : mmBM; }
QLabel* TfmTalalo::Szamlaloja(Panel p) const { return p == Panel::KMP ? lbHasDbKMP : lbHasDbBM; }

// --- Handlers --------------------------------------------------------------

// Each command ends with no table entry emphasised.
void TfmTalalo::btKeressKMPClick() {
  Vedett([this] {
    KeressKMP(allapot_, naplo_);
    btTovabbKMP->setEnabled(true);
  });
  TablatMutat(Panel::KMP, 0);
}

void TfmTalalo::btTovabbKMPClick() {
  Vedett([this] { TovabbKMP(allapot_, naplo_); });
  TablatMutat(Panel::KMP, 0);
}

void TfmTalalo::btKeressBMClick() {
  Vedett([this] {
    KeressBM(allapot_, naplo_);
    btTovabbBM->setEnabled(true);
  });
  TablatMutat(Panel::BM, -2);
}

void TfmTalalo::btTovabbBMClick() {
  Vedett([this] { TovabbBM(allapot_, naplo_); });
  TablatMutat(Panel::BM, -2);
}

void TfmTalalo::edMintaChange() {
  btTovabbKMP->setEnabled(false);
  btTovabbBM->setEnabled(false);
}

// A changed text makes the pane's recorded steps meaningless.
void TfmTalalo::mmKMPChange() {
  btTovabbKMP->setEnabled(false);
  vissza_->Torol(Panel::KMP);
}
void TfmTalalo::mmBMChange() {
  btTovabbBM->setEnabled(false);
  vissza_->Torol(Panel::BM);
}

void TfmTalalo::tmVarakozasTimer() { Kesleltet(1000); }

// One experiment window, made on first use and kept with its last run.
void TfmTalalo::btKiserletClick() {
  auto* k = findChild<QWidget*>(QStringLiteral("fmKiserlet"), Qt::FindDirectChildrenOnly);
  if (!k) {
    QString hiba;
    k = KiserletAblakKeszit(*this, hiba);
    if (!k) return HibaJelentes(hiba);
  }
  k->show();
  k->raise();
  k->activateWindow();
}

Pillanatkep TfmTalalo::FelsoSzoveg() { return mmKMP->Szoveg(); }

void TfmTalalo::KilepeskorBezar(QWidget* ablak) {
  connect(this, &TfmTalalo::kilepesKert, ablak, &QWidget::close);
}

QLocale TfmTalalo::Szamai() { return NyelvSzamai(); }

QString TfmTalalo::KeresesiUzenet(const char* uzenet) { return KeresesUzenet(uzenet); }

void TfmTalalo::btBeClick() {
  Vedett([this] {
    std::optional<QString> valasz;
    if (dialogusHelyett) {
      valasz = dialogusHelyett();
    } else if (Dialogus()->exec() == QDialog::Accepted && !odBe->selectedFiles().isEmpty()) {
      valasz = odBe->selectedFiles().constFirst();
    }
    if (!valasz) {
      // Opens next time with no name filled in: selectFile() with an empty
      // name leaves the field as the user left it.
      Dialogus()->selectFile(QString());
      if (auto* e = odBe->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) e->clear();
      QMessageBox box(QMessageBox::Information, QCoreApplication::applicationName(),
                      tr("A fájlmegnyitás sikertelen."), QMessageBox::Ok, this);
      box.exec();
      return;
    }
    QString ut = QFileInfo(*valasz).absoluteFilePath();
    // ".txt" only for a name with no extension under which nothing exists.
    if (QFileInfo(ut).suffix().isEmpty() && !QFileInfo::exists(ut)) ut += QStringLiteral(".txt");
    Dialogus()->selectFile(ut);  // opens next time in its folder, with its name
    Betolt(ut);
  });
}

void TfmTalalo::Betolt(const QString& ut, bool atalakit) {
  // Qt's progress dialog shows itself once the load has taken half a
  // second; from then on every piece read lets the window repaint.
  constexpr int kOlvasasVege = 900;  // of 1000: the rest is showing the text
  QProgressDialog halad(tr("Betöltés: %1").arg(QFileInfo(ut).fileName()), tr("Mégse"), 0,
                        1000, this);
  halad.setObjectName(QStringLiteral("pdBetoltes"));
  halad.setWindowTitle(QCoreApplication::applicationName());
  halad.setWindowModality(Qt::WindowModal);
  halad.setMinimumDuration(500);
  halad.setAutoClose(false);
  halad.setAutoReset(false);
  Betoltesi b;
  b.utf8Atalakitas = atalakit;
  b.haladas = [&](qint64 olvasott, qint64 osszes) {
    if (betoltesKozben) betoltesKozben(olvasott, osszes);
    if (osszes > 0) halad.setValue(int(std::min(olvasott, osszes) * kOlvasasVege / osszes));
    return !halad.wasCanceled() && !kilepes_;
  };
  std::string bajtok;
  try {
    // Read whole before anything changes: either both panes get the new
    // text or neither does.
    bajtok = SzovegBetolt(ut, &b);
  } catch (const BetoltesiHiba& h) {
    if (h.fajta() == BetoltesiHiba::Fajta::Megszakitva) return;  // cancelled: nothing changed
    throw;
  }
  SorKeret(bajtok, ut);  // lines beyond the memory: refused while nothing changed
  // From here on the load cannot be cancelled: it completes.
  halad.setLabelText(tr("A szöveg megjelenítése: %1").arg(QFileInfo(ut).fileName()));
  if (QPushButton* megse = halad.findChild<QPushButton*>()) megse->setEnabled(false);
  // Showing a large text keeps the window busy for seconds, with no chance
  // to repaint: the dialog goes up first, so that the wait has a sign.
  constexpr std::size_t kNagyKep = std::size_t{2} << 20;
  if (bajtok.size() > kNagyKep || halad.isVisible()) {
    halad.setMinimumDuration(0);
    halad.setValue(kOlvasasVege + 50);  // a new value: the same one would show nothing
    QElapsedTimer var;
    var.start();
    do {
      QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
    } while (!(halad.windowHandle() && halad.windowHandle()->isExposed()) && var.elapsed() < 300);
    halad.repaint();
  }
  // No events between the two panes: nothing sees one new and one old.
  mmKMP->SzovegBeallit(std::move(bajtok), mmBM);
  vissza_->Torol(Panel::KMP);
  vissza_->Torol(Panel::BM);
  btTovabbKMP->setEnabled(false);
  btTovabbBM->setEnabled(false);
  betoltott_ = ut;
  lbAtalakitva->setVisible(b.atalakitva);
  btBajtra->setVisible(b.atalakitva);
}

// --- Window events ---------------------------------------------------------

bool TfmTalalo::eventFilter(QObject* o, QEvent* e) {
  // Enter in the name field opens the file even while the completion list
  // is up, which would otherwise take that Enter for itself.
  if (e->type() == QEvent::KeyPress && odBe && odBe->isVisible()) {
    const int k = static_cast<QKeyEvent*>(e)->key();
    for (QCompleter* c : odBe->findChildren<QCompleter*>()) {
      if (o != c->popup() || !c->popup()->isVisible() || (k != Qt::Key_Return && k != Qt::Key_Enter))
        continue;
      // A completion chosen in the list is the name; then the dialog opens.
      const QModelIndex i = c->popup()->currentIndex();
      if (i.isValid())
        if (auto* nev = qobject_cast<QLineEdit*>(c->widget())) nev->setText(c->pathFromIndex(i));
      c->popup()->hide();
      QMetaObject::invokeMethod(odBe, "accept");  // the dialog's own slot
      return true;
    }
  }
  if (e->type() == QEvent::Show && odBe && !odBe->isVisible()) {
    if (auto* w = qobject_cast<QWidget*>(o)) QMetaObject::invokeMethod(w, &QWidget::hide, Qt::QueuedConnection);
  }
  return QWidget::eventFilter(o, e);
}

void TfmTalalo::closeEvent(QCloseEvent* e) {
  if (!kilepes_) {
    kilepes_ = true;
    kerdezo->Befejez();
    emit kilepesKert();
  }
  e->accept();
}

void TfmTalalo::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  lbCim->setGeometry(0, 0, width(), lbCim->height());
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
