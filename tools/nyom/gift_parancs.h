// The trace tool's "gift" command: a lesson as a Moodle quiz in GIFT
// (eredmeny/gift.h), on standard output.
#pragma once

#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace szk {

struct GiftParancsHiba : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Reads the arguments that follow "gift": --lecke FILE (required) and
// --nyelv NYELV. Returns the lesson file, or nothing for --help; throws
// GiftParancsHiba for anything else it cannot use.
std::optional<std::string> GiftErtelmez(const std::vector<std::string>& args);

// Writes the lesson's questions to `ki`; throws GiftParancsHiba when the
// lesson cannot be read.
void GiftKiir(const std::string& lecke, std::ostream& ki);

}  // namespace szk
