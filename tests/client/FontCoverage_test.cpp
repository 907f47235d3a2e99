// Every character the game's data files show must have a glyph in the game's font or its
// fallback: no boxes on screen.
#include <gtest/gtest.h>

#include <set>

#include "core/files.h"
#include "core/json.h"
#include "platform/RenderTestSupport.h"
#include "platform/Utf8.h"

namespace tx::client {
namespace {

// Walks the document depth first and appends to `out`; numbers, booleans and nulls add nothing,
// and repeated strings are kept.
void CollectStrings(const Json& j, std::vector<std::string>& out) {
  if (j.is_string()) out.push_back(j.get<std::string>());
  else if (j.is_array() || j.is_object())
    for (const auto& [k, v] : j.items()) {
      // items() also yields keys for an array, but those are just its indices, so keys are taken
      // from objects alone.
      if (j.is_object()) out.push_back(k);
      CollectStrings(v, out);
    }
}

TEST(FontCoverage, EveryCharacterOfTheDataFilesHasAGlyph) {
  test::RenderFixture f(16, 16);
  ASSERT_TRUE(f.text->IsOpen()) << "the Chinese font is missing";
  std::vector<std::string> files = Files::List(Files::Join(Files::AssetsPath(), "data"), "*.json");
  for (const auto& m : Files::List(Files::Join(Files::AssetsPath(), "MapsJson"), "*.json"))
    files.push_back(m);
  ASSERT_FALSE(files.empty());
  // A set names a missing character once in the failure message, however many files use it.
  std::set<uint32_t> missing;
  size_t checked = 0;
  for (const std::string& file : files) {
    std::string error;
    auto j = ReadJsonFile(file, &error);
    ASSERT_TRUE(j.has_value()) << file << ": " << error;
    std::vector<std::string> strings;
    CollectStrings(*j, strings);
    for (const std::string& s : strings)
      for (uint32_t cp : platform::DecodeUtf8(s)) {
        // Control characters such as line breaks and tabs have no picture of their own, so they
        // need no glyph.
        if (cp < 0x20) continue;
        ++checked;
        if (!f.text->HasGlyph(cp)) missing.insert(cp);
      }
  }
  // Without this floor the test would also pass if the files were found but hardly any text was
  // collected from them.
  EXPECT_GT(checked, 1000u);
  std::string list;
  for (uint32_t cp : missing) platform::AppendUtf8(list, cp), list += ' ';
  EXPECT_TRUE(missing.empty()) << "characters without a glyph: " << list;
  EXPECT_EQ(f.text->FaceFor(0x5929), 0);  // 天 comes from the primary face
}

}  // namespace
}  // namespace tx::client
