/*
 * Builds the explanation panel's QString texts: the translated pseudocode of each search, the
 * pseudocode line an event runs on, the working-variable line and readable names for bytes. The
 * sentences themselves come from MondatIro, which writes UTF-8; Mondat converts them here.
 * MondatIro caches its byte names from Lathato, so a change to Lathato changes both the panel and
 * the sentences.
 */
#include "mondatok/magyarazatszoveg.h"

#include <QCoreApplication>

#include "kereses/szabalyok.h"
#include "mondatok/mondatiro.h"
#include "szovegbe/kodlap.h"

namespace szk {
namespace {

// The sentences' translation context.
struct T {
  // Gives T::tr the szk::Magyarazat context, the same one MondatIro translates its templates in,
  // so both share one set of translations.
  Q_DECLARE_TR_FUNCTIONS(szk::Magyarazat)
};

QString Szam(long long n) { return QString::number(n); }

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
  // These bytes are shown as a two-digit hex code, e.g. 0x1F gives "#1f", then "#1F" after
  // toUpper.
  if (c < 0x20 || c == 0x7F || c == 0x81 || c == 0x83 || c == 0x88 || c == 0x90 || c == 0x98)
    return QStringLiteral("#%1").arg(int(c), 2, 16, QChar(u'0')).toUpper().replace(u'X', u'x');
  // Any other byte is decoded as one Windows-1250 character.
  const char b = char(c);
  return Dekodol(QByteArrayView(&b, 1));
}

QString KarakterNeve(int c) {
  // A negative value stands for a place before the text's start or past its end.
  if (c < 0) return T::tr("a szövegen kívül");
  return Lathato(static_cast<unsigned char>(c));
}

QString Szorral(long long n) {
  return QString::fromLatin1(MondatIro::SzorralUtf8(n));
}

// PszeudokodSor returns 1-based indices into these lists, so adding or removing a line means
// moving those numbers too.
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

// Returns 0 for an event that has no line, e.g. a lower-search Illeszt.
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
  // c is a dash when the step read no entry.
  const QString c = bejegyzes ? Szam(*bejegyzes) : QStringLiteral("–");
  if (x.fajta == Esemeny::Atlep)  // the skip loop reads k alone
    return T::tr("k = %1, j = –, h = –, e = –, c = %2, HasDbBM = %3").arg(Szam(x.k), c, Szam(x.db));
  return T::tr("k = %1, j = %2, h = %3, e = %4, c = %5, HasDbBM = %6")
      .arg(Szam(x.k), Szam(x.j), Szam(x.h), Szam(x.e), c, Szam(x.db));
}

QString Mondat(Panel panel, const Magyarazat& x, const std::string& szoveg, int m) {
  MondatIro iro;
  const std::string_view s = iro.Mondat(panel, x, szoveg, m);
  return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

}  // namespace szk
