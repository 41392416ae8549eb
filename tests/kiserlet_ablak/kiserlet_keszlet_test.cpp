// The experiment window's text sets as a user meets them: the random set
// and the Hungarian texts run, lengths in doubling steps, the chart against
// the pattern length for one text and against the alphabet's size for one
// length, its series equal to the experiment's own numbers, the same on any
// number of threads.
#include <QAbstractSeries>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QLineSeries>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QValueAxis>

#include "ablak/alap/alkalmazas.h"
#include "ablak/kiserlet/kiserletgomb.h"
#include "ablak/mezok/memo.h"
#include "ablak/talalo.h"
#include "kiserlet/szovegkeszlet.h"
#include "kiserlet_ablak/kiserlet_ablak.h"
#include "peldak/peldak.h"
#include "szovegbe/nyelv.h"

using szk::KiserletAblak;
using szk::TfmTalalo;

namespace {

QList<QLineSeries*> Vonalak(const QChart* c) {
  QList<QLineSeries*> v;
  for (QAbstractSeries* s : c->series())
    if (auto* l = qobject_cast<QLineSeries*>(s)) v << l;
  return v;
}

// The horizontal axis the series are drawn against.
QValueAxis* Vizszintes(const QChart* c) {
  for (QAbstractAxis* a : c->series().front()->attachedAxes())
    if (a->orientation() == Qt::Horizontal) return qobject_cast<QValueAxis*>(a);
  return nullptr;
}

}  // namespace

class KiserletKeszletTest : public QObject {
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

  void defaults() {
    KiserletAblak k(&w->Kiserlet());
    QCOMPARE(k.cbSzovegek->currentIndex(), int(KiserletAblak::Felso));
    QCOMPARE(k.cbSzovegek->count(), 3);
    QCOMPARE(k.cbHosszak->currentIndex(), 0);
    QVERIFY(!k.cbNezet->isEnabled());  // the alphabet view needs the random set
    k.cbHosszak->setCurrentIndex(1);
    QVERIFY(!k.sbTol->isEnabled());
    QVERIFY(!k.sbIg->isEnabled());
  }

  // The random set with doubling lengths, on one thread and on four: the
  // same numbers, equal to the experiment's own; the chart against the
  // alphabet's size for one length, and against the length for one text.
  void randomSetAgainstTheAlphabet() {
    szk::KeszletEredmeny eredmenyek[2];
    std::vector<szk::KeszletSzoveg> szovegek;
    for (unsigned szalak : {1u, 4u}) {
      KiserletAblak k(&w->Kiserlet());
      k.show();
      QVERIFY(QTest::qWaitForWindowExposed(&k));
      k.Szalak(szalak);
      k.cbSzovegek->setCurrentIndex(KiserletAblak::Veletlen);
      k.cbHosszak->setCurrentIndex(1);
      k.sbMintak->setValue(3);
      k.edMag->setText(QStringLiteral("42"));
      QSignalSpy vege(&k, &KiserletAblak::vege);
      QTest::mouseClick(k.btInditas, Qt::LeftButton);
      QTRY_COMPARE_WITH_TIMEOUT(vege.size(), 1, 120000);
      QVERIFY2(k.lbAllapot->text().contains(QStringLiteral("6 szöveg")), qPrintable(k.lbAllapot->text()));
      eredmenyek[szalak == 1 ? 0 : 1] = k.KeszletEredmenye();
      szovegek = k.Szovegek();
      QCOMPARE(int(szovegek.size()), 6);
      QCOMPARE(szovegek[2].abc, 8);
      QCOMPARE(*szovegek[2].szoveg, szk::VeletlenSzoveg(8, szk::kVeletlenHossz, 42));
      // The seed is shown with each text.
      QCOMPARE(k.cbValasztott->itemText(2), QStringLiteral("Véletlen, 8 betű (mag: 42)"));

      // Against the pattern length, for the 16-letter text: lengths evenly
      // spaced, labelled 2 … 256.
      k.cbValasztott->setCurrentIndex(3);
      emit k.cbValasztott->activated(3);
      auto osszeg = szk::KiserletOsszegez(k.KeszletEredmenye().eredmenyek[3].sorok, szk::kVeletlenHossz);
      QCOMPARE(int(osszeg.size()), 8);
      auto vonalak = Vonalak(k.cvGrafikon->chart());
      QCOMPARE(vonalak.size(), 2);
      for (int i = 0; i < 8; ++i) {
        QCOMPARE(vonalak[0]->at(i), QPointF(i + 1, osszeg[std::size_t(i)].kmpAtlag));
        QCOMPARE(vonalak[1]->at(i), QPointF(i + 1, osszeg[std::size_t(i)].bmAtlag));
        QCOMPARE(k.twSzamok->item(i, 0)->text(), QString::number(2 << i));
      }
      auto* x = qobject_cast<QCategoryAxis*>(Vizszintes(k.cvGrafikon->chart()));
      QVERIFY(x);
      QVERIFY(x->isVisible());
      QCOMPARE(x->categoriesLabels(), (QStringList{"2", "4", "8", "16", "32", "64", "128", "256"}));

      // Against the alphabet's size, for length 8.
      QVERIFY(k.cbNezet->isEnabled());
      k.cbNezet->setCurrentIndex(1);
      emit k.cbNezet->activated(1);
      QCOMPARE(k.cbValasztott->count(), 8);
      k.cbValasztott->setCurrentIndex(2);
      QCOMPARE(k.cbValasztott->currentData().toInt(), 8);
      emit k.cbValasztott->activated(2);
      vonalak = Vonalak(k.cvGrafikon->chart());
      QCOMPARE(vonalak.size(), 2);
      QCOMPARE(vonalak[0]->count(), 6);
      for (int i = 0; i < 6; ++i) {
        const auto& sorok = k.KeszletEredmenye().eredmenyek[std::size_t(i)].sorok;
        for (const auto& o : szk::KiserletOsszegez(sorok, szk::kVeletlenHossz))
          if (o.hossz == 8) {
            QCOMPARE(vonalak[0]->at(i), QPointF(i + 1, o.kmpAtlag));
            QCOMPARE(vonalak[1]->at(i), QPointF(i + 1, o.bmAtlag));
          }
        QCOMPARE(k.twSzamok->item(i, 0)->text(), QString::number(szk::kAbcMeretek[std::size_t(i)]));
      }
      QCOMPARE(k.twSzamok->horizontalHeaderItem(0)->text(), QStringLiteral("Ábécéméret"));
      x = qobject_cast<QCategoryAxis*>(Vizszintes(k.cvGrafikon->chart()));
      QVERIFY(x);
      QCOMPARE(x->categoriesLabels(), (QStringList{"2", "4", "8", "16", "32", "64"}));
      QCOMPARE(x->titleText(), QStringLiteral("Ábécéméret (betű)"));
      QTest::qWait(50);  // the legend is laid out anew
      if (const QByteArray hova = qgetenv("SZK_KEPEK"); !hova.isEmpty() && szalak == 1)
        k.grab().save(QString::fromLocal8Bit(hova) + QStringLiteral("/kiserlet_abc.png"));
    }
    // The same seed, the same numbers on any number of threads, and those
    // of the experiment itself.
    szk::KiserletBeallitas b;
    b.hosszak = szk::DuplazoHosszak();
    b.mintak = 3;
    b.mag = 42;
    const szk::KeszletEredmeny vart = szk::KeszletKiserlet(szk::VeletlenKeszlet(42), b);
    for (std::size_t i = 0; i < szovegek.size(); ++i) {
      const std::string& s = *szovegek[i].szoveg;
      const std::string csv = szk::KiserletCsv(s, vart.eredmenyek[i].sorok);
      QCOMPARE(szk::KiserletCsv(s, eredmenyek[0].eredmenyek[i].sorok), csv);
      QCOMPARE(szk::KiserletCsv(s, eredmenyek[1].eredmenyek[i].sorok), csv);
    }
  }

  // The Hungarian texts (the built-in examples' longer ones) over a range of
  // lengths: one entry per text, the chart against the length, the alphabet
  // view not offered.
  void hungarianTexts() {
    KiserletAblak k(&w->Kiserlet());
    k.show();
    QVERIFY(QTest::qWaitForWindowExposed(&k));
    k.cbSzovegek->setCurrentIndex(KiserletAblak::Magyar);
    k.sbTol->setValue(3);
    k.sbIg->setValue(12);
    k.sbMintak->setValue(4);
    QSignalSpy vege(&k, &KiserletAblak::vege);
    QTest::mouseClick(k.btInditas, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(vege.size(), 1, 120000);
    // The built-in examples' longer texts, by their titles.
    std::vector<szk::Lecke> peldak;
    for (const szk::Pelda& p : szk::Peldak())
      if (szk::Lecke l = szk::PeldaLecke(p); l.kmp.size() >= 256) peldak.push_back(l);
    QVERIFY(peldak.size() >= 2);
    QCOMPARE(k.cbValasztott->count(), int(peldak.size()));
    QCOMPARE(k.cbValasztott->itemText(0), peldak[0].cim);
    QVERIFY(!k.cbNezet->isEnabled());
    k.cbValasztott->setCurrentIndex(1);
    emit k.cbValasztott->activated(1);
    QCOMPARE(*k.Szoveg(), peldak[1].kmp);
    auto* x = Vizszintes(k.cvGrafikon->chart());
    QVERIFY(x && !qobject_cast<QCategoryAxis*>(x));
    const auto vonalak = Vonalak(k.cvGrafikon->chart());
    const auto osszeg = szk::KiserletOsszegez(k.Eredmeny().sorok, std::int64_t(k.Szoveg()->size()));
    QCOMPARE(vonalak[0]->count(), 10);
    for (int i = 0; i < 10; ++i)
      QCOMPARE(vonalak[0]->at(i), QPointF(3 + i, osszeg[std::size_t(i)].kmpAtlag));
  }

  void inEnglish() {
    szk::NyelvBeallit(QStringLiteral("en"));
    {
      KiserletAblak k(&w->Kiserlet());
      k.resize(900, 760);
      k.show();
      QVERIFY(QTest::qWaitForWindowExposed(&k));
      QCOMPARE(k.cbSzovegek->itemText(1), QStringLiteral("Random texts (2–64 letters)"));
      k.cbSzovegek->setCurrentIndex(KiserletAblak::Veletlen);
      k.cbHosszak->setCurrentIndex(1);
      k.sbMintak->setValue(2);
      QSignalSpy vege(&k, &KiserletAblak::vege);
      QTest::mouseClick(k.btInditas, Qt::LeftButton);
      QTRY_COMPARE_WITH_TIMEOUT(vege.size(), 1, 120000);
      QCOMPARE(k.cbValasztott->itemText(0), QStringLiteral("Random, 2 letters (seed: 1)"));
      k.cbNezet->setCurrentIndex(1);
      emit k.cbNezet->activated(1);
      QCOMPARE(k.cbValasztott->itemText(0), QStringLiteral("pattern length 2"));
      QTest::qWait(50);
      if (const QByteArray hova = qgetenv("SZK_KEPEK"); !hova.isEmpty())
        k.grab().save(QString::fromLocal8Bit(hova) + QStringLiteral("/kiserlet_abc_en.png"));
    }
    szk::NyelvBeallit(QStringLiteral("hu"));
  }

 private:
  TfmTalalo* w = nullptr;
};

int main(int argc, char** argv) {
  szk::Alkalmazas app(argc, argv);
  KiserletKeszletTest t;
  return QTest::qExec(&t, argc, argv);
}
#include "kiserlet_keszlet_test.moc"
