// The remembered settings survive a restart: what one window was left with,
// saved to a settings file in a temporary folder, is what the next one
// starts with; a file with nothing, or with nonsense, leaves the defaults.
#include "ablak/beallitasok.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QPushButton>
#include <QSettings>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include "ablak/anyag/betolto.h"
#include "ablak/feladatok/kerdezo.h"
#include "ablak/lepkedes/tablaepito.h"
#include "ablak/mezok/memo.h"
#include "ablak/anyag/leckegomb.h"
#include "ablak/alap/lepteto.h"
#include "ablak/magyarazat/magyarazatgomb.h"
#include "ablak/terem/nagyitasvezerlo.h"
#include "ablak/talalo.h"
#include "szeles_kepernyo.h"
#include "szovegbe/beallitastar.h"

using szk::TfmTalalo;

class BeallitasokTest : public QObject {
  Q_OBJECT

  QTemporaryDir mappa;
  QString Fajl() const { return mappa.filePath(QStringLiteral("szovegkereses.conf")); }

  struct Allapot {
    int tempo, nagyitas, gyakorisag;
    bool kerdez, panel;
    QString lecke;
    bool tablaepites;
    bool operator==(const Allapot&) const = default;
  };
  static Allapot Olvas(TfmTalalo& w) {
    return {w.Leptetes().tbTempo->value(),
            w.Nagyitas().Szazalek(),
            w.kerdezo->cbGyakorisag->currentIndex() + 1,
            w.kerdezo->Be(),
            w.Magyarazas().btMagyarazat->isChecked(),
            w.Leckezes().Mappa(),
            w.Tablaepites().Be()};
  }

 private slots:
  void surviveARestart() {
    Allapot alap;
    {
      TfmTalalo w;
      alap = Olvas(w);
      w.show();
      w.Leptetes().tbTempo->setValue(7);
      w.Nagyitas().Beallit(110);
      w.kerdezo->Gyakorisag(3);
      w.kerdezo->btKerdez->setChecked(true);
      w.Magyarazas().btMagyarazat->setChecked(true);
      w.Leckezes().MappaBeallit(mappa.path());
      w.Tablaepites().Bekapcsol(true);
      szk::BeallitasTar s(Fajl());
      szk::BeallitasMent(w, s);
    }
    QVERIFY(QFile::exists(Fajl()));
    const Allapot vart{7, 110, 3, true, true, mappa.path(), true};
    QVERIFY(!(alap == vart));
    {
      TfmTalalo w;
      const szk::BeallitasTar s(Fajl());
      szk::BeallitasVisszaallit(w, s);
      w.show();
      QVERIFY(QTest::qWaitForWindowExposed(&w));
      const Allapot a = Olvas(w);
      QCOMPARE(a.tempo, vart.tempo);
      QCOMPARE(a.nagyitas, vart.nagyitas);
      QCOMPARE(a.gyakorisag, vart.gyakorisag);
      QCOMPARE(a.kerdez, vart.kerdez);
      QCOMPARE(a.panel, vart.panel);
      QCOMPARE(a.lecke, vart.lecke);
      QCOMPARE(a.tablaepites, vart.tablaepites);
    }
    // Nonsense in the file: the defaults.
    {
      QSettings s(Fajl(), QSettings::IniFormat);
      s.setValue(QStringLiteral("tempo"), 99);
      s.setValue(QStringLiteral("nagyitas"), QStringLiteral("sok"));
      s.setValue(QStringLiteral("gyakorisag"), 0);
      s.setValue(QStringLiteral("kerdez"), false);
      s.setValue(QStringLiteral("magyarazat"), false);
      s.setValue(QStringLiteral("tablaepites"), false);
      s.remove(QStringLiteral("mappa"));
    }
    TfmTalalo w;
    const szk::BeallitasTar s(Fajl());
    szk::BeallitasVisszaallit(w, s);
    QVERIFY(Olvas(w) == alap);
  }

  // The text-load dialog opens where the last file was chosen, also after
  // a restart, through the user's settings file (in a temporary folder);
  // a window that does not read the settings has none.
  void theLoadDialogsFolderSurvivesARestart() {
    QVERIFY(szk::BeallitasFajl().startsWith(qEnvironmentVariable("XDG_CONFIG_HOME") + u'/'));
    QVERIFY(QDir(mappa.path()).mkpath(QStringLiteral("szovegek")));
    const QString szovegek = mappa.filePath(QStringLiteral("szovegek"));
    QFile f(szovegek + QStringLiteral("/egy.txt"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("egy ketto");
    f.close();
    QString alapMappa;
    {
      TfmTalalo w;
      QCOMPARE(w.Betoltes().Mappa(), QString());
      alapMappa = w.Betoltes().Dialogus()->directory().absolutePath();
      QVERIFY(alapMappa != szovegek);
      w.dialogusHelyett = [&] { return std::optional<QString>(f.fileName()); };
      w.Betoltes().Fajlbetoltes();
      QCOMPARE(w.mmKMP->Bajtok(), std::string("egy ketto"));
      QCOMPARE(w.Betoltes().Mappa(), szovegek);
      szk::BeallitasTar s(szk::BeallitasFajl());
      szk::BeallitasMent(w, s);
    }
    {
      TfmTalalo w;
      const szk::BeallitasTar s(szk::BeallitasFajl());
      szk::BeallitasVisszaallit(w, s);
      QCOMPARE(w.Betoltes().Mappa(), szovegek);
      QCOMPARE(w.Betoltes().Dialogus()->directory().absolutePath(), szovegek);
      // Given after the dialog was made, the folder moves it too.
      w.Betoltes().MappaBeallit(mappa.path());
      QCOMPARE(w.Betoltes().Dialogus()->directory().absolutePath(), QDir(mappa.path()).absolutePath());
    }
    TfmTalalo w;  // started with the defaults
    QCOMPARE(w.Betoltes().Mappa(), QString());
  }
};

int main(int argc, char** argv) {
  SzelesKepernyo kepernyo;
  // The user's settings folder is the test's own.
  QTemporaryDir beallitasok;
  qputenv("XDG_CONFIG_HOME", beallitasok.path().toLocal8Bit());
  QApplication app(argc, argv);
  BeallitasokTest t;
  return QTest::qExec(&t, argc, argv);
}
#include "beallitasok_test.moc"
