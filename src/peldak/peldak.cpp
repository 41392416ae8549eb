/*
 * Holds the built-in examples and turns one into a lesson. Each example has a key, a title, a
 * note, a pattern, a text for the upper panel, an optional text for the lower panel, and for two
 * of them a series of slides with questions. All visible strings are only marked with
 * QT_TRANSLATE_NOOP in the tables and are translated when PeldaLecke builds a Lecke, in the same
 * "szk::Peldak" context. At the same point the pattern and the texts are converted from their
 * UTF-8 literals into byte strings through Kodol. Peldak exposes the table itself, so its order is
 * the order callers see.
 */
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

using F = DiaKerdes::Fajta;
using V = DiaKerdes::Valasz;

// The upper search's table and a shift: "abcab" over "abcxabcab".
constexpr PeldaDia kKmpDiak[] = {
    {QT_TRANSLATE_NOOP("szk::Peldak", "A felső keresés táblája"),
     QT_TRANSLATE_NOOP("szk::Peldak",
                       "A „Keress!” előbb felépíti a KMPTabla-t, a minta végétől az elejéig: "
                       "minden bejegyzés azt mondja meg, mennyit léphet a minta, ha ott jön az "
                       "eltérés."),
     QT_TRANSLATE_NOOP("szk::Peldak",
                       "Lépjenek végig a táblaépítésen a Magyarázat panelen; a 3. bejegyzés 3, "
                       "mert a „c” jobbra nem ismétlődik."),
     {Panel::KMP, 1, DiaAmig::Lepes, 1, true},
     QT_TRANSLATE_NOOP("szk::Peldak", "Mennyi a KMPTabla 3. bejegyzése?"), F::Szam, V::Szam, 3},
    {QT_TRANSLATE_NOOP("szk::Peldak", "Az első illesztés"),
     QT_TRANSLATE_NOOP("szk::Peldak",
                       "A keresés jobbról balra hasonlít: az első illesztés már a minta utolsó "
                       "karakterénél elbukik."),
     QT_TRANSLATE_NOOP("szk::Peldak", "A KMPTabla 5. bejegyzése 1: csak eggyel léphet."),
     {Panel::KMP, 1, DiaAmig::Lepes, 1},
     QT_TRANSLATE_NOOP("szk::Peldak", "Hány hellyel lép jobbra a minta ebből az illesztésből?"),
     F::Szam, V::Eltolas},
    {QT_TRANSLATE_NOOP("szk::Peldak", "A második illesztés"),
     QT_TRANSLATE_NOOP("szk::Peldak",
                       "A második illesztésben két karakter egyezik, aztán a szöveg „x”-e jön."),
     QT_TRANSLATE_NOOP("szk::Peldak", "A 3. mintakarakternél bukik el (c ≠ x)."),
     {Panel::KMP, 1, DiaAmig::Lepes, 4},
     QT_TRANSLATE_NOOP("szk::Peldak", "Melyik mintakarakternél bukik el ez az illesztés?"),
     F::Valasztas, V::Szam, 2,
     {QT_TRANSLATE_NOOP("szk::Peldak", "az 5.-nél (b)"),
      QT_TRANSLATE_NOOP("szk::Peldak", "a 3.-nál (c)"),
      QT_TRANSLATE_NOOP("szk::Peldak", "sehol: ez találat")}},
    {QT_TRANSLATE_NOOP("szk::Peldak", "Eltolás a táblából"),
     QT_TRANSLATE_NOOP("szk::Peldak",
                       "Az eltérés a minta 3. karakterénél volt: a KMPTabla 3. bejegyzése 3, "
                       "ennyivel lép jobbra a minta."),
     QT_TRANSLATE_NOOP("szk::Peldak",
                       "A kihagyott két illesztés nem illeszkedhet: a Magyarázat panel „Miért "
                       "nem marad ki találat” része megmutatja."),
     {Panel::KMP, 1, DiaAmig::Eltolas, 2},
     QT_TRANSLATE_NOOP("szk::Peldak", "Hová kerül most a minta eleje?"), F::Hely, V::Szam, 5},
    {QT_TRANSLATE_NOOP("szk::Peldak", "A találat"),
     QT_TRANSLATE_NOOP("szk::Peldak", "A harmadik illesztés végig egyezik: megvan a minta."),
     QT_TRANSLATE_NOOP("szk::Peldak", "A számláló 10-et mutat; ebből 4 az első két illesztésé."),
     {Panel::KMP, 1, DiaAmig::Vege, 1},
     QT_TRANSLATE_NOOP("szk::Peldak", "Hány hasonlítás kellett a találatig?"), F::Szam,
     V::Hasonlitasszam},
};

// The lower search's skip loop and its two shift rules: "eresz" over
// "ha vesz, ha szesz: az eresz".
constexpr PeldaDia kBmDiak[] = {
    {QT_TRANSLATE_NOOP("szk::Peldak", "Az átlépő ciklus"),
     QT_TRANSLATE_NOOP("szk::Peldak",
                       "Az alsó keresés minden illesztés előtt átlép minden karaktert, amely "
                       "nem lehet a minta utolsó karaktere alatt: a BMTabla bejegyzésével ugrik."),
     QT_TRANSLATE_NOOP("szk::Peldak",
                       "Az „e” bejegyzése 2, mert az „e” jobb szélső előfordulása kettővel a "
                       "minta vége előtt áll."),
     {Panel::BM, 1, DiaAmig::Atlepes, 1, true},
     QT_TRANSLATE_NOOP("szk::Peldak", "Hol folytatódik a keresés ez után az átlépés után?"),
     F::Hely, V::Kovetkezo},
    {QT_TRANSLATE_NOOP("szk::Peldak", "Első szabály: a bejegyzés szerint"),
     QT_TRANSLATE_NOOP("szk::Peldak",
                       "A „v” nincs a mintában, bejegyzése 5, több, mint a már hasonlított "
                       "karakterek száma: a keresés a bejegyzés szerint ugrik."),
     QT_TRANSLATE_NOOP("szk::Peldak",
                       "Az 5 a „v” helyétől (a 4.-től) számít: a minta vége a 7. helyről a "
                       "9.-re kerül, vagyis csak kettővel."),
     {Panel::BM, 1, DiaAmig::Lepes, 5},
     QT_TRANSLATE_NOOP("szk::Peldak", "Hány hellyel kerül jobbra a minta vége?"), F::Szam,
     V::Eltolas},
    {QT_TRANSLATE_NOOP("szk::Peldak", "Második szabály: csak eggyel"),
     QT_TRANSLATE_NOOP("szk::Peldak",
                       "A „z” bejegyzése 0, nem több a már hasonlított karakterek számánál: a "
                       "bejegyzés visszafelé vinné a mintát, ezért a keresés csak eggyel lép."),
     QT_TRANSLATE_NOOP("szk::Peldak", "A helyes válasz: csak eggyel lép jobbra."),
     {Panel::BM, 1, DiaAmig::Lepes, 13},
     QT_TRANSLATE_NOOP("szk::Peldak", "Mit tesz most a keresés?"), F::Valasztas, V::Szam, 2,
     {QT_TRANSLATE_NOOP("szk::Peldak", "a bejegyzés szerint ugrik"),
      QT_TRANSLATE_NOOP("szk::Peldak", "csak eggyel lép jobbra")}},
    {QT_TRANSLATE_NOOP("szk::Peldak", "A találat"),
     QT_TRANSLATE_NOOP("szk::Peldak",
                       "Három átlépés után az „eresz” végig egyezik: megvan a minta."),
     QT_TRANSLATE_NOOP("szk::Peldak", "21 hasonlítás, ebből 5 átlépés."),
     {Panel::BM, 1, DiaAmig::Vege, 1},
     QT_TRANSLATE_NOOP("szk::Peldak", "Hány hasonlítás kellett a találatig?"), F::Szam,
     V::Hasonlitasszam},
};

// Each entry lists the key, title, note, pattern, upper text, lower text and, optionally, slides.
// The key is never translated. A null lower text means that both panels search the upper text.
// Only "maganyos_lf" gives a separate one, differing only in a lone LF where the upper text has CR
// LF. The two slide lessons use the same pattern and text as their slide tables describe: "abcab"
// over "abcxabcab" for kKmpDiak and "eresz" over its sentence for kBmDiak.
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
    {"kmp_diak", QT_TRANSLATE_NOOP("szk::Peldak", "Diák: a felső keresés táblája és egy eltolás"),
     QT_TRANSLATE_NOOP("szk::Peldak",
                       "Egy lecke diákkal: a Page Down és a Page Up lapoz, minden dia a "
                       "keresés egy pillanatánál áll meg, és kérdez."),
     "abcab", "abcxabcab", nullptr, kKmpDiak},
    {"bm_diak", QT_TRANSLATE_NOOP("szk::Peldak", "Diák: az alsó keresés átlépései és két szabálya"),
     QT_TRANSLATE_NOOP("szk::Peldak",
                       "Egy lecke diákkal: az átlépő ciklus, aztán az eltolás két szabálya, "
                       "diánként egy kérdéssel."),
     "eresz", "ha vesz, ha szesz: az eresz", nullptr, kBmDiak},
};

// The literal is read as UTF-8 into a QString and passed through Kodol. The result is returned as
// a std::string, which is the form Lecke stores for both the pattern and the texts.
std::string Bajtok(const char* utf8) { return Kodol(QString::fromUtf8(utf8)).toStdString(); }

}  // namespace

// The span views the static constexpr table, so it stays valid for the whole run and nothing is
// copied.
std::span<const Pelda> Peldak() { return kPeldak; }

// Builds a Lecke from one table entry. Every marked string is translated here rather than in the
// table, because QT_TRANSLATE_NOOP only marks text for extraction. Translating on each call means
// a language loaded later still takes effect on the next lesson built.
Lecke PeldaLecke(const Pelda& p) {
  Lecke l;
  // The context must be the same "szk::Peldak" used when marking the string. Otherwise the lookup
  // finds no translation and Qt returns the source text unchanged.
  l.cim = QCoreApplication::translate("szk::Peldak", p.cim);
  l.megjegyzes = QCoreApplication::translate("szk::Peldak", p.figyeld);
  l.minta = Bajtok(p.minta);
  l.kmp = Bajtok(p.kmp);
  // When no lower text is given, the upper one is reused after it has already been encoded, so
  // both panels hold the same bytes. This is how every example except "maganyos_lf" gets its lower
  // text.
  l.bm = p.bm ? Bajtok(p.bm) : l.kmp;
  // This lambda uses the same context as the two calls above, and is shared by every slide field
  // and choice below.
  const auto tr = [](const char* s) { return QCoreApplication::translate("szk::Peldak", s); };
  // Examples listed without slides leave this range empty, so their lesson has no slides.
  for (const PeldaDia& pd : p.diak) {
    Dia d;
    d.cim = tr(pd.cim);
    d.megjegyzes = tr(pd.megjegyzes);
    d.tanari = tr(pd.tanari);
    // The run description is copied as it stands. It holds no text, so nothing in it is
    // translated.
    d.futas = pd.futas;
    // A slide without a question leaves d.kerdes unset. Every slide in the two tables does have a
    // question.
    if (pd.kerdes) {
      DiaKerdes k;
      k.fajta = pd.fajta;
      k.szoveg = tr(pd.kerdes);
      k.valaszFajta = pd.valaszFajta;
      // The fixed answer comes from the table. Entries whose answer kind names something other
      // than a plain number leave it out. In both choice questions shown, 2 picks the second
      // option, the one the teacher note calls correct. For example, "a 3.-nál (c)" is the second
      // of three options.
      k.valasz = pd.valasz;
      // Unused option slots are null and are skipped. This is why the lower-search slide, with two
      // options, gets a list of exactly two.
      for (const char* le : pd.lehetosegek)
        if (le) k.lehetosegek.push_back(tr(le));
      d.kerdes = k;
    }
    // The slides keep the order of the table, which is the order the lesson pages through them.
    l.diak.push_back(d);
  }
  return l;
}

}  // namespace szk
