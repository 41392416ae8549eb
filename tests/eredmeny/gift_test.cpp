// The lesson as a Moodle quiz: the GIFT text parsed back as Moodle reads
// it gives every question with its title, its text unescaped and its
// answer.
#include "eredmeny/gift.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <vector>

namespace szk {
namespace {

struct GiftKerdes {
  QString cim, szoveg;
  long long valasz = -1;
};

// GIFT as far as these questions use it: questions parted by blank lines,
// "::TITLE::", the text, "{#N}"; "\" escapes the next character, and an
// unescaped special character anywhere else is a fault.
std::vector<GiftKerdes> Beolvas(const QString& gift, QString& hiba) {
  std::vector<GiftKerdes> ki;
  for (const QString& blokk : gift.split(QStringLiteral("\n\n"))) {
    const QString k = blokk.trimmed();
    if (k.isEmpty()) continue;
    GiftKerdes q;
    enum { Elotte, Cim, Szoveg, Valasz, Utana } hol = Elotte;
    QString valasz;
    for (qsizetype i = 0; i < k.size(); ++i) {
      const QChar c = k[i];
      if (c == u'\\' && i + 1 < k.size()) {
        const QChar n = k[++i];
        (hol == Cim ? q.cim : q.szoveg) += n;
        continue;
      }
      if (hol == Elotte && k.mid(i, 2) == QStringLiteral("::")) {
        hol = Cim, ++i;
      } else if (hol == Cim && k.mid(i, 2) == QStringLiteral("::")) {
        hol = Szoveg, ++i;
      } else if (hol == Szoveg && k.mid(i, 2) == QStringLiteral("{#")) {
        hol = Valasz, ++i;
      } else if (hol == Valasz && c == u'}') {
        hol = Utana;
      } else if (hol == Cim && QStringLiteral("~=#{}:").contains(c)) {
        hiba = QStringLiteral("unescaped in a title: ") + k;
      } else if (hol == Szoveg && QStringLiteral("~=#{}:").contains(c)) {
        hiba = QStringLiteral("unescaped in a text: ") + k;
      } else if (hol == Cim) {
        q.cim += c;
      } else if (hol == Szoveg) {
        q.szoveg += c;
      } else if (hol == Valasz) {
        valasz += c;
      } else {
        hiba = QStringLiteral("outside a question: ") + k;
      }
    }
    bool jo = false;
    q.valasz = valasz.toLongLong(&jo);
    if (hol != Utana || !jo) hiba = QStringLiteral("not a question: ") + k;
    q.szoveg = q.szoveg.trimmed();
    ki.push_back(q);
  }
  return ki;
}

TEST(Gift, QuestionsParseBackWithTheirAnswers) {
  Lecke l;
  l.minta = "abcab";
  l.kmp = "xxabdabcab";
  l.bm = "xxabdabcabyyyy";
  const QByteArray gift = LeckeGift(l);
  EXPECT_TRUE(gift.endsWith("}\n"));
  EXPECT_FALSE(gift.contains("\n\n\n"));
  QString hiba;
  const std::vector<GiftKerdes> k = Beolvas(QString::fromUtf8(gift), hiba);
  EXPECT_TRUE(hiba.isEmpty()) << hiba.toStdString();
  // The counts are what the trace's last caption says for each pane; the
  // tables those of "abcab".
  const std::vector<std::pair<const char*, long long>> vart = {
      {"KMP hasonlításszám", 11}, {"BM hasonlításszám", 7}, {"KMPTabla[1]", 3}, {"KMPTabla[2]", 3},
      {"KMPTabla[3]", 3},         {"KMPTabla[4]", 2},       {"KMPTabla[5]", 1}, {"BMTabla[97]", 1},
      {"BMTabla[98]", 0},         {"BMTabla[99]", 2},       {"BMTabla[többi]", 5}};
  ASSERT_EQ(k.size(), vart.size());
  for (std::size_t i = 0; i < k.size(); ++i) {
    EXPECT_EQ(k[i].cim, QString::fromUtf8(vart[i].first));
    EXPECT_EQ(k[i].valasz, vart[i].second) << vart[i].first;
  }
  EXPECT_EQ(k[0].szoveg, QStringLiteral("Hány hasonlítást mutat a KMP keresés számlálója, ha a „Keress!” után addig "
                                        "nyomjuk a „Tovább!” gombot, amíg egy parancs nem talál semmit? Minta: "
                                        "„abcab”, szöveg: „xxabdabcab”"));
  EXPECT_TRUE(k[1].szoveg.endsWith(QStringLiteral("szöveg: „xxabdabcabyyyy”")));
  EXPECT_EQ(k[9].szoveg, QStringLiteral("Mennyi a BMTabla bejegyzése a(z) „c” karakterhez (bájtkód: 99) a(z) "
                                        "„abcab” mintához?"));
}

TEST(Gift, SpecialCharactersAndBreaksAreShownAndEscaped) {
  Lecke l;
  l.minta = "{a=b}";
  l.kmp = l.bm = "x ~#:\\ ke-\r\nz\t\x01";
  QString hiba;
  const std::vector<GiftKerdes> k = Beolvas(QString::fromUtf8(LeckeGift(l)), hiba);
  EXPECT_TRUE(hiba.isEmpty()) << hiba.toStdString();
  ASSERT_GE(k.size(), 2u);
  // The blank as ␣, names set off by spaces, the rest as it is.
  EXPECT_TRUE(k[0].szoveg.endsWith(QStringLiteral("Minta: „{a=b}”, szöveg: „x␣~#:\\␣ke- CR LF z TAB #01”")))
      << k[0].szoveg.toStdString();
  EXPECT_EQ(GiftVedett(QStringLiteral("a~b=c#d{e}f:g\\h")), QStringLiteral("a\\~b\\=c\\#d\\{e\\}f\\:g\\\\h"));
  // Every distinct byte once, in the pattern's order, then the rest.
  QStringList cimek;
  for (const GiftKerdes& q : k) cimek << q.cim;
  EXPECT_EQ(cimek.mid(7), (QStringList{QStringLiteral("BMTabla[123]"), QStringLiteral("BMTabla[97]"),
                                       QStringLiteral("BMTabla[61]"), QStringLiteral("BMTabla[98]"),
                                       QStringLiteral("BMTabla[125]"), QStringLiteral("BMTabla[többi]")}));
  // No pattern: the counts only.
  l.minta.clear();
  EXPECT_EQ(Beolvas(QString::fromUtf8(LeckeGift(l)), hiba).size(), 2u);
}

}  // namespace
}  // namespace szk
