/*
 * Turns a search or a variant into a race run: the counted comparisons in order, each with its
 * alignment start, plus the total count. For the searches, a Kijelzo that draws nothing stands in
 * for the display, and the search's explanation and pause hooks record the ticks. VersenyHely and
 * VersenyEleri read a run as a map from ticks to alignment start and back. HoSav bins read
 * positions into at most kHoSavDb stretches.
 */
#include "kiserlet/verseny.h"

#include <algorithm>

#include "kereses/allapot.h"
#include "kereses/bm.h"
#include "kereses/hoterkep.h"
#include "kereses/kmp.h"

namespace szk {

namespace {

// Shows nothing; notes each count by the heat map's rule, the upper
// search's match count after its step's pause, as the search makes it.
class Gyujto final : public Kijelzo {
 public:
  Gyujto(const std::string& minta, const Pillanatkep& szoveg, VersenyFutas& f, std::size_t korlat)
      : minta_(minta), szoveg_(szoveg), f_(f), korlat_(korlat) {}
  std::string Minta() override { return minta_; }
  Pillanatkep Szoveg(Panel) override { return szoveg_; }
  void Kijelol(Panel, std::int32_t, std::int32_t) override {}
  void Felirat(Panel, std::int32_t) override {}
  void Kesleltet(int) override {
    // When the last explained read ended in a match, the pause adds one tick with no text position
    // (P 0) at that alignment's start. The flag is cleared either way, so the match is counted
    // once.
    if (talalat_) Lepes({0, kezdet_, false});
    talalat_ = false;
  }
  void Magyaraz(Panel panel, const Magyarazat& x) override {
    const Olvasas o = Olvas(panel, x);
    // A step that reads nothing by Olvas's rule adds no tick.
    if (o.Db() == 0) return;
    // The alignment's start: the upper search's k; the lower search's end
    // less m - 1 (a skip step's end is the position it reads).
    const std::int64_t k = panel == Panel::KMP ? x.k
                           : x.fajta == Esemeny::Atlep ? x.k - f_.m + 1
                                                       : x.e - f_.m + 1;
    kezdet_ = static_cast<std::int32_t>(k);
    Lepes({o.P, kezdet_, o.egyezik});
    talalat_ = o.talalat;
  }

 private:
  void Lepes(const VersenyLepes& l) {
    ++f_.hasonlitas;
    // The counter always grows, while the list stops at korlat; the gap between them is what makes
    // a run Csonka.
    if (f_.lepesek.size() < korlat_) f_.lepesek.push_back(l);
  }
  const std::string& minta_;
  const Pillanatkep& szoveg_;
  VersenyFutas& f_;
  std::size_t korlat_;
  bool talalat_ = false;
  std::int32_t kezdet_ = 0;
};

}  // namespace

VersenyFutas KeresesVersenye(Panel panel, const std::string& minta, const Pillanatkep& szoveg,
                             std::size_t korlat) {
  VersenyFutas f;
  f.m = static_cast<std::int32_t>(minta.size());
  // A null text runs as an empty one. Gyujto keeps references to the pattern and to this local,
  // and both outlive the loop below.
  const Pillanatkep s = szoveg ? szoveg : std::make_shared<const std::string>();
  f.n = static_cast<std::int64_t>(s->size());
  Gyujto g(minta, s, f, korlat);
  KeresesiAllapot a;
  const bool kmp = panel == Panel::KMP;
  // Keress runs first, then Tovább until a command returns false. All recording happens in the
  // collector's hooks, so the loop body is empty.
  for (bool t = kmp ? KeressKMP(a, g) : KeressBM(a, g); t; t = kmp ? TovabbKMP(a, g) : TovabbBM(a, g)) {
  }
  return f;
}

VersenyFutas ValtozatVersenye(Valtozat v, const std::string& minta, const std::string& szoveg,
                              std::size_t korlat) {
  VersenyFutas f;
  f.m = static_cast<std::int32_t>(minta.size());
  f.n = static_cast<std::int64_t>(szoveg.size());
  std::vector<ValtozatPont> pontok;
  // The variant counts its own tests, and its points become the held ticks.
  f.hasonlitas = ValtozatPontok(v, minta, szoveg, pontok, nullptr, nullptr, korlat).hasonlitas;
  f.lepesek.reserve(pontok.size());
  for (const ValtozatPont& q : pontok)
    f.lepesek.push_back({static_cast<std::int32_t>(q.i + 1), static_cast<std::int32_t>(q.i - q.j + 1),
                         minta[std::size_t(q.j)] == szoveg[std::size_t(q.i)]});
  return f;
}

std::int64_t VersenyHely(const VersenyFutas& f, std::int64_t t) {
  // Example: a run of 10 counts with 6 held. t = 10 gives n + 1, and t = 8 falls to the next line
  // and takes tick 5's start (or 1 when nothing is held).
  if (t >= f.hasonlitas) return f.n + 1;
  if (t >= std::int64_t(f.lepesek.size())) return f.lepesek.empty() ? 1 : f.lepesek.back().kezdet;
  return f.lepesek[std::size_t(t)].kezdet;
}

std::int64_t VersenyEleri(const VersenyFutas& f, std::int64_t hely) {
  // Only the finish, n + 1, lies beyond the text, and it is reached after every count.
  if (hely > f.n) return f.hasonlitas;
  // The binary search needs starts that never decrease. With starts 1, 1, 3, 3, 6 and hely 2, it
  // returns 2.
  const auto it = std::lower_bound(f.lepesek.begin(), f.lepesek.end(), hely,
                                   [](const VersenyLepes& l, std::int64_t h) { return l.kezdet < h; });
  if (it == f.lepesek.end()) return f.hasonlitas;  // beyond the ticks held, or none
  return std::int64_t(it - f.lepesek.begin());
}

HoSav::HoSav(std::int64_t n_) : n(std::max<std::int64_t>(0, n_)) {
  // The width is n / kHoSavDb rounded up: n = 10000 gives width 3 and 3334 stretches. n = 0 gives
  // width 1 and no stretches.
  szeles = std::max<std::int64_t>(1, (n + kHoSavDb - 1) / kHoSavDb);
  db.assign(std::size_t((n + szeles - 1) / szeles), 0);
}

double HoSav::Atlag(std::size_t i) const {
  const std::int64_t eleje = std::int64_t(i) * szeles;
  // The last stretch can be shorter: for n = 10000, stretch 3333 starts at 9999 and covers 1
  // position.
  const std::int64_t hossz = std::min(szeles, n - eleje);
  return hossz > 0 ? double(db[i]) / double(hossz) : 0.0;
}

double HoSav::Legtobb() const {
  double l = 0;
  // Stays 0 for a strip with no stretches.
  for (std::size_t i = 0; i < db.size(); ++i) l = std::max(l, Atlag(i));
  return l;
}

}  // namespace szk
