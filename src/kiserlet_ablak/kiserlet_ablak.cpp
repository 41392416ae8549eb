#include "kiserlet_ablak/kiserlet_ablak.h"

#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QSplitter>
#include <QSvgGenerator>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>


namespace szk {

namespace {

QSpinBox* Szammezo(QWidget* szulo, const char* nev, int tol, int ig, int ertek) {
  auto* s = new QSpinBox(szulo);
  s->setObjectName(QString::fromLatin1(nev));
  s->setRange(tol, ig);
  s->setValue(ertek);
  return s;
}

QPushButton* Gomb(QWidget* szulo, const char* nev, const QString& felirat) {
  auto* b = new QPushButton(felirat, szulo);
  b->setObjectName(QString::fromLatin1(nev));
  return b;
}

// The variants' check boxes, in kValtozatok's order.
constexpr const char* kValtozatDoboz[kValtozatDb] = {"cbNaiv", "cbKmpTk", "cbHorspool", "cbBmTeljes"};

}  // namespace

KiserletAblak::KiserletAblak(KiserletForras* forras)
    : QWidget(forras ? forras->KiserletSzulo() : nullptr, Qt::Window), forras_(forras) {
  setObjectName(QStringLiteral("fmKiserlet"));
  setWindowTitle(tr("Kísérlet – Szövegkeresések"));
  setAttribute(Qt::WA_QuitOnClose, false);  // the program ends with its main window
  resize(800, 760);

  sbTol = Szammezo(this, "sbTol", 1, kKiserletMaxHossz, 1);
  sbIg = Szammezo(this, "sbIg", 1, kKiserletMaxHossz, 30);
  sbMintak = Szammezo(this, "sbMintak", 1, kKiserletMaxMinta, 20);
  edMag = new QLineEdit(QStringLiteral("1"), this);
  edMag->setObjectName(QStringLiteral("edMag"));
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

  grafikon_ = new QChart;
  grafikon_->setTitle(tr("Hasonlítások szövegkarakterenként"));
  grafikon_->setLocalizeNumbers(true);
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
    c->setAccessibleDescription(c->toolTip());
    cbValtozat_[std::size_t(v)] = c;
  }

  btCsv = Gomb(this, "btCsv", tr("&CSV mentése…"));
  btPng = Gomb(this, "btPng", tr("&PNG mentése…"));
  btSvg = Gomb(this, "btSvg", tr("&SVG mentése…"));

  auto* lbHossz = new QLabel(tr("Minta&hossz:"), this);
  lbHossz->setBuddy(sbTol);
  auto* lbIg = new QLabel(tr("–"), this);
  auto* lbMintak = new QLabel(tr("Minták hossza&nként:"), this);
  lbMintak->setBuddy(sbMintak);
  auto* lbMag = new QLabel(tr("M&ag:"), this);
  lbMag->setBuddy(edMag);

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
  auto* sor2 = new QHBoxLayout;
  sor2->addWidget(pbHaladas, 1);
  sor2->addWidget(lbAllapot, 2);
  auto* oszto = new QSplitter(Qt::Vertical, this);
  oszto->addWidget(cvGrafikon);
  oszto->addWidget(twSzamok);
  oszto->setStretchFactor(0, 3);
  oszto->setStretchFactor(1, 1);
  oszto->setSizes({460, 170});
  auto* sor3 = new QHBoxLayout;
  sor3->addWidget(btCsv);
  sor3->addWidget(btPng);
  sor3->addWidget(btSvg);
  sor3->addStretch();
  auto* f = new QVBoxLayout(this);
  f->addLayout(sor1);
  f->addLayout(sorValtozat);
  f->addLayout(sor2);
  f->addWidget(oszto, 1);
  f->addLayout(sor3);

  sbTol->setToolTip(tr("A legrövidebb kivágott minta hossza"));
  sbIg->setToolTip(tr("A leghosszabb kivágott minta hossza (legfeljebb 100)"));
  sbMintak->setToolTip(tr("Ennyi mintát vág ki hosszanként a szöveg véletlen helyeiről"));
  edMag->setToolTip(tr("A véletlen kezdőértéke: ugyanaz a mag ugyanazokat a mintákat vágja ki"));
  btInditas->setToolTip(tr("Mindkét keresést lefuttatja a felső szöveg minden kivágott mintájára"));
  btMegse->setToolTip(tr("Leállítja a futó kísérletet"));
  btCsv->setToolTip(tr("A minták számai CSV-fájlba, a nyomkövető kiserlet parancsának alakjában"));
  btPng->setToolTip(tr("A grafikon PNG-képként"));
  btSvg->setToolTip(tr("A grafikon SVG-rajzként"));
  sbTol->setAccessibleName(tr("Legrövidebb mintahossz"));
  sbIg->setAccessibleName(tr("Leghosszabb mintahossz"));
  sbMintak->setAccessibleName(tr("Minták hosszanként"));
  edMag->setAccessibleName(tr("Mag"));
  pbHaladas->setAccessibleName(tr("Haladás"));
  lbAllapot->setAccessibleName(tr("Állapot"));
  cvGrafikon->setAccessibleName(tr("Grafikon"));
  twSzamok->setAccessibleName(tr("Számok"));
  for (QPushButton* b : {btInditas, btMegse, btCsv, btPng, btSvg}) {
    b->setAccessibleName(b->text().remove(u'&').remove(u'…'));
    b->setAccessibleDescription(b->toolTip());
  }

  setTabOrder(sbTol, sbIg);
  setTabOrder(sbIg, sbMintak);
  setTabOrder(sbMintak, edMag);
  setTabOrder(edMag, cbValtozat_.front());
  for (std::size_t i = 1; i < cbValtozat_.size(); ++i) setTabOrder(cbValtozat_[i - 1], cbValtozat_[i]);
  setTabOrder(cbValtozat_.back(), btInditas);
  setTabOrder(btInditas, btMegse);
  setTabOrder(btMegse, twSzamok);
  setTabOrder(twSzamok, btCsv);
  setTabOrder(btCsv, btPng);
  setTabOrder(btPng, btSvg);

  connect(btInditas, &QPushButton::clicked, this, &KiserletAblak::Indit);
  connect(btMegse, &QPushButton::clicked, this, &KiserletAblak::Megszakit);
  connect(sbTol, &QSpinBox::valueChanged, this, [this](int v) {
    if (sbIg->value() < v) sbIg->setValue(v);
  });
  connect(sbIg, &QSpinBox::valueChanged, this, [this](int v) {
    if (sbTol->value() > v) sbTol->setValue(v);
  });
  connect(btCsv, &QPushButton::clicked, this,
          [this] { Ment(tr("CSV-fájl (*.csv)"), QStringLiteral(".csv"), &KiserletAblak::CsvMent); });
  connect(btPng, &QPushButton::clicked, this,
          [this] { Ment(tr("PNG-kép (*.png)"), QStringLiteral(".png"), &KiserletAblak::PngMent); });
  connect(btSvg, &QPushButton::clicked, this,
          [this] { Ment(tr("SVG-rajz (*.svg)"), QStringLiteral(".svg"), &KiserletAblak::SvgMent); });
  // Closing the program closes this window first, which stops the workers.
  if (forras_) forras_->KilepeskorBezar(this);

  Mutat();
  GombokAllapota();
}

KiserletAblak::~KiserletAblak() { Megszakit(); }

void KiserletAblak::Indit() {
  if (Fut()) return;
  KiserletBeallitas b;
  b.minHossz = sbTol->value();
  b.maxHossz = sbIg->value();
  b.mintak = sbMintak->value();
  bool jo = false;
  b.mag = edMag->text().toULongLong(&jo);
  if (!jo) {
    lbAllapot->setText(tr("A mag 0 és 18446744073709551615 közötti egész szám legyen."));
    return;
  }
  b.szalak = szalak_;
  for (Valtozat v : kValtozatok)
    if (cbValtozat_[std::size_t(v)]->isChecked()) b.valtozatok |= ValtozatBit(v);
  futoValtozatok_ = b.valtozatok;
  fut_ = forras_ ? forras_->FelsoSzoveg() : std::make_shared<const std::string>();
  megszakit_ = false;
  szazalek_ = -1;
  const std::uint64_t futas = ++futas_;
  pbHaladas->setValue(0);
  lbAllapot->setText(tr("Fut…"));
  // The run's own thread: it starts the workers and waits for them, so that
  // this window's thread never does.
  szal_ = std::thread([this, b, futas, kep = fut_] {
    KiserletEredmeny e;
    std::string hiba;  // translated on this window's thread
    try {
      e = Kiserlet(kep, b, &megszakit_, [this, futas](std::size_t kesz, std::size_t osszes) {
        const int sz = int(kesz * 100 / osszes);
        if (sz == szazalek_) return;
        szazalek_ = sz;
        QMetaObject::invokeMethod(
            this, [this, futas, kesz, osszes] { Halad(futas, qint64(kesz), qint64(osszes)); },
            Qt::QueuedConnection);
      });
    } catch (const std::exception& x) {
      hiba = x.what();
    }
    auto eredmeny = std::make_shared<KiserletEredmeny>(std::move(e));
    QMetaObject::invokeMethod(
        this, [this, futas, eredmeny, hiba] { Befejez(futas, std::move(*eredmeny), hiba); },
        Qt::QueuedConnection);
  });
  GombokAllapota();
}

void KiserletAblak::Megszakit() {
  if (!Fut()) return;
  megszakit_ = true;
  szal_.join();
  // Its report is still queued; it shows the rows finished so far.
  GombokAllapota();
}

void KiserletAblak::Halad(std::uint64_t futas, qint64 kesz, qint64 osszes) {
  if (futas != futas_ || !Fut()) return;
  pbHaladas->setValue(int(kesz * 100 / std::max<qint64>(1, osszes)));
  lbAllapot->setText(tr("%1 / %2 minta kész").arg(kesz).arg(osszes));
}

void KiserletAblak::Befejez(std::uint64_t futas, KiserletEredmeny e, std::string hiba) {
  if (futas != futas_) return;
  if (szal_.joinable()) szal_.join();  // it has posted this and is returning
  eredmeny_ = std::move(e);
  kesz_ = std::move(fut_);
  fut_.reset();
  mutatott_ = futoValtozatok_;
  QStringList allapot;
  if (!hiba.empty()) {
    allapot << tr("Hiba: %1").arg(forras_ ? forras_->KeresesiUzenet(hiba.c_str())
                                          : QString::fromStdString(hiba));
  } else if (eredmeny_.megszakitva) {
    allapot << tr("Megszakítva: %n minta kész.", nullptr, int(eredmeny_.sorok.size()));
  } else {
    pbHaladas->setValue(100);
    //: %1 the patterns, %2 the text characters, each counted.
    allapot << tr("Kész: %1, %2.")
                   .arg(tr("%n minta", nullptr, int(eredmeny_.sorok.size())),
                        tr("%n szövegkarakter", nullptr, int(kesz_->size())));
  }
  if (!eredmeny_.kihagyott.empty()) {
    const auto tol = eredmeny_.kihagyott.front(), ig = eredmeny_.kihagyott.back();
    allapot << (tol == ig ? tr("A(z) %1 hosszú minta kimaradt: a szöveg rövidebb.").arg(tol)
                          : tr("A(z) %1–%2 hosszú minták kimaradtak: a szöveg rövidebb.")
                                .arg(tol)
                                .arg(ig));
  }
  lbAllapot->setText(allapot.join(u' '));
  Mutat();
  GombokAllapota();
  emit vege();
}

void KiserletAblak::GombokAllapota() {
  const bool fut = Fut();
  btInditas->setEnabled(!fut);
  btMegse->setEnabled(fut);
  for (QWidget* w : std::initializer_list<QWidget*>{sbTol, sbIg, sbMintak, edMag}) w->setEnabled(!fut);
  for (QCheckBox* c : cbValtozat_) c->setEnabled(!fut);
  const bool van = !fut && kesz_ && !eredmeny_.sorok.empty();
  for (QPushButton* b : {btCsv, btPng, btSvg}) b->setEnabled(van);
}

bool KiserletAblak::CsvMent(const QString& ut) const {
  if (!kesz_) return false;
  const std::string csv = KiserletCsv(*kesz_, eredmeny_.sorok, mutatott_);
  QFile f(ut);
  return f.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
         f.write(csv.data(), qint64(csv.size())) == qint64(csv.size()) && f.flush();
}

bool KiserletAblak::PngMent(const QString& ut) const { return cvGrafikon->grab().save(ut, "PNG"); }

bool KiserletAblak::SvgMent(const QString& ut) const {
  QSvgGenerator svg;
  svg.setFileName(ut);
  svg.setSize(cvGrafikon->size());
  svg.setViewBox(cvGrafikon->rect());
  svg.setTitle(tr("Hasonlítások szövegkarakterenként"));
  QPainter p;
  if (!p.begin(&svg)) return false;
  // The scene's items drawn straight into the drawing: a render of the view
  // widget would go through its paint event, whose text the generator can
  // lose once the chart has been laid out.
  cvGrafikon->scene()->render(&p, QRectF(cvGrafikon->rect()),
                              cvGrafikon->mapToScene(cvGrafikon->viewport()->rect()).boundingRect());
  return p.end() && QFile::exists(ut);
}

void KiserletAblak::Ment(const QString& szuro, const QString& kiterjesztes,
                         bool (KiserletAblak::*ment)(const QString&) const) {
  QString ut = mentesHelyett ? mentesHelyett(szuro)
                             : QFileDialog::getSaveFileName(this, tr("Mentés"), QString(), szuro);
  if (ut.isEmpty()) return;
  if (QFileInfo(ut).suffix().isEmpty()) ut += kiterjesztes;
  if (!(this->*ment)(ut))
    QMessageBox::warning(this, windowTitle(), tr("A mentés sikertelen: %1").arg(ut));
}

void KiserletAblak::closeEvent(QCloseEvent* e) {
  Megszakit();
  e->accept();
}

}  // namespace szk

// The module's entry point (kiserlet_ablak/forras.h).
extern "C" Q_DECL_EXPORT QWidget* szk_kiserlet_ablak_1(szk::KiserletForras* forras) {
  return new szk::KiserletAblak(forras);
}
