// The trace tool's "hoterkep" command: how many counted comparisons read
// each text position over the same commands as a trace, and how many read
// none (kereses/hoterkep.h's rule).
#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "argumentumok.h"

namespace szk {

// Reads the arguments that follow "hoterkep": the trace's, without its
// --miert, --tabla, --mondatok and --lecke. Returns nothing when --help
// stands before every fault; throws ArgumentumHiba otherwise.
std::optional<NyomArgumentumok> HoterkepErtelmez(const std::vector<std::string>& args);

// Runs the commands (by default "Keress!", then "Tovább!" until a command
// finds nothing; or exactly `parancsok`) and writes "hely P C" for every
// position read, in increasing P, then "kivul C".
void HoterkepKiir(Panel panel, const std::string& minta, std::string szoveg,
                  std::optional<std::int64_t> parancsok, std::ostream& ki);

}  // namespace szk
