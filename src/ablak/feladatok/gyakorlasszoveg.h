// The words of "Gyakorlás": a goal said from its description, a check's
// result with both searches' counts, and how each count came about.
#pragma once

#include <QString>

#include "gyakorlas/cel.h"

namespace szk {
struct FeladatPontok;
}

namespace szk {

// The goal as the student reads it: the teacher's wording when it has one,
// else a sentence made from its kind and numbers; the conditions on the
// input follow on a line of their own.
QString CelSzoveg(const CelLeiras& cel);

// One line: met or not met, and why not when a condition failed.
QString EredmenySor(const CelLeiras& cel, const CelEredmeny& e);

// Both searches' comparisons and matches, in a line each.
QString SzamokSzoveg(const Futas& f);

// How each count came about: one line per alignment and skip, with the
// comparisons it made, at most `legfeljebb` lines per search.
QString ReszletSzoveg(const Futas& f, int legfeljebb = 200);

// One part of a count on a line: which command, where, how many
// comparisons, and what followed (a match, the shift or the skip).
QString ReszSor(const Illesztes& i, bool felso);

// "Count": a guess of one command's comparisons said right or wrong, and
// the parts that made the count, a line each.
QString SzamlalasSzoveg(const SzamlalasEredmeny& e, std::int64_t tipp, bool felso);

// The scores of every kind of exercise, a line per kind with the upper and
// the lower search's, the goals' line (`celok`) last.
QString FeladatPontSzoveg(const FeladatPontok& p, const QString& celok);

}  // namespace szk
