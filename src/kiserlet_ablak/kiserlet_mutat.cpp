// The experiment window's chart and table: what a finished run shows, for
// the text or the pattern length chosen.
#include <QAreaSeries>
#include <QCategoryAxis>
#include <QChart>
#include <QComboBox>
#include <QHeaderView>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QSpinBox>
#include <QTableWidget>
#include <QValueAxis>
#include <algorithm>
#include <bit>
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
  std::vector<KiserletSav> savok;  // one per point across
};

// A point across: where, its label, and the numbers there.
struct Oszlop {
  double x;
  QString cimke;
  KiserletOsszeg o;
};

// log2 of a power of two: doubling steps sit evenly across.
double Log2(std::int32_t v) { return std::bit_width(std::uint32_t(v)) - 1; }

// Ticks on the value axis for lengths in single steps.
void Tengely(QValueAxis* tengelyX, const std::vector<KiserletOsszeg>& osszeg, int alapTol, int alapIg) {
  // Ticks on whole lengths only: every length for a short range, else every
  // 2nd, 5th, 10th or 20th from a multiple of that step.
  int tol = osszeg.empty() ? alapTol : osszeg.front().hossz;
  int ig = osszeg.empty() ? alapIg : osszeg.back().hossz;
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
}

// The table: what is across and its patterns, then mean, smallest and
// largest of every line in the chart's order.
void Tablazat(QTableWidget* twSzamok, const QLocale& szamai, bool abcSzerint,
              const std::vector<Oszlop>& oszlopok, const std::vector<Vonal>& vonalak) {
  QStringList fejlec{abcSzerint ? KiserletAblak::tr("Ábécéméret") : KiserletAblak::tr("Mintahossz"),
                     KiserletAblak::tr("Minták"),
                     KiserletAblak::tr("KMP\nátlag"),
                     KiserletAblak::tr("KMP\nlegkisebb"),
                     KiserletAblak::tr("KMP\nlegnagyobb"),
                     KiserletAblak::tr("BM\nátlag"),
                     KiserletAblak::tr("BM\nlegkisebb"),
                     KiserletAblak::tr("BM\nlegnagyobb")};
  for (std::size_t i = 2; i < vonalak.size(); ++i)
    fejlec << KiserletAblak::tr("%1\nátlag").arg(vonalak[i].nev)
           << KiserletAblak::tr("%1\nlegkisebb").arg(vonalak[i].nev)
           << KiserletAblak::tr("%1\nlegnagyobb").arg(vonalak[i].nev);
  twSzamok->setColumnCount(int(fejlec.size()));
  twSzamok->setHorizontalHeaderLabels(fejlec);
  // The two searches' columns share the width; with the variants' beside
  // them each is as wide as its header, and the table scrolls.
  twSzamok->horizontalHeader()->setSectionResizeMode(
      vonalak.size() > 2 ? QHeaderView::ResizeToContents : QHeaderView::Stretch);
  twSzamok->setRowCount(int(oszlopok.size()));
  for (int i = 0; i < int(oszlopok.size()); ++i) {
    const KiserletOsszeg& o = oszlopok[std::size_t(i)].o;
    QStringList cellak{oszlopok[std::size_t(i)].cimke, QString::number(o.db)};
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

}  // namespace

QString KiserletAblak::SzovegNev(const KeszletSzoveg& sz) {
  if (sz.abc > 0) return tr("Véletlen, %1 betű (mag: %2)").arg(sz.abc).arg(sz.mag);
  if (!sz.cim.empty()) return QString::fromStdString(sz.cim);
  return tr("A felső szöveg");
}

void KiserletAblak::NezetValasztek() {
  const bool veletlen = keszlet_.size() > 1 && keszlet_.front().abc > 0;
  if (!veletlen) cbNezet->setCurrentIndex(0);
  cbNezet->setEnabled(veletlen);
  const int volt = cbValasztott->currentIndex();
  cbValasztott->clear();
  if (cbNezet->currentIndex() == 1) {
    // The lengths of the run, in its order.
    for (const KiserletSor& s : keszletEredmeny_.eredmenyek.front().sorok)
      if (cbValasztott->findData(s.hossz) < 0)
        cbValasztott->addItem(tr("%1 hosszú minta").arg(s.hossz), s.hossz);
  } else {
    for (const KeszletSzoveg& sz : keszlet_) cbValasztott->addItem(SzovegNev(sz));
  }
  cbValasztott->setCurrentIndex(std::clamp(volt, 0, cbValasztott->count() - 1));
  cbValasztott->setEnabled(cbValasztott->count() > 1);
}

void KiserletAblak::Valaszt() {
  const std::size_t i = cbNezet->currentIndex() == 0 ? std::size_t(std::max(0, cbValasztott->currentIndex())) : 0;
  if (i < keszlet_.size()) {
    eredmeny_ = keszletEredmeny_.eredmenyek[i];
    kesz_ = keszlet_[i].szoveg;
  }
  Mutat();
  GombokAllapota();
}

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
    // Doubling steps, lengths or alphabet sizes, evenly spaced and labelled.
    auto* k = new QCategoryAxis;
    k->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    grafikon_->addAxis(k, Qt::AlignBottom);
  }
  auto* tengelyErtek = qobject_cast<QValueAxis*>(grafikon_->axes(Qt::Horizontal).value(0));
  auto* tengelyKat = qobject_cast<QCategoryAxis*>(grafikon_->axes(Qt::Horizontal).value(1));
  auto* tengelyY = qobject_cast<QValueAxis*>(grafikon_->axes(Qt::Vertical).value(0));
  const bool abcSzerint = cbNezet->currentIndex() == 1;
  std::vector<Oszlop> oszlopok;
  if (abcSzerint) {
    const int hossz = cbValasztott->currentData().toInt();
    for (std::size_t i = 0; i < keszlet_.size(); ++i)
      for (const KiserletOsszeg& o :
           KiserletOsszegez(keszletEredmeny_.eredmenyek[i].sorok, std::int64_t(keszlet_[i].szoveg->size())))
        if (o.hossz == hossz) oszlopok.push_back({Log2(keszlet_[i].abc), QString::number(keszlet_[i].abc), o});
  } else {
    const std::int64_t n = kesz_ ? std::int64_t(kesz_->size()) : 0;
    for (const KiserletOsszeg& o : KiserletOsszegez(eredmeny_.sorok, n))
      oszlopok.push_back({duplazott_ ? Log2(o.hossz) : double(o.hossz), QString::number(o.hossz), o});
  }
  const bool kategoria = abcSzerint || duplazott_;
  tengelyErtek->setVisible(!kategoria);
  tengelyKat->setVisible(kategoria);
  QValueAxis* tengelyX = kategoria ? tengelyKat : tengelyErtek;
  std::vector<KiserletOsszeg> osszeg;
  for (const Oszlop& o : oszlopok) osszeg.push_back(o.o);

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
      also->append(oszlopok[i].x, v.savok[i].min);
      felso->append(oszlopok[i].x, v.savok[i].max);
      atlag->append(oszlopok[i].x, v.savok[i].atlag);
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
  if (kategoria) {
    for (const QString& c : tengelyKat->categoriesLabels()) tengelyKat->remove(c);
    tengelyKat->setTitleText(abcSzerint ? tr("Ábécéméret (betű)") : tr("Mintahossz"));
    const double tol = oszlopok.empty() ? 0 : oszlopok.front().x;
    const double ig = oszlopok.empty() ? 1 : oszlopok.back().x;
    tengelyKat->setStartValue(tol - 0.5);
    for (const Oszlop& o : oszlopok) tengelyKat->append(o.cimke, o.x);
    tengelyKat->setRange(tol - 0.5, ig + 0.5);
  } else {
    Tengely(tengelyX, osszeg, sbTol->value(), sbIg->value());
  }
  tengelyY->setRange(0, legnagyobb > 0 ? legnagyobb * 1.05 : 1.0);
  tengelyY->applyNiceNumbers();
  Tablazat(twSzamok, forras_ ? forras_->Szamai() : QLocale(), abcSzerint, oszlopok, vonalak);
}

}  // namespace szk


