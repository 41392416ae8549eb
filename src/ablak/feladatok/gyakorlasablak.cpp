/*
 * Runs the practice window and the button that makes it on first use. Celok loads a goal list and
 * resets the scores in pontok_, which runs parallel to celok_ and to the list rows. Choosing a row
 * shows the goal; Ellenorzes encodes the pattern, checks the goal, updates that goal's score,
 * emits probalkozas for the result file and shows the counts. Frissit redraws the marks and
 * totals, and FeladatokFrissit adds the main window's exercise scores through the hooks. Osszegzes
 * builds the text that Masolas copies and Mentes writes.
 */
#include "ablak/feladatok/gyakorlasablak.h"

#include <QClipboard>
#include <QEvent>
#include <QFileDialog>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "ablak/alap/alkalmazas.h"
#include "ablak/alap/elemek.h"
#include "ablak/feladatok/gyakorlasszoveg.h"
#include "ablak/mezok/memo.h"
#include "szovegbe/kodlap.h"
#include "szovegbe/fajlnev.h"
#include "szovegbe/mentes.h"

namespace szk {
namespace {

// The main window's texts, in its own translation context.
struct Foablak {
  // Gives Foablak a static tr in the "szk::TfmTalalo" context, so the button's texts are
  // translated with the main window's rather than GyakorlasGomb's.
  Q_DECLARE_TR_FUNCTIONS(szk::TfmTalalo)
};

// A text shown on one line: its breaks and hyphens named as the panel does.
QString EgySorban(const std::string& b) {
  QString s = Dekodol(QByteArrayView(b));
  // CR and LF become visible marks, so a text with line breaks fits on one line in the summary and
  // in the result file.
  s.replace(QStringLiteral("\r"), QStringLiteral("⟨CR⟩"));
  s.replace(QStringLiteral("\n"), QStringLiteral("⟨LF⟩"));
  return s;
}

}  // namespace

GyakorlasAblak::GyakorlasAblak(QWidget* szulo) : QWidget(szulo, Qt::Window) {
  setObjectName(QStringLiteral("fmGyakorlas"));
  setWindowTitle(tr("Gyakorlás – Szövegkeresések"));
  // A window of its own closes on Escape, as a dialog does.
  auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  // Only while this window is the active one.
  esc->setContext(Qt::WindowShortcut);
  connect(esc, &QShortcut::activated, this, &QWidget::close);

  lwCelok = new QListWidget(this);
  lwCelok->setObjectName(QStringLiteral("lwCelok"));
  lwCelok->setAccessibleName(tr("Célok"));
  lwCelok->setWordWrap(true);
  lbCel = new QLabel(this);
  lbCel->setObjectName(QStringLiteral("lbCel"));
  lbCel->setWordWrap(true);
  lbCel->setTextFormat(Qt::PlainText);

  edMinta = new QLineEdit(this);
  edMinta->setObjectName(QStringLiteral("edGyMinta"));
  edMinta->setAccessibleName(tr("Minta"));
  edMinta->setMaxLength(kMaxMinta);
  // Only what the code page has, as in the main window's pattern field.
  connect(edMinta, &QLineEdit::textEdited, this, [this](const QString& s) {
    // textEdited is not emitted by setText, so writing the cleaned text back does not run this
    // slot again.
    const QString t = Tisztit(s);
    if (t != s) edMinta->setText(t);
  });
  mmSzoveg = new Memo(this);
  mmSzoveg->setObjectName(QStringLiteral("mmGySzoveg"));
  mmSzoveg->setAccessibleName(tr("Szöveg"));
  btAtvetel = new QPushButton(tr("A főablakból"), this);
  btAtvetel->setObjectName(QStringLiteral("btAtvetel"));
  btAtvetel->setToolTip(tr("A főablak mintája és felső szövege"));
  btEllenorzes = new QPushButton(tr("&Ellenőrzés"), this);
  btEllenorzes->setObjectName(QStringLiteral("btEllenorzes"));
  btEllenorzes->setToolTip(tr("Mindkét keresés lefut a mintával és a szöveggel, láthatatlanul"));

  lbEredmeny = new QLabel(this);
  lbEredmeny->setObjectName(QStringLiteral("lbEredmeny"));
  lbEredmeny->setWordWrap(true);
  lbEredmeny->setTextFormat(Qt::PlainText);
  lbEredmeny->setTextInteractionFlags(Qt::TextSelectableByMouse);
  mmReszletek = new QPlainTextEdit(this);
  mmReszletek->setObjectName(QStringLiteral("mmReszletek"));
  mmReszletek->setAccessibleName(tr("Hasonlítások illesztésenként"));
  mmReszletek->setReadOnly(true);
  mmReszletek->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));

  lbPont = new QLabel(this);
  lbPont->setObjectName(QStringLiteral("lbPont"));
  lbFeladatok = new QLabel(this);
  lbFeladatok->setObjectName(QStringLiteral("lbFeladatok"));
  lbFeladatok->setTextFormat(Qt::PlainText);
  lbFeladatok->setWordWrap(true);
  lbFeladatok->setTextInteractionFlags(Qt::TextSelectableByMouse);
  lbFeladatok->setAccessibleName(tr("Pontszámok feladatonként"));
  btNullazas = new QPushButton(tr("&Nullázás"), this);
  btNullazas->setObjectName(QStringLiteral("btGyNullazas"));
  btNullazas->setToolTip(tr("Minden cél pontszáma újra nulla"));
  btMasolas = new QPushButton(tr("Ö&sszegzés másolása"), this);
  btMasolas->setObjectName(QStringLiteral("btMasolas"));
  btMentes = new QPushButton(tr("Összegzés men&tése…"), this);
  btMentes->setObjectName(QStringLiteral("btGyMentes"));
  btTanulo = new QPushButton(tr("Tan&uló…"), this);
  btTanulo->setObjectName(QStringLiteral("btTanulo"));
  btTanulo->setToolTip(tr("A tanuló neve és azonosítója az eredményfájlban"));
  btEredmenyMappa = new QPushButton(tr("Eredmények ma&ppája…"), this);
  btEredmenyMappa->setObjectName(QStringLiteral("btEredmenyMappa"));
  btEredmenyMappa->setToolTip(tr("Ahová az eredményfájl kerül (alapból a lecke mappája)"));
  btOsztaly = new QPushButton(tr("Osztály &eredményei…"), this);
  btOsztaly->setObjectName(QStringLiteral("btOsztaly"));
  btOsztaly->setToolTip(tr("Egy mappa eredményfájljai egy táblázatban, a gyakori tévedésekkel"));

  auto* racs = new QGridLayout(this);
  racs->addWidget(new QLabel(tr("Célok:"), this), 0, 0);
  racs->addWidget(lwCelok, 1, 0, 5, 1);
  racs->addWidget(lbFeladatok, 6, 0, Qt::AlignTop);
  lbEredmeny->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
  racs->addWidget(lbCel, 0, 1, 1, 3);
  auto* mintaSor = new QHBoxLayout;
  auto* lbM = new QLabel(tr("&Minta:"), this);
  lbM->setBuddy(edMinta);
  mintaSor->addWidget(lbM);
  mintaSor->addWidget(edMinta, 1);
  mintaSor->addWidget(btAtvetel);
  racs->addLayout(mintaSor, 1, 1, 1, 3);
  auto* lbSz = new QLabel(tr("S&zöveg:"), this);
  lbSz->setBuddy(mmSzoveg);
  racs->addWidget(lbSz, 2, 1, 1, 3);
  racs->addWidget(mmSzoveg, 3, 1, 1, 3);
  auto* ellenorzesSor = new QHBoxLayout;
  ellenorzesSor->addWidget(btEllenorzes);
  ellenorzesSor->addStretch(1);
  racs->addLayout(ellenorzesSor, 4, 1, 1, 3);
  racs->addWidget(lbEredmeny, 5, 1, 1, 3);
  racs->addWidget(mmReszletek, 6, 1, 1, 3);
  auto* alsoSor = new QHBoxLayout;
  alsoSor->addWidget(lbPont, 1);
  alsoSor->addWidget(btNullazas);
  alsoSor->addWidget(btMasolas);
  alsoSor->addWidget(btMentes);
  racs->addLayout(alsoSor, 7, 0, 1, 4);
  auto* osztalySor = new QHBoxLayout;
  osztalySor->addWidget(btTanulo);
  osztalySor->addWidget(btEredmenyMappa);
  osztalySor->addStretch(1);
  osztalySor->addWidget(btOsztaly);
  racs->addLayout(osztalySor, 8, 0, 1, 4);
  racs->setColumnStretch(0, 2);
  racs->setColumnStretch(1, 3);
  racs->setRowStretch(3, 1);
  racs->setRowStretch(6, 2);
  resize(820, 600);

  connect(lwCelok, &QListWidget::currentRowChanged, this, &GyakorlasAblak::CelValasztva);
  connect(btEllenorzes, &QPushButton::clicked, this, &GyakorlasAblak::Ellenorzes);
  connect(btNullazas, &QPushButton::clicked, this, &GyakorlasAblak::Nullazas);
  connect(btMasolas, &QPushButton::clicked, this, &GyakorlasAblak::Masolas);
  connect(btMentes, &QPushButton::clicked, this, &GyakorlasAblak::Mentes);

  // Built-in goals at first; GyakorlasGomb may replace them with Celok.
  Celok(BeepitettCelok());
}

void GyakorlasAblak::Celok(std::vector<CelLeiras> celok) {
  // The check comes before any change, so when it throws, the list and the scores are left as they
  // were.
  CelokEllenoriz(celok);
  celok_ = std::move(celok);
  // Frissit and Ellenorzes index pontok_ by goal, so it must stay the same size as celok_.
  pontok_.assign(celok_.size(), Pont{});
  lwCelok->clear();
  // Blank rows; Frissit writes their texts.
  for (std::size_t i = 0; i < celok_.size(); ++i) lwCelok->addItem(QString());
  Frissit();
  // The row moves from -1 to 0, which fires currentRowChanged, so the first goal is shown through
  // CelValasztva.
  if (!celok_.empty()) lwCelok->setCurrentRow(0);
}

void GyakorlasAblak::Kitolt(const QString& minta, const std::string& szoveg) {
  edMinta->setText(minta);
  mmSzoveg->SzovegBeallit(szoveg);
}

void GyakorlasAblak::CelValasztva(int i) {
  // -1 arrives when the list is cleared or empty.
  if (i < 0 || std::size_t(i) >= celok_.size()) return;
  const CelLeiras& c = celok_[std::size_t(i)];
  lbCel->setText(CelSzoveg(c));
  // The timer runs from the moment the goal is chosen.
  ido_.start();
  // A goal that fixes its pattern puts it in the field.
  if (c.minta) edMinta->setText(Dekodol(QByteArrayView(*c.minta)));
  lbEredmeny->clear();
  mmReszletek->clear();
}

void GyakorlasAblak::Ellenorzes() {
  const int i = lwCelok->currentRow();
  if (i < 0 || std::size_t(i) >= celok_.size()) return;
  const CelLeiras& c = celok_[std::size_t(i)];
  // The field's text is converted to code-page bytes, since the check runs on bytes, as the text
  // pane already gives them.
  const QByteArray minta = Kodol(edMinta->text());
  const std::string szoveg = mmSzoveg->Bajtok();
  const CelEredmeny e = Ellenoriz(c, minta.toStdString(), szoveg);
  Pont& p = pontok_[std::size_t(i)];
  ++p.probalkozas;
  if (e.teljesult) {
    ++p.teljesult;
    // Only a successful check replaces the remembered input that the summary shows.
    p.minta = edMinta->text();
    p.szoveg = EgySorban(szoveg);
  }
  lbEredmeny->setText(EredmenySor(c, e));
  std::optional<Panel> kereses;
  // A goal tied to one search records that panel; a goal for both records none.
  if (c.kereses != CelKereses::Mindketto) kereses = c.kereses == CelKereses::KMP ? Panel::KMP : Panel::BM;
  // One attempt, worth 1 when met and 0 otherwise; the elapsed milliseconds become seconds, so
  // 2500 gives 2.5.
  emit probalkozas({FeladatFajta::Cel, kereses, e.teljesult ? 1 : 0, 1, 0, double(ido_.elapsed()) / 1000,
                    {{lbCel->text(), edMinta->text() + QStringLiteral(" / ") + EgySorban(szoveg), QString(),
                      e.teljesult, {}}}});
  // The next attempt is timed from this check.
  ido_.start();
  // The counts first, then how they came about; the pane scrolls, so
  // nothing is cut at any size or language.
  mmReszletek->setPlainText(SzamokSzoveg(e.futas) + QStringLiteral("\n\n") +
                            ReszletSzoveg(e.futas));
  Frissit();
}

void GyakorlasAblak::Nullazas() {
  pontok_.assign(celok_.size(), Pont{});
  // Resets the main window's exercises too, when the hook is set.
  if (feladatNullazas) feladatNullazas();
  Frissit();
}

bool GyakorlasAblak::event(QEvent* e) {
  // Answers given in the main window meanwhile show on coming back.
  if (e->type() == QEvent::WindowActivate || e->type() == QEvent::Show) FeladatokFrissit();
  return QWidget::event(e);
}

void GyakorlasAblak::FeladatokFrissit() {
  // Without the hook the label is hidden.
  lbFeladatok->setVisible(bool(feladatPontok));
  // The totals line is read from lbPont, so Frissit must set it before calling this.
  if (feladatPontok) lbFeladatok->setText(FeladatPontSzoveg(feladatPontok(), lbPont->text()));
}

void GyakorlasAblak::Frissit() {
  int teljesitett = 0, probak = 0;
  for (std::size_t i = 0; i < celok_.size(); ++i) {
    const Pont& p = pontok_[i];
    // A goal counts once however often it is met: met 3 times adds 1.
    teljesitett += p.teljesult > 0;
    probak += p.probalkozas;
    const QString jel = p.teljesult > 0 ? QStringLiteral("✔ ") : QStringLiteral("   ");
    // The first line of the goal's text, then met/attempts, for example "✔ … (2/5)". Unmet goals
    // get spaces instead of the mark, so the texts stay aligned.
    lwCelok->item(int(i))->setText(jel + CelSzoveg(celok_[i]).section(u'\n', 0, 0) +
                                   tr(" (%1/%2)").arg(p.teljesult).arg(p.probalkozas));
  }
  lbPont->setText(tr("Teljesített célok: %1 / %2, ellenőrzések: %3")
                      .arg(teljesitett)
                      .arg(celok_.size())
                      .arg(probak));
  FeladatokFrissit();
}

QString GyakorlasAblak::Osszegzes() const {
  QStringList sorok{tr("Szövegkeresések – gyakorlás"), lbPont->text(), QString()};
  // Every kind first, then the goals one by one.
  if (feladatPontok) sorok << FeladatPontSzoveg(feladatPontok(), lbPont->text()) << QString();
  for (std::size_t i = 0; i < celok_.size(); ++i) {
    const Pont& p = pontok_[i];
    // Goals are numbered from 1, and a goal's multi-line text is joined onto one line.
    sorok << tr("%1. [%2] %3").arg(i + 1).arg(QString::fromStdString(celok_[i].azonosito),
                                              CelSzoveg(celok_[i]).replace(u'\n', u' '));
    sorok << tr("   teljesült %1-szer %2 ellenőrzésből").arg(p.teljesult).arg(p.probalkozas);
    if (p.teljesult > 0)
      sorok << tr("   utoljára: minta „%1”, szöveg „%2”").arg(p.minta, p.szoveg);
  }
  // The text ends with a newline, so a saved file's last line is complete.
  return sorok.join(u'\n') + u'\n';
}

void GyakorlasAblak::Masolas() { QGuiApplication::clipboard()->setText(Osszegzes()); }

void GyakorlasAblak::Mentes() {
  std::optional<QString> ut;
  if (mentesHelyett) {
    // A hook that returns nullopt or an empty path saves nothing.
    ut = mentesHelyett();
  } else {
    // The extension is the dialog's, so that its overwrite question names
    // the file that will be written.
    QFileDialog d(this, tr("Összegzés mentése"), tr("gyakorlas.txt"), tr("Szövegfájl (*.txt)"));
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setAcceptMode(QFileDialog::AcceptSave);
    // The suffix is added inside the dialog, so "jegyzet" becomes "jegyzet.txt" before the
    // overwrite question is asked.
    d.setDefaultSuffix(QStringLiteral("txt"));
    if (d.exec() == QDialog::Accepted && !d.selectedFiles().isEmpty()) ut = d.selectedFiles().constFirst();
  }
  if (!ut || ut->isEmpty()) return;
  try {
    FajltIr(*ut, Osszegzes().toUtf8());
  } catch (const MentesiHiba& h) {
    // A failed write is reported with the file's name and the reason; nothing is returned or
    // thrown.
    HibaJelentes(tr("Az összegzés nem menthető (%1): %2").arg(FajlnevMutat(*ut), h.miert()));
  }
}

// --- The button -------------------------------------------------------------

GyakorlasGomb::GyakorlasGomb(QWidget* ablak, const QLineEdit& minta, const Memo& felso)
    : QObject(ablak), szulo_(ablak), minta_(minta), felso_(felso) {
  // The title row's left corner is free; the pattern row is full.
  btGyakorlas = Gomb(ablak, "btGyakorlas", Foablak::tr("&Gyakorlás"), 10, 4, 90, 22);
  btGyakorlas->setToolTip(Foablak::tr("Célok, amelyeket egy jól választott mintával és "
                                      "szöveggel teljesíthet"));
  connect(btGyakorlas, &QPushButton::clicked, this, &GyakorlasGomb::Megnyit);
  setObjectName(QStringLiteral("gyakorlas"));
}

// Built-in goals first, then the lesson's, which is the order the list shows.
std::vector<CelLeiras> GyakorlasGomb::Osszes() const {
  std::vector<CelLeiras> v = BeepitettCelok();
  v.insert(v.end(), lecke_.begin(), lecke_.end());
  return v;
}

void GyakorlasGomb::LeckeCeljai(std::vector<CelLeiras> celok) {
  // An equal list returns before anything changes, so the window keeps its scores; any other list
  // reaches Celok, which resets them.
  if (celok == lecke_) return;  // the same goals keep their scores
  // The old list is kept so that, when the combined check throws, it can be restored before the
  // exception goes on.
  std::vector<CelLeiras> regi = std::move(lecke_);
  lecke_ = std::move(celok);
  try {
    CelokEllenoriz(Osszes());
  } catch (...) {
    lecke_ = std::move(regi);
    throw;
  }
  // Without a window yet, Megnyit loads lecke_ when it makes the window.
  if (ablak_) ablak_->Celok(Osszes());
}

void GyakorlasGomb::Megnyit() {
  // Made only once. The hooks are copied at this point, so setting feladatPontok or
  // feladatNullazas afterwards does not reach the window.
  if (!ablak_) {
    ablak_ = new GyakorlasAblak(szulo_);
    ablak_->feladatPontok = feladatPontok;
    ablak_->feladatNullazas = feladatNullazas;
    if (keszult) keszult(*ablak_);
    // With no lesson goals, the constructor's built-in list stays, so nothing is reset.
    if (!lecke_.empty()) ablak_->Celok(Osszes());
    // Reads the main window's pattern and upper pane at click time; it runs once when the window
    // is made, and later openings do not fill the window again.
    const auto atvesz = [this] { ablak_->Kitolt(minta_.text(), felso_.Bajtok()); };
    connect(ablak_->btAtvetel, &QPushButton::clicked, ablak_, atvesz);
    atvesz();
  }
  // Every call brings the window to the front, whether it was just made or already open.
  ablak_->show();
  ablak_->raise();
  ablak_->activateWindow();
}

}  // namespace szk
