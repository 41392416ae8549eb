// The experiment window: both searches over the whole upper pane's text, or
// over each text of a text set (szovegkeszlet.h), for many patterns cut out
// of it, counted and plotted; beside them the classic variants whose boxes
// are checked (valtozatok.h), each a line with its band in the chart and
// columns in the table and the CSV. The chart shows comparisons per text
// character against the pattern length for one text of the run, or, for
// the random set, against the alphabet's size for one pattern length. A
// second page draws the picture of one whole run (futaskep_lap.h).
//
// The window's files: the layout here (kiserlet_ablak.cpp), the run
// (kiserlet_futas.cpp), the chart and table (kiserlet_mutat.cpp), the
// exports (kiserlet_mentes.cpp).
//
// Built into the experiment module, not the program (kiserlet_ablak/forras.h):
// it knows the main window only as a KiserletForras. A window of its own,
// never modal, a child of the main window so that it goes when that goes.
// A run takes a snapshot of the pane's text and works on threads of its own
// (see kiserlet.h): the main window, its panes and its search state are
// never touched, and its searches may run meanwhile. The workers report to
// this window only through queued calls; cancelling, closing this window
// and closing the program all stop and join them.
#pragma once

#include <QWidget>
#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>

#include "kiserlet/kiserlet.h"
#include "kiserlet/szovegkeszlet.h"
#include "kiserlet_ablak/forras.h"

class QChart;
class QComboBox;
class QTabWidget;
class QChartView;
class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace szk {

class FutasKepLap;
struct KepAdat;

class KiserletAblak : public QWidget {
  Q_OBJECT

 public:
  explicit KiserletAblak(KiserletForras* forras);
  ~KiserletAblak() override;

  QSpinBox* sbTol;       // the shortest pattern length
  QSpinBox* sbIg;        // the longest
  QSpinBox* sbMintak;    // patterns per length
  QLineEdit* edMag;      // the seed
  QPushButton* btInditas;
  QPushButton* btMegse;
  QProgressBar* pbHaladas;
  QLabel* lbAllapot;
  QChartView* cvGrafikon;
  QTableWidget* twSzamok;
  QPushButton* btCsv;
  QPushButton* btPng;
  QPushButton* btSvg;
  QComboBox* cbSzovegek;    // the upper pane's text, the random set or the examples' Hungarian texts
  QComboBox* cbHosszak;     // the range of lengths, or 2, 4 … 256 instead
  QComboBox* cbNezet;       // against the pattern length, or the alphabet's size
  QComboBox* cbValasztott;  // the text, or the pattern length, the chart shows
  QTabWidget* tbLapok;      // the chart's page and the picture's
  FutasKepLap* lpFutasKep;

  // What cbSzovegek offers, in its order.
  enum Keszlet { Felso, Veletlen, Magyar };

  // Starts a run on the texts cbSzovegek chooses (the upper pane's text as
  // it is now, or a text set); does nothing while one runs.
  void Indit();
  // Stops the running workers and waits for them; the rows finished so far
  // are shown. Does nothing when none runs.
  void Megszakit();
  bool Fut() const { return szal_.joinable(); }

  // The variant's name in the chart, the table and its check box.
  static QString ValtozatFelirat(Valtozat v);

  // The last finished (or cancelled) run's result on the text the chart
  // shows (the first text while it shows the alphabet sizes), and that text.
  const KiserletEredmeny& Eredmeny() const { return eredmeny_; }
  const Pillanatkep& Szoveg() const { return kesz_; }
  // The texts of the run shown, and its result on each of them.
  const std::vector<KeszletSzoveg>& Szovegek() const { return keszlet_; }
  const KeszletEredmeny& KeszletEredmenye() const { return keszletEredmeny_; }
  // A text's name in the chooser, e.g. "Véletlen, 4 betű (mag: 1)".
  static QString SzovegNev(const KeszletSzoveg& sz);

  // Worker threads for the next run; 0 is one per core. For tests.
  void Szalak(unsigned n) { szalak_ = n; }

  // The exports; false (and nothing written, an earlier file unchanged) when
  // the file cannot be, MentesHiba() then saying why.
  bool CsvMent(const QString& ut) const;
  bool PngMent(const QString& ut) const;
  bool SvgMent(const QString& ut) const;
  // The picture of a run, likewise.
  bool KepPngMent(const QString& ut) const;
  bool KepSvgMent(const QString& ut) const;
  const QString& MentesHiba() const { return mentesHiba_; }

  // When set, the export buttons ask this instead of a save dialog: the
  // file name, or an empty string for a cancel. For tests.
  std::function<QString(const QString& szuro)> mentesHelyett;

 signals:
  // A run ended, finished or cancelled, and its numbers are shown.
  void vege();

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  mutable QString mentesHiba_;  // why the last export failed
  void Halad(std::uint64_t futas, qint64 kesz, qint64 osszes);
  void Befejez(std::uint64_t futas, KeszletEredmeny e, std::string hiba);
  void Mutat();  // the run shown, in the chart and the table (kiserlet_mutat.cpp)
  void NezetValasztek();  // cbValasztott's items for cbNezet's view
  void Valaszt();         // eredmeny_ and kesz_ for cbValasztott's choice, then Mutat
  void Ment(const QString& szuro, const QString& kiterjesztes,
            bool (KiserletAblak::*ment)(const QString&) const);
  void GombokAllapota();
  // What the chart's exports say of the run shown (kiserlet_mentes.cpp).
  KepAdat GrafikonAdat() const;

  KiserletForras* forras_;
  // Whether each variant runs too (cbNaiv, cbKmpTk, cbHorspool, cbBmTeljes);
  // the boxes choose for the next run, the chart shows the last run's.
  std::array<QCheckBox*, kValtozatDb> cbValtozat_{};
  QChart* grafikon_;
  std::thread szal_;
  std::atomic<bool> megszakit_{false};
  std::uint64_t futas_ = 0;  // the run whose reports count; older ones are dropped
  unsigned szalak_ = 0;
  int szazalek_ = -1;        // the last percentage reported; workers only, one at a time
  std::vector<KeszletSzoveg> fut_;      // the texts of the running run
  std::vector<KeszletSzoveg> keszlet_;  // and of the run shown
  KeszletEredmeny keszletEredmeny_;
  Pillanatkep kesz_;                    // the text the chart shows
  KiserletEredmeny eredmeny_;           // and the result on it
  bool futoDuplazott_ = false, duplazott_ = false;  // lengths in doubling steps
  ValtozatHalmaz futoValtozatok_ = 0;  // the variants of the running run
  ValtozatHalmaz mutatott_ = 0;        // and of the run shown
  KiserletBeallitas futoBeallitas_, mutatottBeallitas_;  // likewise the settings
};

}  // namespace szk
