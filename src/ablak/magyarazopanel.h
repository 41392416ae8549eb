// The explanation panel beside the window: for the step a pane shows, the
// search's pseudocode with the step's line emphasised, its variables, one
// sentence about it, the alignment it belongs to, and the command's
// alignments as a trace table; below them the controls that go back and
// forth over the pane's recorded steps (Visszajatszo does the going).
#pragma once

#include <QAbstractTableModel>
#include <QWidget>
#include <optional>
#include <string>

#include "kereses/kijelzo.h"
#include "naplo/naplo.h"

class QComboBox;
class QLabel;
class QSlider;
class QTableView;
class QToolButton;

namespace szk {

class Visszajatszo;

// One alignment drawn cell by cell: the text around it on one line, the
// pattern beneath where it stands, and under each compared position a mark
// (✓ equal, ✗ different) on a colour-blind-safe ground; the bridged "-",
// CR and LF shown skipped.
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

// The pseudocode, numbered, drawn line by line: the step's line on yellow
// with ▶, the lines of the events after it marked ›. Drawn directly, since
// a rich-text label would lay its table out again at every step.
class KodNezet : public QWidget {
  Q_OBJECT

 public:
  explicit KodNezet(QWidget* szulo = nullptr);
  void Beallit(const QStringList& sorok, int kiemelt, const std::vector<int>& utana);
  const QStringList& Sorok() const { return sorok_; }
  int Kiemelt() const { return kiemelt_; }
  const std::vector<int>& Utana() const { return utana_; }
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  QFont Betu() const;  // the widest that fits, from 11 pixels down to 8

  QStringList sorok_;
  int kiemelt_ = 0;
  std::vector<int> utana_;
  mutable int betuSzeles_ = -1;
  mutable QFont betu_;
};

// The trace table's rows, read from Visszajatszo::Sorok.
class IllesztesModell : public QAbstractTableModel {
  Q_OBJECT

 public:
  IllesztesModell(Visszajatszo& v, QObject* szulo = nullptr);
  void Frissit(Panel p);
  int rowCount(const QModelIndex& = {}) const override;
  int columnCount(const QModelIndex& = {}) const override { return 5; }
  QVariant data(const QModelIndex& i, int szerep) const override;
  QVariant headerData(int oszlop, Qt::Orientation o, int szerep) const override;

 private:
  Visszajatszo& v_;
  Panel panel_ = Panel::KMP;
  int sorok_ = 0;
};

class MagyarazoPanel : public QWidget {
  Q_OBJECT

 public:
  MagyarazoPanel(Visszajatszo& v, QWidget* szulo = nullptr);

  // The pane explained, named in the header.
  Panel Mutatott() const { return panel_; }
  void Valaszt(Panel p);

  // What is shown now, for tests and screen readers.
  int KiemeltSor() const { return kiemeltSor_; }  // 1-based; 0 none
  QString Mondat() const;
  QString Valtozok() const;

  // The components, named as their object names.
  QComboBox* cbPanel;
  KodNezet* kdKod;
  QLabel* lbValtozok;
  QLabel* lbMondat;
  IllesztesNezet* nzIllesztes;
  QTableView* tvIllesztesek;
  QToolButton* btElso;
  QToolButton* btElozo;
  QToolButton* btKovetkezo;
  QToolButton* btUtolso;
  QLabel* lbHol;
  QSlider* slLepes;

  // The first and last widget of its keyboard order.
  QWidget* ElsoFokusz() const;
  QWidget* UtolsoFokusz() const;

 public slots:
  void Frissit();

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void Elrendez();
  std::optional<Magyarazat> IllesztesAthidalasa(std::size_t i, const RogzitettLepes& l) const;

  Visszajatszo& v_;
  QLabel* lbFej;
  IllesztesModell* modell_;
  Panel panel_ = Panel::KMP;
  int kiemeltSor_ = 0;
  bool frissul_ = false;
};

// Shows the panel beside `ablak`, which grows to the right by it (no wider
// than the screen allows), or hides it and gives the window its designed
// 660 × 580 back. Nothing else in the window moves.
void PanelMutat(QWidget& ablak, MagyarazoPanel& panel, bool latszik);

}  // namespace szk
