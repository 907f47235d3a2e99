// The window settings file: read back as written, and a file changed or broken any which way is
// read within the bounds of every setting or not at all.
#include "platform/WindowSettings.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <random>

#include "core/files.h"
#include "core/json.h"
#include "core/log.h"
#include "core/numbers.h"

namespace tx::platform {
namespace {

namespace fs = std::filesystem;

// Reads a number from the environment, asking for 0 to INT_MAX. An unset variable gives the
// fallback.
int EnvNumber(const char* name, int fallback) {
  int v = fallback;
  if (const char* s = std::getenv(name)) ParseIntegerAs(s, 0, INT_MAX, v);
  return v;
}

TEST(WindowSettings, WrittenSettingsReadBack) {
  // The process id in the name keeps test processes running side by side from writing each other's
  // file.
  const std::string path = (fs::temp_directory_path() / ("tx_ws_" + std::to_string(::getpid()) + ".json")).string();
  WindowSettings s;
  s.fullscreen = true;
  s.width = 1600;
  s.height = 900;
  s.uiScale = 1.3f;
  ASSERT_TRUE(s.Save(path));
  bool readable = false;
  EXPECT_EQ(WindowSettings::Load(path, &readable), s);
  EXPECT_TRUE(readable);
  std::remove(path.c_str());
  // readable is still true from the load above, so the check below shows that Load itself sets it
  // to false. With the file gone, the settings are the defaults.
  EXPECT_EQ(WindowSettings::Load(path, &readable), WindowSettings{});
  EXPECT_FALSE(readable);
}

// Seeded changes to a settings file (TIANXIA_FUZZ_INPUTS of them, from TIANXIA_FUZZ_SEED, as the
// other fuzz tests take them).
TEST(Fuzz, MutatedWindowSettingsAreReadWithinTheirBounds) {
  Log::EnableConsole(false);
  const int inputs = EnvNumber("TIANXIA_FUZZ_INPUTS", 40), first = EnvNumber("TIANXIA_FUZZ_SEED", 1);
  const std::string path = (fs::temp_directory_path() / ("tx_ws_fuzz_" + std::to_string(::getpid()) + ".json")).string();
  // Numbers outside the bounds, outside 32 bits (4294967296 is 2^32) or outside a float (1e300),
  // and values of the wrong type.
  const std::vector<Json> values = {0, -1, 1, INT_MAX, INT_MIN, 4294967296LL, 1e300, -1e300, 0.1, 99.0, "",
                                    "大", nullptr, true, Json::array(), Json::object()};
  for (int seed = first; seed < first + inputs; ++seed) {
    // The seed alone decides the whole input, so a failing one can be run by itself with
    // TIANXIA_FUZZ_SEED set to it and TIANXIA_FUZZ_INPUTS=1.
    std::mt19937_64 rng(uint64_t(seed) * 2654435761u);
    Json j = {{"fullscreen", false}, {"width", 1280}, {"height", 720}, {"uiScale", 1.0}};
    // One to four changes, which may fall on the same key. "extra" is a key the starting object
    // does not have.
    for (int c = 0, n = 1 + int(rng() % 4); c < n; ++c) {
      const char* keys[] = {"fullscreen", "width", "height", "uiScale", "extra"};
      const char* key = keys[rng() % 5];
      if (rng() % 5 == 0)
        j.erase(key);
      else
        j[key] = values[rng() % values.size()];
    }
    std::string text = rng() % 4 == 0 ? j.dump() : j.dump(2);
    // Four of the eight outcomes damage the text and the other four leave it as valid JSON.
    // Without that half, few changed values would get past the parser to the bounds checks.
    switch (rng() % 8) {
      // The + 1 lets the cut keep anything from nothing to the whole text.
      case 0: text = text.substr(0, rng() % (text.size() + 1)); break;
      case 1: text[rng() % text.size()] = char(rng() % 256); break;
      case 2: text = std::string(300, '{') + text; break;
      case 3: text = "[" + text + "]"; break;
      default: break;
    }
    ASSERT_TRUE(Files::WriteTextAtomic(path, text));
    // No readable flag is asked for: whether the file was accepted or refused, the settings
    // returned must lie within the bounds.
    const WindowSettings s = WindowSettings::Load(path);
    EXPECT_GE(s.width, WindowSettings::kMinWidth) << "seed " << seed << ": " << text;
    EXPECT_LE(s.width, 16384) << "seed " << seed;
    EXPECT_GE(s.height, WindowSettings::kMinHeight) << "seed " << seed;
    EXPECT_LE(s.height, 16384) << "seed " << seed;
    EXPECT_GE(s.uiScale, 0.5f) << "seed " << seed;
    EXPECT_LE(s.uiScale, 3.0f) << "seed " << seed;
  }
  std::remove(path.c_str());
  std::printf("fuzz: %d settings inputs ran clean (seeds %d..%d)\n", inputs, first, first + inputs - 1);
  Log::EnableConsole(true);
}

}  // namespace
}  // namespace tx::platform
