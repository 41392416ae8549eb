#include "ablak/alap/alkalmazas.h"

#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <cstdio>
#include <cstdlib>

#include "szovegbe/nyelv.h"

namespace szk {
namespace {

struct T {
  Q_DECLARE_TR_FUNCTIONS(szk::Alkalmazas)
};

std::function<void(const QString&)>& Jelento() {
  static std::function<void(const QString&)> j;
  return j;
}

}  // namespace

Alkalmazas::Alkalmazas(int& argc, char** argv) : QApplication(argc, argv) {
  // The system's language first, so that a wrong --nyelv is told in it.
  NyelvBeallit(RendszerNyelve(QLocale::system().uiLanguages()));
  try {
    if (const auto nyelv = ParancssoriNyelv(arguments())) NyelvBeallit(*nyelv);
  } catch (const NyelvHiba& h) {
    std::fprintf(stderr, "szovegkereses: %s\n", h.what());
    Befejez(2);
  }
}

bool Alkalmazas::notify(QObject* cel, QEvent* e) {
  try {
    return QApplication::notify(cel, e);
  } catch (const Befejezes&) {
  } catch (const std::exception& ex) {
    HibaJelentes(KivetelUzenet(ex));
  } catch (...) {
    HibaJelentes(KivetelUzenet());
  }
  return true;
}

void Befejez(int kod) {
  std::fflush(nullptr);
  std::_Exit(kod);
}

QString KivetelUzenet(const std::exception& e) { return KeresesUzenet(e.what()); }

QString KivetelUzenet() { return T::tr("Ismeretlen hiba"); }

QString HibaSzoveg(const QString& uzenet) {
  QString u = uzenet;
  if (!u.endsWith(u'.')) u += u'.';
  //: The two lines name the error report's two buttons, as their own
  //: messages in this context give them.
  return u + QStringLiteral("\n\n") +
         T::tr("Nyomja meg az OK gombot a hiba figyelmen kívül hagyásához.\n"
               "Nyomja meg a Mégse gombot a program leállításához.");
}

std::unique_ptr<QMessageBox> HibaAblak(const QString& szoveg) {
  auto box = std::make_unique<QMessageBox>(QMessageBox::Critical,
                                           QCoreApplication::applicationName(), szoveg,
                                           QMessageBox::Ok | QMessageBox::Cancel);
  // The buttons carry the names the text gives them, whether or not Qt's
  // own translation is installed.
  //: The error report's button that goes on.
  box->button(QMessageBox::Ok)->setText(T::tr("OK"));
  //: The error report's button that ends the program.
  box->button(QMessageBox::Cancel)->setText(T::tr("Mégse"));
  return box;
}

void HibaJelentoCsere(std::function<void(const QString&)> jelento) {
  Jelento() = std::move(jelento);
}

void HibaJelentes(const QString& uzenet) {
  const QString szoveg = HibaSzoveg(uzenet);
  if (Jelento()) return Jelento()(szoveg);
  if (HibaAblak(szoveg)->exec() == QMessageBox::Cancel) std::_Exit(EXIT_FAILURE);
}

}  // namespace szk
