// The running game: SDL, the window and its renderer, fonts, sound, input, the screens, and the
// frame loop (120 frames a second while the window has focus, fewer when it has not) that drives
// the game's routines and tweens through the runtime, takes screenshots and ends on quit.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/Audio.h"
#include "platform/Input.h"
#include "platform/Renderer.h"
#include "platform/ScreenManager.h"
#include "platform/TextRenderer.h"
#include "platform/Window.h"
#include "platform/WindowSettings.h"

namespace tx::platform {

struct AppOptions {
  std::string title = "天下";
  std::string firstScreen;
  // Save a screenshot to this file after `frames` frames and quit (tests); frames < 0: run on.
  std::string screenshotPath;
  int frames = -1;
  bool software = false;  // force the software renderer
  std::string settingsPath = WindowSettings::DefaultPath();
};

class Application {
 public:
  Application();
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // Starts SDL and opens everything; false when no window can be opened.
  bool Init(const AppOptions& options);
  // Runs frames until the player quits; returns the exit code.
  int Run();
  // Runs exactly one frame (the loop's body; tests call it directly).
  void Frame(float realSeconds);
  void Quit() { quit_ = true; }
  bool QuitRequested() const { return quit_; }

  Window& GetWindow() { return window_; }
  Renderer& GetRenderer() { return *renderer_; }
  TextRenderer& Text() { return *text_; }
  Audio& GetAudio() { return audio_; }
  Input& GetInput() { return input_; }
  ScreenManager& Screens() { return screens_; }
  WindowSettings& Settings() { return settings_; }
  // Takes the window's size and full-screen state into the settings and writes them if they
  // changed; a failed write is reported with the system's reason.
  void SaveSettings();
  FrameContext MakeContext(float dt);

  // Called every frame after the screens drew, before the frame is shown (end-to-end tests read
  // the frame and the widgets here).
  std::function<void(FrameContext&)> onFrameEnd;

  void ToggleFullscreen();
  // The interface scale (0.5 .. 3 in tenths), saved with the window settings.
  void SetUiScale(float scale);
  // Saves the current frame as a PNG in <data folder>/screenshots; returns the file.
  std::string SaveScreenshotToDataFolder();
  int FramesRun() const { return framesRun_; }
  // The frame rate the loop aims for now (lowered while the window is in the background).
  int CurrentTargetFrameRate() const;

 private:
  // Writes the settings unless the file already holds them; false (with a warning) on failure.
  bool WriteSettings();

  AppOptions options_;
  WindowSettings settings_;
  std::optional<WindowSettings> storedSettings_;  // what the settings file holds, when known
  Window window_;
  std::unique_ptr<Renderer> renderer_;
  std::unique_ptr<TextRenderer> text_;
  Audio audio_;
  Input input_;
  ScreenManager screens_;
  bool sdlStarted_ = false;
  bool quit_ = false;
  bool screenshotRequested_ = false;
  int framesRun_ = 0;
  int exitCode_ = 0;
};

}  // namespace tx::platform
