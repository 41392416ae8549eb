// The step sentences as a user meets them: the trace tool's --mondatok says
// at every step what the explanation panel says there, in Hungarian and in
// English; and for a step that read a table entry, the panel says which
// alignments the entry passes over and frames in the alignment picture the
// characters that rule them out.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "ablak/alap/alkalmazas.h"
#include "ablak/magyarazat/magyarazatgomb.h"
#include "ablak/magyarazat/magyarazopanel.h"
#include "ablak/mezok/memo.h"
#include "ablak/talalo.h"
#include "szeles_kepernyo.h"
#include "szovegbe/kodlap.h"
#include "szovegbe/nyelv.h"

using szk::Panel;
using szk::TfmTalalo;

Q_DECLARE_METATYPE(szk::Panel)

namespace {

void Kattint(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }

// "Keress!", then "Tovább!" `tovabb` times, beside pane `p`, with the panel
// open; the pattern and the text as bytes.
void Keres(TfmTalalo& w, Panel p, const QByteArray& minta, const QByteArray& szoveg, int tovabb) {
  // The button is clicked only when it is not yet checked, so a second call on the same window (as
  // in pictures) leaves the panel open instead of toggling it shut.
  if (!w.Magyarazas().btMagyarazat->isChecked()) Kattint(w.Magyarazas().btMagyarazat);
  // The pattern goes through szk::Dekodol into the line edit's QString, while the text goes to the
  // memo as raw bytes, so both panes see the same bytes the trace tool later reads from files.
  w.edMinta->setText(szk::Dekodol(minta));
  (p == Panel::KMP ? w.mmKMP : w.mmBM)->SzovegBeallit(szoveg.toStdString());
  Kattint(p == Panel::KMP ? w.btKeressKMP : w.btKeressBM);
  // One search click plus `tovabb` continue clicks makes tovabb + 1 commands, the count passed to
  // the trace tool as --parancsok.
  for (int i = 0; i < tovabb; ++i) Kattint(p == Panel::KMP ? w.btTovabbKMP : w.btTovabbBM);
}

// What the panel says at every recorded step of pane `p`, gone back to.
QStringList PanelMondatai(TfmTalalo& w, Panel p) {
  QStringList ki;
  auto& v = w.Visszajatszas();
  szk::MagyarazoPanel* pn = w.Magyarazo();
  // Each recorded step is jumped to in turn, and the panel's sentence is read after the jump. When
  // Biztos is non-empty it is appended after one space, the same shape as the tool's "mondat "
  // line. With an empty Biztos the sentence stands alone.
  for (std::size_t i = 0; i < v.Meret(p); ++i) {
    v.Ugrik(p, i);
    const QString biztos = pn->Biztos();
    ki << (biztos.isEmpty() ? pn->Mondat() : pn->Mondat() + u' ' + biztos);
  }
  return ki;
}

}  // namespace

class MondatokTest : public QObject {
  Q_OBJECT

 private slots:
  // This runs after every data row, so a row run in "en" cannot leave English on for later rows.
  // The expected strings in passedOverAlignmentsFramed are Hungarian.
  void cleanup() { szk::NyelvBeallit(QStringLiteral("hu")); }

  // The trace tool's sentence lines, run on the same pattern and text with
  // as many commands, equal the panel's sentences step by step.
  void traceSaysWhatThePanelSays_data() {
    QTest::addColumn<Panel>("panel");
    QTest::addColumn<QByteArray>("minta");
    QTest::addColumn<QByteArray>("szoveg");
    QTest::addColumn<int>("tovabb");
    // The hyphen and CRLF split "keres" between "ke" and "res", so the pattern can only be found
    // across that break.
    const QByteArray hid("egy ke-\r\nres\xe9s");
    // Every case is added once per language, and the tag ends in the language code that
    // traceSaysWhatThePanelSays reads back.
    for (const char* nyelv : {"hu", "en"}) {
      QTest::addRow("kmp bridge and match, %s", nyelv) << Panel::KMP << QByteArray("keres") << hid << 1;
      QTest::addRow("bm bridge and match, %s", nyelv) << Panel::BM << QByteArray("keres") << hid << 1;
      QTest::addRow("kmp table shifts, %s", nyelv) << Panel::KMP << QByteArray("abcab") << QByteArray("abcxabcab") << 1;
      // tovabb 2 means the search plus two continues, that is three commands.
      QTest::addRow("bm both shift rules, %s", nyelv) << Panel::BM << QByteArray("aba") << QByteArray("xxabababxx") << 2;
      // tovabb 0 runs only the search click.
      QTest::addRow("kmp shift after a bridge, %s", nyelv) << Panel::KMP << QByteArray("abcb") << QByteArray("xbc-\r\nb") << 0;
      QTest::addRow("bm second break, %s", nyelv) << Panel::BM << QByteArray("abc") << QByteArray("a-\r\nb-\r\nc") << 0;
    }
  }
  void traceSaysWhatThePanelSays() {
    QFETCH(Panel, panel);
    QFETCH(QByteArray, minta);
    QFETCH(QByteArray, szoveg);
    QFETCH(int, tovabb);
    // The last two characters of a tag such as "kmp table shifts, en" give "en".
    const QString nyelv = QString::fromLatin1(QTest::currentDataTag()).right(2);
    szk::NyelvBeallit(nyelv);
    TfmTalalo w;
    w.SzunetEgyseg(0);
    w.show();
    // The window must be exposed before the mouse clicks in Keres are sent to it.
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    Keres(w, panel, minta, szoveg, tovabb);
    const QStringList panelen = PanelMondatai(w, panel);
    QVERIFY(!panelen.isEmpty());

    // The same bytes go to files here, and they are closed before the process starts so that
    // everything is written when the tool opens them.
    QTemporaryDir d;
    QFile mf(d.filePath(QStringLiteral("minta"))), sf(d.filePath(QStringLiteral("szoveg")));
    QVERIFY(mf.open(QIODevice::WriteOnly) && mf.write(minta) == minta.size());
    QVERIFY(sf.open(QIODevice::WriteOnly) && sf.write(szoveg) == szoveg.size());
    mf.close();
    sf.close();
    QProcess nyom;
    // SZK_NYOM names the trace tool. The pattern file follows --minta-fajl, and the text file is
    // the last argument.
    nyom.start(qEnvironmentVariable("SZK_NYOM"),
               {panel == Panel::KMP ? QStringLiteral("kmp") : QStringLiteral("bm"),
                QStringLiteral("--mondatok"), QStringLiteral("--nyelv"), nyelv,
                QStringLiteral("--parancsok"), QString::number(tovabb + 1),
                QStringLiteral("--minta-fajl"), mf.fileName(), sf.fileName()});
    QVERIFY(nyom.waitForFinished(30000));
    QCOMPARE(nyom.exitCode(), 0);
    const QStringList sorok = QString::fromUtf8(nyom.readAllStandardOutput()).split(u'\n');
    QStringList mondatok;
    int lepesek = 0;
    for (const QString& s : sorok) {
      // "mondat " is seven characters, so mid(7) keeps only the sentence.
      if (s.startsWith(QStringLiteral("mondat "))) mondatok << s.mid(7);
      if (s.startsWith(QStringLiteral("lepes "))) ++lepesek;
    }
    // Each "lepes " line must have exactly one sentence line. The lists are then compared in order
    // against the panel's sentences.
    QCOMPARE(mondatok.size(), lepesek);  // one for every step
    QCOMPARE(mondatok, panelen);
  }

  // At a step that read an entry, the panel names the alignments passed
  // over, and the picture frames exactly the characters that rule them out
  // (and says so to a screen reader); at any other step neither.
  void passedOverAlignmentsFramed_data() {
    QTest::addColumn<Panel>("panel");
    QTest::addColumn<QByteArray>("minta");
    QTest::addColumn<QByteArray>("szoveg");
    QTest::addColumn<int>("lepes");
    QTest::addColumn<QString>("biztos");
    QTest::addColumn<QList<qint64>>("keretben");
    // This is the shared reason that every KMP skip sentence contains, followed by one "k = …:
    // P[..] ≠ S[..]" clause per skipped alignment.
    const QString kmpOk = QStringLiteral(
        "a minta egy karaktere egy imént egyezett, vastag keretes szövegkarakter fölé kerülne, és "
        "eltér tőle (");
    // At step 3, alignments k = 3 and 4 are both ruled out by S[6] = b, so text position 6 is the
    // only framed cell.
    QTest::newRow("kmp entry 3") << Panel::KMP << QByteArray("abcab") << QByteArray("abcxabcab") << 3
        << "Kihagyott illesztések: k = 3, 4; egyik sem illeszkedhet, mert " + kmpOk +
               "k = 3: P[4] = a ≠ S[6] = b; k = 4: P[3] = c ≠ S[6] = b)."
        << QList<qint64>{6};
    QTest::newRow("kmp entry 1") << Panel::KMP << QByteArray("abcab") << QByteArray("abcxabcab") << 0
        << QStringLiteral("Az eltolás nem hagy ki illesztést: a következő a szomszédos, k + 1 = 2.")
        << QList<qint64>{};
    QTest::newRow("kmp a match reads no entry") << Panel::KMP << QByteArray("abcab") << QByteArray("abcxabcab") << 9
        << QString() << QList<qint64>{};
    // The reasons cite S[7], S[3] and S[7]. The framed list holds each position once, in ascending
    // order: {3, 7}. Positions count bytes, so the b after "-\r\n" is position 7.
    QTest::newRow("kmp across the bridge") << Panel::KMP << QByteArray("abcb") << QByteArray("xbc-\r\nbzzz") << 6
        << "Kihagyott illesztések: k = 5 … 7; egyik sem illeszkedhet, mert " + kmpOk +
               "k = 5: P[3] = c ≠ S[7] = b; k = 6: P[1] = a ≠ S[3] = c; k = 7: P[1] = a ≠ S[7] = b)."
        << QList<qint64>{3, 7};
    // With the text ending at that b, every skipped alignment would run past the end, so nothing
    // is listed and nothing is framed.
    QTest::newRow("kmp past the text's end") << Panel::KMP << QByteArray("abcb") << QByteArray("xbc-\r\nb") << 6
        << QStringLiteral("Az eltolás a szövegen belül nem hagy ki illesztést: a kihagyottak mind "
                          "kilógnának a szövegből.")
        << QList<qint64>{};
    // Four skipped alignments are shown as the first two, an ellipsis and the last. All four cite
    // S[5], so only 5 is framed.
    QTest::newRow("kmp several, listed short") << Panel::KMP << QByteArray("abcde") << QByteArray("xbcdeabcde") << 4
        << "Kihagyott illesztések: k = 2 … 5; egyik sem illeszkedhet, mert " + kmpOk +
               "k = 2: P[4] = d ≠ S[5] = e; k = 3: P[3] = c ≠ S[5] = e; …; k = 5: P[1] = a ≠ S[5] = e)."
        << QList<qint64>{5};
    // S[2] = x does not occur in "aba", which rules out e = 4, so position 2 is framed.
    QTest::newRow("bm first rule") << Panel::BM << QByteArray("aba") << QByteArray("xxabababxx") << 1
        << QStringLiteral("Kihagyott illesztés: e = 4; nem illeszkedhet, mert a szöveg 2. karaktere (x, "
                          "vastag keret) fölé a minta egy karaktere kerülne, x pedig nincs a mintában "
                          "(e = 4: P[1] = a).")
        << QList<qint64>{2};
    // The next end is e + 1 = 10, so nothing is skipped and nothing is framed.
    QTest::newRow("bm second rule") << Panel::BM << QByteArray("keres") << QByteArray("egy ke-\r\nres\xe9s") << 1
        << QStringLiteral("Az eltolás nem hagy ki illesztést: a következő vége e + 1 = 10.")
        << QList<qint64>{};
    // e = 10 and 11 are skipped because of S[10] = r, so only position 10 is framed.
    QTest::newRow("bm skip") << Panel::BM << QByteArray("keres") << QByteArray("egy ke-\r\nres\xe9s") << 2
        << QStringLiteral("Kihagyott illesztések: e = 10, 11; egyik sem illeszkedhet, mert a szöveg 10. "
                          "karaktere (r, vastag keret) fölé a minta r jobb szélső előfordulásától (3. "
                          "hely) jobbra eső karaktere kerülne, az pedig nem r (e = 10: P[5] = s; e = 11: "
                          "P[4] = e).")
        << QList<qint64>{10};
  }
  void passedOverAlignmentsFramed() {
    QFETCH(Panel, panel);
    QFETCH(QByteArray, minta);
    QFETCH(QByteArray, szoveg);
    QFETCH(int, lepes);
    QFETCH(QString, biztos);
    QFETCH(QList<qint64>, keretben);
    TfmTalalo w;
    w.SzunetEgyseg(0);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    Keres(w, panel, minta, szoveg, 0);
    // The search is run without continues, and then the replay jumps straight to step `lepes`.
    w.Visszajatszas().Ugrik(panel, std::size_t(lepes));
    szk::MagyarazoPanel* pn = w.Magyarazo();
    QCOMPARE(pn->Biztos(), biztos);
    QList<qint64> keretes;
    // Positions are collected in cell order and compared as a list, so both the order and the
    // absence of duplicates count.
    for (const auto& c : pn->nzIllesztes->Cellak())
      if (c.kizaro) keretes << c.poz;
    QCOMPARE(keretes, keretben);
    // The screen reader description must mention the thick frame exactly when at least one cell is
    // framed.
    QCOMPARE(pn->nzIllesztes->accessibleDescription().contains(QStringLiteral("Vastag keretben")),
             !keretben.isEmpty());
  }

  // With SZK_KEPEK set, the panel at a shift that passes over alignments,
  // for each search, in both languages, for a person to look at.
  void pictures_data() {
    QTest::addColumn<QString>("nyelv");
    QTest::newRow("hu") << QStringLiteral("hu");
    QTest::newRow("en") << QStringLiteral("en");
  }
  void pictures() {
    QFETCH(QString, nyelv);
    const QString mappa = qEnvironmentVariable("SZK_KEPEK");
    // Without the folder variable the whole row is skipped, so ordinary runs write no files.
    if (mappa.isEmpty()) QSKIP("SZK_KEPEK is not set");
    szk::NyelvBeallit(nyelv);
    QDir().mkpath(mappa);
    TfmTalalo w;
    w.SzunetEgyseg(0);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    Keres(w, Panel::KMP, "abcb", "xbc-\r\nbzzz", 0);
    w.Visszajatszas().Ugrik(Panel::KMP, 6);
    // Pending events run for 100 ms after the jump, before the window is grabbed.
    QTest::qWait(100);
    w.grab().save(QDir(mappa).filePath(QStringLiteral("biztos_kmp-%1.png").arg(nyelv)));
    // The same window is reused. The check in Keres keeps the panel open for this second search.
    Keres(w, Panel::BM, "keres", "egy ke-\r\nres\xe9s", 0);
    w.Visszajatszas().Ugrik(Panel::BM, 0);
    QTest::qWait(100);
    w.grab().save(QDir(mappa).filePath(QStringLiteral("biztos_bm-%1.png").arg(nyelv)));
  }
};

// A custom main makes szk::Alkalmazas the application object for the tests, with SzelesKepernyo
// constructed before it and kept alive for the whole run.
int main(int argc, char** argv) {
  SzelesKepernyo kepernyo;
  szk::Alkalmazas app(argc, argv);
  MondatokTest t;
  return QTest::qExec(&t, argc, argv);
}
#include "mondatok_test.moc"
