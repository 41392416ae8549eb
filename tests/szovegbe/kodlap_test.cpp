// The code page conversion: a character the code page holds is its byte,
// as the converter gives it, and every other code point is one "?".
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTest>

#include "szovegbe/kodlap.h"

namespace {

// One code point through the converter: its byte when the converter gives
// exactly one that decodes back to it, else "?".
char Atalakitoval(QStringView c, bool& hianyzo) {
  QStringEncoder enc("windows-1250");
  const QByteArray b = enc.encode(c);
  if (b.size() == 1 && QString(QStringDecoder("windows-1250").decode(b)) == c) return b[0];
  hianyzo = true;
  return '?';
}

QByteArray Atalakitoval(const QString& s, bool& hianyzo) {
  QByteArray ki;
  for (qsizetype i = 0; i < s.size();) {
    const bool par = s[i].isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate();
    ki += Atalakitoval(QStringView(s).mid(i, par ? 2 : 1), hianyzo);
    i += par ? 2 : 1;
  }
  return ki;
}

}  // namespace

class KodlapTest : public QObject {
  Q_OBJECT

 private slots:
  void everyCharacterAsTheConverterGivesIt() {
    for (char16_t c = 1; c != 0; ++c) {
      const QChar q(c);
      bool vart = false, kapott = false;
      const char b = Atalakitoval(QStringView(&q, 1), vart);
      const QByteArray k = szk::Kodol(QStringView(&q, 1), &kapott);
      if (k != QByteArray(1, b) || kapott != vart)
        QFAIL(qPrintable(QStringLiteral("U+%1: %2").arg(int(c), 4, 16, QChar(u'0')).arg(k.toHex())));
    }
  }

  void stringsOneBytePerCodePoint_data() {
    QTest::addColumn<QString>("szoveg");
    QTest::newRow("empty") << QString();
    QTest::newRow("ascii_and_question_mark") << QStringLiteral("abc ? \r\n\t~");
    QTest::newRow("accents") << QStringLiteral("árvíztűrő tükörfúrógép ŐŰ €„”–");
    QTest::newRow("surrogate_pair") << QStringLiteral("a😀b");
    QTest::newRow("lone_surrogates") << (QString(QChar(0xd83d)) + u'x' + QChar(0xde00) +
                                         QChar(0xd83d) + QChar(0xd83d) + QChar(0xde00));
    QTest::newRow("pair_cut_at_the_end") << (QStringLiteral("ő") + QChar(0xd83d));
    // A zero-width character the converter drops is still one "?", and the
    // letters after it stay.
    QTest::newRow("zero_width") << QStringLiteral("\u200bő\ufeffa");
  }
  void stringsOneBytePerCodePoint() {
    QFETCH(QString, szoveg);
    bool vart = false, kapott = true;
    const QByteArray b = Atalakitoval(szoveg, vart);
    QCOMPARE(szk::Kodol(szoveg, &kapott), b);
    QCOMPARE(kapott, vart);
  }

  void everyByteComesBack() {
    QByteArray b;
    for (int i = 0; i < 256; ++i) b += char(i);
    bool hianyzo = true;
    QCOMPARE(szk::Kodol(szk::Dekodol(b), &hianyzo), b);
    QVERIFY(!hianyzo);
  }
};

QTEST_MAIN(KodlapTest)
#include "kodlap_test.moc"
