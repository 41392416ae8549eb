// szovegkereses-nyom: runs the window's searches on a text file and prints
// every step, one event a line (see nyomkovetes.h for the format); or, as
// "kiserlet", the window's experiment as CSV (see kiserlet_parancs.h).

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QStringDecoder>
#include <charconv>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "szovegbe/betoltes.h"
#include "kiserlet_parancs.h"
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
    "Használat: szovegkereses-nyom ALGORITMUS [--parancsok N] [--miert] (MINTA | --minta-fajl FÁJL) [SZÖVEGFÁJL]\n"
    "           szovegkereses-nyom kiserlet [--hosszak A-B] [--mintak N] [--mag S] [--szalak N] [SZÖVEGFÁJL]\n"
    "\n"
    "A Szövegkeresések ablak keresőit futtatja egy szövegfájlon, és kiírja minden\n"
    "lépésüket, soronként egy eseményt.\n"
    "\n"
    "  ALGORITMUS         kmp (a felső, \"KMP\" feliratú keresés) vagy bm (az alsó,\n"
    "                     Boyer-Moore keresés)\n"
    "  MINTA              a keresett minta; Windows-1250-re alakul, mintha a\n"
    "                     mintamezőbe gépelték volna\n"
    "  --minta-fajl FÁJL  a minta a fájl bájtjai pontosan, átalakítás nélkül\n"
    "  SZÖVEGFÁJL         a szöveg, ahogy a Fájlbetöltés betölti (az első NUL\n"
    "                     bájtig); ha hiányzik vagy -, a szabványos bemenet\n"
    "  --parancsok N      pontosan N parancs; nélküle egy \"Keress!\", majd\n"
    "                     \"Tovább!\", amíg egy parancs nem talál (azzal együtt)\n"
    "  --miert            minden lépés után a jelentése is, és az áthidalások meg\n"
    "                     az eltolások külön sorban\n"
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
    "Példa: printf aaaa | szovegkereses-nyom kmp aa\n"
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
    "\n"
    "Hibánál (olvashatatlan fájl, rossz argumentum, túl hosszú minta vagy szöveg)\n"
    "a hibaüzenet a szabványos hibakimenetre megy, a kilépési kód 2.\n");

struct Hiba {
  std::string uzenet;
};

struct Beallitas {
  szk::Panel panel = szk::Panel::KMP;
  std::optional<std::int64_t> parancsok;
  bool miert = false;
  std::optional<std::string> minta;        // from the command line, UTF-8
  std::optional<std::string> mintaFajl;
  std::optional<std::string> szovegFajl;
};

std::int64_t Szam(const std::string& s) {
  std::int64_t v = 0;
  const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || p != s.data() + s.size() || v < 0)
    throw Hiba{
        NyomUzenet(NyomSzoveg::tr("A --parancsok értéke nem nemnegatív egész szám: %1"), {s})};
  return v;
}

// Returns nullopt when --help was asked for.
std::optional<Beallitas> Ertelmez(const std::vector<std::string>& args) {
  Beallitas b;
  std::vector<std::string> pozicionalis;
  bool opciokVege = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (!opciokVege && a == "--help") return std::nullopt;
    if (!opciokVege && a == "--miert") {
      b.miert = true;
    } else if (!opciokVege && a == "--") {
      opciokVege = true;
    } else if (!opciokVege && (a == "--parancsok" || a == "--minta-fajl")) {
      if (i + 1 >= args.size())
        throw Hiba{NyomUzenet(NyomSzoveg::tr("A(z) %1 után hiányzik az érték."), {a})};
      if (a == "--parancsok")
        b.parancsok = Szam(args[++i]);
      else
        b.mintaFajl = args[++i];
    } else if (!opciokVege && a.size() > 2 && a.starts_with("--")) {
      throw Hiba{NyomUzenet(NyomSzoveg::tr("Ismeretlen kapcsoló: %1"), {a})};
    } else {
      pozicionalis.push_back(a);
    }
  }
  if (pozicionalis.empty())
    throw Hiba{NyomUzenet(NyomSzoveg::tr("Hiányzik az algoritmus (kmp vagy bm)."))};
  if (pozicionalis[0] == "kmp")
    b.panel = szk::Panel::KMP;
  else if (pozicionalis[0] == "bm")
    b.panel = szk::Panel::BM;
  else
    throw Hiba{NyomUzenet(NyomSzoveg::tr("Ismeretlen algoritmus: %1 (kmp vagy bm lehet)."),
                          {pozicionalis[0]})};
  std::size_t kov = 1;
  if (!b.mintaFajl) {
    if (kov >= pozicionalis.size()) throw Hiba{NyomUzenet(NyomSzoveg::tr("Hiányzik a minta."))};
    b.minta = pozicionalis[kov++];
  }
  if (kov < pozicionalis.size()) b.szovegFajl = pozicionalis[kov++];
  if (kov < pozicionalis.size())
    throw Hiba{NyomUzenet(NyomSzoveg::tr("Fölösleges argumentum: %1"), {pozicionalis[kov]})};
  return b;
}

std::string MintaUtf8Bol(const std::string& utf8) {
  QStringDecoder dec(QStringDecoder::Utf8);
  const QString s = dec.decode(QByteArrayView(utf8.data(), qsizetype(utf8.size())));
  if (dec.hasError()) throw Hiba{NyomUzenet(NyomSzoveg::tr("A minta nem érvényes UTF-8 szöveg."))};
  bool hianyzo = false;
  const QByteArray b = szk::Kodol(s, &hianyzo);
  if (hianyzo)
    throw Hiba{NyomUzenet(NyomSzoveg::tr(
        "A minta olyan karaktert tartalmaz, amely a Windows-1250 kódlapon nem létezik."))};
  return b.toStdString();
}

// `mi` is the translated name of the file's part: the pattern or the text file.
std::string NemFajl(const QString& mi, const std::string& ut) {
  return NyomUzenet(NyomSzoveg::tr("A(z) %1 nem közönséges fájl, hanem cső, eszköz vagy "
                                   "foglalat, ezért nem olvasható be: %2"),
                    {mi.toStdString(), ut});
}

// The pattern file's bytes exactly: nothing converted or cut at a NUL.

// Like the text file, only a regular file: a pipe would block the read.
std::string MintaFajl(const std::string& ut) {
  QFile f;
  try {
    szk::FajltNyit(f, QString::fromLocal8Bit(ut));
  } catch (const szk::BetoltesiHiba& h) {
    if (h.fajta() == szk::BetoltesiHiba::Fajta::NemFajl)
      throw Hiba{NemFajl(NyomSzoveg::tr("mintafájl"), ut)};
    throw Hiba{NyomUzenet(NyomSzoveg::tr("A mintafájl nem nyitható meg: %1"), {ut})};
  }
  const QByteArray b = f.read(szk::kMaxMinta + 1);
  if (f.error() != QFileDevice::NoError)
    throw Hiba{NyomUzenet(NyomSzoveg::tr("A mintafájl olvasása sikertelen: %1"), {ut})};
  return b.toStdString();
}

std::string FajlBetolt(const std::string& ut) {
  const QString qut = QString::fromLocal8Bit(ut);
  try {
    if (ut == "-") {
      QFile be;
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

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  // The system's language, as the window's; the trace's lines stay as they are.
  szk::NyelvBeallit(szk::RendszerNyelve(QLocale::system().uiLanguages()));
  std::vector<std::string> args(argv + 1, argv + argc);
  try {
    if (!args.empty() && args.front() == "kiserlet") {
      std::optional<szk::KiserletArgumentumok> k;
      try {
        k = szk::KiserletErtelmez({args.begin() + 1, args.end()});
      } catch (const szk::KiserletParancsHiba& h) {
        throw Hiba{h.what()};
      }
      if (k) {
        std::ios::sync_with_stdio(false);
        szk::KiserletKiir(FajlBetolt(k->szovegFajl.value_or("-")), *k, std::cout);
        std::cout.flush();
        if (!std::cout) throw Hiba{IrasHiba()};
        return 0;
      }
      args.assign(1, "--help");
    }
    const auto b = Ertelmez(args);
    if (!b) {
      std::fputs(NyomUzenet(NyomSzoveg::tr(kSugo)).c_str(), stdout);
      if (std::fflush(stdout) != 0 || std::ferror(stdout)) throw Hiba{IrasHiba()};
      return 0;
    }
    const std::string minta = b->mintaFajl ? MintaFajl(*b->mintaFajl) : MintaUtf8Bol(*b->minta);
    if (minta.size() > std::size_t(szk::kMaxMinta))
      throw Hiba{
          NyomUzenet(NyomSzoveg::tr("A minta túl hosszú: legfeljebb 32767 karakter lehet."))};
    std::string szoveg = FajlBetolt(b->szovegFajl.value_or("-"));
    if (std::int64_t(szoveg.size()) > szk::kMaxSzoveg)
      throw Hiba{NyomUzenet(NyomSzoveg::tr("A szöveg túl hosszú."))};

    std::ios::sync_with_stdio(false);
    {
      szk::NyomBeallitas beallitas;
      beallitas.miert = b->miert;
      szk::Nyomkovetes nyom(b->panel, minta, std::move(szoveg), std::cout, beallitas);
      nyom.Futtat(b->parancsok);
    }
    std::cout.flush();
    if (!std::cout) throw Hiba{IrasHiba()};
    return 0;
  } catch (const Hiba& h) {
    std::cerr << "szovegkereses-nyom: " << h.uzenet << "\n";
    if (h.uzenet != IrasHiba())
      std::cerr << NyomUzenet(NyomSzoveg::tr("Segítség: szovegkereses-nyom --help")) << "\n";
    return 2;
  } catch (const std::exception& e) {
    std::cout.flush();
    std::cerr << "szovegkereses-nyom: " << szk::KeresesUzenet(e.what()).toStdString() << "\n";
    return 2;
  }
}
