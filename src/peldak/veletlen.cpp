/*
 * Builds a random lesson from the settings: they are clamped, then an alphabet of the first b.abc
 * small letters (plus the accented bytes when asked) feeds, in this order, the pattern, the text,
 * the planted copies' places and the gaps between breaks. Every draw comes from one
 * std::mt19937_64 seeded with b.mag, so reordering these steps changes the case each seed gives.
 */
#include "peldak/veletlen.h"

#include <QCoreApplication>
#include <algorithm>
#include <random>
#include <string>

namespace szk {
namespace {

// á é í ó ö ő ú ü ű in Windows-1250.
constexpr char kEkezetes[] = "\xE1\xE9\xED\xF3\xF6\xF5\xFA\xFC\xFB";

}  // namespace

Lecke VeletlenLecke(VeletlenBeallitas b) {
  b.abc = std::clamp(b.abc, 2, 26);
  b.szovegHossz = std::clamp(b.szovegHossz, 1, kVeletlenMaxSzoveg);
  b.mintaHossz = std::clamp(b.mintaHossz, 1, kVeletlenMaxMinta);
  std::string abc;
  for (int i = 0; i < b.abc; ++i) abc += char('a' + i);
  if (b.ekezetes) abc += kEkezetes;

  std::mt19937_64 g(b.mag);
  const auto egy = [&](std::uint64_t k) { return g() % k; };
  const auto betu = [&] { return abc[egy(abc.size())]; };
  Lecke l;
  l.minta.clear();
  for (int i = 0; i < b.mintaHossz; ++i) l.minta += betu();
  std::string s;
  for (int i = 0; i < b.szovegHossz; ++i) s += betu();
  if (b.beultet && b.mintaHossz <= b.szovegHossz) {
    // About one copy in every four pattern lengths of text, at least one.
    const int db = std::max(1, b.szovegHossz / (4 * b.mintaHossz));
    // Each copy starts in [0, szovegHossz − mintaHossz], so it always fits, but copies may overlap
    // and a later one overwrites part of an earlier one. E.g. 200 letters and a pattern of 4 give
    // 200 / 16 = 12 copies.
    for (int i = 0; i < db; ++i)
      s.replace(egy(std::uint64_t(b.szovegHossz - b.mintaHossz + 1)), std::size_t(b.mintaHossz),
                l.minta);
  }
  if (b.sortores) {
    // A hyphenated break every 20 to 59 letters, also inside a copy.
    std::string t;
    // kov is the index in s before which the next break goes, so a break never comes after the
    // last letter.
    std::size_t kov = 20 + egy(40);
    for (std::size_t i = 0; i < s.size(); ++i) {
      if (i == kov) {
        t += "-\r\n";
        kov += 20 + egy(40);
      }
      t += s[i];
    }
    s = std::move(t);
  }
  l.kmp = l.bm = s;
  l.cim = QCoreApplication::translate("szk::Peldak", "Véletlen szöveg, mag: %1").arg(b.mag);
  l.megjegyzes =
      QCoreApplication::translate("szk::Peldak",
                                  "%1 betűs ábécé%2, %3 betűs szöveg%4, %5 betűs minta%6.")
          .arg(abc.size())
          .arg(b.ekezetes ? QCoreApplication::translate("szk::Peldak", " ékezetekkel") : QString())
          .arg(b.szovegHossz)
          .arg(b.sortores ? QCoreApplication::translate("szk::Peldak", " kötőjeles sortörésekkel")
                          : QString())
          .arg(b.mintaHossz)
          .arg(b.beultet ? QCoreApplication::translate("szk::Peldak", ", a szövegbe ültetve")
                         : QString());
  return l;
}

}  // namespace szk
