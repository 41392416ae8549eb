#include "kiserlet_parancs.h"

#include <charconv>
#include <cstdint>
#include <limits>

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

}  // namespace

std::optional<KiserletArgumentumok> KiserletErtelmez(const std::vector<std::string>& args) {
  KiserletArgumentumok k;
  std::vector<std::string> pozicionalis;
  bool opciokVege = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (!opciokVege && a == "--help") return std::nullopt;
    if (!opciokVege && a == "--") {
      opciokVege = true;
    } else if (!opciokVege &&
               (a == "--hosszak" || a == "--mintak" || a == "--mag" || a == "--szalak")) {
      if (i + 1 >= args.size())
        throw KiserletParancsHiba(
            NyomUzenet(NyomSzoveg::tr("A(z) %1 után hiányzik az érték."), {a}));
      const std::string& v = args[++i];
      if (a == "--hosszak") {
        Hosszak(v, k.beallitas);
      } else if (a == "--mintak") {
        const auto n = Szam(v, 1, kKiserletMaxMinta);
        if (!n)
          throw KiserletParancsHiba(NyomUzenet(
              NyomSzoveg::tr("A --mintak értéke 1 és 10000 közötti egész szám legyen: %1"), {v}));
        k.beallitas.mintak = static_cast<std::int32_t>(*n);
      } else if (a == "--mag") {
        const auto n = Szam(v, 0, std::numeric_limits<std::uint64_t>::max());
        if (!n)
          throw KiserletParancsHiba(
              NyomUzenet(NyomSzoveg::tr("A --mag értéke nem nemnegatív egész szám: %1"), {v}));
        k.beallitas.mag = *n;
      } else {
        const auto n = Szam(v, 1, kMaxSzal);
        if (!n)
          throw KiserletParancsHiba(NyomUzenet(
              NyomSzoveg::tr("A --szalak értéke 1 és 256 közötti egész szám legyen: %1"), {v}));
        k.beallitas.szalak = static_cast<unsigned>(*n);
      }
    } else if (!opciokVege && a.size() > 2 && a.starts_with("--")) {
      throw KiserletParancsHiba(NyomUzenet(NyomSzoveg::tr("Ismeretlen kapcsoló: %1"), {a}));
    } else {
      pozicionalis.push_back(a);
    }
  }
  if (!pozicionalis.empty()) k.szovegFajl = pozicionalis[0];
  if (pozicionalis.size() > 1)
    throw KiserletParancsHiba(
        NyomUzenet(NyomSzoveg::tr("Fölösleges argumentum: %1"), {pozicionalis[1]}));
  return k;
}

void KiserletKiir(const std::string& szoveg, const KiserletArgumentumok& a, std::ostream& ki) {
  const auto kep = std::make_shared<const std::string>(szoveg);
  const KiserletEredmeny e = Kiserlet(kep, a.beallitas);
  const std::string csv = KiserletCsv(*kep, e.sorok);
  ki.write(csv.data(), static_cast<std::streamsize>(csv.size()));
}

}  // namespace szk
