#include "gyakorlas/tevhit.h"

#include <array>
#include <memory>

#include "kereses/bm.h"
#include "kereses/kmp.h"
#include "kereses/szabalyok.h"

namespace szk {
namespace {

constexpr std::array<const char*, 11> kNevek = {"",
                                                "m-mel-lep",
                                                "egyet-lep",
                                                "minta-karaktere",
                                                "eggyel-melle",
                                                "bal-szelso",
                                                "m-marad",
                                                "eggyel-elcsuszva",
                                                "talalat-plusz-nelkul",
                                                "atlepes-nelkul",
                                                "eggyel-elter"};

// A rule's result, when it has one for this question.
struct Szabaly {
  Tevhit tevhit;
  std::optional<std::int64_t> ad;
};

// The first rule that gives `valasz`, when that is not the right answer.
template <std::size_t N>
Tevhit Elso(std::int64_t helyes, std::int64_t valasz, const std::array<Szabaly, N>& szabalyok) {
  if (valasz == helyes) return Tevhit::Nincs;
  for (const Szabaly& s : szabalyok)
    if (s.ad && *s.ad == valasz) return s.tevhit;
  return Tevhit::Nincs;
}

bool Egy(std::int64_t helyes, std::int64_t valasz) { return valasz == helyes - 1 || valasz == helyes + 1; }

}  // namespace

const char* Nev(Tevhit t) { return kNevek[std::size_t(t)]; }

std::optional<Tevhit> TevhitBol(const std::string& nev) {
  for (std::size_t i = 1; i < kNevek.size(); ++i)
    if (nev == kNevek[i]) return Tevhit(i);
  return std::nullopt;
}

std::int64_t HovaHelyes(const Magyarazat& eltol) {
  return eltol.fajta == Esemeny::Atlep ? std::int64_t{eltol.P} + eltol.T : std::int64_t{eltol.K};
}

Tevhit HovaTevhit(Panel panel, const Magyarazat& eltol, const std::string& minta,
                  std::int64_t valasz) {
  const std::int64_t helyes = HovaHelyes(eltol);
  const auto m = static_cast<std::int32_t>(minta.size());
  const std::optional<std::int64_t> melle = Egy(helyes, valasz) ? std::optional(valasz) : std::nullopt;
  if (eltol.fajta == Esemeny::Atlep) {
    // A skip goes on by its entry from the place it read.
    return Elso<3>(helyes, valasz,
                   {{{Tevhit::MMelLep, std::int64_t{eltol.P} + m},
                     {Tevhit::EgyetLep, std::int64_t{eltol.P} + 1},
                     {Tevhit::EggyelMelle, melle}}});
  }
  if (panel == Panel::KMP) {
    return Elso<3>(helyes, valasz,
                   {{{Tevhit::MMelLep, std::int64_t{KMPEltolK(eltol.k, m)}},
                     {Tevhit::EgyetLep, std::int64_t{KMPEltolK(eltol.k, 1)}},
                     {Tevhit::EggyelMelle, melle}}});
  }
  // The lower search's shift rule with another entry in place of the
  // failed text character's.
  const auto uj = [&](std::int64_t c) { return BMUjVeg(eltol.P, c, eltol.j, eltol.e, m); };
  // The pattern character's entry, added to the failed position as the
  // rule's table case adds the text's (k − h + c). Through the whole rule
  // it could never show: the pattern's own character at j has an entry
  // below m − j + 1, so the rule would always take e + 1.
  std::optional<std::int64_t> mintae;
  if (eltol.j >= 1 && eltol.j <= m) {
    // The table the search read, built as it builds it.
    const auto a = std::make_unique<KeresesiAllapot>();
    BMTablaKeszit(*a, minta);
    mintae = std::int64_t{eltol.P} + a->BMTabla[static_cast<unsigned char>(minta[std::size_t(eltol.j - 1)])];
  }
  return Elso<4>(helyes, valasz,
                 {{{Tevhit::MMelLep, uj(m)},
                   {Tevhit::EgyetLep, uj(1)},
                   {Tevhit::MintaKaraktere, mintae},
                   {Tevhit::EggyelMelle, melle}}});
}

Tevhit TablaTevhit(Panel panel, const std::string& minta, int elem, std::int64_t valasz) {
  // The tables the searches build, on a state of their own (it is large).
  const auto a = std::make_unique<KeresesiAllapot>();
  const auto m = static_cast<std::int64_t>(minta.size());
  if (panel == Panel::KMP) {
    KMPTablaKeszit(*a, minta);
    const std::int64_t helyes = a->KMPTabla[std::size_t(elem)];
    return Elso<1>(helyes, valasz, {{{Tevhit::EggyelElcsuszva, Egy(helyes, valasz) ? std::optional(valasz) : std::nullopt}}});
  }
  BMTablaKeszit(*a, minta);
  const std::int64_t helyes = elem < 0 ? m : a->BMTabla[std::size_t(elem)];
  std::optional<std::int64_t> bal, marad;
  const auto c = static_cast<char>(elem);
  if (elem >= 0 && minta.find(c) != std::string::npos) {
    // The entry counts from the rightmost occurrence; one from the
    // leftmost lies the distance between the two further on.
    const auto r = static_cast<std::int64_t>(minta.rfind(c)), l = static_cast<std::int64_t>(minta.find(c));
    if (helyes != 0 && r != l) bal = helyes + (r - l);
    marad = m;
  }
  return Elso<3>(helyes, valasz,
                 {{{Tevhit::BalSzelso, bal},
                   {Tevhit::MMarad, marad},
                   {Tevhit::EggyelElcsuszva, Egy(helyes, valasz) ? std::optional(valasz) : std::nullopt}}});
}

Tevhit SzamlalasTevhit(Panel panel, const SzamlalasEredmeny& sz, std::int64_t tipp) {
  if (!sz.letezik) return Tevhit::Nincs;
  std::optional<std::int64_t> nelkul;
  if (!sz.csonka) {
    // The upper search counts one comparison more per alignment than it
    // compared equal; the lower search's skips each count one.
    std::int64_t levon = 0;
    bool van = false;
    for (const Illesztes& i : sz.reszek) {
      if (panel == Panel::KMP && i.fajta == Illesztes::Fajta::Illesztes) ++levon, van = true;
      if (panel == Panel::BM && i.fajta == Illesztes::Fajta::Atlepes) levon += i.hasonlitas, van = true;
    }
    if (van) nelkul = sz.valodi - levon;
  }
  return Elso<3>(sz.valodi, tipp,
                 {{{Tevhit::TalalatPluszNelkul, panel == Panel::KMP ? nelkul : std::nullopt},
                   {Tevhit::AtlepesNelkul, panel == Panel::BM ? nelkul : std::nullopt},
                   {Tevhit::EggyelElter, Egy(sz.valodi, tipp) ? std::optional(tipp) : std::nullopt}}});
}

}  // namespace szk
