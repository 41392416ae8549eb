// The experiment window's exports: the numbers as CSV, the chart or the
// picture of a run as PNG and SVG.
#include <QChartView>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QMessageBox>
#include <QPainter>
#include <QSvgGenerator>
#include <QTabWidget>

#include "kiserlet_ablak/futaskep_lap.h"
#include "kiserlet_ablak/kiserlet_ablak.h"

namespace szk {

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

bool KiserletAblak::KepPngMent(const QString& ut) const { return lpFutasKep->PngMent(ut); }

bool KiserletAblak::KepSvgMent(const QString& ut) const { return lpFutasKep->SvgMent(ut); }

void KiserletAblak::Ment(const QString& szuro, const QString& kiterjesztes,
                         bool (KiserletAblak::*ment)(const QString&) const) {
  QString ut = mentesHelyett ? mentesHelyett(szuro)
                             : QFileDialog::getSaveFileName(this, tr("Mentés"), QString(), szuro);
  if (ut.isEmpty()) return;
  if (QFileInfo(ut).suffix().isEmpty()) ut += kiterjesztes;
  if (!(this->*ment)(ut))
    QMessageBox::warning(this, windowTitle(), tr("A mentés sikertelen: %1").arg(ut));
}

}  // namespace szk
