// The experiment window: both searches over the whole upper pane's text for
// many patterns cut out of it, counted and plotted; beside them the classic
// variants whose boxes are checked (valtozatok.h), each a line with its
// band in the chart and columns in the table and the CSV.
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
#include "kiserlet_ablak/forras.h"

class QChart;
class QChartView;
class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace szk {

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

  // Starts a run on the upper pane's text as it is now; does nothing while
  // one runs.
  void Indit();
  // Stops the running workers and waits for them; the rows finished so far
  // are shown. Does nothing when none runs.
  void Megszakit();
  bool Fut() const { return szal_.joinable(); }

  // The variant's name in the chart, the table and its check box.
  static QString ValtozatFelirat(Valtozat v);

  // The last finished (or cancelled) run, and the text it ran on.
  const KiserletEredmeny& Eredmeny() const { return eredmeny_; }
  const Pillanatkep& Szoveg() const { return kesz_; }

  // Worker threads for the next run; 0 is one per core. For tests.
  void Szalak(unsigned n) { szalak_ = n; }

  // The exports; false (and nothing written) when the file cannot be.
  bool CsvMent(const QString& ut) const;
  bool PngMent(const QString& ut) const;
  bool SvgMent(const QString& ut) const;

  // When set, the export buttons ask this instead of a save dialog: the
  // file name, or an empty string for a cancel. For tests.
  std::function<QString(const QString& szuro)> mentesHelyett;

 signals:
  // A run ended, finished or cancelled, and its numbers are shown.
  void vege();

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void Halad(std::uint64_t futas, qint64 kesz, qint64 osszes);
  void Befejez(std::uint64_t futas, KiserletEredmeny e, std::string hiba);
  void Mutat();  // the run shown, in the chart and the table (kiserlet_mutat.cpp)
  void Ment(const QString& szuro, const QString& kiterjesztes,
            bool (KiserletAblak::*ment)(const QString&) const);
  void GombokAllapota();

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
  Pillanatkep fut_;          // the text of the running run
  Pillanatkep kesz_;         // the text of the run shown
  KiserletEredmeny eredmeny_;
  ValtozatHalmaz futoValtozatok_ = 0;  // the variants of the running run
  ValtozatHalmaz mutatott_ = 0;        // and of the run shown
};

}  // namespace szk
