// A lesson as a Moodle quiz in GIFT: each question "::TITLE:: text {#N}",
// separated by blank lines. Both searches' counts over the whole run on
// their panes' texts, every KMPTabla entry, and the BMTabla entry of every
// distinct pattern byte and of the rest. The titles are the same in every
// language, so that a question bank keeps its names; the texts are in the
// interface language, the pattern and the text shown as the explanation
// panel shows them (␣, CR, LF … by name).
#pragma once

#include <QByteArray>
#include <QString>

#include "lecke/lecke.h"

namespace szk {

// `s` with every GIFT special character (~ = # { } :) and the backslash
// escaped with a backslash.
QString GiftVedett(const QString& s);

// Pattern or text bytes as the panel names them: ordinary characters as
// they are, the blank ␣, and a name of several letters (CR, LF, TAB, #1F)
// set off by a space on either side.
QString GiftLathato(const std::string& bajtok);

// The questions, UTF-8, each line ending "\n".
QByteArray LeckeGift(const Lecke& l);

}  // namespace szk
