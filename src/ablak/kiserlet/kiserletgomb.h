// "Kísérlet": the button that opens the experiment window, and what that
// window reads of this program (kiserlet_ablak/forras.h). The window is
// made on first use from its module (kiserlet_modul.h) and kept with its
// last run.
#pragma once

#include <QObject>

#include "kiserlet_ablak/forras.h"

class QPushButton;
class QWidget;

namespace szk {

class Lepteto;
class Memo;

class KiserletGomb : public QObject, public KiserletForras {
  Q_OBJECT

 public:
  // The button goes into `ablak`'s pattern row; the experiment window is
  // `ablak`'s child, cuts its patterns from `felso` and closes once
  // `lepteto` is told to end.
  KiserletGomb(QWidget* ablak, const Memo& felso, const Lepteto& lepteto);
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
  const Memo& felso_;
  const Lepteto& lepteto_;
};

}  // namespace szk
