#include "szovegbe/nyelv.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace szk {
namespace {

struct T {
  Q_DECLARE_TR_FUNCTIONS(szk::Nyelv)
};

// The search library's own messages (src/kereses/, src/kiserlet/), which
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

const QString kForrasNyelv = QStringLiteral("hu");
const QString kForditasok = QStringLiteral(":/i18n/");
const QString kElotag = QStringLiteral("szovegkeresesek_");

QString& Aktualis() {
  static QString n = kForrasNyelv;
  return n;
}

}  // namespace

QStringList Nyelvek() {
  // The translations are compiled in: listed once.
  static const QStringList nyelvek = [] {
    QStringList ki{kForrasNyelv};
    for (const QString& f :
         QDir(kForditasok).entryList({kElotag + QStringLiteral("*.qm")}, QDir::Files))
      ki << f.mid(kElotag.size()).chopped(3);
    return ki;
  }();
  return nyelvek;
}

QString RendszerNyelve(const QStringList& feluletNyelvek) {
  if (feluletNyelvek.isEmpty()) return kForrasNyelv;
  // "en-US", "en_GB", "en": the language's own code before the region.
  const QString kod = feluletNyelvek.constFirst().section(u'-', 0, 0).section(u'_', 0, 0);
  return Nyelvek().contains(kod) ? kod : kForrasNyelv;
}

std::optional<QString> ParancssoriNyelv(const QStringList& args) {
  std::optional<QString> nyelv;
  const QString kapcsolo = QStringLiteral("--nyelv");
  const auto valaszthato = [] { return Nyelvek().join(QStringLiteral(", ")); };
  for (qsizetype i = 1; i < args.size(); ++i) {
    QString ertek;
    if (args[i] == kapcsolo) {
      if (i + 1 >= args.size())
        throw NyelvHiba(T::tr("A --nyelv után hiányzik a nyelv. Választható: %1.")
                            .arg(valaszthato())
                            .toStdString());
      ertek = args[++i];
    } else if (args[i].startsWith(kapcsolo + u'=')) {
      ertek = args[i].mid(kapcsolo.size() + 1);
    } else {
      continue;
    }
    if (!Nyelvek().contains(ertek))
      throw NyelvHiba(T::tr("Ismeretlen nyelv a --nyelv után: „%1”. Választható: %2.")
                          .arg(ertek, valaszthato())
                          .toStdString());
    nyelv = ertek;
  }
  return nyelv;
}

void NyelvBeallit(const QString& kod) {
  auto* app = QCoreApplication::instance();
  // Ours are the application's children with these names: replaced, not
  // added to, when the language changes.
  for (const char* nev : {"szkForditas", "szkQtForditas"})
    delete app->findChild<QTranslator*>(QLatin1String(nev), Qt::FindDirectChildrenOnly);
  if (kod != kForrasNyelv) {
    auto* sajat = new QTranslator(app);
    sajat->setObjectName(QStringLiteral("szkForditas"));
    if (sajat->load(kForditasok + kElotag + kod))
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
  Aktualis() = kod;
}

QString AktualisNyelv() { return Aktualis(); }

QLocale NyelvSzamai() {
  // English as the translation's own region writes it; Hungarian as Hungary.
  return Aktualis() == QLatin1String("en") ? QLocale(QLocale::English, QLocale::UnitedStates)
                                           : QLocale(Aktualis());
}

QString KeresesUzenet(const char* uzenet) {
  return QCoreApplication::translate("szk::Kereses", uzenet);
}

}  // namespace szk
