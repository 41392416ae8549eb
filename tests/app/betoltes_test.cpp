// "Fájlbetöltés": the handler with the dialog's answer injected, over real
// files in a temporary folder; what both panes hold afterwards, the
// continue buttons, the messages, and that nothing else changes.
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "alkalmazas.h"
#include "betoltes.h"
#include "kmp.h"
#include "memo.h"
#include "talalo.h"

using szk::TfmTalalo;

namespace {

QByteArray B(const std::string& s) { return QByteArray::fromStdString(s); }

// Watches for the next message box, notes what it says and presses OK, as
// a user reading it would.
struct Uzenet {
  QString cim, szoveg;
  QMessageBox::Icon ikon = QMessageBox::NoIcon;
  QMessageBox::StandardButtons gombok;
  bool volt = false;
};

// The watch belongs to `szulo`, so it goes with it when no box came.
void Figyel(Uzenet& u, QObject* szulo) {
  auto* ora = new QTimer(szulo);
  QObject::connect(ora, &QTimer::timeout, ora, [&u, ora] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    u = {box->windowTitle(), box->text(), box->icon(), box->standardButtons(), true};
    box->button(QMessageBox::Ok)->click();
    ora->deleteLater();
  });
  ora->start(10);
}

}  // namespace

class BetoltesTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    QVERIFY(dir.isValid());
    w = new TfmTalalo;
    w->SzunetEgyseg(0);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    // Some state the load must not touch, and enabled continue buttons.
    w->mmKMP->SzovegBeallit("regi");
    w->mmBM->SzovegBeallit("regi");
    w->edMinta->setText(QStringLiteral("eg"));
    QTest::mouseClick(w->btKeressKMP, Qt::LeftButton);
    QTest::mouseClick(w->btKeressBM, Qt::LeftButton);
  }
  void cleanup() {
    szk::HibaJelentoCsere({});
    delete w;
  }

  void loads_data() {
    QTest::addColumn<QByteArray>("fajl");
    QTest::addColumn<QByteArray>("szoveg");
    QTest::newRow("crlf") << QByteArray("egy\r\nketto\r\n") << QByteArray("egy\r\nketto\r\n");
    QTest::newRow("lone_lf") << QByteArray("egy\nketto\n") << QByteArray("egy\nketto\n");
    QTest::newRow("lone_cr") << QByteArray("egy\rketto") << QByteArray("egy\rketto");
    QTest::newRow("mixed_and_final_break") << QByteArray("a\r\nb\nc\rd\r\r\n")
                                           << QByteArray("a\r\nb\nc\rd\r\r\n");
    QTest::newRow("empty") << QByteArray() << QByteArray();
    QTest::newRow("nul_ends_the_text") << QByteArray("eleje\0vege", 10) << QByteArray("eleje");
    QTest::newRow("windows_1250_accents") << QByteArray("\xe1rv\xedzt\xfbr\xf5 t\xfck\xf6rf\xfar\xf3g\xe9p")
                                          << QByteArray("\xe1rv\xedzt\xfbr\xf5 t\xfck\xf6rf\xfar\xf3g\xe9p");
    QTest::newRow("utf8_accents") << QByteArray("árvíztűrő\r\ntükörfúrógép")
                                  << QByteArray("\xe1rv\xedzt\xfbr\xf5\r\nt\xfck\xf6rf\xfar\xf3g\xe9p");
    QTest::newRow("utf8_with_bom") << QByteArray("\xef\xbb\xbf" "ő és ű") << QByteArray("\xf5 \xe9s \xfb");
    QTest::newRow("utf8_bom_then_ascii") << QByteArray("\xef\xbb\xbf" "abc") << QByteArray("abc");
    QTest::newRow("utf8_char_missing_in_1250") << QByteArray("ő 中") << QByteArray("ő 中");
    QTest::newRow("truncated_utf8") << QByteArray("ab\xc5") << QByteArray("ab\xc5");
  }

  void loads() {
    QFETCH(QByteArray, fajl);
    QFETCH(QByteArray, szoveg);
    const QString ut = Ir("szoveg.txt", fajl);
    const QString kmpFelirat = w->lbHasDbKMP->text();
    const auto poz = w->Allapot().PozKMP;
    w->dialogusHelyett = [&] { return std::optional<QString>(ut); };
    Uzenet u;
    Figyel(u, w);
    QTest::mouseClick(w->btBe, Qt::LeftButton);
    QCOMPARE(B(w->mmKMP->Bajtok()), szoveg);
    QCOMPARE(B(w->mmBM->Bajtok()), szoveg);
    QCOMPARE(B(w->mmKMP->DokumentumSzovege()), szoveg);
    QVERIFY(!w->btTovabbKMP->isEnabled());
    QVERIFY(!w->btTovabbBM->isEnabled());
    QVERIFY(!u.volt);
    // Pattern, captions and search state are left alone.
    QCOMPARE(w->edMinta->text(), QStringLiteral("eg"));
    QCOMPARE(w->lbHasDbKMP->text(), kmpFelirat);
    QCOMPARE(w->Allapot().PozKMP, poz);
    // The load is one undo step of each pane.
    QVERIFY(w->mmKMP->Visszavon());
    QCOMPARE(B(w->mmKMP->Bajtok()), QByteArray("regi"));
  }

  void cancelShowsTheMessageAndChangesNothing() {
    w->dialogusHelyett = [] { return std::optional<QString>(); };
    Uzenet u;
    Figyel(u, w);
    QTest::mouseClick(w->btBe, Qt::LeftButton);
    QVERIFY(u.volt);
    QCOMPARE(u.szoveg, QStringLiteral("A fájlmegnyitás sikertelen."));
    QCOMPARE(u.cim, QCoreApplication::applicationName());
    QCOMPARE(u.ikon, QMessageBox::Information);
    QCOMPARE(u.gombok, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(B(w->mmKMP->Bajtok()), QByteArray("regi"));
    QVERIFY(w->btTovabbKMP->isEnabled());
    QVERIFY(w->btTovabbBM->isEnabled());
  }

  // A missing file and a folder fail to open: the general error report with
  // the open error, and nothing changes. The report is the real box here.
  void openErrorGoesToTheErrorReport_data() {
    QTest::addColumn<QString>("nev");
    QTest::newRow("missing_file") << "nincs.txt";
    QTest::newRow("folder") << "mappa";
  }
  void openErrorGoesToTheErrorReport() {
    QFETCH(QString, nev);
    QDir(dir.path()).mkdir(QStringLiteral("mappa"));
    const QString ut = dir.filePath(nev);
    w->dialogusHelyett = [&] { return std::optional<QString>(ut); };
    Uzenet u;
    Figyel(u, w);
    QTest::mouseClick(w->btBe, Qt::LeftButton);
    QVERIFY(u.volt);
    QCOMPARE(u.szoveg, QStringLiteral("Unable to open file \"%1\".\n\nPress Ok to ignore.\n"
                                      "Press Cancel to stop the program.").arg(ut));
    QCOMPARE(u.cim, QCoreApplication::applicationName());
    QCOMPARE(u.ikon, QMessageBox::Critical);
    QCOMPARE(u.gombok, QMessageBox::Ok | QMessageBox::Cancel);
    QCOMPARE(B(w->mmKMP->Bajtok()), QByteArray("regi"));
    QCOMPARE(B(w->mmBM->Bajtok()), QByteArray("regi"));
    QVERIFY(w->btTovabbKMP->isEnabled());
    QVERIFY(w->btTovabbBM->isEnabled());
  }

  void nameWithoutExtensionGetsTxt() {
    Ir("be.txt", "tartalom");
    const QString ut = dir.filePath("be");
    w->dialogusHelyett = [&] { return std::optional<QString>(ut); };
    QTest::mouseClick(w->btBe, Qt::LeftButton);
    QCOMPARE(B(w->mmKMP->Bajtok()), QByteArray("tartalom"));
    // A name without extension that exists loads as it is.
    Ir("README", "sajat");
    const QString ut2 = dir.filePath("README");
    w->dialogusHelyett = [&] { return std::optional<QString>(ut2); };
    QTest::mouseClick(w->btBe, Qt::LeftButton);
    QCOMPARE(B(w->mmBM->Bajtok()), QByteArray("sajat"));
  }

  void tooLargeIsRefusedBeforeAnythingChanges() {
    QFile f(dir.filePath("nagy.txt"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    QVERIFY(f.resize(szk::kMaxFajl + 1));
    f.close();
    QString jelentes;
    szk::HibaJelentoCsere([&](const QString& s) { jelentes = s; });
    const QString ut = f.fileName();
    w->dialogusHelyett = [&] { return std::optional<QString>(ut); };
    QTest::mouseClick(w->btBe, Qt::LeftButton);
    QVERIFY2(jelentes.contains(QStringLiteral("64 MiB")), qPrintable(jelentes));
    QCOMPARE(B(w->mmKMP->Bajtok()), QByteArray("regi"));
    QVERIFY(w->btTovabbKMP->isEnabled());
  }

  void identicalLowerPaneIsLeftAlone() {
    Ir("a.txt", "egyforma");
    w->mmBM->SzovegBeallit("egyforma");
    w->mmBM->setFocus();
    QTest::keyClick(w->mmBM, Qt::Key_End);
    const int kurzor = w->mmBM->textCursor().position();
    w->dialogusHelyett = [&] { return std::optional<QString>(dir.filePath("a.txt")); };
    QTest::mouseClick(w->btBe, Qt::LeftButton);
    QCOMPARE(w->mmBM->textCursor().position(), kurzor);  // not set again
    QVERIFY(w->mmBM->Visszavon());  // its last change is still our own load
    QCOMPARE(B(w->mmBM->Bajtok()), QByteArray("regi"));
  }

  // Loading during a pause: the search goes on with its own text and its
  // highlights land on the new one, ending at its end.
  void loadDuringASearch() {
    w->SzunetEgyseg(0.2);
    w->mmKMP->SzovegBeallit("xxxxxxxxxxxxxxxxxxxxeg");
    Ir("rovid.txt", "eg");
    w->dialogusHelyett = [&] { return std::optional<QString>(dir.filePath("rovid.txt")); };
    QTimer::singleShot(60, w->btBe, [this] { QTest::mouseClick(w->btBe, Qt::LeftButton); });
    QTest::mouseClick(w->btKeressKMP, Qt::LeftButton);
    QCOMPARE(B(w->mmKMP->Bajtok()), QByteArray("eg"));
    QCOMPARE(w->lbHasDbKMP->text(), QStringLiteral("Hasonlításszám: 23"));
    QCOMPARE(w->mmKMP->textCursor().selectionStart(), 2);
    QVERIFY(w->btTovabbKMP->isEnabled());  // the search's end enables it again
  }

  void dialogSettings() {
    QCOMPARE(w->Dialogus()->windowTitle(), QStringLiteral("Open existing file"));
    QCOMPARE(w->Dialogus()->nameFilters(), QStringList{QStringLiteral("Text (*.txt)")});
    QVERIFY(w->Dialogus()->testOption(QFileDialog::DontUseNativeDialog));
    QCOMPARE(w->Dialogus()->fileMode(), QFileDialog::AnyFile);
    // After a confirmed load the dialog opens in that file's folder.
    Ir("b.txt", "x");
    w->dialogusHelyett = [&] { return std::optional<QString>(dir.filePath("b.txt")); };
    QTest::mouseClick(w->btBe, Qt::LeftButton);
    QCOMPARE(QFileInfo(w->Dialogus()->directory().absolutePath()).canonicalFilePath(),
             QFileInfo(dir.path()).canonicalFilePath());
  }

 private:
  QString Ir(const char* nev, const QByteArray& tartalom) {
    QFile f(dir.filePath(QString::fromLatin1(nev)));
    if (!f.open(QIODevice::WriteOnly) || f.write(tartalom) != tartalom.size()) qFatal("write");
    return f.fileName();
  }

  QTemporaryDir dir;
  TfmTalalo* w = nullptr;
};

int main(int argc, char** argv) {
  szk::Alkalmazas app(argc, argv);
  BetoltesTest t;
  return QTest::qExec(&t, argc, argv);
}
#include "betoltes_test.moc"
