// The experiment window's chart and table: what a finished run shows.
#include <QAreaSeries>
#include <QChart>
#include <QHeaderView>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QSpinBox>
#include <QTableWidget>
#include <QValueAxis>
#include <algorithm>
#include <vector>

#include "kiserlet_ablak/kiserlet_ablak.h"

namespace szk {

namespace {

// Numbers as the interface language writes them: a decimal comma in
// Hungarian, a point in English.
QString Szam(const QLocale& szamai, double v) { return szamai.toString(v, 'f', 4); }

const QColor kKMPSzin(31, 90, 170);
const QColor kBMSzin(200, 70, 30);
// The variants' colours, in kValtozatok's order; their lines are dashed, so
// that the window's own two searches stand out.
const QColor kValtozatSzin[kValtozatDb] = {{110, 110, 110}, {40, 150, 60}, {140, 60, 170}, {185, 140, 0}};

// One line of the chart: a search or variant's mean, and its spread.
struct Vonal {
  QString nev;
  QColor szin;
  Qt::PenStyle stilus;
  std::vector<KiserletSav> savok;  // one per length
};

}  // namespace

QString KiserletAblak::ValtozatFelirat(Valtozat v) {
  switch (v) {
    case Valtozat::Naiv: return tr("Naiv");
    case Valtozat::KmpTk: return tr("Tankönyvi KMP");
    case Valtozat::Horspool: return tr("Horspool");
    case Valtozat::BmTeljes: return tr("Teljes BM");
  }
  return {};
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

  std::vector<Vonal> vonalak(2);
  vonalak[0] = {QStringLiteral("KMP"), kKMPSzin, Qt::SolidLine, {}};
  vonalak[1] = {QStringLiteral("BM"), kBMSzin, Qt::SolidLine, {}};
  for (const KiserletOsszeg& o : osszeg) {
    vonalak[0].savok.push_back({o.kmpAtlag, o.kmpMin, o.kmpMax});
    vonalak[1].savok.push_back({o.bmAtlag, o.bmMin, o.bmMax});
  }
  for (Valtozat v : kValtozatok) {
    if (!(mutatott_ & ValtozatBit(v))) continue;
    Vonal vonal{ValtozatFelirat(v), kValtozatSzin[int(v)], Qt::DashLine, {}};
    for (const KiserletOsszeg& o : osszeg) vonal.savok.push_back(o.valtozat[std::size_t(v)]);
    vonalak.push_back(std::move(vonal));
  }

  double legnagyobb = 0;
  for (const Vonal& v : vonalak) {
    auto* also = new QLineSeries;
    auto* felso = new QLineSeries;
    auto* atlag = new QLineSeries;
    for (std::size_t i = 0; i < osszeg.size(); ++i) {
      also->append(osszeg[i].hossz, v.savok[i].min);
      felso->append(osszeg[i].hossz, v.savok[i].max);
      atlag->append(osszeg[i].hossz, v.savok[i].atlag);
      legnagyobb = std::max(legnagyobb, v.savok[i].max);
    }
    auto* sav = new QAreaSeries(felso, also);
    also->setParent(sav);  // the area leaves its edges to its maker
    felso->setParent(sav);
    sav->setName(tr("%1 (legkisebb–legnagyobb)").arg(v.nev));
    QColor halvany = v.szin;
    halvany.setAlpha(60);
    sav->setBrush(halvany);
    sav->setPen(QPen(halvany, 1));
    atlag->setName(tr("%1 (átlag)").arg(v.nev));
    atlag->setPen(QPen(v.szin, 2, v.stilus));
    atlag->setPointsVisible(osszeg.size() < 40);
    for (QAbstractSeries* s : {static_cast<QAbstractSeries*>(sav), static_cast<QAbstractSeries*>(atlag)}) {
      grafikon_->addSeries(s);
      s->attachAxis(tengelyX);
      s->attachAxis(tengelyY);
    }
  }
  // With the variants beside them the legend lists only the means, down the
  // right side (each band has its line's colour): a row at the bottom cannot
  // hold them all, and Qt then shows none.
  const bool valtozatokkal = vonalak.size() > 2;
  grafikon_->legend()->setAlignment(valtozatokkal ? Qt::AlignRight : Qt::AlignBottom);
  for (QLegendMarker* m : grafikon_->legend()->markers())
    if (m->series()->type() == QAbstractSeries::SeriesTypeArea) m->setVisible(!valtozatokkal);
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

  // The table: length and patterns, then mean, smallest and largest of
  // every line in the chart's order.
  QStringList fejlec{tr("Mintahossz"), tr("Minták"), tr("KMP\nátlag"), tr("KMP\nlegkisebb"),
                     tr("KMP\nlegnagyobb"), tr("BM\nátlag"), tr("BM\nlegkisebb"), tr("BM\nlegnagyobb")};
  for (std::size_t i = 2; i < vonalak.size(); ++i)
    fejlec << tr("%1\nátlag").arg(vonalak[i].nev) << tr("%1\nlegkisebb").arg(vonalak[i].nev)
           << tr("%1\nlegnagyobb").arg(vonalak[i].nev);
  twSzamok->setColumnCount(int(fejlec.size()));
  twSzamok->setHorizontalHeaderLabels(fejlec);
  // The two searches' columns share the width; with the variants' beside
  // them each is as wide as its header, and the table scrolls.
  twSzamok->horizontalHeader()->setSectionResizeMode(
      vonalak.size() > 2 ? QHeaderView::ResizeToContents : QHeaderView::Stretch);
  const QLocale szamai = forras_ ? forras_->Szamai() : QLocale();
  twSzamok->setRowCount(int(osszeg.size()));
  for (int i = 0; i < int(osszeg.size()); ++i) {
    const KiserletOsszeg& o = osszeg[std::size_t(i)];
    QStringList cellak{QString::number(o.hossz), QString::number(o.db)};
    for (const Vonal& v : vonalak) {
      const KiserletSav& s = v.savok[std::size_t(i)];
      cellak << Szam(szamai, s.atlag) << Szam(szamai, s.min) << Szam(szamai, s.max);
    }
    for (int j = 0; j < int(cellak.size()); ++j) {
      auto* c = new QTableWidgetItem(cellak[j]);
      c->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      twSzamok->setItem(i, j, c);
    }
  }
}

}  // namespace szk
