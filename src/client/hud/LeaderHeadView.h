// One player's head in the HUD's column: the leader's portrait in a gold frame, a name plate in
// the player's colour with the country and the leader, and three marks — the person on screen
// (whose head is also drawn larger), the player now acting (a pulsing drum) and a fallen player.
#pragma once
#include <memory>

#include "client/animation/SpriteScaleAnim.h"
#include "client/hud/HudBoard.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Widget.h"

namespace tx::client {

class LeaderHeadView : public ui::Widget {
 public:
  static constexpr float kWidth = 196;
  static constexpr float kHeight = 58;
  static constexpr float kOnScreenScale = 1.2f;

  // The acting mark pulses every frame: it lives in `markLayer` (over the heads, which are drawn
  // once into a picture) and follows the head there. Without a layer it is the head's own.
  LeaderHeadView(const hud::HudBoard& board, ui::Widget* markLayer);
  ~LeaderHeadView() override;
  void Update(ui::UpdateContext& ctx) override;

  int thisBoardPlayerID = -1;

  // Reads the player again: text, colour, portrait, scale and the three marks.
  void UpdateView();

  ui::Image* namePlate = nullptr;
  ui::Label* nameText = nullptr;
  ui::Image* portrait = nullptr;
  ui::Image* controlMarker = nullptr;
  ui::Image* actingMarker = nullptr;
  ui::Image* deathMarker = nullptr;

 private:
  const hud::HudBoard* board_;
  ui::Image* dim_ = nullptr;
  ui::WidgetRef actingRef_;
  std::unique_ptr<SpriteScaleAnim> actingPulse_;
};

}  // namespace tx::client
