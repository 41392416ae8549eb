/*
 * Finds where a slide stops by running the chosen search silently on a fresh state, command by
 * command, with a display that counts only the last command's events through DiaSzamlalo. At the
 * stop pause the display records the highlight, counter and step. It then either ends the run at
 * once, or lets the command go on until the next step's place and the next shift are both known.
 */
#include "gyakorlas/dia.h"

#include <memory>

#include "gyakorlas/vegrehajtas.h"
#include "kereses/bm.h"
#include "kereses/kmp.h"

namespace szk {

const char* Nev(DiaAmig a) {
  switch (a) {
    case DiaAmig::Lepes:
      return "lepes";
    case DiaAmig::Atlepes:
      return "atlepes";
    case DiaAmig::Eltolas:
      return "eltolas";
    case DiaAmig::Vege:
      return "vege";
  }
  // Reached only for a value outside the enumeration; it falls back to the first stop's name.
  return "lepes";
}

std::optional<DiaAmig> DiaAmigBol(const std::string& nev) {
  for (const DiaAmig a : {DiaAmig::Lepes, DiaAmig::Atlepes, DiaAmig::Eltolas, DiaAmig::Vege})
    if (nev == Nev(a)) return a;
  return std::nullopt;
}

// atlepett_ tells the very next Szunet that the step just before it was a skip.
void DiaSzamlalo::Magyaraz(const Magyarazat& m) {
  if (m.fajta == Esemeny::Atlep) {
    ++atlepesek_;
    atlepett_ = true;
  } else if (m.fajta == Esemeny::Eltol) {
    ++eltolasok_;
  }
}

// Steps are counted even after the stop, so Lepesek stays the command's count. With Atlepes and db
// 2, only the pause right after the second skip stops. Eltolas uses >=, so the first pause after
// the db-th shift stops. Vege never stops here.
bool DiaSzamlalo::Szunet() {
  ++lepesek_;
  const bool atlepes = atlepett_;
  atlepett_ = false;
  if (megallt_) return false;
  switch (amig_) {
    case DiaAmig::Lepes:
      megallt_ = lepesek_ == db_;
      break;
    case DiaAmig::Atlepes:
      megallt_ = atlepes && atlepesek_ == db_;
      break;
    case DiaAmig::Eltolas:
      megallt_ = eltolasok_ >= db_;
      break;
    case DiaAmig::Vege:
      break;
  }
  return megallt_;
}

namespace {

// Ends the silent run once all that is asked is known.
struct Kesz {};

// Shows nothing and never waits. During the last command it counts the
// steps as the window does, and notes the stop and what follows it.
class DiaKijelzo : public Kijelzo {
 public:
  DiaKijelzo(const KeresesiAllapot& a, const DiaFutas& f, const std::string& minta,
             Pillanatkep szoveg, bool valaszokkal, DiaAllas& allas)
      : a_(a), f_(f), minta_(minta), szoveg_(std::move(szoveg)), valaszokkal_(valaszokkal),
        allas_(allas), szamlalo_(f.amig, f.db) {}

  // The last command begins: from here on its events count.
  void Utolso() { utolso_ = true; }

  std::string Minta() override { return minta_; }
  Pillanatkep Szoveg(Panel) override { return szoveg_; }
  void Kijelol(Panel, std::int32_t start, std::int32_t hossz) override {
    start_ = start;
    hossz_ = hossz;
    // The counter is taken with the highlight, so the stop reports the count shown beside it.
    db_ = f_.kereses == Panel::KMP ? a_.HasDbKMP : a_.HasDbBM;
  }
  void Kesleltet(int) override {
    if (!utolso_) return;
    if (megallt_) return;
    if (!szamlalo_.Szunet()) return;
    megallt_ = true;
    allas_.start = start_;
    allas_.hossz = hossz_;
    allas_.hasonlitas = db_;
    allas_.lepes = szamlalo_.Lepesek();
    allas_.magyarazat = utolsoLepes_;
    // Kesz unwinds out of the search and is caught in DiaMegallas.
    if (!valaszokkal_) throw Kesz{};
  }
  void Felirat(Panel, std::int32_t db) override {
    if (!utolso_) return;
    // The command's first caption is its start and is skipped; a later one marks its end.
    if (!elsoFelirat_) {
      elsoFelirat_ = true;
      return;
    }
    // The command's end.
    if (megallt_) return;
    // Reached only when no pause stopped first, as with Vege: the end is the stop, with the
    // caption's count.
    megallt_ = true;
    allas_.vegen = true;
    allas_.start = start_;
    allas_.hossz = hossz_;
    allas_.hasonlitas = db;
  }
  void Magyaraz(Panel, const Magyarazat& m) override {
    if (!utolso_) return;
    if (!megallt_) {
      szamlalo_.Magyaraz(m);
      if (LepesE(m.fajta)) utolsoLepes_ = m;
      return;
    }
    // After the stop, the first step gives kovetkezo. The first shift gives eltolas: for BM the
    // new end minus the alignment's end, for KMP the new start minus the old.
    if (LepesE(m.fajta) && !allas_.kovetkezo) allas_.kovetkezo = Celpont(m);
    if (m.fajta == Esemeny::Eltol && !allas_.eltolas)
      allas_.eltolas = m.K - (f_.kereses == Panel::BM ? m.e : m.k);
    if (allas_.kovetkezo && allas_.eltolas) throw Kesz{};
  }

 private:
  const KeresesiAllapot& a_;
  const DiaFutas& f_;
  const std::string& minta_;
  Pillanatkep szoveg_;
  bool valaszokkal_;
  DiaAllas& allas_;
  DiaSzamlalo szamlalo_;
  bool utolso_ = false, elsoFelirat_ = false, megallt_ = false;
  std::int32_t start_ = 0, hossz_ = 0, db_ = 0;
  std::optional<Magyarazat> utolsoLepes_;
};

}  // namespace

DiaAllas DiaMegallas(const DiaFutas& f, const std::string& minta, const std::string& szoveg,
                     bool valaszokkal) {
  DiaAllas allas;
  KeresesiAllapot a;
  DiaKijelzo k(a, f, minta, std::make_shared<const std::string>(szoveg), valaszokkal, allas);
  const bool felso = f.kereses == Panel::KMP;
  try {
    for (std::int64_t i = 0; i < f.parancsok; ++i) {
      // Earlier commands run uncounted; only the last one's events reach the display.
      if (i + 1 == f.parancsok) k.Utolso();
      if (i == 0)
        felso ? KeressKMP(a, k) : KeressBM(a, k);
      else
        felso ? TovabbKMP(a, k) : TovabbBM(a, k);
    }
  } catch (const Kesz&) {
  }
  return allas;
}

}  // namespace szk
