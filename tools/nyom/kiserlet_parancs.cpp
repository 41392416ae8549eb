#include "kiserlet_parancs.h"

#include <QCommandLineParser>
#include <QStringList>
#include <charconv>
#include <cstdint>
#include <limits>
#include <map>

#include "argumentumok.h"
#include "uzenet.h"

namespace szk {

namespace {

// The most worker threads one may ask for; more would only queue up.
constexpr std::uint64_t kMaxSzal = 256;

// A whole decimal number in [tol, ig], or nothing.
std::optional<std::uint64_t> Szam(const std::string& s, std::uint64_t tol, std::uint64_t ig) {
  std::uint64_t v = 0;
  const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (s.empty() || ec != std::errc() || p != s.data() + s.size() || v < tol || v > ig)
    return std::nullopt;
  return v;
}

void Hosszak(const std::string& s, KiserletBeallitas& b) {
  const auto kotojel = s.find('-');
  const std::string tol = s.substr(0, kotojel);
  const std::string ig = kotojel == std::string::npos ? tol : s.substr(kotojel + 1);
  const auto a = Szam(tol, 1, kKiserletMaxHossz);
  const auto c = Szam(ig, 1, kKiserletMaxHossz);
  if (!a || !c || *a > *c)
    throw KiserletParancsHiba(NyomUzenet(
        NyomSzoveg::tr("A --hosszak értéke A-B alakú tartomány legyen, 1 <= A <= B <= 100: %1"),
        {s}));
  b.minHossz = static_cast<std::int32_t>(*a);
  b.maxHossz = static_cast<std::int32_t>(*c);
}

std::uint64_t Ertek(const std::string& v, std::uint64_t tol, std::uint64_t ig, const char* uzenet) {
  const auto n = Szam(v, tol, ig);
  if (!n) throw KiserletParancsHiba(NyomUzenet(NyomSzoveg::tr(uzenet), {v}));
  return *n;
}

// The options as they stand before a lone "--", each whole: what the
// messages about an option quote.
std::vector<std::string> Kapcsolok(const std::vector<std::string>& args) {
  std::vector<std::string> v;
  for (const std::string& a : args) {
    if (a == "--") break;
    if (a.size() > 2 && a.starts_with("--")) v.push_back(a);
  }
  return v;
}

}  // namespace

std::optional<KiserletArgumentumok> KiserletErtelmez(const std::vector<std::string>& args) {
  QCommandLineParser p;
  const QCommandLineOption sugo(QStringLiteral("help"));
  const QCommandLineOption hosszak(QStringLiteral("hosszak"), QString(), QStringLiteral("A-B"));
  const QCommandLineOption mintak(QStringLiteral("mintak"), QString(), QStringLiteral("N"));
  const QCommandLineOption mag(QStringLiteral("mag"), QString(), QStringLiteral("S"));
  const QCommandLineOption szalak(QStringLiteral("szalak"), QString(), QStringLiteral("N"));
  const QCommandLineOption valtozatok(QStringLiteral("valtozatok"));
  p.addOptions({sugo, hosszak, mintak, mag, szalak, valtozatok});
  QStringList l{QStringLiteral("kiserlet")};  // where the parser expects the program's name
  for (const std::string& a : args) l << ArgumentumBe(a);
  const bool jo = p.parse(l);

  // An option the tool does not know, unless "--help" comes first; and
  // "--mintak=5" is not this tool's form, so that is one too.
  const std::vector<std::string> kapcsolok = Kapcsolok(args);
  for (const std::string& a : kapcsolok) {
    if (a == "--help" && p.isSet(sugo)) break;
    const std::string nev = a.substr(2, a.find('=') - 2);
    if (a.find('=') != std::string::npos || p.unknownOptionNames().contains(ArgumentumBe(nev)))
      throw KiserletParancsHiba(NyomUzenet(NyomSzoveg::tr("Ismeretlen kapcsoló: %1"), {a}));
  }
  if (!jo && !p.isSet(sugo) && p.unknownOptionNames().isEmpty())
    // the other fault: an option that takes a value came last
    throw KiserletParancsHiba(
        NyomUzenet(NyomSzoveg::tr("A(z) %1 után hiányzik az érték."), {args.back()}));

  // The options in the order they stand, so that the first fault or the
  // help, whichever comes first, is what counts; of a repeated option every
  // value is checked and the last one counts.
  KiserletArgumentumok k;
  std::map<QString, qsizetype> hanyadik;
  for (const QString& nev : p.optionNames()) {
    if (nev == sugo.names().front()) return std::nullopt;
    if (nev == valtozatok.names().front()) {
      k.beallitas.valtozatok = kMindenValtozat;
      continue;
    }
    const std::string v = ArgumentumKi(p.values(nev).value(hanyadik[nev]++));
    if (nev == hosszak.names().front()) {
      Hosszak(v, k.beallitas);
    } else if (nev == mintak.names().front()) {
      k.beallitas.mintak = static_cast<std::int32_t>(Ertek(
          v, 1, kKiserletMaxMinta,
          QT_TRANSLATE_NOOP("szk::Nyom", "A --mintak értéke 1 és 10000 közötti egész szám legyen: %1")));
    } else if (nev == mag.names().front()) {
      k.beallitas.mag = Ertek(v, 0, std::numeric_limits<std::uint64_t>::max(),
                              QT_TRANSLATE_NOOP("szk::Nyom", "A --mag értéke nem nemnegatív egész szám: %1"));
    } else {
      k.beallitas.szalak = static_cast<unsigned>(Ertek(
          v, 1, kMaxSzal,
          QT_TRANSLATE_NOOP("szk::Nyom", "A --szalak értéke 1 és 256 közötti egész szám legyen: %1")));
    }
  }
  if (!p.unknownOptionNames().isEmpty())  // one that stood after a value "--help"
    throw KiserletParancsHiba(NyomUzenet(NyomSzoveg::tr("Ismeretlen kapcsoló: %1"),
                                         {"--" + ArgumentumKi(p.unknownOptionNames().front())}));

  const QStringList pozicionalis = p.positionalArguments();
  if (!pozicionalis.isEmpty()) k.szovegFajl = ArgumentumKi(pozicionalis[0]);
  if (pozicionalis.size() > 1)
    throw KiserletParancsHiba(
        NyomUzenet(NyomSzoveg::tr("Fölösleges argumentum: %1"), {ArgumentumKi(pozicionalis[1])}));
  return k;
}

void KiserletKiir(const std::string& szoveg, const KiserletArgumentumok& a, std::ostream& ki) {
  const auto kep = std::make_shared<const std::string>(szoveg);
  const KiserletEredmeny e = Kiserlet(kep, a.beallitas);
  const std::string csv = KiserletCsv(*kep, e.sorok, a.beallitas.valtozatok);
  ki.write(csv.data(), static_cast<std::streamsize>(csv.size()));
}

}  // namespace szk
