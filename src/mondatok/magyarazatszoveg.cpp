#include "mondatok/magyarazatszoveg.h"

#include <QCoreApplication>

#include "kereses/szabalyok.h"
#include "kereses/szoveg.h"
#include "szovegbe/nevelo.h"
#include "szovegbe/kodlap.h"
#include "szovegbe/nyelv.h"

namespace szk {
namespace {

// The sentences' translation context.
struct T {
  Q_DECLARE_TR_FUNCTIONS(szk::Magyarazat)
};

QString Kar(const std::string& s, std::int64_t p) {
  if (p < 1 || p > std::int64_t(s.size())) return T::tr("a szövegen kívül");
  return KarakterNeve(static_cast<unsigned char>(s[std::size_t(p - 1)]));
}

QString Szam(long long n) { return QString::number(n); }

// How far something moves: in Hungarian the number takes its ending
// ("4-gyel"); other languages' sentences put their words around the number.
QString Mennyivel(long long n) {
  return AktualisNyelv() == QLatin1String("hu") ? Szorral(n) : Szam(n);
}

}  // namespace

QString Lathato(unsigned char c) {
  switch (c) {
    case ' ': return QStringLiteral("␣");
    case '\r': return QStringLiteral("CR");
    case '\n': return QStringLiteral("LF");
    case '\t': return QStringLiteral("TAB");
    case 0xA0: return QStringLiteral("NBSP");
    case 0xAD: return QStringLiteral("SHY");
    default: break;
  }
  if (c < 0x20 || c == 0x7F || c == 0x81 || c == 0x83 || c == 0x88 || c == 0x90 || c == 0x98)
    return QStringLiteral("#%1").arg(int(c), 2, 16, QChar(u'0')).toUpper().replace(u'X', u'x');
  const char b = char(c);
  return Dekodol(QByteArrayView(&b, 1));
}

QString KarakterNeve(int c) {
  if (c < 0) return T::tr("a szövegen kívül");
  return Lathato(static_cast<unsigned char>(c));
}

QString Szorral(long long n) {
  // The ending follows the last word spoken: egy-gyel, kettő-vel, három-mal...
  static const char* const egyes[] = {"", "gyel", "vel", "mal", "gyel",
                                      "tel", "tal", "tel", "cal", "cel"};
  static const char* const tizes[] = {"", "zel", "szal", "cal", "nel",
                                      "nel", "nal", "nel", "nal", "nel"};
  const char* v = "val";  // nulla, millió
  if (n < 0) n = -n;
  if (n % 10 != 0) v = egyes[n % 10];
  else if (n % 100 != 0) v = tizes[(n / 10) % 10];
  else if (n % 1000 != 0) v = "zal";
  else if (n % 1000000 != 0) v = "rel";
  else if (n % 1000000000 != 0) v = "val";
  else if (n != 0) v = "dal";
  return QStringLiteral("%1-%2").arg(n).arg(QLatin1String(v));
}

QStringList Pszeudokod(Panel panel) {
  if (panel == Panel::KMP)
    return {
        T::tr("k := PozKMP; talált := hamis"),
        T::tr("amíg k ≤ n − m + 1 és nem talált:"),
        T::tr("  j := m; h := 0; kijelöl S[k+m−1]"),
        T::tr("  amíg j ≥ 1 és P[j] = S[k+j−1−h]:"),
        T::tr("    HasDbKMP += 1; kijelöl S[k+j−1−h .. k+m−1]"),
        T::tr("    j := j − 1"),
        T::tr("    ha j ≥ 1 és h = 0 és S[k+j−3 .. k+j−1] = - CR LF:"),
        T::tr("      h := 3"),
        T::tr("  HasDbKMP += 1"),
        T::tr("  ha j = 0: talált := igaz"),
        T::tr("  különben: k := k + max(1, KMPTabla[j])"),
        T::tr("ha talált: kijelöl S[k−h .. k+m−1]"),
        T::tr("különben: kurzor a szöveg után"),
        T::tr("PozKMP := k + 1"),
    };
  return {
      T::tr("k := PozBM; talált := hamis; átlép(k)"),
      T::tr("amíg k ≤ n és nem talált:"),
      T::tr("  e := k; j := m; h := 0"),
      T::tr("  talált := P[j] = S[k]; HasDbBM += 1; kijelöl S[k]"),
      T::tr("  amíg j > 1 és talált:"),
      T::tr("    j := j − 1; k := k − 1"),
      T::tr("    ha h = 0 és S[k−2 .. k] = - CR LF: h := 3"),
      T::tr("    talált := P[j] = S[k−h]; HasDbBM += 1; kijelöl"),
      T::tr("  ha nem talált:"),
      T::tr("    c := BMTabla[S[k−h]] (a szövegen kívül: m)"),
      T::tr("    ha c > m − j + 1: k := max(k − h + c, e + 1)"),
      T::tr("    különben: k := k + m − j + 1"),
      T::tr("    átlép(k)"),
      T::tr("PozBM := k + m"),
      T::tr("átlép(k): amíg k ≤ n és BMTabla[S[k]] ≠ 0:"),
      T::tr("  HasDbBM += 1; kijelöl S[k]; k := k + BMTabla[S[k]]"),
  };
}

int PszeudokodSor(Panel panel, const Magyarazat& x) {
  if (panel == Panel::KMP) {
    switch (x.fajta) {
      case Esemeny::Illeszt: return 3;
      case Esemeny::Egyezik: return 5;
      case Esemeny::Athidal: return 8;
      case Esemeny::Eltol: return 11;
      default: return 0;
    }
  }
  switch (x.fajta) {
    case Esemeny::Egyezik:
    case Esemeny::Elter: return x.k == x.e ? 4 : 8;  // k == e: the pattern's last character
    case Esemeny::Athidal: return 7;
    case Esemeny::Eltol: {
      const auto m = static_cast<std::int32_t>(x.e - x.k + x.j);  // k = e − (m − j)
      return BMEltolSzabaly(x.P, x.T, x.j, x.e, m) == BMSzabaly::Szomszed ? 12 : 11;
    }
    case Esemeny::Atlep: return 16;
    default: return 0;
  }
}

QString Valtozok(Panel panel, const Magyarazat& x, std::optional<int> bejegyzes) {
  if (panel == Panel::KMP)
    return T::tr("k = %1, j = %2, h = %3, HasDbKMP = %4")
        .arg(Szam(x.k), Szam(x.j), Szam(x.h), Szam(x.db));
  const QString c = bejegyzes ? Szam(*bejegyzes) : QStringLiteral("–");
  if (x.fajta == Esemeny::Atlep)  // the skip loop reads k alone
    return T::tr("k = %1, j = –, h = –, e = –, c = %2, HasDbBM = %3").arg(Szam(x.k), c, Szam(x.db));
  return T::tr("k = %1, j = %2, h = %3, e = %4, c = %5, HasDbBM = %6")
      .arg(Szam(x.k), Szam(x.j), Szam(x.h), Szam(x.e), c, Szam(x.db));
}

namespace {

// Said after a comparison with the LF of a hyphenated line break that is not
// bridged: the alignment has bridged one already.
QString MasodikSortores(const Magyarazat& x, const std::string& szoveg) {
  if (x.h != 3 || !Athidalas(szoveg, x.P)) return {};
  return u' ' + T::tr("Ez egy újabb kötőjeles sorvég LF-je: illesztésenként csak egy sortörést "
                      "hidal át a keresés, ezért ezt az LF-et is a mintához hasonlítja.");
}

QString Mondat1(Panel panel, const Magyarazat& x, const std::string& szoveg, int m);

}  // namespace

QString Mondat(Panel panel, const Magyarazat& x, const std::string& szoveg, int m) {
  QString mondat = Mondat1(panel, x, szoveg, m);
  if (x.fajta == Esemeny::Egyezik || x.fajta == Esemeny::Elter ||
      (x.fajta == Esemeny::Eltol && panel == Panel::KMP))
    mondat += MasodikSortores(x, szoveg);
  return mondat;
}

namespace {

QString Mondat1(Panel panel, const Magyarazat& x, const std::string& szoveg, int m) {
  switch (x.fajta) {
    case Esemeny::Illeszt:
      return T::tr("Új illesztés a szöveg %1. helyétől: a minta utolsó karaktere a szöveg %2. "
               "karaktere (%3) alá kerül, innen hasonlít jobbról balra.")
          .arg(Szam(x.K), Szam(std::int64_t{x.K} + m - 1), Kar(szoveg, std::int64_t{x.K} + m - 1));
    case Esemeny::Egyezik:
      if (panel == Panel::KMP && x.J == 1)
        return T::tr("A minta %1. karaktere (%2) egyezik a szöveg %3. karakterével: a teljes "
                     "minta illeszkedik. Az illesztés m + 1 = %4 hasonlításnak számít: %5 "
                     "egyezés, és egy a ciklus záró vizsgálatáért, amelyet a keresés "
                     "illesztésenként egyszer számol.")
            .arg(Szam(x.J), KarakterNeve(x.Y), Szam(x.P), Szam(std::int64_t{m} + 1), Szam(m));
      return T::tr("A minta %1. karaktere (%2) egyezik a szöveg %3. karakterével.")
          .arg(Szam(x.J), KarakterNeve(x.Y), Szam(x.P));
    case Esemeny::Elter:
      if (x.P < 1)
        return T::tr("A minta %1. karaktere (%2) a szöveg eleje elé esne: ott nincs karakter, "
                 "ez eltérés.")
            .arg(Szam(x.J), KarakterNeve(x.Y));
      return T::tr("A minta %1. karaktere (%2) eltér a szöveg %3. karakterétől (%4).")
          .arg(Szam(x.J), KarakterNeve(x.Y), Szam(x.P), KarakterNeve(x.X));
    case Esemeny::Atlep:
      // An entry of m: the character does not occur in the pattern.
      if (x.T == m)
        return T::tr("A szöveg %1. karakterét (%2) vizsgálja, ez egy hasonlításnak számít. A "
                     "karakter nincs a mintában (BMTabla[%2] = m = %3), így egyetlen rá eső "
                     "illesztés sem illeszkedhet: a keresés %4 továbblép, a minta első "
                     "karaktere a karakter utáni helyre kerül.")
            .arg(Szam(x.P), KarakterNeve(x.X), Szam(x.T), Mennyivel(x.T));
      return T::tr("A szöveg %1. karakterét (%2) vizsgálja, ez egy hasonlításnak számít. "
                   "BMTabla[%2] = %3, nem 0, tehát a minta nem végződhet itt: a karakter jobb "
                   "szélső előfordulása a minta %5. helyén van, és a keresés %4 továbblép, "
                   "hogy éppen az kerüljön fölé.")
          .arg(Szam(x.P), KarakterNeve(x.X), Szam(x.T), Mennyivel(x.T),
               Szam(std::int64_t{m} - x.T));
    case Esemeny::Athidal:
      return (AzKell(std::int64_t{x.P} - 2)
                  ? T::tr("Kötőjeles sorvég az %1–%2. helyen: a hasonlítás átugorja.")
                  : T::tr("Kötőjeles sorvég a %1–%2. helyen: a hasonlítás átugorja."))
          .arg(Szam(std::int64_t{x.P} - 2), Szam(x.P));
    case Esemeny::Eltol: break;
  }
  if (panel == Panel::KMP) {
    const long long d = std::int64_t{x.K} - x.k;
    if (KMPLepes(x.T) != x.T)
      return T::tr("Eltérés a minta %1. helyén: KMPTabla[%1] = %2, a minta mégis %3 jobbra "
               "kerül: legalább 1-gyel mindig továbblép.")
          .arg(Szam(x.J), Szam(x.T), Mennyivel(d));
    return T::tr("Eltérés a minta %1. helyén: KMPTabla[%1] = %2, a minta %3 jobbra kerül.")
        .arg(Szam(x.J), Szam(x.T), Mennyivel(d));
  }
  const QString hol = x.P < 1 ? T::tr("Eltérés a szöveg előtt")
                              : T::tr("Eltérés a szöveg %1. karakterénél (%2)")
                                    .arg(Szam(x.P), KarakterNeve(x.X));
  const QString bej = x.X < 0 ? T::tr("a szövegen kívüli hely bejegyzése %1").arg(Szam(x.T))
                              : T::tr("BMTabla[%1] = %2").arg(KarakterNeve(x.X), Szam(x.T));
  const long long q = x.e - x.k + 1;  // m − j + 1
  const long long d = std::int64_t{x.K} - x.e;
  const BMSzabaly szabaly = BMEltolSzabaly(x.P, x.T, x.j, x.e, m);
  if (szabaly != BMSzabaly::Szomszed) {
    if (szabaly == BMSzabaly::VegUtan)
      return T::tr("%1: %2 > m − j + 1 = %3, de k − h + c = %4 nem jutna túl az illesztés végén "
               "(%5), ezért az új vég e + 1 = %6: a minta %7 jobbra kerül.")
          .arg(hol, bej, Szam(q), Szam(std::int64_t{x.P} + x.T), Szam(x.e), Szam(x.K),
               Mennyivel(d));
    return T::tr("%1: %2 > m − j + 1 = %3, így az illesztés új vége k − h + c = %4: a minta %5 "
             "jobbra kerül.")
        .arg(hol, bej, Szam(q), Szam(x.K), Mennyivel(d));
  }
  return T::tr("%1: %2 ≤ m − j + 1 = %3, így az illesztés új vége k + m − j + 1 = %4: a minta %5 "
           "jobbra kerül.")
      .arg(hol, bej, Szam(q), Szam(x.K), Mennyivel(d));
}

}  // namespace

}  // namespace szk
