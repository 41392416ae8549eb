// "Nyomtatás" as a user meets it: Ctrl+P or the lesson menu's entry prints
// the current search's pattern, text, alignments and both tables, here
// into a PDF file in place of the print dialog.
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "ablak/anyag/leckegomb.h"
#include "ablak/magyarazat/magyarazatgomb.h"
#include "ablak/magyarazat/magyarazopanel.h"
#include "ablak/mezok/memo.h"
#include "ablak/anyag/nyomtatas.h"
#include "ablak/talalo.h"
#include "ablak/lepkedes/visszajatszas.h"
#include "peldak/peldak.h"
#include "szovegbe/nyelv.h"

using szk::Panel;
using szk::TfmTalalo;

namespace {

// Accents and a bridged line break: "árvíztűrő" in Windows-1250.
const std::string kSzoveg = "az \xe1rv\xedzt\xfbr\xf5 alma, egy al-\r\nma";

}  // namespace

class NyomtatasTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    w = new TfmTalalo;
    w->SzunetEgyseg(0);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    w->mmKMP->SzovegBeallit(kSzoveg);
    w->mmBM->SzovegBeallit("alma");
    w->edMinta->setText(QStringLiteral("alma"));
  }
  void cleanup() {
    delete w;
    w = nullptr;
  }

  // Ctrl+P after a search: a PDF of the search, not empty, and its text
  // (when pdftotext is installed) holds the pattern, the text and the tables.
  // Set SZK_KEPEK to a folder to keep the PDF.
  void ctrlPPrintsTheSearchToPdf() {
    QTest::mouseClick(w->btKeressKMP, Qt::LeftButton);
    QTest::mouseClick(w->btTovabbKMP, Qt::LeftButton);
    szk::Nyomtatas& ny = w->Nyomtatasa();
    QTemporaryDir dir;
    const QString ut = dir.filePath(QStringLiteral("kiadvany.pdf"));
    int kerdezve = 0;
    ny.dialogusHelyett = [&](QPrinter& p) {
      ++kerdezve;
      p.setOutputFormat(QPrinter::PdfFormat);
      p.setOutputFileName(ut);
      return true;
    };
    QTest::keyClick(w->mmKMP, Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(kerdezve, 1);
    QFile f(ut);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray pdf = f.readAll();
    QVERIFY(pdf.startsWith("%PDF"));
    QVERIFY(pdf.size() > 2000);
    if (const QByteArray hova = qgetenv("SZK_KEPEK"); !hova.isEmpty())  // to look at
      QFile::copy(ut, QString::fromLocal8Bit(hova) + QStringLiteral("/kiadvany.pdf"));
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty()) return;  // the PDF's text is not read without it
    QProcess p;
    p.start(pdftotext, {QStringLiteral("-enc"), QStringLiteral("UTF-8"), ut, QStringLiteral("-")});
    QVERIFY(p.waitForFinished(60000));
    const QString szoveg = QString::fromUtf8(p.readAllStandardOutput());
    for (const char* s : {"alma", "árvíztűrő", "Illesztések", "KMPTabla", "BMTabla", "találat"})
      QVERIFY2(szoveg.contains(QString::fromUtf8(s)), s);
  }

  // The handout's parts: the pattern, the text with its accents and line
  // breaks, one table row per alignment of the record, both tables.
  void theHandoutHoldsTheSearch() {
    QTest::mouseClick(w->btKeressKMP, Qt::LeftButton);
    QTest::mouseClick(w->btTovabbKMP, Qt::LeftButton);
    QTest::mouseClick(w->btKeressBM, Qt::LeftButton);
    szk::Nyomtatas& ny = w->Nyomtatasa();
    const QString h = ny.Html(Panel::KMP);
    QVERIFY(h.contains(QStringLiteral("Minta: alma (m = 4)")));
    QString sima = h;  // the text, the marks of its occurrences aside
    sima.remove(QRegularExpression(QStringLiteral("<span[^>]*>|</span>")));
    QVERIFY(sima.contains(QStringLiteral("az árvíztűrő alma, egy al-\nma")));
    QVERIFY(h.contains(w->lbHasDbKMP->text()));
    const auto& sorok = w->Visszajatszas().Sorok(Panel::KMP);
    QVERIFY(sorok.size() > 5);
    // Every alignment is a row of its own or counted in a run of alike ones.
    int sorozatban = 0;
    for (const auto& t : QRegularExpression(QStringLiteral("\\((\\d+)×\\)")).globalMatch(h)) sorozatban += t.captured(1).toInt();
    QVERIFY(sorozatban > 0);
    QCOMPARE(h.count(QStringLiteral("<td align=\"right\">")) / 5 + sorozatban, int(sorok.size()));
    QCOMPARE(h.count(QStringLiteral("találat")), 2);  // the direct match and the bridged one
    QVERIFY(h.contains(QStringLiteral("KMPTabla")) && h.contains(QStringLiteral("BMTabla")));
    QVERIFY(h.contains(QStringLiteral("felső keresés")));
    QVERIFY(ny.Html(Panel::BM).contains(QStringLiteral("alsó keresés")));
    // Before any search of a pane: no rows, the note instead.
    delete w;
    w = new TfmTalalo;
    QVERIFY(w->Nyomtatasa().Html(Panel::BM).contains(QStringLiteral("Még nincs illesztés")));
  }

  // A whole search of every example, either pane, fits two pages: its
  // rows under a heading per command, in two columns where many. Set
  // SZK_KEPEK to a folder to keep the longest handouts.
  void wholeSearchesFitTwoPages() {
    const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    if (pdfinfo.isEmpty()) QSKIP("pdfinfo is not installed");
    QTemporaryDir dir;
    const QString ut = dir.filePath(QStringLiteral("k.pdf"));
    int legtobb = 0;
    for (const szk::Pelda& pelda : szk::Peldak()) {
      // A lesson with slides opens held at its first slide's stop, and
      // prints its slides' handout instead.
      if (!szk::PeldaLecke(pelda).diak.empty()) continue;
      w->Leckezes().Betolt(szk::PeldaLecke(pelda));
      for (Panel p : {Panel::KMP, Panel::BM}) {
        QPushButton* keress = p == Panel::KMP ? w->btKeressKMP : w->btKeressBM;
        QPushButton* tovabb = p == Panel::KMP ? w->btTovabbKMP : w->btTovabbBM;
        // Until a command finds nothing.
        const auto talalatok = [&] {
          int db = 0;
          for (const auto& r : w->Visszajatszas().Sorok(p)) db += r.eredmeny == szk::IllesztesSor::Talalat;
          return db;
        };
        keress->click();
        for (int elotte = -1; talalatok() > elotte && tovabb->isEnabled();) {
          elotte = talalatok();
          tovabb->click();
        }
        const QString h = w->Nyomtatasa().Html(p);
        // A heading per command that tried an alignment: one per occurrence,
        // and one for the last if it tried in vain.
        const auto& sorok = w->Visszajatszas().Sorok(p);
        const bool hiaba = !sorok.empty() && sorok.back().eredmeny != szk::IllesztesSor::Talalat;
        QCOMPARE(h.count(QStringLiteral("<h4>")), talalatok() + hiaba);
        QCOMPARE(h.contains(QStringLiteral("nem talált előfordulást")), hiaba);
        QVERIFY(QFile::remove(ut) || !QFile::exists(ut));
        w->Magyarazas().btMagyarazat->setChecked(true);
        w->Magyarazo()->Valaszt(p);
        QVERIFY(w->Nyomtatasa().PdfMent(ut));
        QProcess pr;
        pr.start(pdfinfo, {ut});
        QVERIFY(pr.waitForFinished());
        const QString info = QString::fromUtf8(pr.readAllStandardOutput());
        const int oldalak = info.section(QStringLiteral("Pages:"), 1).section(u'\n', 0, 0).trimmed().toInt();
        if (oldalak >= legtobb) {
          legtobb = oldalak;
          if (const QByteArray hova = qgetenv("SZK_KEPEK"); !hova.isEmpty())
            QFile::copy(ut, QString::fromLocal8Bit(hova) + QStringLiteral("/kiadvany-%1-%2.pdf").arg(QLatin1String(pelda.azonosito)).arg(p == Panel::KMP ? QStringLiteral("kmp") : QStringLiteral("bm")));
        }
        QVERIFY2(oldalak >= 1 && oldalak <= 2,
                 qPrintable(QStringLiteral("%1 %2: %3 pages").arg(QLatin1String(pelda.azonosito)).arg(int(p)).arg(oldalak)));
        w->Magyarazas().btMagyarazat->setChecked(false);
      }
    }
  }

  // The occurrences found are marked in the printed text, each as the
  // search saw it, the bridged one across its break.
  void occurrencesMarked() {
    QTest::mouseClick(w->btKeressKMP, Qt::LeftButton);
    QTest::mouseClick(w->btTovabbKMP, Qt::LeftButton);
    QTest::mouseClick(w->btTovabbKMP, Qt::LeftButton);
    const QString h = w->Nyomtatasa().Html(Panel::KMP);
    const QString jel = QStringLiteral("<span style=\"background-color:#ffd84d; font-weight:bold; text-decoration:underline\">");
    QCOMPARE(h.count(jel), 2);
    QVERIFY(h.contains(jel + QStringLiteral("alma</span>, egy ")));
    QVERIFY(h.contains(jel + QStringLiteral("al-\nma</span>")));
  }

  // The English handout is English from its title on.
  void englishTitle() {
    szk::NyelvBeallit(QStringLiteral("en"));
    delete w;
    w = new TfmTalalo;
    w->SzunetEgyseg(0);
    w->mmKMP->SzovegBeallit(kSzoveg);
    w->edMinta->setText(QStringLiteral("alma"));
    w->btKeressKMP->click();
    const QString h = w->Nyomtatasa().Html(Panel::KMP);
    szk::NyelvBeallit(QStringLiteral("hu"));
    QVERIFY2(!h.contains(QStringLiteral("Szövegkeresések")), qPrintable(h.left(200)));
    QVERIFY(h.contains(QStringLiteral("Search!")));
  }

  // The current search: the pane that showed a step last, or the one the
  // open explanation panel shows.
  void theCurrentSearchIsPrinted() {
    szk::Nyomtatas& ny = w->Nyomtatasa();
    QTest::mouseClick(w->btKeressBM, Qt::LeftButton);
    QCOMPARE(ny.Aktualis(), Panel::BM);
    QTest::mouseClick(w->btKeressKMP, Qt::LeftButton);
    QCOMPARE(ny.Aktualis(), Panel::KMP);
    w->Magyarazas().btMagyarazat->click();
    QTest::mouseClick(w->btKeressBM, Qt::LeftButton);
    QCOMPARE(ny.Aktualis(), Panel::BM);
    QCOMPARE(ny.Aktualis(), w->Magyarazo()->Mutatott());
  }

  // The entry under the lesson menu and its shortcut; a cancelled dialog
  // and an unwritable file print nothing.
  void theMenuEntryAndFailures() {
    szk::Nyomtatas& ny = w->Nyomtatasa();
    QVERIFY(w->Leckezes().btLecke->menu()->actions().contains(ny.acNyomtatas));
    QCOMPARE(ny.acNyomtatas->shortcut(), QKeySequence(QKeySequence::Print));
    QCOMPARE(ny.acNyomtatas->text(), QStringLiteral("&Nyomtatás…"));
    bool kerdezve = false;
    ny.dialogusHelyett = [&](QPrinter&) { return !(kerdezve = true); };
    ny.acNyomtatas->trigger();
    QVERIFY(kerdezve);
    QVERIFY(!ny.PdfMent(QStringLiteral("/nincs/ilyen/mappa/x.pdf")));
    QTemporaryDir dir;
    QVERIFY(ny.PdfMent(dir.filePath(QStringLiteral("ures.pdf"))));  // no search yet: still a handout
  }

 private:
  TfmTalalo* w = nullptr;
};

QTEST_MAIN(NyomtatasTest)
#include "nyomtatas_test.moc"
