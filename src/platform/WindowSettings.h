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
  bool operator==(const WindowSettings&) const = default;

  // Missing or unreadable file: the defaults (a broken file is reported, and replaced at the
  // next save). `readable` tells whether the file held settings.
  static WindowSettings Load(const std::string& path = DefaultPath(), bool* readable = nullptr);
  // Writes the file atomically, keeping its permissions and writing through a symbolic link;
  // false with the system's reason in *error.
  bool Save(const std::string& path = DefaultPath(), std::string* error = nullptr) const;
};

}  // namespace tx::platform
