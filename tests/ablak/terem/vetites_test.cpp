// The projector contrast as a user meets it: the panes' step highlight
// framed, the answer marks and the alignment picture's marks larger and
// heavier, the table labels' emphasis darker and underlined; and with it
// on, no caption or number cut at any zoom in either language.
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <climits>

#include "ablak/alap/alkalmazas.h"
#include "ablak/feladatok/kerdezo.h"
#include "ablak/magyarazat/magyarazatgomb.h"
#include "ablak/magyarazat/magyarazopanel.h"
#include "ablak/mezok/memo.h"
#include "ablak/terem/nagyitasvezerlo.h"
#include "ablak/mezok/panelsor.h"
#include "ablak/mezok/tablacimke.h"
#include "ablak/talalo.h"
#include "ablak/mezok/valaszjel.h"
#include "ablak/lepkedes/visszajatszas.h"
#include "ablak/alap/vetites.h"
#include "kereses/szoveg.h"
#include "naplo/naplo.h"
#include "szovegbe/nyelv.h"
#include "szeles_kepernyo.h"

using szk::Panel;
using szk::TfmTalalo;

namespace {

void Kattint(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }

QImage Kep(QWidget* w) { return w->grab().toImage(); }

}  // namespace

class VetitesTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    szk::NyelvBeallit(QStringLiteral("hu"));
    w = new TfmTalalo;
    w->SzunetEgyseg(0);
    w->edMinta->setText(QStringLiteral("ab"));
    w->mmKMP->SzovegBeallit("xx ab yy\r\nab");
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
  }
  void cleanup() {
    delete w;
    w = nullptr;
    szk::NyelvBeallit(QStringLiteral("hu"));
  }

  // Each part drawn with the contrast on differs from the same part drawn
  // with it off, and by what the contrast promises.
  void theContrastChangesTheDrawing() {
    Kattint(w->btKeressKMP);  // the pane shows the match
    Kattint(w->Magyarazas().btMagyarazat);
    szk::MagyarazoPanel* p = w->Magyarazo();
    szk::ValaszJelek jelek(w->mmKMP);
    szk::TablaCimke& tabla = *w->Sor(Panel::KMP).tablaCimke;
    struct Kepek {
      QImage pane, jelek, illesztes;
      QString tabla;
    };
    const auto fest = [&](bool be) {
      w->Nagyitas().VetitesBe(be);
      jelek.Mutat(2, 5);
      tabla.Kiemel(1);
      QCoreApplication::processEvents();
      return Kepek{Kep(w->mmKMP->viewport()), Kep(&jelek), Kep(p->nzIllesztes), tabla.lbTabla->text()};
    };
    const Kepek ki = fest(false);
    QCOMPARE(szk::KeretVastag(w->mmKMP), 0);
    QCOMPARE(szk::JelVonal(w->mmKMP, 2), 2);
    QCOMPARE(szk::JelBetu(p->nzIllesztes, p->nzIllesztes->font()), p->nzIllesztes->font());
    QVERIFY(!ki.tabla.contains(QStringLiteral("underline")));

    const Kepek be = fest(true);
    QVERIFY(szk::KeretVastag(w->mmKMP) >= 2);
    QVERIFY(szk::JelVonal(w->mmKMP, 2) >= 3);
    const QFont alap = p->nzIllesztes->font(), jel = szk::JelBetu(p->nzIllesztes, alap);
    QVERIFY(jel.bold());
    QVERIFY(jel.pixelSize() > 0 ? jel.pixelSize() >= alap.pixelSize() * 13 / 10
                                : jel.pointSizeF() >= alap.pointSizeF() * 1.3);
    QVERIFY(be.pane != ki.pane);
    QVERIFY(be.jelek != ki.jelek);
    QVERIFY(be.illesztes != ki.illesztes);
    QVERIFY(be.tabla.contains(QStringLiteral("underline")));
    // The frame is dark, and outside the highlight: the pane has more dark
    // pixels than without it.
    const auto sotet = [](const QImage& k) {
      int n = 0;
      for (int y = 0; y < k.height(); ++y)
        for (int x = 0; x < k.width(); ++x) n += qGray(k.pixel(x, y)) < 40;
      return n;
    };
    QVERIFY(sotet(be.pane) > sotet(ki.pane));
    // Off again: drawn as before.
    const Kepek ujra = fest(false);
    QCOMPARE(ujra.pane, ki.pane);
    QCOMPARE(ujra.tabla, ki.tabla);
  }

  // With the contrast on, at every zoom and in both languages, every label
  // of the window, its panel and its strip holds its caption, the counters
  // their largest numbers, and the trace table's columns theirs.
  void nothingIsClipped_data() {
    QTest::addColumn<QString>("nyelv");
    QTest::addColumn<int>("z");
    for (const char* ny : {"hu", "en"})
      for (int z : {100, 150, 200, 300}) QTest::addRow("%s %d %%", ny, z) << QString::fromLatin1(ny) << z;
  }
  void nothingIsClipped() {
    QFETCH(QString, nyelv);
    QFETCH(int, z);
    delete w;
    szk::NyelvBeallit(nyelv);
    w = new TfmTalalo;
    w->SzunetEgyseg(0);
    w->edMinta->setText(QStringLiteral("ab"));
    w->mmKMP->SzovegBeallit("xx ab yy ab");
    w->mmBM->SzovegBeallit("xx ab yy ab");
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    Kattint(w->Nagyitas().btVetites);
    Kattint(w->Magyarazas().btMagyarazat);
    Kattint(w->btKeressKMP);
    Kattint(w->btKeressBM);
    Kattint(w->kerdezo->btKerdez);
    // The largest counts a caption can show.
    w->Felirat(Panel::KMP, INT_MAX);
    w->Felirat(Panel::BM, INT_MAX);
    w->Nagyitas().Beallit(z);
    if (w->Nagyitas().Szazalek() < z && !w->Nagyitas().Uzenet().isEmpty())
      QSKIP("the screen has no room for the window at this zoom");
    QCOMPARE(w->Nagyitas().Szazalek(), z);
    QCoreApplication::processEvents();

    for (QLabel* l : w->findChildren<QLabel*>()) {
      if (!l->isVisibleTo(w) || l->text().isEmpty()) continue;
      const QString nev = QStringLiteral("%1 (%2) at %3 %: %4×%5 in %6×%7")
                              .arg(l->objectName(), l->text().left(40)).arg(z)
                              .arg(l->sizeHint().width()).arg(l->sizeHint().height()).arg(l->width()).arg(l->height());
      if (l->wordWrap()) {
        QVERIFY2(l->heightForWidth(l->width()) <= l->height(), qPrintable(nev));
      } else {
        QVERIFY2(l->sizeHint().width() <= l->width() + 1, qPrintable(nev));
        QVERIFY2(l->sizeHint().height() <= l->height() + 1, qPrintable(nev));
      }
    }
    // The panel's step counter with the largest record.
    szk::MagyarazoPanel* p = w->Magyarazo();
    const auto n = qlonglong(szk::Lepesnaplo::kKorlat);
    const QString hol = QCoreApplication::translate("szk::MagyarazoPanel", "%1. lépés / %2 (most)").arg(n).arg(n);
    QVERIFY2(p->lbHol->fontMetrics().horizontalAdvance(hol) <= p->lbHol->width(),
             qPrintable(QStringLiteral("%1: %2 px in %3").arg(hol).arg(p->lbHol->fontMetrics().horizontalAdvance(hol)).arg(p->lbHol->width())));
    // The trace table: every number the shown record can hold, its row
    // numbers, a position before the text's start and at its end, the
    // pattern's count and shift, and the result column's words.
    QTableView* t = p->tvIllesztesek;
    const int margo = 2 * (t->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, t) + 1);
    const QFontMetrics fm(t->font());
    const qlonglong szoveg = qlonglong(std::max(w->mmKMP->Szoveg()->size(), w->mmBM->Szoveg()->size()));
    const qlonglong minta = w->edMinta->text().size();
    const qlonglong sorok = std::max(99, t->model()->rowCount());
    const QStringList leghosszabb[] = {
        {QString::number(sorok)},
        {QString::number(-std::max(szoveg, minta)), QString::number(szoveg + 1)},
        {QCoreApplication::translate("szk::IllesztesModell", "%1 (m + 1)").arg(minta + 1)},
        {QCoreApplication::translate("szk::IllesztesModell", "eltérés"),
         QCoreApplication::translate("szk::IllesztesModell", "találat")},
        {QStringLiteral("+%1").arg(minta)}};
    for (int o = 0; o < 5; ++o)
      for (const QString& e : leghosszabb[o])
        QVERIFY2(fm.horizontalAdvance(e) + margo <= t->horizontalHeader()->sectionSize(o),
                 qPrintable(QStringLiteral("column %1: %2 in %3 px").arg(o).arg(e).arg(t->horizontalHeader()->sectionSize(o))));
  }

  // With SZK_KEPEK set, the window at 150 % and 200 % with the contrast on,
  // mid-search with the panel and the strip open, in both languages.
  void pictures() {
    const QString hova = qEnvironmentVariable("SZK_KEPEK");
    if (hova.isEmpty()) QSKIP("SZK_KEPEK not set");
    QDir().mkpath(hova);
    for (int z : {150, 200})
      for (const char* nyelv : {"hu", "en"}) {
        delete w;
        szk::NyelvBeallit(QString::fromLatin1(nyelv));
        w = new TfmTalalo;
        w->SzunetEgyseg(0);
        w->edMinta->setText(QStringLiteral("keres"));
        w->mmKMP->SzovegBeallit("a sz\xf6vegek keres\xe9se, sz\xf6vegkeres\xe9s 1234567 ker-\r\nes");
        w->mmBM->SzovegBeallit("egy sz\xf6veg-\r\nkeres\xe9s, m\xe1sik kerek keres");
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        Kattint(w->Nagyitas().btVetites);
        Kattint(w->Magyarazas().btMagyarazat);
        Kattint(w->btKeressBM);
        Kattint(w->kerdezo->btKerdez);  // after the search: it would ask questions
        w->Nagyitas().Beallit(z);
        QCOMPARE(w->Nagyitas().Szazalek(), z);
        w->Felirat(Panel::KMP, 1234567);
        // Back to a mismatch of the lower search, which marks ✓ and ✗.
        szk::Visszajatszo& v = w->Visszajatszas();
        for (std::size_t i = v.Meret(Panel::BM); i-- > 0;)
          if (v.Lepes(Panel::BM, i).eltol) {
            v.Ugrik(Panel::BM, i);
            break;
          }
        QTest::qWait(100);
        QVERIFY(w->grab().save(QStringLiteral("%1/vetites%2-%3.png").arg(hova).arg(z).arg(QLatin1String(nyelv))));
      }
  }

 private:
  TfmTalalo* w = nullptr;
};

int main(int argc, char** argv) {
  // Room for the window at 300 % with its panel and strip.
  SzelesKepernyo kepernyo(3400, 2400);
  szk::Alkalmazas app(argc, argv);
  QApplication::setCursorFlashTime(0);  // a caret's blink would make two pictures differ
  VetitesTest t;
  return QTest::qExec(&t, argc, argv);
}

#include "vetites_test.moc"
