#include "gyakorlas/futas.h"

#include <cstdint>
#include <memory>

#include "kereses/allapot.h"
#include "kereses/bm.h"
#include "kereses/kijelzo.h"
#include "kereses/kmp.h"

namespace szk {
namespace {

// Shows nothing and never waits, as the experiments' display; notes which
// part of the run every rise of the counter belongs to. The counter is read
// from the state at each event, so no counting rule is repeated here.
class Szetbonto : public Kijelzo {
 public:
  Szetbonto(const KeresesiAllapot& a, const std::string& minta, Pillanatkep szoveg, Panel panel,
            KeresesFutas& f)
      : a_(a), minta_(minta), szoveg_(std::move(szoveg)), panel_(panel), f_(f) {}

  void Parancs(std::int32_t i) { parancs_ = i; }

  // The command just ended on a match: its last alignment found it.
  void Talalt() {
    ++f_.talalat;
    if (Illesztes* i = Resz(utolsoIllesztes_)) {
      i->talalt = true;
      if (i->athidalt) ++f_.athidaltTalalat;
    }
  }

  std::string Minta() override { return minta_; }
  Pillanatkep Szoveg(Panel) override { return szoveg_; }
  void Kijelol(Panel, std::int32_t, std::int32_t) override {}
  void Kesleltet(int) override {}
  void Felirat(Panel, std::int32_t) override { Hozza(); }

  void Magyaraz(Panel, const Magyarazat& m) override {
    const bool also = panel_ == Panel::BM;
    switch (m.fajta) {
      case Esemeny::Illeszt:
        Hozza();
        Uj(Illesztes::Fajta::Illesztes, m.K);
        return;
      case Esemeny::Atlep:
        Uj(Illesztes::Fajta::Atlepes, m.P);
        if (Illesztes* i = Resz(jelen_)) i->lepes = m.T;
        Hozza();
        jelen_ = kNincs;  // a skip is a part of its own
        return;
      case Esemeny::Egyezik:
      case Esemeny::Elter:
        // The lower search's alignment begins with its last character.
        if (also && m.J == static_cast<std::int32_t>(minta_.size()))
          Uj(Illesztes::Fajta::Illesztes, m.e);
        Hozza();
        return;
      case Esemeny::Athidal:
        if (Illesztes* i = Resz(jelen_)) i->athidalt = true;
        return;
      case Esemeny::Eltol:
        Hozza();
        if (Illesztes* i = Resz(jelen_)) i->lepes = m.K - (also ? m.e : m.k);
        return;
    }
  }

 private:
  static constexpr std::size_t kNincs = SIZE_MAX;
  Illesztes* Resz(std::size_t i) { return i == kNincs ? nullptr : &f_.illesztesek[i]; }

  std::int32_t Szamlalo() const { return panel_ == Panel::KMP ? a_.HasDbKMP : a_.HasDbBM; }

  void Uj(Illesztes::Fajta fajta, std::int64_t hely) {
    if (f_.illesztesek.size() >= kMaxIllesztes) {
      f_.csonka = true;
      jelen_ = utolsoIllesztes_ = kNincs;
      return;
    }
    jelen_ = f_.illesztesek.size();
    Illesztes& i = f_.illesztesek.emplace_back();
    i.fajta = fajta;
    i.parancs = parancs_;
    i.hely = hely;
    if (fajta == Illesztes::Fajta::Illesztes) utolsoIllesztes_ = jelen_;
  }

  // Gives the counter's rise since the last look to the part in progress.
  // A start resets the counter before its first caption, so a fall is a
  // fresh start: counted from 0.
  void Hozza() {
    const std::int32_t most = Szamlalo();
    const std::int32_t emelkedes = most >= utolso_ ? most - utolso_ : most;
    utolso_ = most;
    if (Illesztes* i = Resz(jelen_)) i->hasonlitas += emelkedes;
  }

  const KeresesiAllapot& a_;
  const std::string& minta_;
  Pillanatkep szoveg_;
  Panel panel_;
  KeresesFutas& f_;
  std::int32_t parancs_ = 0;
  std::int32_t utolso_ = 0;
  // The part in progress and the last alignment, as indexes of f_.illesztesek.
  std::size_t jelen_ = kNincs;
  std::size_t utolsoIllesztes_ = kNincs;
};

KeresesFutas Egy(Panel panel, const std::string& minta, const Pillanatkep& szoveg) {
  KeresesFutas f;
  KeresesiAllapot a;
  Szetbonto k(a, minta, szoveg, panel, f);
  const bool felso = panel == Panel::KMP;
  const auto szamlalo = [&] { return std::int64_t{felso ? a.HasDbKMP : a.HasDbBM}; };
  std::int32_t i = 0;
  bool talalt = felso ? KeressKMP(a, k) : KeressBM(a, k);
  f.elsoHasonlitas = szamlalo();
  while (talalt) {
    k.Talalt();
    k.Parancs(++i);
    talalt = felso ? TovabbKMP(a, k) : TovabbBM(a, k);
  }
  f.hasonlitas = szamlalo();
  return f;
}

}  // namespace

Futas Futtat(const std::string& minta, const std::string& szoveg) {
  const auto kep = std::make_shared<const std::string>(szoveg);
  return {Egy(Panel::KMP, minta, kep), Egy(Panel::BM, minta, kep)};
}

std::int64_t ReszekOsszege(const KeresesFutas& f) {
  std::int64_t s = 0;
  for (const Illesztes& i : f.illesztesek) s += i.hasonlitas;
  return s;
}

}  // namespace szk

namespace szk {

SzamlalasEredmeny Szamlalas(const KeresesFutas& f, std::int32_t parancs, std::int64_t tipp) {
  SzamlalasEredmeny e;
  // The run's commands: every one that found, and the last that did not.
  e.letezik = parancs >= 0 && parancs <= f.talalat;
  for (const Illesztes& i : f.illesztesek)
    if (i.parancs == parancs) {
      e.reszek.push_back(i);
      e.valodi += i.hasonlitas;
    }
  e.helyes = e.letezik && !f.csonka && tipp == e.valodi;
  return e;
}

}  // namespace szk
