/*
 * Builds the practice feature's Hungarian texts: the sentence for a goal, the line for a checked
 * goal, both searches' counts, the per-part breakdown of a count, a counting answer's verdict and
 * the score summary. Small helpers in the unnamed namespace turn a goal's search, relation with
 * number, and scope into phrases. Mondat joins those phrases by the goal's kind. The public
 * functions add conditions, measured values and part lines on top. Every string goes through
 * T::tr, so all of them share one translation context.
 */
#include "ablak/feladatok/gyakorlasszoveg.h"

#include <QCoreApplication>
#include <QStringList>

#include "ablak/feladatok/gyakorlasablak.h"
#include "szovegbe/kodlap.h"

namespace szk {
namespace {

// T is not a QObject; it exists so that tr() can be called with the translation context
// szk::Gyakorlas from free functions.
struct T {
  Q_DECLARE_TR_FUNCTIONS(szk::Gyakorlas)
};

// Maps the goal's search to its subject phrase: KMP is the upper search, BM the lower one,
// Mindketto both. An enum value outside the switch falls through to an empty string.
QString Kereses(CelKereses k) {
  switch (k) {
    case CelKereses::KMP:
      return T::tr("A felső keresés");
    case CelKereses::BM:
      return T::tr("Az alsó keresés");
    case CelKereses::Mindketto:
      return T::tr("Mindkét keresés");
  }
  return {};
}

// "legalább 3", "pontosan 5", …
QString Mennyi(Viszony v, std::int64_t n) {
  switch (v) {
    case Viszony::Legfeljebb:
      return T::tr("legfeljebb %1").arg(n);
    case Viszony::Legalabb:
      return T::tr("legalább %1").arg(n);
    case Viszony::Pontosan:
      return T::tr("pontosan %1").arg(n);
    case Viszony::Kevesebb:
      return T::tr("kevesebb mint %1").arg(n);
    case Viszony::Tobb:
      return T::tr("több mint %1").arg(n);
  }
  // Only reached for a Viszony value the switch does not list; the phrase is then empty.
  return {};
}

// Elso limits the count to one "Keress!". Every other value covers the whole run including every
// "Tovább!".
QString Hatokor(Hatokor h) {
  return h == Hatokor::Elso ? T::tr("egy „Keress!” alatt")
                            : T::tr("az összes „Tovább!”-bal együtt");
}

// Takes the type spelled as szk::Hatokor because, after the function above, the unqualified name
// Hatokor also finds that function. EredmenySor calls this wrapper.
QString HatokorSzoveg(szk::Hatokor h) { return Hatokor(h); }

// Builds the sentence from the goal's kind. The search phrase and the amount phrase are computed
// once up front, and only the cases that name them use them.
QString Mondat(const CelLeiras& c) {
  const QString ki = Kereses(c.kereses);
  const QString mennyi = Mennyi(c.viszony, c.szam);
  switch (c.fajta) {
    case CelFajta::Hasonlitas:
      return T::tr("%1 %2 hasonlítást tesz %3.").arg(ki, mennyi, Hatokor(c.hatokor));
    case CelFajta::Tobb: {
      // Only KMP gives the upper wording; BM and Mindketto both read as the lower search minus the
      // upper.
      const bool felso = c.kereses == CelKereses::KMP;
      // A difference of at least 1 means strictly more. For example, Legalabb with szam 1 is
      // phrased as "the upper search makes more comparisons than the lower" instead of as a
      // difference.
      if (c.viszony == Viszony::Legalabb && c.szam == 1)
        return (felso ? T::tr("A felső keresés több hasonlítást tesz, mint az alsó, %1.")
                      : T::tr("Az alsó keresés több hasonlítást tesz, mint a felső, %1."))
            .arg(Hatokor(c.hatokor));
      return (felso ? T::tr("A felső keresés hasonlításszáma mínusz az alsóé %1, %2.")
                    : T::tr("Az alsó keresés hasonlításszáma mínusz a felsőé %1, %2."))
          .arg(mennyi, Hatokor(c.hatokor));
    }
    case CelFajta::Talalat:
      return T::tr("%1 %2 találatot ad.").arg(ki, mennyi);
    case CelFajta::Athidalas:
      return T::tr("%1 %2 találatot ad kötőjeles sortörésen át.").arg(ki, mennyi);
    case CelFajta::ElsoAtlepes:
      // This sentence always names the lower search, whatever c.kereses holds.
      return T::tr("Az alsó keresés első átlépése %1 helyet lép.").arg(mennyi);
    case CelFajta::ElsoEltolas:
      return T::tr("%1 első eltolása egy eltérés után %2 helyet lép.").arg(ki, mennyi);
    case CelFajta::Atlepesek:
      return T::tr("Az alsó keresés %1 átlépést tesz %2.").arg(mennyi, Hatokor(c.hatokor));
    case CelFajta::Illesztesek:
      return T::tr("%1 %2 illesztést próbál %3.").arg(ki, mennyi, Hatokor(c.hatokor));
    case CelFajta::IllesztesHasonlitas:
      return T::tr("%1 egy találat nélküli illesztésben %2 hasonlítást tesz.").arg(ki, mennyi);
  }
  return {};
}

}  // namespace

// A non-empty teacher title replaces the generated sentence word for word. The input conditions
// are still appended after it.
QString CelSzoveg(const CelLeiras& c) {
  QString s = c.cim.empty() ? Mondat(c) : QString::fromStdString(c.cim);
  QStringList feltetelek;
  if (c.minta) feltetelek << T::tr("A minta: „%1”.").arg(Dekodol(QByteArrayView(*c.minta)));
  // A minimum pattern length is only mentioned above 1, a text minimum above 0, and either maximum
  // from 0 up, so negative maxima mean no bound. For example, mintaMin 3 and szovegMax 20 give two
  // sentences on the second line.
  if (c.mintaMin > 1) feltetelek << T::tr("A minta legalább %1 karakter.").arg(c.mintaMin);
  if (c.mintaMax >= 0) feltetelek << T::tr("A minta legfeljebb %1 karakter.").arg(c.mintaMax);
  if (c.szovegMin > 0) feltetelek << T::tr("A szöveg legalább %1 karakter.").arg(c.szovegMin);
  if (c.szovegMax >= 0) feltetelek << T::tr("A szöveg legfeljebb %1 karakter.").arg(c.szovegMax);
  // The line break is added only when at least one condition exists, so a goal without conditions
  // stays one line.
  if (!feltetelek.isEmpty()) s += u'\n' + feltetelek.join(u' ');
  return s;
}

// A met goal shows only the measured value. An unmet goal with no failed input condition explains
// the value, and a failed condition names that condition instead.
QString EredmenySor(const CelLeiras& c, const CelEredmeny& e) {
  if (e.teljesult) return T::tr("✔ Teljesült (a mért érték: %1).").arg(e.ertek);
  switch (e.feltetel) {
    case Feltetel::Nincs:
      if (c.fajta == CelFajta::Tobb) {
        // A difference says which two counts made it.
        const bool felso = c.kereses != CelKereses::BM;
        const auto db = [&](const KeresesFutas& f) {
          return c.hatokor == szk::Hatokor::Elso ? f.elsoHasonlitas : f.hasonlitas;
        };
        // elol is the minuend and hatul the subtrahend. For example, with upper 12 and lower 9
        // comparisons, the line reads "3 = 12 − 9".
        const std::int64_t elol = db(felso ? e.futas.kmp : e.futas.bm);
        const std::int64_t hatul = db(felso ? e.futas.bm : e.futas.kmp);
        return (felso ? T::tr("✘ Nem teljesült: a mért érték %1 = %2 − %3 (a felső keresés %2, "
                              "az alsó %3 hasonlítása %4).")
                      : T::tr("✘ Nem teljesült: a mért érték %1 = %2 − %3 (az alsó keresés %2, "
                              "a felső %3 hasonlítása %4)."))
            .arg(e.ertek)
            .arg(elol)
            .arg(hatul)
            .arg(HatokorSzoveg(c.hatokor));
      }
      return T::tr("✘ Nem teljesült: a mért érték %1.").arg(e.ertek);
    case Feltetel::MasMinta:
      return T::tr("✘ Nem teljesült: a cél mintája „%1”.")
          .arg(Dekodol(QByteArrayView(c.minta.value_or(std::string()))));
    case Feltetel::MintaRovid:
      return T::tr("✘ Nem teljesült: a minta túl rövid.");
    case Feltetel::MintaHosszu:
      return T::tr("✘ Nem teljesült: a minta túl hosszú.");
    case Feltetel::SzovegRovid:
      return T::tr("✘ Nem teljesült: a szöveg túl rövid.");
    case Feltetel::SzovegHosszu:
      return T::tr("✘ Nem teljesült: a szöveg túl hosszú.");
    case Feltetel::NincsIlyen:
      return T::tr("✘ Nem teljesült: ezen a bemeneten nincs ilyen lépés.");
  }
  return {};
}

QString SzamokSzoveg(const Futas& f) {
  const auto sor = [](const QString& nev, const KeresesFutas& k) {
    return T::tr("%1: %2 hasonlítás az első „Keress!” alatt, %3 a teljes futásban; "
                 "%4 találat, ebből %5 sortörésen át.")
        .arg(nev)
        .arg(k.elsoHasonlitas)
        .arg(k.hasonlitas)
        .arg(k.talalat)
        .arg(k.athidaltTalalat);
  };
  // One line for the upper search, then one for the lower, joined by a newline.
  return sor(T::tr("Felső (KMP)"), f.kmp) + u'\n' + sor(T::tr("Alsó (BM)"), f.bm);
}

QString ReszSor(const Illesztes& i, bool felso) {
  QString s;
  // Command 0 is the "Keress!" itself; n ≥ 1 is the nth "Tovább!". For example, 2 gives "2.
  // Tovább!".
  const QString parancs = i.parancs == 0 ? T::tr("Keress!") : T::tr("%1. Tovább!").arg(i.parancs);
  if (i.fajta == Illesztes::Fajta::Atlepes)
    s = T::tr("  [%1] átlépés, helye %2: %3 hasonlítás, lépése %4")
            .arg(parancs)
            .arg(i.hely)
            .arg(i.hasonlitas)
            .arg(i.lepes);
  else
    s = (felso ? T::tr("  [%1] illesztés, kezdete %2: %3 hasonlítás")
               : T::tr("  [%1] illesztés, vége %2: %3 hasonlítás"))
            .arg(parancs)
            .arg(i.hely)
            .arg(i.hasonlitas);
  if (i.athidalt) s += T::tr(", sortörésen át");
  // A shift is appended only to an alignment that found nothing; a skip's step is already in its
  // own line.
  if (i.talalt)
    s += T::tr(", találat");
  else if (i.fajta == Illesztes::Fajta::Illesztes)
    s += T::tr(", eltolás %1").arg(i.lepes);
  return s;
}

// Lists both searches, upper first, each with its parts, a remainder line and a total.
QString ReszletSzoveg(const Futas& f, int legfeljebb) {
  QStringList sorok;
  const auto egy = [&](const QString& nev, const KeresesFutas& k, bool felso) {
    sorok << nev;
    // Every part counts, listed or not.
    const std::int64_t reszek = k.mind.illesztesek + k.mind.atlepesek;
    std::int64_t db = 0;
    for (const Illesztes& i : k.illesztesek) {
      // Stops at the limit. A negative limit never equals db, so in that case every listed part is
      // shown.
      if (db == legfeljebb) break;
      sorok << ReszSor(i, felso);
      ++db;
    }
    // The remainder is counted against all parts, not just the stored ones. For example, 250 parts
    // with a limit of 200 add "… és még 50 rész".
    if (db < reszek) sorok << T::tr("  … és még %1 rész").arg(reszek - db);
    // The total comes from ReszekOsszege, not from the lines shown, so it stays complete when the
    // list is cut.
    sorok << T::tr("  összesen %1 hasonlítás").arg(ReszekOsszege(k));
  };
  egy(T::tr("Felső (KMP):"), f.kmp, true);
  egy(T::tr("Alsó (BM):"), f.bm, false);
  return sorok.join(u'\n');
}

QString SzamlalasSzoveg(const SzamlalasEredmeny& e, std::int64_t tipp, bool felso) {
  // When the command never ran, only this one sentence is returned, with no part lines.
  if (!e.letezik) return T::tr("Ez a parancs már nem fut: az előző nem talált semmit.");
  QStringList sorok;
  // A wrong guess shows the student's guess next to the real count.
  sorok << (e.helyes ? T::tr("✔ Jó: %1 hasonlítás.").arg(e.valodi)
                     : T::tr("✘ Nem jó: %1 helyett %2 hasonlítás.").arg(tipp).arg(e.valodi));
  for (const Illesztes& i : e.reszek) sorok << ReszSor(i, felso);
  // csonka marks that e.reszek does not hold every part.
  if (e.csonka) sorok << T::tr("  … és további részek, a lista itt megszakad");
  return sorok.join(u'\n');
}

QString FeladatPontSzoveg(const FeladatPontok& p, const QString& celok) {
  // k[0] is the KMP pair and k[1] the BM pair; in each, first is the right answers and second the
  // total.
  const auto sor = [](const QString& nev, const std::pair<int, int> (&k)[2]) {
    return T::tr("%1: KMP %2 / %3, BM %4 / %5")
        .arg(nev)
        .arg(k[0].first)
        .arg(k[0].second)
        .arg(k[1].first)
        .arg(k[1].second);
  };
  return QStringList{T::tr("Pontszámok feladatonként (jó / összes):"),
                     sor(T::tr("Előrejelzés (eltolások)"), p.elorejelzes),
                     sor(T::tr("Táblakitöltés (bejegyzések)"), p.tabla),
                     sor(T::tr("Végrehajtás (lépések)"), p.vegrehajtas),
                     sor(T::tr("Számlálás (tippek)"), p.szamlalas),
                     T::tr("Bemenet építése: %1").arg(celok)}
      .join(u'\n');
}

}  // namespace szk
