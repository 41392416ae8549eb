// "Perform the search": the steps one command will make, each with the text
// position the student is to click before it happens. Taken from the
// search's own run on a copy of the state, so no rule is written twice.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kereses/allapot.h"
#include "kereses/kijelzo.h"
#include "kereses/magyarazat.h"
#include "kereses/szoveg.h"

namespace szk {

// One step of a command: what the search reports for it, and the place the
// student names for it.
struct LepesCel {
  Magyarazat lepes;
  std::int64_t hely = 0;
};

// The place a step names: for a new alignment of the upper search
// (Esemeny::Illeszt) where it starts, the text position under the
// pattern's first character; for every other step the text position it
// reads (a comparison's, or a skip's). Below 1 for a comparison before the
// text.
std::int64_t Celpont(const Magyarazat& lepes);

// The steps of one command of `panel`'s search, as it runs from state `a`
// (taken as a command finds it after its Felirat: a start's table built
// and its counter and position reset) on `szoveg` with pattern `minta`.
// At most `legfeljebb` steps; the state itself is not touched. Throws as
// the search does for a pattern or text too long.
std::vector<LepesCel> ParancsLepesei(Panel panel, const KeresesiAllapot& a, const std::string& minta,
                                     const Pillanatkep& szoveg, std::size_t legfeljebb);

// A student's steps in one command, and since the program started.
struct LepesPont {
  int jo = 0, osszes = 0;
};

}  // namespace szk
