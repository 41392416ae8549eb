// Checks a translation file against the sources: lupdate is run over the
// window's and the trace tool's sources into a copy of the file, and the
// copy must come out as the committed file is, every message translated.
//
// Usage: forditas_ellenor LUPDATE SOURCE_DIR FOLDERS TS_FILE...
// FOLDERS: the translated source folders under SOURCE_DIR, comma-separated.
// Fails (exit code 1) and lists what is wrong when
// - a text of the sources is not in the file (lupdate adds it unfinished),
// - a message of the file is no longer in the sources (vanished, obsolete),
// - a message has no translation, or an empty one,
// - a translation lacks a placeholder (%1, %n) of its source or has one the
//   source lacks, or drops or adds the access key marker "&",
// - the file is otherwise not what lupdate makes of it (comments, order).

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <cstdio>

namespace {

struct Uzenet {
  QString kontextus, forras, tipus;
  QStringList forditasok;  // one, or one per plural form
  bool tobbes = false;
};

QList<Uzenet> Beolvas(const QString& ut, QString* hiba) {
  QFile f(ut);
  QList<Uzenet> ki;
  if (!f.open(QIODevice::ReadOnly)) {
    *hiba = QStringLiteral("cannot read ") + ut;
    return ki;
  }
  QXmlStreamReader r(&f);
  QString kontextus;
  while (!r.atEnd()) {
    r.readNext();
    if (!r.isStartElement()) continue;
    if (r.name() == QLatin1String("name")) {
      kontextus = r.readElementText();
    } else if (r.name() == QLatin1String("message")) {
      Uzenet u;
      u.kontextus = kontextus;
      u.tobbes = r.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
      while (!(r.isEndElement() && r.name() == QLatin1String("message")) && !r.atEnd()) {
        r.readNext();
        if (!r.isStartElement()) continue;
        if (r.name() == QLatin1String("source")) {
          u.forras = r.readElementText();
        } else if (r.name() == QLatin1String("translation")) {
          u.tipus = r.attributes().value(QLatin1String("type")).toString();
          if (!u.tobbes) u.forditasok << r.readElementText();
        } else if (r.name() == QLatin1String("numerusform")) {
          u.forditasok << r.readElementText();
        }
      }
      ki << u;
    }
  }
  if (r.hasError()) *hiba = ut + QStringLiteral(": ") + r.errorString();
  return ki;
}

QSet<QString> Helyorzok(const QString& s) {
  static const QRegularExpression kJel(QStringLiteral("%(\\d+|n)"));
  QSet<QString> ki;
  for (auto it = kJel.globalMatch(s); it.hasNext();) ki << it.next().captured(0);
  return ki;
}

bool Gyorsbillentyus(const QString& s) {
  static const QRegularExpression kJel(QStringLiteral("&[^&\\s]"));
  return s.contains(kJel);
}

int Ellenoriz(const QString& lupdate, const QString& forrasok, const QStringList& mappak,
              const QString& ts) {
  int hibak = 0;
  const auto hiba = [&](const QString& s) {
    std::printf("FAIL %s: %s\n", qPrintable(QFileInfo(ts).fileName()), qPrintable(s));
    ++hibak;
  };
  QTemporaryDir tmp;
  const QString masolat = tmp.filePath(QFileInfo(ts).fileName());
  if (!QFile::copy(ts, masolat)) {
    hiba(QStringLiteral("cannot copy the file"));
    return hibak;
  }
  QProcess p;
  p.setWorkingDirectory(forrasok);
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.start(lupdate, QStringList{QStringLiteral("-locations"), QStringLiteral("none"),
                                   QStringLiteral("-I"), QStringLiteral("src")} +
                       mappak +
                       QStringList{QStringLiteral("-ts"), masolat});
  if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
    hiba(QStringLiteral("lupdate failed: ") + QString::fromLocal8Bit(p.readAll()));
    return hibak;
  }
  QString olvasasi;
  const QList<Uzenet> uj = Beolvas(masolat, &olvasasi);
  if (!olvasasi.isEmpty()) hiba(olvasasi);
  for (const Uzenet& u : uj) {
    const QString mi = u.kontextus + QStringLiteral(" \"") + u.forras.left(60) + u'"';
    if (u.tipus == QLatin1String("unfinished"))
      hiba(QStringLiteral("not translated (or new in the sources): ") + mi);
    else if (u.tipus == QLatin1String("vanished") || u.tipus == QLatin1String("obsolete"))
      hiba(QStringLiteral("no longer in the sources: ") + mi);
    if (u.tipus == QLatin1String("unfinished")) continue;
    if (u.forditasok.isEmpty() || u.forditasok.contains(QString()))
      hiba(QStringLiteral("empty translation: ") + mi);
    for (const QString& f : u.forditasok) {
      QSet<QString> vart = Helyorzok(u.forras), van = Helyorzok(f);
      if (vart != van)
        hiba(QStringLiteral("placeholders differ from the source's: ") + mi + QStringLiteral(" -> \"") +
             f.left(60) + u'"');
      if (Gyorsbillentyus(u.forras) != Gyorsbillentyus(f))
        hiba(QStringLiteral("access key marker & dropped or added: ") + mi);
    }
  }
  QFile a(ts), b(masolat);
  if (a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly) && a.readAll() != b.readAll() &&
      hibak == 0)
    hiba(QStringLiteral("differs from what lupdate makes of it: run "
                        "`cmake --build build --target update_translations` and commit the file"));
  if (uj.isEmpty()) hiba(QStringLiteral("no messages"));
  if (hibak == 0)
    std::printf("ok   %s: %lld messages, every one translated\n",
                qPrintable(QFileInfo(ts).fileName()), static_cast<long long>(uj.size()));
  return hibak;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() < 5) {
    std::fprintf(stderr, "usage: forditas_ellenor LUPDATE SOURCE_DIR FOLDERS TS_FILE...\n");
    return 2;
  }
  const QStringList mappak = args[3].split(u',', Qt::SkipEmptyParts);
  int hibak = 0;
  for (qsizetype i = 4; i < args.size(); ++i) hibak += Ellenoriz(args[1], args[2], mappak, args[i]);
  return hibak == 0 ? 0 : 1;
}
