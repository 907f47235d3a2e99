// The two short messages over the board: the turn banner (TurnEndPopPanel, "玩家：0 行动"),
// and the card warning (UseCardPopPanel) that tells why a card cannot be played and goes away
// by itself after 1.5 s of game time, counted again from each new message.
#pragma once
#include <functional>
#include <string>

#include "core/tween.h"
#include "ui/Label.h"
#include "ui/Widget.h"

namespace tx::client {

class TurnEndPopPanel : public ui::Widget {
 public:
  TurnEndPopPanel();
  void Show();
  void Hide();
  void UpdatePanel(const std::string& content);
  void ArrangeChildren() override;
  ui::Label* contentText = nullptr;
  // Game time of the last Show (the banner of a person lasts 2 s from it).
  double shownAt = -1;
};

class UseCardPopPanel : public ui::Widget {
 public:
  static constexpr float kSeconds = 1.5f;
  UseCardPopPanel();
  ~UseCardPopPanel() override;
  // Brings the message over the panels opened since (the HUD's UIManager sets it).
  std::function<void()> bringToFront;
  void Show(const std::string& content);
  void Hide();
  void ArrangeChildren() override;
  ui::Label* contentText = nullptr;

 private:
  TweenPtr hideTimer_;
};

}  // namespace tx::client
