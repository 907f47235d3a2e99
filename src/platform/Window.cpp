/*
 * Opens an SDL window with its renderer and answers questions about size, focus and full screen.
 * Create must succeed before the other calls have an effect; without a window or renderer the
 * setters do nothing and the sizes are zero. Window events go through HandleEvent, which keeps the
 * focus flag and enforces the minimum size.
 */
#include "platform/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "core/log.h"

namespace tx::platform {

Window::~Window() { Destroy(); }

bool Window::Create(const std::string& title, const WindowSettings& settings, bool software) {
  // The hints are set before the window and renderer exist because SDL reads them while creating
  // these and their textures.
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "0");
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             settings.width, settings.height, flags);
  if (!window_) {
    Log::Error(std::string("无法创建窗口：") + SDL_GetError());
    return false;
  }
  SDL_SetWindowMinimumSize(window_, WindowSettings::kMinWidth, WindowSettings::kMinHeight);
  // The dummy and offscreen drivers only offer the software renderer.
  const char* driver = SDL_GetCurrentVideoDriver();
  bool onlySoftware = driver && (std::strcmp(driver, "dummy") == 0);
  if (!software && !onlySoftware)
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
  // Reached with no renderer either because software was wanted or because the accelerated one
  // failed, so this is also the fallback.
  if (!renderer_) {
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    software_ = true;
  }
  if (!renderer_) {
    Log::Error(std::string("无法创建渲染器：") + SDL_GetError());
    // A window without a renderer is of no use, so both pointers go back to null and the caller
    // sees a closed window.
    Destroy();
    return false;
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  return true;
}

void Window::Destroy() {
  // The renderer is owned by the platform Renderer wrapper when one was made; see Application.
  if (window_) SDL_DestroyWindow(window_);
  window_ = nullptr;
  renderer_ = nullptr;
}

void Window::SetFullscreen(bool on) {
  if (!window_) return;
  SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

bool Window::IsFullscreen() const {
  // The desktop full-screen flag is made of several bits, one shared with plain full screen, so
  // the masked value is compared with the whole flag.
  return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) ==
                        SDL_WINDOW_FULLSCREEN_DESKTOP;
}

void Window::Resize(int w, int h) {
  if (window_) SDL_SetWindowSize(window_, w, h);
}

V2Int Window::Size() const {
  int w = 0, h = 0;
  if (window_) SDL_GetWindowSize(window_, &w, &h);
  return {w, h};
}

V2Int Window::OutputSize() const {
  int w = 0, h = 0;
  if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
  return {w, h};
}

Vec2 Window::PixelScale() const {
  V2Int s = Size(), o = OutputSize();
  // Falls back to 1:1 when a size is missing, which also avoids dividing by zero. Otherwise a
  // 1280×720 window with a 2560×1440 output gives {2, 2}.
  if (s.x <= 0 || s.y <= 0 || o.x <= 0 || o.y <= 0) return {1, 1};
  return {float(o.x) / float(s.x), float(o.y) / float(s.y)};
}

bool Window::HandleEvent(const SDL_Event& e) {
  // Events of other windows are ignored by comparing window ids.
  if (e.type != SDL_WINDOWEVENT || !window_ || e.window.windowID != SDL_GetWindowID(window_))
    return false;
  switch (e.window.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      focused_ = true;
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      focused_ = false;
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESIZED:
      // Without a window manager nothing holds the minimum size: hold it here.
      if (!IsFullscreen() && (e.window.data1 < WindowSettings::kMinWidth ||
                              e.window.data2 < WindowSettings::kMinHeight))
        SDL_SetWindowSize(window_, std::max<int>(e.window.data1, WindowSettings::kMinWidth),
                          std::max<int>(e.window.data2, WindowSettings::kMinHeight));
      // True even when the size was just corrected: 800×700 asks for 1024×700, and the event for
      // that size passes the check.
      return true;
    default:
      break;
  }
  return false;
}

}  // namespace tx::platform
