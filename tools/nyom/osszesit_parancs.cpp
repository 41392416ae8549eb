/*
 * Parses and runs the osszesit command. OsszesitErtelmez turns the arguments into a list of paths
 * and the --tevhitek choice. OsszesitKiir hands those paths to Osszesit, reports each bad file on
 * the error stream, then writes one of the two CSV forms and returns the exit status.
 */
#include "osszesit_parancs.h"

#include <QFile>
#include <QStringList>

#include "eredmeny/osszesites.h"
#include "szovegbe/nyelv.h"
#include "uzenet.h"

namespace szk {

std::optional<OsszesitArgumentumok> OsszesitErtelmez(const std::vector<std::string>& args) {
  OsszesitArgumentumok a;
  // Cleared by "--": from then on every argument is a path, even "--help" or "--tevhitek".
  bool kapcsolok = true;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& s = args[i];
    if (kapcsolok && s == "--") {
      kapcsolok = false;
    } else if (kapcsolok && s == "--help") {
      return std::nullopt;
    } else if (kapcsolok && s == "--tevhitek") {
      a.tevhitek = true;
    } else if (kapcsolok && s == "--nyelv") {
      // Its value checked as the rest of the tool checks it; the language
      // itself was installed before the arguments were read.
      if (i + 1 >= args.size())
        throw OsszesitParancsHiba(NyomUzenet(NyomSzoveg::tr("A(z) %1 után hiányzik az érték."), {s}));
      try {
        // Only the value is checked. The list mimics a command line with an empty program name,
        // and its result is dropped.
        ParancssoriNyelv({QString(), QStringLiteral("--nyelv"), QString::fromStdString(args[++i])});
      } catch (const NyelvHiba& h) {
        throw OsszesitParancsHiba(h.what());
      }
    } else if (kapcsolok && s.size() > 2 && s.starts_with("--")) {
      throw OsszesitParancsHiba(NyomUzenet(NyomSzoveg::tr("Ismeretlen kapcsoló: %1"), {s}));
    } else {
      a.utak.push_back(s);
    }
  }
  if (a.utak.empty())
    throw OsszesitParancsHiba(
        NyomUzenet(NyomSzoveg::tr("Az osszesit parancsnak legalább egy eredményfájl vagy mappa kell.")));
  return a;
}

int OsszesitKiir(const OsszesitArgumentumok& a, std::ostream& ki, std::ostream& hiba) {
  QStringList utak;
  // The path bytes are decoded with the local file-name encoding, and encodeName below turns them
  // back, so a bad file is named on the error stream as it was given.
  for (const std::string& u : a.utak) utak << QFile::decodeName(QByteArray::fromStdString(u));
  const Osszesites o = Osszesit(utak);
  for (const EredmenyHiba& h : o.hibak)
    hiba << "szovegkereses-nyom: " << QFile::encodeName(h.ut()).toStdString() << ": "
         << h.ok().toStdString() << "\n";
  const QByteArray csv = a.tevhitek ? TevhitCsv(o) : OsszesitesCsv(o);
  ki.write(csv.constData(), csv.size());
  // Bad files do not stop the CSV: the good ones are still written, and only the status tells of
  // the failures.
  return o.hibak.empty() ? 0 : 2;
}

}  // namespace szk
