/*
 * Writes the explanation sentences as UTF-8 into reusable buffers. Each sentence is a translated
 * template: Fordit translates it and splits it into literal pieces and %n markers, and Kitolt
 * fills those markers from numbers or text views. The public entry points reset the main buffer
 * ki_ and return a view into it, valid until the next call on the same writer. resz_[0] and
 * resz_[1] hold sub-phrases that are then inserted into a template as text. BiztosIde keeps the
 * pattern's skip tables in atugrasMinta_ and rebuilds them only when the pattern changes.
 */
#include "mondatok/mondatiro.h"

#include <QCoreApplication>
#include <algorithm>
#include <charconv>
#include <cstring>

#include "kereses/szabalyok.h"
#include "kereses/szoveg.h"
#include "mondatok/lepesmondat.h"
#include "mondatok/magyarazatszoveg.h"
#include "nyomkovetes/decimalis.h"
#include "szovegbe/nevelo.h"
#include "szovegbe/nyelv.h"

namespace szk {

// One template per enumerator, in kForras's order; kSablonok is their count, which the constructor
// checks against kForras.
enum MondatIro::Sablonfajta : std::uint8_t {
  kKivul,
  kIlleszt,
  kEgyezikMind,
  kEgyezik,
  kElterElott,
  kElter,
  kAtlepNincs,
  kAtlep,
  kAthidalAz,
  kAthidalA,
  kKMPEltolMegis,
  kKMPEltol,
  kElteresElott,
  kElteresNal,
  kKivuliBejegyzes,
  kBMTablaBejegyzes,
  kBMVegUtan,
  kBMTabla,
  kBMSzomszed,
  kMasodikSortores,
  kKilogo,
  kCsakKilogo,
  kKMPNemHagyKi,
  kKihagyott,
  kKihagyottak,
  kKMPOk,
  kBMNemHagyKi,
  kBMNincs,
  kBMJobbra,
  kSablonok
};

namespace {

// In the sentences' translation context, the panel's.
constexpr const char* kForras[] = {
    QT_TRANSLATE_NOOP("szk::Magyarazat", "a szövegen kívül"),
    QT_TRANSLATE_NOOP("szk::Magyarazat", "Új illesztés a szöveg %1. helyétől: a minta utolsó karaktere a szöveg %2. "
               "karaktere (%3) alá kerül, innen hasonlít jobbról balra."),
    QT_TRANSLATE_NOOP("szk::Magyarazat", "A minta %1. karaktere (%2) egyezik a szöveg %3. karakterével: a teljes "
               "minta illeszkedik. Az illesztés m + 1 = %4 hasonlításnak számít: %5 "
               "egyezés, és egy a ciklus záró vizsgálatáért, amelyet a keresés "
               "illesztésenként egyszer számol."),
    QT_TRANSLATE_NOOP("szk::Magyarazat", "A minta %1. karaktere (%2) egyezik a szöveg %3. karakterével."),
    QT_TRANSLATE_NOOP("szk::Magyarazat", "A minta %1. karaktere (%2) a szöveg eleje elé esne: ott nincs karakter, "
               "ez eltérés."),
    QT_TRANSLATE_NOOP("szk::Magyarazat", "A minta %1. karaktere (%2) eltér a szöveg %3. karakterétől (%4)."),
    QT_TRANSLATE_NOOP("szk::Magyarazat", "A szöveg %1. karakterét (%2) vizsgálja, ez egy hasonlításnak számít. A "
               "karakter nincs a mintában (BMTabla[%2] = m = %3), így egyetlen rá eső "
               "illesztés sem illeszkedhet: a keresés %4 továbblép, a minta első "
               "karaktere a karakter utáni helyre kerül."),
    QT_TRANSLATE_NOOP("szk::Magyarazat", "A szöveg %1. karakterét (%2) vizsgálja, ez egy hasonlításnak számít. "
               "BMTabla[%2] = %3, nem 0, tehát a minta nem végződhet itt: a karakter jobb "
               "szélső előfordulása a minta %5. helyén van, és a keresés %4 továbblép, "
               "hogy éppen az kerüljön fölé."),
    QT_TRANSLATE_NOOP("szk::Magyarazat", "Kötőjeles sorvég az %1–%2. helyen: a hasonlítás átugorja."),
    QT_TRANSLATE_NOOP("szk::Magyarazat", "Kötőjeles sorvég a %1–%2. helyen: a hasonlítás átugorja."),
    QT_TRANSLATE_NOOP("szk::Magyarazat", "Eltérés a minta %1. helyén: KMPTabla[%1] = %2, a minta mégis %3 jobbra "
               "kerül: legalább 1-gyel mindig továbblép."),
    QT_TRANSLATE_NOOP("szk::Magyarazat", "Eltérés a minta %1. helyén: KMPTabla[%1] = %2, a minta %3 jobbra kerül."),
    QT_TRANSLATE_NOOP("szk::Magyarazat", "Eltérés a szöveg előtt"),
    QT_TRANSLATE_NOOP("szk::Magyarazat", "Eltérés a szöveg %1. karakterénél (%2)"),
    QT_TRANSLATE_NOOP("szk::Magyarazat", "a szövegen kívüli hely bejegyzése %1"),
    QT_TRANSLATE_NOOP("szk::Magyarazat", "BMTabla[%1] = %2"),
    QT_TRANSLATE_NOOP("szk::Magyarazat", "%1: %2 > m − j + 1 = %3, de k − h + c = %4 nem jutna túl az illesztés végén "
               "(%5), ezért az új vég e + 1 = %6: a minta %7 jobbra kerül."),
    QT_TRANSLATE_NOOP("szk::Magyarazat", "%1: %2 > m − j + 1 = %3, így az illesztés új vége k − h + c = %4: a minta %5 "
               "jobbra kerül."),
    QT_TRANSLATE_NOOP("szk::Magyarazat", "%1: %2 ≤ m − j + 1 = %3, így az illesztés új vége k + m − j + 1 = %4: a minta %5 "
               "jobbra kerül."),
    QT_TRANSLATE_NOOP("szk::Magyarazat", "Ez egy újabb kötőjeles sorvég LF-je: illesztésenként csak egy sortörést "
               "hidal át a keresés, ezért ezt az LF-et is a mintához hasonlítja."),
    QT_TRANSLATE_NOOP("szk::Magyarazat", "A többi kihagyott illesztés kilógna a szövegből."),
    QT_TRANSLATE_NOOP("szk::Magyarazat", "Az eltolás a szövegen belül nem hagy ki illesztést: a kihagyottak mind "
               "kilógnának a szövegből."),
    QT_TRANSLATE_NOOP("szk::Magyarazat", "Az eltolás nem hagy ki illesztést: a következő a szomszédos, k + 1 = %1."),
    QT_TRANSLATE_NOOP("szk::Magyarazat", "Kihagyott illesztés: %1; nem illeszkedhet, mert"),
    QT_TRANSLATE_NOOP("szk::Magyarazat", "Kihagyott illesztések: %1; egyik sem illeszkedhet, mert"),
    QT_TRANSLATE_NOOP("szk::Magyarazat", "a minta egy karaktere egy imént egyezett, vastag keretes szövegkarakter fölé "
               "kerülne, és eltér tőle (%1)."),
    QT_TRANSLATE_NOOP("szk::Magyarazat", "Az eltolás nem hagy ki illesztést: a következő vége e + 1 = %1."),
    QT_TRANSLATE_NOOP("szk::Magyarazat", "a szöveg %1. karaktere (%2, vastag keret) fölé a minta egy karaktere kerülne, "
               "%2 pedig nincs a mintában (%3)."),
    QT_TRANSLATE_NOOP("szk::Magyarazat", "a szöveg %1. karaktere (%2, vastag keret) fölé a minta %2 jobb szélső "
               "előfordulásától (%3. hely) jobbra eső karaktere kerülne, az pedig nem %2 (%4)."),
};

// The instrumental ending of n in Hungarian: "gyel" for 4, "vel" for 2.
const char* Rag(long long n) {
  // The ending follows the last word spoken: egy-gyel, kettő-vel, három-mal...
  static const char* const egyes[] = {"", "gyel", "vel", "mal", "gyel",
                                      "tel", "tal", "tel", "cal", "cel"};
  static const char* const tizes[] = {"", "zel", "szal", "cal", "nel",
                                      "nel", "nal", "nel", "nal", "nel"};
  // The sign does not change the ending.
  if (n < 0) n = -n;
  // A nonzero last digit decides: 23 gives egyes[3], "mal"; 4 gives "gyel".
  if (n % 10 != 0) return egyes[n % 10];
  // Otherwise the tens digit decides: 40 gives tizes[4], "nel".
  if (n % 100 != 0) return tizes[(n / 10) % 10];
  // Whole hundreds, thousands, millions and billions each have their own ending, e.g. 300 gives
  // "zal", 2000 "rel".
  if (n % 1000 != 0) return "zal";
  if (n % 1000000 != 0) return "rel";
  if (n % 1000000000 != 0) return "val";
  if (n != 0) return "dal";
  return "val";  // nulla
}

// Writes v, and with `raggal` a hyphen and its ending, at p; returns the
// end. At most 20 + 6 bytes, and up to 8 beyond.
inline char* SzamIde(char* p, long long v, bool raggal) {
  // Pattern positions, entries and shifts are mostly a digit or two.
  if (v >= 0 && v < 10) {
    *p++ = static_cast<char>('0' + v);
  } else if (v >= 0 && v < 100) {
    // For 10–99, two digits are copied at offset 2·v of the two-digit table.
    std::memcpy(p, decimalis::kKetJegy + 2 * v, 2);
    p += 2;
  } else {
    // Larger or negative values are written by decimalis::Szam, which returns the end.
    p = decimalis::Szam(p, v);
  }
  if (raggal) {
    *p++ = '-';
    // The ending follows the hyphen: 12 gives "12-vel".
    for (const char* r = Rag(v); *r; ++r) *p++ = *r;
  }
  return p;
}
// Every caller reserves this much before SzamIde writes: IrSzam, SzorralUtf8's buffer and Kitolt
// for each numeric argument.
constexpr std::size_t kSzamHely = 20 + 6 + 8;

}  // namespace

void MondatIro::Puffer::IrSzam(long long v) {
  // Reserves the worst case; n then grows only by the digits actually written.
  char* const p = Hely(kSzamHely);
  n += std::size_t(SzamIde(p, v, false) - p);
}

// 4 gives "4-gyel", written into a stack buffer and copied out.
std::string MondatIro::SzorralUtf8(long long n) {
  char b[kSzamHely];
  return std::string(b, SzamIde(b, n, true));
}

std::string_view MondatIro::LathatoUtf8(unsigned char c) {
  // The 256 names are built from Lathato on the first call and kept as UTF-8; later calls only
  // index them.
  static const std::array<std::string, 256> nevek = [] {
    std::array<std::string, 256> t;
    for (int i = 0; i < 256; ++i) t[std::size_t(i)] = Lathato(static_cast<unsigned char>(i)).toStdString();
    return t;
  }();
  return nevek[c];
}

// sablonok_ holds one slot per template. magyar_ decides whether a distance is written with its
// Hungarian ending.
MondatIro::MondatIro() : sablonok_(kSablonok), magyar_(AktualisNyelv() == QLatin1String("hu")) {
  static_assert(std::size(kForras) == kSablonok);
}
MondatIro::~MondatIro() = default;

void MondatIro::Fordit(Sablonfajta f) {
  Sablon& s = sablonok_[f];
  s.kesz = true;
  // The Hungarian source is translated in the panel's context and stored as UTF-8.
  s.szoveg = QCoreApplication::translate("szk::Magyarazat", kForras[f]).toStdString();
  // The markers as QString::arg reads them: %, an optional L, one or two
  // digits; the numbers ranked, the lowest first.
  std::vector<int> szamok;
  struct Jel {
    std::size_t kezd, hossz;
    int szam;
  };
  std::vector<Jel> jelek;
  const std::string& t = s.szoveg;
  // A marker is %, an optional L, then one or two digits: "%12" is read as marker 12, "%L3" as
  // marker 3. A % not followed by a digit stays as text.
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (t[i] != '%') continue;
    std::size_t j = i + 1;
    if (j < t.size() && t[j] == 'L') ++j;
    if (j >= t.size() || t[j] < '0' || t[j] > '9') continue;
    int szam = t[j++] - '0';
    if (j < t.size() && t[j] >= '0' && t[j] <= '9') szam = szam * 10 + (t[j++] - '0');
    jelek.push_back({i, j - i, szam});
    szamok.push_back(szam);
    // Moves i to the marker's last byte; the loop's ++i then goes past it.
    i = j - 1;
  }
  // Markers are ranked so that the lowest number takes argument 0, as QString::arg fills them: %1,
  // %3, %3 get ranks 0, 1, 1.
  std::sort(szamok.begin(), szamok.end());
  szamok.erase(std::unique(szamok.begin(), szamok.end()), szamok.end());
  std::size_t eddig = 0;
  for (const Jel& j : jelek) {
    const auto rang = std::lower_bound(szamok.begin(), szamok.end(), j.szam) - szamok.begin();
    // Each piece holds the literal text before its marker, the marker's rank, and where the marker
    // stands, so that an unfilled marker can be copied back.
    s.darabok.push_back({std::uint32_t(eddig), std::uint32_t(j.kezd - eddig), std::int32_t(rang),
                         std::uint32_t(j.kezd), std::uint32_t(j.hossz)});
    eddig = j.kezd + j.hossz;
  }
  // The closing piece holds the text after the last marker and no argument (-1).
  s.darabok.push_back({std::uint32_t(eddig), std::uint32_t(t.size() - eddig), -1, 0, 0});
  // hanyszor counts how often each rank stands; in the example above, rank 1 stands twice. Kitolt
  // uses these counts to reserve room.
  s.hanyszor.assign(szamok.size(), 0);
  for (const Sablon::Darab& d : s.darabok)
    if (d.arg >= 0) ++s.hanyszor[std::size_t(d.arg)];
}

void MondatIro::Kitolt(Puffer& ki, Sablonfajta f, std::initializer_list<Ertek> args) {
  const Sablon& s = Sablonja(f);
  // Room for the template, markers and all, and each argument as often as
  // its marker stands.
  std::size_t kell = s.szoveg.size();
  // Arguments beyond the template's ranks get no room. Ranks without an argument keep their
  // marker, which the template's own size already counts.
  const std::size_t n = std::min(args.size(), s.hanyszor.size());
  for (std::size_t i = 0; i < n; ++i)
    kell += s.hanyszor[i] * (args.begin()[i].fajta ? kSzamHely : args.begin()[i].szoveg.size());
  // All writing goes into this one reservation; n grows by the actual length only at the end.
  char* const eleje = ki.Hely(kell);
  char* p = eleje;
  const char* t = s.szoveg.data();
  for (const Sablon::Darab& d : s.darabok) {
    Puffer::Masol(p, t + d.kezd, d.hossz);
    p += d.hossz;
    if (d.arg < 0) continue;
    if (std::size_t(d.arg) >= args.size()) {
      // A marker no argument fills stays, as QString::arg leaves it.
      Puffer::Masol(p, t + d.jelKezd, d.jelHossz);
      p += d.jelHossz;
      continue;
    }
    const Ertek& e = args.begin()[d.arg];
    if (e.fajta) {
      // fajta 2 asks for the instrumental ending.
      p = SzamIde(p, e.szam, e.fajta == 2);
    } else {
      Puffer::Masol(p, e.szoveg.data(), e.szoveg.size());
      p += e.szoveg.size();
    }
  }
  ki.n += std::size_t(p - eleje);
}

std::string_view MondatIro::KarakterNeve(int c) {
  // -1 gets the translated phrase for a place outside the text.
  if (c < 0) return Sablonja(kKivul).szoveg;
  return LathatoUtf8(static_cast<unsigned char>(c));
}

// p is 1-based: 0, a negative value, or a value past the text's end names a place outside the
// text.
std::string_view MondatIro::Kar(const std::string& s, std::int64_t p) {
  if (p < 1 || p > std::int64_t(s.size())) return KarakterNeve(-1);
  return LathatoUtf8(static_cast<unsigned char>(s[std::size_t(p - 1)]));
}

std::string_view MondatIro::Mondat(Panel panel, const Magyarazat& x, const std::string& szoveg,
                                   int m) {
  // The view holds only this sentence, and the next call on this writer overwrites it.
  ki_.n = 0;
  MondatIde(ki_, panel, x, szoveg, m);
  return ki_.Nezet();
}

std::string_view MondatIro::LepesMondata(Panel panel, const RogzitettLepes& l,
                                         const std::string& szoveg, int m) {
  ki_.n = 0;
  LepesIde(ki_, panel, l, szoveg, m);
  return ki_.Nezet();
}

std::string_view MondatIro::BiztosMondat(Panel panel, const RogzitettLepes& l,
                                         const std::optional<Magyarazat>& athidalas,
                                         const std::string& szoveg, const std::string& minta) {
  ki_.n = 0;
  BiztosIde(ki_, panel, l, athidalas, szoveg, minta);
  return ki_.Nezet();
}

std::string_view MondatIro::TeljesMondat(Panel panel, const RogzitettLepes& l,
                                         const std::optional<Magyarazat>& athidalas,
                                         const std::string& szoveg, const std::string& minta) {
  ki_.n = 0;
  LepesIde(ki_, panel, l, szoveg, int(minta.size()));
  // eddig + 1 is the length after the blank: if BiztosIde adds nothing, the length stays at that.
  const std::size_t eddig = ki_.n;
  ki_.Ir(" ");
  BiztosIde(ki_, panel, l, athidalas, szoveg, minta);
  if (ki_.n == eddig + 1) ki_.n = eddig;  // none: no blank either
  return ki_.Nezet();
}

void MondatIro::MondatIde(Puffer& ki, Panel panel, const Magyarazat& x,
                          const std::string& szoveg, int m) {
  Mondat1(ki, panel, x, szoveg, m);
  // Said after a comparison with the LF of a hyphenated line break that is
  // not bridged: the alignment has bridged one already.
  if ((x.fajta == Esemeny::Egyezik || x.fajta == Esemeny::Elter ||
       (x.fajta == Esemeny::Eltol && panel == Panel::KMP)) &&
      x.h == 3 && Athidalas(szoveg, x.P)) {
    ki.Ir(" ");
    Kitolt(ki, kMasodikSortores, {});
  }
}

void MondatIro::Mondat1(Puffer& ki, Panel panel, const Magyarazat& x,
                        const std::string& szoveg, int m) {
  // How far something moves: in Hungarian the number takes its ending
  // ("4-gyel"); other languages' sentences put their words around the number.
  const auto mennyivel = [&](long long n) { return Ertek::Szam(n, magyar_); };
  switch (x.fajta) {
    case Esemeny::Illeszt:
      return Kitolt(ki, kIlleszt,
                    {Sz(x.K), Sz(std::int64_t{x.K} + m - 1),
                     Kar(szoveg, std::int64_t{x.K} + m - 1)});
    case Esemeny::Egyezik:
      // The upper search compares down to J = 1, so a match there completes the pattern; the
      // sentence counts m + 1 comparisons.
      if (panel == Panel::KMP && x.J == 1)
        return Kitolt(ki, kEgyezikMind,
                      {Sz(x.J), KarakterNeve(x.Y), Sz(x.P), Sz(std::int64_t{m} + 1),
                       Sz(m)});
      return Kitolt(ki, kEgyezik, {Sz(x.J), KarakterNeve(x.Y), Sz(x.P)});
    case Esemeny::Elter:
      // P < 1: the compared place lies before the text's start.
      if (x.P < 1) return Kitolt(ki, kElterElott, {Sz(x.J), KarakterNeve(x.Y)});
      return Kitolt(ki, kElter, {Sz(x.J), KarakterNeve(x.Y), Sz(x.P), KarakterNeve(x.X)});
    case Esemeny::Atlep:
      // An entry of m: the character does not occur in the pattern.
      if (x.T == m)
        return Kitolt(ki, kAtlepNincs,
                      {Sz(x.P), KarakterNeve(x.X), Sz(x.T), mennyivel(x.T)});
      return Kitolt(ki, kAtlep,
                    {Sz(x.P), KarakterNeve(x.X), Sz(x.T), mennyivel(x.T),
                     Sz(std::int64_t{m} - x.T)});
    case Esemeny::Athidal:
      // The hyphenated break spans P − 2 to P; AzKell picks the article that fits the number P −
      // 2.
      return Kitolt(ki, AzKell(std::int64_t{x.P} - 2) ? kAthidalAz : kAthidalA,
                    {Sz(std::int64_t{x.P} - 2), Sz(x.P)});
    case Esemeny::Eltol: break;
  }
  if (panel == Panel::KMP) {
    // d is the shift: the new alignment K minus the old k.
    const long long d = std::int64_t{x.K} - x.k;
    // When the step taken differs from the table entry, the sentence says the pattern still moves
    // on by at least 1.
    return Kitolt(ki, KMPLepes(x.T) != x.T ? kKMPEltolMegis : kKMPEltol,
                  {Sz(x.J), Sz(x.T), mennyivel(d)});
  }
  // The lower search's shift sentence inserts two phrases as text: where the mismatch was
  // (resz_[0]) and which entry was read (resz_[1]).
  Puffer& hol = resz_[0];
  hol.n = 0;
  if (x.P < 1)
    Kitolt(hol, kElteresElott, {});
  else
    Kitolt(hol, kElteresNal, {Sz(x.P), KarakterNeve(x.X)});
  Puffer& bej = resz_[1];
  bej.n = 0;
  // X < 0: the entry was read for a place outside the text.
  if (x.X < 0)
    Kitolt(bej, kKivuliBejegyzes, {Sz(x.T)});
  else
    Kitolt(bej, kBMTablaBejegyzes, {KarakterNeve(x.X), Sz(x.T)});
  const long long q = x.e - x.k + 1;  // m − j + 1
  // d is how far the alignment's end moves: e = 10, K = 13 gives 3.
  const long long d = std::int64_t{x.K} - x.e;
  // The rule picks the template. VegUtan: c > m − j + 1, but k − h + c would not pass e, so the
  // new end is e + 1. Tabla: c > m − j + 1, and the new end is k − h + c. Szomszed: otherwise, and
  // the new end is k + m − j + 1.
  const BMSzabaly szabaly = BMEltolSzabaly(x.P, x.T, x.j, x.e, m);
  if (szabaly == BMSzabaly::VegUtan)
    return Kitolt(ki, kBMVegUtan,
                  {hol.Nezet(), bej.Nezet(), Sz(q), Sz(std::int64_t{x.P} + x.T), Sz(x.e),
                   Sz(x.K), mennyivel(d)});
  Kitolt(ki, szabaly == BMSzabaly::Tabla ? kBMTabla : kBMSzomszed,
         {hol.Nezet(), bej.Nezet(), Sz(q), Sz(x.K), mennyivel(d)});
}

void MondatIro::LepesIde(Puffer& ki, Panel panel, const RogzitettLepes& l,
                         const std::string& szoveg, int m) {
  // Writes the step, then its bridge, then its shift, one blank between each.
  MondatIde(ki, panel, l.lepes, szoveg, m);
  if (l.athidal) {
    ki.Ir(" ");
    MondatIde(ki, panel, *l.athidal, szoveg, m);
  }
  if (l.eltol) {
    ki.Ir(" ");
    MondatIde(ki, panel, *l.eltol, szoveg, m);
  }
}

// "k = 6", "k = 6, 7", "k = 6 … 9": the alignments passed over.
void MondatIro::Tartomany(Puffer& ki, char nev, const Atugras& a) {
  // Clears its buffer first, so callers give it a scratch buffer (resz_[1]) and insert the result.
  ki.n = 0;
  const char fej[] = {nev, ' ', '=', ' '};
  ki.Ir({fej, 4});
  ki.IrSzam(a.elso);
  if (a.elso == a.utolso) return;
  ki.Ir(a.elso + 1 == a.utolso ? ", " : " … ");
  ki.IrSzam(a.utolso);
}

namespace {

// The alignments passed over, at most three of them named; of more, the
// first two and the last. `tetel` writes one.
template <class Tetel>
void Felsorol(std::size_t n, Tetel tetel) {
  for (std::size_t i = 0; i < n; ++i) {
    if (i > 0) tetel.ki.Ir("; ");
    // With n = 5, items 0 and 1 are written, then "…; " and item 4. The jump to n − 1 ends the
    // loop after that item.
    if (n > 3 && i == 2) {
      tetel.ki.Ir("…; ");
      i = n - 1;
    }
    tetel(i);
  }
}

}  // namespace

void MondatIro::KMPMondat(Puffer& ki, const Atugras& a) {
  // Alignments were passed over only outside the text: the sentence says just that.
  if (a.Ures() && a.kilog) return Kitolt(ki, kCsakKilogo, {});
  // Nothing was passed over: the sentence names the next alignment.
  if (a.Ures()) return Kitolt(ki, kKMPNemHagyKi, {Sz(a.kovetkezo)});
  // The range goes into resz_[1] and the list of reasons into resz_[0]; ki must be neither of
  // them.
  Tartomany(resz_[1], 'k', a);
  Kitolt(ki, a.elso == a.utolso ? kKihagyott : kKihagyottak, {resz_[1].Nezet()});
  ki.Ir(" ");
  Puffer& lista = resz_[0];
  lista.n = 0;
  struct {
    Puffer& ki;
    const Atugras& a;
    void operator()(std::size_t i) {
      // Each reason names, at its alignment, the pattern character and the text character that
      // differ.
      const Kizaras& k = a.okok[i];
      ki.Ir("k = ");
      ki.IrSzam(k.illesztes);
      ki.Ir(": P[");
      ki.IrSzam(k.i);
      ki.Ir("] = ");
      ki.Ir(LathatoUtf8(static_cast<unsigned char>(k.y)));
      ki.Ir(" ≠ S[");
      ki.IrSzam(k.p);
      ki.Ir("] = ");
      ki.Ir(LathatoUtf8(static_cast<unsigned char>(k.x)));
    }
  } tetel{lista, a};
  Felsorol(a.okok.size(), tetel);
  Kitolt(ki, kKMPOk, {lista.Nezet()});
  // Skipped alignments that stick out of the text are not listed; a closing sentence covers them.
  if (a.kilog) {
    ki.Ir(" ");
    Kitolt(ki, kKilogo, {});
  }
}

void MondatIro::BMMondat(Puffer& ki, const Atugras& a) {
  if (a.Ures() && a.kilog) return Kitolt(ki, kCsakKilogo, {});
  if (a.Ures()) return Kitolt(ki, kBMNemHagyKi, {Sz(a.kovetkezo)});
  Tartomany(resz_[1], 'e', a);
  // The sentence names one text place and character, taken from the first reason.
  const Kizaras& elso = a.okok.front();
  Kitolt(ki, a.elso == a.utolso ? kKihagyott : kKihagyottak, {resz_[1].Nezet()});
  ki.Ir(" ");
  Puffer& lista = resz_[0];
  lista.n = 0;
  struct {
    Puffer& ki;
    const Atugras& a;
    void operator()(std::size_t i) {
      const Kizaras& k = a.okok[i];
      ki.Ir("e = ");
      ki.IrSzam(k.illesztes);
      ki.Ir(": P[");
      ki.IrSzam(k.i);
      ki.Ir("] = ");
      ki.Ir(LathatoUtf8(static_cast<unsigned char>(k.y)));
    }
  } tetel{lista, a};
  Felsorol(a.okok.size(), tetel);
  // jobbSzelso 0: the character does not occur in the pattern. Otherwise the sentence names its
  // rightmost occurrence.
  if (a.jobbSzelso == 0)
    Kitolt(ki, kBMNincs, {Sz(elso.p), KarakterNeve(elso.x), lista.Nezet()});
  else
    Kitolt(ki, kBMJobbra,
           {Sz(elso.p), KarakterNeve(elso.x), Sz(a.jobbSzelso), lista.Nezet()});
  if (a.kilog) {
    ki.Ir(" ");
    Kitolt(ki, kKilogo, {});
  }
}

void MondatIro::BiztosIde(Puffer& ki, Panel panel, const RogzitettLepes& l,
                          const std::optional<Magyarazat>& athidalas, const std::string& szoveg,
                          const std::string& minta) {
  // Only a step that read a table entry has passed-over alignments.
  if (panel == Panel::KMP ? !l.eltol : l.lepes.fajta != Esemeny::Atlep && !l.eltol) return;
  // The tables depend only on the pattern, so they are rebuilt only when it differs from the
  // cached one.
  if (!atugrasMinta_ || atugrasMinta_->minta != minta) atugrasMinta_.emplace(minta);
  const std::optional<Atugras> a = LepesAtugrasa(panel, l, athidalas, szoveg, *atugrasMinta_);
  // LepesAtugrasa gives nothing for an entry that is not this pattern's; no sentence is written
  // then.
  if (!a) return;
  if (panel == Panel::KMP)
    KMPMondat(ki, *a);
  else
    BMMondat(ki, *a);
}

}  // namespace szk
