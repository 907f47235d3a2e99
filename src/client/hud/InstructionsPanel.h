// How to play, on a parchment panel: a column of topics and the text of the chosen one. It pops
// up, and its close button shrinks it away.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "client/animation/PanelPullAnimation.h"
#include "client/hud/HudWidgets.h"
#include "core/tween.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Widget.h"

namespace tx::client {

class InstructionsPanel : public ui::Widget {
 public:
  static constexpr float kHideSeconds = 0.25f;
  struct Topic {
    std::string title;
    std::string text;
  };
  // The topics in the order shown.
  static const std::vector<Topic>& Topics();

  InstructionsPanel();
  ~InstructionsPanel() override;
  // Shows the panel on its first topic with the pop-up animation.
  void Show();
  // The close button: the panel shrinks away and hides 0.25 s of game time later.
  void Close();
  void ShowTopic(int index);
  int CurrentTopic() const { return topic_; }
  void ArrangeChildren() override;

  ui::Button* closeButton = nullptr;
  std::vector<ui::Button*> topicButtons;
  ui::Label* titleText = nullptr;
  ui::Label* bodyText = nullptr;

 private:
  hud::ScrollView* scroll_ = nullptr;
  std::vector<ui::Image*> topicMarks_;
  std::unique_ptr<PanelPullAnimation> popup_;
  TweenPtr hideTimer_;
  int topic_ = 0;
};

}  // namespace tx::client
