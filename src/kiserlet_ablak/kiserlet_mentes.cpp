// The experiment window's exports: the numbers as CSV, the chart or the
// picture of a run as PNG and SVG, each picture with what it shows in its
// caption and its metadata (kepadat.h).
#include <QChartView>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QTabWidget>

#include <algorithm>

#include "kiserlet_ablak/futaskep_lap.h"
#include "kiserlet_ablak/kepadat.h"
#include "kiserlet_ablak/kiserlet_ablak.h"
#include "szovegbe/mentes.h"

namespace szk {

KepAdat KiserletAblak::GrafikonAdat() const {
  KepAdat a;
  a.cim = tr("Hasonlítások szövegkarakterenként");
  if (keszlet_.empty() || !kesz_) return a;
  const QLocale szamok = forras_ ? forras_->Szamai() : QLocale();
  const KiserletBeallitas& b = mutatottBeallitas_;
  // The chart shows one text of the run, or one pattern length over the
  // random set's texts (all of one length).
  const bool abcSzerint = cbNezet->currentIndex() == 1;
  QString nev = tr("Véletlen szövegek (2–64 betű)");
  if (!abcSzerint) {
    const auto sz = std::find_if(keszlet_.begin(), keszlet_.end(),
                                 [this](const KeszletSzoveg& k) { return k.szoveg == kesz_; });
    nev = SzovegNev(sz != keszlet_.end() ? *sz : keszlet_.front());
  }
  QStringList hosszak, hosszakGep;
  if (abcSzerint) {
    hosszak << QString::number(cbValasztott->currentData().toInt());
    hosszakGep = hosszak;
  } else if (duplazott_) {
    for (std::int32_t h : KiserletHosszak(b)) hosszakGep << QString::number(h);
    hosszak << hosszakGep.join(QStringLiteral(", "));
  } else {
    hosszak << QStringLiteral("%1–%2").arg(b.minHossz).arg(b.maxHossz);
    hosszakGep << QStringLiteral("%1-%2").arg(b.minHossz).arg(b.maxHossz);
  }
  const qint64 n = qint64(kesz_->size());
  const qint64 mintak = qint64(eredmeny_.sorok.size());
  //: %1 the text's name, %2 its length, %3 the pattern lengths, %4 the
  //: patterns per length ("20 minta"), %5 the patterns of the chart, %6 the seed.
  a.felirat = tr("%1, %2 karakter · mintahossz: %3 · %4 hosszanként, összesen %5 · mag: %6")
                  .arg(nev, szamok.toString(n), hosszak.join(QString()),
                       tr("%n minta", nullptr, b.mintak), szamok.toString(mintak),
                       QString::number(b.mag));
  QStringList valtozatok;
  for (Valtozat v : kValtozatok)
    if (mutatott_ & ValtozatBit(v)) valtozatok << QString::fromLatin1(ValtozatNev(v));
  if (keszletEredmeny_.megszakitva) a.felirat += tr(" (megszakítva)");
  a.mezok = {{QStringLiteral("szoveg"), nev},
             {QStringLiteral("szoveghossz"), QString::number(n)},
             {QStringLiteral("mintahosszak"), hosszakGep.join(u',')},
             {QStringLiteral("mintak_hosszankent"), QString::number(b.mintak)},
             {QStringLiteral("mintak"), QString::number(mintak)},
             {QStringLiteral("mag"), QString::number(b.mag)}};
  if (!valtozatok.isEmpty()) a.mezok.append({QStringLiteral("valtozatok"), valtozatok.join(u',')});
  if (keszletEredmeny_.megszakitva) a.mezok.append({QStringLiteral("megszakitva"), QStringLiteral("1")});
  return a;
}

bool KiserletAblak::CsvMent(const QString& ut) const {
  if (!kesz_) return false;
  const std::string csv = KiserletCsv(*kesz_, eredmeny_.sorok, mutatott_);
  try {
    FajltIr(ut, QByteArrayView(csv.data(), qsizetype(csv.size())));
    return true;
  } catch (const MentesiHiba& h) {
    mentesHiba_ = h.uzenet();
    return false;
  }
}

// The scene's items drawn straight into the picture, above its caption: a
// render of the view widget would go through its paint event, whose text
// the SVG generator can lose once the chart has been laid out.
bool KiserletAblak::PngMent(const QString& ut) const {
  const QRectF forras = cvGrafikon->mapToScene(cvGrafikon->viewport()->rect()).boundingRect();
  return KepPngKiir(
      ut, cvGrafikon->size(), cvGrafikon->devicePixelRatio(), GrafikonAdat(),
      [&](QPainter& p, const QRectF& hely) { cvGrafikon->scene()->render(&p, hely, forras); }, &mentesHiba_);
}

bool KiserletAblak::SvgMent(const QString& ut) const {
  const QRectF forras = cvGrafikon->mapToScene(cvGrafikon->viewport()->rect()).boundingRect();
  return KepSvgKiir(
      ut, cvGrafikon->size(), GrafikonAdat(),
      [&](QPainter& p, const QRectF& hely) { cvGrafikon->scene()->render(&p, hely, forras); }, &mentesHiba_);
}

bool KiserletAblak::KepPngMent(const QString& ut) const { return lpFutasKep->PngMent(ut, &mentesHiba_); }

bool KiserletAblak::KepSvgMent(const QString& ut) const { return lpFutasKep->SvgMent(ut, &mentesHiba_); }

void KiserletAblak::Ment(const QString& szuro, const QString& kiterjesztes,
                         bool (KiserletAblak::*ment)(const QString&) const) {
  QString ut;
  if (mentesHelyett) {
    ut = mentesHelyett(szuro);
    if (!ut.isEmpty() && QFileInfo(ut).suffix().isEmpty()) ut += kiterjesztes;
  } else {
    // The extension is the dialog's, so that its overwrite question names
    // the file that will be written.
    QFileDialog d(this, tr("Mentés"), QString(), szuro);
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setDefaultSuffix(kiterjesztes.mid(1));
    if (d.exec() == QDialog::Accepted && !d.selectedFiles().isEmpty()) ut = d.selectedFiles().constFirst();
  }
  if (ut.isEmpty()) return;
  mentesHiba_.clear();
  if (!(this->*ment)(ut))
    QMessageBox::warning(this, windowTitle(),
                         mentesHiba_.isEmpty() ? tr("A mentés sikertelen: %1").arg(ut) : mentesHiba_);
}

}  // namespace szk
