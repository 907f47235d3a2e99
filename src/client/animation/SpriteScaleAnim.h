// Makes an object pulse while it is shown: it grows to scaleTo times its size and back, over and
// over; hidden, it stops at its own size; shown again, it pulses on.
#pragma once
#include <functional>

#include "core/easing.h"
#include "core/tween.h"
#include "core/types.h"

namespace tx::ui {
class Widget;
}

namespace tx::client {

class SpriteScaleAnim {
 public:
  using Getter = std::function<Vec3()>;
  using Setter = std::function<void(const Vec3&)>;

  SpriteScaleAnim(Getter get, Setter set);
  // Pulses a widget's scale.
  explicit SpriteScaleAnim(ui::Widget* widget);
  ~SpriteScaleAnim();
  SpriteScaleAnim(const SpriteScaleAnim&) = delete;
  SpriteScaleAnim& operator=(const SpriteScaleAnim&) = delete;

  float scaleTo = 1.2f;
  float duration = 0.3f;
  Ease easeType = Ease::OutBack;
  Vec3 originalScale{1, 1, 1};

  // The object became visible: the first time the pulse is built and started, later resumed.
  void OnEnable();
  // The object was hidden: the pulse pauses and the object is back at its own size.
  void OnDisable();
  bool IsPulsing() const { return sequence_ && sequence_->IsPlaying(); }

 private:
  Getter get_;
  Setter set_;
  SequencePtr sequence_;
};

}  // namespace tx::client
