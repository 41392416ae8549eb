// The experiment window's run: started on the chosen texts, reported from
// the workers through queued calls, stopped, and shown once it ends.
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <algorithm>
#include <memory>

#include "kiserlet_ablak/futaskep_lap.h"
#include "kiserlet_ablak/verseny_lap.h"
#include "kiserlet_ablak/kiserlet_ablak.h"

namespace szk {

// Joins a running run's thread before the members go away. Destroying a still-joinable std::thread
// would call std::terminate.
KiserletAblak::~KiserletAblak() { Megszakit(); }

void KiserletAblak::Indit() {
  // Only one run at a time.
  if (Fut()) return;
  KiserletBeallitas b;
  b.minHossz = sbTol->value();
  b.maxHossz = sbIg->value();
  b.mintak = sbMintak->value();
  bool jo = false;
  // Fails on an empty text or a value above 2^64−1. The status line then says so, and no run
  // starts.
  b.mag = edMag->text().toULongLong(&jo);
  if (!jo) {
    lbAllapot->setText(tr("A mag 0 és 18446744073709551615 közötti egész szám legyen."));
    return;
  }
  b.szalak = szalak_;
  for (Valtozat v : kValtozatok)
    if (cbValtozat_[std::size_t(v)]->isChecked()) b.valtozatok |= ValtozatBit(v);
  futoValtozatok_ = b.valtozatok;
  // In doubling mode the fixed length list replaces the spin boxes' range.
  futoDuplazott_ = cbHosszak->currentIndex() == 1;
  if (futoDuplazott_) b.hosszak = DuplazoHosszak();
  futoBeallitas_ = b;
  switch (cbSzovegek->currentIndex()) {
    case Veletlen: fut_ = VeletlenKeszlet(b.mag); break;
    case Magyar:
      fut_.clear();
      // If there are no example texts, one empty text is used instead. fut_ is never empty, which
      // Befejez's front() relies on.
      for (const KiserletPelda& p : forras_ ? forras_->PeldaSzovegek() : std::vector<KiserletPelda>{})
        fut_.push_back({0, 0, p.cim.toStdString(), p.szoveg});
      if (fut_.empty()) fut_.push_back({0, 0, {}, std::make_shared<const std::string>()});
      break;
    default:
      fut_ = {KeszletSzoveg{0, 0, {}, forras_ ? forras_->FelsoSzoveg() : std::make_shared<const std::string>()}};
  }
  // Reset before the thread starts. Reports of earlier runs still queued carry a smaller run
  // number and are dropped.
  megszakit_ = false;
  szazalek_ = -1;
  const std::uint64_t futas = ++futas_;
  pbHaladas->setValue(0);
  lbAllapot->setText(tr("Fut…"));
  // The run's own thread: it starts the workers and waits for them, so that
  // this window's thread never does.
  szal_ = std::thread([this, b, futas, szovegek = fut_] {
    KeszletEredmeny e;
    std::string hiba;  // translated on this window's thread
    try {
      e = KeszletKiserlet(szovegek, b, &megszakit_, [this, futas](std::size_t kesz, std::size_t osszes) {
        // Posts only when the whole percentage changes: 1 of 200 and 2 of 200 both give 0. A run
        // therefore queues at most about 101 progress calls.
        const int sz = int(kesz * 100 / osszes);
        if (sz == szazalek_) return;
        szazalek_ = sz;
        QMetaObject::invokeMethod(
            this, [this, futas, kesz, osszes] { Halad(futas, qint64(kesz), qint64(osszes)); },
            Qt::QueuedConnection);
      });
    } catch (const std::exception& x) {
      // Kept untranslated here; Befejez translates it on the window's thread.
      hiba = x.what();
    }
    // The queued callable carries the result through a shared pointer, and Befejez moves it out.
    auto eredmeny = std::make_shared<KeszletEredmeny>(std::move(e));
    QMetaObject::invokeMethod(
        this, [this, futas, eredmeny, hiba] { Befejez(futas, std::move(*eredmeny), hiba); },
        Qt::QueuedConnection);
  });
  // Disables Start and the settings, and enables Cancel, now that the thread is joinable.
  GombokAllapota();
}

void KiserletAblak::Megszakit() {
  if (!Fut()) return;
  megszakit_ = true;
  // After this, Fut() is false. The Befejez call the thread posted still runs from the queue and
  // skips its own join.
  szal_.join();
  // Its report is still queued; it shows the rows finished so far.
  GombokAllapota();
}

void KiserletAblak::Halad(std::uint64_t futas, qint64 kesz, qint64 osszes) {
  if (futas != futas_ || !Fut()) return;
  // Guards against division by zero. For example, 50 of 200 gives 25%.
  pbHaladas->setValue(int(kesz * 100 / std::max<qint64>(1, osszes)));
  lbAllapot->setText(tr("%1 / %2 minta kész").arg(kesz).arg(osszes));
}

void KiserletAblak::Befejez(std::uint64_t futas, KeszletEredmeny e, std::string hiba) {
  // Drops the end report of any run older than the latest one started.
  if (futas != futas_) return;
  if (szal_.joinable()) szal_.join();  // it has posted this and is returning
  keszletEredmeny_ = std::move(e);
  keszletEredmeny_.eredmenyek.resize(fut_.size());  // an error leaves none
  // fut_ is cleared after the move, because a moved-from vector's contents are unspecified.
  keszlet_ = std::move(fut_);
  fut_.clear();
  // The run shown now takes the running run's variants, settings and length mode. The chart and
  // exports read these copies, not the widgets.
  mutatott_ = futoValtozatok_;
  mutatottBeallitas_ = futoBeallitas_;
  duplazott_ = futoDuplazott_;
  // The first text's result for the messages below; the chart's choice next.
  eredmeny_ = keszletEredmeny_.eredmenyek.front();
  kesz_ = keszlet_.front().szoveg;
  // Totals over all texts: the patterns measured and the characters searched.
  std::size_t sorok = 0, karakterek = 0;
  for (std::size_t i = 0; i < keszlet_.size(); ++i) {
    sorok += keszletEredmeny_.eredmenyek[i].sorok.size();
    karakterek += keszlet_[i].szoveg->size();
  }
  QStringList allapot;
  // An error outranks cancellation. The source's KeresesiUzenet turns the message into interface
  // text when there is a source.
  if (!hiba.empty()) {
    allapot << tr("Hiba: %1").arg(forras_ ? forras_->KeresesiUzenet(hiba.c_str())
                                          : QString::fromStdString(hiba));
  } else if (keszletEredmeny_.megszakitva) {
    allapot << tr("Megszakítva: %n minta kész.", nullptr, int(sorok));
  } else {
    // Only a completed run sets 100%; a cancelled one keeps its last percentage.
    pbHaladas->setValue(100);
    //: %1 the patterns, %2 the text characters, each counted.
    allapot << tr("Kész: %1, %2.")
                   .arg(tr("%n minta", nullptr, int(sorok)),
                        tr("%n szövegkarakter", nullptr, int(karakterek)));
    if (keszlet_.size() > 1) allapot << tr("%n szöveg.", nullptr, int(keszlet_.size()));
  }
  if (!eredmeny_.kihagyott.empty()) {
    const auto tol = eredmeny_.kihagyott.front(), ig = eredmeny_.kihagyott.back();
    // The skipped lengths are reported as one length or as a range from first to last, e.g. 80 and
    // 100 give "80–100".
    allapot << (tol == ig ? tr("A(z) %1 hosszú minta kimaradt: a szöveg rövidebb.").arg(tol)
                          : tr("A(z) %1–%2 hosszú minták kimaradtak: a szöveg rövidebb.")
                                .arg(tol)
                                .arg(ig));
  }
  lbAllapot->setText(allapot.join(u' '));
  // The chooser is refilled and the shown result chosen. This may replace eredmeny_ and kesz_ set
  // above.
  NezetValasztek();
  Valaszt();
  GombokAllapota();
  // Emitted last, once the chart, table and buttons already show the run.
  emit vege();
}

void KiserletAblak::GombokAllapota() {
  const bool fut = Fut();
  btInditas->setEnabled(!fut);
  btMegse->setEnabled(fut);
  for (QWidget* w : std::initializer_list<QWidget*>{sbMintak, edMag, cbSzovegek, cbHosszak})
    w->setEnabled(!fut);
  // The range spin boxes stay disabled in doubling mode as well as during a run.
  for (QSpinBox* s : {sbTol, sbIg}) s->setEnabled(!fut && cbHosszak->currentIndex() == 0);
  for (QCheckBox* c : cbValtozat_) c->setEnabled(!fut);
  // The chart and CSV exports need a finished text with at least one row.
  const bool van = !fut && kesz_ && !eredmeny_.sorok.empty();
  btCsv->setEnabled(van);
  // PNG and SVG export the page shown: the chart, or the picture of a run.
  const QWidget* lap = tbLapok->currentWidget();
  for (QPushButton* b : {btPng, btSvg})
    b->setEnabled(lap == lpFutasKep ? lpFutasKep->Van() : lap == lpVerseny ? lpVerseny->Van() : van);
}

void KiserletAblak::closeEvent(QCloseEvent* e) {
  // Stops and joins the workers before the window closes, so no queued report outlives the run.
  Megszakit();
  e->accept();
}

}  // namespace szk
