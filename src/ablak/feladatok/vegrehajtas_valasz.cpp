// The perform strip's answers and results: each command watched on its way
// to the step record, a step's answer checked and marked, and a command's
// end scored, its guessed count explained.
#include <QLabel>
#include <QPushButton>

#include "ablak/feladatok/belso/vegrehajtas_feladat.h"
#include "ablak/feladatok/gyakorlasszoveg.h"
#include "ablak/mezok/memo.h"
#include "ablak/mezok/valaszjel.h"
#include "ablak/feladatok/vegrehajtas.h"
#include "eredmeny/tevhitszoveg.h"
#include "gyakorlas/tevhit.h"
#include "szovegbe/nevelo.h"

#include <utility>

namespace szk {

// --- Figyelo ------------------------------------------------------------------

std::string Vegrehajto::Figyelo::Minta() {
  v_.ParancsKezdodik();  // whatever was watched is overtaken
  minta_ = tovabb_.Minta();
  return minta_;
}

Pillanatkep Vegrehajto::Figyelo::Szoveg(Panel panel) {
  Pillanatkep kep = tovabb_.Szoveg(panel);
  feladat_ = v_.Kezd(panel, a_, minta_, kep);
  v_.lepteto_.HaZarul();  // the window may have closed during the question
  return kep;
}

void Vegrehajto::Figyelo::Felirat(Panel panel, std::int32_t db) {
  tovabb_.Felirat(panel, db);
  // The first caption comes before the steps, the second closes the command.
  if (++feliratok_ == 2) v_.Zar(std::static_pointer_cast<Feladat>(feladat_), db);
}

void Vegrehajto::Figyelo::Magyaraz(Panel panel, const Magyarazat& m) {
  tovabb_.Magyaraz(panel, m);
  if (!LepesE(m.fajta) || !feladat_) return;
  kerdes_ = v_.Lepes(std::static_pointer_cast<Feladat>(feladat_), m);
}

// The step's pause shows it in the pane and the panel alike; only then is
// the next one asked, so that neither is a step behind the other.
void Vegrehajto::Figyelo::Kesleltet(int n) {
  tovabb_.Kesleltet(n);
  if (!std::exchange(kerdes_, false) || !feladat_) return;
  v_.Kovetkezo(std::static_pointer_cast<Feladat>(feladat_));
  v_.lepteto_.HaZarul();
}

// --- Answers and results ---------------------------------------------------------

// A right place lets the step happen; a wrong one or none is counted, the
// student's place and the right one are marked until the next answer, and
// the step happens just the same.
void Vegrehajto::Lezar(std::optional<std::int64_t> valasz) {
  Feladat& f = *feladat_;
  const LepesCel& c = f.lepesek[f.kovetkezo];
  // The two bytes of a CR LF are one place in the pane: a click there
  // names either.
  Memo* m = panelje_(f.panel);
  const bool jo = valasz && m->DokPozicio(*valasz) == m->DokPozicio(c.hely);
  ++f.pont.osszes;
  f.pont.jo += jo;
  f.valaszok.push_back({tr("%1. lépés").arg(f.pont.osszes), valasz ? QString::number(*valasz) : QString(),
                        QString::number(c.hely), jo, {}});
  if (jo) {
    Jelek(f.panel)->Torol();
    Kiir(tr("Jó lépés. (%1 / %2)").arg(f.pont.jo).arg(f.pont.osszes));
  } else {
    Jelek(f.panel)->Mutat(c.hely, valasz);
    const bool az = AzKell(c.hely);
    QString mi;
    if (c.lepes.fajta == Esemeny::Illeszt)
      mi = az ? tr("az illesztés az %1. karakternél kezdődik") : tr("az illesztés a %1. karakternél kezdődik");
    else if (c.lepes.fajta == Esemeny::Atlep)
      mi = az ? tr("az átlépés az %1. karaktert olvassa") : tr("az átlépés a %1. karaktert olvassa");
    else
      mi = az ? tr("a keresés az %1. karaktert hasonlítja") : tr("a keresés a %1. karaktert hasonlítja");
    Kiir((valasz ? tr("Nem jó: %1.") : tr("A helyes lépés: %1.")).arg(mi.arg(c.hely)) +
         (valasz ? QLatin1Char(' ') + tr("(✗: az Ön válasza, ✓: a helyes hely.)") : QString()));
  }
  nyitott_ = false;
  if (f.varas) f.varas->Enged();
}

void Vegrehajto::Zar(const std::shared_ptr<Feladat>& f, std::int32_t db) {
  if (!f || f != feladat_) return;
  feladat_.reset();
  const Panel panel = f->panel;
  const QString nev = panel == Panel::KMP ? QStringLiteral("KMP") : QStringLiteral("BM");
  QStringList sorok;
  if (f->pont.osszes > 0) {
    utolso_ = f->pont;
    LepesPont& p = vegre_[Index(panel)];
    p.jo += f->pont.jo;
    p.osszes += f->pont.osszes;
    sorok << tr("%1 – Jó lépések: %2 / %3").arg(nev).arg(f->pont.jo).arg(f->pont.osszes);
    // The steps the student missed the program made right.
    emit probalkozas({FeladatFajta::Vegrehajtas, panel, f->pont.jo, f->pont.osszes,
                      f->pont.osszes - f->pont.jo, double(f->ido.elapsed()) / 1000, f->valaszok});
    if (f->levagva)
      sorok << tr("(A gyakorlat csak az első %1 lépést kérdezte.)").arg(kLegfeljebb);
  }
  if (f->tipp) {
    // Checked against the counter itself; the parts say how it came about.
    SzamlalasEredmeny e = Szamlalas(f->reszek, 0, *f->tipp);
    e.valodi = std::int64_t{db} - f->kezdet;
    e.helyes = *f->tipp == e.valodi;
    // The parts come from this command run alone: they are named after it.
    for (Illesztes& i : e.reszek) i.parancs = f->parancs;
    const QString tevhit = e.helyes ? QString() : QString::fromLatin1(Nev(SzamlalasTevhit(panel, e, *f->tipp)));
    emit probalkozas({FeladatFajta::Tipp, panel, e.helyes ? 1 : 0, 1, 0, double(f->ido.elapsed()) / 1000,
                      {{tr("A parancs hasonlításszáma"), QString::number(*f->tipp), QString::number(e.valodi),
                        e.helyes, tevhit}}});
    constexpr std::size_t kSorok = 8;
    if (e.reszek.size() > kSorok) {
      e.reszek.resize(kSorok);
      e.csonka = true;
    }
    LepesPont& p = szaml_[Index(panel)];
    ++p.osszes;
    p.jo += e.helyes;
    sorok << nev + QStringLiteral(" – ") + SzamlalasSzoveg(e, *f->tipp, panel == Panel::KMP);
    if (!tevhit.isEmpty()) sorok << TevhitVisszajelzes(tevhit);
  }
  utolsoPanel_ = panel;
  btVisszajatszas->setEnabled(bool(visszajatszas));
  Kiir(sorok.join(u'\n'));
  PontotMutat();
  emit pontValtozott();
  emit parancsVege();
}

}  // namespace szk
