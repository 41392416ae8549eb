// The experiment window's exports (CSV, PNG, SVG) in hostile places, as a
// user meets them through the buttons: a full file system, a read-only
// folder, a pipe, a device, links and a name that is not UTF-8 each leave
// the earlier file byte for byte and say why, naming the file readably.
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include "../szovegbe/helyek.h"
#include "ablak/alap/alkalmazas.h"
#include "ablak/kiserlet/kiserletgomb.h"
#include "ablak/mezok/memo.h"
#include "ablak/talalo.h"
#include "kiserlet_ablak/kiserlet_ablak.h"
#include "szovegbe/fajlnev.h"

using szk::KiserletAblak;
using szk::TfmTalalo;
using szk::teszt::Helyek;

class KiserletMentesekTest : public QObject {
  Q_OBJECT

 private slots:
  void everyExportTellsAndKeepsTheEarlierFile() {
    TfmTalalo w;
    std::string szoveg;
    for (int i = 0; i < 40; ++i) szoveg += "keres-\r\nes a keresett mintat keresve ";
    w.mmKMP->SzovegBeallit(szoveg);
    KiserletAblak k(&w.Kiserlet());
    k.show();
    QVERIFY(QTest::qWaitForWindowExposed(&k));
    k.sbIg->setValue(4);
    QSignalSpy vege(&k, &KiserletAblak::vege);
    QTest::mouseClick(k.btInditas, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(vege.size(), 1, 120000);
    for (QPushButton* gomb : {k.btCsv, k.btPng, k.btSvg}) {
      Helyek h(0);
      for (const Helyek::Eset& e : h.Esetek(szk::FajlnevBol)) {
        const QString hol = gomb->text() + QStringLiteral(", ") + QString::fromUtf8(e.nev);
        k.mentesHelyett = [ut = e.ut](const QString&) { return ut; };
        QString uzenet;
        QTimer ora;
        connect(&ora, &QTimer::timeout, this, [&] {
          for (QWidget* t : QApplication::topLevelWidgets())
            if (auto* b = qobject_cast<QMessageBox*>(t); b && b->isVisible()) {
              uzenet = b->text();
              b->done(QMessageBox::Ok);
            }
        });
        ora.start(20);
        QTest::mouseClick(gomb, Qt::LeftButton);
        ora.stop();
        QVERIFY2(uzenet.contains(e.uzenet), qPrintable(hol + QStringLiteral(": ") + uzenet));
        QVERIFY2(uzenet.contains(szk::FajlnevMutat(e.ut)), qPrintable(uzenet));
        QVERIFY2(e.valtozatlan(), qPrintable(hol));
      }
    }
  }
};

int main(int argc, char** argv) {
  szk::Alkalmazas app(argc, argv);
  KiserletMentesekTest t;
  return QTest::qExec(&t, argc, argv);
}
#include "kiserlet_mentesek_test.moc"
