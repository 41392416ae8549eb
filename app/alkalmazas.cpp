/*
 * Runs the Qt application with Qt's Hungarian translation and turns exceptions escaping event
 * handlers into an Ok/Cancel report. notify catches them and passes the message to HibaJelentes,
 * which formats it with HibaSzoveg and hands it to the reporter set by HibaJelentoCsere, or, when
 * none is set, shows a dialog.
 */
#include "alkalmazas.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>

namespace szk {
namespace {

// Function-local static, so the reporter exists before first use; while empty, HibaJelentes shows
// a dialog.
std::function<void(const QString&)>& Jelento() {
  static std::function<void(const QString&)> j;
  return j;
}

}  // namespace

Alkalmazas::Alkalmazas(int& argc, char** argv) : QApplication(argc, argv) {
  // Qt's own dialogs and buttons speak Hungarian like the rest of the window.
  auto* qt = new QTranslator(this);
  if (qt->load(QLocale(QLocale::Hungarian), QStringLiteral("qtbase"), QStringLiteral("_"),
               QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    installTranslator(qt);
}

bool Alkalmazas::notify(QObject* cel, QEvent* e) {
  try {
    return QApplication::notify(cel, e);
  } catch (const Befejezes&) {
  } catch (const std::exception& ex) {
    HibaJelentes(QString::fromUtf8(ex.what()));
  } catch (...) {
    HibaJelentes(QStringLiteral("Ismeretlen hiba"));
  }
  // Reached only after a caught exception; returning true treats the event as handled, so the
  // event loop keeps running.
  return true;
}

void Befejez(int kod) {
  std::fflush(nullptr);
  // _Exit skips atexit handlers and static destructors, which is why the streams are flushed
  // first.
  std::_Exit(kod);
}

QString HibaSzoveg(const QString& uzenet) {
  QString u = uzenet;
  // "Hiba" becomes "Hiba.", while "Kész." stays as it is.
  if (!u.endsWith(u'.')) u += u'.';
  return u + QStringLiteral("\n\nPress Ok to ignore.\nPress Cancel to stop the program.");
}

void HibaJelentoCsere(std::function<void(const QString&)> jelento) {
  Jelento() = std::move(jelento);
}

void HibaJelentes(const QString& uzenet) {
  const QString szoveg = HibaSzoveg(uzenet);
  if (Jelento()) return Jelento()(szoveg);
  QMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(), szoveg,
                  QMessageBox::Ok | QMessageBox::Cancel);
  // Cancel ends the process at once with a failure code, without flushing.
  if (box.exec() == QMessageBox::Cancel) std::_Exit(EXIT_FAILURE);
}

}  // namespace szk
