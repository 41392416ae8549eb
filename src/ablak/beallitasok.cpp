/*
 * Restores the window's remembered settings from a BeallitasTar and saves them back into it, each
 * under one of the keys below. BeallitasVisszaallit applies a key only when it is present, true,
 * or within its range, with numeric keys going through Szam. BeallitasMent writes the current
 * state and syncs the file. Folders and the student are written only when non-empty, so an empty
 * value there leaves the stored one in place. The result folder is written and restored every
 * time.
 */
#include "ablak/beallitasok.h"

#include <QComboBox>
#include <QPushButton>
#include <QSlider>
#include <QStandardPaths>
#include <optional>

#include "ablak/anyag/betolto.h"
#include "ablak/feladatok/kerdezo.h"
#include "ablak/anyag/leckegomb.h"
#include "ablak/eredmenyek/eredmenynaplo.h"
#include "ablak/alap/lepteto.h"
#include "ablak/magyarazat/magyarazatgomb.h"
#include "ablak/terem/nagyitasvezerlo.h"
#include "ablak/alap/nagyito.h"
#include "ablak/lepkedes/tablaepito.h"
#include "ablak/reszek.h"
#include "szovegbe/beallitastar.h"

namespace szk {
namespace {

// The restore and save paths share these keys; renaming one strands any value stored under the old
// name.
const QString kTempo = QStringLiteral("tempo");
const QString kMappa = QStringLiteral("mappa");
const QString kBetoltesMappa = QStringLiteral("betoltesMappa");
const QString kPanel = QStringLiteral("magyarazat");
const QString kNagyitas = QStringLiteral("nagyitas");
const QString kKerdez = QStringLiteral("kerdez");
const QString kGyakorisag = QStringLiteral("gyakorisag");
const QString kTablaepites = QStringLiteral("tablaepites");
const QString kTanuloNev = QStringLiteral("tanuloNev");
const QString kTanuloAzonosito = QStringLiteral("tanuloAzonosito");
const QString kEredmenyMappa = QStringLiteral("eredmenyMappa");

// The whole number `kulcs` holds within [tol, ig], if it does: read as
// 64 bits, so that a value out of int's range is out of range, not wrapped.
std::optional<int> Szam(const BeallitasTar& s, const QString& kulcs, int tol, int ig) {
  bool jo = false;
  // Example: "  42 " trims and parses to 42; "3000000000" parses as 64 bits and fails the range
  // check instead of wrapping to a negative int; "abc" sets jo false.
  const qlonglong n = s.value(kulcs).toString().trimmed().toLongLong(&jo);
  if (!jo || n < tol || n > ig) return std::nullopt;
  return int(n);
}

}  // namespace

QString BeallitasFajl() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/szovegkeresesek/szovegkereses.conf");
}

void BeallitasVisszaallit(Reszek& ablak, const BeallitasTar& s) {
  QSlider* tempo = ablak.Leptetes().tbTempo;
  // The tempo is bounded by the slider's own minimum and maximum.
  if (const auto n = Szam(s, kTempo, tempo->minimum(), tempo->maximum())) tempo->setValue(*n);
  if (s.contains(kMappa)) ablak.Leckezes().MappaBeallit(s.value(kMappa).toString());
  if (s.contains(kBetoltesMappa)) ablak.Betoltes().MappaBeallit(s.value(kBetoltesMappa).toString());
  // 1..3 matches the combo index + 1 that BeallitasMent writes.
  if (const auto n = Szam(s, kGyakorisag, 1, 3)) ablak.kerdezo->Gyakorisag(*n);
  // These flags only ever switch a part on: false or missing leaves its default untouched.
  if (s.value(kKerdez).toBool()) ablak.kerdezo->btKerdez->setChecked(true);
  if (s.value(kPanel).toBool()) ablak.Magyarazas().btMagyarazat->setChecked(true);
  if (s.value(kTablaepites).toBool()) ablak.Tablaepites().Bekapcsol(true);
  if (const auto n = Szam(s, kNagyitas, Nagyito::kLegkisebb, Nagyito::kLegnagyobb))
    ablak.Nagyitas().Beallit(*n);
  // The student is restored only with an id; the name comes along even if it is empty.
  if (!s.value(kTanuloAzonosito).toString().isEmpty())
    ablak.Eredmenyek().TanuloBeallit({s.value(kTanuloNev).toString(), s.value(kTanuloAzonosito).toString()});
  // Set even when the key is missing, in which case it gets an empty string.
  ablak.Eredmenyek().MappaBeallit(s.value(kEredmenyMappa).toString());
}

bool BeallitasMent(Reszek& w, BeallitasTar& s) {
  s.setValue(kTempo, w.Leptetes().tbTempo->value());
  if (!w.Leckezes().Mappa().isEmpty()) s.setValue(kMappa, w.Leckezes().Mappa());
  if (!w.Betoltes().Mappa().isEmpty()) s.setValue(kBetoltesMappa, w.Betoltes().Mappa());
  s.setValue(kPanel, w.Magyarazas().btMagyarazat->isChecked());
  s.setValue(kTablaepites, w.Tablaepites().Be());
  s.setValue(kNagyitas, w.Nagyitas().Szazalek());
  s.setValue(kKerdez, w.kerdezo->Be());
  // Stored as index + 1, so index 0..2 reads back within Szam's 1..3.
  s.setValue(kGyakorisag, w.kerdezo->cbGyakorisag->currentIndex() + 1);
  // Without an id nothing is written, and a student saved earlier stays in the file.
  if (!w.Eredmenyek().tanulo().azonosito.isEmpty()) {
    s.setValue(kTanuloNev, w.Eredmenyek().tanulo().nev);
    s.setValue(kTanuloAzonosito, w.Eredmenyek().tanulo().azonosito);
  }
  s.setValue(kEredmenyMappa, w.Eredmenyek().Mappa());
  return s.sync();
}

}  // namespace szk
