// Text sets: the random texts' rule and alphabets, the doubling lengths,
// and a set's run equal to each text's own run.
#include "kiserlet/szovegkeszlet.h"

#include <gtest/gtest.h>

#include <atomic>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace szk {
namespace {

TEST(Szovegkeszlet, RandomTextFollowsItsRule) {
  for (std::int32_t a : kAbcMeretek) {
    SCOPED_TRACE(a);
    const std::string s = VeletlenSzoveg(a, 5000, 7);
    std::mt19937_64 g(7);
    std::string vart;
    for (int i = 0; i < 5000; ++i) vart += kVeletlenBetuk[g() % std::uint64_t(a)];
    EXPECT_EQ(s, vart);
    // Every letter of the alphabet occurs, and nothing else.
    EXPECT_EQ(std::set<char>(s.begin(), s.end()),
              std::set<char>(kVeletlenBetuk, kVeletlenBetuk + a));
  }
  EXPECT_NE(VeletlenSzoveg(4, 100, 1), VeletlenSzoveg(4, 100, 2));
  EXPECT_EQ(std::set<char>(kVeletlenBetuk, kVeletlenBetuk + 64).size(), 64u);
  EXPECT_THROW(VeletlenSzoveg(65, 10, 1), std::invalid_argument);
}

TEST(Szovegkeszlet, SetsAndLengths) {
  EXPECT_EQ(DuplazoHosszak(), (std::vector<std::int32_t>{2, 4, 8, 16, 32, 64, 128, 256}));
  const auto v = VeletlenKeszlet(3, 1000);
  ASSERT_EQ(v.size(), kAbcMeretek.size());
  for (std::size_t i = 0; i < v.size(); ++i) {
    EXPECT_EQ(v[i].abc, kAbcMeretek[i]);
    EXPECT_EQ(v[i].mag, 3u);
    EXPECT_EQ(*v[i].szoveg, VeletlenSzoveg(kAbcMeretek[i], 1000, 3));
  }
}

TEST(Szovegkeszlet, ASetRunIsEachTextsOwnRunOnAnyNumberOfThreads) {
  std::vector<KeszletSzoveg> v = VeletlenKeszlet(5, 3000);
  // Another text beside them, with a bridge in it.
  v.push_back({0, 0, "kötőjeles", std::make_shared<const std::string>(
                                       "egy hosszabb sor, amely a v\xe9g\xe9n kett\xe9-\r\nv\xe1lik, "
                                       "\xe9s egy m\xe1sik sor, amely nem: kett\xe9v\xe1lik")});
  KiserletBeallitas b;
  b.hosszak = DuplazoHosszak();
  b.mintak = 3;
  b.mag = 11;
  b.valtozatok = kMindenValtozat;
  std::size_t utolso = 0, osszes = 0;
  b.szalak = 1;
  const KeszletEredmeny egy = KeszletKiserlet(v, b, nullptr, [&](std::size_t k, std::size_t o) {
    EXPECT_GT(k, utolso);
    utolso = k;
    osszes = o;
  });
  EXPECT_EQ(utolso, osszes);
  ASSERT_EQ(egy.eredmenyek.size(), v.size());
  b.szalak = 4;
  const KeszletEredmeny negy = KeszletKiserlet(v, b);
  EXPECT_FALSE(egy.megszakitva);
  for (std::size_t i = 0; i < v.size(); ++i) {
    SCOPED_TRACE(i);
    const std::string& s = *v[i].szoveg;
    const std::string a = KiserletCsv(s, egy.eredmenyek[i].sorok, kMindenValtozat);
    EXPECT_EQ(a, KiserletCsv(s, negy.eredmenyek[i].sorok, kMindenValtozat));
    EXPECT_EQ(a, KiserletCsv(s, Kiserlet(v[i].szoveg, b).sorok, kMindenValtozat));
  }
  // The lengths in the given order, all of them.
  std::vector<std::int32_t> hosszak;
  for (const KiserletSor& s : egy.eredmenyek.front().sorok)
    if (hosszak.empty() || hosszak.back() != s.hossz) hosszak.push_back(s.hossz);
  EXPECT_EQ(hosszak, DuplazoHosszak());
  // The short text has no room for the longest two.
  EXPECT_EQ(egy.eredmenyek.back().kihagyott, (std::vector<std::int32_t>{128, 256}));
}

TEST(Szovegkeszlet, CancelledBeforeTheStart) {
  std::atomic<bool> megszakit{true};
  KiserletBeallitas b;
  b.hosszak = {2, 4};
  const KeszletEredmeny e = KeszletKiserlet(VeletlenKeszlet(1, 500), b, &megszakit);
  EXPECT_TRUE(e.megszakitva);
  for (const KiserletEredmeny& r : e.eredmenyek) EXPECT_TRUE(r.sorok.empty());
}

TEST(Szovegkeszlet, AListOfLengthsIsChecked) {
  KiserletBeallitas b;
  b.hosszak = {2, 257};
  EXPECT_THROW(KiserletEllenoriz(b), std::invalid_argument);
  b.hosszak = {256, 0};
  EXPECT_THROW(KiserletEllenoriz(b), std::invalid_argument);
  b.hosszak = {256, 1};
  b.minHossz = 0;  // the range is not looked at beside a list
  EXPECT_NO_THROW(KiserletEllenoriz(b));
}

}  // namespace
}  // namespace szk
