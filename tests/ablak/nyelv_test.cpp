// The interface language: how it is chosen, the window, its panel, strip
// and experiment window in English, the error report in both languages,
// Qt's own texts following the choice, and every caption fitting its
// fixed-size control in both languages. The program is started as with
// `--nyelv en`; a test that needs Hungarian switches and switches back.
//
// With SZK_KEPEK set to a folder, the English windows are saved there as
// PNG images, for a look at them.
#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMap>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QPushButton>
#include <QTableWidget>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QToolButton>
#include <optional>

#include "ablak/alap/alkalmazas.h"
#include "ablak/feladatok/kerdezo.h"
#include "kiserlet_ablak/kiserlet_ablak.h"
#include "ablak/kiserlet/kiserlet_modul.h"
#include "kereses/kmp.h"
#include "szovegbe/kodlap.h"
#include "ablak/alap/magyarazatszoveg.h"
#include "ablak/magyarazat/magyarazopanel.h"
#include "ablak/mezok/memo.h"
#include "szovegbe/nyelv.h"
#include "szeles_kepernyo.h"
#include "ablak/talalo.h"
#include "ablak/magyarazat/magyarazatgomb.h"
#include "ablak/kiserlet/kiserletgomb.h"

using szk::TfmTalalo;

// Checks the program's language handling by driving a real main window: init builds a fresh
// English TfmTalalo before each test, and cleanup deletes it, hands empty replacements back to the
// error reporter and the module paths, and returns to English. Tests that need Hungarian or
// another language rebuild the window or switch for a moment, so they depend on that cleanup to
// undo the switch. The helpers NemFer and KozosBillentyu scan one top-level window's widgets for
// captions that overflow and for shared access keys. main starts the application with `--nyelv en`
// appended to its arguments but gives Qt Test the original ones. The macro lets
// `std::optional<QString>` serve as a data column type.
Q_DECLARE_METATYPE(std::optional<QString>)

namespace {

// A real press and release through Qt Test, so the button gets mouse events as from a user; a
// disabled or hidden button ignores it, unlike a direct `click()`.
void Kattint(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }

void Kep(QWidget* w, const char* nev) {
  // With the variable unset or empty this returns before waiting, so ordinary runs lose no time
  // here.
  const QString mappa = qEnvironmentVariable("SZK_KEPEK");
  if (mappa.isEmpty()) return;
  // A chart lays itself out in a later pass: the picture is taken once the
  // window has settled.
  QTest::qWait(300);
  // `mkpath` also creates missing parent folders and does nothing if the folder exists; the format
  // follows from the ".png" suffix.
  QDir().mkpath(mappa);
  w->grab().save(QDir(mappa).filePath(QLatin1String(nev) + QStringLiteral(".png")));
}

// The caption as drawn: without the access key marker.
QString Lathato(QString s) { return s.remove(QRegularExpression(QStringLiteral("&(?!&)"))); }

// Every caption of `ablak`'s buttons and one-line labels that is wider than
// its control, and every two of its own controls that overlap: "" when all
// fit.
QString NemFer(QWidget* ablak) {
  // One message per fault; joined with "; " at the end, so an empty list gives the empty string
  // the tests compare against.
  QStringList ki;
  for (QWidget* c : ablak->findChildren<QWidget*>()) {
    // `findChildren` is recursive and also reaches widgets of child windows, such as a dialog
    // parented to this window; those are skipped, as they have their own layout.
    if (c->window() != ablak) continue;
    const QFontMetrics fm = c->fontMetrics();
    int kell = 0;
    QString szoveg;
    // Only text-only push buttons are measured: an icon takes room the text width alone would not
    // account for.
    if (auto* b = qobject_cast<QPushButton*>(c); b && b->icon().isNull()) {
      szoveg = Lathato(b->text());
      // A caption of several lines needs the width of its widest line, not of the whole string.
      for (const QString& sor : szoveg.split(u'\n')) kell = std::max(kell, fm.horizontalAdvance(sor));
      kell += 2;  // the button's frame, a pixel on either side
    } else if (auto* l = qobject_cast<QLabel*>(c);
               l && !l->wordWrap() && l->textFormat() != Qt::RichText && !l->text().isEmpty()) {
      szoveg = l->text();
      // The label's own size hint already holds its margin and indent, so it is taken as it is.
      kell = l->sizeHint().width();
    }
    // Equal widths fit: for example, a caption needing 60 px in a 60 px button is not reported,
    // one needing 61 px is.
    if (kell > c->width())
      ki << QStringLiteral("%1 \"%2\" needs %3 px, has %4").arg(c->objectName(), szoveg).arg(kell).arg(c->width());
  }
  // Overlaps among the window's own controls, the title across the top aside.
  const QList<QWidget*> sajat = ablak->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  for (qsizetype i = 0; i < sajat.size(); ++i)
    for (qsizetype j = i + 1; j < sajat.size(); ++j) {
      QWidget *a = sajat[i], *b = sajat[j];
      // Separate windows have no place in this layout; the title is allowed to run across other
      // controls.
      if (a->isWindow() || b->isWindow() || a->objectName() == QLatin1String("lbCim") ||
          b->objectName() == QLatin1String("lbCim"))
        continue;
      // Unnamed widgets are left out of the overlap check.
      if (a->objectName().isEmpty() || b->objectName().isEmpty()) continue;
      // QRect's `intersects` needs a shared pixel: a control covering x 0 to 9 (width 10) and one
      // starting at x 10 only touch and are not reported.
      if (a->geometry().intersects(b->geometry()))
        ki << QStringLiteral("%1 and %2 overlap").arg(a->objectName(), b->objectName());
    }
  return ki.join(QStringLiteral("; "));
}

// The access keys ("&x") that two captions of `ablak` share: "" when none.
QString KozosBillentyu(QWidget* ablak) {
  QMap<QChar, QStringList> kik;
  // The key is the character after an "&" that is not itself "&" or white space; only the first
  // such match in a caption counts.
  static const QRegularExpression kJel(QStringLiteral("&([^&\\s])"));
  for (QWidget* c : ablak->findChildren<QWidget*>()) {
    if (c->window() != ablak) continue;
    QString szoveg;
    if (auto* b = qobject_cast<QAbstractButton*>(c)) szoveg = b->text();
    else if (auto* l = qobject_cast<QLabel*>(c); l && l->buddy()) szoveg = l->text();
    const auto m = kJel.match(szoveg);
    // Keys are grouped in lower case, because "&Pause" and "&pattern" are the same key to the
    // user; each entry keeps the control's name and its caption for the report.
    if (m.hasMatch()) kik[m.captured(1).front().toLower()] << c->objectName() + u'/' + szoveg;
  }
  QStringList ki;
  for (auto it = kik.cbegin(); it != kik.cend(); ++it)
    if (it.value().size() > 1) ki << it.value().join(QStringLiteral(" and "));
  return ki.join(QStringLiteral("; "));
}

}  // namespace

// Each private slot is a separate test; `init` and `cleanup` run around every one of them, data
// functions included only as row providers.
class NyelvTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    // The language is set before the window is built, so its captions are created in English.
    szk::NyelvBeallit(QStringLiteral("en"));
    w = new TfmTalalo;
    // A pause unit of 0; stoppedSearchNote raises it when it needs a paced search.
    w->SzunetEgyseg(0);
    w->show();
    // Waiting until the window is on screen, so sizes and positions are the real ones when tests
    // measure them.
    QVERIFY(QTest::qWaitForWindowExposed(w));
  }
  void cleanup() {
    // The replacement reporter and module paths are dropped before the window goes, so a later
    // test meets neither.
    szk::HibaJelentoCsere({});
    szk::KiserletModulHelyekCsere({});
    delete w;
    w = nullptr;
    // Tests switch to Hungarian; this returns every following test to the English start.
    szk::NyelvBeallit(QStringLiteral("en"));
  }

  void commandLine_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<std::optional<QString>>("vart");
    QTest::addColumn<bool>("hibas");
    // Each row starts with the program's name, as argv[0] does, so the parser must skip it; `h`
    // says whether the row must throw.
    const auto sor = [](const char* nev, QStringList a, std::optional<QString> v, bool h = false) {
      a.prepend(QStringLiteral("szovegkereses"));
      QTest::newRow(nev) << a << v << h;
    };
    sor("none", {}, std::nullopt);
    sor("en", {"--nyelv", "en"}, QStringLiteral("en"));
    sor("hu", {"--nyelv", "hu"}, QStringLiteral("hu"));
    sor("with =", {"--nyelv=en"}, QStringLiteral("en"));
    sor("among others", {"-platform", "offscreen", "--nyelv", "en", "x"}, QStringLiteral("en"));
    sor("the last counts", {"--nyelv", "en", "--nyelv", "hu"}, QStringLiteral("hu"));
    // Same arguments as "none": only the program's name, which must not be taken for the option.
    sor("the program name is no option", {}, std::nullopt);
    sor("unknown", {"--nyelv", "fr"}, std::nullopt, true);
    sor("a language with no translation", {"--nyelv", "de"}, std::nullopt, true);
    // The language code is matched as written, so "EN" is refused.
    sor("upper case", {"--nyelv", "EN"}, std::nullopt, true);
    sor("empty after =", {"--nyelv="}, std::nullopt, true);
    sor("missing", {"--nyelv"}, std::nullopt, true);
  }
  void commandLine() {
    QFETCH(QStringList, args);
    QFETCH(std::optional<QString>, vart);
    QFETCH(bool, hibas);
    try {
      // Either returns the chosen language, nothing when the option is absent, or throws
      // NyelvHiba.
      const auto n = szk::ParancssoriNyelv(args);
      // Reached only without an exception, so a row marked as wrong fails here.
      QVERIFY(!hibas);
      QCOMPARE(n, vart);
    } catch (const szk::NyelvHiba& h) {
      QVERIFY2(hibas, h.what());
      // The message must name the option the user got wrong.
      QVERIFY(QString::fromUtf8(h.what()).contains(QStringLiteral("--nyelv")));
    }
  }

  // Hungarian, unless the system's first language is one the program has a
  // translation for: English.
  void systemLanguage_data() {
    QTest::addColumn<QStringList>("rendszer");
    QTest::addColumn<QString>("vart");
    // The first entry decides: "en-US" is accepted by its language part alone.
    QTest::newRow("en-US first") << QStringList{"en-US", "en-Latn-US", "en"} << "en";
    QTest::newRow("en alone") << QStringList{"en"} << "en";
    // An underscore form is recognized too.
    QTest::newRow("en_GB") << QStringList{"en_GB"} << "en";
    QTest::newRow("English after Hungarian") << QStringList{"hu-HU", "en-GB"} << "hu";
    QTest::newRow("Hungarian after English") << QStringList{"en-GB", "hu"} << "en";
    QTest::newRow("German, no translation") << QStringList{"de-DE", "en"} << "hu";
    QTest::newRow("C locale") << QStringList{"C"} << "hu";
    QTest::newRow("Esperanto") << QStringList{"eo"} << "hu";
    // A longer code that merely begins with "en" is not English.
    QTest::newRow("enm is no English") << QStringList{"enm"} << "hu";
    QTest::newRow("none") << QStringList{} << "hu";
  }
  void systemLanguage() {
    QFETCH(QStringList, rendszer);
    QFETCH(QString, vart);
    QCOMPARE(szk::RendszerNyelve(rendszer), vart);
  }

  // Hungarian, and the translations compiled in.
  void languages() { QCOMPARE(szk::Nyelvek(), (QStringList{"hu", "en"})); }

  // The real program: a wrong --nyelv is refused before any window, in the
  // system's language.
  void wrongLanguageExits_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("rendszer");
    QTest::addColumn<QString>("vart");
    QTest::newRow("unknown, Hungarian system")
        << QStringList{"--nyelv", "fr"} << "hu"
        << "szovegkereses: Ismeretlen nyelv a --nyelv után: „fr”. Választható: hu, en.\n";
    QTest::newRow("missing, Hungarian system")
        << QStringList{"--nyelv"} << "hu"
        << "szovegkereses: A --nyelv után hiányzik a nyelv. Választható: hu, en.\n";
    QTest::newRow("unknown, English system")
        << QStringList{"--nyelv", "de"} << "en"
        << "szovegkereses: Unknown language after --nyelv: “de”. The choices: hu, en.\n";
  }
  void wrongLanguageExits() {
    QFETCH(QStringList, args);
    QFETCH(QString, rendszer);
    QFETCH(QString, vart);
    // The path of the built program comes from the environment; without it the test is skipped
    // rather than failed.
    const QString program = qEnvironmentVariable("SZK_PROGRAM");
    if (program.isEmpty()) QSKIP("SZK_PROGRAM does not name the program");
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    QTemporaryDir futas;  // so that Qt has nothing of its own to say on stderr
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), futas.path());
    // LANGUAGE sets the child's system language, which decides the wording of the refusal.
    env.insert(QStringLiteral("LANGUAGE"), rendszer);
    // Offscreen, so the child needs no display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    p.start(program, args);
    // Thirty seconds at most; a hang fails the check instead of blocking the run.
    QVERIFY(p.waitForFinished(30000));
    // Exit code 2 marks the refusal.
    QCOMPARE(p.exitCode(), 2);
    // The whole of stderr must be this one line, which is why the runtime folder is set above; the
    // Hungarian rows use „ ” quotes, the English one “ ”.
    QCOMPARE(QString::fromUtf8(p.readAllStandardError()), vart);
    QVERIFY(p.readAllStandardOutput().isEmpty());
  }

  void startedInEnglish() {
    // main() started the application as `--nyelv en` does.
    QCOMPARE(szk::AktualisNyelv(), QStringLiteral("en"));
    // The caption set by English at construction.
    QCOMPARE(w->windowTitle(), QStringLiteral("Text Searches"));
  }

  void englishWindow_data() {
    QTest::addColumn<QString>("nev");
    QTest::addColumn<QString>("szoveg");
    QTest::addColumn<QString>("sugo");
    // Both text panes share this hint.
    const QString memo = QStringLiteral("The text you search in. It may have words hyphenated at line ends.");
    // Name, caption and tooltip of each control; an empty tooltip checks that the control has
    // none.
    const std::tuple<const char*, const char*, QString> sorok[] = {
        {"fmTalalo", "Text Searches", "Efficient algorithms for finding a pattern in a text"},
        {"lbCim", "Text search algorithms", ""},
        {"lbKMP", "KMP:", "Knuth-Morris-Pratt"},
        {"lbBM", "BM:", "Boyer-Moore"},
        {"lbMinta", "Pattern:", "The text pattern you look for"},
        {"lbHasDbKMP", "Comparisons:", ""},
        {"lbHasDbBM", "Comparisons:", ""},
        {"edMinta", "abcde", "The text you look for"},
        {"mmKMP", "", memo},
        {"mmBM", "", memo},
        {"btKeressKMP", "Search!", "The Knuth-Morris-Pratt search algorithm"},
        {"btKeressBM", "Search!", "The Boyer-Moore search algorithm"},
        {"bbVege", "Q&uit", "Quits the program"},
        {"btTovabbKMP", "Next!", ""},
        {"btTovabbBM", "Next!", ""},
        {"btBe", "&Load file", "Loads the text to search in from a file"},
        {"lbTempo", "Speed:", "How fast the search steps"},
        {"tbTempo", "", "One step: 200 ms"},
        {"btSzunet", "&Pause", "Holds the search at its next step; pressed again, lets it go on"},
        {"btLepes", "&Step", "While paused, lets one step go"},
        {"btMagyarazat", "&Explanation", "The steps explained and replayed, on the right"},
        {"btKerdez", "&Quiz", "Before every shift, asks where the search goes"},
        {"btKiserlet", "E&xperiment",
         "Both searches with many patterns cut out of the upper text: comparison counts in a chart "
         "and a table"},
        {"lbAtalakitva", "UTF-8: converted",
         "The file was in UTF-8; it was converted to Windows-1250 as it loaded"},
        {"btBajtra", "Exact bytes", "Loads the same file again byte for byte, without converting it"},
    };
    // Names are plain ASCII, captions may hold non-ASCII characters and are read as UTF-8.
    for (const auto& [nev, szoveg, sugo] : sorok)
      QTest::newRow(nev) << QString::fromLatin1(nev) << QString::fromUtf8(szoveg) << sugo;
  }
  void englishWindow() {
    QFETCH(QString, nev);
    QFETCH(QString, szoveg);
    QFETCH(QString, sugo);
    // The window's own name is not found by `findChild`, which searches only its children, so it
    // is matched first.
    QWidget* c = nev == w->objectName() ? w : w->findChild<QWidget*>(nev);
    QVERIFY(c);
    QString van;
    // The control's type decides which text is compared; a control of none of these types leaves
    // `van` empty, so its row must give "".
    if (c == w) van = w->windowTitle();
    else if (auto* l = qobject_cast<QLabel*>(c)) van = l->text();
    else if (auto* b = qobject_cast<QAbstractButton*>(c)) van = b->text();
    else if (auto* e = qobject_cast<QLineEdit*>(c)) van = e->text();
    QCOMPARE(van, szoveg);
    QCOMPARE(c->toolTip(), sugo);
  }

  // A label's text ends clear of the field it names.
  void labelsKeepClearOfTheirFields() {
    for (const auto& [cimke, mezo] : {std::pair{"lbMinta", "edMinta"}, std::pair{"lbTempo", "tbTempo"}}) {
      auto* l = w->findChild<QLabel*>(QString::fromLatin1(cimke));
      auto* m = w->findChild<QWidget*>(QString::fromLatin1(mezo));
      QVERIFY(l && m);
      // A gap of at least 4 px: a label at x 8 with a 60 px hint ends at 68, so its field must
      // start at 72 or later.
      QVERIFY2(l->x() + l->sizeHint().width() + 4 <= m->x(),
               qPrintable(QStringLiteral("%1 ends at %2, %3 starts at %4")
                              .arg(cimke).arg(l->x() + l->sizeHint().width()).arg(mezo).arg(m->x())));
      // The label must not sit against the window's left edge either.
      QVERIFY(l->x() >= 2);
    }
  }

  // A search ended by a change of its text says so in its row.
  void stoppedSearchNote() {
    // A pause unit of 0.2, so the search steps slowly enough for the timer below to fire in the
    // middle of it.
    w->SzunetEgyseg(0.2);
    w->mmKMP->SzovegBeallit("xxxxxxxxxxxxab");
    w->edMinta->setText(QStringLiteral("ab"));
    // 60 ms after the start the text is replaced, which should end the running search.
    QTimer::singleShot(60, w, [this] { w->mmKMP->SzovegBeallit("ab"); });
    Kattint(w->btKeressKMP);
    // The comparison follows the click directly, so the stepping, the timer and the stop all run
    // while the click is processed.
    QCOMPARE(w->findChild<QLabel*>(QStringLiteral("lbTablaKMP"))->text(),
             QStringLiteral("Search stopped: the text was changed"));
    Kep(w, "leallt_en");
  }

  // The counter, the tempo's hint, the file dialog and the load's messages
  // as a search and a load show them.
  void englishMessages() {
    w->edMinta->setText(QStringLiteral("a"));
    w->mmKMP->SzovegBeallit("aa");
    Kattint(w->btKeressKMP);
    // Pattern "a" against text "aa": one comparison at each of the two positions, 2 in all.
    QCOMPARE(w->lbHasDbKMP->text(), QStringLiteral("Comparisons: 2"));
    QVERIFY(w->Sor(szk::Panel::KMP).lbTabla->text().contains(QStringLiteral("KMPTabla:")));
    w->mmBM->SzovegBeallit("aa");  // the BM table: its entry for every other byte
    Kattint(w->btKeressBM);
    QVERIFY2(w->Sor(szk::Panel::BM).lbTabla->text().contains(QStringLiteral("other:1")), qPrintable(w->Sor(szk::Panel::BM).lbTabla->text()));
    // A tempo of 0 switches the hint to its no-waiting wording.
    w->Leptetes().tbTempo->setValue(0);
    QCOMPARE(w->Leptetes().tbTempo->toolTip(), QStringLiteral("One step: no waiting"));
    // The dialog is inspected, not shown.
    QCOMPARE(w->Dialogus()->windowTitle(), QStringLiteral("Open existing file"));
    QCOMPARE(w->Dialogus()->nameFilters(), QStringList{QStringLiteral("Text (*.txt)")});

    QString jelentes;
    // The reporter only stores the text, so no box blocks the test.
    szk::HibaJelentoCsere([&](const QString& s) { jelentes = s; });
    // The file dialog is bypassed: the lambda plays the user's choice, here a path that does not
    // exist.
    w->dialogusHelyett = [] { return std::optional<QString>(QStringLiteral("/nincs/ilyen/fajl.txt")); };
    Kattint(w->btBe);
    QCOMPARE(jelentes, QStringLiteral("Unable to open file \"/nincs/ilyen/fajl.txt\".\n\n"
                                      "Press Ok to ignore.\nPress Cancel to stop the program."));
    // A file that says it is empty yet holds bytes (a /proc file).
    w->dialogusHelyett = [] { return std::optional<QString>(QStringLiteral("/proc/self/status")); };
    Kattint(w->btBe);
    // Only the start and end of the message are fixed; its middle is left open.
    QVERIFY2(jelentes.startsWith(QStringLiteral(
                 "The file cannot be loaded: \"/proc/self/status\" reports a size of 0 bytes, but ")),
             qPrintable(jelentes));
    QVERIFY(jelentes.contains(QStringLiteral("makes its contents as it is read, so loading it again will not help.")));
    QString uzenet;
    // The empty choice below brings up a modal message box that would block; this timer polls
    // every 20 ms, takes the box's text and closes it. It is parented to the window and deleted
    // once the load returns.
    auto* ora = new QTimer(w);
    connect(ora, &QTimer::timeout, w, [&] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        uzenet = box->text();
        box->accept();
      }
    });
    ora->start(20);
    // An empty optional stands for a dialog that gave no file; this message comes in a box and not
    // through the replaced reporter.
    w->dialogusHelyett = [] { return std::optional<QString>(); };
    Kattint(w->btBe);
    delete ora;
    QCOMPARE(uzenet, QStringLiteral("Opening the file failed."));
  }

  // The report of an error a handler lets through, in English as the
  // component library words it, and the box's buttons as it names them.
  void englishErrorReport() {
    QString jelentes;
    szk::HibaJelentoCsere([&](const QString& s) { jelentes = s; });
    w->Allapot().HasDbKMP = INT32_MAX;  // the next comparison would wrap round
    w->mmKMP->SzovegBeallit("aa");
    w->edMinta->setText(QStringLiteral("a"));
    // The KMP table for pattern "a" and position 1 set up a search that can take its next step.
    szk::KMPTablaKeszit(w->Allapot(), "a");
    w->Allapot().PozKMP = 1;
    // The button starts disabled outside a search, and a disabled button ignores the click.
    w->btTovabbKMP->setEnabled(true);
    Kattint(w->btTovabbKMP);
    QCOMPARE(jelentes, QStringLiteral("The comparison count grew too large; the search stopped."
                                      "\n\nPress Ok to ignore.\nPress Cancel to stop the program."));
    // HibaSzoveg adds a full stop to the message, then a blank line and the two button lines.
    QCOMPARE(szk::HibaSzoveg(QStringLiteral("Unable to open file \"/x\"")),
             QStringLiteral("Unable to open file \"/x\".\n\nPress Ok to ignore.\nPress Cancel to stop the program."));
    // The box is built but not shown, so its buttons can be read without closing it.
    const auto box = szk::HibaAblak(szk::HibaSzoveg(QStringLiteral("x")));
    QCOMPARE(box->button(QMessageBox::Ok)->text(), QStringLiteral("OK"));
    QCOMPARE(box->button(QMessageBox::Cancel)->text(), QStringLiteral("Cancel"));
    QCOMPARE(box->icon(), QMessageBox::Critical);
  }

  // In Hungarian the two lines are Hungarian and name the buttons the box
  // shows, with or without Qt's own Hungarian translation.
  void hungarianErrorReport() {
    // Hungarian only for this test; cleanup returns to English.
    szk::NyelvBeallit(QStringLiteral("hu"));
    const QString szoveg = szk::HibaSzoveg(QStringLiteral("Unable to open file \"/x\""));
    QCOMPARE(szoveg, QStringLiteral("Unable to open file \"/x\".\n\n"
                                    "Nyomja meg az OK gombot a hiba figyelmen kívül hagyásához.\n"
                                    "Nyomja meg a Mégse gombot a program leállításához."));
    const auto box = szk::HibaAblak(szoveg);
    const QString ok = box->button(QMessageBox::Ok)->text();
    const QString megse = box->button(QMessageBox::Cancel)->text();
    QCOMPARE(ok, QStringLiteral("OK"));
    QCOMPARE(megse, QStringLiteral("Mégse"));
    // The text must name exactly the captions the buttons carry, whatever translation Qt supplies
    // for them.
    QVERIFY(szoveg.contains(QStringLiteral(" ") + ok + QStringLiteral(" gombot")));
    QVERIFY(szoveg.contains(QStringLiteral(" ") + megse + QStringLiteral(" gombot")));
    // Only OK and Cancel, no further buttons.
    QCOMPARE(box->buttons().size(), 2);
  }

  // Qt's own texts (its dialogs' buttons) follow the choice, and a switch
  // replaces the translation installed before instead of adding to it.
  void qtOwnTranslation() {
    const QString dir = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // Without Qt's Hungarian file there is nothing to switch to, so the test is skipped.
    if (!QFile::exists(dir + QStringLiteral("/qtbase_hu.qm"))) QSKIP("Qt's Hungarian translation is not installed");
    // QPlatformTheme is the context of Qt's standard button captions.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    szk::NyelvBeallit(QStringLiteral("hu"));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Mégse"));
    // The program's source strings are Hungarian, so in Hungarian they come back unchanged.
    QCOMPARE(QCoreApplication::translate("szk::TfmTalalo", "Keress!"), QStringLiteral("Keress!"));
    szk::NyelvBeallit(QStringLiteral("en"));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    QCOMPARE(QCoreApplication::translate("szk::TfmTalalo", "Keress!"), QStringLiteral("Search!"));
    // After switching to Hungarian and back, the application still holds two QTranslator children,
    // so each switch replaced the earlier translators.
    QCOMPARE(QCoreApplication::instance()->findChildren<QTranslator*>().size(), 2);
  }

  // The explanation panel in English: its pseudocode, its sentence (no
  // Hungarian ending left on a number) and its labels.
  void englishExplanation() {
    Kattint(w->Magyarazas().btMagyarazat);
    auto* p = w->findChild<szk::MagyarazoPanel*>();
    QVERIFY(p && p->isVisible());
    // The sentence shown before any search has run.
    QCOMPARE(p->Mondat(), QStringLiteral("No step to show: no search has run in this pane yet, "
                                         "or its text has changed since."));
    // Pattern "ab" in text "xxab", searched by KMP, gives the steps whose sentences follow.
    w->edMinta->setText(QStringLiteral("ab"));
    w->mmKMP->SzovegBeallit("xxab");
    Kattint(w->btKeressKMP);
    Kep(w, "magyarazat_en");
    p->btElso->click();
    QVERIFY2(p->Mondat().startsWith(QStringLiteral(
                 "New alignment from text position 1: the pattern's last character comes under "
                 "text character 2 (x); from there the comparison goes from right to left.")),
             qPrintable(p->Mondat()));
    QStringList mondatok;
    // Steps until a sentence comes round again or 20 steps have passed, so the loop ends even if
    // every step's sentence is new.
    for (int i = 0; i < 20 && !mondatok.contains(p->Mondat()); ++i) {
      mondatok << p->Mondat();
      p->btKovetkezo->click();
    }
    const QString mind = mondatok.join(u' ');
    QVERIFY2(mind.contains(QStringLiteral("Mismatch at pattern position 2: KMPTabla[2] = 1, the "
                                          "pattern moves right by 1.")),
             qPrintable(mind));
    QVERIFY2(mind.contains(QStringLiteral("Pattern character 2 (b) matches text character 4.")),
             qPrintable(mind));
    // No Hungarian ending on a number ("1-gyel"), and no Hungarian word.
    QVERIFY2(!mind.contains(QRegularExpression(QStringLiteral("\\d-[a-z]+l\\b"))), qPrintable(mind));
    // Any Hungarian accented letter anywhere in the sentences fails the test.
    QVERIFY2(!mind.contains(QRegularExpression(QStringLiteral("[áéíóöőúüű]"))), qPrintable(mind));
    QVERIFY(p->Valtozok().startsWith(QStringLiteral("k = ")));
    // The pseudocode comes from a free function per panel, independent of the panel's state.
    const QStringList kod = szk::Pszeudokod(szk::Panel::KMP);
    QCOMPARE(kod.first(), QStringLiteral("k := PozKMP; found := false"));
    QCOMPARE(szk::Pszeudokod(szk::Panel::BM).last(),
             QStringLiteral("  HasDbBM += 1; select S[k]; k := k + BMTabla[S[k]]"));
    // Column 2 of the alignment table has a short header.
    QCOMPARE(p->tvIllesztesek->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Comp."));
    QCOMPARE(p->btElozo->toolTip(), QStringLiteral("Previous step"));
  }

  // The question strip in English.
  void englishQuestions() {
    // Checking the Quiz button opens the question strip.
    Kattint(w->findChild<QPushButton*>(QStringLiteral("btKerdez")));
    auto* k = w->findChild<szk::Kerdezo*>();
    QVERIFY(k && k->isVisible());
    QCOMPARE(k->findChild<QLabel*>(QStringLiteral("lbKerdes"))->text(),
             QStringLiteral("A question comes at the next shift."));
    QCOMPARE(k->findChild<QPushButton*>(QStringLiteral("btValasz"))->text(), QStringLiteral("&Answer"));
    QCOMPARE(k->findChild<QPushButton*>(QStringLiteral("btNemTudom"))->text(), QStringLiteral("Don't know"));
    QCOMPARE(k->findChild<QPushButton*>(QStringLiteral("btNullaz"))->text(), QStringLiteral("Reset"));
    QCOMPARE(k->findChild<QLabel*>(QStringLiteral("lbPont"))->text(),
             QStringLiteral("KMP: 0 of 0 right\nBM: 0 of 0 right"));
    auto* cb = k->findChild<QComboBox*>(QStringLiteral("cbGyakorisag"));
    // Index 1 of the frequency choice.
    QCOMPARE(cb->itemText(1), QStringLiteral("every 2nd"));
    Kep(w, "kerdezo_en");

    // A question, given up: the answer with its reason, in English.
    QString kerdes, visszajelzes, tovabb, kepMiatt;
    // Only the first question is handled; later ones in the same search return at once.
    bool volt = false;
    connect(k, &szk::Kerdezo::kerdesNyilt, this, [&] {
      // Deferred with a zero timer, so the strip has finished showing the question before it is
      // read.
      QTimer::singleShot(0, this, [&] {
        if (volt) return;
        volt = true;
        kerdes = k->lbKerdes->text();
        Kep(w, "kerdes_en");
        // Measured while the question is on screen, as its captions differ from the idle strip's.
        kepMiatt = NemFer(w);
        // Giving up, as the "Don't know" button does.
        k->NemTudom();
        // Another deferral, so the feedback and the renamed button are read after the strip has
        // updated.
        QTimer::singleShot(0, this, [&] {
          visszajelzes = k->lbVisszajelzes->text();
          tovabb = k->btValasz->text();
          Kep(w, "kerdes_valasz_en");
          // Unchecking the Quiz button, so the rest of the search asks nothing.
          w->findChild<QPushButton*>(QStringLiteral("btKerdez"))->setChecked(false);
        });
      });
    });
    w->edMinta->setText(QStringLiteral("abcab"));
    w->mmKMP->SzovegBeallit("abcxabcab");
    Kattint(w->btKeressKMP);
    // The search ran inside the click, so the question must have come by now.
    QVERIFY(volt);
    QCOMPARE(kerdes, QStringLiteral("KMP: Where will the pattern begin?"));
    QCOMPARE(kepMiatt, QString());
    // Once the answer is shown, the Answer button turns into Next.
    QCOMPARE(tovabb, QStringLiteral("&Next"));
    QVERIFY2(visszajelzes.startsWith(QStringLiteral("The right answer is character 2. Mismatch at pattern "
                                                     "position 5: KMPTabla[5] = ")),
             qPrintable(visszajelzes));
  }

  // The experiment window in English.
  void englishExperiment() {
    Kattint(w->Kiserlet().btKiserlet);
    auto* k = w->findChild<szk::KiserletAblak*>();
    QVERIFY(k && k->isVisible());
    // The experiment opens as a separate window, waited for like the main one.
    QVERIFY(QTest::qWaitForWindowExposed(k));
    QCOMPARE(k->windowTitle(), QStringLiteral("Experiment – Text Searches"));
    QCOMPARE(k->btInditas->text(), QStringLiteral("&Run"));
    QCOMPARE(k->btMegse->text(), QStringLiteral("&Stop"));
    QCOMPARE(k->btCsv->text(), QStringLiteral("Save &CSV…"));
    QCOMPARE(k->twSzamok->horizontalHeaderItem(0)->text(), QStringLiteral("Pattern length"));
    QCOMPARE(k->twSzamok->horizontalHeaderItem(4)->text(), QStringLiteral("KMP\nmax"));
    QCOMPARE(k->edMag->toolTip(), QStringLiteral("The random seed: the same seed cuts out the same patterns"));
    // A run: the status and the numbers as English writes them.
    w->mmKMP->SzovegBeallit("abcabcabcabc");
    // Lengths 2 to 3 with 2 patterns each: 2 lengths times 2 patterns gives the 4 patterns of the
    // status line.
    k->sbTol->setValue(2);
    k->sbIg->setValue(3);
    k->sbMintak->setValue(2);
    // The spy is made before the run starts, so a quick end is not missed; `wait` gives up after
    // 30 seconds.
    QSignalSpy vege(k, &szk::KiserletAblak::vege);
    k->Indit();
    QVERIFY(vege.wait(30000));
    QCOMPARE(k->lbAllapot->text(), QStringLiteral("Done: 4 patterns, 12 text characters."));
    // A number with a decimal point and four decimals, such as "1.5000", as English writes it.
    QVERIFY2(k->twSzamok->item(0, 2)->text().contains(QRegularExpression(QStringLiteral("^\\d+\\.\\d{4}$"))),
             qPrintable(k->twSzamok->item(0, 2)->text()));
    Kep(k, "kiserlet_en");
  }

  // A missing experiment module, told in English.
  void englishMissingModule() {
    QString jelentes;
    szk::HibaJelentoCsere([&](const QString& s) { jelentes = s; });
    // The only place searched for the module is one that does not exist.
    szk::KiserletModulHelyekCsere({QStringLiteral("/nincs/ilyen/kiserlet.so")});
    Kattint(w->Kiserlet().btKiserlet);
    QCOMPARE(jelentes, QStringLiteral("The experiment window cannot be opened: its module is missing "
                                      "(/nincs/ilyen/kiserlet.so).\n\n"
                                      "Press Ok to ignore.\nPress Cancel to stop the program."));
    // The failure leaves no experiment window behind.
    QVERIFY(!w->findChild<szk::KiserletAblak*>());
  }

  // Every caption fits its control, and no two controls overlap, in both
  // languages: the window's layout is fixed, the texts are not.
  void textsFit_data() {
    QTest::addColumn<QString>("nyelv");
    QTest::newRow("English") << QStringLiteral("en");
    QTest::newRow("Hungarian") << QStringLiteral("hu");
  }
  void textsFit() {
    QFETCH(QString, nyelv);
    // The window is rebuilt after the switch, so every caption is created in the language being
    // checked.
    delete w;
    szk::NyelvBeallit(nyelv);
    w = new TfmTalalo;
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    // Everything shown: the conversion note, the table labels, the strip.
    w->findChild<QLabel*>(QStringLiteral("lbAtalakitva"))->show();
    w->findChild<QPushButton*>(QStringLiteral("btBajtra"))->show();
    w->edMinta->setText(QStringLiteral("abcab"));
    w->mmKMP->SzovegBeallit("abcabcab");
    w->mmBM->SzovegBeallit("abcabcab");
    // No pause, so both searches finish inside their clicks and fill their table labels.
    w->SzunetEgyseg(0);
    Kattint(w->btKeressKMP);
    Kattint(w->btKeressBM);
    // The question strip opens and adds its own controls to the check.
    Kattint(w->findChild<QPushButton*>(QStringLiteral("btKerdez")));
    Kep(w, nyelv == QStringLiteral("en") ? "ablak_en" : "ablak_hu");
    QCOMPARE(NemFer(w), QString());
    // Each access key once a window, in either language.
    QCOMPARE(KozosBillentyu(w), QString());
    // The experiment window is checked as a window of its own.
    Kattint(w->Kiserlet().btKiserlet);
    auto* k = w->findChild<szk::KiserletAblak*>();
    QVERIFY(QTest::qWaitForWindowExposed(k));
    QCOMPARE(NemFer(k), QString());
    QCOMPARE(KozosBillentyu(k), QString());
  }

 private:
  // Owned by the test: created in `init`, deleted in `cleanup`, and replaced by `textsFit`.
  TfmTalalo* w = nullptr;
};

int main(int argc, char** argv) {
  // Kept alive for the whole run.
  SzelesKepernyo kepernyo;
  // Started as the user starts it in English; the test's own arguments go
  // to Qt Test.
  std::vector<char*> args(argv, argv + argc);
  // Writable arrays, because the argument vector holds `char*` and string literals are constant.
  char nyelv[] = "--nyelv", en[] = "en";
  args.push_back(nyelv);
  args.push_back(en);
  // The count leaves out the closing null pointer, as argc does with argv.
  int n = int(args.size());
  args.push_back(nullptr);
  // Qt requires the count and the vector to stay valid while the application lives; both are
  // locals of main, which outlives it.
  szk::Alkalmazas app(n, args.data());
  NyelvTest t;
  // Qt Test gets the original arguments, so `--nyelv en` does not reach its option parser.
  return QTest::qExec(&t, argc, argv);
}
#include "nyelv_test.moc"
