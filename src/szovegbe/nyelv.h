// The interface language: Hungarian, the language of the source texts, or
// one of the translations (translations/szovegkeresesek_<code>.ts, compiled
// into the program). Qt's own dialogs and buttons get Qt's translation for
// the same language. Languages go by their codes: "hu", "en".
// Qt Core only: the window and the trace tool both use it.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <optional>
#include <stdexcept>

namespace szk {

// A wrong `--nyelv`; the message is in the language already chosen.
struct NyelvHiba : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The languages the program speaks: "hu" first, then those it has a
// translation for.
QStringList Nyelvek();

// The system's choice: the first of `feluletNyelvek` (as
// QLocale::system().uiLanguages() lists them, "en-US" or "en_GB") when the
// program speaks it, else Hungarian.
QString RendszerNyelve(const QStringList& feluletNyelvek);

// The language that `--nyelv CODE` (or `--nyelv=CODE`) asks for among the
// program's arguments `args` (the program's name first), or nothing when
// none is given; the last one counts. Throws NyelvHiba for a missing value
// or a language the program does not speak.
std::optional<QString> ParancssoriNyelv(const QStringList& args);

// Installs the program's and Qt's translations for `kod` into the
// application, replacing the ones installed before. Needs a
// QCoreApplication. Qt's translation is looked for where Qt keeps its own;
// without it Qt's dialogs speak English.
void NyelvBeallit(const QString& kod);

// The language NyelvBeallit last installed ("hu" before any).
QString AktualisNyelv();

// How numbers are written in that language: "0,25" in Hungarian, "0.25"
// in English.
QLocale NyelvSzamai();

// The message of an error from the search library, which knows nothing of
// translations, in the chosen language; other messages unchanged.
QString KeresesUzenet(const char* uzenet);

}  // namespace szk
