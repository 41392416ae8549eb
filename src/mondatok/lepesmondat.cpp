/*
 * Gives the explanation panel and the trace tool their step sentences as QString. Each sentence
 * function builds a fresh MondatIro, which writes UTF-8 into its own buffer, and converts the
 * returned view while the writer still exists. The LepesAtugrasa overload that takes a plain
 * pattern first checks whether the step read an entry, and only then builds the AtugrasMinta
 * tables for the other overload.
 */
#include "mondatok/lepesmondat.h"

#include "mondatok/mondatiro.h"

namespace szk {

QString LepesMondata(Panel panel, const RogzitettLepes& l, const std::string& szoveg, int m) {
  MondatIro iro;
  const std::string_view s = iro.LepesMondata(panel, l, szoveg, m);
  return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

std::optional<Atugras> LepesAtugrasa(Panel panel, const RogzitettLepes& l,
                                     const std::optional<Magyarazat>& athidalas,
                                     const std::string& szoveg, const std::string& minta) {
  // The upper search reads an entry only when it shifts; the lower one also on a skip step.
  if (panel == Panel::KMP ? !l.eltol : l.lepes.fajta != Esemeny::Atlep && !l.eltol)
    return std::nullopt;  // no entry read: no tables needed
  return LepesAtugrasa(panel, l, athidalas, szoveg, AtugrasMinta(minta));
}

std::optional<Atugras> LepesAtugrasa(Panel panel, const RogzitettLepes& l,
                                     const std::optional<Magyarazat>& athidalas,
                                     const std::string& szoveg, const AtugrasMinta& minta) {
  if (panel == Panel::KMP) {
    if (!l.eltol) return std::nullopt;
    return KMPAtugras(*l.eltol, athidalas ? &*athidalas : nullptr, minta, szoveg);
  }
  // A lower-search skip step is explained by its own entry, ahead of any shift recorded on the
  // same step.
  if (l.lepes.fajta == Esemeny::Atlep) return BMAtugras(l.lepes, minta, szoveg);
  if (l.eltol) return BMAtugras(*l.eltol, minta, szoveg);
  return std::nullopt;
}

QString BiztosMondat(Panel panel, const RogzitettLepes& l,
                     const std::optional<Magyarazat>& athidalas, const std::string& szoveg,
                     const std::string& minta) {
  MondatIro iro;
  const std::string_view s = iro.BiztosMondat(panel, l, athidalas, szoveg, minta);
  return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

QString TeljesMondat(Panel panel, const RogzitettLepes& l,
                     const std::optional<Magyarazat>& athidalas, const std::string& szoveg,
                     const std::string& minta) {
  MondatIro iro;
  const std::string_view s = iro.TeljesMondat(panel, l, athidalas, szoveg, minta);
  return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

}  // namespace szk
