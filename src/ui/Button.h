// A button: a picture or a lacquer plate tinted by its state (normal, hover, pressed, disabled),
// an optional caption, and click listeners.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "ui/Label.h"
#include "ui/Widget.h"

namespace tx::ui {

class Button : public Widget {
 public:
  Button();
  explicit Button(const std::string& caption, float fontSize = 24);

  enum class State { Normal, Hover, Pressed, Disabled };

  std::string picture;  // resource path; empty: a flat plate of baseColor
  // Pictures for the other states (used untinted when set; otherwise `picture` is tinted).
  std::string hoverPicture, pressedPicture, disabledPicture;
  // The four pictures of one skin: base followed by "normal", "hover", "pressed" and "disabled".
  void SetSkin(const std::string& base);
  RGBA baseColor;
  RGBA normalColor{1, 1, 1, 1};
  RGBA hoverColor{1.12f, 1.12f, 1.12f, 1};
  RGBA pressedColor{0.78f, 0.78f, 0.78f, 1};
  RGBA disabledColor{0.6f, 0.6f, 0.6f, 0.55f};
  bool outline = true;

  // Adds a listener called on every click (after onClick).
  void AddListener(std::function<void()> listener);
  void RemoveAllListeners() { listeners_.clear(); }
  // The caption label, made on first use.
  Label* SetText(const std::string& caption, float fontSize = 24);
  Label* GetLabel() const { return label_; }

  State CurrentState() const;
  // Calls the listeners as a click would (keyboard shortcuts, tests).
  void Click();

  bool Handles(PointerKind kind) const override;
  void OnPointer(PointerKind kind, PointerEventData& e) override;
  void Draw(DrawContext& ctx) override;

 private:
  std::vector<std::function<void()>> listeners_;
  Label* label_ = nullptr;
};

}  // namespace tx::ui
