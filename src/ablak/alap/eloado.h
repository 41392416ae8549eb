// The presenter's keys: what a presenter remote or a teacher at the
// keyboard presses, active in the window whenever no text field has the
// focus.
//
//   Space      holds or releases the search ("Szünet")
//   Right      one step ("Lépés", or the next recorded step while replaying)
//   Left       one recorded step back
//   Home, End  the first and the last recorded step
//   F5, F6     "Keress!" and "Tovább!" of the pane that searched last
//
// The keys are taken before the focused control sees them, so an arrow key
// never moves the focus along the buttons (onto "Vége", say; Up and Down
// are kept from buttons for that alone) and Space never presses the focused
// button. Tab, access keys (Alt+V …) and keys
// with any modifier pass untouched, and so does every key while a text
// field, a spin box or an editable list has the focus.
#pragma once

#include <QObject>
#include <functional>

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
  };

  // Watches the keys of `ablak` and every widget inside it (its panel
  // too); windows of their own, such as dialogs, are left alone.
  Eloado(QWidget* ablak, Muveletek muveletek);
  ~Eloado() override;

  // Whether the keys are taken when `fokusz` has the focus: not in a text
  // field, a spin box or an editable list, nor anywhere inside a widget
  // whose property kSajatBillentyuk is true.
  static bool Aktiv(const QWidget* fokusz);
  static constexpr const char* kSajatBillentyuk = "sajatBillentyuk";

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  const std::function<void()>* Muvelet(int billentyu) const;

  QWidget* ablak_;
  Muveletek m_;
};

}  // namespace szk
