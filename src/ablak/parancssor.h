// The program's command line, read before any application object exists:
// `--help`, `--version` and a wrong command line need no display, so they
// are answered before the window system is touched.
//
//   szovegkereses [--nyelv NYELV] [--nagyitas N] [--alapbeallitasok] [LECKE]
//
// Qt's own options (-platform, -style …) pass through for the application
// object to take.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace szk {

// What the command line asks of the window.
struct Inditas {
  std::optional<QString> nyelv;  // --nyelv, already checked
  // --nagyitas: the window's zoom at start, in percent (100–300); nothing
  // when not given.
  std::optional<int> nagyitas;
  // --alapbeallitasok: start with the defaults, neither reading nor writing
  // the remembered settings.
  bool alapbeallitasok = false;
  QString lecke;  // the lesson file to open, empty when none
};

// The outcome of reading a command line.
struct ParancssoriValasz {
  enum class Mit {
    Indul,  // start the window with `inditas`
    Kiir,   // print `szoveg` on standard output and end with 0
    Hiba,   // print `szoveg` on standard error and end with 2
  };
  Mit mit = Mit::Indul;
  Inditas inditas;
  QString szoveg;  // in the installed language; a message begins "szovegkereses: "
};

// Reads `args` (the program's name first). Needs no application object;
// its texts are in the language installed when there is one, Hungarian
// otherwise.
ParancssoriValasz ParancssorElemez(const QStringList& args);

// Reads the process's own command line with no application object alive.
// Returns what the window is to start with; prints the help, the version or
// the error, in the language the system or `--nyelv` chooses, and ends the
// process otherwise (exit 0 or 2).
Inditas Parancssor(int argc, char** argv);

}  // namespace szk
