/*
 * Runs an endless pulse through a getter and a setter, built on the first OnEnable. OnDisable
 * pauses that sequence and writes the resting size back, and a later OnEnable resumes it.
 */
#include "client/animation/SpriteScaleAnim.h"

#include "core/runtime.h"
#include "ui/Widget.h"

namespace tx::client {

SpriteScaleAnim::SpriteScaleAnim(Getter get, Setter set) : get_(std::move(get)), set_(std::move(set)) {}

SpriteScaleAnim::SpriteScaleAnim(ui::Widget* w)
    : SpriteScaleAnim([w] { return Vec3{w->scale.x, w->scale.y, 1}; },
                      [w](const Vec3& v) { w->scale = {v.x, v.y}; }) {}

SpriteScaleAnim::~SpriteScaleAnim() {
  if (sequence_) sequence_->Kill();
}

void SpriteScaleAnim::OnEnable() {
  if (sequence_) {
    sequence_->Play();
    return;
  }
  // Read only once, before the pulse first changes the size, so every later hide returns to this
  // value.
  originalScale = get_();
  sequence_ = Tweens().NewSequence();
  auto grow = Tweens().To<Vec3>(get_, set_, originalScale * scaleTo, duration);
  grow->SetEase(easeType);
  auto shrink = Tweens().To<Vec3>(get_, set_, originalScale, duration);
  shrink->SetEase(easeType);
  sequence_->Append(grow).Append(shrink);
  sequence_->SetLoops(-1, LoopType::Yoyo).SetAutoKill(false).SetTarget(this);
  sequence_->Pause();
  sequence_->Play();
}

void SpriteScaleAnim::OnDisable() {
  if (sequence_) sequence_->Pause();
  set_(originalScale);
}

}  // namespace tx::client
