/*
 * Shows a folder of students' result files merged into one view: a table with each student's
 * percentage per kind and overall, a bar chart of the class average per kind, the misconceptions
 * ranked by how many students showed them, and the files that could not be read. Megnyit stores
 * the folder and calls Frissites, which merges it again into o_ and calls Mutat. Mutat rebuilds
 * every widget from o_ and mappa_ alone. When set, the hooks mappaHelyett, mentesHelyett and
 * hibaHelyett take the place of the folder dialog, the save dialog and the message box.
 */
#include "ablak/eredmenyek/osztalyablak.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "ablak/kiserlet/kiserlet_modul.h"
#include "eredmeny/iras.h"
#include "eredmeny/tevhitszoveg.h"

namespace szk {
namespace {

// The kinds as the window names them, in the merge's column order.
QString FajtaNeve(FeladatFajta f) {
  switch (f) {
    case FeladatFajta::Kerdez: return OsztalyAblak::tr("Kérdez");
    case FeladatFajta::Tabla: return OsztalyAblak::tr("Tábla");
    case FeladatFajta::Vegrehajtas: return OsztalyAblak::tr("Végrehajtás");
    case FeladatFajta::Tipp: return OsztalyAblak::tr("Tipp");
    case FeladatFajta::Cel: return OsztalyAblak::tr("Cél");
    case FeladatFajta::Dia: return OsztalyAblak::tr("Dia");
  }
  // An empty string for any value outside the six listed kinds.
  return {};
}

// The item leaves out Qt::ItemIsEditable, so cells can be selected but not edited; the table takes
// ownership once setItem is called.
QTableWidgetItem* Elem(const QString& s, bool szam = false) {
  auto* e = new QTableWidgetItem(s);
  e->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
  if (szam) e->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return e;
}

}  // namespace

OsztalyAblak::OsztalyAblak(QWidget* szulo) : QWidget(szulo, Qt::Window) {
  setObjectName(QStringLiteral("OsztalyAblak"));
  setWindowTitle(tr("Osztály eredményei"));
  btMappa = new QPushButton(tr("&Mappa…"), this);
  btMappa->setObjectName(QStringLiteral("btOsztalyMappa"));
  lbMappa = new QLabel(this);
  lbMappa->setTextInteractionFlags(Qt::TextSelectableByMouse);
  twTanulok = new QTableWidget(this);
  twTanulok->setObjectName(QStringLiteral("twTanulok"));
  QStringList fejlec{tr("Azonosító"), tr("Név")};
  // Mutat writes kind i into column 2+i and indexes the chart by size_t(f), so the headers line up
  // only while kMindenFajta lists the kinds in index order.
  for (const FeladatFajta f : kMindenFajta) fejlec << FajtaNeve(f);
  fejlec << tr("Összesen");
  twTanulok->setColumnCount(int(fejlec.size()));
  twTanulok->setHorizontalHeaderLabels(fejlec);
  twTanulok->verticalHeader()->hide();
  twTevhitek = new QTableWidget(this);
  twTevhitek->setObjectName(QStringLiteral("twTevhitek"));
  // Mutat fills exactly these five columns, 0 to 4.
  twTevhitek->setColumnCount(5);
  twTevhitek->setHorizontalHeaderLabels(
      {tr("Gyakori tévedés"), tr("Feladat"), tr("Tanulók"), tr("Válaszok"), tr("Példa")});
  twTevhitek->verticalHeader()->hide();
  twTevhitek->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  mmHibak = new QPlainTextEdit(this);
  mmHibak->setObjectName(QStringLiteral("mmHibak"));
  mmHibak->setReadOnly(true);
  mmHibak->setMaximumHeight(60);
  btCsv = new QPushButton(tr("Moodle &CSV mentése…"), this);
  btCsv->setObjectName(QStringLiteral("btMoodleCsv"));
  btFrissites = new QPushButton(tr("&Frissítés"), this);
  btFrissites->setObjectName(QStringLiteral("btFrissites"));

  auto* racs = new QGridLayout(this);
  auto* felso = new QHBoxLayout;
  felso->addWidget(btMappa);
  felso->addWidget(lbMappa, 1);
  felso->addWidget(btFrissites);
  racs->addLayout(felso, 0, 0, 1, 2);
  racs->addWidget(twTanulok, 1, 0);
  // The chart's slot; Mutat deletes the chart and adds a new one on every call.
  diagramHely_ = new QVBoxLayout;
  racs->addLayout(diagramHely_, 1, 1);
  racs->addWidget(new QLabel(tr("Gyakori tévedések (a legtöbb tanulótól kezdve):"), this), 2, 0, 1, 2);
  racs->addWidget(twTevhitek, 3, 0, 1, 2);
  racs->addWidget(mmHibak, 4, 0, 1, 2);
  auto* also = new QHBoxLayout;
  also->addStretch(1);
  also->addWidget(btCsv);
  racs->addLayout(also, 5, 0, 1, 2);
  racs->setColumnStretch(0, 1);
  racs->setColumnStretch(1, 1);
  racs->setRowStretch(1, 3);
  racs->setRowStretch(3, 2);
  resize(980, 640);

  connect(btMappa, &QPushButton::clicked, this, [this] {
    // A hook returning nullopt and a cancelled dialog both give an empty string, which leaves the
    // current folder as it is.
    const QString m = mappaHelyett ? mappaHelyett().value_or(QString())
                                   : QFileDialog::getExistingDirectory(this, tr("Az osztály eredményfájljainak mappája"), mappa_,
                                                                       QFileDialog::DontUseNativeDialog | QFileDialog::ShowDirsOnly);
    if (!m.isEmpty()) Megnyit(m);
  });
  connect(btFrissites, &QPushButton::clicked, this, &OsztalyAblak::Frissites);
  connect(btCsv, &QPushButton::clicked, this, &OsztalyAblak::CsvMentes);
  // With no folder and an empty o_, this shows "Nincs mappa megnyitva.", empty tables and an
  // all-zero chart, and disables both the CSV and the refresh buttons.
  Mutat();
}

void OsztalyAblak::Megnyit(const QString& mappa) {
  mappa_ = mappa;
  Frissites();
}

void OsztalyAblak::Frissites() {
  // An empty folder gives an empty merge without reading anything.
  o_ = mappa_.isEmpty() ? Osszesites{} : Osszesit({mappa_});
  Mutat();
}

void OsztalyAblak::Mutat() {
  // %n picks the plural form from the number of files merged.
  lbMappa->setText(mappa_.isEmpty() ? tr("Nincs mappa megnyitva.")
                                    : tr("%1 – %n eredményfájl", nullptr, int(o_.fajlok.size())).arg(mappa_));
  twTanulok->setRowCount(int(o_.tanulok.size()));
  // Class-wide right and counted answers per kind, summed over every student, for the chart.
  std::array<std::int64_t, kFeladatFajtak> jo{}, osszes{};
  for (std::size_t r = 0; r < o_.tanulok.size(); ++r) {
    const TanuloOsszeg& t = o_.tanulok[r];
    twTanulok->setItem(int(r), 0, Elem(t.azonosito));
    twTanulok->setItem(int(r), 1, Elem(t.nev));
    std::int64_t j = 0, o = 0;
    for (std::size_t i = 0; i < kFeladatFajtak; ++i) {
      // The total is taken from the summed counts, not from the mean of the percentages: 1 of 1 in
      // one kind and 0 of 3 in another gives 1 of 4.
      twTanulok->setItem(int(r), int(2 + i), Elem(QString::fromLatin1(Szazalek(t.jo[i], t.osszes[i])), true));
      j += t.jo[i], o += t.osszes[i];
      jo[i] += t.jo[i], osszes[i] += t.osszes[i];
    }
    twTanulok->setItem(int(r), int(2 + kFeladatFajtak), Elem(QString::fromLatin1(Szazalek(j, o)), true));
  }
  twTanulok->resizeColumnsToContents();

  // The ranking: most students first, over every kind.
  std::vector<const TevhitOsszeg*> rang;
  // The pointers point into o_.tevhitek, so o_ must not change while the rows are being filled.
  for (const TevhitOsszeg& t : o_.tevhitek) rang.push_back(&t);
  // Sorted by students, most first, then by answers; stable, so full ties keep the merge's order.
  // For example (3 students, 5 answers) comes before (3, 4), which comes before (2, 10).
  std::stable_sort(rang.begin(), rang.end(), [](const TevhitOsszeg* a, const TevhitOsszeg* b) {
    return a->tanulok != b->tanulok ? a->tanulok > b->tanulok : a->db > b->db;
  });
  twTevhitek->setRowCount(int(rang.size()));
  for (std::size_t r = 0; r < rang.size(); ++r) {
    const TevhitOsszeg& t = *rang[r];
    twTevhitek->setItem(int(r), 0, Elem(TevhitMondat(t.tevhit)));
    twTevhitek->setItem(int(r), 1, Elem(FajtaNeve(t.fajta)));
    twTevhitek->setItem(int(r), 2, Elem(QString::number(t.tanulok), true));
    twTevhitek->setItem(int(r), 3, Elem(QString::number(t.db), true));
    twTevhitek->setItem(int(r), 4, Elem(tr("%1 – válasz: %2, helyes: %3")
                                            .arg(t.pelda.kerdes, t.pelda.valasz, t.pelda.helyes)));
  }
  twTevhitek->resizeColumnToContents(4);

  QStringList hibak;
  for (const EredmenyHiba& h : o_.hibak) hibak << h.uzenet();
  mmHibak->setPlainText(hibak.isEmpty() ? QString() : tr("Nem olvasható fájlok:") + u'\n' + hibak.join(u'\n'));
  // The pane is hidden when every file could be read.
  mmHibak->setVisible(!hibak.isEmpty());

  // The chart anew: a kind nobody answered stands at 0 with no bar's worth.
  QStringList nevek;
  std::vector<double> atlag;
  for (const FeladatFajta f : kMindenFajta) {
    const std::size_t i = std::size_t(f);
    nevek << FajtaNeve(f);
    // The answers are pooled over the class: 7 right of 10 counted gives 70.0, and a kind with no
    // answers gives 0.0 rather than dividing by zero.
    atlag.push_back(osszes[i] ? 100.0 * double(jo[i]) / double(osszes[i]) : 0.0);
  }
  // This is null on the first call. Deleting the widget also takes it out of diagramHely_, so only
  // one chart stays in the slot.
  delete diagram_;
  QString hiba;
  // On failure the call returns null and sets hiba; a label with that reason is shown in place of
  // the chart.
  diagram_ = OszlopDiagramKeszit(this, nevek, atlag, tr("Az osztály átlaga feladatfajtánként (%)"), hiba);
  if (!diagram_) {
    auto* l = new QLabel(hiba, this);
    l->setWordWrap(true);
    diagram_ = l;
  }
  diagram_->setMinimumSize(320, 240);
  diagramHely_->addWidget(diagram_);
  // Saving needs at least one student, and refreshing needs a folder.
  btCsv->setEnabled(!o_.tanulok.empty());
  btFrissites->setEnabled(!mappa_.isEmpty());
}

bool OsztalyAblak::CsvMentes() {
  std::optional<QString> ut;
  if (mentesHelyett) {
    ut = mentesHelyett();
  } else {
    const QString v = QFileDialog::getSaveFileName(this, tr("Moodle CSV mentése"), mappa_,
                                                   tr("CSV-fájl") + QStringLiteral(" (*.csv)"), nullptr,
                                                   QFileDialog::DontUseNativeDialog);
    // A name without an extension gets .csv, so "osztaly" becomes "osztaly.csv", while "a.txt"
    // stays as it is.
    if (!v.isEmpty()) ut = QFileInfo(v).suffix().isEmpty() ? v + QStringLiteral(".csv") : v;
  }
  if (!ut) return false;
  try {
    // Writes the merge as last read, not as the folder is now.
    EgeszenIr(*ut, OsszesitesCsv(o_));
    return true;
  } catch (const EredmenyHiba& h) {
    const QString uzenet = tr("A táblázat nem menthető (%1).").arg(h.uzenet());
    // The message goes to the hook when one is set, and otherwise to a warning box.
    if (hibaHelyett)
      hibaHelyett(uzenet);
    else
      QMessageBox::warning(this, tr("Osztály eredményei"), uzenet);
    return false;
  }
}

// At most one window per parent: the constructor names the window "OsztalyAblak", and only direct
// children are searched. szulo must not be null.
OsztalyAblak* OsztalyAblakNyit(QWidget* szulo, const std::optional<QString>& mappa) {
  auto* a = szulo->findChild<OsztalyAblak*>(QStringLiteral("OsztalyAblak"), Qt::FindDirectChildrenOnly);
  if (!a) a = new OsztalyAblak(szulo);
  a->show();
  a->raise();
  a->activateWindow();
  // With no folder given, a window that has no folder yet asks for one at once; a window that
  // already shows a folder is only brought to the front.
  if (mappa)
    a->Megnyit(*mappa);
  else if (a->MappaUt().isEmpty())
    a->btMappa->click();
  return a;
}

}  // namespace szk
