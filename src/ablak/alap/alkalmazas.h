// The application object: the program's one QApplication, and the general
// error report for an error that a handler lets through.
#pragma once

#include <QApplication>
#include <exception>
#include <functional>
#include <memory>

class QMessageBox;

namespace szk {

// Chooses the interface language at start (nyelv.h): `--nyelv hu|en` among
// the arguments, otherwise English when the system's first interface
// language is English, otherwise Hungarian. A wrong `--nyelv` ends the
// program with a message on stderr and exit code 2.
class Alkalmazas : public QApplication {
 public:
  Alkalmazas(int& argc, char** argv);

  // Catches what a handler let through, so that no exception reaches Qt.
  bool notify(QObject* cel, QEvent* e) override;
};

// Ends the process with `kod` once the message loop has ended, without
// tearing down the window: the program keeps nothing, and freeing panes that
// hold millions of lines would only delay the end by seconds.
[[noreturn]] void Befejez(int kod);

// Shows the general error report: caption the application's title, an error
// icon, the message with a full stop added when it has none, then two lines
// naming the OK and the Cancel button ("Press Ok to ignore." and "Press
// Cancel to stop the program." in English). OK returns; Cancel ends the
// program at once.
void HibaJelentes(const QString& uzenet);

// The report's box for its whole text `szoveg`, its buttons named as the
// text names them.
std::unique_ptr<QMessageBox> HibaAblak(const QString& szoveg);

// The message of an exception a handler let through, translated when it is
// one of the search library's; the second for an exception of no known kind.
QString KivetelUzenet(const std::exception& e);
QString KivetelUzenet();

// Replaces the report's box, for tests: receives the report's whole text.
// An empty function restores the box.
void HibaJelentoCsere(std::function<void(const QString& szoveg)> jelento);

// The report's whole text for `uzenet`.
QString HibaSzoveg(const QString& uzenet);

// Thrown by the window's display hooks once the window is closing: the
// running search command, and every command it runs within, ends at its
// next step. No error: Vedett and the application object let it pass
// silently.
struct Befejezes {};

// Runs `f`, reporting an exception it throws instead of letting it escape.
template <typename F>
void Vedett(F&& f) {
  try {
    f();
  } catch (const Befejezes&) {
    // the program is ending: nothing to report
  } catch (const std::exception& e) {
    HibaJelentes(KivetelUzenet(e));
  } catch (...) {
    HibaJelentes(KivetelUzenet());
  }
}

}  // namespace szk
