// The short message that pops up when the player's input is refused ("!!! 玩家数量已达上限 !!!"):
// shown at full opacity for two seconds, then faded out over 0.3 s, frame by frame, and hidden.
// A second message restarts the full display.
#pragma once
#include <string>

#include "core/routine.h"

namespace tx::ui {
class Label;
class Widget;
}  // namespace tx::ui

namespace tx::client {

class TextTip {
 public:
  // Builds the tip (a plate with its text) under the parent, hidden.
  explicit TextTip(ui::Widget* parent);
  ~TextTip();
  TextTip(const TextTip&) = delete;
  TextTip& operator=(const TextTip&) = delete;

  void Show(const std::string& message);
  void HideImmediately();

  bool Visible() const;
  float Opacity() const;
  const std::string& Text() const;

  ui::Label* tipText = nullptr;
  float displayDuration = 2.0f;
  float fadeDuration = 0.3f;
  ui::Widget* canvasGroup = nullptr;  // the plate; its alpha is the tip's opacity

 private:
  Routine HideRoutine();
  RoutineId hideRoutine_;
};

}  // namespace tx::client
