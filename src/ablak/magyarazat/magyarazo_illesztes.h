// The explanation panel's picture of one alignment.
#pragma once

#include <QWidget>
#include <optional>
#include <string>
#include <vector>

#include "kereses/kijelzo.h"
#include "kereses/magyarazat.h"
#include "naplo/naplo.h"

namespace szk {

class Visszajatszo;

// One alignment drawn cell by cell: the text around it on one line, the
// pattern beneath where it stands, and under each compared position a mark
// (✓ equal, ✗ different) on a colour-blind-safe ground; the bridged "-",
// CR and LF shown skipped. The text characters that rule out the
// alignments the step's table entry passes over get a thick frame.
class IllesztesNezet : public QWidget {
  Q_OBJECT

 public:
  explicit IllesztesNezet(QWidget* szulo = nullptr);

  enum class Allas { Nem, Egyenlo, Kulonbozo, Atugrott, Olvasott };
  struct Cella {
    std::int64_t poz = 0;   // text position
    QString szoveg;         // the text character
    QString minta;          // the pattern character beneath, or empty
    Allas allas = Allas::Nem;
    bool kizaro = false;    // rules out an alignment the entry passes over
  };

  // Shows step `l` of pane `p` on text `szoveg` with pattern `minta`, and
  // the bridge of its alignment, `athidalas`, where it had one;
  // nothing for no step (when `szoveg` may be null). The text is kept
  // shared, not copied.
  void Mutat(Panel p, const std::optional<RogzitettLepes>& l,
             const std::optional<Magyarazat>& athidalas, Pillanatkep szoveg,
             const std::string& minta);
  const std::vector<Cella>& Cellak() const { return cellak_; }

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void Szamol();
  int CellaSzeles() const;

  Panel panel_ = Panel::KMP;
  std::optional<RogzitettLepes> lepes_;
  std::optional<Magyarazat> athidalas_;
  Pillanatkep szoveg_;
  std::string minta_;
  std::vector<Cella> cellak_;
};

// The bridge of the alignment that recorded step i of pane `panel` (`l`)
// belongs to, as the search reported it after the step it followed; none
// when the alignment had none, or when its steps are not found together
// (a nested command's steps between them).
std::optional<Magyarazat> IllesztesAthidalasa(const Visszajatszo& v, Panel panel, std::size_t i,
                                              const RogzitettLepes& l);

}  // namespace szk
