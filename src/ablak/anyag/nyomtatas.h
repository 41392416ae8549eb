// "Nyomtatás" (Ctrl+P): a handout of the current search, printed or saved
// as PDF through Qt Print Support. It holds the pattern and the pane's text
// with the occurrences found marked, the counter, the trace table of the
// explanation panel (every alignment of the step record, as its rows read,
// under a heading per command, two columns side by side where a command
// has many) and both shift tables as the window's labels show them. The current search is the one of the pane the
// explanation panel shows while it is open, otherwise the pane that showed
// a step last.
#pragma once

#include <QObject>
#include <QString>
#include <deque>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "kereses/kijelzo.h"

class QAction;
class QPrinter;
class QWidget;

namespace szk {

class IllesztesModell;
class PanelSor;
class Visszajatszo;
struct IllesztesSor;

class Nyomtatas : public QObject {
  Q_OBJECT

 public:
  // The pane explained, when the explanation panel is open.
  using Magyarazott = std::function<std::optional<Panel>()>;

  // Adds acNyomtatas to `ablak`, where its shortcut works wherever the focus
  // is; reads the record through `vissza` and the rows' panes and labels.
  Nyomtatas(QWidget* ablak, Visszajatszo& vissza, PanelSor& kmp, PanelSor& bm, Magyarazott magyarazott);

  QAction* acNyomtatas;

  // The pane whose search is printed now.
  Panel Aktualis() const;
  // The handout of pane `p`'s search as HTML.
  QString Html(Panel p);
  // Prints the current search's handout on `nyomtato`; false when it could
  // not be laid out on it (an unwritable PDF file, no printer), Hiba() then
  // saying why. A PDF file is written whole or not at all (szovegbe/mentes.h).
  bool Nyomtat(QPrinter& nyomtato);
  const QString& Hiba() const { return hiba_; }
  // The handout as a PDF file at `ut`; false when it cannot be written.
  bool PdfMent(const QString& ut);

  // Asked instead of the print dialog, for tests: fills in the printer
  // (e.g. a PDF file), or returns false for a cancel.
  std::function<bool(QPrinter&)> dialogusHelyett;

 private:
  void Parancs();  // the action: the dialog, then the print
  QString IllesztesTablak(const IllesztesModell& modell, const std::deque<IllesztesSor>& rekord,
                          int sorok) const;
  std::vector<std::pair<qsizetype, qsizetype>> Talalatok(Panel p) const;

  QWidget* ablak_;
  Visszajatszo& vissza_;
  PanelSor* sorok_[2];
  Magyarazott magyarazott_;
  Panel lepett_ = Panel::KMP;  // the pane that showed a step last
  QString hiba_;               // why the last print failed
};

}  // namespace szk
