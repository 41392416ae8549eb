/*
 * Turns a misconception tag into words. TevhitBol parses the tag, TevhitMondat picks the
 * translated sentence for it, and TevhitVisszajelzes puts that sentence after the feedback's
 * prefix.
 */
#include "eredmeny/tevhitszoveg.h"

#include <QCoreApplication>

#include "gyakorlas/tevhit.h"

namespace szk {
namespace {

struct T {
  Q_DECLARE_TR_FUNCTIONS(szk::Tevhit)
};

}  // namespace

QString TevhitMondat(const QString& cimke) {
  const auto t = TevhitBol(cimke.toStdString());
  if (!t) return cimke;
  switch (*t) {
    // The value for no misconception has no sentence.
    case Tevhit::Nincs: return {};
    case Tevhit::MMelLep: return T::tr("a minta hosszával lépett a tábla helyett");
    case Tevhit::EgyetLep: return T::tr("eggyel lépett a tábla helyett");
    case Tevhit::MintaKaraktere: return T::tr("a minta eltérő karakterének bejegyzésével lépett a szövegé helyett");
    case Tevhit::EggyelMelle: return T::tr("eggyel a helyes hely mellé mutatott");
    case Tevhit::BalSzelso: return T::tr("a karakter bal szélső előfordulásából számolt a jobb szélső helyett");
    case Tevhit::MMarad: return T::tr("a minta egy karakterét m-en hagyta");
    case Tevhit::EggyelElcsuszva: return T::tr("eggyel elcsúszott a helyes bejegyzéstől");
    case Tevhit::TalalatPluszNelkul: return T::tr("kihagyta az illesztésenkénti egy további hasonlítást");
    case Tevhit::AtlepesNelkul: return T::tr("kihagyta az átlépések hasonlításait");
    case Tevhit::EggyelElter: return T::tr("eggyel eltévesztette a számot");
  }
  // Reached only for a value outside the listed cases; the tag then comes back unchanged.
  return cimke;
}

QString TevhitVisszajelzes(const QString& cimke) {
  // An empty tag gives no line at all and is never looked up.
  if (cimke.isEmpty()) return {};
  return T::tr("Gyakori tévedés: %1").arg(TevhitMondat(cimke));
}

}  // namespace szk
