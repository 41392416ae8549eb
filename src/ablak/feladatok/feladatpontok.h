// The scores of every kind of exercise in one place: "Gyakorlás" shows the
// question mode's (predict, table) and the perform strip's (perform,
// count) beside its goals', puts them in its summary, and resets them all
// with its "Nullázás".
#pragma once

namespace szk {

class GyakorlasGomb;
class Kerdezo;
class Vegrehajto;

// Hands `gyakorlas` the scores of `kerdezo` and `vegrehajto`, and shows them
// anew in its window whenever the perform strip's change.
void FeladatPontokBekot(GyakorlasGomb& gyakorlas, Kerdezo& kerdezo, Vegrehajto& vegrehajto);

}  // namespace szk
