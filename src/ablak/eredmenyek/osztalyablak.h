// "Osztály eredményei…": a folder of result files as the teacher sees it:
// the table the merge makes (a row per student, a column per kind), a bar
// chart of each kind's class average, the misconceptions ranked by how many
// students showed them, each with an example answer, and the bad files.
// "Moodle CSV mentése…" saves the table; "Frissítés" reads the folder
// again, so that files that changed meanwhile count as they are now.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

#include "eredmeny/osszesites.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QVBoxLayout;

namespace szk {

class OsztalyAblak : public QWidget {
  Q_OBJECT

 public:
  explicit OsztalyAblak(QWidget* szulo);

  // Reads the folder and shows it.
  void Megnyit(const QString& mappa);
  void Frissites();
  // Saves the table as Moodle's CSV where the dialog (or mentesHelyett)
  // says; false when cancelled or failed (the teacher is told).
  bool CsvMentes();
  std::function<std::optional<QString>()> mentesHelyett;
  std::function<std::optional<QString>()> mappaHelyett;
  std::function<void(const QString&)> hibaHelyett;

  const Osszesites& Adatok() const { return o_; }
  const QString& MappaUt() const { return mappa_; }

  QPushButton* btMappa;
  QLabel* lbMappa;
  QTableWidget* twTanulok;
  QTableWidget* twTevhitek;
  QPlainTextEdit* mmHibak;
  QPushButton* btCsv;
  QPushButton* btFrissites;
  // The chart, from the experiment module; a label saying why when the
  // module cannot be loaded.
  QWidget* Diagram() const { return diagram_; }

 private:
  void Mutat();

  QString mappa_;
  Osszesites o_;
  QVBoxLayout* diagramHely_;
  QWidget* diagram_ = nullptr;
};

// Opens the class window as a window of its own, asking for the folder
// (or taking it from `mappa`); keeps one per parent.
OsztalyAblak* OsztalyAblakNyit(QWidget* szulo, const std::optional<QString>& mappa = std::nullopt);

}  // namespace szk
