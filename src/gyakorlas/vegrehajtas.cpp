#include "gyakorlas/vegrehajtas.h"

#include "kereses/bm.h"
#include "kereses/kmp.h"

namespace szk {
namespace {

// Ends the silent run once enough steps are known.
struct Eleg {};

// Shows nothing and never waits; notes every step the search reports.
class Lepesgyujto : public Kijelzo {
 public:
  Lepesgyujto(const std::string& minta, const Pillanatkep& szoveg, std::size_t legfeljebb,
              std::vector<LepesCel>& lepesek)
      : minta_(minta), szoveg_(szoveg), legfeljebb_(legfeljebb), lepesek_(lepesek) {}

  std::string Minta() override { return minta_; }
  Pillanatkep Szoveg(Panel) override { return szoveg_; }
  void Kijelol(Panel, std::int32_t, std::int32_t) override {}
  void Kesleltet(int) override {}
  void Felirat(Panel, std::int32_t) override {}
  void Magyaraz(Panel, const Magyarazat& m) override {
    if (!LepesE(m.fajta)) return;
    if (lepesek_.size() >= legfeljebb_) throw Eleg{};
    lepesek_.push_back({m, Celpont(m)});
  }

 private:
  const std::string& minta_;
  const Pillanatkep& szoveg_;
  std::size_t legfeljebb_;
  std::vector<LepesCel>& lepesek_;
};

}  // namespace

std::int64_t Celpont(const Magyarazat& m) { return m.fajta == Esemeny::Illeszt ? m.K : m.P; }

std::vector<LepesCel> ParancsLepesei(Panel panel, const KeresesiAllapot& a, const std::string& minta,
                                     const Pillanatkep& szoveg, std::size_t legfeljebb) {
  std::vector<LepesCel> lepesek;
  KeresesiAllapot masolat = a;
  Lepesgyujto k(minta, szoveg, legfeljebb, lepesek);
  try {
    // The rest of a start, once its table is built and its state reset, is
    // what a continue does.
    if (panel == Panel::KMP)
      TovabbKMP(masolat, k);
    else
      TovabbBM(masolat, k);
  } catch (const Eleg&) {
  }
  return lepesek;
}

}  // namespace szk
