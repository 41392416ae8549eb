// Lessons and examples in the window: an example fills the pattern and both
// panes as a load does, with its title in the title bar and the strip; a
// lesson saved and opened again gives back every byte and setting; a bad
// lesson changes nothing; a text file loaded closes the lesson.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QApplication>
#include <QFile>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <string_view>
#include <QToolButton>

#include "ablak/alap/alkalmazas.h"
#include "ablak/feladatok/kerdezo.h"
#include "ablak/anyag/leckegomb.h"
#include "ablak/anyag/leckesav.h"
#include "ablak/mezok/memo.h"
#include "ablak/talalo.h"
#include "ablak/anyag/veletlen_dialogus.h"
#include "lecke/lecke.h"
#include "peldak/peldak.h"
#include "szovegbe/kodlap.h"

using szk::Lecke;
using szk::TfmTalalo;

// Fixture for the lesson tests: each test gets a fresh window, and every error report raised while
// it runs is collected in jelentesek so a test can require none or count them.
class LeckekTest : public QObject {
  Q_OBJECT

  TfmTalalo* w = nullptr;
  // One temporary folder for the whole test object, shared by all tests, so each test writes under
  // its own file name.
  QTemporaryDir mappa;
  // Filled by the reporter installed in init; cleared there, so counts never carry over between
  // tests.
  QStringList jelentesek;

  // Valid only between init and cleanup, while w points at a live window.
  szk::Leckek& L() { return w->Leckezes(); }
  // Both "Tovább!" enabled, as after a search in each pane.
  void Folytathato() {
    w->btTovabbKMP->setEnabled(true);
    w->btTovabbBM->setEnabled(true);
  }
  // Raw bytes of the upper pane, compared as std::string so single-byte encoded characters such as
  // \xE9 are checked exactly.
  std::string Kmp() const { return w->mmKMP->Bajtok(); }
  // Looks the example up by its identifier and falls back to the first example when none matches.
  static const szk::Pelda& MaganyosLf() {
    for (const szk::Pelda& p : szk::Peldak())
      if (std::string_view(p.azonosito) == "maganyos_lf") return p;
    return szk::Peldak().front();
  }
  std::string Bm() const { return w->mmBM->Bajtok(); }

 private slots:
  // The reporter is swapped before the window exists, so reports raised while it is built are
  // caught too; waiting for exposure makes the geometry checks meaningful.
  void init() {
    jelentesek.clear();
    szk::HibaJelentoCsere([this](const QString& s) { jelentesek << s; });
    w = new TfmTalalo;
    w->SzunetEgyseg(0);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
  }
  // The reporter is reset before the window is deleted, so the lambda capturing this is not left
  // installed after the test.
  void cleanup() {
    szk::HibaJelentoCsere({});
    delete w;
    w = nullptr;
  }

  void anExampleFillsEverythingAtOnce() {
    QCOMPARE(w->windowTitle(), QStringLiteral("Szövegkeresések"));
    QVERIFY(L().Sav()->isHidden());
    // Enabled first, so the checks after the trigger prove that loading an example disables both
    // buttons.
    Folytathato();
    auto* a = w->findChild<QAction*>(QStringLiteral("pelda_maganyos_lf"));
    QVERIFY(a);
    a->trigger();
    QCOMPARE(w->edMinta->text(), QStringLiteral("keres"));
    // The upper pane keeps CR LF while the lower one gets a lone LF; the same text differs only in
    // its break.
    QCOMPARE(Kmp(), std::string("egy ke-\r\nres\xE9s"));
    QCOMPARE(Bm(), std::string("egy ke-\nres\xE9s"));
    QVERIFY(!w->btTovabbKMP->isEnabled());
    QVERIFY(!w->btTovabbBM->isEnabled());
    QCOMPARE(w->windowTitle(), QStringLiteral("Kötőjel magányos LF előtt – Szövegkeresések"));
    QVERIFY(L().Sav()->isVisible());
    QCOMPARE(L().Sav()->lbLeckeCim->text(), QStringLiteral("Kötőjel magányos LF előtt"));
    QVERIFY(L().Sav()->lbLeckeMegjegyzes->text().startsWith(QStringLiteral("Csak a kötőjel")));
    // The window grows by the strip, under everything it had.
    QCOMPARE(w->height(), 580 + szk::LeckeSav::kMagassag);
    // The strip starts at 580, the height the window had before it appeared.
    QCOMPARE(L().Sav()->geometry().top(), 580);

    // The question strip goes above it.
    w->kerdezo->btKerdez->setChecked(true);
    // QTRY_ retries until the layout settles, since the question strip's height is applied after
    // events are processed.
    QTRY_COMPARE(L().Sav()->geometry().top(), 580 + w->kerdezo->Magassag());
    QTRY_COMPARE(w->height(), 580 + w->kerdezo->Magassag() + szk::LeckeSav::kMagassag);
    // Closing the strip removes exactly kMagassag from the height, leaving the question strip in
    // place.
    L().Sav()->btLeckeBezar->click();
    QCOMPARE(w->height(), 580 + w->kerdezo->Magassag());

    // Every example loads, each with its own title.
    for (const szk::Pelda& p : szk::Peldak()) {
      // Relies on every example having an action named "pelda_" plus its identifier.
      w->findChild<QAction*>(QStringLiteral("pelda_") + QLatin1String(p.azonosito))->trigger();
      QCOMPARE(w->edMinta->text(), QString::fromUtf8(p.minta));
      // Kodol turns the example's UTF-8 source into the pane's byte encoding before comparing.
      QCOMPARE(Kmp(), szk::Kodol(QString::fromUtf8(p.kmp)).toStdString());
      QVERIFY(w->windowTitle().endsWith(QStringLiteral(" – Szövegkeresések")));
    }
    QVERIFY(jelentesek.isEmpty());
  }

  void savedAndOpenedAgainByteForByte() {
    Lecke l;
    l.minta = "t\xFBr\xF5";
    // Every byte value from 1 to 255, so the save must keep all 255 of them, CR and LF included.
    for (int i = 1; i < 256; ++i) l.kmp += char(i);
    l.bm = "ke-\r\nres\rmagányos\n";
    // A tempo of 700 shows as slider value 7, and kerdez 2 switches questions on at frequency
    // index 1, as checked below.
    l.tempo = 700;
    l.kerdez = 2;
    L().Betolt(l);
    QCOMPARE(w->Leptetes().tbTempo->value(), 7);
    QVERIFY(w->kerdezo->Be());
    QCOMPARE(w->kerdezo->cbGyakorisag->currentIndex(), 1);

    const QString ut = mappa.filePath(QStringLiteral("ora"));
    // Replaces the file dialog; save and open both get the same path, so Ctrl+O reads back what
    // Ctrl+S wrote.
    L().dialogusHelyett = [&](bool mentes) -> std::optional<QString> {
      return mentes ? ut + QStringLiteral(".szklecke") : ut + QStringLiteral(".szklecke");
    };
    // Sent to a pane, not to the window, to show the shortcut works wherever the focus is.
    QTest::keyClick(w->mmKMP, Qt::Key_S, Qt::ControlModifier);  // Ctrl+S anywhere in the window
    QVERIFY(QFile::exists(ut + QStringLiteral(".szklecke")));
    // The title comes from the file's base name, "ora".
    QCOMPARE(w->windowTitle(), QStringLiteral("ora – Szövegkeresések"));

    // Everything else, then back with Ctrl+O.
    L().Betolt(szk::PeldaLecke(szk::Peldak().front()));
    w->kerdezo->btKerdez->setChecked(false);
    w->Leptetes().tbTempo->setValue(2);
    Folytathato();
    QTest::keyClick(w->edMinta, Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(szk::Kodol(w->edMinta->text()).toStdString(), l.minta);
    QCOMPARE(Kmp(), l.kmp);
    QCOMPARE(Bm(), l.bm);
    QCOMPARE(w->Leptetes().tbTempo->value(), 7);
    QVERIFY(w->kerdezo->Be());
    QCOMPARE(w->kerdezo->cbGyakorisag->currentIndex(), 1);
    QVERIFY(!w->btTovabbKMP->isEnabled());
    QVERIFY(!w->btTovabbBM->isEnabled());
    QCOMPARE(w->windowTitle(), QStringLiteral("ora – Szövegkeresések"));
    // The folder of the last lesson file is remembered.
    QCOMPARE(L().Mappa(), mappa.path());
    QVERIFY(jelentesek.isEmpty());
  }

  // Ctrl+S asks for the title and the note in the save dialog, filled with
  // the current ones; the file, the title bar and the strip get the new.
  void savingAsksForTitleAndNote() {
    L().Betolt(szk::PeldaLecke(MaganyosLf()));
    const QString regiCim = L().Jelenlegi().cim, regiMegj = L().Jelenlegi().megjegyzes;
    QVERIFY(!regiCim.isEmpty() && !regiMegj.isEmpty());
    const QString ut = mappa.filePath(QStringLiteral("sajat.szklecke"));
    QString latottCim, latottMegj;
    // Queued with delay 0 so it runs inside the modal dialog's event loop; the keyClick below
    // blocks until the dialog closes.
    QTimer::singleShot(0, this, [&] {
      auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      QVERIFY(d);
      auto* cim = d->findChild<QLineEdit*>(QStringLiteral("edLeckeCim"));
      auto* megj = d->findChild<QPlainTextEdit*>(QStringLiteral("edLeckeMegjegyzes"));
      QVERIFY(cim && megj && cim->isVisible() && megj->isVisible());
      latottCim = cim->text();
      latottMegj = megj->toPlainText();
      cim->clear();
      QTest::keyClicks(cim, QStringLiteral("Sajat ora"));
      megj->setPlainText(QStringLiteral("Figyeljék a találatokat."));
      // The path is set in the dialog itself, since here the real dialog runs instead of
      // dialogusHelyett.
      d->selectFile(ut);
      if (const QString hova = qEnvironmentVariable("SZK_KEPEK"); !hova.isEmpty())  // to look at
        d->grab().save(hova + QStringLiteral("/lecke-mentes.png"));
      QPushButton* mentes = d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save);
      QVERIFY(mentes);
      QTest::mouseClick(mentes, Qt::LeftButton);
    });
    QTest::keyClick(w->mmKMP, Qt::Key_S, Qt::ControlModifier);
    // What the fields held before editing proves the dialog was filled with the lesson's current
    // title and note.
    QCOMPARE(latottCim, regiCim);
    QCOMPARE(latottMegj, regiMegj);
    const Lecke l = szk::LeckeOlvas(ut);
    QCOMPARE(l.cim, QStringLiteral("Sajat ora"));
    QCOMPARE(l.megjegyzes, QStringLiteral("Figyeljék a találatokat."));
    QCOMPARE(w->windowTitle(), QStringLiteral("Sajat ora – Szövegkeresések"));
    QCOMPARE(L().Sav()->lbLeckeCim->text(), QStringLiteral("Sajat ora"));
    QVERIFY(jelentesek.isEmpty());
  }

  // Replacing both texts takes the old title and note away: by typing
  // (one pane is not enough), and by a random text, which brings its own.
  void replacingBothTextsClearsTitleAndNote() {
    L().Betolt(szk::PeldaLecke(MaganyosLf()));
    const QString regiCim = L().Jelenlegi().cim;
    w->mmKMP->setFocus();
    QTest::keyClicks(w->mmKMP, "uj");
    // Typing in one pane keeps the lesson; only when both panes change is it dropped.
    QCOMPARE(L().Jelenlegi().cim, regiCim);  // one pane only: still the lesson's
    w->mmBM->setFocus();
    QTest::keyClicks(w->mmBM, "uj");
    QCOMPARE(L().Jelenlegi().cim, QString());
    QCOMPARE(L().Jelenlegi().megjegyzes, QString());
    QCOMPARE(w->windowTitle(), QStringLiteral("Szövegkeresések"));
    QVERIFY(L().Sav()->isHidden());
    const QString ut = mappa.filePath(QStringLiteral("gepelt.szklecke"));
    // The flag is ignored: save and open alike get this path.
    L().dialogusHelyett = [&](bool) { return std::optional<QString>(ut); };
    L().acMentes->trigger();
    QCOMPARE(szk::LeckeOlvas(ut).cim, QString());
    QCOMPARE(szk::LeckeOlvas(ut).megjegyzes, QString());

    L().Betolt(szk::PeldaLecke(MaganyosLf()));
    szk::VeletlenBeallitas b;
    // A random case with default settings replaces both texts and brings a title and note of its
    // own.
    L().Veletlen(b);
    QVERIFY(L().Jelenlegi().cim != regiCim);
    QVERIFY(L().Jelenlegi().megjegyzes != szk::PeldaLecke(MaganyosLf()).megjegyzes);
  }

  void aBadLessonChangesNothing() {
    L().Betolt(szk::PeldaLecke(szk::Peldak().front()));
    Folytathato();
    const QString cim = w->windowTitle();
    const std::string kmp = Kmp();
    const QString ut = mappa.filePath(QStringLiteral("rossz.szklecke"));
    QFile f(ut);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The second character of "szoveg", U+5B57, makes the file rejected, as the expected message
    // below states.
    f.write(R"({"szovegkeresesek-lecke": 1, "minta": "x", "szoveg": "a字"})");
    f.close();
    L().dialogusHelyett = [&](bool) { return std::optional<QString>(ut); };
    L().acMegnyitas->trigger();
    QCOMPARE(jelentesek.size(), 1);
    QVERIFY2(jelentesek[0].startsWith(QStringLiteral("A lecke nem nyitható meg (%1): a „szoveg” 2. "
                                                     "karaktere (U+5B57)")
                                          .arg(ut)),
             qPrintable(jelentesek[0]));
    // The pattern is still the one the first example set, so nothing from the bad file was
    // applied.
    QCOMPARE(w->edMinta->text(), QStringLiteral("aa"));
    QCOMPARE(Kmp(), kmp);
    QCOMPARE(w->windowTitle(), cim);
    // Still enabled: the failed open stopped before the load step that disables them.
    QVERIFY(w->btTovabbKMP->isEnabled());
    QVERIFY(w->btTovabbBM->isEnabled());

    // A cancelled dialog: nothing either, and no message.
    L().dialogusHelyett = [](bool) { return std::optional<QString>(); };
    L().acMegnyitas->trigger();
    L().acMentes->trigger();
    QCOMPARE(jelentesek.size(), 1);
    QCOMPARE(w->windowTitle(), cim);
  }

  // A random case: the seed shown in the dialog and its title; the same
  // seed, the same case.
  void aRandomCase() {
    szk::VeletlenBeallitas b;
    b.abc = 3;
    b.sortores = true;
    b.szovegHossz = 300;
    // A fixed seed makes the case reproducible below.
    b.mag = 4242;
    Folytathato();
    L().Veletlen(b);
    const std::string szoveg = Kmp(), minta = szk::Kodol(w->edMinta->text()).toStdString();
    // A random case puts the same text in both panes.
    QCOMPARE(Bm(), szoveg);
    // With sortores set, the text holds at least one bridged break "-\r\n".
    QVERIFY(szoveg.find("-\r\n") != std::string::npos);
    QVERIFY(!w->btTovabbKMP->isEnabled());
    QVERIFY(w->windowTitle().contains(QStringLiteral("4242")));
    // A dialog opened from the settings shows the seed, length and break option they carry.
    szk::VeletlenDialogus d(w, b);
    QCOMPARE(d.edMag->text(), QStringLiteral("4242"));
    QCOMPARE(d.Beallitas().szovegHossz, 300);
    QVERIFY(d.cbSortores->isChecked());
    L().Betolt(szk::PeldaLecke(szk::Peldak().front()));
    // Regenerating from the dialog's settings after loading something else gives the same text and
    // pattern.
    L().Veletlen(d.Beallitas());
    QCOMPARE(Kmp(), szoveg);
    QCOMPARE(szk::Kodol(w->edMinta->text()).toStdString(), minta);
  }

  void aTextFileClosesTheLesson() {
    L().Betolt(szk::PeldaLecke(szk::Peldak().front()));
    const QString ut = mappa.filePath(QStringLiteral("szoveg.txt"));
    QFile f(ut);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("abc");
    f.close();
    // Loading a plain text file goes through the window, not the lesson handler.
    w->Betolt(ut);
    QCOMPARE(w->windowTitle(), QStringLiteral("Szövegkeresések"));
    QVERIFY(L().Sav()->isHidden());
    // Back to 580, the height without the strip.
    QCOMPARE(w->height(), 580);
  }
};

QTEST_MAIN(LeckekTest)
#include "leckek_test.moc"
