// A Kijelzo that records what a search shows, for tests that check
// properties of whole runs rather than exact traces.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "kereses/allapot.h"
#include "kereses/kijelzo.h"

namespace szk::teszt {

struct Kijeloles {
  Panel panel;
  std::int32_t start, hossz;
  bool lepes;  // followed by a pause (a step), not the final highlight
};

class Felvevo : public Kijelzo {
 public:
  KeresesiAllapot a;  // the search state its commands share
  std::string minta;
  std::string kmpSzoveg, bmSzoveg;
  std::vector<Kijeloles> kijelolesek;
  std::vector<std::int32_t> feliratok;
  int szunetek = 0;
  // Runs inside every pause, with the pause's 1-based number; may start
  // nested commands.
  std::function<void(int)> szunetben;

  std::string Minta() override { return minta; }
  Pillanatkep Szoveg(Panel p) override {
    return std::make_shared<const std::string>(p == Panel::KMP ? kmpSzoveg : bmSzoveg);
  }
  void Kijelol(Panel p, std::int32_t s, std::int32_t h) override {
    kijelolesek.push_back({p, s, h, false});
  }
  void Kesleltet(int) override {
    if (!kijelolesek.empty()) kijelolesek.back().lepes = true;
    ++szunetek;
    if (szunetben) szunetben(szunetek);
  }
  void Felirat(Panel, std::int32_t db) override { feliratok.push_back(db); }
};

}  // namespace szk::teszt
