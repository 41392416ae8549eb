// The window's designed sizes, at 100 % zoom: the window as it was drawn,
// and the explanation panel's place beside it. Everything else is placed
// from these.
#pragma once

namespace szk {

inline constexpr int kAblakW = 660, kAblakH = 580;
inline constexpr int kPanelW = 400, kPanelFelso = 35;

}  // namespace szk
