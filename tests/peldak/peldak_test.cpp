// Every example loads, and what its note says to watch happens: each is run
// through both searches as the window runs them.
#include "peldak/peldak.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "kereses/bm.h"
#include "kereses/kijelzo.h"
#include "kereses/kmp.h"
#include "szovegbe/kodlap.h"

namespace szk {
namespace {

// One pane's whole walk: "Keress!", then "Tovább!" until a command finds
// nothing.
struct Bejaras : Kijelzo {
  Panel panel;
  std::string minta, szoveg;
  KeresesiAllapot a;
  std::vector<std::pair<std::int32_t, std::int32_t>> talalatok;  // final highlights of finds
  std::vector<Magyarazat> esemenyek;
  std::int32_t elsoParancs = -1;  // the counter after the first command
  std::int32_t utolso[2] = {0, 0};
  int lepesek = 0;

  Bejaras(Panel p, std::string m, std::string s)
      : panel(p), minta(std::move(m)), szoveg(std::move(s)) {
    bool talalt = panel == Panel::KMP ? KeressKMP(a, *this) : KeressBM(a, *this);
    elsoParancs = Db();
    for (int i = 0; talalt && i < 10000; ++i) {
      talalatok.push_back({utolso[0], utolso[1]});
      talalt = panel == Panel::KMP ? TovabbKMP(a, *this) : TovabbBM(a, *this);
    }
  }
  std::int32_t Db() const { return panel == Panel::KMP ? a.HasDbKMP : a.HasDbBM; }
  std::vector<std::int32_t> Kezdetek() const {
    std::vector<std::int32_t> v;
    for (const auto& t : talalatok) v.push_back(t.first);
    return v;
  }
  int Db(Esemeny e) const {
    return int(std::count_if(esemenyek.begin(), esemenyek.end(),
                             [e](const Magyarazat& m) { return m.fajta == e; }));
  }

  std::string Minta() override { return minta; }
  Pillanatkep Szoveg(Panel) override { return std::make_shared<const std::string>(szoveg); }
  void Kijelol(Panel, std::int32_t s, std::int32_t h) override { utolso[0] = s, utolso[1] = h; }
  void Kesleltet(int) override { ++lepesek; }
  void Felirat(Panel, std::int32_t) override {}
  void Magyaraz(Panel, const Magyarazat& m) override { esemenyek.push_back(m); }
};

const Pelda& Keres(const char* azonosito) {
  for (const Pelda& p : Peldak())
    if (std::string_view(p.azonosito) == azonosito) return p;
  throw std::out_of_range(azonosito);
}

// Both panes' walks of one example.
struct Futas {
  Lecke l;
  Bejaras kmp, bm;
  explicit Futas(const char* azonosito)
      : l(PeldaLecke(Keres(azonosito))),
        kmp(Panel::KMP, l.minta, l.kmp),
        bm(Panel::BM, l.minta, l.bm) {}
  std::int32_t n() const { return std::int32_t(l.kmp.size()); }
  std::int32_t m() const { return std::int32_t(l.minta.size()); }
};

using Talalatok = std::vector<std::pair<std::int32_t, std::int32_t>>;

TEST(Peldak, EveryExampleLoadsAsALesson) {
  std::vector<std::string> nevek;
  for (const Pelda& p : Peldak()) {
    SCOPED_TRACE(p.azonosito);
    nevek.push_back(p.azonosito);
    const Lecke l = PeldaLecke(p);
    EXPECT_FALSE(l.cim.isEmpty());
    EXPECT_FALSE(l.megjegyzes.isEmpty());
    EXPECT_FALSE(l.minta.empty());
    for (const char* s : {p.minta, p.kmp, p.bm}) {
      bool hianyzo = true;
      if (s) Kodol(QString::fromUtf8(s), &hianyzo);
      EXPECT_TRUE(!s || !hianyzo) << s;
    }
    EXPECT_EQ(LeckeBol(LeckeJson(l), QStringLiteral("pelda")), l);
    // On the same text both searches find every occurrence, so the same.
    if (!p.bm) {
      const Futas f(p.azonosito);
      EXPECT_EQ(f.kmp.Kezdetek(), f.bm.Kezdetek());
    }
  }
  std::sort(nevek.begin(), nevek.end());
  EXPECT_EQ(std::adjacent_find(nevek.begin(), nevek.end()), nevek.end());
}

TEST(Peldak, ClassicCases) {
  {
    const Futas f("atfedes");
    EXPECT_EQ(f.kmp.Kezdetek(), (std::vector<std::int32_t>{1, 2, 3}));
  }
  for (const char* azonosito : {"athidalas", "maganyos_lf"}) {
    // The match across the break, its hyphen, CR and LF highlighted with it.
    const Futas f(azonosito);
    EXPECT_EQ(f.kmp.talalatok, (Talalatok{{5, 8}})) << azonosito;
    EXPECT_EQ(f.kmp.Db(Esemeny::Athidal), 1) << azonosito;
  }
  {
    const Futas f("athidalas");
    EXPECT_EQ(f.bm.talalatok, (Talalatok{{5, 8}}));
  }
  {
    const Futas f("maganyos_lf");  // "-" before a lone LF is an ordinary character
    EXPECT_TRUE(f.bm.talalatok.empty());
    EXPECT_EQ(f.bm.Db(Esemeny::Athidal), 0);
  }
  {
    const Futas f("ket_athidalas");  // only the right-hand break is bridged
    EXPECT_TRUE(f.kmp.talalatok.empty());
    EXPECT_TRUE(f.bm.talalatok.empty());
    EXPECT_EQ(f.kmp.Db(), 9);
    EXPECT_EQ(f.bm.Db(), 9);
    EXPECT_EQ(f.bm.Db(Esemeny::Athidal), 1);
  }
  {
    const Futas f("kmp_tabla");  // the mismatch at 3 shifts by entry 3
    EXPECT_EQ(f.kmp.Kezdetek(), (std::vector<std::int32_t>{5}));
    EXPECT_TRUE(std::any_of(
        f.kmp.esemenyek.begin(), f.kmp.esemenyek.end(),
        [](const Magyarazat& e) { return e.fajta == Esemeny::Eltol && e.J == 3 && e.T == 3; }));
  }
  {
    // The lower search's shifts: by the entry when it passes the characters
    // compared, else to the next end.
    const Futas f("bm_szabalyok");
    int elso = 0, masodik = 0;
    for (const Magyarazat& e : f.bm.esemenyek) {
      if (e.fajta != Esemeny::Eltol) continue;
      const std::int32_t hasonlitott = f.m() - e.j + 1;
      if (e.T > hasonlitott && e.K == e.P + e.T && e.K > e.e + 1) ++elso;
      if (e.T <= hasonlitott && e.K == e.e + 1) ++masodik;
    }
    EXPECT_GE(elso, 1);
    EXPECT_GE(masodik, 1);
  }
  {
    const Futas f("ekezetek");  // "Tűrő, árvíz" before it: one byte a letter
    EXPECT_EQ(f.kmp.talalatok, (Talalatok{{12, 4}}));
  }
  {
    const Futas f("hosszu_minta");  // no alignment fits: no step
    EXPECT_EQ(f.kmp.lepesek + f.bm.lepesek, 0);
    EXPECT_EQ(f.kmp.Db() + f.bm.Db(), 0);
  }
}

TEST(Peldak, BestAndWorstCases) {
  {
    const Futas f("kmp_legjobb");  // one comparison an alignment
    EXPECT_EQ(f.kmp.Db(), f.n() - f.m() + 1);
    EXPECT_EQ(f.kmp.Db(Esemeny::Egyezik), 0);
  }
  {
    const Futas f("kmp_legrosszabb");
    for (std::int32_t j = 1; j <= f.m(); ++j) EXPECT_EQ(f.kmp.a.KMPTabla[std::size_t(j)], 1);
    EXPECT_GE(f.kmp.Db(), 3 * f.n());
    EXPECT_GE(f.kmp.Db(), 5 * f.bm.Db());
  }
  {
    const Futas f("bm_legjobb");  // every step skips the whole pattern
    EXPECT_EQ(f.bm.Db(), f.n() / f.m());
    EXPECT_EQ(f.bm.Db(Esemeny::Atlep), f.bm.Db());
    EXPECT_EQ(f.kmp.Db(), f.n() - f.m() + 1);
  }
  {
    const Futas f("bm_legrosszabb");  // m comparisons at every end
    EXPECT_EQ(f.bm.Db(), f.m() * (f.n() - f.m() + 1));
    EXPECT_LE(3 * f.kmp.Db(), f.bm.Db());
  }
  {
    const Futas f("messzi_ugras");
    ASSERT_EQ(f.bm.talalatok.size(), 1u);
    int messzire = 0;
    for (const Magyarazat& e : f.bm.esemenyek)
      messzire += e.fajta == Esemeny::Atlep && e.T == f.m();
    EXPECT_GE(messzire, 8);
    EXPECT_LE(4 * f.bm.elsoParancs, f.kmp.elsoParancs);
  }
}

TEST(Peldak, LongerTexts) {
  for (const auto& [azonosito, db] : {std::pair{"konyvtar", 6u}, std::pair{"to", 4u}}) {
    SCOPED_TRACE(azonosito);
    const Futas f(azonosito);
    EXPECT_EQ(f.kmp.talalatok.size(), db);
    EXPECT_EQ(f.kmp.talalatok, f.bm.talalatok);
    // One of them across a hyphenated break.
    EXPECT_EQ(std::count_if(f.kmp.talalatok.begin(), f.kmp.talalatok.end(),
                            [&](const auto& t) { return t.second == f.m() + 3; }),
              1);
    EXPECT_GT(f.n(), 600);
  }
}

}  // namespace
}  // namespace szk

namespace szk {
namespace {

// The two lessons with slides: every slide stops where its texts say, and
// every answer, given or worked out, is the search's own.
TEST(Peldak, SlidesStopWhereTheirTextsSay) {
  struct Vart {
    std::int64_t hasonlitas;
    Esemeny lepes;  // the stop's step (Vege: none)
    std::optional<std::int64_t> valasz;  // the answer the search gives
  };
  const auto tabla3 = [] {
    KeresesiAllapot a;
    KMPTablaKeszit(a, "abcab");
    return std::int64_t{a.KMPTabla[3]};
  };
  struct Eset {
    const char* azonosito;
    std::vector<Vart> diak;
  };
  const Eset esetek[] = {
      {"kmp_diak",
       {{0, Esemeny::Illeszt, tabla3()},
        {0, Esemeny::Illeszt, 1},
        {3, Esemeny::Egyezik, 2},   // the pattern's 3rd character fails next: choice 2
        {4, Esemeny::Illeszt, 5},   // the new start
        {10, Esemeny::Illeszt, 10}}},  // the end: no step to check
      {"bm_diak",
       {{1, Esemeny::Atlep, 7},
        {5, Esemeny::Elter, 2},
        {13, Esemeny::Elter, 2},
        {21, Esemeny::Illeszt, 21}}},  // the end
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.azonosito);
    const Lecke l = PeldaLecke(Keres(e.azonosito));
    ASSERT_EQ(l.diak.size(), e.diak.size());
    EXPECT_EQ(LeckeBol(LeckeJson(l), QStringLiteral("pelda")), l);
    for (std::size_t i = 0; i < l.diak.size(); ++i) {
      SCOPED_TRACE(i + 1);
      const Dia& d = l.diak[i];
      const Vart& v = e.diak[i];
      EXPECT_FALSE(d.cim.isEmpty());
      EXPECT_FALSE(d.megjegyzes.isEmpty());
      EXPECT_FALSE(d.tanari.isEmpty());
      ASSERT_TRUE(d.kerdes);
      const DiaAllas a = DiaMegallas(d.futas, l.minta, d.futas.kereses == Panel::KMP ? l.kmp : l.bm);
      EXPECT_EQ(a.hasonlitas, v.hasonlitas);
      EXPECT_EQ(a.vegen, d.futas.amig == DiaAmig::Vege);
      if (!a.vegen) {
        ASSERT_TRUE(a.magyarazat);
        EXPECT_EQ(a.magyarazat->fajta, v.lepes);
      }
      const DiaKerdes& k = *d.kerdes;
      switch (k.valaszFajta) {
        case DiaKerdes::Valasz::Hasonlitasszam:
          EXPECT_EQ(a.hasonlitas, v.valasz);
          break;
        case DiaKerdes::Valasz::Kovetkezo:
          EXPECT_EQ(a.kovetkezo, v.valasz);
          break;
        case DiaKerdes::Valasz::Eltolas:
          EXPECT_EQ(a.eltolas, v.valasz);
          break;
        case DiaKerdes::Valasz::Szam:
          EXPECT_EQ(k.valasz, v.valasz);
          if (k.fajta == DiaKerdes::Fajta::Valasztas) {
            EXPECT_LE(k.valasz, std::int64_t(k.lehetosegek.size()));
          }
      }
    }
  }
  // The stops the fixed answers speak of: the upper lesson's 4th slide
  // stands on the alignment that starts at its answer, the lower one's 3rd
  // on a character whose entry is 0 (so it moves on by one).
  const Lecke kmp = PeldaLecke(Keres("kmp_diak"));
  EXPECT_EQ(DiaMegallas(kmp.diak[3].futas, kmp.minta, kmp.kmp).magyarazat->K, kmp.diak[3].kerdes->valasz);
  const Lecke bm = PeldaLecke(Keres("bm_diak"));
  const DiaAllas a = DiaMegallas(bm.diak[2].futas, bm.minta, bm.bm);
  KeresesiAllapot t;
  BMTablaKeszit(t, bm.minta);
  EXPECT_EQ(t.BMTabla[std::size_t(a.magyarazat->X)], 0);
  EXPECT_EQ(a.eltolas, 1);
}

}  // namespace
}  // namespace szk
