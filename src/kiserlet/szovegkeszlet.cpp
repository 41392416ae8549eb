/*
 * Builds the random text set and runs the experiment over a list of texts, one after another.
 * VeletlenSzoveg draws each character from one seeded generator, and VeletlenKeszlet wraps one
 * such text per alphabet size. KeszletKiserlet first counts every text's patterns, so progress can
 * be reported against a single total. It then hands each text to Kiserlet with a progress callback
 * shifted by the patterns of the texts before it.
 */
#include "kiserlet/szovegkeszlet.h"

#include <random>
#include <stdexcept>

namespace szk {

// 52 plain letters and 12 escaped bytes make the 64 letters; the 65th byte is the literal's
// terminating null.
const char kVeletlenBetuk[65] =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
    "\xe1\xe9\xed\xf3\xf6\xf5\xfa\xfc\xfb\xc1\xc9\xcd";


std::string VeletlenSzoveg(std::int32_t abc, std::int64_t n, std::uint64_t mag) {
  if (abc < 1 || abc > 64) throw std::invalid_argument("Az ábécé 1–64 betűs lehet.");
  std::mt19937_64 g(mag);
  // A negative n gives an empty text instead of a huge size_t length.
  std::string s(static_cast<std::size_t>(std::max<std::int64_t>(0, n)), '\0');
  for (char& c : s) c = kVeletlenBetuk[g() % static_cast<std::uint64_t>(abc)];
  return s;
}

std::vector<std::int32_t> DuplazoHosszak() {
  std::vector<std::int32_t> v;
  // Doubles from 2 up to 256, giving eight lengths.
  for (std::int32_t m = 2; m <= 256; m *= 2) v.push_back(m);
  return v;
}

std::vector<KeszletSzoveg> VeletlenKeszlet(std::uint64_t mag, std::int64_t n) {
  std::vector<KeszletSzoveg> v;
  // All six texts share the seed, so each takes the same generator sequence, reduced modulo its
  // own alphabet size.
  for (std::int32_t a : kAbcMeretek)
    v.push_back({a, mag, {}, std::make_shared<const std::string>(VeletlenSzoveg(a, n, mag))});
  return v;
}

KeszletEredmeny KeszletKiserlet(const std::vector<KeszletSzoveg>& szovegek,
                                const KiserletBeallitas& b, const std::atomic<bool>* megszakit,
                                const KiserletHaladas& haladas) {
  KiserletEllenoriz(b);
  // The patterns of every text first, for the progress's whole.
  std::vector<std::size_t> db;
  std::size_t osszes = 0;
  for (const KeszletSzoveg& sz : szovegek) {
    // A missing text counts as length 0, so it adds no patterns to the total.
    db.push_back(KiserletMintak(sz.szoveg ? std::int64_t(sz.szoveg->size()) : 0, b).size());
    osszes += db.back();
  }
  KeszletEredmeny e;
  std::size_t elotte = 0;
  for (std::size_t i = 0; i < szovegek.size(); ++i) {
    // Once cancelled, each remaining text still gets an empty result, so eredmenyek stays one per
    // text.
    if (megszakit && megszakit->load()) {
      e.megszakitva = true;
      e.eredmenyek.emplace_back();
      continue;
    }
    KiserletHaladas h;
    // elotte is copied here, so text i reports kesz plus the patterns of the texts before it. With
    // 10 and 20 patterns, the second text's 5th pattern reports 15 of 30.
    if (haladas) h = [&, elotte](std::size_t kesz, std::size_t) { haladas(elotte + kesz, osszes); };
    e.eredmenyek.push_back(Kiserlet(szovegek[i].szoveg, b, megszakit, h));
    e.megszakitva = e.megszakitva || e.eredmenyek.back().megszakitva;
    elotte += db[i];
  }
  return e;
}

}  // namespace szk
