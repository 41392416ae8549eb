#include "ablak/parancssor.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLocale>
#include <cstdio>

#include "ablak/alap/alkalmazas.h"
#include "ablak/alap/nagyito.h"
#include "szovegbe/fajlnev.h"
#include "szovegbe/nyelv.h"

namespace szk {
namespace {

struct T {
  Q_DECLARE_TR_FUNCTIONS(szk::Parancssor)
};

// The help, one text for the translators; %1 the languages, %2 and %3 the
// zoom's bounds.
constexpr const char* kSugo = QT_TRANSLATE_NOOP(
    "szk::Parancssor",
    "Használat: szovegkereses [--nyelv NYELV] [--nagyitas N] [--alapbeallitasok] [LECKE]\n"
    "\n"
    "Két szövegkereső algoritmus lépésről lépésre: a felső mezőben egy jobbról\n"
    "balra hasonlító, \"KMP\" feliratú keresés, az alsóban a Boyer-Moore keresés.\n"
    "\n"
    "  LECKE              egy leckefájl (.szklecke), amelyet a program megnyit:\n"
    "                     a minta, a két mező szövege és a lecke beállításai\n"
    "  --nyelv NYELV      a felület nyelve: %1\n"
    "  --nagyitas N       az ablak nagyítása százalékban, %2-tól %3-ig\n"
    "  --alapbeallitasok  a megjegyzett beállítások (tempó, mappa, panel,\n"
    "                     nagyítás, kérdések) nélkül, az alapértékekkel indul,\n"
    "                     és ezúttal nem is jegyzi meg őket\n"
    "  --help             ez a súgó\n"
    "  --version          a program változata\n");

// Qt's own options, which the application object takes off the command
// line after this has read it: with a value, and without.
constexpr const char* kQtErtekes[] = {
    "platform",      "platformpluginpath",
    "platformtheme", "plugin",
    "qmljsdebugger", "qwindowgeometry",
    "qwindowicon",   "qwindowtitle",
    "session",       "display",
    "geometry",      "style",
    "stylesheet",    "name",
    "title",         "visual",
};
constexpr const char* kQtJelzo[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

QString Uzenet(const QString& s) { return QStringLiteral("szovegkereses: ") + s; }

ParancssoriValasz Hibas(const QString& s) {
  return {ParancssoriValasz::Mit::Hiba, {}, Uzenet(s) + u'\n'};
}

// The argument that wrote option `nev`, as the user wrote it.
QString Irva(const QStringList& args, const QString& nev) {
  for (qsizetype i = 1; i < args.size(); ++i) {
    if (args[i] == QLatin1String("--")) break;
    QString a = args[i].section(u'=', 0, 0);
    if (a.startsWith(u'-') && QStringView(a).mid(a.startsWith(QLatin1String("--")) ? 2 : 1) == nev)
      return a;
  }
  return QStringLiteral("--") + nev;
}

}  // namespace

ParancssoriValasz ParancssorElemez(const QStringList& args) {
  ParancssoriValasz v;
  // The language's own messages first, word for word as they have always
  // been.
  try {
    v.inditas.nyelv = ParancssoriNyelv(args);
  } catch (const NyelvHiba& h) {
    return Hibas(QString::fromUtf8(h.what()));
  }

  QCommandLineParser p;
  // "-platform" is one option, as Qt reads it, not eight letters.
  p.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QCommandLineOption sugo(QStringList{QStringLiteral("h"), QStringLiteral("help")});
  const QCommandLineOption verzio(QStringLiteral("version"));
  const QCommandLineOption nyelv(QStringLiteral("nyelv"), QString(), QStringLiteral("NYELV"));
  const QCommandLineOption nagyitas(QStringLiteral("nagyitas"), QString(), QStringLiteral("N"));
  const QCommandLineOption alap(QStringLiteral("alapbeallitasok"));
  for (const auto* o : {&sugo, &verzio, &nyelv, &nagyitas, &alap}) p.addOption(*o);
  for (const char* n : kQtErtekes) {
    QCommandLineOption o(QString::fromLatin1(n), QString(), QStringLiteral("X"));
    o.setFlags(QCommandLineOption::HiddenFromHelp);
    p.addOption(o);
  }
  for (const char* n : kQtJelzo) {
    QCommandLineOption o(QString::fromLatin1(n));
    o.setFlags(QCommandLineOption::HiddenFromHelp);
    p.addOption(o);
  }

  if (!p.parse(args)) {
    if (!p.unknownOptionNames().isEmpty())
      return Hibas(
          T::tr("Ismeretlen kapcsoló: %1").arg(Irva(args, p.unknownOptionNames().first())));
    // The one other fault of a known option: its value is missing.
    const QString& utolso = args.last();
    if (args.size() > 1 && utolso.startsWith(u'-') && utolso != QLatin1String("--") &&
        !utolso.contains(u'='))
      return Hibas(T::tr("A(z) %1 után hiányzik az érték.").arg(utolso));
    return Hibas(p.errorText());
  }
  if (p.isSet(sugo)) {
    v.mit = ParancssoriValasz::Mit::Kiir;
    v.szoveg = T::tr(kSugo)
                   .arg(Nyelvek().join(QStringLiteral(", ")))
                   .arg(Nagyito::kLegkisebb)
                   .arg(Nagyito::kLegnagyobb);
    return v;
  }
  if (p.isSet(verzio)) {
    v.mit = ParancssoriValasz::Mit::Kiir;
    v.szoveg = QStringLiteral("szovegkereses " SZK_VERZIO "\n");
    return v;
  }
  if (p.isSet(nagyitas)) {
    const QString s = p.values(nagyitas).last();
    bool jo = false;
    const int n = s.toInt(&jo);
    if (!jo || n < Nagyito::kLegkisebb || n > Nagyito::kLegnagyobb)
      return Hibas(T::tr("A --nagyitas értéke %1 és %2 közötti egész szám legyen: %3")
                       .arg(Nagyito::kLegkisebb)
                       .arg(Nagyito::kLegnagyobb)
                       .arg(s));
    v.inditas.nagyitas = n;
  }
  v.inditas.alapbeallitasok = p.isSet(alap);
  const QStringList fajlok = p.positionalArguments();
  if (fajlok.size() > 1) return Hibas(T::tr("Fölösleges argumentum: %1").arg(fajlok[1]));
  if (!fajlok.isEmpty()) v.inditas.lecke = fajlok.first();
  return v;
}

Inditas Parancssor(int argc, char** argv) {
  QStringList args;
  // Every byte kept: a lesson's name need not be UTF-8 (fajlnev.h).
  for (int i = 0; i < argc; ++i) args << FajlnevBol(QByteArray(argv[i]));
  ParancssoriValasz v = ParancssorElemez(args);
  if (v.mit == ParancssoriValasz::Mit::Indul) return v.inditas;

  // Something to say: in the user's language, which needs translations and
  // so an application object, but no window system.
  int n = argc;
  QCoreApplication app(n, argv);
  NyelvBeallit(RendszerNyelve(QLocale::system().uiLanguages()));
  if (v.inditas.nyelv) NyelvBeallit(*v.inditas.nyelv);
  v = ParancssorElemez(args);
  const QByteArray ki = v.szoveg.toLocal8Bit();
  std::fputs(ki.constData(), v.mit == ParancssoriValasz::Mit::Kiir ? stdout : stderr);
  Befejez(v.mit == ParancssoriValasz::Mit::Kiir ? 0 : 2);
}

}  // namespace szk
