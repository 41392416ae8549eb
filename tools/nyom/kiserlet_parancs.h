// The trace tool's "kiserlet" command: the window's experiment over a text
// file, printed as CSV.
#pragma once

#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "kiserlet/kiserlet.h"

namespace szk {

// A wrong argument, with its Hungarian message.
struct KiserletParancsHiba : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct KiserletArgumentumok {
  KiserletBeallitas beallitas;
  std::optional<std::string> szovegFajl;  // nothing or "-": standard input
};

// Reads the arguments that follow "kiserlet". Returns nothing when --help
// was asked for; throws KiserletParancsHiba for anything else it cannot use.
std::optional<KiserletArgumentumok> KiserletErtelmez(const std::vector<std::string>& args);

// Runs the experiment on `szoveg` and writes its CSV to `ki`.
void KiserletKiir(const std::string& szoveg, const KiserletArgumentumok& a, std::ostream& ki);

}  // namespace szk
