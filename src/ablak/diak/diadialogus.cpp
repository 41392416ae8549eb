/*
 * Provides the slide dialogs. DiaSzerkeszto::Szerkeszt edits one Dia in a modal form built on the
 * stack. It writes back only on acceptance and normalizes the question so its kind, answer kind
 * and answer fit together. DiaLista edits its own copy of the slides; each button acts on the
 * current row and then rebuilds the list through Frissit, keeping a row selected. After exec the
 * caller reads Diak(), Kivalasztott() and Ugras().
 */
#include "ablak/diak/diadialogus.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace szk {

namespace {

// Gives the free functions below tr() under the DiaLista translation context.
struct T {
  Q_DECLARE_TR_FUNCTIONS(szk::DiaLista)
};

QString Nev(const Dia& d, std::size_t i) {
  // An untitled slide shows as "3. dia", a titled one as "3. Title", numbered from 1.
  return d.cim.isEmpty() ? T::tr("%1. dia").arg(i + 1) : QStringLiteral("%1. %2").arg(i + 1).arg(d.cim);
}

}  // namespace

bool DiaSzerkeszto::Szerkeszt(QWidget* szulo, Dia& d, bool uj) {
  // The dialog lives on the stack; its parentless widgets are adopted through the layouts
  // installed on it.
  QDialog dlg(szulo);
  dlg.setObjectName(QStringLiteral("dlgDia"));
  dlg.setWindowTitle(uj ? T::tr("Dia felvétele") : T::tr("A dia szerkesztése"));
  auto* urlap = new QFormLayout;
  auto* cim = new QLineEdit(d.cim);
  cim->setObjectName(QStringLiteral("edDiaCim"));
  auto* szoveg = new QPlainTextEdit(d.megjegyzes);
  szoveg->setObjectName(QStringLiteral("mmDiaSzoveg"));
  auto* tanari = new QPlainTextEdit(d.tanari);
  tanari->setObjectName(QStringLiteral("mmDiaTanari"));
  for (QPlainTextEdit* e : {szoveg, tanari}) e->setMaximumHeight(70);
  auto* fajta = new QComboBox;
  fajta->setObjectName(QStringLiteral("cbKerdesFajta"));
  // Index 0 means no question; index k stands for DiaKerdes::Fajta k - 1, as the reads at 370 and
  // 402 assume.
  fajta->addItems({T::tr("nincs kérdés"), T::tr("szám"), T::tr("hely a szövegben"), T::tr("választás")});
  auto* kerdes = new QLineEdit;
  kerdes->setObjectName(QStringLiteral("edKerdes"));
  auto* valaszFajta = new QComboBox;
  valaszFajta->setObjectName(QStringLiteral("cbValaszFajta"));
  // These indexes are cast straight to DiaKerdes::Valasz at 404, so this order must follow that
  // enum's values.
  valaszFajta->addItems({T::tr("megadott szám"), T::tr("a hasonlításszám a megállásnál"),
                         T::tr("a következő lépés helye"), T::tr("a következő eltolás")});
  auto* valasz = new QSpinBox;
  valasz->setObjectName(QStringLiteral("sbValasz"));
  valasz->setRange(0, 2147483647);
  auto* lehetosegek = new QLineEdit;
  lehetosegek->setObjectName(QStringLiteral("edLehetosegek"));
  lehetosegek->setPlaceholderText(T::tr("a lehetőségek | jellel elválasztva"));
  if (d.kerdes) {
    fajta->setCurrentIndex(int(d.kerdes->fajta) + 1);
    kerdes->setText(d.kerdes->szoveg);
    valaszFajta->setCurrentIndex(int(d.kerdes->valaszFajta));
    valasz->setValue(int(d.kerdes->valasz));
    QStringList l;
    for (const QString& s : d.kerdes->lehetosegek) l << s;
    // Joined with " | " so that the split and trim at 408 read the same options back.
    lehetosegek->setText(l.join(QStringLiteral(" | ")));
  }
  urlap->addRow(T::tr("Cím:"), cim);
  urlap->addRow(T::tr("Az osztálynak:"), szoveg);
  urlap->addRow(T::tr("Tanári jegyzet:"), tanari);
  urlap->addRow(T::tr("Kérdés:"), fajta);
  urlap->addRow(T::tr("A kérdés szövege:"), kerdes);
  urlap->addRow(T::tr("A válasz:"), valaszFajta);
  urlap->addRow(T::tr("Szám vagy sorszám:"), valasz);
  urlap->addRow(T::tr("Lehetőségek:"), lehetosegek);
  auto* gombok = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  auto* l = new QVBoxLayout(&dlg);
  l->addLayout(urlap);
  l->addWidget(gombok);
  QObject::connect(gombok, &QDialogButtonBox::accepted, &dlg, &QDialog::accept);
  QObject::connect(gombok, &QDialogButtonBox::rejected, &dlg, &QDialog::reject);
  cim->setFocus();
  // On cancel nothing of `d` has been touched yet.
  if (dlg.exec() != QDialog::Accepted) return false;
  d.cim = cim->text();
  d.megjegyzes = szoveg->toPlainText();
  d.tanari = tanari->toPlainText();
  if (fajta->currentIndex() == 0) {
    d.kerdes.reset();
    return true;
  }
  DiaKerdes q;
  q.fajta = DiaKerdes::Fajta(fajta->currentIndex() - 1);
  q.szoveg = kerdes->text();
  q.valaszFajta = DiaKerdes::Valasz(valaszFajta->currentIndex());
  q.valasz = valasz->value();
  // A choice always answers with a fixed number. Example: "a | | b" gives [a, b]; "x" alone gives
  // [x, ?]; an answer of 5 with two options becomes 2, and 0 becomes 1.
  if (q.fajta == DiaKerdes::Fajta::Valasztas) {
    q.valaszFajta = DiaKerdes::Valasz::Szam;
    for (const QString& s : lehetosegek->text().split(u'|', Qt::SkipEmptyParts))
      if (!s.trimmed().isEmpty()) q.lehetosegek.push_back(s.trimmed());
    // A choice needs two options and its answer among them.
    while (q.lehetosegek.size() < 2) q.lehetosegek.push_back(QStringLiteral("?"));
    q.valasz = std::clamp<std::int64_t>(q.valasz, 1, std::int64_t(q.lehetosegek.size()));
  }
  // A place question accepts only a fixed number or the next step's place; any other answer kind
  // becomes the latter.
  if (q.fajta == DiaKerdes::Fajta::Hely && q.valaszFajta != DiaKerdes::Valasz::Szam)
    q.valaszFajta = DiaKerdes::Valasz::Kovetkezo;
  // A fixed place answer is at least 1.
  if (q.fajta == DiaKerdes::Fajta::Hely && q.valaszFajta == DiaKerdes::Valasz::Szam)
    q.valasz = std::max<std::int64_t>(1, q.valasz);
  d.kerdes = q;
  return true;
}

// The slides arrive by value and are moved in, so edits stay in this copy until the caller takes
// Diak().
DiaLista::DiaLista(QWidget* szulo, std::vector<Dia> diak, int i, std::function<bool(Dia&)> szerkeszto)
    : QDialog(szulo), diak_(std::move(diak)), szerkeszto_(std::move(szerkeszto)) {
  setObjectName(QStringLiteral("dlgDiak"));
  setWindowTitle(tr("Diák"));
  lista = new QListWidget;
  lista->setObjectName(QStringLiteral("lwDiak"));
  auto* fel = new QPushButton(tr("Fel"));
  auto* le = new QPushButton(tr("Le"));
  auto* torol = new QPushButton(tr("Törlés"));
  auto* atnevez = new QPushButton(tr("Átnevezés…"));
  auto* szerk = new QPushButton(tr("Szerkesztés…"));
  auto* ugras = new QPushButton(tr("Ugrás"));
  fel->setObjectName(QStringLiteral("btFel"));
  le->setObjectName(QStringLiteral("btLe"));
  torol->setObjectName(QStringLiteral("btTorles"));
  atnevez->setObjectName(QStringLiteral("btAtnevezes"));
  szerk->setObjectName(QStringLiteral("btSzerkesztes"));
  ugras->setObjectName(QStringLiteral("btUgras"));
  auto* oszlop = new QVBoxLayout;
  for (QPushButton* b : {fel, le, torol, atnevez, szerk, ugras}) oszlop->addWidget(b);
  oszlop->addStretch();
  auto* sor = new QHBoxLayout;
  sor->addWidget(lista, 1);
  sor->addLayout(oszlop);
  auto* gombok = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  auto* l = new QVBoxLayout(this);
  l->addLayout(sor);
  l->addWidget(gombok);
  connect(gombok, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(gombok, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(fel, &QPushButton::clicked, this, &DiaLista::Fel);
  connect(le, &QPushButton::clicked, this, &DiaLista::Le);
  connect(torol, &QPushButton::clicked, this, &DiaLista::Torol);
  // The prompt starts from the current title; a cancelled prompt leaves it as it was.
  connect(atnevez, &QPushButton::clicked, this, [this] {
    if (Kivalasztott() < 0) return;
    bool jo = false;
    const QString c = QInputDialog::getText(this, tr("Átnevezés"), tr("A dia címe:"), QLineEdit::Normal,
                                            diak_[std::size_t(Kivalasztott())].cim, &jo);
    if (jo) Atnevez(c);
  });
  connect(szerk, &QPushButton::clicked, this, &DiaLista::Szerkeszt);
  // A double-click acts as "Ugrás".
  connect(lista, &QListWidget::itemDoubleClicked, ugras, &QPushButton::click);
  connect(ugras, &QPushButton::clicked, this, [this] {
    if (Kivalasztott() < 0) return;
    // Set before accept so that Ugras() reports it once exec returns.
    ugras_ = true;
    accept();
  });
  Frissit(i);
  resize(460, 320);
}

int DiaLista::Kivalasztott() const { return lista->currentRow(); }

// Rebuilds every item, so titles and numbers stay current after any change. Example of the clamp:
// i = 5 with 3 slides selects row 2; with no slides no row is selected and Kivalasztott() gives
// -1.
void DiaLista::Frissit(int i) {
  lista->clear();
  for (std::size_t j = 0; j < diak_.size(); ++j) lista->addItem(Nev(diak_[j], j));
  if (!diak_.empty()) lista->setCurrentRow(std::clamp(i, 0, int(diak_.size()) - 1));
}

void DiaLista::Fel() {
  const int i = Kivalasztott();
  // The first row, or no row, cannot move up.
  if (i <= 0) return;
  std::swap(diak_[std::size_t(i)], diak_[std::size_t(i - 1)]);
  // The selection follows the moved slide.
  Frissit(i - 1);
}

void DiaLista::Le() {
  const int i = Kivalasztott();
  if (i < 0 || i + 1 >= int(diak_.size())) return;
  std::swap(diak_[std::size_t(i)], diak_[std::size_t(i + 1)]);
  Frissit(i + 1);
}

void DiaLista::Torol() {
  const int i = Kivalasztott();
  if (i < 0) return;
  diak_.erase(diak_.begin() + i);
  // The slide that moved into row i becomes selected, or the new last one when the last was
  // deleted, through Frissit's clamp.
  Frissit(i);
}

void DiaLista::Atnevez(const QString& cim) {
  const int i = Kivalasztott();
  if (i < 0) return;
  diak_[std::size_t(i)].cim = cim;
  Frissit(i);
}

void DiaLista::Szerkeszt() {
  const int i = Kivalasztott();
  if (i < 0) return;
  Dia& d = diak_[std::size_t(i)];
  // The test hook stands in for the dialog when set; the list is redrawn only when the edit was
  // accepted.
  if (szerkeszto_ ? szerkeszto_(d) : DiaSzerkeszto::Szerkeszt(this, d, false)) Frissit(i);
}

}  // namespace szk
