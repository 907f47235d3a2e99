/*
 * Lets drawing go into a texture and brings the result back as an ordinary picture. A caller makes
 * a target, opens a RenderTargetScope on it and draws as usual; while the scope lives,
 * CopyOutStraight can read parts of what was drawn. DrawPictureOpaqueInside then shows a finished
 * picture with as little blending as possible.
 */
#include "platform/RenderTarget.h"

#include <SDL.h>

#include <algorithm>

#include "platform/Renderer.h"
#include "core/types.h"

namespace tx::platform {

std::unique_ptr<Texture> CreateTargetTexture(Renderer& renderer, int width, int height) {
  if (width <= 0 || height <= 0) return nullptr;
  SDL_Texture* t = SDL_CreateTexture(renderer.Sdl(), SDL_PIXELFORMAT_ARGB8888,
                                     SDL_TEXTUREACCESS_TARGET, width, height);
  if (!t) return nullptr;
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  return std::make_unique<Texture>(t, width, height);
}

// Reads from whatever target is current, so it must run before the scope ends.
std::unique_ptr<Texture> CopyOutStraight(Renderer& renderer, int x, int y, int w, int h) {
  if (w <= 0 || h <= 0) return nullptr;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return nullptr;
  SDL_Rect area{x, y, w, h};
  if (SDL_RenderReadPixels(renderer.Sdl(), &area, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) != 0) {
    SDL_FreeSurface(s);
    return nullptr;
  }
  for (int row = 0; row < h; ++row) {
    auto* px = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + row * s->pitch);
    for (int i = 0; i < w; ++i) {
      const Uint32 p = px[i];
      const Uint32 a = p >> 24;
      if (a == 0 || a == 255) continue;
      // Divides the colour by the opacity, rounded: with a = 128 a stored 64 becomes (64 * 255 +
      // 64) / 128 = 128. The cap catches colours that rounding left above their alpha. Alpha 0 is
      // skipped above, which also avoids dividing by zero.
      auto un = [a](Uint32 c) { return std::min<Uint32>(255, (c * 255 + a / 2) / a); };
      px[i] = (a << 24) | (un((p >> 16) & 255) << 16) | (un((p >> 8) & 255) << 8) | un(p & 255);
    }
  }
  std::unique_ptr<Texture> out = Texture::FromSurface(renderer.Sdl(), s);
  SDL_FreeSurface(s);
  return out;
}

void DrawPictureOpaqueInside(Renderer& r, const Texture& t, int x, int y, int inset, RGBA tint) {
  const float w = float(t.Width()), h = float(t.Height());
  SpriteStyle s;
  s.tint = tint;
  const float b = float(inset);
  // Fading needs blending everywhere, and a border that meets in the middle leaves no inside to
  // copy.
  if (tint.a < 1 || b * 2 >= w || b * 2 >= h) {
    r.DrawTexture(t, {float(x), float(y), w, h}, s);
    return;
  }
  auto piece = [&](float px, float py, float pw, float ph, bool opaque) {
    s.source = {px, py, pw, ph};
    s.opaque = opaque;
    r.DrawTexture(t, {float(x) + px, float(y) + py, pw, ph}, s);
  };
  // The five pieces do not overlap, so no translucent border pixel is blended twice. A 100 by 60
  // picture with inset 4 has an inside of 92 by 52.
  piece(0, 0, w, b, false);
  piece(0, h - b, w, b, false);
  piece(0, b, b, h - 2 * b, false);
  piece(w - b, b, b, h - 2 * b, false);
  piece(b, b, w - 2 * b, h - 2 * b, true);
}

RenderTargetScope::RenderTargetScope(Renderer& renderer, Texture& target, bool clear)
    : renderer_(renderer) {
  SDL_Renderer* r = renderer.Sdl();
  previous_ = SDL_GetRenderTarget(r);
  hadClip_ = SDL_RenderIsClipEnabled(r) == SDL_TRUE;
  if (hadClip_) {
    SDL_Rect c;
    SDL_RenderGetClipRect(r, &c);
    clip_[0] = c.x, clip_[1] = c.y, clip_[2] = c.w, clip_[3] = c.h;
  }
  ok_ = SDL_SetRenderTarget(r, target.Sdl()) == 0;
  // On failure the old target and clip are still in place; callers can ask Ok().
  if (!ok_) return;
  SDL_RenderSetClipRect(r, nullptr);
  if (clear) {
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 0);
    SDL_RenderClear(r);
  }
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
}

RenderTargetScope::~RenderTargetScope() {
  SDL_Renderer* r = renderer_.Sdl();
  // The target goes back before the clip, so that the clip is set on the target it belongs to.
  if (ok_) SDL_SetRenderTarget(r, previous_);
  if (hadClip_) {
    SDL_Rect c{clip_[0], clip_[1], clip_[2], clip_[3]};
    SDL_RenderSetClipRect(r, &c);
  }
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
}

}  // namespace tx::platform
