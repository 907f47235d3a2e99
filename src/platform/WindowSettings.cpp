/*
 * Loads and saves the window settings as one JSON object. Load starts from the defaults and
 * replaces them field by field, so callers get usable values whatever the file holds.
 */
#include "platform/WindowSettings.h"

#include <algorithm>

#include "core/files.h"
#include "core/json.h"
#include "core/log.h"

namespace tx::platform {

std::string WindowSettings::DefaultPath() {
  return Files::Join(Files::PersistentDataPath(), "window_settings.json");
}

WindowSettings WindowSettings::Load(const std::string& path, bool* readable) {
  WindowSettings s;
  // Cleared first, so both early returns below report false.
  if (readable) *readable = false;
  if (!Files::Exists(path)) return s;
  std::string error;
  auto j = ReadJsonFile(path, &error);
  if (!j || !j->is_object()) {
    Log::Warning("窗口设置文件无法读取，使用默认设置：" + path + " " + error);
    return s;
  }
  if (readable) *readable = true;
  s.fullscreen = JsonBool(*j, "fullscreen", s.fullscreen);
  // The default is passed as the fallback, then the result is limited: a stored width of 800 loads
  // as 1024.
  s.width = std::clamp(JsonInt(*j, "width", s.width), kMinWidth, 16384);
  s.height = std::clamp(JsonInt(*j, "height", s.height), kMinHeight, 16384);
  s.uiScale = std::clamp(JsonFloat(*j, "uiScale", s.uiScale), 0.5f, 3.0f);
  return s;
}

bool WindowSettings::Save(const std::string& path, std::string* error) const {
  Json j{{"fullscreen", fullscreen}, {"width", width}, {"height", height}, {"uiScale", uiScale}};
  return WriteJsonFile(path, j, 2, error);
}

}  // namespace tx::platform
