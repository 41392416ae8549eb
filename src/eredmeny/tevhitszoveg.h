// The misconception tags in words, for the student's feedback and the
// teacher's list: "a minta hosszával lépett a tábla helyett".
#pragma once

#include <QString>

namespace szk {

// The tag as result files write it ("m-mel-lep"), in words in the
// interface language; an unknown tag as it is.
QString TevhitMondat(const QString& cimke);

// The feedback line: "Gyakori tévedés: …", or "" for no tag.
QString TevhitVisszajelzes(const QString& cimke);

}  // namespace szk
