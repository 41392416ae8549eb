// A recorded step's sentences as the explanation panel shows them and the
// trace tool prints them: what the step did, with the bridge and the shift
// that followed it, and, for a step that read a table entry, why the
// alignments that entry passes over cannot match.
#pragma once

#include <QString>
#include <optional>
#include <string>

#include "kereses/atugras.h"
#include "kereses/kijelzo.h"
#include "kereses/magyarazat.h"
#include "naplo/naplo.h"

namespace szk {

// The step's sentence, then its bridge's and its shift's, one blank between
// them. `szoveg` is the pane's text as the step's command saw it; m the
// pattern length.
QString LepesMondata(Panel panel, const RogzitettLepes& l, const std::string& szoveg, int m);

// The alignments passed over by the entry that step `l` read (the upper
// search's shift after it; the lower search's skip step, or its shift after
// a mismatch), with what rules each out; nothing for a step that read no
// entry, or an entry that is not `minta`'s. `athidalas` is the bridge of the
// step's alignment, when it had one (the upper search places the matched
// characters by it); `szoveg` the pane's text as the step's command saw it.
std::optional<Atugras> LepesAtugrasa(Panel panel, const RogzitettLepes& l,
                                     const std::optional<Magyarazat>& athidalas,
                                     const std::string& szoveg, const std::string& minta);
// The same with the pattern's tables worked out before.
std::optional<Atugras> LepesAtugrasa(Panel panel, const RogzitettLepes& l,
                                     const std::optional<Magyarazat>& athidalas,
                                     const std::string& szoveg, const AtugrasMinta& minta);

// That in one sentence, naming the alignments passed over and, for each,
// the characters that rule it out; empty where LepesAtugrasa gives nothing.
QString BiztosMondat(Panel panel, const RogzitettLepes& l,
                     const std::optional<Magyarazat>& athidalas, const std::string& szoveg,
                     const std::string& minta);

// What the trace tool prints for the step: LepesMondata, then BiztosMondat
// where there is one, one blank between.
QString TeljesMondat(Panel panel, const RogzitettLepes& l,
                     const std::optional<Magyarazat>& athidalas, const std::string& szoveg,
                     const std::string& minta);

}  // namespace szk
