// Conversion between Qt's strings and the program's text: Windows-1250 bytes,
// one byte a character. Every byte has a character, so Dekodol never fails and
// Kodol(Dekodol(b)) == b for all bytes b.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace szk {

// The characters of bytes `b`, one QChar each.
QString Dekodol(QByteArrayView b);

// Writes the b.size() characters of bytes `b` to `ki`.
void DekodolIde(QByteArrayView b, QChar* ki);

// `s` in Windows-1250. A character the code page cannot hold (and an unpaired
// surrogate) becomes "?", one byte per code point. When `hianyzo` is given it
// is set to whether any character had to be replaced.
QByteArray Kodol(QStringView s, bool* hianyzo = nullptr);

// The pattern field's conversion: the bytes the field holds for text `s`
// typed or pasted into it, a character the code page lacks becoming "?" as
// the field shows it. The window's field and the trace tool's pattern
// argument both go through it.
QByteArray MintaBajtok(QStringView s);

// Like Kodol, but for text that must show the same characters as the pane:
// the replaced string, as the pane should display it.
QString Tisztit(QStringView s);

}  // namespace szk
