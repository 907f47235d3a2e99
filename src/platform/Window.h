// The game window: resizable (never smaller than 1024×600), sharp on high-density screens (drawn
// at the output size in pixels), desktop full screen on and off, and its renderer.
#pragma once
#include <string>

#include "core/types.h"
#include "platform/WindowSettings.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace tx::platform {

class Window {
 public:
  Window() = default;
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Opens the window and its renderer (hardware when available unless `software`).
  bool Create(const std::string& title, const WindowSettings& settings, bool software);
  void Destroy();

  SDL_Window* Sdl() const { return window_; }
  SDL_Renderer* SdlRenderer() const { return renderer_; }
  bool IsSoftware() const { return software_; }

  void SetFullscreen(bool on);
  void ToggleFullscreen() { SetFullscreen(!IsFullscreen()); }
  bool IsFullscreen() const;
  void Resize(int width, int height);

  // Window size in points and the renderer's output size in pixels.
  V2Int Size() const;
  V2Int OutputSize() const;
  // Output pixels per window point on each axis.
  Vec2 PixelScale() const;
  bool HasFocus() const { return focused_; }
  // Tracks focus; true when the event changed the window's size.
  bool HandleEvent(const SDL_Event& event);

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool software_ = false;
  bool focused_ = true;
};

}  // namespace tx::platform
