/*
 * Animates one line in two chained tweens: the first moves the end point from striker to target,
 * and its completion starts the second, which fades the colour's alpha and then hides the line.
 * Draw only reads the resulting points and colour. ShowLine may be called at any time and restarts
 * the whole course.
 */
#include "client/board_view/AttackLine.h"

#include <algorithm>

#include "client/board_view/BoardPaint.h"
#include "core/runtime.h"
#include "platform/WorldDraw.h"

namespace tx::client {

AttackLine::AttackLine() { SetColor(lineColor); }

AttackLine::~AttackLine() {
  if (grow_) grow_->Kill();
  if (fade_) fade_->Kill();
}

void AttackLine::SetColor(RGBA c) { color_ = c; }

void AttackLine::ShowLine(Vec3 from, Vec3 to) {
  // Both old tweens must go first, or an earlier fade could dim and hide the new line.
  if (grow_) grow_->Kill();
  if (fade_) fade_->Kill();
  fade_.reset();
  visible_ = true;
  SetColor(lineColor);
  points_[0] = points_[1] = from;
  progress_ = 0;
  std::weak_ptr<const void> link = alive_;
  grow_ = Tweens().To<float>([this] { return progress_; },
                             [this, from, to](const float& p) {
                               progress_ = p;
                               // Keeps the end on the segment: from x 0 to x 4, progress 0.5 gives
                               // 2 and 1.1 gives 4.
                               const float k = std::min(1.0f, std::max(0.0f, p));
                               points_[1] = from + (to - from) * k;
                             },
                             1.0f, duration);
  grow_->SetEase(Ease::OutCubic).SetLink(link).OnComplete([this, link] {
    fade_ = Tweens().To<float>([this] { return color_.a; },
                               [this](const float& a) { color_.a = a; }, 0.0f, kFadeSeconds);
    fade_->SetEase(Ease::OutQuad).SetLink(link).OnComplete([this] {
      visible_ = false;
      SetColor(lineColor);
    });
  });
}

void AttackLine::AttackTarget(Vec3 attacker, Vec3 target) {
  ShowLine({attacker.x, attacker.y + 1, attacker.z}, {target.x, target.y + 1, target.z});
}

void AttackLine::Draw(const BoardPaint& paint) const {
  if (!visible_ || color_.a <= 0.01f) return;
  platform::DrawWorldLine(paint.renderer, paint.camera, {points_[0].x, points_[0].y},
                          {points_[1].x, points_[1].y}, lineWidth, color_);
}

}  // namespace tx::client
