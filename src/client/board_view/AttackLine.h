// The red line an attack draws from the striker to its target: it grows from the striker over
// `duration` seconds of game time, then fades out in 0.2 s and hides.
#pragma once
#include <memory>

#include "core/tween.h"
#include "core/types.h"

namespace tx::client {

struct BoardPaint;

class AttackLine {
 public:
  AttackLine();
  ~AttackLine();
  AttackLine(const AttackLine&) = delete;
  AttackLine& operator=(const AttackLine&) = delete;

  static constexpr float kFadeSeconds = 0.2f;

  float duration = 0.7f;
  float lineWidth = 0.05f;
  RGBA lineColor{1, 0, 0, 1};

  void SetColor(RGBA color);
  void ShowLine(Vec3 from, Vec3 to);
  // Both ends raised by one unit on the vertical axis.
  void AttackTarget(Vec3 attacker, Vec3 target);

  bool Visible() const { return visible_; }
  Vec3 From() const { return points_[0]; }
  Vec3 To() const { return points_[1]; }
  RGBA Color() const { return color_; }
  void Draw(const BoardPaint& paint) const;

 private:
  bool visible_ = false;
  Vec3 points_[2];
  RGBA color_{1, 0, 0, 1};
  float progress_ = 0;
  TweenPtr grow_, fade_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace tx::client
