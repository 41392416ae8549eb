/*
 * Turns a whole search into points. KeresesKepe runs the pane's search with a collecting display
 * that makes each explanation a point and a heat-band count. ValtozatKepe turns a variant's
 * recorded tests into points. Both stop storing at the limit and mark the picture cut, and both
 * list occurrences as 1-based starts with their lengths.
 */
#include "kiserlet/futaskep.h"

#include "kereses/allapot.h"
#include "kereses/bm.h"
#include "kereses/hoterkep.h"
#include "kereses/kmp.h"

namespace szk {

namespace {

// Shows nothing; notes the comparisons the explanations name, and each
// command's last highlight, which is the occurrence when the command finds
// one.
class Gyujto final : public Kijelzo {
 public:
  // Holds the pattern, text and picture by reference, so all three must outlive it, as the locals
  // of KeresesKepe do.
  Gyujto(const std::string& minta, const Pillanatkep& szoveg, FutasKep& kep, std::size_t korlat)
      : minta_(minta), szoveg_(szoveg), kep_(kep), korlat_(korlat) {}
  std::string Minta() override { return minta_; }
  Pillanatkep Szoveg(Panel) override { return szoveg_; }
  // Keeps only the last highlight; KeresesKepe reads it after each command that found an
  // occurrence.
  void Kijelol(Panel, std::int32_t start, std::int32_t hossz) override {
    utolso_ = start;
    utolsoHossz_ = hossz;
  }
  void Kesleltet(int) override {
    if (talalat_) ++kep_.ho.kivul;  // the upper match's count, after its pause
    talalat_ = false;
  }
  void Felirat(Panel, std::int32_t) override {}
  // Positive positions go into the heat band and counts outside it into kivul; a match flagged
  // here is counted at the next pause.
  void Magyaraz(Panel panel, const Magyarazat& x) override {
    const Olvasas o = Olvas(panel, x);
    if (o.P > 0) kep_.ho.Hozzaad(o.P);
    kep_.ho.kivul += o.kivul;
    talalat_ = o.talalat;
    switch (x.fajta) {
      case Esemeny::Egyezik: return Pont(x.P, x.J, KepFajta::Egyezik);
      case Esemeny::Elter: return Pont(x.P, x.J, KepFajta::Elter);
      // A skip step is drawn at the pattern's last position, m.
      case Esemeny::Atlep: return Pont(x.P, kep_.m, KepFajta::Atlep);
      case Esemeny::Eltol:
        // Only the upper search's shift marks a failed comparison; the lower search's shift adds
        // no point.
        if (panel == Panel::KMP) Pont(x.P, x.J, KepFajta::Elter);
        return;
      default: return;
    }
  }
  std::int32_t Utolso() const { return utolso_; }
  std::int32_t UtolsoHossz() const { return utolsoHossz_; }
  bool Tele() const { return kep_.csonka; }

 private:
  // Once the limit is reached, further points are dropped and the picture is marked cut, which
  // also ends KeresesKepe's command loop.
  void Pont(std::int64_t p, std::int32_t j, KepFajta f) {
    if (kep_.pontok.size() >= korlat_) {
      kep_.csonka = true;
      return;
    }
    kep_.pontok.push_back({p, j, f});
  }
  const std::string& minta_;
  const Pillanatkep& szoveg_;
  FutasKep& kep_;
  std::size_t korlat_;
  std::int32_t utolso_ = 0, utolsoHossz_ = 0;
  bool talalat_ = false;
};

}  // namespace

FutasKep KeresesKepe(Panel panel, const std::string& minta, const Pillanatkep& szoveg,
                     std::size_t korlat) {
  FutasKep kep;
  kep.m = static_cast<std::int32_t>(minta.size());
  kep.n = szoveg ? static_cast<std::int64_t>(szoveg->size()) : 0;
  kep.ho = HoSav(kep.n);
  const Pillanatkep s = szoveg ? szoveg : std::make_shared<const std::string>();
  Gyujto g(minta, s, kep, korlat);
  KeresesiAllapot a;
  const bool kmp = panel == Panel::KMP;
  for (bool talalt = kmp ? KeressKMP(a, g) : KeressBM(a, g); talalt && !g.Tele();
       talalt = kmp ? TovabbKMP(a, g) : TovabbBM(a, g)) {
    kep.talalat.push_back(g.Utolso());
    kep.talalatHossz.push_back(g.UtolsoHossz());
  }
  kep.hasonlitas = kmp ? a.HasDbKMP : a.HasDbBM;
  return kep;
}

FutasKep ValtozatKepe(Valtozat v, const std::string& minta, const std::string& szoveg,
                      std::size_t korlat) {
  FutasKep kep;
  kep.m = static_cast<std::int32_t>(minta.size());
  kep.n = static_cast<std::int64_t>(szoveg.size());
  kep.ho = HoSav(kep.n);
  std::vector<ValtozatPont> pontok;
  std::vector<std::int64_t> helyek;
  const ValtozatEredmeny e = ValtozatPontok(v, minta, szoveg, pontok, &helyek, nullptr, korlat);
  kep.hasonlitas = e.hasonlitas;
  // Marked cut from the start when the variant counted more tests than it handed back as points.
  kep.csonka = std::uint64_t(e.hasonlitas) > pontok.size();
  // Each test is a match or not by the bytes it compared.
  for (const ValtozatPont& q : pontok) {
    kep.ho.Hozzaad(static_cast<std::int32_t>(q.i + 1));
    if (kep.pontok.size() >= korlat) {
      kep.csonka = true;
      break;
    }
    // A point carries only its two 0-based positions, so whether it matched is read again from the
    // bytes.
    const bool jo = minta[std::size_t(q.j)] == szoveg[std::size_t(q.i)];
    kep.pontok.push_back({q.i + 1, q.j + 1, jo ? KepFajta::Egyezik : KepFajta::Elter});
  }
  for (std::int64_t h : helyek) {
    kep.talalat.push_back(h + 1);
    kep.talalatHossz.push_back(kep.m);
  }
  return kep;
}

}  // namespace szk
