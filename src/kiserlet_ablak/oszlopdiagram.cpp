// The class's results as bars, one a kind of exercise: the module's second
// entry point (forras.h), so that the main window never links Qt Charts.
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QValueAxis>
#include <vector>

#include "kiserlet_ablak/forras.h"

// Builds a bar chart view as a child of szulo: one bar set named cim holding the values in
// ertekek, against category names from nevek. All three pointers are dereferenced unchecked, so
// they must not be null. Bars carry their value as a label at precision 3. The y axis is fixed at
// 0 to 100 with a % suffix, so values above 100 fall outside the plot.
extern "C" Q_DECL_EXPORT QWidget* szk_oszlopdiagram_1(QWidget* szulo, const QStringList* nevek,
                                                      const std::vector<double>* ertekek,
                                                      const QString* cim) {
  auto* halmaz = new QBarSet(*cim);
  for (const double v : *ertekek) *halmaz << v;
  halmaz->setLabelColor(Qt::black);
  auto* sor = new QBarSeries;
  sor->append(halmaz);
  sor->setLabelsVisible(true);
  sor->setLabelsFormat(QStringLiteral("@value"));
  sor->setLabelsPrecision(3);
  auto* diagram = new QChart;
  diagram->addSeries(sor);
  diagram->setTitle(*cim);
  diagram->legend()->hide();
  auto* x = new QBarCategoryAxis;
  x->append(*nevek);
  diagram->addAxis(x, Qt::AlignBottom);
  sor->attachAxis(x);
  auto* y = new QValueAxis;
  y->setRange(0, 100);
  y->setLabelFormat(QStringLiteral("%d %"));
  diagram->addAxis(y, Qt::AlignLeft);
  sor->attachAxis(y);
  // QChartView takes ownership of the chart, and the returned view belongs to szulo.
  auto* nezet = new QChartView(diagram, szulo);
  nezet->setObjectName(QStringLiteral("oszlopdiagram"));
  nezet->setRenderHint(QPainter::Antialiasing);
  return nezet;
}
