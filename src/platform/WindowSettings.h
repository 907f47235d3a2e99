// The window's own settings (full screen, last window size, interface scale), kept in a small
// file of their own in the player's data folder, apart from the player's progress.
#pragma once
#include <string>

namespace tx::platform {

struct WindowSettings {
  bool fullscreen = false;
  int width = 1280;
  int height = 720;
  float uiScale = 1.0f;

  static constexpr int kMinWidth = 1024;
  static constexpr int kMinHeight = 600;

  // <data folder>/window_settings.json
  static std::string DefaultPath();
  // Missing or unreadable file: the defaults (a broken file is reported and replaced later).
  static WindowSettings Load(const std::string& path = DefaultPath());
  bool Save(const std::string& path = DefaultPath()) const;
};

}  // namespace tx::platform
