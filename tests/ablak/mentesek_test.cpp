// The window's saves and reads in hostile places, as a user meets them: a
// lesson saved (Ctrl+S), the practice summary, a PDF printed to a file, and
// a lesson opened, each to a full file system, a read-only folder, a pipe,
// a device, links and a name that is not UTF-8. The earlier file stays byte
// for byte, the user is told why, naming the file readably. The save
// dialog's overwrite question names the file that will be written, and a
// long lesson opening shows the load's progress and can be cancelled.
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <thread>

#include "../szovegbe/helyek.h"
#include "ablak/alap/alkalmazas.h"
#include "ablak/beallitasok.h"
#include "ablak/feladatok/gyakorlasablak.h"
#include "ablak/anyag/leckegomb.h"
#include "ablak/mezok/memo.h"
#include "ablak/terem/nagyitasvezerlo.h"
#include "ablak/anyag/nyomtatas.h"
#include "ablak/talalo.h"
#include "lecke/lecke.h"
#include "szeles_kepernyo.h"
#include "szovegbe/beallitastar.h"
#include "szovegbe/fajlnev.h"

using szk::TfmTalalo;
using szk::teszt::Helyek;

namespace {

// The text of the message box that `tett` brings up, which is closed; empty
// when none came.
QString Doboz(const std::function<void()>& tett) {
  QString szoveg;
  QTimer ora;
  QObject::connect(&ora, &QTimer::timeout, [&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* b = qobject_cast<QMessageBox*>(w); b && b->isVisible()) {
        szoveg = b->text();
        b->done(QMessageBox::Ok);
      }
  });
  ora.start(20);
  tett();
  ora.stop();
  return szoveg;
}

}  // namespace

class MentesekTest : public QObject {
  Q_OBJECT

  TfmTalalo* w = nullptr;
  QStringList jelentesek;

  // Runs every hostile case of a save, `ment` saving to the given name and
  // returning what the user was told.
  void MindenHely(const char* mi, const std::function<QString(const QString&)>& ment) {
    Helyek h(0);
    for (const Helyek::Eset& e : h.Esetek(szk::FajlnevBol)) {
      const QString uzenet = ment(e.ut);
      QVERIFY2(uzenet.contains(e.uzenet), qPrintable(QStringLiteral("%1, %2: %3").arg(mi, e.nev, uzenet)));
      QVERIFY2(uzenet.contains(szk::FajlnevMutat(e.ut)), qPrintable(uzenet));
      QVERIFY2(e.valtozatlan(), qPrintable(QStringLiteral("%1, %2").arg(mi, e.nev)));
    }
  }

 private slots:
  void init() {
    jelentesek.clear();
    szk::HibaJelentoCsere([this](const QString& s) { jelentesek << s; });
    w = new TfmTalalo;
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    w->mmKMP->SzovegBeallit(std::string(15000, 'k'));
  }
  void cleanup() {
    szk::HibaJelentoCsere({});
    delete w;
  }

  void aLessonSaveTellsAndKeepsTheEarlierFile() {
    MindenHely("lecke", [&](const QString& ut) {
      jelentesek.clear();
      w->Leckezes().dialogusHelyett = [ut](bool) { return std::optional<QString>(ut); };
      w->Leckezes().acMentes->trigger();
      return jelentesek.value(0);
    });
  }

  void theSummarySaveTellsAndKeepsTheEarlierFile() {
    szk::GyakorlasAblak g(nullptr);
    MindenHely("összegzés", [&](const QString& ut) {
      jelentesek.clear();
      g.mentesHelyett = [ut] { return std::optional<QString>(ut); };
      g.Mentes();
      return jelentesek.value(0);
    });
  }

  void aPdfPrintTellsAndKeepsTheEarlierFile() {
    szk::Nyomtatas& ny = w->Nyomtatasa();
    MindenHely("PDF", [&](const QString& ut) {
      ny.dialogusHelyett = [ut](QPrinter& p) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(ut);
        return true;
      };
      return Doboz([&] { ny.acNyomtatas->trigger(); });
    });
  }

  // Opening: only a regular file, at once; a Latin-2 name opens and shows
  // readably in the title.
  void aLessonOpensOnlyFromARegularFile() {
    Helyek h;
    const QString g = h.Gyoker();
    const std::string elotte = w->mmKMP->Bajtok();
    for (const QString& ut : {g + QStringLiteral("/cso.dat"), g + QStringLiteral("/eszkoz.dat"),
                              g + QStringLiteral("/eszkozlink.dat"), QStringLiteral("/dev/zero")}) {
      jelentesek.clear();
      w->Leckezes().dialogusHelyett = [ut](bool) { return std::optional<QString>(ut); };
      w->Leckezes().acMegnyitas->trigger();
      QCOMPARE(jelentesek.size(), 1);
      QVERIFY2(jelentesek[0].contains(QStringLiteral("nem közönséges fájl")), qPrintable(jelentesek[0]));
      QCOMPARE(w->mmKMP->Bajtok(), elotte);
    }
    szk::Lecke l;
    l.kmp = l.bm = "latin-2";
    const QString nev = szk::FajlnevBol(QFile::encodeName(g) + "/t\xfck\xf6r.szklecke");
    szk::LeckeIr(l, nev);
    // As given on the command line, and as Qt's dialog names it.
    for (const QString& ut : {nev, QFile::decodeName(szk::FajlnevBajtok(nev))}) {
      jelentesek.clear();
      w->Leckezes().dialogusHelyett = [ut](bool) { return std::optional<QString>(ut); };
      w->Leckezes().acMegnyitas->trigger();
      QVERIFY2(jelentesek.isEmpty(), qPrintable(jelentesek.value(0)));
      QCOMPARE(w->mmKMP->Bajtok(), std::string("latin-2"));
      QVERIFY2(w->windowTitle().startsWith(QStringLiteral("tükör – ")), qPrintable(w->windowTitle()));
      w->mmKMP->SzovegBeallit("masik");
    }
    ::unlink(szk::FajlnevBajtok(nev).constData());
  }

  // A long opening shows the load's progress, and its "Mégse" leaves the
  // window as it was.
  void aLongLessonOpeningShowsProgressAndCancels() {
    QTemporaryDir d;
    szk::Lecke l;
    l.kmp = l.bm = std::string(8 << 20, 'h');
    const QString ut = d.filePath(QStringLiteral("hosszu.szklecke"));
    szk::LeckeIr(l, ut);
    w->mmKMP->SzovegBeallit("regi");
    const QString cim = w->windowTitle();
    bool lathato = false;
    w->betoltesKozben = [&](qint64 olvasott, qint64) {
      std::this_thread::sleep_for(std::chrono::milliseconds(150));
      auto* pd = w->findChild<QProgressDialog*>(QStringLiteral("pdBetoltes"));
      if (!pd || !pd->isVisible()) return;
      lathato = true;
      if (olvasott >= (4 << 20)) QTest::mouseClick(pd->findChild<QPushButton*>(), Qt::LeftButton);
    };
    w->Leckezes().dialogusHelyett = [ut](bool) { return std::optional<QString>(ut); };
    w->Leckezes().acMegnyitas->trigger();
    QVERIFY(lathato);
    QVERIFY2(jelentesek.isEmpty(), qPrintable(jelentesek.value(0)));
    QCOMPARE(w->mmKMP->Bajtok(), std::string("regi"));
    QCOMPARE(w->windowTitle(), cim);
  }

  // The save dialog adds the extension before its overwrite question, so
  // that the question names the file that will be written.
  void theOverwriteQuestionNamesTheFinalFile() {
    QTemporaryDir d;
    QVERIFY(szk::teszt::Ir(d.filePath(QStringLiteral("regi.szklecke")), "regi"));
    w->Leckezes().MappaBeallit(d.path());
    w->Leckezes().dialogusHelyett = {};
    QString kerdes;
    QTimer ora;
    int utes = 0;
    connect(&ora, &QTimer::timeout, this, [&] {
      ++utes;
      for (QWidget* t : QApplication::topLevelWidgets()) {
        if (auto* b = qobject_cast<QMessageBox*>(t); b && b->isVisible()) {
          kerdes = b->text();
          b->done(QMessageBox::No);
        } else if (auto* f = qobject_cast<QFileDialog*>(t); f && f->isVisible()) {
          auto* nev = f->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
          if (!kerdes.isEmpty() || utes > 100 || !nev) {
            f->reject();
          } else if (utes % 10 == 5) {
            // Typed as a user types it, then confirmed with Enter; queued,
            // as the question's own loop runs within the Enter.
            QTimer::singleShot(0, nev, [nev] {
              nev->setFocus();
              nev->selectAll();
              QTest::keyClicks(nev, QStringLiteral("regi"));
              QTest::keyClick(nev, Qt::Key_Return);
            });
          }
        }
      }
    });
    ora.start(50);
    w->Leckezes().acMentes->trigger();
    ora.stop();
    QVERIFY2(kerdes.contains(QStringLiteral("regi.szklecke")), qPrintable(kerdes));
    QCOMPARE(szk::teszt::Olvas(d.filePath(QStringLiteral("regi.szklecke"))), QByteArray("regi"));
  }

  // A zoom out of int's range is ignored, not wrapped (4294967446 would
  // wrap to 150).
  void anOutOfRangeSettingIsIgnored() {
    QTemporaryDir d;
    const QString ut = d.filePath(QStringLiteral("b.conf"));
    const int alap = w->Nagyitas().Szazalek();
    for (const char* ertek : {"4294967446", "-4294967146", "150.5", "99999999999999999999"}) {
      szk::teszt::Ir(ut, QByteArray("[General]\nnagyitas=") + ertek + "\n");
      TfmTalalo u;
      szk::BeallitasVisszaallit(u, szk::BeallitasTar(ut));
      QCOMPARE(u.Nagyitas().Szazalek(), alap);
    }
    szk::teszt::Ir(ut, "[General]\nnagyitas=110\n");
    TfmTalalo u;
    szk::BeallitasVisszaallit(u, szk::BeallitasTar(ut));
    QCOMPARE(u.Nagyitas().Szazalek(), 110);
  }
};

int main(int argc, char** argv) {
  SzelesKepernyo kepernyo;
  QTemporaryDir beallitasok;
  qputenv("XDG_CONFIG_HOME", beallitasok.path().toLocal8Bit());
  QApplication app(argc, argv);
  MentesekTest t;
  return QTest::qExec(&t, argc, argv);
}
#include "mentesek_test.moc"
