#include "ablak/mezok/panelsor.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

#include "ablak/alap/alkalmazas.h"
#include "ablak/alap/betuk.h"
#include "ablak/alap/elemek.h"
#include "ablak/alap/lepteto.h"
#include "ablak/mezok/memo.h"
#include "kereses/bm.h"
#include "kereses/kmp.h"
#include "naplo/naplo.h"

namespace szk {
namespace {

// The window's texts, in its own translation context.
struct Ablak {
  Q_DECLARE_TR_FUNCTIONS(szk::TfmTalalo)
};

// What makes a row the upper or the lower one.
struct Terv {
  const char *nev, *hasDb, *memo, *gombKeress, *gombTovabb, *tabla;  // object names
  int felso;       // the name label's and the pane's top
  int gombFelso;   // "Keress!"'s top; "Tovább!" is 70 below
  const char *cim, *cimSugo, *keressSugo, *memoNev, *tablaNev, *tovabbLeiras;
  bool (*keress)(KeresesiAllapot&, Kijelzo&);
  bool (*tovabb)(KeresesiAllapot&, Kijelzo&);
  // The table's entries for a pattern of m characters.
  std::vector<std::uint16_t> (*ertekek)(const KeresesiAllapot&, std::size_t m);
};

const Terv kTervek[2] = {
    {"lbKMP", "lbHasDbKMP", "mmKMP", "btKeressKMP", "btTovabbKMP", "lbTablaKMP", 100, 140,
     QT_TRANSLATE_NOOP("szk::TfmTalalo", "KMP:"),
     QT_TRANSLATE_NOOP("szk::TfmTalalo", "Knuth-Morris-Pratt"),
     QT_TRANSLATE_NOOP("szk::TfmTalalo", "Knuth-Morris-Pratt kereső algoritmusa"),
     QT_TRANSLATE_NOOP("szk::TfmTalalo", "KMP szöveg"),
     QT_TRANSLATE_NOOP("szk::TfmTalalo", "KMP eltolási tábla"),
     QT_TRANSLATE_NOOP("szk::TfmTalalo", "A KMP keresés folytatása"), &KeressKMP, &TovabbKMP,
     [](const KeresesiAllapot& a, std::size_t m) {  // entries 1..m, by pattern position
       return std::vector<std::uint16_t>(a.KMPTabla.begin() + 1, a.KMPTabla.begin() + 1 + m);
     }},
    {"lbBM", "lbHasDbBM", "mmBM", "btKeressBM", "btTovabbBM", "lbTablaBM", 340, 390,
     QT_TRANSLATE_NOOP("szk::TfmTalalo", "BM:"),
     QT_TRANSLATE_NOOP("szk::TfmTalalo", "Boyer-Moore"),
     QT_TRANSLATE_NOOP("szk::TfmTalalo", "Boyer-Moore kereső algoritmusa"),
     QT_TRANSLATE_NOOP("szk::TfmTalalo", "BM szöveg"),
     QT_TRANSLATE_NOOP("szk::TfmTalalo", "BM eltolási tábla"),
     QT_TRANSLATE_NOOP("szk::TfmTalalo", "A Boyer-Moore keresés folytatása"), &KeressBM,
     &TovabbBM,
     [](const KeresesiAllapot& a, std::size_t) {  // every character code's
       return std::vector<std::uint16_t>(a.BMTabla.begin(), a.BMTabla.end());
     }},
};

const Terv& TerveA(Panel p) { return kTervek[p == Panel::KMP ? 0 : 1]; }

}  // namespace

PanelSor::PanelSor(QWidget* ablak, Panel p, Lepteto& lepteto)
    : QObject(ablak), panel(p), lepteto_(lepteto) {
  const Terv& t = TerveA(p);
  lbNev = Cimke(ablak, t.nev, Ablak::tr(t.cim), 10, t.felso, 50, 20);
  lbHasDb = Cimke(ablak, t.hasDb, Ablak::tr("Hasonlításszám:"), 100, t.felso - 30, 180, 20);
  mm = new Memo(ablak);
  mm->setObjectName(QString::fromLatin1(t.memo));
  mm->setGeometry(70, t.felso, 570, 200);
  btKeress = Gomb(ablak, t.gombKeress, Ablak::tr("Keress!"), 10, t.gombFelso, 50, 50);
  btTovabb = Gomb(ablak, t.gombTovabb, Ablak::tr("Tovább!"), 10, t.gombFelso + 70, 50, 50);
  btTovabb->setEnabled(false);
  lbTabla = Cimke(ablak, t.tabla, QString(), 290, t.felso - 30, 350, 20);

  // Fonts: the designed faces and pixel heights, or their installed stand-ins.
  lbNev->setFont(Betu(QStringLiteral("Book Antiqua"), 16, true));
  for (QLabel* l : {lbHasDb, lbTabla}) l->setFont(Betu(QStringLiteral("Book Antiqua"), 16));
  mm->setFont(Betu(QStringLiteral("Courier New"), 13));
  for (QLabel* l : {lbNev, lbHasDb}) Meretez(l, l->width(), l->height());

  lbNev->setToolTip(Ablak::tr(t.cimSugo));
  mm->setToolTip(Ablak::tr("A szöveg, amiben keres. Elválasztást is alkalmazhat."));
  btKeress->setToolTip(Ablak::tr(t.keressSugo));
  mm->setAccessibleName(Ablak::tr(t.memoNev));
  lbTabla->setAccessibleName(Ablak::tr(t.tablaNev));
  tablaCimke = new TablaCimke(lbTabla, p);
  btTovabb->setAccessibleDescription(Ablak::tr(t.tovabbLeiras));
}

namespace {

// Thrown at the next step of a command whose text changed.
struct Elavult {};

}  // namespace

// Stands between one command and the display: once the pane's text has
// changed, the command's next hook on its pane throws Elavult before
// anything reaches the step record or the pane, and its pause ends at once.
class PanelSor::Orzo : public Kijelzo {
 public:
  Orzo(PanelSor& sor, Kijelzo& tovabb)
      : sor_(sor), tovabb_(tovabb), nemzedek_(sor.nemzedek_), sorszam_(++sor.parancsok_) {
    sor_.futok_.push_back(&parancs_);
  }
  ~Orzo() override { std::erase(sor_.futok_, &parancs_); }

  // The command ended by Elavult: its closing caption, with the count made
  // so far, which also closes it in the step record. Whether no command of
  // the row started since, so that the row is still this one's to mark.
  bool Lezar(const KeresesiAllapot& a) {
    tovabb_.Felirat(sor_.panel, sor_.panel == Panel::KMP ? a.HasDbKMP : a.HasDbBM);
    return sor_.parancsok_ == sorszam_;
  }

  std::string Minta() override { return tovabb_.Minta(); }
  Pillanatkep Szoveg(Panel p) override {
    Ellenoriz(p);
    return tovabb_.Szoveg(p);
  }
  void Kijelol(Panel p, std::int32_t start, std::int32_t hossz) override {
    Ellenoriz(p);
    tovabb_.Kijelol(p, start, hossz);
  }
  void Kesleltet(int n) override {
    struct Vissza {
      Lepteto& l;
      Lepteto::Parancs* elozo;
      ~Vissza() { l.Sajat(elozo); }
    } vissza{sor_.lepteto_, sor_.lepteto_.Sajat(&parancs_)};
    tovabb_.Kesleltet(n);
    Ellenoriz(sor_.panel);
  }
  void Felirat(Panel p, std::int32_t db) override {
    Ellenoriz(p);
    tovabb_.Felirat(p, db);
  }
  void TablaEpult(Panel p, const std::string& minta) override {
    Ellenoriz(p);
    tovabb_.TablaEpult(p, minta);
  }
  void Eltolas(Panel p, int bejegyzes) override {
    Ellenoriz(p);
    tovabb_.Eltolas(p, bejegyzes);
  }
  void Magyaraz(Panel p, const Magyarazat& m) override {
    Ellenoriz(p);
    tovabb_.Magyaraz(p, m);
    Ellenoriz(p);  // a question may have waited meanwhile
  }

 private:
  void Ellenoriz(Panel p) const {
    if (p == sor_.panel && sor_.nemzedek_ != nemzedek_) throw Elavult{};
  }

  PanelSor& sor_;
  Kijelzo& tovabb_;
  const std::uint64_t nemzedek_, sorszam_;
  Lepteto::Parancs parancs_;
};

void PanelSor::Keress(KeresesiAllapot& a, Kijelzo& kijelzo) {
  Futtat(TerveA(panel).keress, true, a, kijelzo);
}

void PanelSor::Tovabb(KeresesiAllapot& a, Kijelzo& kijelzo) {
  Futtat(TerveA(panel).tovabb, false, a, kijelzo);
}

void PanelSor::Futtat(bool (*parancs)(KeresesiAllapot&, Kijelzo&), bool indit, KeresesiAllapot& a,
                      Kijelzo& kijelzo) {
  // Keys cannot reach a pane without the focus: its selection may show the
  // steps again.
  if (!mm->hasFocus()) mm->Elenged();
  bool leallt = false;
  Vedett([&] {
    Orzo orzo(*this, kijelzo);
    try {
      parancs(a, orzo);
      if (indit) btTovabb->setEnabled(true);
    } catch (const Elavult&) {
      leallt = orzo.Lezar(a);
    }
  });
  Eltolas(kNincsKiemeles);
  if (leallt && !lepteto_.Kilepes()) {
    // The table comes back with the next build or emphasis.
    tablaCimke->Megjegyez(Ablak::tr("A keresés leállt: a szöveg megváltozott"));
  }
}

void PanelSor::SzovegValtozott() {
  ++nemzedek_;
  for (Lepteto::Parancs* p : futok_) p->Megszakit();
}

void PanelSor::Felirat(std::int32_t db) {
  lbHasDb->setText(Ablak::tr("Hasonlításszám: %1").arg(db));
  Meretez(lbHasDb, 180, 20);
}

void PanelSor::TablaEpult(const std::string& minta, const KeresesiAllapot& a) {
  tablaCimke->Epult(minta, TerveA(panel).ertekek(a, minta.size()));
}

void PanelSor::Eltolas(int kiemelt) {
  // Nobody to see it once the window closes; a running command's steps
  // show once a frame.
  if (!lepteto_.Kilepes()) tablaCimke->Kiemel(kiemelt, !futok_.empty());
}

void PanelSor::TablaUjra() { tablaCimke->Frissit(); }

}  // namespace szk
