// The step record: every step each pane showed, kept so that a display can
// show any of them again.
//
// Lepesnaplo sits between the searches and a display: the searches call it
// as their Kijelzo, it forwards every call to the display unchanged and
// notes each step on the way. For each pane it holds the steps of the
// commands since that pane's last start, in the order they were shown,
// nested commands included; each step with its highlight, the counter
// caption in force, the table entry emphasised and what the step means,
// plus the bridge and the shift that followed it in its own command.
//
// Memory: 24 bytes a step, in blocks; at most `korlat` steps per pane, the
// oldest dropped first and counted.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "kijelzo.h"
#include "magyarazat.h"

namespace szk {

// Kijelzo::Eltolas's value when no entry is emphasised.
inline constexpr int kNincsKiemeles = -2;

// A step as it was shown.
struct RogzitettLepes {
  std::int32_t start = 0, hossz = 0;  // the highlight (Kijelzo::Kijelol)
  std::int32_t felirat = 0;           // the counter caption in force
  int kiemelt = kNincsKiemeles;       // the emphasised entry (Kijelzo::Eltolas)
  Magyarazat lepes;                   // what the step means
  // The bridge and the shift that its own command made after it, before its
  // next step; nested commands' events never attach here.
  std::optional<Magyarazat> athidal, eltol;

  bool operator==(const RogzitettLepes&) const = default;
};

class Lepesnaplo : public Kijelzo {
 public:
  static constexpr std::size_t kKorlat = 2'000'000;

  // Forwards to `kijelzo`, which must outlive the recorder; holds at most
  // `korlat` (>= 1) steps per pane.
  explicit Lepesnaplo(Kijelzo& kijelzo, std::size_t korlat = kKorlat);
  ~Lepesnaplo() override;

  // How many steps of the pane are held, and how many older ones were
  // dropped for the limit since the record was last cleared.
  std::size_t Meret(Panel panel) const;
  std::uint64_t Eldobott(Panel panel) const;

  // Held step i of the pane, 0 the oldest held, in O(1). i < Meret(panel).
  RogzitettLepes Lepes(Panel panel, std::size_t i) const;

  // Forgets the pane's steps: its text changed, so their positions no
  // longer fit it. A start command clears its own pane by itself.
  void Torol(Panel panel);

  // Bytes the pane's record holds, for the memory bound.
  std::size_t Memoria(Panel panel) const;

  // Steps of the pane held whole beside the packed record, because what was
  // shown did not follow from their numbers. The searches' own sequences
  // never need it; a display driving the hooks in some other order may.
  std::size_t Kivetelek(Panel panel) const;

  // Kijelzo: every call goes on to the display.
  std::string Minta() override;
  Pillanatkep Szoveg(Panel panel) override;
  void Kijelol(Panel panel, std::int32_t start, std::int32_t hossz) override;
  void Kesleltet(int n) override;
  void Felirat(Panel panel, std::int32_t db) override;
  void TablaEpult(Panel panel, const std::string& minta) override;
  void Eltolas(Panel panel, int bejegyzes) override;
  void Magyaraz(Panel panel, const Magyarazat& m) override;

  struct Rekord;  // one step, packed; see naplo.cpp

 private:
  struct Sav;     // one pane's record
  struct Keret {  // an open command
    Panel panel;
    std::int32_t m;
    std::uint64_t korszak;
    std::optional<std::uint64_t> utolso;  // its last step's number
  };
  struct Fuggo {  // the last highlight, until its step is explained
    bool van = false;
    Panel panel = Panel::KMP;
    std::int32_t start = 0, hossz = 0;
  };

  void Feljegyez(const Magyarazat& x);
  Sav& SavJa(Panel p);
  const Sav& SavJa(Panel p) const;

  Kijelzo& kijelzo_;
  std::size_t korlat_;
  std::unique_ptr<Sav> kmp_, bm_;
  std::vector<Keret> keretek_;  // innermost last
  std::optional<std::int32_t> nyitoM_;  // Minta() seen, command not yet open
  Fuggo fuggo_;
};

}  // namespace szk
