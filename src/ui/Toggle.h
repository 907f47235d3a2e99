// An on/off box with a caption. A locked toggle shows its state but the player cannot change it.
#pragma once
#include <functional>
#include <string>

#include "ui/Label.h"
#include "ui/Widget.h"

namespace tx::ui {

class Toggle : public Widget {
 public:
  Toggle();
  explicit Toggle(const std::string& caption, bool on = false);

  bool isLocked = false;
  std::function<void(bool)> onValueChanged;

  bool IsOn() const { return isOn_; }
  // Sets the state and tells onValueChanged when it changed (locking only stops the player).
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on) { isOn_ = on; }
  Label* GetLabel() const { return label_; }

  bool Handles(PointerKind kind) const override;
  void OnPointer(PointerKind kind, PointerEventData& e) override;
  void Draw(DrawContext& ctx) override;

 private:
  bool isOn_ = false;
  Label* label_ = nullptr;
};

}  // namespace tx::ui
