/*
 * Runs the teacher's window while slides are shown, made of four plain-text labels and a
 * one-second timer. The owner calls Mutat for each slide shown and Megnyit to bring the window up.
 * The timer only refreshes the elapsed time shown. That time is measured by ora_, which starts at
 * the first Megnyit and is never restarted, so closing and reopening the window keeps counting.
 */
#include "ablak/diak/eloadoinezet.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

namespace szk {

EloadoiNezet::EloadoiNezet(QWidget* ablak) : QWidget(ablak, Qt::Window), ablak_(ablak) {
  setObjectName(QStringLiteral("fmEloadoiNezet"));
  setWindowTitle(tr("Előadói nézet"));
  lbSzam = new QLabel;
  lbSzam->setObjectName(QStringLiteral("lbEloadoiSzam"));
  lbIdo = new QLabel;
  lbIdo->setObjectName(QStringLiteral("lbEloadoiIdo"));
  lbJegyzet = new QLabel;
  lbJegyzet->setObjectName(QStringLiteral("lbEloadoiJegyzet"));
  lbJegyzet->setWordWrap(true);
  lbJegyzet->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lbKovetkezo = new QLabel;
  lbKovetkezo->setObjectName(QStringLiteral("lbEloadoiKovetkezo"));
  // Plain text format keeps a teacher note or title containing markup from being rendered as rich
  // text.
  for (QLabel* l : {lbSzam, lbIdo, lbJegyzet, lbKovetkezo}) l->setTextFormat(Qt::PlainText);
  QFont nagy = lbSzam->font();
  nagy.setPointSizeF(nagy.pointSizeF() * 1.6);
  nagy.setBold(true);
  lbSzam->setFont(nagy);
  lbIdo->setFont(nagy);
  QFont jegyzet = lbJegyzet->font();
  jegyzet.setPointSizeF(jegyzet.pointSizeF() * 1.3);
  lbJegyzet->setFont(jegyzet);
  lbKovetkezo->setFont(jegyzet);
  auto* l = new QVBoxLayout(this);
  auto* fent = new QHBoxLayout;
  fent->addWidget(lbSzam);
  fent->addStretch();
  fent->addWidget(lbIdo);
  l->addLayout(fent);
  l->addWidget(lbJegyzet, 1);
  l->addWidget(lbKovetkezo);
  tik_ = new QTimer(this);
  tik_->setInterval(1000);
  connect(tik_, &QTimer::timeout, this, &EloadoiNezet::Ido);
  resize(520, 320);
  // Starts with blank number, note and next-slide lines, since db is 0.
  Mutat(0, 0, {}, {});
}

void EloadoiNezet::Megnyit() {
  // Only the first opening starts the clock; later openings just restart the tick, so the time
  // runs on from the first one.
  if (!ora_.isValid()) ora_.start();
  tik_->start();
  // Fills the time at once instead of waiting a second for the first tick.
  Ido();
  // The other screen, when there is one: the main window stays on the
  // projector.
  const QList<QScreen*> kepernyok = QGuiApplication::screens();
  QScreen* fo = ablak_->screen();
  // Takes the first screen that is not the main window's; with a single screen the loop finds none
  // and the window keeps its position.
  for (QScreen* s : kepernyok)
    if (s != fo) {
      const QRect g = s->availableGeometry();
      move(g.center() - QPoint(width() / 2, height() / 2));
      if (windowHandle()) windowHandle()->setScreen(s);
      break;
    }
  show();
  raise();
}

void EloadoiNezet::Mutat(int szam, int db, const QString& jegyzet, const QString& kovetkezo) {
  // Slide 3 of 10 reads "3 / 10"; with db 0 the label is cleared.
  lbSzam->setText(db ? tr("%1 / %2").arg(szam).arg(db) : QString());
  lbJegyzet->setText(jegyzet);
  lbKovetkezo->setText(kovetkezo.isEmpty() ? (db ? tr("Ez az utolsó dia.") : QString())
                                           : tr("Következik: %1").arg(kovetkezo));
}

void EloadoiNezet::Ido() {
  // Until the first Megnyit the time shows "0:00"; for example 125000 ms elapsed gives 125 s,
  // shown as "2:05" with the seconds padded to two digits.
  const qint64 mp = ora_.isValid() ? ora_.elapsed() / 1000 : 0;
  lbIdo->setText(QStringLiteral("%1:%2").arg(mp / 60).arg(mp % 60, 2, 10, QLatin1Char('0')));
}

}  // namespace szk
