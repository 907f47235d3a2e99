#include "core/files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "core/json.h"

namespace tx {
namespace fs = std::filesystem;
namespace {

// Sets an environment variable for the life of the object and puts the old value back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  ~ScopedEnv() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() /
           ("tx_files_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root);
    fs::create_directories(root);
  }
  void TearDown() override { fs::remove_all(root); }
  void Put(const fs::path& rel, const std::string& text) {
    fs::create_directories((root / rel).parent_path());
    ASSERT_TRUE(Files::WriteTextAtomic((root / rel).string(), text));
  }
  fs::path root;
};

TEST_F(FilesTest, PersistentFolderFromOverrideThenXdgThenHome) {
  {
    ScopedEnv data("TIANXIA_DATA_DIR", "/tmp/tx-data");
    ScopedEnv xdg("XDG_DATA_HOME", "/tmp/xdg");
    EXPECT_EQ(Files::PersistentDataPath(), "/tmp/tx-data");
    EXPECT_EQ(Files::StreamingAssetsPath(), "/tmp/tx-data/StreamingAssets");
  }
  {
    ScopedEnv data("TIANXIA_DATA_DIR", "");
    ScopedEnv xdg("XDG_DATA_HOME", "/tmp/xdg");
    EXPECT_EQ(Files::PersistentDataPath(), "/tmp/xdg/tianxia");
  }
  {
    ScopedEnv data("TIANXIA_DATA_DIR", nullptr);
    ScopedEnv xdg("XDG_DATA_HOME", nullptr);
    ScopedEnv home("HOME", "/home/player");
    EXPECT_EQ(Files::PersistentDataPath(), "/home/player/.local/share/tianxia");
  }
}

TEST_F(FilesTest, AtomicWriteReplacesTheWholeFileAndLeavesNoTemporary) {
  const std::string path = (root / "sub/dir/GameData.json").string();
  EXPECT_TRUE(Files::WriteTextAtomic(path, "old contents, rather long"));
  EXPECT_TRUE(Files::WriteTextAtomic(path, "新"));
  EXPECT_EQ(Files::ReadText(path), "新");
  EXPECT_EQ(Files::List((root / "sub/dir").string()).size(), 1u) << "no temporary file is left";
  // A write that cannot happen fails and leaves the old file as it was.
  fs::create_directories(root / "taken");
  EXPECT_FALSE(Files::WriteTextAtomic((root / "taken").string(), "x"));
  EXPECT_TRUE(Files::IsDirectory((root / "taken").string()));
  fs::permissions(root / "sub/dir", fs::perms::owner_read | fs::perms::owner_exec);
  if (::geteuid() != 0) {  // root writes anywhere
    EXPECT_FALSE(Files::WriteTextAtomic(path, "half"));
    EXPECT_EQ(Files::ReadText(path), "新");
  }
  fs::permissions(root / "sub/dir", fs::perms::owner_all);
  EXPECT_EQ(Files::List((root / "sub/dir").string()).size(), 1u);
  EXPECT_FALSE(Files::WriteTextAtomic("", "x"));
}

TEST_F(FilesTest, ReadTextOfMissingFileOrFolderIsNothing) {
  EXPECT_FALSE(Files::ReadText((root / "nope.json").string()).has_value());
  EXPECT_FALSE(Files::ReadText(root.string()).has_value());
  Put("empty.txt", "");
  EXPECT_EQ(Files::ReadText((root / "empty.txt").string()), "");
}

TEST_F(FilesTest, ListMatchesThePatternInNameOrder) {
  for (const char* n : {"Map10.json", "Map2.json", "Map1.json", "notes.txt", "Map3.json.bak"})
    Put(n, "{}");
  fs::create_directories(root / "Map9.json");  // a folder is not listed
  auto names = [](const std::vector<std::string>& paths) {
    std::vector<std::string> out;
    for (const auto& p : paths) out.push_back(Files::FileName(p));
    return out;
  };
  EXPECT_EQ(names(Files::List(root.string(), "Map*.json")),
            (std::vector<std::string>{"Map1.json", "Map10.json", "Map2.json"}));
  EXPECT_EQ(names(Files::List(root.string(), "*")).size(), 5u);
  EXPECT_EQ(names(Files::List(root.string(), "*.txt")), std::vector<std::string>{"notes.txt"});
  EXPECT_TRUE(Files::List((root / "missing").string()).empty());
}

TEST_F(FilesTest, ResourcesAreFoundWhateverTheExtensionAndLoadedInNameOrder) {
  ScopedEnv assets("TIANXIA_ASSETS_DIR", root.c_str());
  EXPECT_EQ(Files::AssetsPath(), root.string());
  Put("Audio/SFX/单位攻击.wav", "RIFF");
  Put("Audio/SFX/单位攻击长.ogg", "OggS");
  fs::create_directories(root / "images/terrain/平原");  // a folder of the same name is no file
  Put("images/terrain/平原.png", "png");
  EXPECT_EQ(Resources::Find("Audio/SFX/单位攻击"), (root / "Audio/SFX/单位攻击.wav").string());
  EXPECT_EQ(Resources::Find("images/terrain/平原"), (root / "images/terrain/平原.png").string());
  EXPECT_EQ(Resources::Find("Audio/SFX/单位攻击.wav"), (root / "Audio/SFX/单位攻击.wav").string());
  EXPECT_EQ(Resources::Find("Audio/SFX/不存在"), "");
  EXPECT_EQ(Resources::Find("Audio/Nowhere/x"), "");
  // Nothing outside the assets folder is reached.
  Put("../outside_" + std::to_string(::getpid()) + ".txt", "secret");
  EXPECT_EQ(Resources::Find("../outside_" + std::to_string(::getpid())), "");
  EXPECT_EQ(Resources::Find("/etc/passwd"), "");
  fs::remove(root.parent_path() / ("outside_" + std::to_string(::getpid()) + ".txt"));

  Put("MapsJson/Map2.json", "two");
  Put("MapsJson/Map1.json", "one");
  Put("MapsJson/readme.txt", "text");
  Put("MapsJson/picture.png", "no");
  auto all = Resources::LoadAllText("MapsJson");
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].name, "Map1");
  EXPECT_EQ(all[0].text, "one");
  EXPECT_EQ(all[1].name, "Map2");
  EXPECT_EQ(all[2].name, "readme");
  EXPECT_TRUE(Resources::LoadAllText("../").empty());
  EXPECT_TRUE(Resources::LoadAllText("NoSuchFolder").empty());
}

TEST_F(FilesTest, AssetsFolderIsFoundWithoutTheOverride) {
  ScopedEnv assets("TIANXIA_ASSETS_DIR", nullptr);
  EXPECT_TRUE(Files::IsDirectory(Files::Join(Files::AssetsPath(), "data"))) << Files::AssetsPath();
}

TEST_F(FilesTest, JsonFilesRoundTripAndBadFilesGiveAReason) {
  const std::string path = (root / "GameData.json").string();
  Json data = {{"coins", 120}, {"unlockedLeaderIDs", {0, 1, 2, 3}}, {"musicVolume", 0.5}};
  std::string error;
  ASSERT_TRUE(WriteJsonFile(path, data, 2, &error)) << error;
  auto back = ReadJsonFile(path, &error);
  ASSERT_TRUE(back.has_value()) << error;
  EXPECT_EQ(*back, data);

  Put("broken.json", "{\"coins\": 12,");
  EXPECT_FALSE(ReadJsonFile((root / "broken.json").string(), &error).has_value());
  EXPECT_FALSE(error.empty());
  error.clear();
  EXPECT_FALSE(ReadJsonFile((root / "missing.json").string(), &error).has_value());
  EXPECT_NE(error.find("missing.json"), std::string::npos);
  // Text that is not valid UTF-8 is still written, never thrown.
  EXPECT_TRUE(WriteJsonFile(path, Json{{"name", std::string("\xff\xfe")}}, -1, &error));
}

}  // namespace
}  // namespace tx
