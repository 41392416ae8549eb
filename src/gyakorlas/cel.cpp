/*
 * Checks a student's input against an exercise goal, and reads goals from key–value fields.
 * Ellenoriz tests the input's conditions with Bemenet and runs both searches with Futtat when the
 * sizes allow. For kind Tobb it then compares the two searches' comparison counts; for every other
 * kind it takes each chosen search's value with Ertek and tests it with Teljesul. BeepitettCelok
 * builds the built-in goals once. CelBeolvas and CelMezokbe turn fields into a goal and back,
 * leaving out values equal to a default CelLeiras, and CelokEllenoriz refuses a repeated
 * identifier.
 */
#include "gyakorlas/cel.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "kereses/szoveg.h"

namespace szk {
namespace {

// With Legfeljebb and szam 3, any value up to 3 meets it; Kevesebb with 3 stops at 2. The final
// return is reached only for a value outside the enum.
bool Teljesul(Viszony v, std::int64_t ertek, std::int64_t szam) {
  switch (v) {
    case Viszony::Legfeljebb:
      return ertek <= szam;
    case Viszony::Legalabb:
      return ertek >= szam;
    case Viszony::Pontosan:
      return ertek == szam;
    case Viszony::Kevesebb:
      return ertek < szam;
    case Viszony::Tobb:
      return ertek > szam;
  }
  return false;
}

// The value one search gives the goal; nullopt when it has none. Read from
// the run's totals, so that a run whose list of parts is cut still counts
// every part.
std::optional<std::int64_t> Ertek(const CelLeiras& c, const KeresesFutas& f) {
  // The counts for the first match or for the whole run, by the goal's scope. Hasonlitas, Talalat
  // and the two "first" kinds choose their own fields below.
  const ReszOsszeg& o = c.hatokor == Hatokor::Elso ? f.elso : f.mind;
  switch (c.fajta) {
    case CelFajta::Hasonlitas:
      return c.hatokor == Hatokor::Elso ? f.elsoHasonlitas : f.hasonlitas;
    case CelFajta::Talalat:
      // In the first-match scope, a run with 4 matches counts as 1 and a run with none as 0.
      return c.hatokor == Hatokor::Elso ? std::min<std::int64_t>(f.talalat, 1) : f.talalat;
    case CelFajta::Athidalas:
      return f.athidaltTalalat;
    case CelFajta::ElsoAtlepes:
      // Taken from the whole run's totals whatever the scope.
      return f.mind.elsoAtlepes;
    case CelFajta::ElsoEltolas:
      return f.mind.elsoEltolas;
    case CelFajta::Atlepesek:
      return o.atlepesek;
    case CelFajta::Illesztesek:
      return o.illesztesek;
    case CelFajta::IllesztesHasonlitas: {
      // Some failed alignment meets it exactly when the count closest to
      // the goal's side does: the largest for "at least", the smallest for
      // "at most", the number itself for "exactly".
      std::optional<std::int64_t> legkisebb, legnagyobb;
      // Entry i counts failed alignments that made i comparisons. For {0,2,0,1} the smallest is 1
      // and the largest 3: "exactly 3" gives 3, while "exactly 2" falls back to 3 and so fails.
      for (std::size_t i = 0; i < o.sikertelen.size(); ++i)
        if (o.sikertelen[i] > 0) {
          if (!legkisebb) legkisebb = std::int64_t(i);
          legnagyobb = std::int64_t(i);
        }
      // No failed alignment gives no value, which Ellenoriz reports as NincsIlyen.
      if (!legnagyobb) return std::nullopt;
      switch (c.viszony) {
        case Viszony::Legfeljebb:
        case Viszony::Kevesebb:
          return legkisebb;
        case Viszony::Pontosan:
          if (c.szam >= 0 && std::size_t(c.szam) < o.sikertelen.size() &&
              o.sikertelen[std::size_t(c.szam)] > 0)
            return c.szam;
          return legnagyobb;
        case Viszony::Legalabb:
        case Viszony::Tobb:
          return legnagyobb;
      }
      return legnagyobb;
    }
    case CelFajta::Tobb:
      // Tobb compares the two searches and is handled in Ellenoriz, so it has no single value
      // here.
      break;
  }
  return std::nullopt;
}

// Conditions are tried in order and the first failure is returned, so a wrong fixed pattern wins
// over any length fault. The pattern needs at least 1 byte even when mintaMin is 0: "ab" with
// mintaMin 3 gives MintaRovid. A negative maximum sets no limit beyond kMaxMinta or kMaxSzoveg.
Feltetel Bemenet(const CelLeiras& c, const std::string& minta, const std::string& szoveg) {
  const auto m = static_cast<std::int64_t>(minta.size());
  const auto n = static_cast<std::int64_t>(szoveg.size());
  if (c.minta && *c.minta != minta) return Feltetel::MasMinta;
  if (m < std::max<std::int64_t>(1, c.mintaMin)) return Feltetel::MintaRovid;
  if (m > kMaxMinta || (c.mintaMax >= 0 && m > c.mintaMax)) return Feltetel::MintaHosszu;
  if (n < c.szovegMin) return Feltetel::SzovegRovid;
  if (n > kMaxSzoveg || (c.szovegMax >= 0 && n > c.szovegMax)) return Feltetel::SzovegHosszu;
  return Feltetel::Nincs;
}

}  // namespace

CelEredmeny Ellenoriz(const CelLeiras& c, const std::string& minta, const std::string& szoveg) {
  CelEredmeny e;
  e.feltetel = Bemenet(c, minta, szoveg);
  // The counts are shown for any input the searches take, condition or not.
  if (!minta.empty() && std::int64_t(minta.size()) <= kMaxMinta &&
      std::int64_t(szoveg.size()) <= kMaxSzoveg)
    e.futas = Futtat(minta, szoveg);
  // The counts were computed even when a condition fails, so the caller can show them; the goal
  // itself is left unjudged and teljesult keeps its default.
  if (e.feltetel != Feltetel::Nincs) return e;

  if (c.fajta == CelFajta::Tobb) {
    // KMP is the first term unless the goal names BM. For kmp-tobb, with KMP at 12 comparisons and
    // BM at 9, the value is 3, which meets ">= 1".
    const bool felso = c.kereses != CelKereses::BM;
    const KeresesFutas& elol = felso ? e.futas.kmp : e.futas.bm;
    const KeresesFutas& hatul = felso ? e.futas.bm : e.futas.kmp;
    const auto db = [&](const KeresesFutas& f) {
      return c.hatokor == Hatokor::Elso ? f.elsoHasonlitas : f.hasonlitas;
    };
    e.ertek = db(elol) - db(hatul);
    e.teljesult = Teljesul(c.viszony, e.ertek, c.szam);
    return e;
  }

  // The lower search alone skips.
  const bool csakAlso = c.fajta == CelFajta::ElsoAtlepes || c.fajta == CelFajta::Atlepesek;
  // Every chosen search must meet the goal, KMP tested before BM. For ElsoAtlepes and Atlepesek
  // only BM is tested, whatever kereses says.
  std::vector<const KeresesFutas*> futasok;
  if (!csakAlso && c.kereses != CelKereses::BM) futasok.push_back(&e.futas.kmp);
  if (csakAlso || c.kereses != CelKereses::KMP) futasok.push_back(&e.futas.bm);
  // Set to true before the loop and turned false at the first search that has no value or misses.
  // e.ertek keeps the last value tested, so after a miss it shows the search that missed.
  e.teljesult = true;
  for (const KeresesFutas* f : futasok) {
    const auto v = Ertek(c, *f);
    if (!v) {
      e.feltetel = Feltetel::NincsIlyen;
      e.teljesult = false;
      return e;
    }
    e.ertek = *v;
    if (!Teljesul(c.viszony, *v, c.szam)) {
      e.teljesult = false;
      return e;
    }
  }
  return e;
}

const std::vector<CelLeiras>& BeepitettCelok() {
  // Built on the first call and kept afterwards. Each goal starts from CelLeiras's defaults, and
  // only the fields set here change.
  static const std::vector<CelLeiras> celok = [] {
    std::vector<CelLeiras> v;
    // Returns a reference into v for extra fields. The next emplace_back may move the goals, so
    // each block finishes with c before calling cel again.
    const auto cel = [&v](const char* id, CelFajta f, CelKereses k, Viszony r, std::int64_t szam,
                          Hatokor h) -> CelLeiras& {
      CelLeiras& c = v.emplace_back();
      c.azonosito = id;
      c.fajta = f;
      c.kereses = k;
      c.viszony = r;
      c.szam = szam;
      c.hatokor = h;
      return c;
    };
    {
      CelLeiras& c = cel("bm-keres-3", CelFajta::Hasonlitas, CelKereses::BM,
                         Viszony::Legfeljebb, 3, Hatokor::Elso);
      c.minta = "keres";
      c.szovegMin = 15;
    }
    cel("kmp-tobb", CelFajta::Tobb, CelKereses::KMP, Viszony::Legalabb, 1, Hatokor::Mind);
    cel("bm-tobb", CelFajta::Tobb, CelKereses::BM, Viszony::Legalabb, 1, Hatokor::Mind);
    cel("bm-elso-atlepes-5", CelFajta::ElsoAtlepes, CelKereses::BM, Viszony::Pontosan, 5,
        Hatokor::Elso);
    cel("athidalas", CelFajta::Athidalas, CelKereses::Mindketto, Viszony::Legalabb, 1,
        Hatokor::Mind);
    {
      CelLeiras& c = cel("aa-atfedes", CelFajta::Talalat, CelKereses::Mindketto,
                         Viszony::Pontosan, 3, Hatokor::Mind);
      c.minta = "aa";
      c.szovegMax = 4;
    }
    cel("kmp-illesztes-4", CelFajta::IllesztesHasonlitas, CelKereses::KMP, Viszony::Legalabb, 4,
        Hatokor::Mind);
    cel("kmp-elso-eltolas-3", CelFajta::ElsoEltolas, CelKereses::KMP, Viszony::Pontosan, 3,
        Hatokor::Elso);
    // The reference is used at once, before any later goal is added.
    cel("bm-atlepesek-10", CelFajta::Atlepesek, CelKereses::BM, Viszony::Legalabb, 10,
        Hatokor::Elso)
        .szovegMax = 40;
    return v;
  }();
  return celok;
}

// --- Reading a teacher's goal ----------------------------------------------

CelHiba::CelHiba(Ok ok, std::string kulcs, std::string ertek)
    : std::invalid_argument("cel: " + kulcs + "=" + ertek),
      ok_(ok),
      kulcs_(std::move(kulcs)),
      ertek_(std::move(ertek)) {}

namespace {

// Nev and CelBeolvas both search this table, so a kind missing from it would be named "" and could
// not be read.
constexpr std::pair<CelFajta, const char*> kFajtak[] = {
    {CelFajta::Hasonlitas, "hasonlitas"},
    {CelFajta::Tobb, "tobb"},
    {CelFajta::Talalat, "talalat"},
    {CelFajta::Athidalas, "athidalas"},
    {CelFajta::ElsoAtlepes, "elso_atlepes"},
    {CelFajta::ElsoEltolas, "elso_eltolas"},
    {CelFajta::Atlepesek, "atlepesek"},
    {CelFajta::Illesztesek, "illesztesek"},
    {CelFajta::IllesztesHasonlitas, "illesztes_hasonlitas"},
};
// Matched against the whole string, so "<=" never matches "<".
constexpr std::pair<Viszony, const char*> kViszonyok[] = {
    {Viszony::Legfeljebb, "<="}, {Viszony::Legalabb, ">="}, {Viszony::Pontosan, "="},
    {Viszony::Kevesebb, "<"},    {Viszony::Tobb, ">"},
};

// The whole string must be a decimal integer of at least tol. "12" passes; "12a", "+5", "" and a
// value beyond int64 fail with RosszErtek.
std::int64_t Szam(const std::string& kulcs, const std::string& s, std::int64_t tol) {
  std::int64_t v = 0;
  const auto [p, hiba] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (hiba != std::errc{} || p != s.data() + s.size() || s.empty() || v < tol)
    throw CelHiba(CelHiba::Ok::RosszErtek, kulcs, s);
  return v;
}

}  // namespace

const char* Nev(CelFajta f) {
  for (const auto& [e, n] : kFajtak)
    if (e == f) return n;
  return "";
}

const char* Nev(Viszony v) {
  for (const auto& [e, n] : kViszonyok)
    if (e == v) return n;
  return "";
}

CelLeiras CelBeolvas(const CelMezok& mezok) {
  // A repeated key keeps its last value: with fajta=a and then fajta=b, b is used.
  const auto ertek = [&](const char* kulcs) -> const std::string* {
    const std::string* v = nullptr;
    for (const auto& [k, e] : mezok)
      if (k == kulcs) v = &e;
    return v;
  };
  // Unknown keys are refused before any value is checked, so the first fault reported is the
  // unknown key.
  for (const auto& [k, e] : mezok) {
    static constexpr const char* kIsmert[] = {"fajta",      "azonosito",  "kereses",
                                              "viszony",    "szam",       "hatokor",
                                              "minta",      "szoveg_min", "szoveg_max",
                                              "minta_min",  "minta_max",  "cim"};
    if (std::none_of(std::begin(kIsmert), std::end(kIsmert), [&](const char* i) { return k == i; }))
      throw CelHiba(CelHiba::Ok::Ismeretlen, k, e);
  }

  CelLeiras c;
  const std::string* fajta = ertek("fajta");
  // Kind and identifier are required; every other key keeps CelLeiras's default when it is absent.
  if (!fajta) throw CelHiba(CelHiba::Ok::Hianyzik, "fajta", "");
  const auto* f = std::find_if(std::begin(kFajtak), std::end(kFajtak),
                               [&](const auto& p) { return *fajta == p.second; });
  if (f == std::end(kFajtak)) throw CelHiba(CelHiba::Ok::RosszErtek, "fajta", *fajta);
  c.fajta = f->first;

  const std::string* id = ertek("azonosito");
  if (!id) throw CelHiba(CelHiba::Ok::Hianyzik, "azonosito", "");
  // Only ASCII letters, digits, '-' and '_' pass, and the identifier cannot be empty.
  if (id->empty() || !std::all_of(id->begin(), id->end(), [](char ch) {
        return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') ||
               ch == '-' || ch == '_';
      }))
    throw CelHiba(CelHiba::Ok::RosszErtek, "azonosito", *id);
  c.azonosito = *id;

  // "mindketto" is refused for Tobb, since that kind compares the two searches. This works because
  // fajta is read before kereses.
  if (const std::string* k = ertek("kereses")) {
    if (*k == "kmp")
      c.kereses = CelKereses::KMP;
    else if (*k == "bm")
      c.kereses = CelKereses::BM;
    else if (*k == "mindketto" && c.fajta != CelFajta::Tobb)
      c.kereses = CelKereses::Mindketto;
    else
      throw CelHiba(CelHiba::Ok::RosszErtek, "kereses", *k);
  }
  if (const std::string* v = ertek("viszony")) {
    const auto* r = std::find_if(std::begin(kViszonyok), std::end(kViszonyok),
                                 [&](const auto& p) { return *v == p.second; });
    if (r == std::end(kViszonyok)) throw CelHiba(CelHiba::Ok::RosszErtek, "viszony", *v);
    c.viszony = r->first;
  }
  // szam takes any int64, negatives included; the length limits below must be at least 0.
  if (const std::string* s = ertek("szam")) c.szam = Szam("szam", *s, INT64_MIN);
  if (const std::string* h = ertek("hatokor")) {
    if (*h == "elso")
      c.hatokor = Hatokor::Elso;
    else if (*h == "mind")
      c.hatokor = Hatokor::Mind;
    else
      throw CelHiba(CelHiba::Ok::RosszErtek, "hatokor", *h);
  }
  if (const std::string* m = ertek("minta")) {
    // A fixed pattern must be one the searches take: non-empty and at most kMaxMinta bytes.
    if (m->empty() || std::int64_t(m->size()) > kMaxMinta)
      throw CelHiba(CelHiba::Ok::RosszErtek, "minta", *m);
    c.minta = *m;
  }
  if (const std::string* s = ertek("szoveg_min")) c.szovegMin = Szam("szoveg_min", *s, 0);
  if (const std::string* s = ertek("szoveg_max")) c.szovegMax = Szam("szoveg_max", *s, 0);
  if (const std::string* s = ertek("minta_min")) c.mintaMin = Szam("minta_min", *s, 0);
  if (const std::string* s = ertek("minta_max")) c.mintaMax = Szam("minta_max", *s, 0);
  if (const std::string* s = ertek("cim")) c.cim = *s;
  return c;
}

CelMezok CelMezokbe(const CelLeiras& c) {
  // A value equal to the default is left out, and CelBeolvas reads a missing key back as that same
  // default; fajta and azonosito are always written.
  const CelLeiras alap;
  CelMezok m{{"fajta", Nev(c.fajta)}, {"azonosito", c.azonosito}};
  if (c.kereses != alap.kereses)
    m.emplace_back("kereses", c.kereses == CelKereses::KMP  ? "kmp"
                              : c.kereses == CelKereses::BM ? "bm"
                                                            : "mindketto");
  if (c.viszony != alap.viszony) m.emplace_back("viszony", Nev(c.viszony));
  if (c.szam != alap.szam) m.emplace_back("szam", std::to_string(c.szam));
  if (c.hatokor != alap.hatokor) m.emplace_back("hatokor", c.hatokor == Hatokor::Elso ? "elso" : "mind");
  // A fixed pattern is written whenever one is set, since an empty optional is its default.
  if (c.minta) m.emplace_back("minta", *c.minta);
  if (c.szovegMin != alap.szovegMin) m.emplace_back("szoveg_min", std::to_string(c.szovegMin));
  if (c.szovegMax != alap.szovegMax) m.emplace_back("szoveg_max", std::to_string(c.szovegMax));
  if (c.mintaMin != alap.mintaMin) m.emplace_back("minta_min", std::to_string(c.mintaMin));
  if (c.mintaMax != alap.mintaMax) m.emplace_back("minta_max", std::to_string(c.mintaMax));
  if (!c.cim.empty()) m.emplace_back("cim", c.cim);
  return m;
}

void CelokEllenoriz(const std::vector<CelLeiras>& celok) {
  // Each identifier is compared with every earlier one, and the first repeat throws, naming it.
  for (std::size_t i = 0; i < celok.size(); ++i)
    for (std::size_t j = 0; j < i; ++j)
      if (celok[i].azonosito == celok[j].azonosito)
        throw CelHiba(CelHiba::Ok::Ismetlodik, "azonosito", celok[i].azonosito);
}

}  // namespace szk
