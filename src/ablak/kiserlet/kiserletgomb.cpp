/*
 * Puts the "Kísérlet" button in the window and serves the experiment window's KiserletForras
 * queries by reading the objects in Forrasok: the pattern field, both panes, the stepper, the
 * replay record and the explanation button. The first click loads the window from the module.
 * Later clicks find it again as the window's child and bring it forward.
 */
#include "ablak/kiserlet/kiserletgomb.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>

#include "ablak/alap/alkalmazas.h"
#include "ablak/alap/elemek.h"
#include "ablak/kiserlet/kiserlet_modul.h"
#include "ablak/alap/lepteto.h"
#include "ablak/magyarazat/magyarazatgomb.h"
#include "ablak/mezok/memo.h"
#include "ablak/lepkedes/visszajatszas.h"
#include "peldak/peldak.h"
#include "szovegbe/kodlap.h"
#include "szovegbe/nyelv.h"

namespace szk {
namespace {

// The window's texts, in its own translation context.
struct Ablak {
  Q_DECLARE_TR_FUNCTIONS(szk::TfmTalalo)
};

}  // namespace

KiserletGomb::KiserletGomb(QWidget* ablak, Forrasok forrasok)
    : QObject(ablak), ablak_(ablak), f_(forrasok) {
  btKiserlet = Gomb(ablak, "btKiserlet", Ablak::tr("Kísérle&t"), 450, 35, 90, 22);
  btKiserlet->setToolTip(Ablak::tr("Mindkét keresés sok, a felső szövegből kivágott mintával: "
                                   "hasonlításszámok grafikonon és táblázatban"));
  btKiserlet->setAccessibleName(Ablak::tr("Kísérlet"));
  connect(btKiserlet, &QPushButton::clicked, this, &KiserletGomb::Megnyit);
}

// The experiment window reads this object: it goes first.
KiserletGomb::~KiserletGomb() { delete Ablaka(); }

QWidget* KiserletGomb::Ablaka() const {
  // The experiment window must be a direct child of ablak_ named "fmKiserlet". Otherwise this
  // finds nothing, and each click builds another window.
  return ablak_->findChild<QWidget*>(QStringLiteral("fmKiserlet"), Qt::FindDirectChildrenOnly);
}

void KiserletGomb::Megnyit() {
  QWidget* k = Ablaka();
  if (!k) {
    QString hiba;
    k = KiserletAblakKeszit(*this, hiba);
    // The message comes from the module loader, so it names the paths that were tried or the
    // system's reason.
    if (!k) return HibaJelentes(hiba);
  }
  k->show();
  k->raise();
  k->activateWindow();
}

Pillanatkep KiserletGomb::FelsoSzoveg() { return f_.felso.Szoveg(); }

void KiserletGomb::KilepeskorBezar(QWidget* ablak) {
  // The window is the receiver, so Qt drops this connection when that window is destroyed.
  connect(&f_.lepteto, &Lepteto::kilepesKert, ablak, &QWidget::close);
}

QLocale KiserletGomb::Szamai() { return NyelvSzamai(); }

QString KiserletGomb::KeresesiUzenet(const char* uzenet) { return KeresesUzenet(uzenet); }

// The field itself, so that nothing of the window's own runs: its Minta()
// is a command's start.
std::string KiserletGomb::KiserletMinta() { return Kodol(f_.minta.text()).toStdString(); }

Pillanatkep KiserletGomb::PanelSzovege(Panel panel) {
  // Panel::KMP reads the upper pane, and any other panel reads the lower one.
  return (panel == Panel::KMP ? f_.felso : f_.also).Szoveg();
}

std::vector<KiserletPelda> KiserletGomb::PeldaSzovegek() {
  std::vector<KiserletPelda> v;
  for (const Pelda& p : Peldak()) {
    Lecke l = PeldaLecke(p);
    // Only examples of at least 256 bytes are offered; a 255-byte text is left out.
    if (l.kmp.size() >= 256)
      v.push_back({l.cim, std::make_shared<const std::string>(std::move(l.kmp))});
  }
  return v;
}

std::optional<Magyarazat> KiserletGomb::MutatottLepes(Panel panel) {
  // The panel as it is: looking must not make it.
  if (f_.magyarazat.Mutatott() != panel) return std::nullopt;
  const std::optional<std::size_t> i = f_.visszajatszas.Mutatott(panel);
  // Nothing is returned while the panel's record has no step to show.
  if (!i) return std::nullopt;
  return f_.visszajatszas.Lepes(panel, *i).lepes;
}

}  // namespace szk
