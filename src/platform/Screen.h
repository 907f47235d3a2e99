// A screen of the game ("MainMenu", "MatchScene", …) as the frame loop sees it: entered, updated
// and drawn every frame, left. The services of the frame come in a FrameContext.
#pragma once
#include <string>

namespace tx::platform {

class Input;
class Renderer;
class TextRenderer;
class Audio;
class Application;

struct FrameContext {
  Application* app;  // null in tests and benchmarks that drive a screen by hand
  Input& input;
  Renderer& renderer;
  TextRenderer& text;
  Audio& audio;
  float deltaTime = 0;  // real seconds of the last frame
  // Set by a layer that took the pointer this frame (a press on a panel never reaches the map).
  bool pointerTaken = false;
  float uiScale = 1;  // the interface scale setting
};

class Screen {
 public:
  virtual ~Screen() = default;
  virtual void Enter(FrameContext& ctx) {}
  virtual void Exit() {}
  virtual void Update(FrameContext& ctx) {}
  virtual void Draw(FrameContext& ctx) {}
  // Asked when the player closes the window; a screen with work to keep (unsaved changes) may
  // answer false and ask the player first.
  virtual bool AllowQuit() { return true; }

  const std::string& Name() const { return name_; }
  void SetName(std::string n) { name_ = std::move(n); }

 private:
  std::string name_;
};

}  // namespace tx::platform
