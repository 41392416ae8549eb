// The question mode's table filling: a start command's table asked entry
// by entry before its search begins.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include "ablak/feladatok/kerdezo.h"
#include "ablak/mezok/tablacimke.h"
#include "ablak/feladatok/tablakerdes.h"
#include "eredmeny/tevhitszoveg.h"
#include "szovegbe/kodlap.h"

namespace szk {

void Kerdezo::TablaEpult(Panel panel, const std::string& minta) {
  if (!be_ || vege_ || !chTabla->isChecked() || minta.empty()) return;
  const std::vector<TablaKerdes> kerdesek = TablaKerdesek(panel, minta);
  TablaCimke* cimke = cimkeje ? cimkeje(panel) : nullptr;
  const std::size_t elemek = panel == Panel::KMP ? minta.size() : BMKarakterek(minta).size() + 1;
  std::vector<bool> rejtett(elemek, false);
  for (const TablaKerdes& q : kerdesek) rejtett[std::size_t(q.elem)] = true;
  if (cimke) cimke->Rejt(rejtett);
  for (const TablaKerdes& q : kerdesek) {
    if (!be_ || vege_) break;
    Kerdes k{panel, {}, q.helyes, {}};
    k.tabla = &q;
    Kerdez(k);
    // The build goes on with the right value, which the label now shows.
    rejtett[std::size_t(q.elem)] = false;
    if (cimke) cimke->Rejt(rejtett);
    // A nested start built a table of its own; a changed text ends the
    // command that built this one.
    if (k.megelozve || k.elmaradt) break;
  }
  if (cimke) cimke->Rejt({});
}

bool Kerdezo::TablatKitolt() const { return be_ && !vege_ && chTabla->isChecked(); }

bool Kerdezo::TablaElemKerdez(Panel panel, const TablaKerdes& q) {
  if (!TablatKitolt()) return false;
  Kerdes k{panel, {}, q.helyes, {}};
  k.tabla = &q;
  Kerdez(k);
  return !k.megelozve && TablatKitolt();
}

// A table entry's answer: a right one shown for a moment, a wrong one with
// the build steps of the entry and their picture, until "Tovább".
void Kerdezo::TablaValasz(Kerdes& k, bool jo) {
  PontotMutat();
  const TablaKerdes& q = *k.tabla;
  const int i = k.panel == Panel::KMP ? 0 : 1;
  QString szoveg = jo ? tr("Jó válasz!").toHtmlEscaped()
                      : (tr("Nem jó: %1.").arg(QString(q.kerdes).replace(u'?', QString::number(q.helyes))))
                                .toHtmlEscaped() +
                            u' ' + q.magyarazat;
  if (!k.tevhit.isEmpty()) szoveg += QStringLiteral("<br>") + TevhitVisszajelzes(k.tevhit).toHtmlEscaped();
  szoveg += QStringLiteral("<br>") +
            tr("Tábla: %1 / %2 jó").arg(tablaJo_[i]).arg(tablaOsszes_[i]).toHtmlEscaped();
  if (k.megelozve) szoveg += u' ' + tr("(Nem számít: közben új keresés indult.)").toHtmlEscaped();
  lbVisszajelzes->setTextFormat(Qt::RichText);
  lbVisszajelzes->setText(szoveg);
  Igazit();
  Mutat();
  if (jo) joIdo_->start(joMutatas_);
  btValasz->setFocus(Qt::OtherFocusReason);
}

}  // namespace szk
