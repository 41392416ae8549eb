// szovegkereses-nyom: runs the window's searches on a text file and prints
// every step, one event a line (see nyomkovetes.h for the format); or, as
// "kiserlet", the window's experiment as CSV (see kiserlet_parancs.h).

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QStringDecoder>
#include <poll.h>

#include <csignal>
#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "argumentumok.h"
#include "gift_parancs.h"
#include "kiserlet_parancs.h"
#include "osszesit_parancs.h"
#include "lecke/lecke.h"
#include "mondatok/mondatiro.h"
#include "szovegbe/betoltes.h"
#include "szovegbe/fajlnev.h"
#include "szovegbe/kodlap.h"
#include "szovegbe/nyelv.h"
#include "nyomkovetes/nyomkovetes.h"
#include "kereses/szoveg.h"
#include "uzenet.h"

namespace {

using szk::NyomSzoveg;
using szk::NyomUzenet;

// The help, one text for the translators.
constexpr const char* kSugo = QT_TRANSLATE_NOOP(
    "szk::Nyom",
    "Használat: szovegkereses-nyom ALGORITMUS [--parancsok N] [--miert] [--tabla] [--mondatok] [--nyelv NYELV] (MINTA | --minta-fajl FÁJL) [SZÖVEGFÁJL]\n"
    "           szovegkereses-nyom ALGORITMUS [--parancsok N] [--miert] [--tabla] [--mondatok] [--nyelv NYELV] --lecke LECKE\n"
    "           szovegkereses-nyom kiserlet [--hosszak A-B] [--mintak N] [--mag S] [--szalak N] [--valtozatok] [SZÖVEGFÁJL]\n"
    "           szovegkereses-nyom osszesit [--tevhitek] FÁJL|MAPPA...\n"
    "           szovegkereses-nyom gift --lecke LECKE\n"
    "\n"
    "A Szövegkeresések ablak keresőit futtatja egy szövegfájlon, és kiírja minden\n"
    "lépésüket, soronként egy eseményt.\n"
    "\n"
    "  ALGORITMUS         kmp (a felső, \"KMP\" feliratú keresés) vagy bm (az alsó,\n"
    "                     Boyer-Moore keresés)\n"
    "  MINTA              a keresett minta; Windows-1250-re alakul, mintha a\n"
    "                     mintamezőbe gépelték volna: a kódlapon kívüli\n"
    "                     karakterből ? lesz\n"
    "  --minta-fajl FÁJL  a minta a fájl bájtjai pontosan, átalakítás nélkül\n"
    "  --lecke LECKE      egy leckefájl (.szklecke) mintája és az ALGORITMUS\n"
    "                     mezőjének szövege, minta és szövegfájl helyett\n"
    "  SZÖVEGFÁJL         a szöveg, ahogy a Fájlbetöltés betölti (az első NUL\n"
    "                     bájtig); ha hiányzik vagy -, a szabványos bemenet\n"
    "  --parancsok N      pontosan N parancs, 0 <= N <= 1000000; nélküle egy\n"
    "                     \"Keress!\", majd \"Tovább!\", amíg egy parancs nem\n"
    "                     talál (azzal együtt)\n"
    "  --miert            minden lépés után a jelentése is, és az áthidalások meg\n"
    "                     az eltolások külön sorban\n"
    "  --tabla            minden \"Keress!\" táblaépítése is, lépésenként\n"
    "  --mondatok         minden lépés után a Magyarázat panel mondata is, a\n"
    "                     felület nyelvén: mondat SZÖVEG (UTF-8)\n"
    "  --nyelv NYELV      a súgó, az üzenetek és a mondatok nyelve: hu vagy en\n"
    "                     (nélküle a rendszeré, mint az ablaké)\n"
    "  --                 utána minden argumentum minta vagy fájl\n"
    "  --help             ez a súgó\n"
    "\n"
    "Kimenet, pozíciók 1-től számolva:\n"
    "  keress | tovabb    egy \"Keress!\" vagy \"Tovább!\" parancs kezdődik\n"
    "  felirat C          a számláló felirata C-t mutat\n"
    "  lepes S L C        lépés: kijelölés S-től L hosszan, a számláló C\n"
    "  vege S L           a parancs végső kijelölése\n"
    "  poz P              a keresési pozíció a parancs után\n"
    "\n"
    "A --miert sorai (J mintapozíció, P szövegpozíció, X bájt, T táblabejegyzés,\n"
    "K az új pozíció):\n"
    "  miert illeszt K    új illesztés, a minta eleje a K. helyen (kmp)\n"
    "  miert egyezik J P  a minta J. karaktere egyezik a szöveg P. karakterével\n"
    "  miert elter J P    a minta J. karaktere eltér a szöveg P. karakterétől (bm)\n"
    "  miert atlep P X T  átlépés: a P. helyen álló X bájt bejegyzése T (bm)\n"
    "  athidal P          kötőjeles sorvég, az LF a P. helyen: a hasonlítás átugorja\n"
    "  eltol J P T K      eltérés a minta J. helyén: KMPTabla[J] = T, az új kezdet K (kmp)\n"
    "  eltol P X C K      eltérés a P. helyen: az X bájt bejegyzése C, az új\n"
    "                     pozíció K (bm)\n"
    "\n"
    "A --tabla sorai a \"Keress!\" parancs keress sora után, az első felirat\n"
    "előtt (I mintapozíció, T az I. vagy az X bájt bejegyzése, X bájt, M a minta\n"
    "hossza); a \"Tovább!\" nem épít táblát:\n"
    "  tabla kezd I T         az I. bejegyzés T-ről indul (kmp, I = M...1)\n"
    "  tabla hasonlit I J E   P[I] és P[J] hasonlítása, J = I + T; E 1, ha\n"
    "                         egyenlők, 0, ha nem (kmp)\n"
    "  tabla novel I T        eltértek: az I. bejegyzés most T (kmp)\n"
    "  tabla kesz I T         az I. bejegyzés végleg T, mert I + T > M, vagy\n"
    "                         P[I] = P[I + T] (kmp)\n"
    "  tabla alap M           minden bejegyzés M (bm)\n"
    "  tabla nulla X          az X bájt bejegyzése 0: 45 (-), 13 (CR), 10 (LF) (bm)\n"
    "  tabla vizsgal I X T    a minta I. bájtja X, bejegyzése T (bm, I = M...1)\n"
    "  tabla beir X V         X bejegyzése még M volt: most V = M - I (bm)\n"
    "\n"
    "A --mondatok sora a lépés minden más sora után áll (a --miert sorai és az\n"
    "utána jött áthidalás és eltolás után is):\n"
    "  mondat SZÖVEG      a lépés mondata, ahogy a panel mondja; ahol a lépés\n"
    "                     táblabejegyzést olvasott, azzal, hogy miért nem marad\n"
    "                     ki találat. A karakterek karakterként, a szóköz ␣, a\n"
    "                     CR és az LF a nevével.\n"
    "\n"
    "Példa: printf aaaa | szovegkereses-nyom kmp aa\n"
    "Kézikönyvhöz: szovegkereses-nyom bm --mondatok keres szoveg.txt | sed -n 's/^mondat //p'\n"
    "\n"
    "A kiserlet parancs az ablak Kísérlet ablakának mérését végzi el: minden\n"
    "mintahosszra hosszanként N mintát vág ki a szöveg véletlen helyeiről, és\n"
    "mindegyikkel lefuttatja mindkét keresést (\"Keress!\", majd \"Tovább!\", amíg\n"
    "egy parancs nem talál). A kimenet CSV, fejléccel:\n"
    "  hossz,kezdet,minta_hex,kmp,bm,kmp_talalat,bm_talalat\n"
    "mintánként egy sor: a hossza, a kezdete a szövegben (1-től), a bájtjai\n"
    "kisbetűs hexadecimálisan, a két keresés hasonlításszáma az utolsó parancs\n"
    "után, és hány parancsuk talált előfordulást.\n"
    "  --hosszak A-B      a mintahosszak, 1 <= A <= B <= 100 (alapból 1-30); a\n"
    "                     szövegnél hosszabbak kimaradnak\n"
    "  --mintak N         minták hosszanként, 1-10000 (alapból 20)\n"
    "  --mag S            a véletlen kezdőértéke (alapból 1): ugyanaz a mag\n"
    "                     ugyanazt a kimenetet adja\n"
    "  --szalak N         N szálon fut (alapból minden magon); a kimenet ugyanaz\n"
    "  --valtozatok       a sorok végén négy további oszlop,\n"
    "                     naiv,kmp_tk,horspool,bm_teljes: a naiv keresés, a\n"
    "                     tankönyvi KMP, a Horspool- és a teljes Boyer-Moore\n"
    "                     keresés hasonlításszáma az egész szövegen\n"
    "\n"
    "Az osszesit parancs a tanulók eredményfájljait (.szkeredmeny; egy mappából\n"
    "mindet, almappák nélkül) egy CSV-táblázatba gyűjti, a Moodle jegyimportjához:\n"
    "  azonosito,nev,kerdez,tabla,vegrehajtas,tipp,cel,dia,osszesen\n"
    "tanulónként (azonosító szerint) egy sor, feladatfajtánként a jó válaszok\n"
    "százaléka egy tizedesjeggyel (üres, ha nincs ilyen válasza). A hibás fájlt\n"
    "a hibakimenet nevezi meg az okával, a többit összesíti, a kilépési kód 2.\n"
    "  --tevhitek         helyette tévhitenként és fajtánként egy sor:\n"
    "                     fajta,tevhit,db,tanulok\n"
    "\n"
    "A gift parancs a lecke kérdéseit írja ki Moodle-kvíznek (GIFT): a két keresés\n"
    "hasonlításszámát, a KMPTabla és a BMTabla bejegyzéseit, a kérdéseket a\n"
    "--nyelv nyelvén.\n"
    "\n"
    "Hibánál (olvashatatlan fájl, rossz argumentum, túl hosszú minta vagy szöveg)\n"
    "a hibaüzenet a szabványos hibakimenetre megy, a kilépési kód 2.\n");

// The error that main prints on standard error with status 2. When `sugo` is set, a second line
// points to --help, which suits argument mistakes but not unreadable files.
struct Hiba {
  std::string uzenet;
  bool sugo = false;  // whether the help's hint can help: a wrong argument
};

// The reader of the output has gone (`| head -1`): the trace ends quietly
// with status 0, as a filter does, not as a write error.
struct KimenetZarva {};

// Throws for a failed write: KimenetZarva when the output is a pipe or a
// socket whose reader has closed it, else the write error.
void IrasiHiba(const std::string& uzenet) {
  // Zero timeout, so the check never waits. Only a ready descriptor with POLLERR set counts as a
  // closed reader; a failed poll, no event or any other flag leaves it a real write error.
  pollfd p{1, POLLOUT, 0};
  if (::poll(&p, 1, 0) == 1 && (p.revents & POLLERR)) throw KimenetZarva{};
  throw Hiba{uzenet};
}

// The pattern argument as the pattern field takes the same characters.
std::string MintaUtf8Bol(const std::string& utf8) {
  // The whole argument is decoded in one call, and the error flag is checked afterwards. A
  // malformed sequence is rejected with the help hint rather than letting a replacement character
  // reach the pattern.
  QStringDecoder dec(QStringDecoder::Utf8);
  const QString s = dec.decode(QByteArrayView(utf8.data(), qsizetype(utf8.size())));
  if (dec.hasError())
    throw Hiba{NyomUzenet(NyomSzoveg::tr("A minta nem érvényes UTF-8 szöveg.")), true};
  return szk::MintaBajtok(s).toStdString();
}

// `mi` is the translated name of the file's part: the pattern or the text file.
std::string NemFajl(const QString& mi, const std::string& ut) {
  // `mi` and `ut` go into %1 and %2 byte for byte, so an undecodable file name still appears
  // unchanged.
  return NyomUzenet(NyomSzoveg::tr("A(z) %1 nem közönséges fájl, hanem cső, eszköz vagy "
                                   "foglalat, ezért nem olvasható be: %2"),
                    {mi.toStdString(), ut});
}

// The pattern file's bytes exactly: nothing converted or cut at a NUL.

// Like the text file, only a regular file: a pipe would block the read.
std::string MintaFajl(const std::string& ut) {
  // A pipe, device or socket gets its own message. Every other opening failure is reported as
  // "cannot be opened".
  QFile f;
  try {
    szk::FajltNyit(f, szk::FajlnevBol(QByteArray::fromStdString(ut)));
  } catch (const szk::BetoltesiHiba& h) {
    if (h.fajta() == szk::BetoltesiHiba::Fajta::NemFajl)
      throw Hiba{NemFajl(NyomSzoveg::tr("mintafájl"), ut)};
    throw Hiba{NyomUzenet(NyomSzoveg::tr("A mintafájl nem nyitható meg: %1"), {ut})};
  }
  // One byte beyond kMaxMinta is enough for the length check in main to reject an overlong pattern
  // without reading the rest of the file.
  const QByteArray b = f.read(szk::kMaxMinta + 1);
  if (f.error() != QFileDevice::NoError)
    throw Hiba{NyomUzenet(NyomSzoveg::tr("A mintafájl olvasása sikertelen: %1"), {ut})};
  return b.toStdString();
}

// Loads the text file, or standard input for "-", and maps each BetoltesiHiba kind to its own
// message. Olvasas, Megszakitva and TulSokSor break out of the switch and share the generic
// read-failure message below it.
std::string FajlBetolt(const std::string& ut) {
  const QString qut = szk::FajlnevBol(QByteArray::fromStdString(ut));
  try {
    if (ut == "-") {
      QFile be;
      // Standard input is wrapped in a QFile so it goes through the same reader as a file and
      // stops at the same first NUL.
      if (!be.open(stdin, QIODevice::ReadOnly))
        throw Hiba{NyomUzenet(NyomSzoveg::tr("A szabványos bemenet nem olvasható."))};
      return szk::SzovegBeolvas(be, QStringLiteral("-"));
    }
    return szk::SzovegBetolt(qut);
  } catch (const szk::BetoltesiHiba& h) {
    switch (h.fajta()) {
      case szk::BetoltesiHiba::Fajta::Megnyitas:
        throw Hiba{NyomUzenet(NyomSzoveg::tr("A fájl nem nyitható meg: %1"), {ut})};
      case szk::BetoltesiHiba::Fajta::NemFajl:
        throw Hiba{NemFajl(NyomSzoveg::tr("szövegfájl"), ut)};
      case szk::BetoltesiHiba::Fajta::TulNagy:
        throw Hiba{NyomUzenet(
            NyomSzoveg::tr("A fájl túl nagy (legfeljebb 64 MiB tölthető be): %1"), {ut})};
      case szk::BetoltesiHiba::Fajta::Valtozott:
        throw Hiba{
            NyomUzenet(NyomSzoveg::tr("A fájl olvasás közben megváltozott: %1"), {ut})};
      case szk::BetoltesiHiba::Fajta::Olvasas:
      case szk::BetoltesiHiba::Fajta::Megszakitva:
      case szk::BetoltesiHiba::Fajta::TulSokSor:
        break;
    }
    throw Hiba{NyomUzenet(NyomSzoveg::tr("A fájl olvasása sikertelen: %1"), {ut})};
  }
}

}  // namespace

// A failed write (a full device, a closed output) is an error of its own:
// the trace or the help that the user asked for did not arrive.
std::string IrasHiba() { return NyomUzenet(NyomSzoveg::tr("A kimenet írása sikertelen.")); }

// Chooses one subcommand by the first argument: kiserlet, osszesit, gift, or else the trace
// itself. Every failure leaves through the catch blocks at the end, which give status 0 for a
// closed reader and 2 for any other error.
int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  // A closed output shows as a failed write (EPIPE), not as a signal.
  std::signal(SIGPIPE, SIG_IGN);
  // The system's language, as the window's; the trace's lines stay as they are.
  szk::NyelvBeallit(szk::RendszerNyelve(QLocale::system().uiLanguages()));
  // The program name is dropped: every parser below sees only the user's arguments.
  std::vector<std::string> args(argv + 1, argv + argc);
  try {
    // An explicit --nyelv replaces the system language before any parser runs, so every
    // subcommand's messages and the help come out in the chosen language.
    if (const auto nyelv = szk::NyomNyelv(args)) szk::NyelvBeallit(*nyelv);
    if (!args.empty() && args.front() == "kiserlet") {
      std::optional<szk::KiserletArgumentumok> k;
      try {
        // Its argument errors get the help hint.
        k = szk::KiserletErtelmez({args.begin() + 1, args.end()});
      } catch (const szk::KiserletParancsHiba& h) {
        throw Hiba{h.what(), true};
      }
      if (k) {
        // Nothing has been written yet, so unsynchronised streams can still be switched on here.
        std::ios::sync_with_stdio(false);
        // With no file named, the text comes from standard input.
        szk::KiserletKiir(FajlBetolt(k->szovegFajl.value_or("-")), *k, std::cout);
        std::cout.flush();
        // Goes through IrasiHiba, so a closed pipe ends with status 0 rather than an error.
        if (!std::cout) IrasiHiba(IrasHiba());
        return 0;
      }
      // --help after a subcommand becomes a plain --help. The osszesit and gift checks then skip,
      // and the general parser below leads to the shared help text.
      args.assign(1, "--help");
    }
    if (!args.empty() && args.front() == "osszesit") {
      std::optional<szk::OsszesitArgumentumok> o;
      try {
        o = szk::OsszesitErtelmez({args.begin() + 1, args.end()});
      } catch (const szk::OsszesitParancsHiba& h) {
        // Without the hint: OsszesitErtelmez's messages are reported as plain errors.
        throw Hiba{h.what()};
      }
      if (o) {
        // The status is 2 when some result file was bad, even though the CSV is still written.
        const int kod = szk::OsszesitKiir(*o, std::cout, std::cerr);
        std::cout.flush();
        // Unlike the trace and kiserlet, a failed write here is thrown straight as Hiba, so a
        // closed reader gives status 2.
        if (!std::cout) throw Hiba{IrasHiba()};
        return kod;
      }
      args.assign(1, "--help");
    }
    if (!args.empty() && args.front() == "gift") {
      // The try also covers GiftKiir, so a GiftParancsHiba from writing the quiz is reported like
      // an argument error, without the hint.
      try {
        if (const auto lecke = szk::GiftErtelmez({args.begin() + 1, args.end()})) {
          szk::GiftKiir(*lecke, std::cout);
          std::cout.flush();
          if (!std::cout) throw Hiba{IrasHiba()};
          return 0;
        }
      } catch (const szk::GiftParancsHiba& h) {
        throw Hiba{h.what()};
      }
      args.assign(1, "--help");
    }
    std::optional<szk::NyomArgumentumok> b;
    try {
      // Also reached with a lone "--help" left by a subcommand branch above.
      b = szk::NyomErtelmez(args);
    } catch (const szk::ArgumentumHiba& h) {
      throw Hiba{h.what(), true};
    }
    if (!b) {
      // QT_TRANSLATE_NOOP only marks kSugo for extraction in the "szk::Nyom" context. The
      // translation is looked up here, through NyomSzoveg, whose tr functions use that same
      // context.
      std::fputs(NyomUzenet(NyomSzoveg::tr(kSugo)).c_str(), stdout);
      // The help is written with stdio, so its failure is found by fflush and ferror rather than
      // by the C++ stream state.
      if (std::fflush(stdout) != 0 || std::ferror(stdout)) IrasiHiba(IrasHiba());
      return 0;
    }
    std::string minta, szoveg;
    if (b->lecke) {
      try {
        // A lesson file gives the pattern and both fields' texts; the algorithm argument picks the
        // KMP field or the BM field.
        szk::Lecke l = szk::LeckeOlvas(szk::FajlnevBol(QByteArray::fromStdString(*b->lecke)));
        minta = std::move(l.minta);
        szoveg = std::move(b->panel == szk::Panel::KMP ? l.kmp : l.bm);
      } catch (const szk::LeckeHiba& h) {
        throw Hiba{h.what()};
      }
    } else {
      // A pattern file is taken byte for byte; an argument is converted from UTF-8 as if typed
      // into the pattern field.
      minta = b->mintaFajl ? MintaFajl(*b->mintaFajl) : MintaUtf8Bol(*b->minta);
    }
    // The pattern is checked before the text is loaded, so a too long pattern fails before
    // standard input is read.
    if (minta.size() > std::size_t(szk::kMaxMinta))
      throw Hiba{
          NyomUzenet(NyomSzoveg::tr("A minta túl hosszú: legfeljebb 32767 karakter lehet.")), true};
    if (!b->lecke) szoveg = FajlBetolt(b->szovegFajl.value_or("-"));
    // A lesson's text reaches this check too. There is no hint here, because the fault lies in the
    // data, not the arguments.
    if (std::int64_t(szoveg.size()) > szk::kMaxSzoveg)
      throw Hiba{NyomUzenet(NyomSzoveg::tr("A szöveg túl hosszú."))};

    std::ios::sync_with_stdio(false);
    {
      szk::NyomBeallitas beallitas;
      beallitas.miert = b->miert;
      beallitas.tabla = b->tabla;
      // The writer is held by a shared_ptr. Copies of the settings, such as the one the trace
      // takes by value, then share one MondatIro instead of each needing a copy.
      if (b->mondatok)
        beallitas.mondat = [iro = std::make_shared<szk::MondatIro>()](
                               szk::Panel p, const szk::RogzitettLepes& l,
                               const std::optional<szk::Magyarazat>& athidalas,
                               const std::string& sz, const std::string& m) {
          return iro->TeljesMondat(p, l, athidalas, sz, m);
        };
      // `szoveg` is moved into the trace and not used after this.
      szk::Nyomkovetes nyom(b->panel, minta, std::move(szoveg), std::cout, beallitas);
      // Without --parancsok the value is empty: one "Keress!", then "Tovább!" until a command
      // finds nothing.
      nyom.Futtat(b->parancsok);
    }
    std::cout.flush();
    if (!std::cout) IrasiHiba(IrasHiba());
    return 0;
  } catch (const KimenetZarva&) {
    return 0;
  } catch (const Hiba& h) {
    std::cerr << "szovegkereses-nyom: " << h.uzenet << "\n";
    // The hint line is added only for argument errors, the only ones built with `sugo` set.
    if (h.sugo)
      std::cerr << NyomUzenet(NyomSzoveg::tr("Segítség: szovegkereses-nyom --help")) << "\n";
    return 2;
  } catch (const std::exception& e) {
    // Lines already traced are flushed first, so the error message follows the output that came
    // before it.
    std::cout.flush();
    std::cerr << "szovegkereses-nyom: " << szk::KeresesUzenet(e.what()).toStdString() << "\n";
    return 2;
  }
}
