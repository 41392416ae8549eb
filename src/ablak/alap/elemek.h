// Making the window's components: each at its designed place, named as the
// window's description names it, a direct child of the window.
#pragma once

#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace szk {

// A label or a button with `nev` as its object name, at x, y with size w × h.
QLabel* Cimke(QWidget* szulo, const char* nev, const QString& szoveg, int x, int y, int w, int h);
QPushButton* Gomb(QWidget* szulo, const char* nev, const QString& szoveg, int x, int y, int w,
                  int h);

// Sizes `l` to its caption, as labels size themselves, from its designed
// top-left corner; never narrower or lower than w × h at the window's
// zoom, and again at every zoom.
void Meretez(QLabel* l, int w, int h);

// The least room between a label's text and the field it names.
inline constexpr int kCimkeKoz = 6;

// Moves `l` left, no further than x = 2, as far as it takes for its text
// to end kCimkeKoz pixels before `mezo`; a label that fits stays put.
void MezoElott(QLabel* l, const QWidget* mezo);

// Keeps `mezo` within Windows-1250: a character the code page lacks
// becomes "?" as it is typed or pasted.
void KodlapraSzur(QLineEdit* mezo);

// What a screen reader says of `ablak`'s direct children: the caption (or
// the row it belongs to) as the name, the hint as the description, where
// a component has none of its own; and the window's title and hint for
// the window.
void Akadalymentesit(QWidget* ablak);

}  // namespace szk
