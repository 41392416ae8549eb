/*
 * Holds the key reference: a fixed list of key and effect pairs, and a dialog that shows them as a
 * read-only two-column table. Billentyuk returns the rows, and the constructor fills the table and
 * sizes the dialog from the font and row count. Row heights are fitted again on show, once the
 * columns have their widths. F1, Escape and the Close button all reject the dialog.
 */
#include "ablak/terem/billentyusugo.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QShowEvent>
#include <QTableWidget>
#include <QVBoxLayout>

namespace szk {

namespace {

// Exists only to give the strings below the translation context "szk::Billentyuk".
struct Szoveg {
  Q_DECLARE_TR_FUNCTIONS(szk::Billentyuk)
};

}  // namespace

std::vector<BillentyuSor> Billentyuk() {
  // The rows are shown in this order, one table row each; there are 20 of them.
  return {
      {Szoveg::tr("Szóköz, B, ."), Szoveg::tr("Szünet: megállítja vagy továbbengedi a keresést")},
      {Szoveg::tr("Jobbra, Page Down"), Szoveg::tr("Lépés (visszanézés közben a következő rögzített lépés)")},
      {Szoveg::tr("Balra, Page Up"), Szoveg::tr("Egy rögzített lépéssel vissza")},
      {Szoveg::tr("Home, End"), Szoveg::tr("Az első, az utolsó rögzített lépés")},
      {Szoveg::tr("F5 (Shift+F5)"), Szoveg::tr("Keress! annál a keresésnél, amelyik utoljára keresett")},
      {Szoveg::tr("F6"), Szoveg::tr("Tovább! ugyanott")},
      {Szoveg::tr("Esc"), Szoveg::tr("Szövegmezőből kilép (a Szóköz újra a Szünet); teljes képernyőn vissza az ablakba")},
      {Szoveg::tr("F11"), Szoveg::tr("Teljes képernyő a legnagyobb elférő nagyítással, és vissza")},
      {Szoveg::tr("Ctrl+plusz, Ctrl+mínusz, Ctrl+0, Ctrl+görgő"), Szoveg::tr("Nagyítás, kicsinyítés, 100 %")},
      {Szoveg::tr("Ctrl+Shift+V"), Szoveg::tr("Vetítő: erősebb kiemelés, vastagabb jelek")},
      {Szoveg::tr("Alt+M"), Szoveg::tr("Magyarázat panel")},
      {Szoveg::tr("Alt+K, Alt+A"), Szoveg::tr("Kérdez, Válasz gomb")},
      {Szoveg::tr("Alt+H, Alt+P"), Szoveg::tr("Végrehajtás, és a Tipp mezője")},
      {Szoveg::tr("Alt+G"), Szoveg::tr("Gyakorlás ablak (Esc bezárja)")},
      {Szoveg::tr("Alt+S, Alt+L"), Szoveg::tr("Szünet, Lépés gomb")},
      {Szoveg::tr("Alt+F, Alt+T"), Szoveg::tr("Fájlbetöltés, Kísérlet")},
      {Szoveg::tr("Ctrl+O, Ctrl+S, Ctrl+P"), Szoveg::tr("Lecke megnyitása, mentése, nyomtatás")},
      {Szoveg::tr("Tab, Shift+Tab"), Szoveg::tr("A következő, az előző vezérlő")},
      {Szoveg::tr("F1"), Szoveg::tr("Ez az ablak")},
      {Szoveg::tr("Alt+V"), Szoveg::tr("Vége: kilépés (más billentyű nem lép ki)")},
  };
}

BillentyuSugo::BillentyuSugo(QWidget* ablak) : QDialog(ablak) {
  setObjectName(QStringLiteral("BillentyuSugo"));
  setWindowTitle(Szoveg::tr("Billentyűk"));
  auto* t = new QTableWidget(this);
  t->setObjectName(QStringLiteral("tbBillentyuk"));
  const std::vector<BillentyuSor> sorok = Billentyuk();
  t->setColumnCount(2);
  t->setRowCount(int(sorok.size()));
  t->setHorizontalHeaderLabels({Szoveg::tr("Billentyű"), Szoveg::tr("Hatása")});
  for (int i = 0; i < int(sorok.size()); ++i) {
    t->setItem(i, 0, new QTableWidgetItem(sorok[std::size_t(i)].billentyu));
    t->setItem(i, 1, new QTableWidgetItem(sorok[std::size_t(i)].hatas));
  }
  // No editing and no selection, so the table is a static reference.
  t->setEditTriggers(QAbstractItemView::NoEditTriggers);
  t->setSelectionMode(QAbstractItemView::NoSelection);
  t->verticalHeader()->hide();
  t->horizontalHeader()->setStretchLastSection(true);
  // The key column is as wide as its longest entry, and the effect column takes the rest and
  // wraps.
  t->resizeColumnToContents(0);
  t->setWordWrap(true);
  auto* gombok = new QDialogButtonBox(QDialogButtonBox::Close, this);
  connect(gombok, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* l = new QVBoxLayout(this);
  l->addWidget(t);
  l->addWidget(gombok);
  // Every row one line high where it fits: as tall as the rows need, up
  // to what a small screen leaves.
  const int sor = t->fontMetrics().height() + 8;
  const int h = t->horizontalHeader()->sizeHint().height() + sor * t->rowCount() + 4;
  // For example, a 16 px font gives 24 px rows. Twenty rows plus a 25 px header come to 509 px,
  // under the 620 px cap. The dialog is then 579 px tall, with 70 px for the buttons and margins,
  // and at least 640 px wide.
  t->setMinimumHeight(std::min(h, 620));
  resize(std::max(640, t->columnWidth(0) + 480), std::min(h, 620) + 70);
}

void BillentyuSugo::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // The rows' heights once the columns have their widths.
  if (auto* t = findChild<QTableWidget*>()) t->resizeRowsToContents();
}

void BillentyuSugo::keyPressEvent(QKeyEvent* e) {
  // F1 closes the dialog as well as opening it, but only without modifiers. Escape reaches
  // QDialog, which rejects.
  if (e->key() == Qt::Key_F1 && e->modifiers() == Qt::NoModifier) return reject();
  QDialog::keyPressEvent(e);
}

}  // namespace szk
