// Screens by name: each name has a factory; loading a screen (at the start of the next frame)
// closes the current one with its scene and opens the new one. A persistent layer of screens
// (settings panel, tooltips) lives across loads, takes the pointer first and is drawn on top.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Screen.h"

namespace tx::platform {

class ScreenManager {
 public:
  using Factory = std::function<std::unique_ptr<Screen>()>;

  void Register(const std::string& name, Factory factory);
  bool IsRegistered(const std::string& name) const { return factories_.count(name) > 0; }
  // Asks for the screen; it opens at the start of the next frame. False for an unknown name.
  bool Load(const std::string& name);
  // Opens a requested screen now (the frame loop calls it before each frame).
  void ApplyPending(FrameContext& ctx);

  Screen* Current() const { return current_.get(); }
  // The name of the open screen (or of the one about to open); empty before the first.
  const std::string& CurrentName() const;

  void AddPersistent(std::unique_ptr<Screen> layer, FrameContext& ctx);
  // Updates the persistent layers (top first), then the current screen.
  void Update(FrameContext& ctx);
  // Draws the current screen, then the persistent layers.
  void Draw(FrameContext& ctx);
  // Leaves the current screen and drops the persistent layers.
  void CloseAll();

 private:
  std::map<std::string, Factory> factories_;
  std::unique_ptr<Screen> current_;
  std::string pending_;
  std::vector<std::unique_ptr<Screen>> persistent_;
};

}  // namespace tx::platform
