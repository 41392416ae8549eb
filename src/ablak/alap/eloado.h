// The presenter's keys: what a presenter remote or a teacher at the
// keyboard presses.
//
//   Space, B, .     holds or releases the search ("Szünet")
//   Right           one step ("Lépés", or the next recorded step while replaying)
//   Left            one recorded step back
//   Home, End       the first and the last recorded step
//   Page Down, Up   one step forward, back (as Right, Left)
//   F5 (Shift+F5)   "Keress!" of the pane that searched last
//   F6              its "Tovább!"
//   F1              the keys' help
//   Escape          in a text field: out of it, so Space is the hold again
//
// Keys that type nothing (Page Down and Up, F1, F5, F6) are taken wherever
// the focus is in the window, in a text field too, where Page Down then
// steps instead of scrolling; the others only while no text field, spin
// box or editable list has the focus, so that they never change a text
// the user did not type. The keys are taken before the focused control
// sees them, so an arrow key never moves the focus along the buttons (onto
// "Vége", say; Up and Down are kept from buttons for that alone) and Space
// never presses the focused button. Tab, access keys (Alt+V …) and keys
// with any other modifier pass untouched; no key quits.
#pragma once

#include <QObject>
#include <functional>

class QEvent;
class QWidget;

namespace szk {

class Eloado : public QObject {
 public:
  // One action per key; an empty one leaves its key to the focused control.
  struct Muveletek {
    std::function<void()> szunet;   // Space
    std::function<void()> lepes;    // Right
    std::function<void()> vissza;   // Left
    std::function<void()> elso;     // Home
    std::function<void()> utolso;   // End
    std::function<void()> keress;   // F5
    std::function<void()> tovabb;   // F6
    std::function<void()> elore;    // Page Down
    std::function<void()> hatra;    // Page Up
    std::function<void()> sugo;     // F1
  };

  // Watches the keys of `ablak` and every widget inside it (its panel
  // too); windows of their own, such as dialogs, are left alone.
  Eloado(QWidget* ablak, Muveletek muveletek);
  ~Eloado() override;

  // Whether the keys are taken when `fokusz` has the focus: not in a text
  // field, a spin box or an editable list, nor anywhere inside a widget
  // whose property kSajatBillentyuk is true.
  static bool Aktiv(const QWidget* fokusz);
  // Whether `w` takes typed text: a text field, a spin box, an editable list.
  static bool Gepelo(const QWidget* w);
  static constexpr const char* kSajatBillentyuk = "sajatBillentyuk";

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  const std::function<void()>* Muvelet(int billentyu) const;
  // Escape in a text field: the focus goes to the window itself.
  bool Kilep(QWidget* fokusz, QEvent* e);

  QWidget* ablak_;
  Muveletek m_;
};

}  // namespace szk
