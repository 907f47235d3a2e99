// The board camera the player moves: dragging with the main button or one finger pans (the
// board follows the pointer), the wheel or a two-finger pinch zooms about the pointer, within
// the zoom limits and the board's bounds; smooth glides to a cell for the turn start and lists.
#pragma once
#include <functional>
#include <string>

#include "core/scene.h"
#include "core/tween.h"
#include "core/types.h"
#include "platform/Camera.h"

namespace tx::platform {
class Input;
}

namespace tx::client {

class CameraController : public MonoSingleton<CameraController> {
 public:
  platform::Camera camera;  // its orthographic size is the zoom
  float zoomSpeed = 5;
  float minZoom = 2;
  float maxZoom = 10;
  bool enableBoundary = true;
  Vec2 customMin{-50, -30};
  Vec2 customMax{50, 30};
  // One notch of the wheel counts as this much of the scroll axis.
  float wheelNotch = 0.1f;
  // Whether the wheel zooms while the pointer is over the interface (off on the match screen,
  // where the wheel over a panel or list belongs to it).
  bool wheelOverUI = true;
  // The city flags follow the zoom when on; the listener gets the flag scale.
  bool flagScaling = false;
  std::function<void(float)> onFlagScale;

  void OnDestroy() override;

  // One frame of dragging, then zooming. `pointerOverUI`: the pointer is over an interface
  // element (a press there starts no drag; a pinch over one does not zoom).
  void Tick(const platform::Input& input, bool pointerOverUI, const std::string& screenName);
  float Zoom() const { return camera.orthographicSize; }
  void SetZoom(float zoom);
  Vec2 ClampToBounds(Vec2 position) const;
  bool IsDragging() const { return dragging_; }
  // Applies an amount of zoom (positive zooms in) about a screen point.
  void ApplyZoom(float amount, Vec2 screenPoint);

  void SmoothMoveTo(Vec3 targetWorldPos, float duration);
  void SmoothMoveTo(Vec3 targetWorldPos, float targetZoom, float duration);
  // (zoom / 5)^0.9 kept within 0.8 .. 2.5.
  float FlagScale() const;

 private:
  void RescaleFlags();
  bool dragging_ = false;
  Vec2 lastPointer_;
  float lastPinch_ = 0;
  TweenPtr moveTween_, zoomTween_;
};

}  // namespace tx::client
