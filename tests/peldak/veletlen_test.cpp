// Random cases: the seed alone decides the case, the alphabet, lengths and
// planted copies are as asked, and breaks are hyphenated ones.
#include "peldak/veletlen.h"

#include <gtest/gtest.h>

#include <string>

namespace szk {
namespace {

TEST(Veletlen, TheSeedGivesTheSameCase) {
  VeletlenBeallitas b;
  b.abc = 3;
  b.ekezetes = true;
  b.sortores = true;
  b.szovegHossz = 500;
  b.mintaHossz = 6;
  b.mag = 20261217;
  const Lecke l = VeletlenLecke(b);
  EXPECT_EQ(VeletlenLecke(b), l);
  EXPECT_TRUE(l.cim.contains(QStringLiteral("20261217")));
  b.mag += 1;
  EXPECT_NE(VeletlenLecke(b).kmp, l.kmp);
}

TEST(Veletlen, AsAsked) {
  struct Eset {
    int abc;
    bool ekezetes, sortores, beultet;
    int n, m;
  };
  for (const Eset e : {Eset{2, false, false, true, 100, 3}, Eset{26, true, false, true, 1000, 8},
                       Eset{5, false, true, true, 300, 5}, Eset{2, false, false, false, 50, 60}}) {
    VeletlenBeallitas b;
    b.abc = e.abc;
    b.ekezetes = e.ekezetes;
    b.sortores = e.sortores;
    b.beultet = e.beultet;
    b.szovegHossz = e.n;
    b.mintaHossz = e.m;
    b.mag = 7;
    const Lecke l = VeletlenLecke(b);
    SCOPED_TRACE(l.megjegyzes.toStdString());
    std::string abc;
    for (int i = 0; i < e.abc; ++i) abc += char('a' + i);
    if (e.ekezetes) abc += "\xE1\xE9\xED\xF3\xF6\xF5\xFA\xFC\xFB";
    EXPECT_EQ(l.kmp, l.bm);
    EXPECT_EQ(l.minta.size(), std::size_t(e.m));
    EXPECT_EQ(l.minta.find_first_not_of(abc), std::string::npos);
    // Without the breaks, only letters of the alphabet, as many as asked.
    std::string betuk = l.kmp;
    std::size_t torese = 0;
    for (std::size_t i; (i = betuk.find("-\r\n")) != std::string::npos; ++torese) betuk.erase(i, 3);
    EXPECT_EQ(betuk.size(), std::size_t(e.n));
    EXPECT_EQ(betuk.find_first_not_of(abc), std::string::npos);
    EXPECT_EQ(torese > 0, e.sortores);
    if (e.beultet && e.m <= e.n) {
      EXPECT_NE(betuk.find(l.minta), std::string::npos);
    }
  }
}

}  // namespace
}  // namespace szk
