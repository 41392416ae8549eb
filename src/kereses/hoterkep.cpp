/*
 * Keeps one pane's per-position read counts in two 16-bit slots, moving a position's whole counts
 * into tobb_ once either count reaches 65535. hanyan_ tallies how many positions hold each total,
 * so legtobb_ can follow both additions and removals. Hozzaad is the only writer of positions, and
 * At reads through either store.
 */
#include "kereses/hoterkep.h"

#include <algorithm>
#include <limits>

namespace szk {

void Hoterkep::Torol(std::int64_t n) {
  helyek_.clear();
  helyek_.reserve(static_cast<std::size_t>(std::max<std::int64_t>(0, n)));
  tobb_.clear();
  hanyan_.clear();
  kivul_ = osszes_ = 0;
  legtobb_ = 0;
}

Hoterkep::Hely Hoterkep::At(std::int64_t P) const {
  if (P < 1 || P > Meret()) return {};
  const auto& h = helyek_[static_cast<std::size_t>(P - 1)];
  // Either slot at 65535 marks a spilled position, whose counts live only in tobb_.
  if (h[0] == std::numeric_limits<std::uint16_t>::max() ||
      h[1] == std::numeric_limits<std::uint16_t>::max())
    return tobb_.at(P);
  return {h[0], h[1]};
}

void Hoterkep::Hisztogram(std::uint32_t regi, std::uint32_t uj) {
  if (regi > 0) --hanyan_[regi];
  if (uj > 0) {
    if (hanyan_.size() <= uj) hanyan_.resize(std::size_t{uj} + 1);
    ++hanyan_[uj];
  }
  // On a removal, legtobb_ walks down past totals no position holds any more: if the only position
  // at 3 drops to 2, hanyan_[3] becomes 0 and legtobb_ becomes 2.
  if (uj > legtobb_) legtobb_ = uj;
  while (legtobb_ > 0 && hanyan_[legtobb_] == 0) --legtobb_;
}

void Hoterkep::Hozzaad(const Olvasas& o, int elojel) {
  kivul_ += std::int64_t{o.kivul} * elojel;
  osszes_ += std::int64_t{o.Db()} * elojel;
  // Counts that read no text character only reach the totals.
  if (o.P < 1) return;
  const std::int64_t P = o.P;
  if (P > Meret()) helyek_.resize(static_cast<std::size_t>(P));
  auto& h = helyek_[static_cast<std::size_t>(P - 1)];
  // regi is read through At before h is overwritten, since a spilled position's counts exist only
  // in tobb_.
  const Hely regi = At(P);
  constexpr std::uint32_t kTele = std::numeric_limits<std::uint16_t>::max();
  const bool kint = h[0] == kTele || h[1] == kTele;
  Hely uj = regi;
  (o.egyezik ? uj.egyezes : uj.elteres) += static_cast<std::uint32_t>(elojel);
  // A count that no longer fits a slot makes the position spill; when it drops back below the
  // marker, its tobb_ entry is erased.
  if (uj.egyezes >= kTele || uj.elteres >= kTele) {
    tobb_[P] = uj;
    h = {static_cast<std::uint16_t>(kTele), static_cast<std::uint16_t>(kTele)};
  } else {
    if (kint) [[unlikely]]
      tobb_.erase(P);
    h = {static_cast<std::uint16_t>(uj.egyezes), static_cast<std::uint16_t>(uj.elteres)};
  }
  Hisztogram(regi.Db(), uj.Db());
}

}  // namespace szk
