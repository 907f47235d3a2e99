// Lets an end-to-end test drive the real window and read what it shows. Started with
// `--e2e-dir DIR`, the game writes DIR/ui.json a few times a second (the screen's name, the window
// size and every named widget on screen with its rectangle in window pixels), and answers requests
// that a test appends to DIR/request, one per line "ID COMMAND ARGS…", with DIR/reply-ID.json.
// Without the option nothing of this runs.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/json.h"

namespace tx::platform {
class Application;
struct FrameContext;
}  // namespace tx::platform

namespace tx::ui {
class Canvas;
class Widget;
}  // namespace tx::ui

namespace tx::client {

// What a screen tells a test about itself. Screens that want to be driven implement it.
class AutomationTarget {
 public:
  virtual ~AutomationTarget() = default;
  // The widget trees to list in ui.json (their named widgets).
  virtual std::vector<ui::Canvas*> AutomationCanvases() { return {}; }
  // Anything else a test reads each time ui.json is written (the match screen adds the camera).
  virtual void DescribeForAutomation(Json& out) {}
  // A request for this screen ("state", "cell 3 4", …). Returns false for an unknown command.
  virtual bool HandleAutomationRequest(const std::string& command,
                                       const std::vector<std::string>& args, Json& reply) {
    return false;
  }
};

class Automation {
 public:
  static Automation& Get();

  // Starts answering in the folder (created when missing); stale files of an earlier run go.
  bool Enable(const std::string& dir);
  bool Enabled() const { return !dir_.empty(); }
  const std::string& Dir() const { return dir_; }

  // Persistent layers (the settings panel, …) may add their canvases to every listing.
  void AddGlobalCanvas(ui::Canvas* canvas);
  void RemoveGlobalCanvas(ui::Canvas* canvas);

  // Called by the frame loop after the screens drew and before the frame is shown.
  void FrameEnd(platform::Application& app, platform::FrameContext& ctx);

  // Every named, shown widget of the canvas, topmost last, with its rectangle in window pixels.
  static void DescribeCanvas(ui::Canvas& canvas, Json& widgets);

 private:
  void WriteUi(platform::Application& app);
  void HandleRequests(platform::Application& app);
  Json Answer(platform::Application& app, const std::string& command,
              const std::vector<std::string>& args);

  std::string dir_;
  long long frames_ = 0;
  size_t requestOffset_ = 0;
  std::vector<ui::Canvas*> globalCanvases_;
  std::string pendingShot_;
  std::string pendingShotId_;
};

}  // namespace tx::client
