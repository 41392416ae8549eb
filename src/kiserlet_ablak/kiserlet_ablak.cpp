#include "kiserlet_ablak/kiserlet_ablak.h"

#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QCloseEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLegendMarker>
#include <QLineEdit>
#include <QLineSeries>
#include <QMessageBox>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QSplitter>
#include <QSvgGenerator>
#include <QTableWidget>
#include <QValueAxis>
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

// Numbers as the interface language writes them: a decimal comma in
// Hungarian, a point in English.
QString Szam(const QLocale& szamai, double v) { return szamai.toString(v, 'f', 4); }

const QColor kKMPSzin(31, 90, 170);
const QColor kBMSzin(200, 70, 30);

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

  twSzamok = new QTableWidget(0, 8, this);
  twSzamok->setObjectName(QStringLiteral("twSzamok"));
  twSzamok->setHorizontalHeaderLabels({tr("Mintahossz"), tr("Minták"), tr("KMP\nátlag"),
                                       tr("KMP\nlegkisebb"), tr("KMP\nlegnagyobb"), tr("BM\nátlag"),
                                       tr("BM\nlegkisebb"), tr("BM\nlegnagyobb")});
  twSzamok->setEditTriggers(QAbstractItemView::NoEditTriggers);
  twSzamok->verticalHeader()->hide();
  twSzamok->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);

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
  setTabOrder(edMag, btInditas);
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

void KiserletAblak::Mutat() {
  // The axes stay for the window's life; only the series are replaced. (A
  // chart whose axes are deleted and made anew can lose its axes and legend
  // from the next layout.)
  grafikon_->removeAllSeries();
  if (grafikon_->axes().isEmpty()) {
    auto* x = new QValueAxis;
    x->setTitleText(tr("Mintahossz"));
    x->setLabelFormat(QStringLiteral("%.0f"));
    auto* y = new QValueAxis;
    y->setTitleText(tr("Hasonlítás / szövegkarakter"));
    y->setLabelFormat(QStringLiteral("%.2f"));
    grafikon_->addAxis(x, Qt::AlignBottom);
    grafikon_->addAxis(y, Qt::AlignLeft);
  }
  auto* tengelyX = qobject_cast<QValueAxis*>(grafikon_->axes(Qt::Horizontal).value(0));
  auto* tengelyY = qobject_cast<QValueAxis*>(grafikon_->axes(Qt::Vertical).value(0));
  const std::int64_t n = kesz_ ? std::int64_t(kesz_->size()) : 0;
  const std::vector<KiserletOsszeg> osszeg = KiserletOsszegez(eredmeny_.sorok, n);

  double legnagyobb = 0;
  const auto sorozat = [&](const QString& nev, const QColor& szin, auto atlag, auto kicsi,
                           auto nagy) {
    auto* also = new QLineSeries;
    auto* felso = new QLineSeries;
    auto* vonal = new QLineSeries;
    for (const KiserletOsszeg& o : osszeg) {
      also->append(o.hossz, kicsi(o));
      felso->append(o.hossz, nagy(o));
      vonal->append(o.hossz, atlag(o));
      legnagyobb = std::max(legnagyobb, nagy(o));
    }
    auto* sav = new QAreaSeries(felso, also);
    also->setParent(sav);  // the area leaves its edges to its maker
    felso->setParent(sav);
    sav->setName(tr("%1 (legkisebb–legnagyobb)").arg(nev));
    QColor halvany = szin;
    halvany.setAlpha(60);
    sav->setBrush(halvany);
    sav->setPen(QPen(halvany, 1));
    vonal->setName(tr("%1 (átlag)").arg(nev));
    vonal->setPen(QPen(szin, 2));
    vonal->setPointsVisible(osszeg.size() < 40);
    for (QAbstractSeries* s : {static_cast<QAbstractSeries*>(sav), static_cast<QAbstractSeries*>(vonal)}) {
      grafikon_->addSeries(s);
      s->attachAxis(tengelyX);
      s->attachAxis(tengelyY);
    }
  };
  sorozat(QStringLiteral("KMP"), kKMPSzin, [](const KiserletOsszeg& o) { return o.kmpAtlag; },
          [](const KiserletOsszeg& o) { return o.kmpMin; },
          [](const KiserletOsszeg& o) { return o.kmpMax; });
  sorozat(QStringLiteral("BM"), kBMSzin, [](const KiserletOsszeg& o) { return o.bmAtlag; },
          [](const KiserletOsszeg& o) { return o.bmMin; },
          [](const KiserletOsszeg& o) { return o.bmMax; });
  // Ticks on whole lengths only: every length for a short range, else every
  // 2nd, 5th, 10th or 20th from a multiple of that step.
  int tol = osszeg.empty() ? sbTol->value() : osszeg.front().hossz;
  int ig = osszeg.empty() ? sbIg->value() : osszeg.back().hossz;
  ig = std::max(ig, tol + 1);
  int lepes = 1;
  for (int l : {1, 2, 5, 10, 20}) {
    lepes = l;
    if ((ig - tol) / l <= 12) break;
  }
  if (lepes > 1) {
    tol = tol / lepes * lepes;
    ig = (ig + lepes - 1) / lepes * lepes;
  }
  tengelyX->setRange(tol, ig);
  tengelyX->setTickCount((ig - tol) / lepes + 1);
  tengelyY->setRange(0, legnagyobb > 0 ? legnagyobb * 1.05 : 1.0);
  tengelyY->applyNiceNumbers();

  const QLocale szamai = forras_ ? forras_->Szamai() : QLocale();
  twSzamok->setRowCount(int(osszeg.size()));
  for (int i = 0; i < int(osszeg.size()); ++i) {
    const KiserletOsszeg& o = osszeg[std::size_t(i)];
    const QString cellak[] = {QString::number(o.hossz),  QString::number(o.db),
                              Szam(szamai, o.kmpAtlag), Szam(szamai, o.kmpMin),
                              Szam(szamai, o.kmpMax),   Szam(szamai, o.bmAtlag),
                              Szam(szamai, o.bmMin),    Szam(szamai, o.bmMax)};
    for (int j = 0; j < 8; ++j) {
      auto* c = new QTableWidgetItem(cellak[j]);
      c->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      twSzamok->setItem(i, j, c);
    }
  }
}

void KiserletAblak::GombokAllapota() {
  const bool fut = Fut();
  btInditas->setEnabled(!fut);
  btMegse->setEnabled(fut);
  for (QWidget* w : std::initializer_list<QWidget*>{sbTol, sbIg, sbMintak, edMag}) w->setEnabled(!fut);
  const bool van = !fut && kesz_ && !eredmeny_.sorok.empty();
  for (QPushButton* b : {btCsv, btPng, btSvg}) b->setEnabled(van);
}

bool KiserletAblak::CsvMent(const QString& ut) const {
  if (!kesz_) return false;
  const std::string csv = KiserletCsv(*kesz_, eredmeny_.sorok);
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
