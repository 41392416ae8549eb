// What a search needs from whatever shows it: the window, the trace tool or a
// test. The searches call nothing else outside this module.
//
// Every hook is called on the thread that runs the search. A hook may run
// other search commands nested inside it (the window handles clicks during a
// pause); the running command keeps its own pattern, text and working values
// and sees the shared tables, positions and counters as the nested one left
// them.
#pragma once

#include <cstdint>
#include <string>

#include "kereses/magyarazat.h"
#include "kereses/szoveg.h"

namespace szk {

// The two panes, each searched by its own algorithm.
enum class Panel { KMP, BM };

class Kijelzo {
 public:
  virtual ~Kijelzo() = default;

  // Called once at the start of every start or continue command, before
  // anything else. Returns the pattern field's text as bytes.
  virtual std::string Minta() = 0;

  // Called once per search command, right after the first caption update.
  // Returns the whole text of the pane as bytes, never null. The search keeps
  // it for the command: edits made meanwhile must not reach it.
  virtual Pillanatkep Szoveg(Panel panel) = 0;

  // Called for every step and once more at the end of a command. Selects the
  // characters at 1-based positions start .. start + hossz - 1 of the pane's
  // text and shows the start. hossz 0 puts the caret before start; start
  // n + 1 with hossz 0 puts it after the last character. start is never below
  // 1 and hossz never negative; the range may run past the end of the text
  // when the pane changed during the command, and then ends at the end.
  virtual void Kijelol(Panel panel, std::int32_t start, std::int32_t hossz) = 0;

  // Called after every step highlight (never after the final one), with the
  // pause length in units: 100 for a search step. Other commands may run
  // nested inside it.
  virtual void Kesleltet(int n) = 0;

  // Called twice per command: before its first step with the counter as the
  // command found it, and after its final highlight with the new count.
  // The window shows "Hasonlításszám: " followed by db.
  virtual void Felirat(Panel panel, std::int32_t db) = 0;

  // Called by a start command right after it built its table, before the
  // search begins. The table is KMPTabla or BMTabla, for pattern `minta`.
  virtual void TablaEpult(Panel panel, const std::string& minta) {
    (void)panel;
    (void)minta;
  }

  // Called at every shift, before the position moves, naming the table
  // entry the shift reads: for the upper search the pattern position of the
  // mismatch (1..m); for the lower search the character code (0..255) of
  // the text character that failed or is skipped from, or -1 for a
  // position before the text, which counts as a character not in the
  // pattern. The lower search calls it before the pause of the step that
  // reads the entry (a skip step, or the failed comparison); the upper
  // search's failed comparison is no step, so there it comes after the
  // alignment's last pause.
  virtual void Eltolas(Panel panel, int bejegyzes) {
    (void)panel;
    (void)bejegyzes;
  }

  // Says what a step means, right after its highlight (and its Eltolas, if
  // any) and before its pause; and for a bridge or a shift, which are no
  // steps, when it happens. See magyarazat.h for the kinds and their values.
  virtual void Magyaraz(Panel panel, const Magyarazat& m) {
    (void)panel;
    (void)m;
  }
};

}  // namespace szk
