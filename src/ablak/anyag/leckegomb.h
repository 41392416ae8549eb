// Lessons in the window: "Példák", the built-in examples, and "Lecke" with
// "Megnyitás" (Ctrl+O) and "Mentés" (Ctrl+S) of lesson files
// (lecke/lecke.h), in the window's top right corner. A lesson or an example
// fills the pattern and both panes at once, as a load does (both
// "Tovább!" end disabled), sets the tempo and the question mode when it
// names them, puts its title into the title bar ("<cím> – Szövegkeresések")
// and shows its title and note in the lesson strip (leckesav.h). Saving
// asks for the title and the note, filled with the current ones; once both
// panes' texts are replaced (typed, loaded, drawn at random) the old title
// and note go.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "lecke/lecke.h"
#include "peldak/veletlen.h"

class QAction;
class QLineEdit;
class QMenu;
class QSlider;
class QToolButton;
class QWidget;

namespace szk {

class Kerdezo;
class AlsoSavok;
class LeckeSav;
class Betolto;
class Memo;

class Leckek : public QObject {
  Q_OBJECT

 public:
  // What a lesson reads and sets in the window. `panelekbe` puts two texts
  // into the panes as a load does.
  struct Ablakresz {
    QLineEdit* minta;
    const Memo* kmp;
    const Memo* bm;
    QSlider* tempo;  // a step of the slider is 100 ms
    Kerdezo* kerdezo;
    AlsoSavok* savok;  // where the lesson's strip goes
    std::function<void(std::string kmp, std::string bm)> panelekbe;
    Betolto* betolto = nullptr;  // its progress dialog shows a long opening
  };

  Leckek(QWidget* ablak, Ablakresz resz);

  QToolButton* btPeldak;
  QToolButton* btLecke;
  QAction* acMegnyitas;
  QAction* acMentes;
  QAction* acKviz;  // "Moodle-kvíz mentése…": the lesson as GIFT questions
  QAction* acVeletlen;
  // The lesson's strip, made when first shown.
  LeckeSav* Sav();

  // Asked instead of the file dialog, for tests: the name the user
  // confirmed for opening (mentes false) or saving, or nothing for a cancel.
  std::function<std::optional<QString>(bool mentes)> dialogusHelyett;
  // Asked on saving instead of the save dialog's title and note fields,
  // for tests: the title and note given the current ones, or nothing for a
  // cancel. Unset beside dialogusHelyett, saving keeps the current ones.
  std::function<std::optional<std::pair<QString, QString>>(const QString& cim, const QString& megjegyzes)>
      cimHelyett;

  // Opens the lesson file at `ut`; throws LeckeHiba, changing nothing, when
  // it cannot be read. A long opening shows the progress of a text's load,
  // and its "Mégse" stops it, changing nothing too.
  void Megnyit(const QString& ut);
  // Saves what the window shows as a lesson at `ut`; throws LeckeHiba.
  void Ment(const QString& ut);
  // Saves what the window shows as a Moodle quiz (eredmeny/gift.h) at
  // `ut`; throws EredmenyHiba. The dialog's name, or kvizHelyett's.
  void KvizMent(const QString& ut);
  std::function<std::optional<QString>()> kvizHelyett;
  // Puts `l` into the window; `ut` is its file, empty for an example.
  void Betolt(const Lecke& l, const QString& ut = QString());
  // Loads the random case `b` asks for, and keeps `b` for the dialog's
  // next opening.
  void Veletlen(const VeletlenBeallitas& b);
  // The window shows no lesson any more (a text file was loaded).
  void Bezar();
  // Places "Példák" and "Lecke" again after the window's width changed.
  void Igazit();

  // The lesson the window shows, as it would be saved.
  Lecke Jelenlegi() const;

  // The slides' presenter: told every lesson put into the window, and
  // asked for the lesson with its slides (its own texts) when saving.
  std::function<void(const Lecke&)> diakBetoltve;
  std::function<std::optional<Lecke>()> diakkal;
  // The folder the dialogs open in; the last one used.
  QString Mappa() const { return mappa_; }
  void MappaBeallit(const QString& m) { mappa_ = m; }

 signals:
  // The lesson the window shows changed: its file (empty: none, or an
  // example) and its title.
  void leckeValtozott(const QString& ut, const QString& cim);

 private:
  std::optional<QString> Kerdez(bool mentes);
  // The save dialog with the lesson's title and note under the file name.
  std::optional<QString> MentesKerdez(const QString& javasolt, const QString& szuro);
  void CimBeallit();
  // Both panes' texts were replaced since the lesson came: its title and
  // note are no longer theirs.
  void SzovegCserelt(int i);

  QWidget* ablak_;
  Ablakresz resz_;
  QString alapCim_;  // the window's own title
  Lecke nyitott_;    // the open lesson's title and note
  QString ut_;       // its file, empty for an example
  bool nyitva_ = false;
  QString mappa_;
  LeckeSav* pnLecke_ = nullptr;
  VeletlenBeallitas veletlen_;
  bool cserelt_[2] = {false, false};  // a pane's text replaced since the lesson came
  bool betoltes_ = false;             // a lesson is being put into the window
};

}  // namespace szk
