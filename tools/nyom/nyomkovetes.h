// The trace: every event of a search command as one line of text, the format
// the trace tool prints and the search tests compare against.
//
//   keress | tovabb     a start or continue command begins
//   felirat C           the counter caption is set to C
//   lepes S L C         a step highlight (a pause follows), counter C
//   vege S L            the final highlight of a command
//   poz P               the search position after the command
#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "kijelzo.h"

namespace szk {

class Nyomkovetes : public Kijelzo {
 public:
  // Searches `panel`'s algorithm for `minta` in `szoveg`, writing events to
  // `ki`. Both strings are bytes as the window would hold them.
  Nyomkovetes(Panel panel, std::string minta, std::string szoveg,
              std::ostream& ki);

  // Presses "Keress!" (elso) or "Tovább!" once, tracing every event.
  // Returns whether the command found a match.
  bool Parancs(bool elso);

  // Presses "Keress!" once, then "Tovább!" until a command finds nothing, or
  // exactly `parancsok` commands in all when given.
  void Futtat(std::optional<std::int64_t> parancsok);

  std::string Minta() override;
  Pillanatkep Szoveg(Panel panel) override;
  void Kijelol(Panel panel, std::int32_t start, std::int32_t hossz) override;
  void Kesleltet(int n) override;
  void Felirat(Panel panel, std::int32_t db) override;

 private:
  struct Kijeloles {
    std::int32_t start, hossz, db;
  };
  std::int32_t Poz() const;
  std::int32_t Db() const;

  Panel panel_;
  std::string minta_;
  Pillanatkep szoveg_;
  std::ostream& ki_;
  // The last highlight, until a pause shows it was a step or the closing
  // caption shows it was the final one.
  std::optional<Kijeloles> fuggo_;
};

// Traces the given commands into a string: the test suites' entry point.
std::string Nyom(Panel panel, const std::string& minta,
                 const std::string& szoveg,
                 std::optional<std::int64_t> parancsok = std::nullopt);

}  // namespace szk
