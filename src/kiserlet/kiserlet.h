// Experiments: both searches over a whole text for many patterns cut out of
// it, counted but not shown; beside them, if asked, the classic variants of
// valtozatok.h over the same text and patterns.
//
// For every pattern each search runs as the window runs it: "Keress!", then
// "Tovább!" until a command finds nothing (that one included), on a state
// object and a silent display of its own. The patterns are spread over
// worker threads, which share nothing but the read-only text and a few
// atomics, so the searches of the window (or of other experiments) may run
// meanwhile.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "kereses/szoveg.h"
#include "valtozatok/valtozatok.h"

namespace szk {

// The longest pattern an experiment cuts.
inline constexpr std::int32_t kKiserletMaxHossz = 100;
// The longest pattern of a list of lengths (KiserletBeallitas::hosszak).
inline constexpr std::int32_t kKiserletMaxListaHossz = 256;
// The most patterns an experiment cuts per length.
inline constexpr std::int32_t kKiserletMaxMinta = 10000;

struct KiserletBeallitas {
  std::int32_t minHossz = 1;    // pattern lengths minHossz..maxHossz, within 1..100
  std::int32_t maxHossz = 30;
  std::int32_t mintak = 20;     // patterns per length, 1..kKiserletMaxMinta
  std::uint64_t mag = 1;        // the seed; the same seed cuts the same patterns
  unsigned szalak = 0;          // worker threads; 0 means one per core
  ValtozatHalmaz valtozatok = 0;  // the classic variants run beside the two
  // When not empty, the pattern lengths instead of minHossz..maxHossz, in
  // this order, each within 1..kKiserletMaxListaHossz.
  std::vector<std::int32_t> hosszak;
};

// The pattern lengths the setting asks for, in order.
std::vector<std::int32_t> KiserletHosszak(const KiserletBeallitas& b);

// One pattern: where it was cut, and what each search cost on it.
struct KiserletSor {
  std::int32_t hossz = 0;
  std::int32_t kezdet = 0;      // its first character's 1-based text position
  std::int64_t kmp = 0, bm = 0; // each counter after the last command
  std::int64_t kmpTalalat = 0, bmTalalat = 0;  // commands that found it
  // Each variant's comparisons over the whole text (kValtozatok's order);
  // 0 for a variant not run.
  std::array<std::int64_t, kValtozatDb> valtozat{};
};

struct KiserletEredmeny {
  std::vector<KiserletSor> sorok;  // in the order the patterns were drawn
  // Lengths of the range longer than the text: no pattern fits, so none is
  // cut and there is no row for them.
  std::vector<std::int32_t> kihagyott;
  bool megszakitva = false;  // cancelled: only the patterns finished before
};

// The patterns the experiment cuts, as (length, start) in the order run.
// The rule, so that another program can repeat it: one std::mt19937_64
// seeded with `mag`; for each length of KiserletHosszak in order, unless it is longer
// than the text (n characters), `mintak` draws, each start being
// 1 + g() % (n - length + 1). Lengths that do not fit draw nothing.
struct KiserletMinta {
  std::int32_t hossz, kezdet;
};
std::vector<KiserletMinta> KiserletMintak(std::int64_t n, const KiserletBeallitas& b);

// Throws std::invalid_argument with a Hungarian message for a setting out
// of range.
void KiserletEllenoriz(const KiserletBeallitas& b);

// Called after each finished pattern with the number finished and the
// number in all. Calls never overlap, and `kesz` only grows; they come from
// the worker threads, so the callee must hand anything for a GUI over to
// its own thread.
using KiserletHaladas = std::function<void(std::size_t kesz, std::size_t osszes)>;

// Runs the experiment on `szoveg` and returns when every worker has ended.
// When `megszakit` becomes true the workers stop within a few thousand
// search steps and the result holds the rows finished so far. Throws what
// KiserletEllenoriz throws, and rethrows the first error a search raised
// (after stopping the other workers).
KiserletEredmeny Kiserlet(Pillanatkep szoveg, const KiserletBeallitas& b,
                          const std::atomic<bool>* megszakit = nullptr,
                          const KiserletHaladas& haladas = {});

// One pattern's whole run of one search, on a fresh state: the counter
// after the last command and how many commands found the pattern. Throws
// KiserletMegszakitva when `megszakit` turns true meanwhile.
struct KiserletFutas {
  std::int64_t hasonlitas = 0, talalat = 0;
};
struct KiserletMegszakitva {};
KiserletFutas KiserletEgy(bool kmp, const Pillanatkep& szoveg, const std::string& minta,
                          const std::atomic<bool>* megszakit = nullptr);

// Per length: how many patterns, and comparisons per text character of
// each search and each variant (mean, smallest, largest; a variant not run
// has zeros).
struct KiserletSav {
  double atlag = 0, min = 0, max = 0;
};
struct KiserletOsszeg {
  std::int32_t hossz = 0;
  std::int32_t db = 0;
  double kmpAtlag = 0, kmpMin = 0, kmpMax = 0;
  double bmAtlag = 0, bmMin = 0, bmMax = 0;
  std::array<KiserletSav, kValtozatDb> valtozat{};
};
std::vector<KiserletOsszeg> KiserletOsszegez(const std::vector<KiserletSor>& sorok,
                                             std::int64_t n);

// The rows as CSV, header line first:
//   hossz,kezdet,minta_hex,kmp,bm,kmp_talalat,bm_talalat
// the pattern's bytes (cut from `szoveg`) in lowercase hexadecimal; LF line
// ends. Each variant of `valtozatok` adds a column after these, named by
// ValtozatNev, in kValtozatok's order: naiv,kmp_tk,horspool,bm_teljes.
std::string KiserletCsv(const std::string& szoveg, const std::vector<KiserletSor>& sorok,
                        ValtozatHalmaz valtozatok = 0);

}  // namespace szk
