#include "kiserlet/szovegkeszlet.h"

#include <random>
#include <stdexcept>

namespace szk {

const char kVeletlenBetuk[65] =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
    "\xe1\xe9\xed\xf3\xf6\xf5\xfa\xfc\xfb\xc1\xc9\xcd";

namespace {

// Written for this program: everyday Hungarian prose with the accented
// letters and hyphenated line ends a class meets.
const char* const kMagyarSzovegek[] = {
    "A kis falu sz\xe9"
    "l\xe9"
    "n \xe1"
    "llt egy r\xe9"
    "gi malom. A moln\xe1"
    "r minden reggel kor\xe1"
    "n kelt,\r\n"
    "megn\xe9"
    "zte a patak viz\xe9"
    "t, azt\xe1"
    "n elind\xed"
    "totta a nagy kereket. A gyerekek sz\xed"
    "-\r\n"
    "vesen figyelt\xe9"
    "k, ahogy a ker\xe9"
    "k lassan forog, \xe9"
    "s a v\xed"
    "z feh\xe9"
    "r habot ver a\r\n"
    "k\xf6"
    "vek k\xf6"
    "z\xf6"
    "tt. \xd5"
    "sszel a gazd\xe1"
    "k szek\xe9"
    "ren hozt\xe1"
    "k a b\xfa"
    "z\xe1"
    "t, \xe9"
    "s a moln\xe1"
    "r a zs\xe1"
    "-\r\n"
    "kokat sorban a padl\xe1"
    "sra hordta. T\xe9"
    "len, amikor a patak befagyott, a malom\r\n"
    "csendes volt, \xe9"
    "s a moln\xe1"
    "r a kemence mellett jav\xed"
    "tgatta a szersz\xe1"
    "mait.\r\n"
    "Tavasszal \xfa"
    "jra megindult a v\xed"
    "z, \xe9"
    "s vele egy\xfc"
    "tt a munka is.",
    "Az \xe1"
    "llom\xe1"
    "son hideg sz\xe9"
    "l f\xfa"
    "jt, a vonat k\xe9"
    "sett. Egy id\xf5"
    "s asszony a pad sz\xe9"
    "-\r\n"
    "l\xe9"
    "n \xfc"
    "lt, \xf6"
    "l\xe9"
    "ben kos\xe1"
    "rral, amelyb\xf5"
    "l friss keny\xe9"
    "r illata sz\xe1"
    "llt. Mellette\r\n"
    "egy di\xe1"
    "k a jegyzeteit lapozgatta, \xe9"
    "s n\xe9"
    "ha hangosan elism\xe9"
    "telt egy-egy \xe9"
    "v-\r\n"
    "sz\xe1"
    "mot. A hangosbemond\xf3"
    " t\xed"
    "zpercenk\xe9"
    "nt k\xf6"
    "z\xf6"
    "lte, hogy a szerelv\xe9"
    "ny m\xe9"
    "g nem\r\n"
    "\xe9"
    "rkezett meg. V\xe9"
    "g\xfc"
    "l a t\xe1"
    "volban felt\xfb"
    "nt a mozdony l\xe1"
    "mp\xe1"
    "ja; az emberek fel-\r\n"
    "\xe1"
    "lltak, \xf6"
    "sszeszedt\xe9"
    "k a csomagjaikat, \xe9"
    "s a peron sz\xe9"
    "l\xe9"
    "re h\xfa"
    "z\xf3"
    "dtak. A di\xe1"
    "k\r\n"
    "becsukta a f\xfc"
    "zet\xe9"
    "t, az asszony pedig megigaz\xed"
    "totta a kend\xf5"
    "j\xe9"
    "t.",
    "Hogyan k\xe9"
    "sz\xfc"
    "l a j\xf3"
    " pog\xe1"
    "csa? El\xf5"
    "sz\xf6"
    "r a lisztet elmorzsoljuk a vajjal, az-\r\n"
    "t\xe1"
    "n hozz\xe1"
    "adjuk a tejf\xf6"
    "lt, a toj\xe1"
    "ss\xe1"
    "rg\xe1"
    "j\xe1"
    "t, egy csipet s\xf3"
    "t \xe9"
    "s az \xe9"
    "leszt\xf5"
    "t.\r\n"
    "A t\xe9"
    "szt\xe1"
    "t addig gy\xfa"
    "rjuk, am\xed"
    "g sima \xe9"
    "s rugalmas nem lesz, majd letakarva\r\n"
    "pihentetj\xfc"
    "k. Ut\xe1"
    "na ujjnyi vastagra ny\xfa"
    "jtjuk, a tetej\xe9"
    "t bevagdossuk, \xe9"
    "s\r\n"
    "pog\xe1"
    "csaszaggat\xf3"
    "val kiszaggatjuk. A tepsibe rakott darabokat toj\xe1"
    "ssal meg-\r\n"
    "kenj\xfc"
    "k, reszelt sajttal megsz\xf3"
    "rjuk, \xe9"
    "s forr\xf3"
    " s\xfc"
    "t\xf5"
    "ben aranybarn\xe1"
    "ra s\xfc"
    "tj\xfc"
    "k.\r\n"
    "Melegen a legfinomabb, de m\xe1"
    "snap is \xed"
    "zletes marad."};

}  // namespace

std::string VeletlenSzoveg(std::int32_t abc, std::int64_t n, std::uint64_t mag) {
  if (abc < 1 || abc > 64) throw std::invalid_argument("Az ábécé 1–64 betűs lehet.");
  std::mt19937_64 g(mag);
  std::string s(static_cast<std::size_t>(std::max<std::int64_t>(0, n)), '\0');
  for (char& c : s) c = kVeletlenBetuk[g() % static_cast<std::uint64_t>(abc)];
  return s;
}

std::vector<std::int32_t> DuplazoHosszak() {
  std::vector<std::int32_t> v;
  for (std::int32_t m = 2; m <= 256; m *= 2) v.push_back(m);
  return v;
}

std::vector<KeszletSzoveg> VeletlenKeszlet(std::uint64_t mag, std::int64_t n) {
  std::vector<KeszletSzoveg> v;
  for (std::int32_t a : kAbcMeretek)
    v.push_back({a, mag, -1, std::make_shared<const std::string>(VeletlenSzoveg(a, n, mag))});
  return v;
}

std::vector<KeszletSzoveg> MagyarKeszlet() {
  std::vector<KeszletSzoveg> v;
  std::int32_t i = 0;
  for (const char* s : kMagyarSzovegek)
    v.push_back({0, 0, i++, std::make_shared<const std::string>(s)});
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
    db.push_back(KiserletMintak(sz.szoveg ? std::int64_t(sz.szoveg->size()) : 0, b).size());
    osszes += db.back();
  }
  KeszletEredmeny e;
  std::size_t elotte = 0;
  for (std::size_t i = 0; i < szovegek.size(); ++i) {
    if (megszakit && megszakit->load()) {
      e.megszakitva = true;
      e.eredmenyek.emplace_back();
      continue;
    }
    KiserletHaladas h;
    if (haladas) h = [&, elotte](std::size_t kesz, std::size_t) { haladas(elotte + kesz, osszes); };
    e.eredmenyek.push_back(Kiserlet(szovegek[i].szoveg, b, megszakit, h));
    e.megszakitva = e.megszakitva || e.eredmenyek.back().megszakitva;
    elotte += db[i];
  }
  return e;
}

}  // namespace szk
