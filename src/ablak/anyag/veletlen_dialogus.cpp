/*
 * Builds the random-text dialog from a VeletlenBeallitas and reads its fields back into one. The
 * constructor lays out a form of spin boxes and check boxes, each with an object name and its
 * starting value taken from `b`. A seed row follows, with a digits-only field and a button that
 * draws a new seed. Beallitas() collects what the fields hold at the moment it is called, with no
 * check beyond the spin boxes' ranges and the seed field's pattern.
 */
#include "ablak/anyag/veletlen_dialogus.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpressionValidator>
#include <QSpinBox>

namespace szk {

VeletlenDialogus::VeletlenDialogus(QWidget* szulo, const VeletlenBeallitas& b) : QDialog(szulo) {
  setObjectName(QStringLiteral("dlVeletlen"));
  setWindowTitle(tr("Véletlen szöveg"));
  auto* urlap = new QFormLayout(this);
  // Range is set before value, so a starting value outside [tol, ig] is clamped into it by
  // QSpinBox.
  const auto szam = [this](const char* nev, int tol, int ig, int ertek) {
    auto* s = new QSpinBox(this);
    s->setObjectName(QString::fromLatin1(nev));
    s->setRange(tol, ig);
    s->setValue(ertek);
    return s;
  };
  const auto jelolo = [this](const char* nev, const QString& felirat, bool be) {
    auto* c = new QCheckBox(felirat, this);
    c->setObjectName(QString::fromLatin1(nev));
    c->setChecked(be);
    return c;
  };
  // Between 2 and 26 letters, counted from 'a' as the label says.
  sbAbc = szam("sbAbc", 2, 26, b.abc);
  urlap->addRow(tr("Az ábécé betűi (a-tól):"), sbAbc);
  cbEkezetes =
      jelolo("cbEkezetes", tr("ékezetes magánhangzókkal (á, é, í, ó, ö, ő, ú, ü, ű)"), b.ekezetes);
  urlap->addRow(QString(), cbEkezetes);
  sbSzoveg = szam("sbSzoveg", 1, kVeletlenMaxSzoveg, b.szovegHossz);
  urlap->addRow(tr("A szöveg hossza:"), sbSzoveg);
  cbSortores = jelolo("cbSortores", tr("kötőjeles sortörésekkel (- CR LF)"), b.sortores);
  urlap->addRow(QString(), cbSortores);
  sbMinta = szam("sbMinta", 1, kVeletlenMaxMinta, b.mintaHossz);
  urlap->addRow(tr("A minta hossza:"), sbMinta);
  cbBeultet = jelolo("cbBeultet", tr("a minta előfordul a szövegben"), b.beultet);
  urlap->addRow(QString(), cbBeultet);

  auto* magSor = new QHBoxLayout;
  edMag = new QLineEdit(QString::number(b.mag), this);
  edMag->setObjectName(QStringLiteral("edMag"));
  // At most 19 digits always fits an unsigned 64-bit number (its maximum has 20), so the
  // toULongLong in Beallitas cannot overflow.
  edMag->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{1,19}")), edMag));
  edMag->setToolTip(tr("Ugyanaz a mag ugyanazt a szöveget és mintát adja"));
  auto* ujMag = new QPushButton(tr("Új mag"), this);
  ujMag->setObjectName(QStringLiteral("btUjMag"));
  connect(ujMag, &QPushButton::clicked, this, [this] {
    // A fresh seed below one million from Qt's global generator; typing one keeps the full
    // 19-digit range.
    edMag->setText(QString::number(QRandomGenerator::global()->bounded(1000000u)));
  });
  magSor->addWidget(edMag);
  magSor->addWidget(ujMag);
  urlap->addRow(tr("Mag:"), magSor);

  auto* gombok = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  gombok->button(QDialogButtonBox::Ok)->setText(tr("Betöltés"));
  gombok->button(QDialogButtonBox::Cancel)->setText(tr("Mégse"));
  // The OK button, relabelled "Betöltés", accepts; Cancel rejects.
  connect(gombok, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(gombok, &QDialogButtonBox::rejected, this, &QDialog::reject);
  urlap->addRow(gombok);
}

VeletlenBeallitas VeletlenDialogus::Beallitas() const {
  VeletlenBeallitas b;
  b.abc = sbAbc->value();
  b.ekezetes = cbEkezetes->isChecked();
  b.sortores = cbSortores->isChecked();
  b.szovegHossz = sbSzoveg->value();
  b.mintaHossz = sbMinta->value();
  b.beultet = cbBeultet->isChecked();
  // A field left empty fails to parse and gives seed 0.
  b.mag = edMag->text().toULongLong();
  return b;
}

}  // namespace szk
