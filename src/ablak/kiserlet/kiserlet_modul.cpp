#include "ablak/kiserlet/kiserlet_modul.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <algorithm>

namespace szk {
namespace {

struct T {
  Q_DECLARE_TR_FUNCTIONS(szk::KiserletModul)
};

struct Modul {
  QStringList helyek;  // what it was looked for at; another list loads anew
  KiserletKeszito keszito = nullptr;
  OszlopKeszito oszlop = nullptr;
};

Modul& Betoltott() {
  static Modul m;
  return m;
}

QStringList& Csere() {
  static QStringList h;
  return h;
}

}  // namespace

QStringList KiserletModulHelyek(const QString& programMappa) {
  const QDir mappa(programMappa);
  return {QDir::cleanPath(mappa.filePath(QStringLiteral(SZK_KISERLET_TELEPITVE))),
          mappa.filePath(QStringLiteral(SZK_KISERLET_FAJL))};
}

namespace {

// The module, loaded on the first call and kept; nullptr and `hiba` when it
// cannot be.
Modul* ModulBetolt(QString& hiba) {
  const QStringList helyek = Csere().isEmpty()
                                 ? KiserletModulHelyek(QCoreApplication::applicationDirPath())
                                 : Csere();
  Modul& m = Betoltott();
  if (!m.keszito || m.helyek != helyek) {
    m = Modul{helyek, nullptr};
    const auto ut = std::find_if(helyek.cbegin(), helyek.cend(),
                                 [](const QString& h) { return QFileInfo(h).isFile(); });
    if (ut == helyek.cend()) {
      hiba = T::tr("A kísérlet ablaka nem nyitható meg: a modulja nincs meg (%1).")
                 .arg(helyek.join(QStringLiteral(", ")));
      return nullptr;
    }
    // Kept loaded for the program's life: its windows' code is in it.
    QLibrary modul(*ut);
    if (!modul.load()) {
      //: %1 the module's file, %2 the reason as the system gives it.
      hiba = T::tr("A kísérlet ablaka nem nyitható meg: a modulja (%1) nem tölthető be. %2")
                 .arg(*ut, modul.errorString());
      return nullptr;
    }
    m.keszito = reinterpret_cast<KiserletKeszito>(modul.resolve(kKiserletBelepes));
    m.oszlop = reinterpret_cast<OszlopKeszito>(modul.resolve(kOszlopBelepes));
    if (!m.keszito || !m.oszlop) {
      // Another library, or a module of another build of the program.
      m.keszito = nullptr;
      hiba = T::tr("A kísérlet ablaka nem nyitható meg: a(z) %1 nem a program kísérletmodulja.")
                 .arg(*ut);
      return nullptr;
    }
  }
  return &m;
}

}  // namespace

QWidget* KiserletAblakKeszit(KiserletForras& forras, QString& hiba) {
  Modul* m = ModulBetolt(hiba);
  return m ? m->keszito(&forras) : nullptr;
}

QWidget* OszlopDiagramKeszit(QWidget* szulo, const QStringList& nevek, const std::vector<double>& ertekek,
                             const QString& cim, QString& hiba) {
  Modul* m = ModulBetolt(hiba);
  return m ? m->oszlop(szulo, &nevek, &ertekek, &cim) : nullptr;
}

void KiserletModulHelyekCsere(const QStringList& helyek) { Csere() = helyek; }

}  // namespace szk
