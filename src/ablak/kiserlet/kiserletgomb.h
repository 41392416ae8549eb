// "Kísérlet": the button that opens the experiment window, and what that
// window reads of this program (kiserlet_ablak/forras.h). The window is
// made on first use from its module (kiserlet_modul.h) and kept with its
// last run.
#pragma once

#include <QObject>

#include "kiserlet_ablak/forras.h"

class QLineEdit;
class QPushButton;
class QWidget;

namespace szk {

class Lepteto;
class MagyarazatGomb;
class Memo;
class Visszajatszo;

class KiserletGomb : public QObject, public KiserletForras {
  Q_OBJECT

 public:
  // What the window's parts hold, read when the experiment window asks.
  struct Forrasok {
    const QLineEdit& minta;
    const Memo& felso;
    const Memo& also;
    const Lepteto& lepteto;  // told to end, the experiment window closes
    const Visszajatszo& visszajatszas;
    const MagyarazatGomb& magyarazat;
  };

  // The button goes into `ablak`'s pattern row; the experiment window is
  // `ablak`'s child and cuts its patterns from the upper pane.
  KiserletGomb(QWidget* ablak, Forrasok forrasok);
  ~KiserletGomb() override;

  QPushButton* btKiserlet;

  // Shows the experiment window, making it first if need be; a module that
  // cannot be loaded is told in the general error report.
  void Megnyit();

  // KiserletForras.
  QWidget* KiserletSzulo() override { return ablak_; }
  Pillanatkep FelsoSzoveg() override;
  void KilepeskorBezar(QWidget* ablak) override;
  QLocale Szamai() override;
  QString KeresesiUzenet(const char* uzenet) override;
  std::string KiserletMinta() override;
  Pillanatkep PanelSzovege(Panel panel) override;
  std::optional<Magyarazat> MutatottLepes(Panel panel) override;
  std::vector<KiserletPelda> PeldaSzovegek() override;

 private:
  QWidget* Ablaka() const;

  QWidget* ablak_;
  Forrasok f_;
};

}  // namespace szk
