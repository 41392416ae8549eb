// The trace tool's "diak" command: where every slide of a lesson stops, one
// line a slide:
//
//   dia N ALG S L C
//
// N the slide's number from 1, ALG its search (kmp or bm), S L the highlight
// shown at its stop (as the trace's lepes line gives it, or the command's
// final highlight, its vege line, at a "vege" stop or an early end), C the
// counter there (the lepes line's, or the caption after the command).
#pragma once

#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "lecke/lecke.h"

namespace szk {

// A wrong argument or a bad lesson, with its message.
struct DiakParancsHiba : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Reads the arguments that follow "diak": the lesson file's name, or
// nothing when --help was asked for. Throws DiakParancsHiba otherwise.
std::optional<std::string> DiakErtelmez(const std::vector<std::string>& args);

// The line of every slide of `l`, in order.
void DiakKiir(const Lecke& l, std::ostream& ki);

}  // namespace szk
