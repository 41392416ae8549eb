/*
 * Runs experiments. Patterns are cut from the text by a seeded generator, and a pool of workers
 * runs both searches and the chosen variants on each, with a silent display that polls the stop
 * flags. Workers take patterns through an atomic index and write only their own row and mark. The
 * first error stops them all and is rethrown after the join. The rows can then be summarised per
 * length or written as CSV.
 */
#include "kiserlet/kiserlet.h"

#include <algorithm>
#include <exception>
#include <mutex>
#include <random>
#include <stdexcept>
#include <thread>

#include "kereses/allapot.h"
#include "kereses/bm.h"
#include "kereses/kijelzo.h"
#include "kereses/kmp.h"

namespace szk {

namespace {

// Shows nothing and never waits; looks at the stop flags now and then, so
// that a long search on a big text can be cut short.
class Csendes : public Kijelzo {
 public:
  // Keeps the text and pattern by reference, plus up to two stop flags, either of which may be
  // null.
  Csendes(const Pillanatkep& szoveg, const std::string& minta, const std::atomic<bool>* a,
          const std::atomic<bool>* b)
      : szoveg_(szoveg), minta_(minta), a_(a), b_(b) {}
  std::string Minta() override { return minta_; }
  Pillanatkep Szoveg(Panel) override { return szoveg_; }
  void Kijelol(Panel, std::int32_t, std::int32_t) override {}
  void Kesleltet(int) override {
    // Every 4096 steps: an atomic load per step would be cheap too, but
    // this keeps the hook as light as the trace's.
    if ((++lepes_ & 0xfff) == 0) Figyel();
  }
  void Felirat(Panel, std::int32_t) override {}
  // Throws rather than returning, so a stop unwinds out of the search from inside whichever call
  // it polls in.
  void Figyel() const {
    if ((a_ && a_->load(std::memory_order_relaxed)) || (b_ && b_->load(std::memory_order_relaxed)))
      throw KiserletMegszakitva{};
  }

 private:
  const Pillanatkep& szoveg_;
  const std::string& minta_;
  const std::atomic<bool>* a_;
  const std::atomic<bool>* b_;
  std::uint32_t lepes_ = 0;
};

// Follows the window's command sequence: Keress once, then Tovább until a command finds nothing.
// talalat counts the commands that found the pattern, and the comparisons come from the chosen
// search's counter in the state.
KiserletFutas Egy(bool kmp, const Pillanatkep& szoveg, const std::string& minta,
                  const std::atomic<bool>* a, const std::atomic<bool>* b) {
  Csendes k(szoveg, minta, a, b);
  KeresesiAllapot allapot;
  KiserletFutas f;
  for (bool talalt = kmp ? KeressKMP(allapot, k) : KeressBM(allapot, k); talalt;
       talalt = kmp ? TovabbKMP(allapot, k) : TovabbBM(allapot, k)) {
    ++f.talalat;
    k.Figyel();  // a text full of matches has short commands
  }
  f.hasonlitas = kmp ? allapot.HasDbKMP : allapot.HasDbBM;
  return f;
}

}  // namespace

// The list's lengths are checked whenever a list is given, but the min..max range only when the
// list is empty, since a list replaces it.
void KiserletEllenoriz(const KiserletBeallitas& b) {
  for (std::int32_t m : b.hosszak)
    if (m < 1 || m > kKiserletMaxListaHossz)
      throw std::invalid_argument("A felsorolt mintahosszak 1 és 256 közé essenek.");
  if (b.hosszak.empty() && (b.minHossz < 1 || b.maxHossz > kKiserletMaxHossz || b.minHossz > b.maxHossz))
    throw std::invalid_argument("A mintahosszak 1 és 100 közé eső, növekvő tartományt adjanak.");
  if (b.mintak < 1 || b.mintak > kKiserletMaxMinta)
    throw std::invalid_argument("A hosszanként vágott minták száma 1 és 10000 között lehet.");
}

std::vector<std::int32_t> KiserletHosszak(const KiserletBeallitas& b) {
  if (!b.hosszak.empty()) return b.hosszak;
  std::vector<std::int32_t> v;
  for (std::int32_t m = b.minHossz; m <= b.maxHossz; ++m) v.push_back(m);
  return v;
}

std::vector<KiserletMinta> KiserletMintak(std::int64_t n, const KiserletBeallitas& b) {
  KiserletEllenoriz(b);
  std::mt19937_64 g(b.mag);
  std::vector<KiserletMinta> v;
  for (std::int32_t m : KiserletHosszak(b)) {
    // A length that does not fit takes no numbers from the generator, so later lengths draw what
    // they would without it.
    if (m > n) continue;
    // Example: n = 10 and m = 3 give 8 starts, so 1 + g() % 8 lies in 1..8 and the last possible
    // cut ends at position 10.
    const auto helyek = static_cast<std::uint64_t>(n - m + 1);
    for (std::int32_t i = 0; i < b.mintak; ++i)
      v.push_back({m, static_cast<std::int32_t>(1 + g() % helyek)});
  }
  return v;
}

KiserletFutas KiserletEgy(bool kmp, const Pillanatkep& szoveg, const std::string& minta,
                          const std::atomic<bool>* megszakit) {
  return Egy(kmp, szoveg, minta, megszakit, nullptr);
}

KiserletEredmeny Kiserlet(Pillanatkep szoveg, const KiserletBeallitas& b,
                          const std::atomic<bool>* megszakit, const KiserletHaladas& haladas) {
  KiserletEllenoriz(b);
  if (!szoveg) szoveg = std::make_shared<const std::string>();
  HosszEllenoriz({}, *szoveg);
  const std::string& S = *szoveg;
  const auto n = static_cast<std::int64_t>(S.size());

  KiserletEredmeny e;
  for (std::int32_t m : KiserletHosszak(b))
    if (m > n) e.kihagyott.push_back(m);
  const std::vector<KiserletMinta> mintak = KiserletMintak(n, b);

  // Each worker takes the next pattern and writes only that pattern's row
  // and mark: no two threads touch the same element.
  std::vector<KiserletSor> sorok(mintak.size());
  std::vector<char> kesz(mintak.size(), 0);
  std::atomic<std::size_t> kovetkezo{0};
  std::atomic<bool> hibas{false};
  std::mutex zar;  // guards keszDb, hiba and the progress calls
  std::size_t keszDb = 0;
  std::exception_ptr hiba;

  const auto dolgozik = [&] {
    try {
      for (;;) {
        // Checked before an index is taken, so no new pattern starts after a stop or an error.
        if ((megszakit && megszakit->load(std::memory_order_relaxed)) ||
            hibas.load(std::memory_order_relaxed))
          return;
        const std::size_t i = kovetkezo.fetch_add(1, std::memory_order_relaxed);
        if (i >= mintak.size()) return;
        const KiserletMinta& p = mintak[i];
        const std::string minta = S.substr(static_cast<std::size_t>(p.kezdet - 1),
                                           static_cast<std::size_t>(p.hossz));
        // Both flags are passed, so another worker's error also stops these searches within a few
        // thousand steps.
        const KiserletFutas k = Egy(true, szoveg, minta, megszakit, &hibas);
        const KiserletFutas m = Egy(false, szoveg, minta, megszakit, &hibas);
        sorok[i] = {p.hossz, p.kezdet, k.hasonlitas, m.hasonlitas, k.talalat, m.talalat, {}};
        for (Valtozat v : kValtozatok) {
          if (!(b.valtozatok & ValtozatBit(v))) continue;
          const ValtozatEredmeny r = ValtozatFuttat(v, minta, S, nullptr, megszakit);
          // Caught below without error, which ends this worker; the pattern's mark stays 0, so its
          // row is dropped.
          if (r.megszakitva || hibas.load(std::memory_order_relaxed)) throw KiserletMegszakitva{};
          sorok[i].valtozat[std::size_t(v)] = r.hasonlitas;
        }
        // The mark is set outside the lock; the join orders it before the reads that follow the
        // pool.
        kesz[i] = 1;
        std::lock_guard l(zar);
        ++keszDb;
        // Called under the lock, so a slow callback holds up every worker that finishes a pattern.
        if (haladas) haladas(keszDb, mintak.size());
      }
    } catch (const KiserletMegszakitva&) {
    } catch (...) {
      // Keeps only the first error and raises hibas, which the other workers see in their loop
      // test and through Csendes' second flag.
      std::lock_guard l(zar);
      if (!hiba) hiba = std::current_exception();
      hibas.store(true, std::memory_order_relaxed);
    }
  };

  // hardware_concurrency may return 0, hence the floor of 1. The count is then capped at one
  // thread per pattern: 8 cores and 5 patterns give 5 threads.
  unsigned szalak = b.szalak ? b.szalak : std::max(1u, std::thread::hardware_concurrency());
  szalak = static_cast<unsigned>(std::min<std::size_t>(szalak, std::max<std::size_t>(1, mintak.size())));
  {
    std::vector<std::jthread> munkasok;
    munkasok.reserve(szalak);
    for (unsigned t = 0; t < szalak; ++t) munkasok.emplace_back(dolgozik);
  }  // joined here: every row write happens before the reads below

  if (hiba) std::rethrow_exception(hiba);
  // Counts as cancelled only if patterns remain unfinished, so a stop that arrives after the last
  // pattern still gives a complete result.
  e.megszakitva = megszakit && megszakit->load() && keszDb < mintak.size();
  e.sorok.reserve(keszDb);
  for (std::size_t i = 0; i < sorok.size(); ++i)
    if (kesz[i]) e.sorok.push_back(sorok[i]);
  return e;
}

std::vector<KiserletOsszeg> KiserletOsszegez(const std::vector<KiserletSor>& sorok,
                                             std::int64_t n) {
  std::vector<KiserletOsszeg> v;
  // For an empty text the divisor is 1, which avoids dividing by zero and leaves raw counts.
  const double oszto = n > 0 ? static_cast<double>(n) : 1.0;
  for (const KiserletSor& s : sorok) {
    auto it = std::find_if(v.begin(), v.end(), [&](const KiserletOsszeg& o) { return o.hossz == s.hossz; });
    const double k = static_cast<double>(s.kmp) / oszto;
    const double m = static_cast<double>(s.bm) / oszto;
    std::array<double, kValtozatDb> va{};
    for (std::size_t j = 0; j < va.size(); ++j) va[j] = static_cast<double>(s.valtozat[j]) / oszto;
    if (it == v.end()) {
      // A length's first row seeds min and max with its own values and db with 0, so the common
      // update below counts it like any other row.
      v.push_back({s.hossz, 0, 0, k, k, 0, m, m, {}});
      it = v.end() - 1;
      for (std::size_t j = 0; j < va.size(); ++j) it->valtozat[j] = {0, va[j], va[j]};
    }
    ++it->db;
    it->kmpAtlag += k;
    it->bmAtlag += m;
    it->kmpMin = std::min(it->kmpMin, k);
    it->kmpMax = std::max(it->kmpMax, k);
    it->bmMin = std::min(it->bmMin, m);
    it->bmMax = std::max(it->bmMax, m);
    for (std::size_t j = 0; j < va.size(); ++j) {
      KiserletSav& sav = it->valtozat[j];
      sav.atlag += va[j];
      sav.min = std::min(sav.min, va[j]);
      sav.max = std::max(sav.max, va[j]);
    }
  }
  for (KiserletOsszeg& o : v) {
    // Each group holds at least one row, so db is never 0 here. Example: KMP counts of 12 and 18
    // over n = 10 give 1.2 and 1.8, with mean 1.5.
    o.kmpAtlag /= o.db;
    o.bmAtlag /= o.db;
    for (KiserletSav& sav : o.valtozat) sav.atlag /= o.db;
  }
  // Groups are made in the order their lengths first appear, so sorting is what gives ascending
  // lengths.
  std::sort(v.begin(), v.end(), [](const auto& a, const auto& b) { return a.hossz < b.hossz; });
  return v;
}

std::string KiserletCsv(const std::string& szoveg, const std::vector<KiserletSor>& sorok,
                        ValtozatHalmaz valtozatok) {
  static constexpr char kJegy[] = "0123456789abcdef";
  std::string ki = "hossz,kezdet,minta_hex,kmp,bm,kmp_talalat,bm_talalat";
  for (Valtozat v : kValtozatok)
    if (valtozatok & ValtozatBit(v)) ki += std::string(",") + ValtozatNev(v);
  ki += '\n';
  for (const KiserletSor& s : sorok) {
    ki += std::to_string(s.hossz) + ',' + std::to_string(s.kezdet) + ',';
    for (std::int32_t i = 0; i < s.hossz; ++i) {
      // The bytes are cut again from szoveg, so it must be the text the rows came from; at throws
      // std::out_of_range past its end.
      const auto c = static_cast<unsigned char>(szoveg.at(static_cast<std::size_t>(s.kezdet - 1 + i)));
      ki += kJegy[c >> 4];
      ki += kJegy[c & 15];
    }
    ki += ',' + std::to_string(s.kmp) + ',' + std::to_string(s.bm) + ',' +
          std::to_string(s.kmpTalalat) + ',' + std::to_string(s.bmTalalat);
    for (Valtozat v : kValtozatok)
      if (valtozatok & ValtozatBit(v)) ki += ',' + std::to_string(s.valtozat[std::size_t(v)]);
    ki += '\n';
  }
  return ki;
}

}  // namespace szk
