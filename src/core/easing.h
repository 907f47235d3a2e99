// Easing curves for tweens: map a fraction of a tween's time (0..1) to a fraction of its way.
#pragma once
#include <optional>
#include <string_view>

namespace tx {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InSine,
  OutSine,
  InOutSine,
  InBack,
  OutBack,
  InOutBack,
};

// How far the back curves swing past their ends; 1.70158 gives a tenth of overshoot.
inline constexpr float kBackOvershoot = 1.70158f;

// The eased fraction for t in [0, 1] (t outside is clamped). Every curve starts at 0 and
// ends at 1; the back curves leave 0..1 on the way.
float EaseValue(Ease ease, float t, float overshoot = kBackOvershoot);

// "OutBack", "InOutSine", ... and back; unknown names give nothing.
std::string_view EaseName(Ease ease);
std::optional<Ease> EaseFromName(std::string_view name);

}  // namespace tx
