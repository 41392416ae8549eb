/*
 * Keeps the student's result file for the window. Each counted attempt is first queued in
 * varakozo_, then written by Kiir once Fajl yields a path, which needs a student identifier. Fajl
 * builds that path from the chosen folder, the lesson's folder or the documents folder, in that
 * order. Choosing a student or a folder calls Kiir again, so queued attempts are written as soon
 * as a path exists. A failed write leaves the unwritten attempts queued for the next try and
 * reports the error.
 */
#include "ablak/eredmenyek/eredmenynaplo.h"

#include <QDate>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>

#include "eredmeny/iras.h"

namespace szk {
namespace {

// The student's name and identifier in one small dialog.
std::optional<Tanulo> TanuloDialogus(QWidget* szulo, const Tanulo& most) {
  QDialog d(szulo);
  d.setWindowTitle(EredmenyNaplo::tr("Tanuló"));
  auto* nev = new QLineEdit(most.nev, &d);
  nev->setObjectName(QStringLiteral("edTanuloNev"));
  auto* azon = new QLineEdit(most.azonosito, &d);
  azon->setObjectName(QStringLiteral("edTanuloAzonosito"));
  azon->setPlaceholderText(EredmenyNaplo::tr("e-mail-cím vagy iskolai azonosító"));
  auto* gombok = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
  auto* urlap = new QFormLayout(&d);
  urlap->addRow(EredmenyNaplo::tr("&Név:"), nev);
  urlap->addRow(EredmenyNaplo::tr("&Azonosító:"), azon);
  urlap->addRow(gombok);
  QPushButton* ok = gombok->button(QDialogButtonBox::Ok);
  // OK stays disabled while the identifier is blank or only spaces; calling it once sets the state
  // for the initial text.
  const auto igazit = [&] { ok->setEnabled(!azon->text().trimmed().isEmpty()); };
  QObject::connect(azon, &QLineEdit::textChanged, &d, igazit);
  igazit();
  QObject::connect(gombok, &QDialogButtonBox::accepted, &d, &QDialog::accept);
  QObject::connect(gombok, &QDialogButtonBox::rejected, &d, &QDialog::reject);
  if (d.exec() != QDialog::Accepted) return std::nullopt;
  // Both values are returned trimmed.
  return Tanulo{nev->text().trimmed(), azon->text().trimmed()};
}

}  // namespace

EredmenyNaplo::EredmenyNaplo(QWidget* ablak) : QObject(ablak), ablak_(ablak) {}

void EredmenyNaplo::Lecke(const QString& ut, const QString& cim) {
  leckeUt_ = ut;
  // Cleared first, so an empty path leaves default lesson data; an unreadable file is passed on as
  // empty content.
  lecke_ = {};
  if (ut.isEmpty()) return;
  QFile f(ut);
  lecke_ = LeckeAdatai(cim, ut, f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray());
}

void EredmenyNaplo::TanuloBeallit(const Tanulo& t) {
  tanulo_ = t;
  Kiir();
}

QString EredmenyNaplo::Fajl() const {
  if (tanulo_.azonosito.isEmpty()) return {};
  QString mappa = mappa_;
  // Falls back to the lesson file's folder when no folder was chosen; an empty string set through
  // the helper or MappaBeallit therefore returns to it.
  if (mappa.isEmpty() && !leckeUt_.isEmpty()) mappa = QFileInfo(leckeUt_).absolutePath();
  if (mappa.isEmpty()) mappa = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return QDir(mappa).filePath(EredmenyFajlNev(tanulo_, leckeUt_, QDate::currentDate()));
}

bool EredmenyNaplo::TanuloValtoztat() {
  // Marked as asked even when the dialog is cancelled, so Feljegyez will not ask again unprompted.
  kerdezett_ = true;
  const auto t = tanuloHelyett ? tanuloHelyett(tanulo_) : TanuloDialogus(ablak_, tanulo_);
  if (!t || t->azonosito.isEmpty()) return false;
  TanuloBeallit(*t);
  return true;
}

void EredmenyNaplo::MappaValaszt() {
  std::optional<QString> m = mappaHelyett ? mappaHelyett() : std::nullopt;
  if (!mappaHelyett) {
    const QString v = QFileDialog::getExistingDirectory(ablak_, tr("Eredmények mappája"), mappa_, 
                                                        QFileDialog::DontUseNativeDialog | QFileDialog::ShowDirsOnly);
    if (v.isEmpty()) return;
    m = v;
  }
  // A helper returning nullopt keeps the folder, but Kiir still runs.
  if (m) mappa_ = *m;
  Kiir();
}

void EredmenyNaplo::Feljegyez(const Feladat& f) {
  varakozo_.push_back(f);
  // The attempt is queued before asking, so a student given in the dialog gets it written through
  // TanuloBeallit's Kiir; the early return avoids a second write attempt.
  if (tanulo_.azonosito.isEmpty() && kerdezzen_ && !kerdezett_) {
    TanuloValtoztat();
    return;
  }
  Kiir();
}

void EredmenyNaplo::Kiir() {
  const QString ut = Fajl();
  if (ut.isEmpty() || varakozo_.empty()) return;
  try {
    // One write per attempt, each the whole file: any one lost at most.
    while (!varakozo_.empty()) {
      FeladatHozzafuz(ut, tanulo_, lecke_, varakozo_.front(), QDateTime::currentDateTime());
      // Removed only after its append returns, so an attempt whose write throws stays at the front
      // along with any after it.
      varakozo_.erase(varakozo_.begin());
    }
    emit irva(ut);
  } catch (const EredmenyHiba& h) {
    const QString uzenet =
        tr("Az eredmény nem menthető (%1). A korábbi eredmények megmaradtak; ez a próbálkozás a "
           "következő sikeres mentéskor kerül a fájlba.")
            .arg(h.uzenet());
    if (hibaHelyett)
      hibaHelyett(uzenet);
    else
      QMessageBox::warning(ablak_, tr("Eredmény"), uzenet);
  }
}

}  // namespace szk
