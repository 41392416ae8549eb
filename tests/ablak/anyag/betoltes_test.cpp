// "Fájlbetöltés": the handler with the dialog's answer injected, over real
// files in a temporary folder; what both panes hold afterwards, the
// continue buttons, the messages, and that nothing else changes.
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QDir>
#include <QElapsedTimer>
#include <QProgressDialog>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QStringDecoder>
#include <algorithm>
#include <atomic>
#include <cstring>
#include <chrono>
#include <thread>

#include "ablak/alap/alkalmazas.h"
#include "szovegbe/betoltes.h"
#include "kereses/kmp.h"
#include "szovegbe/kodlap.h"
#include "ablak/mezok/memo.h"
#include "sorterkep/sorterkep.h"
#include "ablak/talalo.h"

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
  QString megseFelirat;  // what the Cancel button shows, when there is one
};

// The watch belongs to `szulo`, so it goes with it when no box came.
void Figyel(Uzenet& u, QObject* szulo) {
  auto* ora = new QTimer(szulo);
  QObject::connect(ora, &QTimer::timeout, ora, [&u, ora] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    u = {box->windowTitle(), box->text(), box->icon(), box->standardButtons(), true,
         box->button(QMessageBox::Cancel) ? box->button(QMessageBox::Cancel)->text() : QString()};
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
    // The component library's words, then the two lines, in Hungarian naming
    // the buttons as the box shows them.
    QCOMPARE(u.szoveg, QStringLiteral("Unable to open file \"%1\".\n\n"
                                      "Nyomja meg az OK gombot a hiba figyelmen kívül hagyásához.\n"
                                      "Nyomja meg a Mégse gombot a program leállításához.")
                           .arg(ut));
    QCOMPARE(u.megseFelirat, QStringLiteral("Mégse"));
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

  // Loading during a pause ends the search at its next step: its caption
  // shows the comparisons made so far, its row says why it stopped, and no
  // highlight of its own text lands on the new one.
  void loadDuringASearch() {
    w->SzunetEgyseg(0.2);
    w->mmKMP->SzovegBeallit("xxxxxxxxxxxxxxxxxxxxeg");
    Ir("rovid.txt", "eg");
    w->dialogusHelyett = [&] { return std::optional<QString>(dir.filePath("rovid.txt")); };
    int lepesek = 0, utana = -1;
    connect(&w->Visszajatszas(), &szk::Visszajatszo::lepesMutatva, this, [&](szk::Panel p) {
      if (p != szk::Panel::KMP || ++lepesek != 3) return;
      QTimer::singleShot(0, w->btBe, [&] {  // in the third step's pause
        QTest::mouseClick(w->btBe, Qt::LeftButton);
        utana = lepesek;
      });
    });
    QTest::mouseClick(w->btKeressKMP, Qt::LeftButton);
    QCOMPARE(utana, 3);
    QCOMPARE(lepesek, 3);
    QCOMPARE(B(w->mmKMP->Bajtok()), QByteArray("eg"));
    QCOMPARE(w->lbHasDbKMP->text(), QStringLiteral("Hasonlításszám: 2"));
    QCOMPARE(w->Sor(szk::Panel::KMP).lbTabla->text(),
             QStringLiteral("A keresés leállt: a szöveg megváltozott"));
    QCOMPARE(w->mmKMP->textCursor().selectionStart(), w->mmKMP->textCursor().selectionEnd());
    QVERIFY(!w->btTovabbKMP->isEnabled());
    // A new search on the new text is a search as any.
    QTest::mouseClick(w->btKeressKMP, Qt::LeftButton);
    QCOMPARE(w->lbHasDbKMP->text(), QStringLiteral("Hasonlításszám: 3"));
    QCOMPARE(w->mmKMP->textCursor().selectionStart(), 0);
    QCOMPARE(w->mmKMP->textCursor().selectionEnd(), 2);
    QVERIFY(w->btTovabbKMP->isEnabled());
  }

  // A pipe, a device or a socket is refused at once, through the general
  // error report, with nothing changed. Opening a pipe without a writer
  // would wait for one for ever: should it, a writer comes after 10 s and
  // the bound below fails.
  void nonRegularFileIsRefusedAtOnce_data() {
    QTest::addColumn<QString>("fajta");
    QTest::newRow("fifo") << "fifo";
    QTest::newRow("device") << "device";
    QTest::newRow("socket") << "socket";
  }
  void nonRegularFileIsRefusedAtOnce() {
    QFETCH(QString, fajta);
    QString ut = dir.filePath(QStringLiteral("nem_fajl_%1.txt").arg(fajta));
    int foglalat = -1;
    if (fajta == "fifo") {
      QCOMPARE(::mkfifo(QFile::encodeName(ut).constData(), 0600), 0);
    } else if (fajta == "device") {
      ut = QStringLiteral("/dev/zero");
    } else {
      foglalat = ::socket(AF_UNIX, SOCK_STREAM, 0);
      sockaddr_un cim{};
      cim.sun_family = AF_UNIX;
      const QByteArray n = QFile::encodeName(ut);
      std::memcpy(cim.sun_path, n.constData(), std::size_t(n.size()));
      QCOMPARE(::bind(foglalat, reinterpret_cast<sockaddr*>(&cim), sizeof cim), 0);
    }
    std::atomic<bool> kesz = false;
    std::thread ir([&] {
      for (int i = 0; i < 100 && !kesz; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
      if (!kesz && fajta == "fifo") ::close(::open(QFile::encodeName(ut).constData(), O_RDWR));
    });
    QString jelentes;
    szk::HibaJelentoCsere([&](const QString& s) { jelentes = s; });
    w->dialogusHelyett = [&] { return std::optional<QString>(ut); };
    QElapsedTimer t;
    t.start();
    QTest::mouseClick(w->btBe, Qt::LeftButton);
    const qint64 ido = t.elapsed();
    kesz = true;
    ir.join();
    if (foglalat >= 0) ::close(foglalat);
    QVERIFY2(ido < 5000, qPrintable(QString::number(ido)));
    QCOMPARE(jelentes, szk::HibaSzoveg(QStringLiteral(
                           "Nem tölthető be: \"%1\" nem közönséges fájl, hanem cső, eszköz vagy "
                           "foglalat").arg(ut)));
    QCOMPARE(B(w->mmKMP->Bajtok()), QByteArray("regi"));
    QCOMPARE(B(w->mmBM->Bajtok()), QByteArray("regi"));
    QVERIFY(w->btTovabbKMP->isEnabled());
    QVERIFY(w->btTovabbBM->isEnabled());
  }

  // A file whose size or contents change while it is read is refused with
  // the report, never loaded in part. The hook changes it after the first
  // of its three pieces.
  void fileChangedWhileReadIsRefused_data() {
    QTest::addColumn<QString>("valtozas");
    QTest::newRow("grows") << "grows";
    QTest::newRow("shrinks") << "shrinks";
    QTest::newRow("rewritten_same_size") << "rewritten";
  }
  void fileChangedWhileReadIsRefused() {
    QFETCH(QString, valtozas);
    const QString ut = Ir("valtozo.txt", QByteArray(3 << 20, 'a'));
    bool valtoztatva = false;
    w->betoltesKozben = [&](qint64 olvasott, qint64) {
      if (olvasott == 0 || valtoztatva) return;
      valtoztatva = true;
      QFile f(ut);
      if (valtozas == "grows") {
        QVERIFY(f.open(QIODevice::Append));
        f.write(QByteArray(1 << 20, 'b'));
      } else if (valtozas == "shrinks") {
        QVERIFY(f.resize(1 << 20));
      } else {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));  // a later time stamp
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.seek(2 << 20));
        f.write(QByteArray(1 << 20, 'b'));
      }
    };
    QString jelentes;
    szk::HibaJelentoCsere([&](const QString& s) { jelentes = s; });
    w->dialogusHelyett = [&] { return std::optional<QString>(ut); };
    QTest::mouseClick(w->btBe, Qt::LeftButton);
    QVERIFY(valtoztatva);
    QCOMPARE(jelentes, szk::HibaSzoveg(QStringLiteral(
                           "A fájl betöltés közben megváltozott, ezért nem töltődött be: \"%1\". "
                           "Ha már nem íródik, töltse be újra").arg(ut)));
    QCOMPARE(B(w->mmKMP->Bajtok()), QByteArray("regi"));
    QCOMPARE(B(w->mmBM->Bajtok()), QByteArray("regi"));
    QVERIFY(w->btTovabbKMP->isEnabled());
    // Unchanged since, it loads.
    w->betoltesKozben = {};
    QTest::mouseClick(w->btBe, Qt::LeftButton);
    QCOMPARE(qint64(w->mmKMP->Bajtok().size()), QFileInfo(ut).size());
  }

  // A file that holds another number of bytes than its size says, as a
  // /proc file does (it says 0), is refused with a message that says so,
  // not with advice to load it again; the panes stay as they were.
  void procFileSaysItsSizeDoesNotMatch() {
    const QString ut = QStringLiteral("/proc/self/status");
    QCOMPARE(QFileInfo(ut).size(), qint64(0));
    QString jelentes;
    szk::HibaJelentoCsere([&](const QString& s) { jelentes = s; });
    w->dialogusHelyett = [&] { return std::optional<QString>(ut); };
    QTest::mouseClick(w->btBe, Qt::LeftButton);
    const QString eleje = QStringLiteral(
        "A fájl nem tölthető be: \"/proc/self/status\" mérete a rendszer szerint 0 bájt, de ");
    QVERIFY2(jelentes.startsWith(eleje), qPrintable(jelentes));
    bool szam = false;
    QVERIFY(jelentes.mid(eleje.size()).section(u' ', 0, 0).toLongLong(&szam) > 0 && szam);
    QVERIFY2(jelentes.contains(QStringLiteral("olvasáskor állítja elő a tartalmát")), qPrintable(jelentes));
    QVERIFY(!jelentes.contains(QStringLiteral("töltse be újra")));
    QCOMPARE(B(w->mmKMP->Bajtok()), QByteArray("regi"));
    QCOMPARE(B(w->mmBM->Bajtok()), QByteArray("regi"));
    QVERIFY(w->btTovabbKMP->isEnabled());
  }

  // A long load shows its progress after half a second, keeps the window
  // live, and can be cancelled: both panes as they were. The hook makes
  // every piece of an 8 MiB file take 150 ms.
  void longLoadShowsProgressAndCancels_data() {
    QTest::addColumn<bool>("megszakit");
    QTest::newRow("cancelled") << true;
    QTest::newRow("completed") << false;
  }
  void longLoadShowsProgressAndCancels() {
    QFETCH(bool, megszakit);
    const QByteArray tartalom(8 << 20, 'u');
    const QString ut = Ir("hosszu.txt", tartalom);
    bool lathato = false;
    w->betoltesKozben = [&](qint64 olvasott, qint64 osszes) {
      QCOMPARE(osszes, qint64(tartalom.size()));
      std::this_thread::sleep_for(std::chrono::milliseconds(150));
      auto* pd = w->findChild<QProgressDialog*>(QStringLiteral("pdBetoltes"));
      QVERIFY(pd);
      if (!pd->isVisible()) return;
      lathato = true;
      if (megszakit && olvasott >= (4 << 20)) {
        auto* megse = pd->findChild<QPushButton*>();
        QVERIFY(megse && megse->isVisible());
        QTest::mouseClick(megse, Qt::LeftButton);
      }
    };
    int utesek = 0;  // the window's event loop ran meanwhile
    QTimer ora;
    connect(&ora, &QTimer::timeout, this, [&] { ++utesek; });
    ora.start(50);
    Uzenet u;
    Figyel(u, w);
    QString jelentes;
    szk::HibaJelentoCsere([&](const QString& s) { jelentes = s; });
    w->dialogusHelyett = [&] { return std::optional<QString>(ut); };
    QTest::mouseClick(w->btBe, Qt::LeftButton);
    ora.stop();
    QVERIFY(lathato);
    QVERIFY(utesek > 0);
    QVERIFY2(jelentes.isEmpty(), qPrintable(jelentes));
    QVERIFY(!u.volt);
    QVERIFY(!w->findChild<QProgressDialog*>());
    if (megszakit) {
      QCOMPARE(B(w->mmKMP->Bajtok()), QByteArray("regi"));
      QCOMPARE(B(w->mmBM->Bajtok()), QByteArray("regi"));
      QVERIFY(w->btTovabbKMP->isEnabled());
      QVERIFY(w->btTovabbBM->isEnabled());
    } else {
      QCOMPARE(B(w->mmKMP->Bajtok()), tartalom);
      QCOMPARE(B(w->mmBM->Bajtok()), tartalom);
      QVERIFY(!w->btTovabbKMP->isEnabled());
    }
  }

  // Showing a large text takes seconds in which the window cannot repaint:
  // the progress dialog is up before, with nothing left to cancel.
  void largeTextKeepsTheProgressUpWhileShown() {
    const QByteArray tartalom(3 << 20, 'n');
    const QString ut = Ir("nagy.txt", tartalom);
    struct Figyelo : QObject {
      bool latszott = false, megszakithato = true;
      bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show && o->objectName() == QStringLiteral("pdBetoltes")) {
          latszott = true;
          if (auto* b = o->findChild<QPushButton*>()) megszakithato = b->isEnabled();
        }
        return false;
      }
    } f;
    qApp->installEventFilter(&f);
    w->dialogusHelyett = [&] { return std::optional<QString>(ut); };
    QTest::mouseClick(w->btBe, Qt::LeftButton);
    qApp->removeEventFilter(&f);
    QVERIFY(f.latszott);
    QVERIFY(!f.megszakithato);
    QCOMPARE(B(w->mmKMP->Bajtok()), tartalom);
    QCOMPARE(B(w->mmBM->Bajtok()), tartalom);
    // A small file shows no dialog.
    f.latszott = false;
    qApp->installEventFilter(&f);
    const QString kicsi = Ir("kicsi.txt", "kicsi");
    w->dialogusHelyett = [&] { return std::optional<QString>(kicsi); };
    QTest::mouseClick(w->btBe, Qt::LeftButton);
    qApp->removeEventFilter(&f);
    QVERIFY(!f.latszott);
    QCOMPARE(B(w->mmKMP->Bajtok()), QByteArray("kicsi"));
  }

  // A small file of a million empty lines (1 MiB of LF bytes) takes
  // seconds to show: the dialog is up from the first piece read, in the
  // reading phase, and says it is showing the text before the panes change.
  void millionShortLinesShowProgressFromTheStart() {
    const QByteArray tartalom(1 << 20, '\n');
    const QString ut = Ir("sorok.txt", tartalom);
    struct Figyelo : QObject {
      QStringList feliratok;  // the dialog's label each time it was shown
      bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show && o->objectName() == QStringLiteral("pdBetoltes"))
          feliratok << static_cast<QProgressDialog*>(o)->labelText();
        return false;
      }
    } f;
    bool lathatoAPanelekElott = false, regiKozben = true;
    QString felirat;
    const auto kapcsolat = connect(w->mmKMP, &QPlainTextEdit::textChanged, this, [&] {
      auto* pd = w->findChild<QProgressDialog*>(QStringLiteral("pdBetoltes"));
      lathatoAPanelekElott = pd && pd->isVisible();
      if (pd) felirat = pd->labelText();
    });
    w->betoltesKozben = [&](qint64, qint64) {
      regiKozben = regiKozben && w->mmKMP->Bajtok() == "regi";
    };
    qApp->installEventFilter(&f);
    w->dialogusHelyett = [&] { return std::optional<QString>(ut); };
    QTest::mouseClick(w->btBe, Qt::LeftButton);
    qApp->removeEventFilter(&f);
    disconnect(kapcsolat);
    QVERIFY(regiKozben);
    QCOMPARE(f.feliratok, QStringList{QStringLiteral("Betöltés: sorok.txt")});
    QVERIFY(lathatoAPanelekElott);
    QCOMPARE(felirat, QStringLiteral("A szöveg megjelenítése: sorok.txt"));
    QCOMPARE(B(w->mmKMP->Bajtok()), tartalom);
    QCOMPARE(B(w->mmBM->Bajtok()), tartalom);
  }

  // The estimate the dialog goes by: a pane line costs as much as a
  // thousand bytes, so lines alone can make a text slow to show.
  void showingTimeEstimate() {
    QVERIFY(szk::MegjelenitesMs(1 << 20, (1 << 20) + 1) > 5000);
    QVERIFY(szk::MegjelenitesMs(1 << 20, 1) < 10);
    QVERIFY(szk::MegjelenitesMs(0, 100000) > 10 * szk::MegjelenitesMs(1 << 20, 100));
  }

  // A file converted from UTF-8 says so beside the pattern row, where no
  // component is; "Bájtra pontosan" loads the same file byte for byte, and
  // the note goes. "őő" in UTF-8 is also valid Windows-1250 (Ĺ‘Ĺ‘).
  void utf8NoteAndByteExactReload() {
    const QString ut = Ir("oo.txt", "\xc5\x91\xc5\x91");
    w->dialogusHelyett = [&] { return std::optional<QString>(ut); };
    QVERIFY(!w->Betoltes().lbAtalakitva->isVisible());
    QVERIFY(!w->Betoltes().btBajtra->isVisible());
    QTest::mouseClick(w->btBe, Qt::LeftButton);
    QCOMPARE(B(w->mmKMP->Bajtok()), QByteArray("\xf5\xf5"));
    QVERIFY(w->Betoltes().lbAtalakitva->isVisible());
    QVERIFY(w->Betoltes().btBajtra->isVisible());
    QCOMPARE(w->Betoltes().lbAtalakitva->text(), QStringLiteral("UTF-8: átalakítva"));
    QCOMPARE(w->Betoltes().btBajtra->text(), QStringLiteral("Bájtra pontosan"));
    // In the window, clear of every other component, its text whole.
    for (QWidget* uj : {static_cast<QWidget*>(w->Betoltes().lbAtalakitva), static_cast<QWidget*>(w->Betoltes().btBajtra)}) {
      QVERIFY(w->rect().contains(uj->geometry()));
      for (QWidget* c : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (c == w->Betoltes().lbAtalakitva || c == w->Betoltes().btBajtra || c == w->lbCim || !c->isVisible()) continue;
        QVERIFY2(!c->geometry().intersects(uj->geometry()), qPrintable(c->objectName()));
      }
      QVERIFY2(uj->sizeHint().width() <= uj->width(),
               qPrintable(QStringLiteral("%1: %2 > %3").arg(uj->objectName()).arg(uj->sizeHint().width()).arg(uj->width())));
    }
    QVERIFY(!w->Betoltes().lbAtalakitva->geometry().intersects(w->Betoltes().btBajtra->geometry()));
    QTest::mouseClick(w->Betoltes().btBajtra, Qt::LeftButton);
    QCOMPARE(B(w->mmKMP->Bajtok()), QByteArray("\xc5\x91\xc5\x91"));
    QCOMPARE(B(w->mmBM->Bajtok()), QByteArray("\xc5\x91\xc5\x91"));
    QVERIFY(!w->Betoltes().lbAtalakitva->isVisible());
    QVERIFY(!w->Betoltes().btBajtra->isVisible());
    // Converted again, then a file that needs no conversion: the note goes.
    QTest::mouseClick(w->btBe, Qt::LeftButton);
    QVERIFY(w->Betoltes().lbAtalakitva->isVisible());
    const QString ut2 = Ir("sima.txt", "\xf5 sima");
    w->dialogusHelyett = [&] { return std::optional<QString>(ut2); };
    QTest::mouseClick(w->btBe, Qt::LeftButton);
    QVERIFY(!w->Betoltes().lbAtalakitva->isVisible());
    QVERIFY(!w->Betoltes().btBajtra->isVisible());
  }

  // Decoding through the table gives what the code page converter gives,
  // for every byte and for mixed strings, and writes exactly one character
  // a byte.
  void decodingMatchesTheConverter() {
    QList<QByteArray> esetek = {QByteArray(), QByteArray("abc\r\n\xf5\xfb\x81\x83\x98\xff")};
    QByteArray minden;
    for (int i = 0; i < 256; ++i) minden += char(i);
    esetek << minden;
    QRandomGenerator r(1250);
    for (int k = 0; k < 200; ++k) {
      QByteArray e;
      for (int i = int(r.bounded(300)); i > 0; --i) e += char(r.bounded(256));
      esetek << e;
    }
    for (const QByteArray& e : esetek) {
      QStringDecoder dec("windows-1250");
      const QString vart = dec.decode(e);
      QCOMPARE(szk::Dekodol(e), vart);
      QString ide(e.size() + 1, QChar(u'#'));
      szk::DekodolIde(e, ide.data());
      QCOMPARE(ide, vart + QChar(u'#'));
    }
  }

  // The quick UTF-8 check says exactly what Qt's strict decoder says, on
  // every boundary of RFC 3629 and on random bytes.
  void utf8CheckAgreesWithTheDecoder() {
    const auto qt = [](const QByteArray& b) {
      QStringDecoder dec(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
      const QString s = dec.decode(b);  // decodes only once made a string
      return !dec.hasError();
    };
    const QList<QByteArray> esetek = {
        "", "abc", "abcdefgh\xc5\x91", "\xc5\x91", "\xc2\x80", "\xc1\xbf", "\xc0\x80",
        "\xdf\xbf", "\xe0\xa0\x80", "\xe0\x9f\xbf", "\xed\x9f\xbf", "\xed\xa0\x80",
        "\xef\xbf\xbf", "\xf0\x90\x80\x80", "\xf0\x8f\xbf\xbf", "\xf4\x8f\xbf\xbf",
        "\xf4\x90\x80\x80", "\xf5\x80\x80\x80", "\xff", "\x80", "ab\xc5", "\xe2\x82",
        "\xe2\x28\xa1", "\xc5\x91" "12345678", "1234567\xc5\x91", "\xe1rv\xedzt\xfbr\xf5"};
    for (const QByteArray& e : esetek) {
      const auto v = szk::Utf8Vizsgal(std::string_view(e.constData(), std::size_t(e.size())));
      QVERIFY2(v.ervenyes == qt(e), e.toHex().constData());
      if (v.ervenyes) QCOMPARE(v.nemAscii, std::any_of(e.begin(), e.end(), [](char c) { return c & 0x80; }));
    }
    QRandomGenerator r(14);
    for (int k = 0; k < 20000; ++k) {
      QByteArray e;
      const int n = int(r.bounded(12));
      for (int i = 0; i < n; ++i) {
        // Mostly bytes around the sequence boundaries, some ASCII.
        static const unsigned char kBajtok[] = {'a', 0x7f, 0x80, 0x8f, 0x90, 0x9f, 0xa0, 0xbf, 0xc0, 0xc1, 0xc2,
                                                0xdf, 0xe0, 0xed, 0xef, 0xf0, 0xf4, 0xf5, 0xff};
        e += char(r.bounded(3) ? kBajtok[r.bounded(int(sizeof kBajtok))] : r.bounded(256));
      }
      const auto v = szk::Utf8Vizsgal(std::string_view(e.constData(), std::size_t(e.size())));
      QVERIFY2(v.ervenyes == qt(e), e.toHex().constData());
    }
  }

  // The line estimate is never below the lines the pane really makes, and
  // equal to them without long lines.
  void paneLineEstimate_data() {
    QTest::addColumn<QByteArray>("szoveg");
    QTest::addColumn<bool>("pontos");
    QTest::newRow("empty") << QByteArray() << true;
    QTest::newRow("one_line") << QByteArray("abc") << true;
    QTest::newRow("every_break") << QByteArray("a\r\nb\nc\rd\r\r\n\n\r") << true;
    QTest::newRow("cr_at_the_end") << QByteArray("a\r") << true;
    QTest::newRow("blank_lines") << QByteArray(5000, '\n') << true;
    QTest::newRow("long_line_no_blank") << QByteArray(9000, 'x') << false;
    QByteArray szavak;
    for (int i = 0; i < 3000; ++i) szavak += "szo ";
    QTest::newRow("long_line_of_words") << szavak << false;
    QTest::newRow("long_line_of_late_blanks") << (QByteArray(1750, 'x') + ' ' + QByteArray(1999, 'y') + ' ' + QByteArray(1999, 'z')) << false;
  }
  void paneLineEstimate() {
    QFETCH(QByteArray, szoveg);
    QFETCH(bool, pontos);
    const std::string_view s(szoveg.constData(), std::size_t(szoveg.size()));
    const auto valodi = std::int64_t(szk::Sorterkep::Feloszt(s).size());
    const auto becsles = szk::PanelSorok(s);
    QVERIFY2(becsles >= valodi, qPrintable(QStringLiteral("%1 < %2").arg(becsles).arg(valodi)));
    if (pontos) QCOMPARE(becsles, valodi);
    QVERIFY(becsles <= valodi + std::int64_t(s.size()) / 1750 + 1);
  }

  // Lines up to what the memory holds load; one more is refused, saying how
  // many may.
  void lineLimitFollowsTheMemory() {
    const std::string s(999, '\n');  // 1000 lines
    szk::SorKeret(s, QStringLiteral("f.txt"), 1000 * szk::kSorKoltseg);
    try {
      szk::SorKeret(s, QStringLiteral("f.txt"), 1000 * szk::kSorKoltseg - 1);
      QFAIL("not refused");
    } catch (const szk::BetoltesiHiba& h) {
      QCOMPARE(h.fajta(), szk::BetoltesiHiba::Fajta::TulSokSor);
      QCOMPARE(QString::fromUtf8(h.what()),
               QStringLiteral("A fájl túl sok sorból áll: \"f.txt\" (1000 sor). Ennyi sor nem fér el a "
                              "gép memóriájában; legfeljebb 999 sor tölthető be"));
    }
  }

  // A file of blank lines that the machine's memory could not show is
  // refused through the error report, and nothing changes.
  void tooManyLinesAreRefusedBeforeAnythingChanges() {
    const qint64 sorok = szk::kMaxFajl + 1;  // a largest file of LF bytes
    if (szk::MegengedettSorok(szk::GepMemoria()) >= sorok) QSKIP("this machine could show it");
    const QString ut = Ir("ures_sorok.txt", QByteArray(int(szk::kMaxFajl), '\n'));
    QString jelentes;
    szk::HibaJelentoCsere([&](const QString& s) { jelentes = s; });
    w->dialogusHelyett = [&] { return std::optional<QString>(ut); };
    QTest::mouseClick(w->btBe, Qt::LeftButton);
    QCOMPARE(jelentes, szk::HibaSzoveg(QStringLiteral(
                           "A fájl túl sok sorból áll: \"%1\" (%2 sor). Ennyi sor nem fér el a gép "
                           "memóriájában; legfeljebb %3 sor tölthető be")
                                           .arg(ut)
                                           .arg(sorok)
                                           .arg(szk::MegengedettSorok(szk::GepMemoria()))));
    QCOMPARE(B(w->mmKMP->Bajtok()), QByteArray("regi"));
    QCOMPARE(B(w->mmBM->Bajtok()), QByteArray("regi"));
    QVERIFY(w->btTovabbKMP->isEnabled());
    QVERIFY(w->btTovabbBM->isEnabled());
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

  // The filter shows the name meant for the user; *.txt still filters.
  void dialogFilterShowsItsName() {
    auto* tipus = w->Dialogus()->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    QVERIFY(tipus);
    QCOMPARE(tipus->currentText(), QStringLiteral("Text"));
    QCOMPARE(w->Dialogus()->nameFilters(), QStringList{QStringLiteral("Text (*.txt)")});
  }

  // After a cancel the real dialog opens next time with an empty name.
  void cancelledDialogOpensWithNoName() {
    QStringList nevek;
    int nyitas = 0;
    auto* ora = new QTimer(this);
    connect(ora, &QTimer::timeout, this, [&] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        box->button(QMessageBox::Ok)->click();  // "A fájlmegnyitás sikertelen."
        return;
      }
      QFileDialog* d = w->odBe;
      if (!d || !d->isVisible() || nevek.size() > nyitas) return;
      auto* nev = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      nevek << nev->text();
      nev->setText(QStringLiteral("valami"));
      ++nyitas;
      QTest::keyClick(d, Qt::Key_Escape);
    });
    ora->start(20);
    QTest::mouseClick(w->btBe, Qt::LeftButton);
    QTest::mouseClick(w->btBe, Qt::LeftButton);
    ora->stop();
    QCOMPARE(nevek, (QStringList{QStringLiteral("be"), QString()}));
  }

  // One Enter in the name field opens the file, also while the completion
  // list is up.
  void oneEnterOpensWhileCompletionsShow() {
    const QString ut = Ir("alma.txt", "almafa");
    Ir("alfa.txt", "alfa");
    w->Dialogus()->setDirectory(dir.path());
    bool nyitva = false;
    QTimer::singleShot(50, this, [&] {
      QFileDialog* d = w->odBe;
      QVERIFY(d->isVisible());
      // A check that fails returns from here: the dialog must not stay open
      // and hang the test.
      const auto zar = qScopeGuard([d] {
        if (d->isVisible()) d->reject();
      });
      auto* nev = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      nev->setFocus();
      nev->clear();
      QTest::keyClicks(nev, QStringLiteral("al"));
      QAbstractItemView* lista = nev->completer() ? nev->completer()->popup() : nullptr;
      QVERIFY(lista);
      // The folder's listing comes from a worker thread: slow on a busy machine.
      QTRY_VERIFY_WITH_TIMEOUT(lista->isVisible(), 60000);
      QTest::keyClicks(lista, QStringLiteral("m"));
      QTRY_VERIFY_WITH_TIMEOUT(lista->isVisible(), 60000);
      // Choose "alma.txt" in the list; one Enter takes it and opens it.
      QTest::keyClick(lista, Qt::Key_Down);
      nyitva = lista->isVisible();
      QTest::keyClick(lista->isVisible() ? static_cast<QWidget*>(lista) : nev, Qt::Key_Return);
    });
    QTest::mouseClick(w->btBe, Qt::LeftButton);
    QCOMPARE(B(w->mmKMP->Bajtok()), QByteArray("almafa"));
    if (!nyitva) qInfo("the completion list had closed before Enter");
    (void)ut;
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
