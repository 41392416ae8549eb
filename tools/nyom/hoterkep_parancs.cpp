/*
 * Runs the same search commands as a trace against a collector that shows nothing, then prints the
 * heat map gathered for the chosen pane. HoterkepErtelmez refuses the trace's printing options and
 * leaves everything else to NyomErtelmez.
 */
#include "hoterkep_parancs.h"

#include <memory>

#include "kereses/allapot.h"
#include "kereses/hoterkep.h"
#include "kereses/kozvetlen.h"
#include "uzenet.h"

namespace szk {

namespace {

// The commands' display: only the heat map, called directly.
class Gyujto final : public HoterkepGyujto {
 public:
  Gyujto(const std::string& minta, std::string szoveg)
      : minta_(minta), szoveg_(std::make_shared<const std::string>(std::move(szoveg))) {}
  std::string Minta() override { return minta_; }
  // Both panes are given the same text.
  Pillanatkep Szoveg(Panel) override { return szoveg_; }
  void Kijelol(Panel, std::int32_t, std::int32_t) override {}
  void Felirat(Panel, std::int32_t) override {}
  std::int64_t Hossz() const { return static_cast<std::int64_t>(szoveg_->size()); }

 private:
  // A reference: the caller's pattern must outlive the collector, as HoterkepKiir's parameter
  // does.
  const std::string& minta_;
  Pillanatkep szoveg_;
};

bool Parancs(Panel panel, KeresesiAllapot& a, Gyujto& g, bool elso) {
  if (panel == Panel::KMP)
    return elso ? kozvetlen::KeressKMP(a, g) : kozvetlen::TovabbKMP(a, g);
  return elso ? kozvetlen::KeressBM(a, g) : kozvetlen::TovabbBM(a, g);
}

}  // namespace

std::optional<NyomArgumentumok> HoterkepErtelmez(const std::vector<std::string>& args) {
  // The trace's own options that say how to print its steps mean nothing here.
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--" || a == "--help") break;
    if (a == "--miert" || a == "--tabla" || a == "--mondatok" || a == "--lecke")
      throw ArgumentumHiba(NyomUzenet(NyomSzoveg::tr("Ismeretlen kapcsoló: %1"), {a}));
    // Skipping a value keeps a file named "--tabla" from being refused; --lecke is refused before
    // its value matters.
    if (a == "--parancsok" || a == "--minta-fajl" || a == "--nyelv") ++i;  // its value
  }
  return NyomErtelmez(args);
}

void HoterkepKiir(Panel panel, const std::string& minta, std::string szoveg,
                  std::optional<std::int64_t> parancsok, std::ostream& ki) {
  Gyujto g(minta, std::move(szoveg));
  KeresesiAllapot a;
  if (parancsok) {
    // Exactly N commands, the first a search and the rest continuing it; with 0 none runs.
    for (std::int64_t i = 0; i < *parancsok; ++i) Parancs(panel, a, g, i == 0);
  } else {
    for (bool elso = true; Parancs(panel, a, g, elso); elso = false) {
    }
  }
  const Hoterkep& t = g.Terkep(panel);
  const std::int64_t n = g.Hossz();
  std::string sor;
  t.Bejar([&](std::int64_t p, Hoterkep::Hely h) {
    // Positions past the text's length are not printed, while position n itself is.
    if (p > n) return;
    sor = "hely ";
    sor += std::to_string(p);
    sor += ' ';
    sor += std::to_string(h.Db());
    sor += '\n';
    ki << sor;
  });
  ki << "kivul " << t.Kivul() << '\n';
}

}  // namespace szk
