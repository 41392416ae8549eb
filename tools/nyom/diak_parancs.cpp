/*
 * Parses the diak command's arguments and prints, for each slide of a lesson, where it stops.
 * Words are read strictly in order, so the first fault or --help, whichever stands first, decides
 * the result.
 */
#include "diak_parancs.h"

#include "argumentumok.h"
#include "gyakorlas/dia.h"
#include "szovegbe/nyelv.h"
#include "uzenet.h"

namespace szk {

std::optional<std::string> DiakErtelmez(const std::vector<std::string>& args) {
  std::optional<std::string> lecke;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--help") return std::nullopt;
    if (a == "--lecke" || a == "--nyelv") {
      if (i + 1 >= args.size())
        throw DiakParancsHiba(NyomUzenet(NyomSzoveg::tr("A(z) %1 után hiányzik az érték."), {a}));
      const std::string& v = args[++i];
      if (a == "--lecke") {
        lecke = v;
        continue;
      }
      try {  // already chosen by the tool, if it speaks it
        ParancssoriNyelv({QString(), QStringLiteral("--nyelv"), QString::fromStdString(v)});
      } catch (const NyelvHiba& h) {
        throw DiakParancsHiba(h.what());
      }
      continue;
    }
    // Any other "--" word, the lone "--" included, is an unknown option, and every other word is
    // surplus.
    if (a.starts_with("--"))
      throw DiakParancsHiba(NyomUzenet(NyomSzoveg::tr("Ismeretlen kapcsoló: %1"), {a}));
    throw DiakParancsHiba(NyomUzenet(NyomSzoveg::tr("Fölösleges argumentum: %1"), {a}));
  }
  if (!lecke)
    throw DiakParancsHiba(NyomUzenet(NyomSzoveg::tr("A diak parancshoz kell a --lecke LECKE.")));
  return lecke;
}

void DiakKiir(const Lecke& l, std::ostream& ki) {
  for (std::size_t i = 0; i < l.diak.size(); ++i) {
    const Dia& d = l.diak[i];
    // A slide running KMP belongs to the upper pane, so it reads the lesson's kmp text unless it
    // has its own, otherwise the bm one; its own pattern likewise overrides the lesson's.
    const bool felso = d.futas.kereses == Panel::KMP;
    const std::string& minta = d.minta ? *d.minta : l.minta;
    const std::optional<std::string>& sajat = felso ? d.kmp : d.bm;
    const std::string& szoveg = sajat ? *sajat : (felso ? l.kmp : l.bm);
    const DiaAllas a = DiaMegallas(d.futas, minta, szoveg, false);
    ki << "dia " << i + 1 << ' ' << (felso ? "kmp" : "bm") << ' ' << a.start << ' ' << a.hossz
       << ' ' << a.hasonlitas << '\n';
  }
}

}  // namespace szk
