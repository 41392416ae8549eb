#include "peldak/peldak.h"

#include <QCoreApplication>

#include "szovegbe/kodlap.h"

namespace szk {
namespace {

// A library afternoon, written for this program: "könyv" six times, once
// split at a line's end.
constexpr const char* kKonyvtar =
    "Délután négykor Panni még mindig a régi könyvtár olvasótermében ült. A pol-\r\n"
    "cokon sorakozó kötetek között azt az egy könyvet kereste, amelyről a nagy-\r\n"
    "apja annyit mesélt: egy vékony, kék vászonkötésű könyvet a folyók regé-\r\n"
    "nyéről. A katalóguscédulákon lapozott végig, betűről betűre haladva, ahogy\r\n"
    "a könyvtáros tanácsolta. Minden cédulán ugyanazt nézte: a cím első sza-\r\n"
    "vát. Ha az nem egyezett, lapozott tovább; ha egyezett, a második szót is\r\n"
    "megnézte. Estére három könyv feküdt előtte, de egyik sem a kék volt. Ak-\r\n"
    "kor vette észre, hogy a keresett kötet az asztal sarkán fekszik: valaki\r\n"
    "visszahozta, mielőtt a helyére került volna. Panni kinyitotta a köny-\r\n"
    "vet, és a belső borítón ott állt a nagyapja neve.\r\n";

// A morning on a lake, written for this program: "víz" with and without
// its accent, once split at a line's end, and a hyphen inside a line.
constexpr const char* kTo =
    "A csónak lassan siklott a Tisza-tó csendes vizén. Reggel hét óra volt,\r\n"
    "a víz fölött még köd ült, és a nádas szélén egy szürke gém állt mozdu-\r\n"
    "latlanul. Bence a csónak orrában térdelt, és a vízbe lógatta a kezét:\r\n"
    "hideg volt, pedig a nyár közepén jártak. Az evezős, egy öreg halász,\r\n"
    "azt mondta, hogy a tó vize sosem melegszik át igazán, mert a mély ré-\r\n"
    "tegekben a folyó hideg vize áramlik. Ahol a part közel van, ott a ví-\r\n"
    "zen át látni a fövenyt és a kis halrajokat. Beljebb a tó sö-\r\n"
    "tétebb, ott már a fenék sem látszik. Dél felé feltámadt a szél, hullá-\r\n"
    "mok verték a csónak oldalát, és a halász a sziget felé fordította a\r\n"
    "hajót. Ott kikötöttek, tüzet raktak, és a parton ülve nézték, ahogy a\r\n"
    "víz fölött lassan eloszlik a pára.\r\n";

constexpr Pelda kPeldak[] = {
    {"atfedes", QT_TRANSLATE_NOOP("szk::Peldak", "Egymásba érő előfordulások"),
     QT_TRANSLATE_NOOP("szk::Peldak",
                       "A „Tovább!” mindhárom előfordulást megtalálja, az egymásba érőket is: "
                       "mindig eggyel jobbról folytatja."),
     "aa", "aaaa", nullptr},
    {"athidalas", QT_TRANSLATE_NOOP("szk::Peldak", "Kötőjeles sortörés"),
     QT_TRANSLATE_NOOP(
         "szk::Peldak",
         "A minta a sor végén kettéválik: a keresés átlépi a kötőjelet és a sortörést, "
         "és a találat kijelölése őket is magába foglalja."),
     "keres", "egy ke-\r\nresés", nullptr},
    {"ket_athidalas", QT_TRANSLATE_NOOP("szk::Peldak", "Két kötőjeles sortörés egy illesztésben"),
     QT_TRANSLATE_NOOP("szk::Peldak",
                       "Egy illesztésben csak a jobb oldali sortörést hidalja át a keresés; a bal "
                       "oldali LF-et a mintával hasonlítja, ezért nincs találat."),
     "abc", "a-\r\nb-\r\nc", nullptr},
    {"maganyos_lf", QT_TRANSLATE_NOOP("szk::Peldak", "Kötőjel magányos LF előtt"),
     QT_TRANSLATE_NOOP("szk::Peldak",
                       "Csak a kötőjel és a CR LF együtt sortörés: a felső mezőben CR LF van, ott "
                       "találat van; az alsóban magányos LF, ott a kötőjel közönséges karakter."),
     "keres", "egy ke-\r\nresés", "egy ke-\nresés"},
    {"kmp_tabla", QT_TRANSLATE_NOOP("szk::Peldak", "A felső keresés eltolása a táblából"),
     QT_TRANSLATE_NOOP("szk::Peldak",
                       "A második illesztés a minta 3. karakterénél bukik el: a KMPTabla 3. "
                       "bejegyzése 3, ennyivel lép jobbra a minta, és ott megvan a találat."),
     "abcab", "abcxabcab", nullptr},
    {"bm_szabalyok", QT_TRANSLATE_NOOP("szk::Peldak", "Az alsó keresés két eltolási szabálya"),
     QT_TRANSLATE_NOOP(
         "szk::Peldak",
         "Ha az elbukó szövegkarakter bejegyzése nagyobb a már hasonlított karakterek "
         "számánál, a bejegyzés szerint ugrik a keresés; ha nem, csak eggyel jobbra."),
     "aba", "xxabbabaxx", nullptr},
    {"ekezetek", QT_TRANSLATE_NOOP("szk::Peldak", "Ékezetes betűk"),
     QT_TRANSLATE_NOOP(
         "szk::Peldak",
         "Minden ékezetes betű egy karakter, és csak önmagával egyezik; a nagy „T” sem "
         "egyezik a kis „t”-vel, ezért az első szó nem találat."),
     "tűrő", "Tűrő, árvíztűrő tükörfúrógép", nullptr},
    {"hosszu_minta", QT_TRANSLATE_NOOP("szk::Peldak", "A szövegnél hosszabb minta"),
     QT_TRANSLATE_NOOP("szk::Peldak",
                       "Egyetlen illesztés sem fér el a szövegben: nincs egy lépés sem, a "
                       "hasonlításszám 0, a kurzor a szöveg végére kerül."),
     "abcde", "abc", nullptr},
    {"kmp_legjobb", QT_TRANSLATE_NOOP("szk::Peldak", "A felső keresés legjobb esete"),
     QT_TRANSLATE_NOOP("szk::Peldak",
                       "Minden illesztés az első hasonlításnál elbukik: a felső keresés "
                       "illesztésenként egy hasonlítással halad, ennél kevesebbel sosem."),
     "aab", "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", nullptr},
    {"kmp_legrosszabb", QT_TRANSLATE_NOOP("szk::Peldak", "A felső keresés legrosszabb esete"),
     QT_TRANSLATE_NOOP(
         "szk::Peldak",
         "A minta csupa „a”, ezért a KMPTabla minden bejegyzése 1: a felső keresés "
         "minden eltérés után csak eggyel lép, és újra hasonlítja, amit már látott; az "
         "alsó keresés a „b”-n átugrik."),
     "aaaaaa", "baaaaabaaaaabaaaaabaaaaabaaaaabaaaaa", nullptr},
    {"bm_legjobb", QT_TRANSLATE_NOOP("szk::Peldak", "Az alsó keresés legjobb esete"),
     QT_TRANSLATE_NOOP("szk::Peldak",
                       "A szöveg egyetlen karaktere sincs meg a mintában: az alsó keresés minden "
                       "lépéssel a minta teljes hosszát ugorja át."),
     "bbbbbbbb", "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", nullptr},
    {"bm_legrosszabb", QT_TRANSLATE_NOOP("szk::Peldak", "Az alsó keresés legrosszabb esete"),
     QT_TRANSLATE_NOOP("szk::Peldak",
                       "Az alsó keresés minden illesztésben a minta elejéig egyezik, ott elbukik, "
                       "és csak eggyel lép tovább; a felső keresés ugyanitt nagyot ugrik."),
     "baaaa", "aaaaaaaaaaaaaaaaaaaaaaaaa", nullptr},
    {"messzi_ugras", QT_TRANSLATE_NOOP("szk::Peldak", "Nagy ugrások"),
     QT_TRANSLATE_NOOP("szk::Peldak",
                       "A kisbetűs szöveg egyik karaktere sincs meg a nagybetűs mintában: az alsó "
                       "keresés tizenkét karaktert ugrik egy lépéssel, a felső egyesével halad."),
     "TÜKÖRFÚRÓGÉP",
     "a régi műhely sarkában egy rozsdás gép állt, olajos rongyok és üres "
     "ládák között; a táblája szerint TÜKÖRFÚRÓGÉP, de már senki sem tudta, mire való",
     nullptr},
    {"konyvtar", QT_TRANSLATE_NOOP("szk::Peldak", "Hosszabb szöveg: a könyvtárban"),
     QT_TRANSLATE_NOOP(
         "szk::Peldak",
         "A „könyv” hat előfordulása közül az utolsó két sorba esik; hasonlítsa össze a "
         "két keresés hasonlításszámát a „Tovább!” gombokkal."),
     "könyv", kKonyvtar, nullptr},
    {"to", QT_TRANSLATE_NOOP("szk::Peldak", "Hosszabb szöveg: reggel a tavon"),
     QT_TRANSLATE_NOOP("szk::Peldak",
                       "A „víz” csak ékezetes í-vel találat: a „vize” és a „vizén” nem az; a "
                       "„Tisza-tó” kötőjele nem sortörés, a „ví-zen” igen."),
     "víz", kTo, nullptr},
};

std::string Bajtok(const char* utf8) { return Kodol(QString::fromUtf8(utf8)).toStdString(); }

}  // namespace

std::span<const Pelda> Peldak() { return kPeldak; }

Lecke PeldaLecke(const Pelda& p) {
  Lecke l;
  l.cim = QCoreApplication::translate("szk::Peldak", p.cim);
  l.megjegyzes = QCoreApplication::translate("szk::Peldak", p.figyeld);
  l.minta = Bajtok(p.minta);
  l.kmp = Bajtok(p.kmp);
  l.bm = p.bm ? Bajtok(p.bm) : l.kmp;
  return l;
}

}  // namespace szk
