// The trace tool's "osszesit" command: the class's result files merged
// into one CSV table (eredmeny/osszesites.h), or their misconceptions.
#pragma once

#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace szk {

struct OsszesitParancsHiba : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct OsszesitArgumentumok {
  std::vector<std::string> utak;  // files and folders, as given
  bool tevhitek = false;
};

// Reads the arguments that follow "osszesit" (--tevhitek, --nyelv NYELV,
// "--" and the files and folders, at least one). Returns nothing for
// --help; throws OsszesitParancsHiba for anything else it cannot use.
std::optional<OsszesitArgumentumok> OsszesitErtelmez(const std::vector<std::string>& args);

// Merges and writes the CSV to `ki`, every bad file a line on `hiba`.
// Returns the exit status: 2 when some file was bad, else 0.
int OsszesitKiir(const OsszesitArgumentumok& a, std::ostream& ki, std::ostream& hiba);

}  // namespace szk
