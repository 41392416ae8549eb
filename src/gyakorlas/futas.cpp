#include "gyakorlas/futas.h"

#include <algorithm>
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
// from the state at each event, so no counting rule is repeated here. The
// part in progress is kept aside until the next one begins, then counted
// into the totals and listed while the list has room.
class Szetbonto : public Kijelzo {
 public:
  Szetbonto(const KeresesiAllapot& a, const std::string& minta, Pillanatkep szoveg, Panel panel,
            KeresesFutas& f)
      : a_(a), minta_(minta), szoveg_(std::move(szoveg)), panel_(panel), f_(f),
        utolso_(Szamlalo()), parancsKezdet_(utolso_) {}

  // Command `i` begins; the counter's rise in the one before is noted.
  void Parancs(std::int32_t i) {
    ParancsVege();
    parancs_ = i;
  }

  // The command just ended on a match: its last alignment found it.
  void Talalt() {
    ++f_.talalat;
    if (folyik_ && most_.fajta == Illesztes::Fajta::Illesztes) {
      most_.talalt = true;
      if (most_.athidalt) ++f_.athidaltTalalat;
    }
  }

  // The run is over: the last part and the last command are counted.
  void Vege() {
    Lezar();
    ParancsVege();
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
        most_.lepes = m.T;
        Hozza();
        Lezar();  // a skip is a part of its own
        return;
      case Esemeny::Egyezik:
      case Esemeny::Elter:
        // The lower search's alignment begins with its last character.
        if (also && m.J == static_cast<std::int32_t>(minta_.size()))
          Uj(Illesztes::Fajta::Illesztes, m.e);
        Hozza();
        return;
      case Esemeny::Athidal:
        if (folyik_) most_.athidalt = true;
        return;
      case Esemeny::Eltol:
        Hozza();
        if (folyik_) most_.lepes = m.K - (also ? m.e : m.k);
        return;
    }
  }

 private:
  std::int32_t Szamlalo() const { return panel_ == Panel::KMP ? a_.HasDbKMP : a_.HasDbBM; }

  void Uj(Illesztes::Fajta fajta, std::int64_t hely) {
    Lezar();
    folyik_ = true;
    most_ = Illesztes{};
    most_.fajta = fajta;
    most_.parancs = parancs_;
    most_.hely = hely;
  }

  // The part in progress is complete: into the totals, and into the list
  // while it has room.
  void Lezar() {
    if (!folyik_) return;
    folyik_ = false;
    for (ReszOsszeg* o : {&f_.mind, most_.parancs == 0 ? &f_.elso : nullptr}) {
      if (!o) continue;
      o->hasonlitas += most_.hasonlitas;
      if (most_.fajta == Illesztes::Fajta::Atlepes) {
        ++o->atlepesek;
        if (!o->elsoAtlepes) o->elsoAtlepes = most_.lepes;
        continue;
      }
      ++o->illesztesek;
      if (most_.talalt) continue;
      if (!o->elsoEltolas) o->elsoEltolas = most_.lepes;
      const auto c = static_cast<std::size_t>(std::max(most_.hasonlitas, 0));
      if (o->sikertelen.size() <= c) o->sikertelen.resize(c + 1);
      ++o->sikertelen[c];
    }
    if (f_.illesztesek.size() < kMaxIllesztes)
      f_.illesztesek.push_back(most_);
    else
      f_.csonka = true;
  }

  void ParancsVege() {
    const std::int32_t most = Szamlalo();
    f_.parancsok.push_back(most - parancsKezdet_);
    parancsKezdet_ = most;
  }

  // Gives the counter's rise since the last look to the part in progress.
  // A start resets the counter before its first caption, so a fall is a
  // fresh start: counted from 0.
  void Hozza() {
    const std::int32_t most = Szamlalo();
    const std::int32_t emelkedes = most >= utolso_ ? most - utolso_ : most;
    utolso_ = most;
    if (folyik_) most_.hasonlitas += emelkedes;
  }

  const KeresesiAllapot& a_;
  const std::string& minta_;
  Pillanatkep szoveg_;
  Panel panel_;
  KeresesFutas& f_;
  std::int32_t parancs_ = 0;
  std::int32_t utolso_ = 0;
  std::int32_t parancsKezdet_ = 0;  // the counter when the command began
  Illesztes most_;                  // the part in progress, while folyik_
  bool folyik_ = false;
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
  k.Vege();
  f.hasonlitas = szamlalo();
  return f;
}

}  // namespace

Futas Futtat(const std::string& minta, const std::string& szoveg) {
  const auto kep = std::make_shared<const std::string>(szoveg);
  return {Egy(Panel::KMP, minta, kep), Egy(Panel::BM, minta, kep)};
}

KeresesFutas ParancsFutas(Panel panel, const KeresesiAllapot& a, const std::string& minta,
                          const Pillanatkep& szoveg) {
  KeresesFutas f;
  KeresesiAllapot masolat = a;
  Szetbonto k(masolat, minta, szoveg, panel, f);
  const std::int64_t elotte = panel == Panel::KMP ? masolat.HasDbKMP : masolat.HasDbBM;
  // What a start does once its table is built and its state reset is what
  // a continue does.
  const bool talalt = panel == Panel::KMP ? TovabbKMP(masolat, k) : TovabbBM(masolat, k);
  if (talalt) k.Talalt();
  k.Vege();
  f.hasonlitas = (panel == Panel::KMP ? masolat.HasDbKMP : masolat.HasDbBM) - elotte;
  f.elsoHasonlitas = f.hasonlitas;
  return f;
}

std::int64_t ReszekOsszege(const KeresesFutas& f) { return f.mind.hasonlitas; }

}  // namespace szk

namespace szk {

SzamlalasEredmeny Szamlalas(const KeresesFutas& f, std::int32_t parancs, std::int64_t tipp) {
  SzamlalasEredmeny e;
  // The run's commands: every one that found, and the last that did not.
  e.letezik = parancs >= 0 && parancs <= f.talalat;
  if (!e.letezik) return e;
  std::int64_t listazott = 0;
  for (const Illesztes& i : f.illesztesek)
    if (i.parancs == parancs) {
      e.reszek.push_back(i);
      listazott += i.hasonlitas;
    }
  // The count is the command's own, listed or not.
  if (std::size_t(parancs) < f.parancsok.size()) e.valodi = f.parancsok[std::size_t(parancs)];
  e.csonka = listazott != e.valodi;
  e.helyes = tipp == e.valodi;
  return e;
}

}  // namespace szk
