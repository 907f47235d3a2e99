/*
 * Exercises file access on a real file system: where the data and asset folders are found, atomic
 * writes, removal of old temporaries, listing, resource lookup and JSON files. Each fixture test
 * works in a temporary folder of its own, which is emptied before and removed after it.
 * Environment variables are changed through a guard object, so one test's folders do not leak into
 * the next. Several tests provoke real system errors with permissions, links and a file-size
 * limit, and then check that the old contents survived.
 */
#include "core/files.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <csignal>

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
  // The old value is copied into a string because the pointer from getenv may stop being valid
  // once the environment is changed. A null value removes the variable, while an empty string sets
  // it to empty; the tests need both cases.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  // An empty old_ means the variable did not exist before, so it is removed again and not left set
  // to an empty text.
  ~ScopedEnv() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  // Only the pointer is kept, so the name must outlive the object; the string literals used here
  // do.
  const char* name_;
  std::optional<std::string> old_;
};

class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name keep test programs that run at the same time out of each
    // other's folders.
    root = fs::temp_directory_path() /
           ("tx_files_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that was cut short may have left a folder of this name, as process ids are used again.
    fs::remove_all(root);
    fs::create_directories(root);
  }
  void TearDown() override { fs::remove_all(root); }
  // Creates the parent folders and writes a file given relative to root. A failed ASSERT returns
  // from this helper only: the test is marked as failed but goes on running.
  void Put(const fs::path& rel, const std::string& text) {
    fs::create_directories((root / rel).parent_path());
    ASSERT_TRUE(Files::WriteTextAtomic((root / rel).string(), text));
  }
  fs::path root;
};

TEST_F(FilesTest, PersistentFolderFromOverrideThenXdgThenHome) {
  {
    // The override is taken as it stands, with no game folder added, and it wins over the XDG
    // variable.
    ScopedEnv data("TIANXIA_DATA_DIR", "/tmp/tx-data");
    ScopedEnv xdg("XDG_DATA_HOME", "/tmp/xdg");
    EXPECT_EQ(Files::PersistentDataPath(), "/tmp/tx-data");
    EXPECT_EQ(Files::StreamingAssetsPath(), "/tmp/tx-data/StreamingAssets");
  }
  {
    // An override that is set but empty counts as not set, so the XDG folder is used, with the
    // game's own folder below it.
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
  // Neither sub nor dir exists yet, so the first write must create both.
  const std::string path = (root / "sub/dir/GameData.json").string();
  EXPECT_TRUE(Files::WriteTextAtomic(path, "old contents, rather long"));
  // The second text is much shorter than the first, so leftovers of the old contents would show in
  // the read below.
  EXPECT_TRUE(Files::WriteTextAtomic(path, "新"));
  EXPECT_EQ(Files::ReadText(path), "新");
  EXPECT_EQ(Files::List((root / "sub/dir").string()).size(), 1u) << "no temporary file is left";
  // A write that cannot happen fails and leaves the old file as it was.
  fs::create_directories(root / "taken");
  // The target is a folder, which a file cannot replace.
  EXPECT_FALSE(Files::WriteTextAtomic((root / "taken").string(), "x"));
  EXPECT_TRUE(Files::IsDirectory((root / "taken").string()));
  // Without write permission on the folder no temporary can be created in it or renamed over the
  // file, though the file itself could still be read.
  fs::permissions(root / "sub/dir", fs::perms::owner_read | fs::perms::owner_exec);
  if (::geteuid() != 0) {  // root writes anywhere
    EXPECT_FALSE(Files::WriteTextAtomic(path, "half"));
    EXPECT_EQ(Files::ReadText(path), "新");
  }
  // Write permission is given back so that TearDown can delete the contents.
  fs::permissions(root / "sub/dir", fs::perms::owner_all);
  EXPECT_EQ(Files::List((root / "sub/dir").string()).size(), 1u);
  EXPECT_FALSE(Files::WriteTextAtomic("", "x"));
}

// The file keeps its permissions, a symbolic link stays a link and its target gets the text,
// and a new file is readable by its owner and others but writable only by its owner.
TEST_F(FilesTest, AtomicWriteKeepsTheModeAndWritesThroughSymbolicLinks) {
  const fs::path secret = root / "secret.json";
  ASSERT_TRUE(Files::WriteTextAtomic(secret.string(), "1"));
  // A new file has mode 0644.
  EXPECT_EQ(fs::status(secret).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
  // Narrowed to 0600: the next write replaces the contents and must not open the file to other
  // users again.
  fs::permissions(secret, fs::perms::owner_read | fs::perms::owner_write);
  ASSERT_TRUE(Files::WriteTextAtomic(secret.string(), "2"));
  EXPECT_EQ(fs::status(secret).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(Files::ReadText(secret.string()), "2");

  // A link to a file elsewhere (relative, through a second link) keeps pointing there.
  fs::create_directories(root / "real");
  ASSERT_TRUE(Files::WriteTextAtomic((root / "real/settings.json").string(), "old"));
  // A relative link is resolved from the folder that holds the link. The chain to follow is
  // settings.json, then hop, then real/settings.json.
  fs::create_symlink("real/settings.json", root / "hop");
  fs::create_symlink(root / "hop", root / "settings.json");
  ASSERT_TRUE(Files::WriteTextAtomic((root / "settings.json").string(), "new"));
  EXPECT_TRUE(fs::is_symlink(root / "settings.json"));
  EXPECT_TRUE(fs::is_symlink(root / "hop"));
  EXPECT_EQ(Files::ReadText((root / "real/settings.json").string()), "new");
  // A temporary might be left beside the link or beside its target, so both folders are searched;
  // the empty name stands for root itself.
  for (const char* folder : {"", "real"})
    for (const auto& e : fs::directory_iterator(root / folder))
      EXPECT_EQ(e.path().string().find(".tmp"), std::string::npos) << "a temporary was left: " << e.path();
  // A link pointing nowhere yet: the file is made where it points.
  fs::create_symlink("real/later.json", root / "later.json");
  ASSERT_TRUE(Files::WriteTextAtomic((root / "later.json").string(), "made"));
  EXPECT_TRUE(fs::is_symlink(root / "later.json"));
  EXPECT_EQ(Files::ReadText((root / "real/later.json").string()), "made");
  // A ring of links is refused.
  fs::create_symlink("ring2", root / "ring1");
  fs::create_symlink("ring1", root / "ring2");
  std::string why;
  // ring1 leads to ring2 and back again, so following the links has to stop with an error at some
  // point.
  EXPECT_FALSE(Files::WriteTextAtomic((root / "ring1").string(), "x", &why));
  EXPECT_FALSE(why.empty());
}

// A write that fails says why (the system's reason) and leaves the old file whole.
TEST_F(FilesTest, AFailedAtomicWriteGivesTheSystemsReason) {
  fs::create_directories(root / "d");
  ASSERT_TRUE(Files::WriteTextAtomic((root / "d/a.json").string(), "whole"));
  std::string why;
  // a.json is a plain file, so a path that goes through it as if it were a folder makes the system
  // refuse.
  EXPECT_FALSE(Files::WriteTextAtomic((root / "d/a.json/inside").string(), "x", &why));
  EXPECT_NE(why.find("Not a directory"), std::string::npos) << why;
  // A full disk, as a file-size limit shows it: the write fails part way, nothing is replaced.
  struct rlimit old {};
  getrlimit(RLIMIT_FSIZE, &old);
  // Passing the limit raises SIGXFSZ, which ends the process by default. With the signal ignored,
  // the write call fails with an error instead.
  auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = old;
  // Only the soft limit is lowered, because an ordinary process may raise that again up to the
  // hard limit.
  small.rlim_cur = 4096;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  why.clear();
  // 100000 bytes cannot fit under the limit of 4096. The result is stored and checked later,
  // because the limit holds for the whole process and would also hit test output sent to a file.
  const bool wrote = Files::WriteTextAtomic((root / "d/a.json").string(), std::string(100000, 'x'), &why);
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_FALSE(wrote);
  EXPECT_NE(why.find("File too large"), std::string::npos) << why;
  EXPECT_EQ(Files::ReadText((root / "d/a.json").string()), "whole");
  EXPECT_EQ(Files::List((root / "d").string()).size(), 1u) << "the temporary is gone";
}

// Temporaries a crash left beside a file are removed; one being written right now is not.
TEST_F(FilesTest, StaleTemporariesAreRemoved) {
  const std::string target = (root / "window_settings.json").string();
  ASSERT_TRUE(Files::WriteTextAtomic(target, "{}"));
  // The name must be the target's own, followed by .tmp and exactly six characters. TOOLONG has
  // seven, .bak is another ending, and other.json belongs to another target.
  for (const char* name : {"window_settings.json.tmpAbC123", "window_settings.json.tmpZZZZZZ",
                           "window_settings.json.tmpNOW123", "window_settings.json.tmpTOOLONG",
                           "window_settings.json.bak", "other.json.tmpAbC123"})
    ASSERT_TRUE(Files::WriteTextAtomic((root / name).string(), "half"));
  // All files made above except the target and tmpNOW123 are dated back one hour. tmpNOW123 keeps
  // its fresh time and so stands for a write in progress.
  const auto old = fs::file_time_type::clock::now() - std::chrono::hours(1);
  for (const char* name : {"window_settings.json.tmpAbC123", "window_settings.json.tmpZZZZZZ",
                           "window_settings.json.tmpTOOLONG", "window_settings.json.bak", "other.json.tmpAbC123"})
    fs::last_write_time(root / name, old);
  // Two files are both old enough and rightly named: those ending in AbC123 and ZZZZZZ.
  EXPECT_EQ(Files::RemoveStaleTemporaries(target), 2);
  std::vector<std::string> left;
  for (const auto& p : Files::List(root.string())) left.push_back(Files::FileName(p));
  EXPECT_EQ(left, (std::vector<std::string>{"other.json.tmpAbC123", "window_settings.json",
                                            "window_settings.json.bak", "window_settings.json.tmpNOW123",
                                            "window_settings.json.tmpTOOLONG"}));
}

TEST_F(FilesTest, ReadTextOfMissingFileOrFolderIsNothing) {
  EXPECT_FALSE(Files::ReadText((root / "nope.json").string()).has_value());
  EXPECT_FALSE(Files::ReadText(root.string()).has_value());
  Put("empty.txt", "");
  // An empty file gives an empty text, which is different from the missing value returned for a
  // file that cannot be read.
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
  // Order goes by characters and not by number, so Map10 comes before Map2. The pattern must cover
  // the whole name, which keeps Map3.json.bak out.
  EXPECT_EQ(names(Files::List(root.string(), "Map*.json")),
            (std::vector<std::string>{"Map1.json", "Map10.json", "Map2.json"}));
  // Five files were written; the folder Map9.json would make it six.
  EXPECT_EQ(names(Files::List(root.string(), "*")).size(), 5u);
  EXPECT_EQ(names(Files::List(root.string(), "*.txt")), std::vector<std::string>{"notes.txt"});
  EXPECT_TRUE(Files::List((root / "missing").string()).empty());
}

TEST_F(FilesTest, ResourcesAreFoundWhateverTheExtensionAndLoadedInNameOrder) {
  ScopedEnv assets("TIANXIA_ASSETS_DIR", root.c_str());
  EXPECT_EQ(Files::AssetsPath(), root.string());
  Put("Audio/SFX/单位攻击.wav", "RIFF");
  // This name begins with the whole of the previous one, so a lookup that compared only the
  // beginning could return the wrong sound.
  Put("Audio/SFX/单位攻击长.ogg", "OggS");
  fs::create_directories(root / "images/terrain/平原");  // a folder of the same name is no file
  Put("images/terrain/平原.png", "png");
  EXPECT_EQ(Resources::Find("Audio/SFX/单位攻击"), (root / "Audio/SFX/单位攻击.wav").string());
  EXPECT_EQ(Resources::Find("images/terrain/平原"), (root / "images/terrain/平原.png").string());
  // A name that already carries its extension is found as well.
  EXPECT_EQ(Resources::Find("Audio/SFX/单位攻击.wav"), (root / "Audio/SFX/单位攻击.wav").string());
  EXPECT_EQ(Resources::Find("Audio/SFX/不存在"), "");
  EXPECT_EQ(Resources::Find("Audio/Nowhere/x"), "");
  // Nothing outside the assets folder is reached.
  Put("../outside_" + std::to_string(::getpid()) + ".txt", "secret");
  // The file does exist beside root, so the empty answer comes from refusing the path and not from
  // a missing file.
  EXPECT_EQ(Resources::Find("../outside_" + std::to_string(::getpid())), "");
  EXPECT_EQ(Resources::Find("/etc/passwd"), "");
  // It lies outside root, so TearDown would not remove it.
  fs::remove(root.parent_path() / ("outside_" + std::to_string(::getpid()) + ".txt"));

  Put("MapsJson/Map2.json", "two");
  Put("MapsJson/Map1.json", "one");
  Put("MapsJson/readme.txt", "text");
  Put("MapsJson/picture.png", "no");
  auto all = Resources::LoadAllText("MapsJson");
  // The .json and .txt files are loaded and the picture is left out. Entries carry their names
  // without the extension.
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
  // With no override the folder must be found from the surroundings of the run, so this test needs
  // the project's assets, with their data folder, to be reachable.
  EXPECT_TRUE(Files::IsDirectory(Files::Join(Files::AssetsPath(), "data"))) << Files::AssetsPath();
}

TEST_F(FilesTest, JsonFilesRoundTripAndBadFilesGiveAReason) {
  const std::string path = (root / "GameData.json").string();
  Json data = {{"coins", 120}, {"unlockedLeaderIDs", {0, 1, 2, 3}}, {"musicVolume", 0.5}};
  std::string error;
  // The data mixes whole numbers, a list and a fraction, so the comparison after reading covers
  // each of these kinds.
  ASSERT_TRUE(WriteJsonFile(path, data, 2, &error)) << error;
  auto back = ReadJsonFile(path, &error);
  ASSERT_TRUE(back.has_value()) << error;
  EXPECT_EQ(*back, data);

  Put("broken.json", "{\"coins\": 12,");
  EXPECT_FALSE(ReadJsonFile((root / "broken.json").string(), &error).has_value());
  EXPECT_FALSE(error.empty());
  // Cleared so that the reason from the broken file cannot pass for the one expected next.
  error.clear();
  EXPECT_FALSE(ReadJsonFile((root / "missing.json").string(), &error).has_value());
  EXPECT_NE(error.find("missing.json"), std::string::npos);
  // Text that is not valid UTF-8 is still written, never thrown.
  EXPECT_TRUE(WriteJsonFile(path, Json{{"name", std::string("\xff\xfe")}}, -1, &error));
}

}  // namespace
}  // namespace tx
