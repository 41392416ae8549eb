// The interface language: Hungarian, the language of the source texts, or
// English from translations/szovegkeresesek_en.ts, embedded in the program.
// Qt's own dialogs and buttons get Qt's translation for the same language.
// Qt Core only: the window and the trace tool both use it.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <optional>
#include <stdexcept>

namespace szk {

enum class Nyelv { Magyar, Angol };

// A wrong `--nyelv`; the message is in the language already chosen.
struct NyelvHiba : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The system's choice: English when the first of `feluletNyelvek` (as
// QLocale::system().uiLanguages() lists them) is English, else Hungarian.
Nyelv RendszerNyelve(const QStringList& feluletNyelvek);

// The language that `--nyelv hu|en` (or `--nyelv=hu|en`) asks for among the
// program's arguments `args` (the program's name first), or nothing when
// none is given; the last one counts. Throws NyelvHiba for a missing or
// wrong value.
std::optional<Nyelv> ParancssoriNyelv(const QStringList& args);

// Installs the program's and Qt's translations for `nyelv` into the
// application, replacing the ones installed before. Needs a
// QCoreApplication. Qt's translation is looked for where Qt keeps its own;
// without it Qt's dialogs speak English.
void NyelvBeallit(Nyelv nyelv);

// The language NyelvBeallit last installed (Hungarian before any).
Nyelv AktualisNyelv();

// How numbers are written in that language: "0,25" in Hungarian, "0.25"
// in English.
QLocale NyelvSzamai();

// The message of an error from the search library, which knows nothing of
// translations, in the chosen language; other messages unchanged.
QString KeresesUzenet(const char* uzenet);

}  // namespace szk
