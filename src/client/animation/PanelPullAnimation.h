// Panels that slide in from outside the screen (up from below, down from above, in from the
// left) and back out, or pop up by growing from nothing and shrink away. Every call starts its
// animation and returns at once.
#pragma once
#include "core/tween.h"
#include "core/types.h"

namespace tx::ui {
class Widget;
}

namespace tx::client {

class PanelPullAnimation {
 public:
  // Remembers the panel's layout position and scale as it is now.
  explicit PanelPullAnimation(ui::Widget* panel);
  ~PanelPullAnimation();
  PanelPullAnimation(const PanelPullAnimation&) = delete;
  PanelPullAnimation& operator=(const PanelPullAnimation&) = delete;

  ui::Widget* panelRect;
  Vec2 originalPosition;
  Vec3 originalScale;
  // Panels that must move while the game is frozen (the settings over an ended match) run on
  // real time.
  TweenClock clock = TweenClock::Game;

  static constexpr float kDelay = 0.1f;
  static constexpr float kSlide = 0.5f;
  static constexpr float kPopShow = 0.4f;
  static constexpr float kPopHide = 0.3f;

  // Rises from below the screen into place.
  void PullUpAnimation();
  // Sinks from where it is to below the screen.
  void PullUpBackAnimation();
  // Drops from above the screen into place.
  void PullDownAnimation();
  // Rises from where it is to above the screen.
  void PullDownBackAnimation();
  // Slides in from the left of the screen.
  void PullRightAnimation();
  // Slides out to the left.
  void PullRightBackAnimation();
  void PopupShowAnimation();
  void PopupHideAnimation();

 private:
  // Screen size in the panel's layout units.
  Vec2 ScreenSize() const;
  void Slide(Vec2 from, bool setFrom, Vec2 to, bool in, const char* sound);
  void SetScale(float s);
};

}  // namespace tx::client
