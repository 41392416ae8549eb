// The shift-table labels: every entry reachable at every pattern length,
// the emphasis on the entry the shown step's sentence names (live and in
// replay), and a table that says it is the earlier pattern's once the
// pattern field changes. With SZK_KEPEK set, pictures of the labels and of
// the full-table view in both languages go into that folder.
#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextTable>
#include <QToolButton>

#include "ablak/alap/alkalmazas.h"
#include "ablak/magyarazat/magyarazatgomb.h"
#include "ablak/alap/magyarazatszoveg.h"
#include "ablak/magyarazat/magyarazopanel.h"
#include "ablak/mezok/memo.h"
#include "ablak/mezok/tablacimke.h"
#include "ablak/talalo.h"
#include "szovegbe/kodlap.h"
#include "szovegbe/nyelv.h"

using szk::Panel;
using szk::TfmTalalo;

Q_DECLARE_METATYPE(szk::Panel)

namespace {

QString Sima(const QString& html) { return QTextDocumentFragment::fromHtml(html).toPlainText(); }

// The label line's items after its head, and the emphasised one.
struct Sor {
  QStringList elemek;
  QString kiemelt;
};
Sor Olvas(const QLabel* l) {
  static const QRegularExpression b(QStringLiteral("<b[^>]*>([^<]*)</b>"));
  Sor s;
  const auto m = b.match(l->text());
  if (m.hasMatch()) s.kiemelt = Sima(m.captured(1));
  QString t = Sima(l->text());
  const qsizetype fej = t.indexOf(QStringLiteral("): "));  // an earlier pattern's head
  t = t.mid(fej >= 0 ? fej + 2 : t.indexOf(u':') + 1);
  s.elemek = t.split(u' ', Qt::SkipEmptyParts);
  return s;
}

// The full-table view's grid: the pairs of header cell and entry cell, in
// order, with the emphasised one's index (-1: none).
struct Racs {
  QStringList fej, ertek;
  int kiemelt = -1;
};
Racs Tablazat(QTextDocument* d) {
  Racs r;
  for (QTextFrame::iterator it = d->rootFrame()->begin(); !it.atEnd(); ++it) {
    auto* t = qobject_cast<QTextTable*>(it.currentFrame());
    if (!t) continue;
    for (int sor = 0; sor + 1 < t->rows(); sor += 2)
      for (int o = 1; o < t->columns(); ++o) {
        const auto szoveg = [&](int s) {
          const QTextTableCell c = t->cellAt(s, o);
          QTextCursor k = c.firstCursorPosition();
          k.setPosition(c.lastCursorPosition().position(), QTextCursor::KeepAnchor);
          return k.selectedText();
        };
        QString f = szoveg(sor), e = szoveg(sor + 1);
        if (f.isEmpty() && e.isEmpty()) continue;
        if (e.startsWith(QStringLiteral("▶ "))) {
          r.kiemelt = int(r.ertek.size());
          f.remove(0, 2);
          e.remove(0, 2);
        }
        r.fej << f;
        r.ertek << e;
      }
  }
  return r;
}

}  // namespace

class TablacimkeTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    w = new TfmTalalo;
    w->SzunetEgyseg(0);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
  }
  void cleanup() {
    delete w;
    w = nullptr;
  }

  // For every length 1 … 100 (and the longest a table of bytes holds): the
  // line fits its label, shows a run of the real entries and marks each cut
  // end; the full view and the label's hint hold every entry.
  void everyEntryAtEveryLength() {
    w->mmKMP->SzovegBeallit("ab");
    w->mmBM->SzovegBeallit("ab");
    const QString abc = QStringLiteral("aábcdeéfghiíjklmnoóöőpqrstuúüűvwxyz-");
    for (int m : [] {
           QList<int> h;
           for (int i = 1; i <= 100; ++i) h << i;
           return h << 255;
         }()) {
      QString minta;
      for (int i = 0; i < m; ++i) minta += abc[(i * 7 + i / 5) % abc.size()];
      w->edMinta->setText(minta);
      w->btKeressKMP->click();
      w->btKeressBM->click();
      const std::string P = szk::Kodol(minta).toStdString();
      for (Panel p : {Panel::KMP, Panel::BM}) {
        const auto& a = w->Allapot();
        QStringList fej, ertek;  // what every entry is
        if (p == Panel::KMP) {
          for (int i = 1; i <= m; ++i) {
            fej << QStringLiteral("%1 %2").arg(i).arg(szk::Lathato(static_cast<unsigned char>(P[i - 1])));
            ertek << QString::number(a.KMPTabla[std::size_t(i)]);
          }
        } else {
          bool volt[256] = {};
          std::string kar;
          for (char c : P)
            if (!volt[static_cast<unsigned char>(c)]) kar += c, volt[static_cast<unsigned char>(c)] = true;
          for (char c : {'-', '\r', '\n'})
            if (!volt[static_cast<unsigned char>(c)]) kar += c;
          for (char c : kar) {
            fej << szk::Lathato(static_cast<unsigned char>(c));
            ertek << QString::number(a.BMTabla[static_cast<unsigned char>(c)]);
          }
          fej << QStringLiteral("többi");
          ertek << QString::number(m);
        }
        szk::TablaCimke& c = *w->Sor(p).tablaCimke;
        const Racs r = Tablazat(c.NezetSzoveg()->document());
        QCOMPARE(r.fej, fej);
        QCOMPARE(r.ertek, ertek);
        QCOMPARE(Tablazat([&] {
                   auto* d = new QTextDocument(this);
                   d->setHtml(c.lbTabla->toolTip());
                   return d;
                 }()).ertek,
                 ertek);

        // The line: as laid out in the label's font, within its width.
        QTextDocument d;
        d.setDefaultFont(c.lbTabla->font());
        d.setDocumentMargin(0);
        d.setHtml(c.lbTabla->text());
        QVERIFY2(d.idealWidth() <= c.lbTabla->width(), qPrintable(QString::number(m)));
        QStringList latott = Olvas(c.lbTabla).elemek;
        const bool elol = !latott.isEmpty() && latott.front() == QStringLiteral("…");
        const bool hatul = !latott.isEmpty() && latott.back() == QStringLiteral("…");
        if (elol) latott.pop_front();
        if (hatul) latott.pop_back();
        QStringList vart;
        for (qsizetype i = 0; i < ertek.size(); ++i)
          vart << (p == Panel::KMP ? ertek[i] : fej[i] == QStringLiteral("többi") ? QStringLiteral("többi:") + ertek[i]
                                                                              : fej[i] + u':' + ertek[i]);
        QVERIFY(!latott.isEmpty());
        // A shown run of the entries, cut only where "…" says so.
        QCOMPARE(latott.size() < vart.size(), elol || hatul);
        const qsizetype tol = elol ? vart.size() - latott.size() : 0;  // nothing emphasised: from the left
        QCOMPARE(latott, vart.mid(tol, latott.size()));
        QCOMPARE(c.btTeljes->isVisible(), true);
      }
    }
  }

  // At every step, live and gone back to: when the panel's sentence names a
  // table entry, the label emphasises that entry, and the view too.
  void emphasisFollowsTheSentence_data() {
    QTest::addColumn<Panel>("panel");
    QTest::addColumn<QString>("minta");
    QTest::addColumn<QByteArray>("szoveg");
    QTest::newRow("KMP") << Panel::KMP << "abcab" << QByteArray("abcxabcababxcab");
    QTest::newRow("KMP_long") << Panel::KMP << "szövegkeresés"
                              << QByteArray("a sz\xf6vegek keres\xe9se, sz\xf6vegkeres\xe9s");
    QTest::newRow("BM") << Panel::BM << "keres" << QByteArray("egy ke-\r\nres\xe9s, keresek");
    QTest::newRow("BM_before_text") << Panel::BM << "xab" << QByteArray("a-\r\nbxab");
  }
  void emphasisFollowsTheSentence() {
    QFETCH(Panel, panel);
    QFETCH(QString, minta);
    QFETCH(QByteArray, szoveg);
    QTest::mouseClick(w->Magyarazas().btMagyarazat, Qt::LeftButton);
    szk::MagyarazoPanel* pn = w->Magyarazo();
    QVERIFY(pn);
    pn->Valaszt(panel);
    (panel == Panel::KMP ? w->mmKMP : w->mmBM)->SzovegBeallit(szoveg.toStdString());
    w->edMinta->setText(minta);
    szk::TablaCimke& c = *w->Sor(panel).tablaCimke;
    int nevezett = 0;
    // The entry a sentence names, as the label writes it; empty for none.
    const auto nevez = [&](const QString& mondat) -> QString {
      static const QRegularExpression kmp(QStringLiteral("KMPTabla\\[(\\d+)\\] = (\\d+)"));
      static const QRegularExpression bm(QStringLiteral("BMTabla\\[(.+?)\\] = (\\d+)"));
      static const QRegularExpression atlep(QStringLiteral("karaktere \\((.+?)\\) a táblában (\\d+)"));
      static const QRegularExpression kivul(QStringLiteral("kívüli hely bejegyzése (\\d+)"));
      QRegularExpressionMatch x;
      if ((x = kmp.match(mondat)).hasMatch()) return x.captured(2) + u'@' + x.captured(1);
      if ((x = bm.match(mondat)).hasMatch() || (x = atlep.match(mondat)).hasMatch())
        return x.captured(1) + u':' + x.captured(2);
      if ((x = kivul.match(mondat)).hasMatch()) return QStringLiteral("többi:") + x.captured(1);
      return {};
    };
    // What the label emphasises, written the same way (upper: value@position).
    const auto kiemelt = [&]() -> QString {
      c.Frissen();  // the label as the window's next paint shows it
      const Sor s = Olvas(c.lbTabla);
      if (s.kiemelt.isEmpty()) return {};
      if (panel == Panel::BM) return s.kiemelt;
      return s.kiemelt + u'@' + QString::number(c.Kiemelt());
    };
    const auto ellenoriz = [&](const char* hol) {
      const QString n = nevez(pn->Mondat());
      if (n.isEmpty()) return;
      ++nevezett;
      QVERIFY2(kiemelt() == n, qPrintable(QStringLiteral("%1: %2 | %3 | %4")
                                              .arg(QLatin1String(hol), pn->Mondat(), c.lbTabla->text(), n)));
      // The view marks the same entry.
      const Racs r = Tablazat(c.NezetSzoveg()->document());
      QVERIFY(r.kiemelt >= 0);
    };
    connect(&w->Visszajatszas(), &szk::Visszajatszo::lepesMutatva, this, [&](Panel p) {
      if (p == panel) ellenoriz("live");
    });
    QTest::mouseClick(panel == Panel::KMP ? w->btKeressKMP : w->btKeressBM, Qt::LeftButton);
    auto& v = w->Visszajatszas();
    QVERIFY(v.Meret(panel) > 3);
    for (std::size_t i = 0; i < v.Meret(panel); ++i) {
      v.Ugrik(panel, i);
      ellenoriz("replay");
      if (QTest::currentTestFailed()) return;
    }
    for (std::size_t i = v.Meret(panel); i-- > 0;) {  // and backwards, as a user steps back
      v.Ugrik(panel, i);
      ellenoriz("replay back");
      if (QTest::currentTestFailed()) return;
    }
    QVERIFY(nevezett > 2);
  }

  // Once the pattern field changes, the label and the view say whose table
  // they show, until the next start.
  void tableOfTheEarlierPattern() {
    w->edMinta->setText(QStringLiteral("abcab"));
    w->btKeressKMP->click();
    w->btKeressBM->click();
    const QString elotte = Sima(w->Sor(Panel::KMP).lbTabla->text());
    QCOMPARE(elotte, QStringLiteral("KMPTabla: 3 3 3 2 1"));
    w->edMinta->setText(QStringLiteral("abcd"));
    for (Panel p : {Panel::KMP, Panel::BM}) {
      szk::TablaCimke& c = *w->Sor(p).tablaCimke;
      QVERIFY2(Sima(c.lbTabla->text()).contains(QStringLiteral("(előző minta: abcab):")),
               qPrintable(c.lbTabla->text()));
      QVERIFY(c.NezetSzoveg()->toPlainText().contains(QStringLiteral("az előző mintáé")));
    }
    // The entries stay those of "abcab".
    QVERIFY(Sima(w->Sor(Panel::KMP).lbTabla->text()).endsWith(QStringLiteral("3 3 3 2 1")));
    w->edMinta->setText(QStringLiteral("abcab"));  // back as it was: still the old build's
    QVERIFY(Sima(w->Sor(Panel::KMP).lbTabla->text()).contains(QStringLiteral("előző")));
    w->btKeressKMP->click();
    QCOMPARE(Sima(w->Sor(Panel::KMP).lbTabla->text()), elotte);
    QVERIFY(Sima(w->Sor(Panel::BM).lbTabla->text()).contains(QStringLiteral("előző")));
    // A long pattern's old table still shows entries beside its head.
    w->edMinta->setText(QStringLiteral("szövegkeresés"));
    w->btKeressKMP->click();
    w->edMinta->setText(QStringLiteral("x"));
    QStringList latott = Olvas(w->Sor(Panel::KMP).lbTabla).elemek;
    latott.removeAll(QStringLiteral("…"));
    QVERIFY2(latott.size() >= 4, qPrintable(w->Sor(Panel::KMP).lbTabla->text()));
  }

  // The button sits in the free strip right of the label, which keeps its
  // place, and opens the view.
  void buttonOpensTheView() {
    for (Panel p : {Panel::KMP, Panel::BM}) {
      szk::TablaCimke& c = *w->Sor(p).tablaCimke;
      QCOMPARE(c.lbTabla->geometry(), QRect(290, p == Panel::KMP ? 70 : 310, 350, 20));
      QCOMPARE(c.btTeljes->geometry(), QRect(642, p == Panel::KMP ? 70 : 310, 16, 20));
      QVERIFY(w->rect().contains(c.btTeljes->geometry()));
      QVERIFY(!c.btTeljes->accessibleName().isEmpty());
      QTest::mouseClick(c.btTeljes, Qt::LeftButton);
      QVERIFY(c.Nezet()->isVisible());
    }
    w->close();
    QVERIFY(!w->Sor(Panel::KMP).tablaCimke->Nezet()->isVisible());
  }

  // Pictures for a person to look at: the window with a long pattern cut
  // around the emphasis, and the view, in Hungarian and in English.
  void pictures() {
    const QString hova = qEnvironmentVariable("SZK_KEPEK");
    if (hova.isEmpty()) QSKIP("SZK_KEPEK not set");
    QDir().mkpath(hova);
    for (const char* nyelv : {"hu", "en"}) {
      szk::NyelvBeallit(QString::fromLatin1(nyelv));
      delete w;
      w = new TfmTalalo;
      w->SzunetEgyseg(0);
      w->show();
      QVERIFY(QTest::qWaitForWindowExposed(w));
      w->mmKMP->SzovegBeallit("a sz\xf6vegek keres\xe9se, sz\xf6vegkeres\xe9s");
      w->mmBM->SzovegBeallit("egy sz\xf6veg-\r\nkeres\xe9s");
      w->edMinta->setText(QStringLiteral("szövegkeresés"));
      w->btKeressKMP->click();
      w->btKeressBM->click();
      w->Visszajatszas().Ugrik(Panel::KMP, 3);
      w->Visszajatszas().Ugrik(Panel::BM, 1);
      QTest::qWait(50);
      w->grab().save(hova + QStringLiteral("/tablacimke-%1.png").arg(QLatin1String(nyelv)));
      szk::TablaCimke& c = *w->Sor(Panel::BM).tablaCimke;
      QTest::mouseClick(c.btTeljes, Qt::LeftButton);
      QTest::qWait(50);
      c.Nezet()->grab().save(hova + QStringLiteral("/tablanezet-bm-%1.png").arg(QLatin1String(nyelv)));
      szk::TablaCimke& k = *w->Sor(Panel::KMP).tablaCimke;
      QTest::mouseClick(k.btTeljes, Qt::LeftButton);
      QTest::qWait(50);
      k.Nezet()->grab().save(hova + QStringLiteral("/tablanezet-kmp-%1.png").arg(QLatin1String(nyelv)));
      w->edMinta->setText(QStringLiteral("szöveg"));
      QTest::qWait(50);
      w->grab().save(hova + QStringLiteral("/tablacimke-regi-%1.png").arg(QLatin1String(nyelv)));
    }
    szk::NyelvBeallit(QStringLiteral("hu"));
  }

 private:
  TfmTalalo* w = nullptr;
};

int main(int argc, char** argv) {
  szk::Alkalmazas app(argc, argv);
  TablacimkeTest t;
  return QTest::qExec(&t, argc, argv);
}
#include "tablacimke_test.moc"
