/*
 * Keeps each pane's heat map and a journal of its reads, so that a replayed step can show the
 * counts as they were. Magyaraz feeds both the live follower (koveto_) and the journal. Naploz
 * packs each read into one 32-bit entry, and Magyaraz notes how many reads each step had made.
 * Visszaall rebuilds visszaTerkep up to a step's read count. Frissit, run just before each window
 * paint, turns what changed since the last paint into a full or partial repaint of the layer.
 */
#include "ablak/hoterkep/hoterkepezo.h"

#include <QPushButton>
#include <algorithm>
#include <climits>

#include "ablak/alap/elemek.h"
#include "ablak/alap/festeskorlat.h"
#include "ablak/hoterkep/hoterkep_reteg.h"
#include "ablak/mezok/memo.h"

namespace szk {

namespace {

Olvasas Kibont(std::uint32_t v) {
  // A zero entry is one read outside the text. Otherwise the low bit says the compared bytes were
  // equal and the rest is P, the inverse of the packing in Naploz.
  if (v == 0) return Olvasas{0, false, 1};
  return Olvasas{static_cast<std::int32_t>(v >> 1), (v & 1u) != 0, 0};
}

}  // namespace

Hoterkepezo::Hoterkepezo(QWidget* ablak, Memo* kmp, Memo* bm) : QObject(ablak) {
  for (Panel p : {Panel::KMP, Panel::BM}) {
    Sav& s = Sav_(p);
    s.gomb = szk::Gomb(ablak, p == Panel::KMP ? "btHoterkepKMP" : "btHoterkepBM", tr("Hőtérkép"), 0, 0, 85, 24);
    s.gomb->setCheckable(true);
    s.gomb->setFocusPolicy(Qt::TabFocus);
    s.gomb->setToolTip(tr("A szöveg minden karaktere aszerint színezve, hány számolt hasonlítás "
                          "olvasta a legutóbbi „Keress!” óta; világos: egy, sötét: a legtöbb"));
    s.gomb->setAccessibleName(p == Panel::KMP ? tr("A felső mező hőtérképe") : tr("Az alsó mező hőtérképe"));
    s.reteg = new HoterkepReteg(p == Panel::KMP ? kmp : bm);
    connect(s.gomb, &QPushButton::toggled, this, [this, p](bool be) {
      Sav& s = Sav_(p);
      // The layer shows whichever map is current, the replay's or the live one. Switching off
      // hides it, and Mutat repaints on switching on.
      s.reteg->Mutat(be ? &Mutatott(p) : nullptr);
    });
  }
  if (FestesKorlat* k = FestesKorlat::Ablake(ablak)) {
    k->Elotte(this, [this] {
      Frissit(Panel::KMP);
      Frissit(Panel::BM);
    });
  }
}

bool Hoterkepezo::Be(Panel p) const { return Sav_(p).gomb->isChecked(); }

void Hoterkepezo::Kiurit(Sav& s) {
  s.olvasasok.clear();
  s.lepesek.clear();
  s.elsoOlvasas = s.elsoLepes = s.olvasasDb = s.lepesDb = 0;
  s.visszaJo = false;
  s.visszaTerkep.Torol();
  s.visszaPont = 0;
}

void Hoterkepezo::TablaEpult(Panel p) {
  koveto_.TablaEpult(p);
  Kiurit(Sav_(p));
  Sav_(p).piszkos = true;
}

void Hoterkepezo::Torol(Panel p) {
  koveto_.Terkep(p).Torol();
  Kiurit(Sav_(p));
  Sav_(p).vissza.reset();
  // With the replay dropped, Mutatott is the live map again, so a shown layer is pointed back at
  // it.
  if (Be(p)) Sav_(p).reteg->Mutat(&Mutatott(p));
  Sav_(p).piszkos = true;
}

void Hoterkepezo::Naploz(Panel p, const Olvasas& o) {
  Sav& s = Sav_(p);
  const auto egy = [&](std::uint32_t v) {
    s.olvasasok.push_back(v);
    ++s.olvasasDb;
  };
  if (o.P > 0) {
    egy((static_cast<std::uint32_t>(o.P) << 1) | (o.egyezik ? 1u : 0u));
    s.tol = std::min<std::int64_t>(s.tol, o.P);
    s.ig = std::max<std::int64_t>(s.ig, o.P);
  }
  for (int k = 0; k < o.kivul; ++k) egy(0);
  // Trimming keeps numbering absolute: read i stays at index i - elsoOlvasas.
  while (s.olvasasok.size() > kNaploKorlat) {
    s.olvasasok.pop_front();
    ++s.elsoOlvasas;
  }
}

void Hoterkepezo::Magyaraz(Panel p, const Magyarazat& x) {
  koveto_.Magyaraz(p, x);
  const Olvasas o = Olvas(p, x);
  if (o.Db() > 0) Naploz(p, Olvasas{o.P, o.egyezik, o.kivul});
  if (o.talalat) talalatUtan_ = true;
  if (LepesE(x.fajta)) {
    Sav& s = Sav_(p);
    // Reads are logged before this, so the stored count includes the step's own reads.
    s.lepesek.push_back(s.olvasasDb);
    ++s.lepesDb;
    while (s.lepesek.size() > kNaploKorlat) {
      s.lepesek.pop_front();
      ++s.elsoLepes;
    }
  }
}

const Hoterkep& Hoterkepezo::Mutatott(Panel p) const {
  const Sav& s = Sav_(p);
  return s.vissza ? s.visszaTerkep : koveto_.Terkep(p);
}

void Hoterkepezo::Visszaall(Panel p, std::uint64_t pont) {
  Sav& s = Sav_(p);
  Hoterkep& t = s.visszaTerkep;
  const auto olvas = [&](std::uint64_t i, int elojel) {
    t.Hozzaad(Kibont(s.olvasasok[std::size_t(i - s.elsoOlvasas)]), elojel);
  };
  const std::uint64_t vege = s.olvasasDb;
  // Reads before elsoOlvasas are gone, so the replay can go back no further than the oldest kept
  // read.
  pont = std::clamp(pont, s.elsoOlvasas, vege);
  // From where it stands, from the live map, or from nothing, whichever is
  // nearest.
  const std::uint64_t innen = s.visszaJo ? (pont > s.visszaPont ? pont - s.visszaPont : s.visszaPont - pont)
                                         : UINT64_MAX;
  // Starting from an empty map works only if no read was ever dropped.
  const std::uint64_t elorol = s.elsoOlvasas == 0 ? pont : UINT64_MAX;
  const std::uint64_t hatulrol = vege - pont;
  // The cheapest start wins. For example, with 1000 reads, visszaPont 300 and pont 900, innen is
  // 600, elorol 900 and hatulrol 100, so the live map is rewound by 100 reads. Ties favour the
  // current map.
  if (innen <= elorol && innen <= hatulrol) {
    for (std::uint64_t i = s.visszaPont; i < pont; ++i) olvas(i, 1);
    for (std::uint64_t i = s.visszaPont; i > pont; --i) olvas(i - 1, -1);
  } else if (elorol <= hatulrol) {
    t.Torol();
    for (std::uint64_t i = 0; i < pont; ++i) olvas(i, 1);
  } else {
    t = koveto_.Terkep(p);
    for (std::uint64_t i = vege; i > pont; --i) olvas(i - 1, -1);
  }
  s.visszaPont = pont;
  s.visszaJo = true;
}

void Hoterkepezo::Visszajatszik(Panel p, std::optional<std::uint64_t> lepes) {
  Sav& s = Sav_(p);
  // A step outside the kept range, or none, goes back to the live map.
  if (lepes && *lepes >= s.elsoLepes && *lepes < s.lepesDb) {
    s.vissza = lepes;
    Visszaall(p, s.lepesek[std::size_t(*lepes - s.elsoLepes)]);
  } else {
    s.vissza.reset();
  }
  if (Be(p)) s.reteg->Mutat(&Mutatott(p));
  s.piszkos = true;
}

void Hoterkepezo::Frissit(Panel p) {
  Sav& s = Sav_(p);
  const std::uint32_t legtobb = Mutatott(p).Legtobb();
  // A new maximum changes every tint, so the whole layer must be repainted.
  if (s.legtobb != legtobb) s.piszkos = true;  // every colour moves on the scale
  s.legtobb = legtobb;
  const std::int64_t kivul = Mutatott(p).Kivul();
  if (Be(p)) {
    if (s.piszkos)
      s.reteg->update();
    else if (s.tol <= s.ig || s.kivul != kivul)
      s.reteg->Frissit(s.tol, s.ig);
  }
  s.kivul = kivul;
  s.piszkos = false;
  // Tracking resets even while the layer is off; switching it on repaints everything through
  // Mutat.
  s.tol = INT64_MAX;
  s.ig = 0;
}

}  // namespace szk
