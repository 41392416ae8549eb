#include "ablak/kijelzes.h"

#include <QLineEdit>
#include <QPushButton>

#include "ablak/diak/diavetito.h"
#include "ablak/feladatok/vegrehajtas.h"
#include "ablak/hoterkep/hoterkepezo.h"
#include "ablak/lepkedes/tablaepito.h"
#include "ablak/mezok/memo.h"
#include "ablak/mezok/tablacimke.h"
#include "ablak/reszek.h"
#include "szovegbe/kodlap.h"

namespace szk {

std::string Kijelzes::Minta() {
  r_.Leptetes().HaZarul();
  // Every command starts here: a question still open belongs to a command
  // this one overtakes.
  r_.kerdezo->ParancsKezdodik();
  return MintaBajtok(minta_->text()).toStdString();
}

Pillanatkep Kijelzes::Szoveg(Panel panel) { return r_.Sor(panel).mm->Szoveg(); }

void Kijelzes::Kijelol(Panel panel, std::int32_t start, std::int32_t hossz) {
  r_.Leptetes().HaZarul();
  r_.Sor(panel).mm->Kijelol(start, hossz);
}

void Kijelzes::Kesleltet(int n) {
  r_.Hoterkepe().Kesleltet([&] { r_.Leptetes().Kesleltet(n); });
}

void Kijelzes::Felirat(Panel panel, std::int32_t db) {
  r_.Leptetes().HaZarul();
  r_.Sor(panel).Felirat(db);
}

void Kijelzes::TablaEpult(Panel panel, const std::string& minta) {
  Lepteto& l = r_.Leptetes();
  l.HaZarul();
  r_.Sor(panel).TablaEpult(minta, r_.Allapot());
  r_.Hoterkepe().TablaEpult(panel);
  // The entries asked, when tables are filled; during the build, when it
  // is shown step by step.
  if (!r_.Tablaepites().Be() && !(r_.diak && r_.diak->Ugras())) r_.kerdezo->TablaEpult(panel, minta);
  l.HaZarul();
  r_.Tablaepites().Epult(panel, minta);
  l.HaZarul();
}

void Kijelzes::Eltolas(Panel panel, int bejegyzes) {
  r_.Leptetes().HaZarul();
  r_.Sor(panel).Eltolas(bejegyzes);
}

void Kijelzes::Magyaraz(Panel panel, const Magyarazat& m) {
  r_.Leptetes().HaZarul();
  r_.Hoterkepe().Magyaraz(panel, m);
  // A slide on its way to its stop asks nothing.
  if ((m.fajta == Esemeny::Eltol || m.fajta == Esemeny::Atlep) && !(r_.diak && r_.diak->Ugras()))
    r_.kerdezo->Eltolas(panel, m);
  r_.Leptetes().HaZarul();  // the window may have closed during the question
}

void Kijelzes::Parancs(Panel p, bool indit) {
  Vegrehajto::Figyelo figyelo(*r_.vegrehajto, r_.Naplo(), r_.Allapot(), p, indit);
  // In front: the slides' count of steps, and a slide's stop.
  Diavetito::Figyelo dia(*r_.diak, p, indit, figyelo);
  indit ? r_.Sor(p).Keress(r_.Allapot(), dia) : r_.Sor(p).Tovabb(r_.Allapot(), dia);
}

void Kijelzes::MintaValtozott() {
  for (Panel p : {Panel::KMP, Panel::BM}) r_.Sor(p).btTovabb->setEnabled(false);
  for (Panel p : {Panel::KMP, Panel::BM}) r_.Sor(p).tablaCimke->MintaValtozott();
}

void Kijelzes::PanelValtozott(Panel p) {
  r_.Sor(p).btTovabb->setEnabled(false);
  r_.Sor(p).SzovegValtozott();
  r_.kerdezo->SzovegValtozott(p);
  r_.vegrehajto->SzovegValtozott(p);
  r_.Visszajatszas().Torol(p);
  r_.Tablaepites().Torol(p);
  r_.Hoterkepe().Torol(p);
}

void Kijelzes::Panelekbe(std::string bajtok, std::optional<std::string> bm) {
  Memo* felso = r_.Sor(Panel::KMP).mm;
  Memo* also = r_.Sor(Panel::BM).mm;
  // No events between the two panes: nothing sees one new and one old.
  if (bm && *bm != bajtok) {
    felso->SzovegBeallit(std::move(bajtok));
    also->SzovegBeallit(std::move(*bm));
  } else {
    felso->SzovegBeallit(std::move(bajtok), also);
  }
  for (Panel p : {Panel::KMP, Panel::BM}) PanelValtozott(p);
}

void Kijelzes::Leall() {
  if (r_.Leptetes().Kilepes()) return;
  r_.kerdezo->Befejez();
  r_.vegrehajto->Befejez();
  r_.Leptetes().Kilep();
}

}  // namespace szk
