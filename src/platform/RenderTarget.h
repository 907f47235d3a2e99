// Drawing into a picture instead of the window: a picture that can be drawn into, and a scope
// during which every drawing call of the renderer lands in it (card faces and panels drawn once
// and then shown as one picture).
#pragma once
#include <memory>

#include "core/types.h"
#include "platform/Texture.h"

struct SDL_Texture;

namespace tx::platform {

class Renderer;

// A transparent picture of w×h pixels that the renderer can draw into; null on failure.
std::unique_ptr<Texture> CreateTargetTexture(Renderer& renderer, int width, int height);

// The part (x, y, w, h) of the picture being drawn into, as a picture of its own that can be
// drawn with ordinary blending. What is drawn with blending onto a transparent picture holds its
// colour multiplied by its opacity; the copy takes that out again, so that translucent parts show
// as they would have drawn straight onto the screen. Null on failure.
std::unique_ptr<Texture> CopyOutStraight(Renderer& renderer, int x, int y, int w, int h);

// Draws a picture at its own size with its top-left corner at (x, y), knowing that everything
// but a border `inset` pixels wide is opaque: the inside is copied without blending, the border
// blended (three times cheaper again on the software renderer). Fully blended when tint.a < 1.
void DrawPictureOpaqueInside(Renderer& renderer, const Texture& picture, int x, int y, int inset,
                             RGBA tint = {1, 1, 1, 1});

// While it lives, the renderer draws into the picture (cleared to transparent first when asked);
// the previous target, clip and blend state come back when it ends.
class RenderTargetScope {
 public:
  RenderTargetScope(Renderer& renderer, Texture& target, bool clear = true);
  ~RenderTargetScope();
  RenderTargetScope(const RenderTargetScope&) = delete;
  RenderTargetScope& operator=(const RenderTargetScope&) = delete;
  bool Ok() const { return ok_; }

 private:
  Renderer& renderer_;
  SDL_Texture* previous_ = nullptr;
  bool hadClip_ = false;
  int clip_[4] = {0, 0, 0, 0};
  bool ok_ = false;
};

}  // namespace tx::platform
