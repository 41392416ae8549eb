#include "ablak/alap/lepteto.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <algorithm>
#include <chrono>

#include "ablak/alap/alkalmazas.h"
#include "ablak/alap/elemek.h"

namespace szk {
namespace {

// The window's texts, in its own translation context.
struct Ablak {
  Q_DECLARE_TR_FUNCTIONS(szk::TfmTalalo)
};

}  // namespace

Lepteto::Lepteto(QWidget* ablak) : QObject(ablak) {
  lbTempo = Cimke(ablak, "lbTempo", Ablak::tr("Tempó:"), 150, 553, 45, 20);
  tbTempo = new QSlider(Qt::Horizontal, ablak);
  tbTempo->setObjectName(QStringLiteral("tbTempo"));
  tbTempo->setGeometry(200, 550, 170, 25);
  tbTempo->setRange(0, 10);
  tbTempo->setSingleStep(1);
  tbTempo->setPageStep(1);
  tbTempo->setTickPosition(QSlider::TicksBelow);
  tbTempo->setTickInterval(1);
  tbTempo->setValue(2);
  MezoElott(lbTempo, tbTempo);
  btSzunet = Gomb(ablak, "btSzunet", Ablak::tr("&Szünet"), 380, 550, 80, 25);
  btSzunet->setCheckable(true);
  btLepes = Gomb(ablak, "btLepes", Ablak::tr("&Lépés"), 470, 550, 80, 25);
  btLepes->setEnabled(false);
  lbTempo->setToolTip(Ablak::tr("Milyen gyorsan lépjen a keresés"));
  btSzunet->setToolTip(Ablak::tr("Megállítja a keresést a következő lépésnél; "
                                 "újra megnyomva továbbengedi"));
  btLepes->setToolTip(Ablak::tr("Szünet alatt egyetlen lépést enged"));
  tbTempo->setAccessibleName(Ablak::tr("Tempó"));

  connect(tbTempo, &QSlider::valueChanged, this, &Lepteto::TempoValtozott);
  connect(btSzunet, &QPushButton::toggled, this, [this](bool le) {
    btLepes->setEnabled(le);
    if (le) return;
    // Released: every held pause goes on at the tempo.
    emit tovabbEngedve();
    for (Tartas* t : tartasok_) t->varas.Enged();
  });
  connect(btLepes, &QPushButton::clicked, this, [this] {
    emit tovabbEngedve();
    // One step: only the innermost held pause lets its search go on.
    if (tartasok_.empty()) return;
    tartasok_.back()->lepes = true;
    tartasok_.back()->varas.Enged();
  });
  TempoValtozott(tbTempo->value());
}

void Lepteto::Varas::Enged() {
  engedve_ = true;
  if (hurok_) hurok_->quit();
}

void Lepteto::Var(Varas& v) {
  if (kilepes_ || v.engedve_) return;
  QEventLoop hurok;
  connect(this, &Lepteto::kilepesKert, &hurok, &QEventLoop::quit);
  v.hurok_ = &hurok;
  hurok.exec();
  v.hurok_ = nullptr;
}

void Lepteto::HaZarul() const {
  // Once the window is closing nobody sees the steps: the command ends here,
  // and so does every command it runs within.
  if (kilepes_) throw Befejezes{};
}

void Lepteto::Kesleltet(int n) {
  HaZarul();
  // Taken now: commands nested in this pause make claims of their own.
  Parancs* const p = std::exchange(aktualis_, nullptr);
  const auto var = [&](Varas& v) {
    if (p) p->varas_ = &v;
    Var(v);
    if (p) p->varas_ = nullptr;
  };
  const auto vege = [p] { return p && p->megszakitva_; };
  // A hold that ended while a nested search ran is taken up again if
  // "Szünet" is down once more.
  while (btSzunet->isChecked() && !kilepes_ && !vege()) {
    Tartas t;
    tartasok_.push_back(&t);
    var(t.varas);
    tartasok_.erase(std::find(tartasok_.begin(), tartasok_.end(), &t));
    if (t.lepes) return;
  }
  HaZarul();
  if (vege()) return;
  // The processor sleeps until the time is up or the window closes.
  Varas ido;
  QTimer ora;
  ora.setSingleShot(true);
  ora.setTimerType(Qt::PreciseTimer);
  connect(&ora, &QTimer::timeout, this, [&ido] { ido.Enged(); });
  ora.start(std::chrono::milliseconds(qint64(n * egysegMs_)));
  var(ido);
  HaZarul();
}

void Lepteto::Parancs::Megszakit() {
  megszakitva_ = true;
  if (varas_) varas_->Enged();
}

void Lepteto::Tart() {
  if (!btSzunet->isChecked()) btSzunet->setChecked(true);
}

void Lepteto::Kilep() {
  if (kilepes_) return;
  kilepes_ = true;
  emit kilepesKert();
}

void Lepteto::TempoValtozott(int ertek) {
  egysegMs_ = ertek;
  tbTempo->setToolTip(ertek == 0 ? Ablak::tr("Egy lépés: várakozás nélkül")
                                 : Ablak::tr("Egy lépés: %1 ms").arg(ertek * 100));
}

}  // namespace szk
