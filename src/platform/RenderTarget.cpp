#include "platform/RenderTarget.h"

#include <SDL.h>

#include "platform/Renderer.h"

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
  if (ok_) SDL_SetRenderTarget(r, previous_);
  if (hadClip_) {
    SDL_Rect c{clip_[0], clip_[1], clip_[2], clip_[3]};
    SDL_RenderSetClipRect(r, &c);
  }
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
}

}  // namespace tx::platform
