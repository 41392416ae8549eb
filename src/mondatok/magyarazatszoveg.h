// The explanation panel's texts: each search's pseudocode, the line a step
// or event runs on, its working variables and one Hungarian sentence about
// it. Pure functions of the explained event, so tests can check every step.
// Qt Core only: the window's panel and the trace tool's sentences are both
// made here.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <string>

#include "kereses/kijelzo.h"
#include "kereses/magyarazat.h"

namespace szk {

// The search's pseudocode, one entry a line, as kereses/kmp.cpp and
// kereses/bm.cpp run it.
QStringList Pszeudokod(Panel panel);

// The 1-based pseudocode line that an event of the pane runs on; m is the
// pattern length.
int PszeudokodSor(Panel panel, const Magyarazat& x);

// The working variables at the event: "k = 8, j = 5, h = 0, HasDbKMP = 3"
// for the upper search, the counter as the step leaves it; the lower one
// adds e and c, the table entry the step reads (`bejegyzes`, none: "–"),
// before its counter HasDbBM.
QString Valtozok(Panel panel, const Magyarazat& x, std::optional<int> bejegyzes);

// One sentence on what the event shows and why (a comparison with the LF of
// a second hyphenated break in its alignment says why it is compared). `szoveg` is the pane's
// text, for the characters the event does not carry; m the pattern length.
QString Mondat(Panel panel, const Magyarazat& x, const std::string& szoveg, int m);

// A character as the sentences name it: blank ␣, CR, LF by name; -1 (a
// place outside the text) as such.
QString KarakterNeve(int c);

// A text or pattern byte as the sentences, the table labels and the
// alignment picture show it: blanks and control characters by name (␣, CR,
// LF, TAB, #1F …), everything else as its Windows-1250 character.
QString Lathato(unsigned char c);

// "4-gyel", "2-vel", "3-mal": the number with its instrumental ending.
QString Szorral(long long n);

}  // namespace szk
