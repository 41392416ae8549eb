#include "nyelv.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace szk {
namespace {

struct T {
  Q_DECLARE_TR_FUNCTIONS(szk::Nyelv)
};

// The search library's own messages (search/*.cpp, search/lepes.h), which
// reach the user through an error report or the trace tool. Kept word for
// word as the library throws them: a message not found here stays Hungarian.
[[maybe_unused]] constexpr const char* kKeresesUzenetek[] = {
    QT_TRANSLATE_NOOP("szk::Kereses", "A hasonlításszám túl nagy lett, a keresés leállt."),
    QT_TRANSLATE_NOOP("szk::Kereses", "A keresési pozíció túl nagy lett, a keresés leállt."),
    QT_TRANSLATE_NOOP("szk::Kereses", "A minta legfeljebb 32767 karakter hosszú lehet."),
    QT_TRANSLATE_NOOP("szk::Kereses", "A szöveg túl hosszú a kereséshez."),
    QT_TRANSLATE_NOOP("szk::Kereses",
                      "A mintahosszak 1 és 100 közé eső, növekvő tartományt adjanak."),
    QT_TRANSLATE_NOOP("szk::Kereses",
                      "A hosszanként vágott minták száma 1 és 10000 között lehet."),
};

Nyelv& Aktualis() {
  static Nyelv n = Nyelv::Magyar;
  return n;
}

std::optional<Nyelv> Ertek(const QString& s) {
  if (s == QLatin1String("hu")) return Nyelv::Magyar;
  if (s == QLatin1String("en")) return Nyelv::Angol;
  return std::nullopt;
}

}  // namespace

Nyelv RendszerNyelve(const QStringList& feluletNyelvek) {
  if (feluletNyelvek.isEmpty()) return Nyelv::Magyar;
  const QString& elso = feluletNyelvek.constFirst();
  // "en", "en-US", "en_GB", but not "eo" or "enm"-like tags of other languages
  const bool angol = elso == QLatin1String("en") || elso.startsWith(QLatin1String("en-")) ||
                     elso.startsWith(QLatin1String("en_"));
  return angol ? Nyelv::Angol : Nyelv::Magyar;
}

std::optional<Nyelv> ParancssoriNyelv(const QStringList& args) {
  std::optional<Nyelv> nyelv;
  const QString kapcsolo = QStringLiteral("--nyelv");
  for (qsizetype i = 1; i < args.size(); ++i) {
    QString ertek;
    if (args[i] == kapcsolo) {
      if (i + 1 >= args.size())
        throw NyelvHiba(T::tr("A --nyelv után hiányzik a nyelv: hu (magyar) vagy en (angol).")
                            .toStdString());
      ertek = args[++i];
    } else if (args[i].startsWith(kapcsolo + u'=')) {
      ertek = args[i].mid(kapcsolo.size() + 1);
    } else {
      continue;
    }
    nyelv = Ertek(ertek);
    if (!nyelv)
      throw NyelvHiba(
          T::tr("Ismeretlen nyelv a --nyelv után: „%1”. Lehet hu (magyar) vagy en (angol).")
              .arg(ertek)
              .toStdString());
  }
  return nyelv;
}

void NyelvBeallit(Nyelv nyelv) {
  auto* app = QCoreApplication::instance();
  // Ours are the application's children with these names: replaced, not
  // added to, when the language changes.
  for (const char* nev : {"szkForditas", "szkQtForditas"})
    delete app->findChild<QTranslator*>(QLatin1String(nev), Qt::FindDirectChildrenOnly);
  const QString kod = nyelv == Nyelv::Angol ? QStringLiteral("en") : QStringLiteral("hu");
  if (nyelv != Nyelv::Magyar) {  // Hungarian is the source language
    auto* sajat = new QTranslator(app);
    sajat->setObjectName(QStringLiteral("szkForditas"));
    if (sajat->load(QStringLiteral(":/i18n/szovegkeresesek_") + kod))
      QCoreApplication::installTranslator(sajat);
    else
      delete sajat;
  }
  auto* qt = new QTranslator(app);
  qt->setObjectName(QStringLiteral("szkQtForditas"));
  if (qt->load(QStringLiteral("qtbase_") + kod, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(qt);
  else
    delete qt;
  Aktualis() = nyelv;
}

Nyelv AktualisNyelv() { return Aktualis(); }

QLocale NyelvSzamai() {
  return Aktualis() == Nyelv::Angol ? QLocale(QLocale::English, QLocale::UnitedStates)
                                    : QLocale(QLocale::Hungarian);
}

QString KeresesUzenet(const char* uzenet) {
  return QCoreApplication::translate("szk::Kereses", uzenet);
}

}  // namespace szk
