// A hint shown above its widget instead of under the pointer: for a
// control with fields right below it, which a hint there would cover (a
// click meant for the field would only close the hint). The hint goes as
// soon as the pointer leaves the control.
#pragma once

class QWidget;

namespace szk {

void SugoFelul(QWidget* w);

}  // namespace szk
