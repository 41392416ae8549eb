// The student's result file in the window: who is practising (asked once,
// remembered; "Tanuló…" changes it), where the file goes (the lesson's
// folder, or the one chosen with "Eredmények mappája…"; with no lesson, a
// file named after the date), and every counted attempt appended to it at
// once (eredmeny/iras.h). A write that fails is told to the student, and
// the file keeps what it held.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "eredmeny/eredmeny.h"

class QWidget;

namespace szk {

class EredmenyNaplo : public QObject {
  Q_OBJECT

 public:
  explicit EredmenyNaplo(QWidget* ablak);

  // The lesson open now: its file (empty: none) and title.
  void Lecke(const QString& ut, const QString& cim);

  // Appends the attempt to the student's file. With no student yet, it
  // waits until one is given; the first attempt asks for one, once, when
  // asking is on.
  void Feljegyez(const Feladat& f);

  // Whether the first attempt asks who the student is; off by default, so
  // that nothing holds a window that does not want it.
  void Kerdezzen(bool igen) { kerdezzen_ = igen; }

  // "Tanuló…": asks the name and identifier anew. Returns whether given.
  bool TanuloValtoztat();
  // "Eredmények mappája…": asks for the folder; an empty choice returns to
  // the lesson's folder.
  void MappaValaszt();

  const Tanulo& tanulo() const { return tanulo_; }
  void TanuloBeallit(const Tanulo& t);
  const QString& Mappa() const { return mappa_; }
  void MappaBeallit(const QString& m) { mappa_ = m; }
  // The result file attempts go to now; empty with no student.
  QString Fajl() const;
  // Attempts not yet written: no student, or the last write failed.
  std::size_t Varakozo() const { return varakozo_.size(); }

  // For tests: asked instead of the dialogs and the message box.
  std::function<std::optional<Tanulo>(const Tanulo&)> tanuloHelyett;
  std::function<std::optional<QString>()> mappaHelyett;
  std::function<void(const QString&)> hibaHelyett;

 signals:
  // The result file was written.
  void irva(const QString& ut);

 private:
  void Kiir();

  QWidget* ablak_;
  Tanulo tanulo_;
  QString mappa_;
  QString leckeUt_;
  LeckeAdat lecke_;
  bool kerdezzen_ = false;
  bool kerdezett_ = false;
  std::vector<Feladat> varakozo_;
};

}  // namespace szk
