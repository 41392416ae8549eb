// Searches on separate state objects share nothing: run on threads at once
// (and under ThreadSanitizer), each gives the trace it gives alone.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "nyomkovetes/nyomkovetes.h"

namespace szk {
namespace {

TEST(Szalak, TwoSearchesOnTwoStatesAtOnce) {
  std::string szoveg;
  for (int i = 0; i < 3000; ++i) szoveg += i % 7 ? "keres ab-\r\nresés " : "kere-\r\nsés\n";
  struct Feladat {
    Panel panel;
    std::string minta;
    std::string egyedul, kozben;
  };
  std::vector<Feladat> f = {{Panel::KMP, "keres", {}, {}}, {Panel::BM, "keres", {}, {}},
                            {Panel::KMP, "ab", {}, {}}, {Panel::BM, "s\xe9s", {}, {}}};
  NyomBeallitas b;
  b.miert = b.naplozva = true;
  for (auto& x : f) x.egyedul = Nyom(x.panel, x.minta, szoveg, std::nullopt, b);
  std::vector<std::thread> szalak;
  for (auto& x : f)
    szalak.emplace_back([&x, &szoveg, b] { x.kozben = Nyom(x.panel, x.minta, szoveg, std::nullopt, b); });
  for (auto& t : szalak) t.join();
  for (const auto& x : f) {
    EXPECT_FALSE(x.egyedul.empty());
    EXPECT_EQ(x.kozben, x.egyedul) << x.minta;
  }
}

}  // namespace
}  // namespace szk
