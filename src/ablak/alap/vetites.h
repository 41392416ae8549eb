// The projector contrast's measures, shared by whatever draws a highlight
// or a mark: a projector washes out thin lines, light colours and small
// signs, so under the contrast they are thicker, darker and larger.
#pragma once

#include <QColor>
#include <QFont>

class QWidget;

namespace szk {

// Whether the window of `w` is in projector contrast, and turning it on or
// off for top-level window `ablak` (the zoom control's "Vetítő" does).
bool Vetitve(const QWidget* w);
void VetitesBeallit(QWidget* ablak, bool be);

// The width of the frame drawn round a highlight in `w`: none (0) without
// the contrast, else a line an eighth of the font's height, at least 2 px.
int KeretVastag(const QWidget* w);
// The frame's colour.
QColor KeretSzin();

// The pen of a mark's frame: `alap` px, and half as thick again under the
// contrast (never less than the highlight's frame).
int JelVonal(const QWidget* w, int alap);

// The font of the ✓ and ✗ marks drawn from `alap`: under the contrast bold
// and 1.4 × as large.
QFont JelBetu(const QWidget* w, QFont alap);

}  // namespace szk
