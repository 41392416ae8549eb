/*
 * Builds one row of the main window, the upper KMP row or the lower BM row, from a fixed plan that
 * gives each row its object names, tops, texts, search functions and table reader. The constructor
 * places the name label, comparison counter, text pane, the two buttons and the table label, then
 * wraps the table label in a TablaCimke. Keress and Tovabb run the row's plan function inside
 * Vedett and then call Eltolas with kNincsKiemeles; TablaEpult hands the built table's entries to
 * the label, and Felirat refreshes the counter.
 */
#include "ablak/panelsor.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

#include "ablak/alkalmazas.h"
#include "ablak/betuk.h"
#include "ablak/elemek.h"
#include "ablak/lepteto.h"
#include "ablak/memo.h"
#include "kereses/bm.h"
#include "kereses/kmp.h"
#include "naplo/naplo.h"

namespace szk {
namespace {

// The window's texts, in its own translation context.
struct Ablak {
  // The same context the QT_TRANSLATE_NOOP texts in kTervek are marked with, so Ablak::tr finds
  // their translations.
  Q_DECLARE_TR_FUNCTIONS(szk::TfmTalalo)
};

// What makes a row the upper or the lower one.
struct Terv {
  const char *nev, *hasDb, *memo, *gombKeress, *gombTovabb, *tabla;  // object names
  int felso;       // the name label's and the pane's top
  int gombFelso;   // "Keress!"'s top; "Tovább!" is 70 below
  const char *cim, *cimSugo, *keressSugo, *memoNev, *tablaNev, *tovabbLeiras;
  // The row's search start and continuation; their bool results are not used in this file.
  bool (*keress)(KeresesiAllapot&, Kijelzo&);
  bool (*tovabb)(KeresesiAllapot&, Kijelzo&);
  // The table's entries for a pattern of m characters.
  std::vector<std::uint16_t> (*ertekek)(const KeresesiAllapot&, std::size_t m);
};

// Index 0 is the KMP row and 1 the BM row, as TerveA picks them.
const Terv kTervek[2] = {
    {"lbKMP", "lbHasDbKMP", "mmKMP", "btKeressKMP", "btTovabbKMP", "lbTablaKMP", 100, 140,
     QT_TRANSLATE_NOOP("szk::TfmTalalo", "KMP:"),
     QT_TRANSLATE_NOOP("szk::TfmTalalo", "Knuth-Morris-Pratt"),
     QT_TRANSLATE_NOOP("szk::TfmTalalo", "Knuth-Morris-Pratt kereső algoritmusa"),
     QT_TRANSLATE_NOOP("szk::TfmTalalo", "KMP szöveg"),
     QT_TRANSLATE_NOOP("szk::TfmTalalo", "KMP eltolási tábla"),
     QT_TRANSLATE_NOOP("szk::TfmTalalo", "A KMP keresés folytatása"), &KeressKMP, &TovabbKMP,
     [](const KeresesiAllapot& a, std::size_t m) {  // entries 1..m, by pattern position
       // Entry 0 is skipped, so for m = 3 the result is entries 1, 2 and 3; KMPTabla must hold at
       // least m + 1 entries.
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
       // The whole table is copied whatever m is, since the label reads it by character code.
       return std::vector<std::uint16_t>(a.BMTabla.begin(), a.BMTabla.end());
     }},
};

// Any panel other than KMP gets the BM plan.
const Terv& TerveA(Panel p) { return kTervek[p == Panel::KMP ? 0 : 1]; }

}  // namespace

PanelSor::PanelSor(QWidget* ablak, Panel p, const Lepteto& lepteto)
    : QObject(ablak), panel(p), lepteto_(lepteto) {
  const Terv& t = TerveA(p);
  // Designed 100 % coordinates: the counter and table label sit 30 above the pane's top, so at 70
  // for KMP and 310 for BM.
  lbNev = Cimke(ablak, t.nev, Ablak::tr(t.cim), 10, t.felso, 50, 20);
  lbHasDb = Cimke(ablak, t.hasDb, Ablak::tr("Hasonlításszám:"), 100, t.felso - 30, 180, 20);
  mm = new Memo(ablak);
  mm->setObjectName(QString::fromLatin1(t.memo));
  mm->setGeometry(70, t.felso, 570, 200);
  btKeress = Gomb(ablak, t.gombKeress, Ablak::tr("Keress!"), 10, t.gombFelso, 50, 50);
  btTovabb = Gomb(ablak, t.gombTovabb, Ablak::tr("Tovább!"), 10, t.gombFelso + 70, 50, 50);
  // It is enabled only in Keress, once the row's search has run.
  btTovabb->setEnabled(false);
  lbTabla = Cimke(ablak, t.tabla, QString(), 290, t.felso - 30, 350, 20);

  // Fonts: the designed faces and pixel heights, or their installed stand-ins.
  lbNev->setFont(Betu(QStringLiteral("Book Antiqua"), 16, true));
  for (QLabel* l : {lbHasDb, lbTabla}) l->setFont(Betu(QStringLiteral("Book Antiqua"), 16));
  mm->setFont(Betu(QStringLiteral("Courier New"), 13));
  // Called after the fonts are set, so it works with the labels' final fonts.
  for (QLabel* l : {lbNev, lbHasDb}) Meretez(l, l->width(), l->height());

  lbNev->setToolTip(Ablak::tr(t.cimSugo));
  mm->setToolTip(Ablak::tr("A szöveg, amiben keres. Elválasztást is alkalmazhat."));
  btKeress->setToolTip(Ablak::tr(t.keressSugo));
  mm->setAccessibleName(Ablak::tr(t.memoNev));
  lbTabla->setAccessibleName(Ablak::tr(t.tablaNev));
  // Made once lbTabla has its font and accessible name.
  tablaCimke = new TablaCimke(lbTabla, p);
  btTovabb->setAccessibleDescription(Ablak::tr(t.tovabbLeiras));
}

void PanelSor::Keress(KeresesiAllapot& a, Kijelzo& kijelzo) {
  Vedett([&] {
    TerveA(panel).keress(a, kijelzo);
    btTovabb->setEnabled(true);
  });
  // Outside Vedett, so it runs however the search block ended.
  Eltolas(kNincsKiemeles);
}

void PanelSor::Tovabb(KeresesiAllapot& a, Kijelzo& kijelzo) {
  Vedett([&] { TerveA(panel).tovabb(a, kijelzo); });
  Eltolas(kNincsKiemeles);
}

void PanelSor::Felirat(std::int32_t db) {
  lbHasDb->setText(Ablak::tr("Hasonlításszám: %1").arg(db));
  // The counter gets its designed 180 by 20 again after each text change.
  Meretez(lbHasDb, 180, 20);
}

void PanelSor::TablaEpult(const std::string& minta, const KeresesiAllapot& a) {
  // Only the KMP plan uses the size: for a three-character pattern it passes entries 1 to 3.
  tablaCimke->Epult(minta, TerveA(panel).ertekek(a, minta.size()));
}

void PanelSor::Eltolas(int kiemelt) {
  if (!lepteto_.Kilepes()) tablaCimke->Kiemel(kiemelt);  // nobody to see it otherwise
}

}  // namespace szk
