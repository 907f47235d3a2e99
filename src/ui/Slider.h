// A horizontal slider from minValue to maxValue (whole numbers optional); pressing or dragging on
// it moves the handle and tells onValueChanged.
#pragma once
#include <functional>

#include "ui/Widget.h"

namespace tx::ui {

class Slider : public Widget {
 public:
  Slider();

  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  std::function<void(float)> onValueChanged;

  float Value() const { return value_; }
  // Clamped (and rounded for whole numbers); tells onValueChanged when it changed.
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  // 0..1 along the track.
  float NormalizedValue() const;

  bool Handles(PointerKind kind) const override;
  void OnPointer(PointerKind kind, PointerEventData& e) override;
  void Draw(DrawContext& ctx) override;

 private:
  float Clean(float v) const;
  void SetFromScreen(Vec2 screen);
  float value_ = 0;
};

}  // namespace tx::ui
