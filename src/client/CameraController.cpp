/*
 * Turns pointer, wheel and touch input into pans and zooms of the camera, and runs timed glides to
 * a target. Input goes through Tick, which pans directly and hands zooming to ApplyZoom. Glides
 * write the same camera fields from tween callbacks, so a new glide first stops the ones before
 * it. Zoom changes made here end in RescaleFlags, which keeps the flag listener in step.
 */
#include "client/CameraController.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "core/runtime.h"
#include "platform/Input.h"

namespace tx::client {

using platform::PointerButton;

// The tween callbacks capture this controller, so both glides are stopped before it goes.
void CameraController::OnDestroy() {
  if (moveTween_) moveTween_->Kill();
  if (zoomTween_) zoomTween_->Kill();
}

// Limits the camera's position alone, whatever the zoom. Each customMin component must not exceed
// its customMax, as std::clamp requires.
Vec2 CameraController::ClampToBounds(Vec2 p) const {
  if (!enableBoundary) return p;
  return {std::clamp(p.x, customMin.x, customMax.x), std::clamp(p.y, customMin.y, customMax.y)};
}

void CameraController::SetZoom(float z) {
  camera.orthographicSize = std::clamp(z, minZoom, maxZoom);
  RescaleFlags();
}

// At size 10 this gives 2^0.9, about 1.87; at size 2 it gives about 0.44, raised to 0.8.
float CameraController::FlagScale() const {
  return std::clamp(std::pow(camera.orthographicSize / 5.0f, 0.9f), 0.8f, 2.5f);
}

void CameraController::RescaleFlags() {
  if (flagScaling && onFlagScale) onFlagScale(FlagScale());
}

void CameraController::ApplyZoom(float amount, Vec2 screenPoint) {
  if (amount == 0) return;
  // One wheel notch is 0.1, so with zoomSpeed 5 the size goes from 5 to 4.5.
  float z = std::clamp(camera.orthographicSize - amount * zoomSpeed, minZoom, maxZoom);
  camera.ZoomAbout(screenPoint, z);
  // Zooming about a point can shift the camera, so the bounds are applied after it.
  camera.position = ClampToBounds(camera.position);
  RescaleFlags();
}

void CameraController::Tick(const platform::Input& in, bool overUI, const std::string& screen) {
  const Vec2 p = in.PointerPosition();
  const int touches = in.TouchCount();
  // Dragging.
  if (touches == 2) {
    // A pinch ends the drag, and the finger left over pans again only after a new press.
    dragging_ = false;
  } else {
    if (in.ButtonDown(PointerButton::Left)) {
      if (touches > 1) dragging_ = false;
      else if (screen == "MapDraw" && !in.KeyHeld(SDLK_SPACE)) dragging_ = false;
      else if (overUI) dragging_ = false;
      else {
        dragging_ = true;
        lastPointer_ = p;
      }
    } else if (in.ButtonHeld(PointerButton::Left) && dragging_) {
      if (touches > 1) {
        dragging_ = false;
      } else {
        // World units per pixel: at size 5 and a viewport 1000 high, k is 0.01, so dragging 100
        // pixels right moves the camera 1 unit left. The y sign differs because screen y runs
        // downwards.
        float k = 2.0f * camera.orthographicSize / float(std::max(1, camera.viewportHeight));
        Vec2 d = p - lastPointer_;
        camera.position = ClampToBounds({camera.position.x - d.x * k, camera.position.y + d.y * k});
        lastPointer_ = p;
      }
    }
    if (in.ButtonUp(PointerButton::Left) || !in.ButtonHeld(PointerButton::Left)) dragging_ = false;
  }
  // Zooming: the wheel, or a pinch of two fingers neither of which is on the interface.
  float amount = overUI && !wheelOverUI ? 0.0f : in.Wheel() * wheelNotch;
  Vec2 about = p;
  if (touches == 2) {
    const auto& t = in.Touches();
    float dist = std::hypot(t[0].position.x - t[1].position.x, t[0].position.y - t[1].position.y);
    // The first frame of a pinch only records the distance. From 100 to 110 the ratio gives 0.1
    // and the amount 0.2; changes under 2% count as none.
    if (lastPinch_ > 0 && !overUI) {
      float pinch = dist / lastPinch_ - 1;
      amount = std::abs(pinch) < 0.02f ? 0 : std::clamp(pinch * 2, -0.5f, 0.5f);
      about = {(t[0].position.x + t[1].position.x) / 2, (t[0].position.y + t[1].position.y) / 2};
    }
    lastPinch_ = dist;
  } else {
    lastPinch_ = 0;
  }
  if (amount != 0) ApplyZoom(amount, about);
}

void CameraController::SmoothMoveTo(Vec3 target, float duration) {
  Vec2 t = ClampToBounds({target.x, target.y});
  // A new glide stops the running ones, the zoom glide included.
  if (moveTween_) moveTween_->Kill();
  if (zoomTween_) zoomTween_->Kill();
  zoomTween_.reset();
  // The setter does not clamp: the target already is, and OutQuad never overshoots it.
  moveTween_ = Tweens().To<Vec2>([this] { return camera.position; },
                                 [this](const Vec2& v) { camera.position = v; }, t, duration);
  moveTween_->SetEase(Ease::OutQuad).SetTarget(this).SetLink(*this);
}

void CameraController::SmoothMoveTo(Vec3 target, float zoom, float duration) {
  // Must come first, since it kills and clears any zoom glide.
  SmoothMoveTo(target, duration);
  float z = std::clamp(zoom, minZoom, maxZoom);
  zoomTween_ = Tweens().To<float>([this] { return camera.orthographicSize; },
                                  [this](const float& v) {
                                    camera.orthographicSize = v;
                                    RescaleFlags();
                                  },
                                  z, duration);
  zoomTween_->SetEase(Ease::OutQuad).SetTarget(this).SetLink(*this);
}

}  // namespace tx::client
