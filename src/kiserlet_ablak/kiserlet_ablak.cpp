// The experiment window's components and layout.
#include "kiserlet_ablak/kiserlet_ablak.h"

#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "kiserlet_ablak/futaskep_lap.h"
#include "kiserlet_ablak/verseny_lap.h"

namespace szk {

namespace {

// Sets the range before the value, so a start value outside [tol, ig] is clamped into it. The
// Latin-1 `nev` becomes the object name, so the widget can be looked up by name.
QSpinBox* Szammezo(QWidget* szulo, const char* nev, int tol, int ig, int ertek) {
  auto* s = new QSpinBox(szulo);
  s->setObjectName(QString::fromLatin1(nev));
  s->setRange(tol, ig);
  s->setValue(ertek);
  return s;
}

// A push button under `szulo`, with its Latin-1 `nev` as the object name.
QPushButton* Gomb(QWidget* szulo, const char* nev, const QString& felirat) {
  auto* b = new QPushButton(felirat, szulo);
  b->setObjectName(QString::fromLatin1(nev));
  return b;
}

// The variants' check boxes, in kValtozatok's order.
constexpr const char* kValtozatDoboz[kValtozatDb] = {"cbNaiv", "cbKmpTk", "cbHorspool", "cbBmTeljes"};

}  // namespace

// The parent is the source's KiserletSzulo, but Qt::Window makes this a separate top-level window
// that Qt still deletes along with that parent. With no source it has no parent. The constructor
// builds the widgets, lays them out, and sets tooltips, accessible names, tab order and
// connections. It then shows the empty state, since no run has finished yet.
KiserletAblak::KiserletAblak(KiserletForras* forras)
    : QWidget(forras ? forras->KiserletSzulo() : nullptr, Qt::Window), forras_(forras) {
  setObjectName(QStringLiteral("fmKiserlet"));
  setWindowTitle(tr("Kísérlet – Szövegkeresések"));
  setAttribute(Qt::WA_QuitOnClose, false);  // the program ends with its main window
  resize(800, 760);

  // Both ends of the length range start at 1 to 30. The two valueChanged handlers below keep sbTol
  // no greater than sbIg.
  sbTol = Szammezo(this, "sbTol", 1, kKiserletMaxHossz, 1);
  sbIg = Szammezo(this, "sbIg", 1, kKiserletMaxHossz, 30);
  sbMintak = Szammezo(this, "sbMintak", 1, kKiserletMaxMinta, 20);
  edMag = new QLineEdit(QStringLiteral("1"), this);
  edMag->setObjectName(QStringLiteral("edMag"));
  // The validator accepts 1 to 20 digits, and 20 digits can exceed 18446744073709551615. An empty
  // line is also accepted while editing. Indit therefore still checks toULongLong's success flag.
  edMag->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{1,20}")), edMag));
  edMag->setMaximumWidth(160);
  btInditas = Gomb(this, "btInditas", tr("&Indítás"));
  btMegse = Gomb(this, "btMegse", tr("&Mégse"));
  pbHaladas = new QProgressBar(this);
  pbHaladas->setObjectName(QStringLiteral("pbHaladas"));
  pbHaladas->setRange(0, 100);
  pbHaladas->setValue(0);
  lbAllapot = new QLabel(this);
  lbAllapot->setObjectName(QStringLiteral("lbAllapot"));
  lbAllapot->setWordWrap(true);

  // The chart is created without a parent; the QChartView built from it takes ownership of it.
  grafikon_ = new QChart;
  grafikon_->setTitle(tr("Hasonlítások szövegkarakterenként"));
  grafikon_->setLocalizeNumbers(true);
  // Axis numbers follow the source's locale, or the default locale when there is no source.
  grafikon_->setLocale(forras_ ? forras_->Szamai() : QLocale());
  grafikon_->legend()->setAlignment(Qt::AlignBottom);
  cvGrafikon = new QChartView(grafikon_, this);
  cvGrafikon->setObjectName(QStringLiteral("cvGrafikon"));
  cvGrafikon->setRenderHint(QPainter::Antialiasing);
  cvGrafikon->setMinimumHeight(300);

  twSzamok = new QTableWidget(this);  // its columns come with the run shown (Mutat)
  twSzamok->setObjectName(QStringLiteral("twSzamok"));
  twSzamok->setEditTriggers(QAbstractItemView::NoEditTriggers);
  twSzamok->verticalHeader()->hide();

  // These tooltips, kValtozatDoboz and cbValtozat_ are all indexed by the variant's integer value.
  // Their order must therefore match kValtozatok, and the values must run from 0 to kValtozatDb−1.
  const QString valtozatSugo[kValtozatDb] = {
      tr("Minden illesztést balról jobbra hasonlít, eltérésnél eggyel továbblép"),
      tr("A tankönyvi Knuth–Morris–Pratt: balról jobbra hasonlít, eltérésnél a prefixfüggvény "
         "szerint folytatja, a szövegben sosem lép vissza"),
      tr("Jobbról balra hasonlít, és az illesztés utolsó karaktere szerint ugrik"),
      tr("Boyer–Moore a rossz karakter és az erős jó szuffixum szabályával")};
  for (Valtozat v : kValtozatok) {
    auto* c = new QCheckBox(ValtozatFelirat(v), this);
    c->setObjectName(QString::fromLatin1(kValtozatDoboz[int(v)]));
    c->setToolTip(valtozatSugo[int(v)]);
    // Screen readers get the same text as the tooltip.
    c->setAccessibleDescription(c->toolTip());
    cbValtozat_[std::size_t(v)] = c;
  }

  cbSzovegek = new QComboBox(this);
  cbSzovegek->setObjectName(QStringLiteral("cbSzovegek"));
  // The item order must match the Keszlet enum (Felso, Veletlen, Magyar), because Indit switches
  // on currentIndex().
  cbSzovegek->addItems({tr("A felső szöveg"), tr("Véletlen szövegek (2–64 betű)"), tr("A példák magyar szövegei")});
  cbHosszak = new QComboBox(this);
  cbHosszak->setObjectName(QStringLiteral("cbHosszak"));
  // Index 1 means doubling lengths. Indit tests for index 1, and GombokAllapota enables the spin
  // boxes only at index 0.
  cbHosszak->addItems({tr("egyesével, a tartományban"), tr("duplázva: 2, 4 … 256")});
  cbNezet = new QComboBox(this);
  cbNezet->setObjectName(QStringLiteral("cbNezet"));
  // Index 1 shows the chart against the alphabet size. GrafikonAdat tests for that index.
  cbNezet->addItems({tr("Mintahossz szerint"), tr("Ábécéméret szerint")});
  cbValasztott = new QComboBox(this);
  cbValasztott->setObjectName(QStringLiteral("cbValasztott"));
  // Left empty here; NezetValasztek fills it for the current view.
  cbValasztott->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  lpFutasKep = new FutasKepLap(forras_, this);
  // The race page reads the seed when it calls this, not now. toULongLong without a flag returns 0
  // for an empty or too-large text.
  lpVerseny = new VersenyLap(forras_, [this] { return edMag->text().toULongLong(); }, this);

  btCsv = Gomb(this, "btCsv", tr("&CSV mentése…"));
  btPng = Gomb(this, "btPng", tr("&PNG mentése…"));
  btSvg = Gomb(this, "btSvg", tr("&SVG mentése…"));

  // Each buddy receives focus through its label's & letter, e.g. Alt+H moves to sbTol.
  auto* lbHossz = new QLabel(tr("Minta&hossz:"), this);
  lbHossz->setBuddy(sbTol);
  auto* lbIg = new QLabel(tr("–"), this);
  auto* lbMintak = new QLabel(tr("Minták hossza&nként:"), this);
  lbMintak->setBuddy(sbMintak);
  auto* lbMag = new QLabel(tr("M&ag:"), this);
  lbMag->setBuddy(edMag);
  auto* lbSzovegek = new QLabel(tr("S&zövegek:"), this);
  lbSzovegek->setBuddy(cbSzovegek);
  auto* lbHosszak = new QLabel(tr("H&osszak:"), this);
  lbHosszak->setBuddy(cbHosszak);
  auto* lbNezet = new QLabel(tr("&Vízszintesen:"), this);
  lbNezet->setBuddy(cbNezet);

  // The first row holds the run settings. The stretch pushes the Start and Cancel buttons to the
  // right edge.
  auto* sor1 = new QHBoxLayout;
  sor1->addWidget(lbHossz);
  sor1->addWidget(sbTol);
  sor1->addWidget(lbIg);
  sor1->addWidget(sbIg);
  sor1->addSpacing(12);
  sor1->addWidget(lbMintak);
  sor1->addWidget(sbMintak);
  sor1->addSpacing(12);
  sor1->addWidget(lbMag);
  sor1->addWidget(edMag);
  sor1->addStretch();
  sor1->addWidget(btInditas);
  sor1->addWidget(btMegse);
  auto* sorValtozat = new QHBoxLayout;
  sorValtozat->addWidget(new QLabel(tr("Tankönyvi változatok:"), this));
  for (QCheckBox* c : cbValtozat_) sorValtozat->addWidget(c);
  sorValtozat->addStretch();
  auto* sorKeszlet = new QHBoxLayout;
  sorKeszlet->addWidget(lbSzovegek);
  sorKeszlet->addWidget(cbSzovegek);
  sorKeszlet->addSpacing(12);
  sorKeszlet->addWidget(lbHosszak);
  sorKeszlet->addWidget(cbHosszak);
  sorKeszlet->addStretch();
  auto* sor2 = new QHBoxLayout;
  // The progress bar and status label share the row's width in a 1:2 ratio.
  sor2->addWidget(pbHaladas, 1);
  sor2->addWidget(lbAllapot, 2);
  // Chart above the table. Extra height is shared 3:1, starting at 460 and 170 pixels.
  auto* oszto = new QSplitter(Qt::Vertical, this);
  oszto->addWidget(cvGrafikon);
  oszto->addWidget(twSzamok);
  oszto->setStretchFactor(0, 3);
  oszto->setStretchFactor(1, 1);
  oszto->setSizes({460, 170});
  auto* grafikonLap = new QWidget(this);
  auto* sorNezet = new QHBoxLayout;
  sorNezet->addWidget(lbNezet);
  sorNezet->addWidget(cbNezet);
  sorNezet->addWidget(cbValasztott);
  sorNezet->addStretch();
  // The view choosers sit above the splitter on the chart's page. Only the top margin is kept, so
  // the page lines up with its tab.
  auto* g = new QVBoxLayout(grafikonLap);
  g->setContentsMargins(0, 4, 0, 0);
  g->addLayout(sorNezet);
  g->addWidget(oszto, 1);
  tbLapok = new QTabWidget(this);
  tbLapok->setObjectName(QStringLiteral("tbLapok"));
  tbLapok->addTab(grafikonLap, tr("Gra&fikon"));
  tbLapok->addTab(lpFutasKep, tr("A futás &képe"));
  tbLapok->addTab(lpVerseny, tr("Versen&y"));
  auto* sor3 = new QHBoxLayout;
  sor3->addWidget(btCsv);
  sor3->addWidget(btPng);
  sor3->addWidget(btSvg);
  sor3->addStretch();
  // Only the tabs are given stretch, so they take all extra window height.
  auto* f = new QVBoxLayout(this);
  f->addLayout(sor1);
  f->addLayout(sorValtozat);
  f->addLayout(sorKeszlet);
  f->addLayout(sor2);
  f->addWidget(tbLapok, 1);
  f->addLayout(sor3);

  // These tooltips must be set before the loop further down copies the buttons' tooltips into
  // their accessible descriptions.
  sbTol->setToolTip(tr("A legrövidebb kivágott minta hossza"));
  sbIg->setToolTip(tr("A leghosszabb kivágott minta hossza (legfeljebb 100)"));
  sbMintak->setToolTip(tr("Ennyi mintát vág ki hosszanként a szöveg véletlen helyeiről"));
  edMag->setToolTip(tr("A véletlen kezdőértéke: ugyanaz a mag ugyanazokat a mintákat vágja ki"));
  btInditas->setToolTip(tr("Mindkét keresést lefuttatja a felső szöveg minden kivágott mintájára"));
  btMegse->setToolTip(tr("Leállítja a futó kísérletet"));
  cbSzovegek->setToolTip(tr("Min fut a kísérlet: a felső szövegen, hat véletlen szövegen (2, 4 … 64 betűs "
                            "ábécé, 100 000 karakter, a mag szerint), vagy a beépített példák hosszabb magyar szövegein"));
  cbHosszak->setToolTip(tr("A mintahosszak a tartományból egyesével, vagy 2, 4, 8 … 256"));
  cbNezet->setToolTip(tr("Vízszintesen a mintahossz egy szövegre, vagy az ábécé mérete egy mintahosszra"));
  cbValasztott->setToolTip(tr("A grafikon szövege, illetve mintahossza"));
  btCsv->setToolTip(tr("A minták számai CSV-fájlba, a nyomkövető kiserlet parancsának alakjában"));
  btPng->setToolTip(tr("A grafikon vagy a futás képe PNG-képként"));
  btSvg->setToolTip(tr("A grafikon vagy a futás képe SVG-rajzként"));
  sbTol->setAccessibleName(tr("Legrövidebb mintahossz"));
  sbIg->setAccessibleName(tr("Leghosszabb mintahossz"));
  sbMintak->setAccessibleName(tr("Minták hosszanként"));
  edMag->setAccessibleName(tr("Mag"));
  pbHaladas->setAccessibleName(tr("Haladás"));
  lbAllapot->setAccessibleName(tr("Állapot"));
  cvGrafikon->setAccessibleName(tr("Grafikon"));
  twSzamok->setAccessibleName(tr("Számok"));
  cbSzovegek->setAccessibleName(tr("Szövegek"));
  cbNezet->setAccessibleName(tr("Vízszintesen"));
  cbValasztott->setAccessibleName(tr("Választott szöveg vagy mintahossz"));
  cbHosszak->setAccessibleName(tr("Mintahosszak"));
  for (QPushButton* b : {btInditas, btMegse, btCsv, btPng, btSvg}) {
    // The mnemonic marker and ellipsis are stripped, e.g. "&CSV mentése…" becomes the accessible
    // name "CSV mentése".
    b->setAccessibleName(b->text().remove(u'&').remove(u'…'));
    b->setAccessibleDescription(b->toolTip());
  }

  // Tab order: the settings, the variant boxes, the text choices, the run buttons, then the pages,
  // the view choosers, the table and the export buttons.
  setTabOrder(sbTol, sbIg);
  setTabOrder(sbIg, sbMintak);
  setTabOrder(sbMintak, edMag);
  setTabOrder(edMag, cbValtozat_.front());
  // Chains the variant boxes pairwise, in cbValtozat_ order.
  for (std::size_t i = 1; i < cbValtozat_.size(); ++i) setTabOrder(cbValtozat_[i - 1], cbValtozat_[i]);
  setTabOrder(cbValtozat_.back(), cbSzovegek);
  setTabOrder(cbSzovegek, cbHosszak);
  setTabOrder(cbHosszak, btInditas);
  setTabOrder(btInditas, btMegse);
  setTabOrder(btMegse, tbLapok);
  setTabOrder(tbLapok, cbNezet);
  setTabOrder(cbNezet, cbValasztott);
  setTabOrder(cbValasztott, twSzamok);
  setTabOrder(twSzamok, btCsv);
  setTabOrder(btCsv, btPng);
  setTabOrder(btPng, btSvg);

  connect(btInditas, &QPushButton::clicked, this, &KiserletAblak::Indit);
  connect(btMegse, &QPushButton::clicked, this, &KiserletAblak::Megszakit);
  // Raising sbTol above sbIg pushes sbIg up, e.g. sbTol 40 with sbIg 30 sets sbIg to 40. The other
  // handler then sees 40 ≤ 40 and does nothing, so the two never loop.
  connect(sbTol, &QSpinBox::valueChanged, this, [this](int v) {
    if (sbIg->value() < v) sbIg->setValue(v);
  });
  connect(sbIg, &QSpinBox::valueChanged, this, [this](int v) {
    if (sbTol->value() > v) sbTol->setValue(v);
  });
  // Switching the length mode enables or disables the range spin boxes.
  connect(cbHosszak, &QComboBox::currentIndexChanged, this, &KiserletAblak::GombokAllapota);
  // activated fires only on a user choice. Refilling cbValasztott programmatically does not
  // trigger it again, and Valaszt runs once the items fit the new view.
  connect(cbNezet, &QComboBox::activated, this, [this] {
    NezetValasztek();
    Valaszt();
  });
  connect(cbValasztott, &QComboBox::activated, this, &KiserletAblak::Valaszt);
  // The PNG and SVG buttons depend on the page shown and on whether that page has something to
  // export. These signals refresh them.
  connect(tbLapok, &QTabWidget::currentChanged, this, &KiserletAblak::GombokAllapota);
  connect(lpFutasKep, &FutasKepLap::rajzolva, this, &KiserletAblak::GombokAllapota);
  connect(lpVerseny, &VersenyLap::allapot, this, &KiserletAblak::GombokAllapota);
  connect(btCsv, &QPushButton::clicked, this,
          [this] { Ment(tr("CSV-fájl (*.csv)"), QStringLiteral(".csv"), &KiserletAblak::CsvMent); });
  // PNG and SVG: the page shown.
  connect(btPng, &QPushButton::clicked, this, [this] {
    // Picks the export by the page shown. Any page other than the run's picture or the race gets
    // the chart.
    const QWidget* lap = tbLapok->currentWidget();
    Ment(tr("PNG-kép (*.png)"), QStringLiteral(".png"),
         lap == lpFutasKep  ? &KiserletAblak::KepPngMent
         : lap == lpVerseny ? &KiserletAblak::VersenyPngMent
                            : &KiserletAblak::PngMent);
  });
  connect(btSvg, &QPushButton::clicked, this, [this] {
    const QWidget* lap = tbLapok->currentWidget();
    Ment(tr("SVG-rajz (*.svg)"), QStringLiteral(".svg"),
         lap == lpFutasKep  ? &KiserletAblak::KepSvgMent
         : lap == lpVerseny ? &KiserletAblak::VersenySvgMent
                            : &KiserletAblak::SvgMent);
  });
  // Closing the program closes this window first, which stops the workers.
  if (forras_) forras_->KilepeskorBezar(this);

  // Nothing has run yet, so Mutat shows an empty chart and table. GombokAllapota leaves only Start
  // and the settings enabled.
  NezetValasztek();
  Mutat();
  GombokAllapota();
}

}  // namespace szk

// The module's entry point (kiserlet_ablak/forras.h).
extern "C" Q_DECL_EXPORT QWidget* szk_kiserlet_ablak_2(szk::KiserletForras* forras) {
  // The window is parented as the constructor's parent allows. With a null source, nothing owns it
  // but the caller.
  return new szk::KiserletAblak(forras);
}
