/*
 * Runs the player data manager against real files in a temporary folder and checks the saved text,
 * the values in memory, the log and the notices for the player. A typical test writes a file,
 * calls Fresh to get new managers pointed at that folder, and then Startup, which loads or creates
 * the file and unlocks the free leaders. Calling Fresh again stands for restarting the game, since
 * only the folder's contents carry over. The tests separate damage, where the old file is kept
 * aside and the player is told, from missing or out-of-range values, which are put right without a
 * notice.
 */
#include "game/manager/global/PlayerDataManager.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <algorithm>
#include <limits>
#include <set>
#include <sstream>

#include "core/files.h"
#include "core/json.h"
#include "core/log.h"
#include "core/scene.h"
#include "game/manager/global/DataManager.h"

namespace tx {
namespace fs = std::filesystem;
namespace {

class PlayerDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SceneHub::Reset();
    // The process id and the test's name keep tests that run side by side out of each other's
    // folders. Removing the folder first clears what a run with the same id may have left.
    dir_ = fs::temp_directory_path() /
           ("tx_playerdata_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    SceneHub::Reset();
    fs::remove_all(dir_);
  }

  // A new run: the managers start afresh, with leaders 0 to 4 as in the shipped data.
  PlayerDataManager* Fresh() {
    SceneHub::Reset();
    DataManager* dm = DataManager::Instance();
    for (int id = 0; id < 5; ++id) {
      LeaderBaseDataSO l;
      l.leaderID = id;
      dm->AddLeader(l);
    }
    PlayerDataManager* pd = PlayerDataManager::Instance();
    // Has to be set before Startup, which reads and writes in this folder.
    pd->dataFolder = dir_.string();
    return pd;
  }
  std::string FilePath() const { return (dir_ / PlayerDataManager::kFileName).string(); }
  std::string FileText() const { return Files::ReadText(FilePath()).value_or("<none>"); }
  // Binary mode writes the bytes unchanged, which the byte-for-byte comparison of kept files
  // relies on. The temporary stream closes at the end of the statement, so the text is on disk
  // before Startup reads it.
  void WriteFile(const std::string& text) const { std::ofstream(FilePath(), std::ios::binary) << text; }
  std::vector<fs::path> KeptFiles() const {
    std::vector<fs::path> out;
    // Matches only the start of the name, because the part after "damaged-" differs from file to
    // file. The iterator has no defined order, hence the sort.
    for (auto& e : fs::directory_iterator(dir_))
      if (e.path().filename().string().rfind("GameData.json.damaged-", 0) == 0)
        out.push_back(e.path());
    std::sort(out.begin(), out.end());
    return out;
  }

  fs::path dir_;
};

TEST_F(PlayerDataTest, FirstStartCreatesTheFileThenUnlocksTheFourFreeLeaders) {
  LogCapture log;
  PlayerDataManager* pd = Fresh();
  pd->Startup();
  // Created empty, then rewritten once per leader and once at the end.
  EXPECT_EQ(log.Count("没有游戏数据"), 1u);
  // 1 for the empty file, 4 for leaders 0 to 3 and 1 at the end make 6.
  EXPECT_EQ(log.Count("保存游戏数据成功"), 6u);
  EXPECT_EQ(FileText(), R"({"coinCount":0,"unlockLeaderID":[0,1,2,3],"BGMVolume":0,"SFXVolume":0})");
  EXPECT_TRUE(pd->CheckUnlock(3));
  EXPECT_FALSE(pd->CheckUnlock(4));
  // A missing file is a normal first start, not damage, so the player is told nothing.
  EXPECT_TRUE(pd->TakeNotices().empty());
}

TEST_F(PlayerDataTest, ASecondStartKeepsCoinsAndLeadersWithoutDuplicates) {
  WriteFile(R"({"coinCount":250,"unlockLeaderID":[4,0],"BGMVolume":0.3,"SFXVolume":0.75})");
  LogCapture log;
  PlayerDataManager* pd = Fresh();
  pd->Startup();
  EXPECT_TRUE(log.Contains("加载游戏数据成功"));
  EXPECT_EQ(pd->playerData.coinCount, 250);
  // Saved ids keep their order. Of the free leaders 0 to 3, 0 is already there and only 1, 2 and 3
  // are appended.
  EXPECT_EQ(pd->playerData.unlockLeaderID, (std::vector<int>{4, 0, 1, 2, 3}));
  // Floats are written in their short form, keys in the file's order.
  EXPECT_EQ(FileText(), R"({"coinCount":250,"unlockLeaderID":[4,0,1,2,3],"BGMVolume":0.3,"SFXVolume":0.75})");
  // And a third start reads back the same.
  Fresh()->Startup();
  EXPECT_EQ(FileText(), R"({"coinCount":250,"unlockLeaderID":[4,0,1,2,3],"BGMVolume":0.3,"SFXVolume":0.75})");
  EXPECT_TRUE(KeptFiles().empty());
}

TEST_F(PlayerDataTest, SpendingCoinsSavesAtOnceAndHoldsInsideTheRange) {
  PlayerDataManager* pd = Fresh();
  pd->Startup();
  pd->CoinChange(300);
  pd->CoinChange(-300);
  EXPECT_EQ(pd->playerData.coinCount, 0);
  EXPECT_NE(FileText().find("\"coinCount\":0,"), std::string::npos);
  pd->UnlockLeader(4);
  // Unlocking the same leader twice must leave a single entry.
  pd->UnlockLeader(4);
  EXPECT_EQ(pd->playerData.unlockLeaderID, (std::vector<int>{0, 1, 2, 3, 4}));
  // One below the largest int: adding 10 would overflow, so the sum has to stop at the limit, in
  // memory and in the file.
  pd->playerData.coinCount = std::numeric_limits<int>::max() - 1;
  pd->CoinChange(10);
  EXPECT_EQ(pd->playerData.coinCount, std::numeric_limits<int>::max());
  EXPECT_NE(FileText().find(std::to_string(std::numeric_limits<int>::max())), std::string::npos);
}

// Every damaged file: the game goes on, the old file is kept byte for byte beside the new one,
// the player is told, and the new file is whole.
TEST_F(PlayerDataTest, ADamagedFileIsKeptAsideAndTheGameGoesOnWithWhatCanBeRead) {
  // The brackets balance, so the depth is what makes this text hard: a reader that recurses once
  // per level could exhaust the stack.
  std::string deep(100000, '[');
  deep += std::string(100000, ']');
  struct Case {
    const char* what;
    std::string text;
    // A usable coinCount survives damage in another field, as with the volume given as text, where
    // 120 stays. It falls to 0 when the field itself is unusable or when the text does not parse
    // as a whole, so the truncated file loses its 120 and the 1e400 case its 1.
    int coinsAfter;
  } cases[] = {
      {"empty", "", 0},
      {"truncated", R"({"coinCount":120,"unlockLeaderID":[0,1)", 0},
      {"not JSON", "金币 = 120", 0},
      {"not an object", "[120]", 0},
      {"coins as text", R"({"coinCount":"120","unlockLeaderID":[0,1,2,3],"BGMVolume":0.5,"SFXVolume":0.5})", 0},
      {"a volume as text, coins kept", R"({"coinCount":120,"unlockLeaderID":[0,4],"BGMVolume":"响","SFXVolume":0.5})", 120},
      {"ids not an array", R"({"coinCount":70,"unlockLeaderID":4,"BGMVolume":0.5,"SFXVolume":0.5})", 70},
      {"an id as text", R"({"coinCount":70,"unlockLeaderID":[0,"4"],"BGMVolume":0.5,"SFXVolume":0.5})", 70},
      {"huge coins", R"({"coinCount":99999999999999999999,"unlockLeaderID":[],"BGMVolume":0,"SFXVolume":0})", 0},
      {"coins beyond int", R"({"coinCount":5000000000,"unlockLeaderID":[],"BGMVolume":0,"SFXVolume":0})", 0},
      {"number too big for a double", R"({"coinCount":1,"unlockLeaderID":[],"BGMVolume":1e400,"SFXVolume":0})", 0},
      {"deep nesting", deep, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Starts each case with an empty folder, so the single kept file found below comes from this
    // case.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    WriteFile(c.text);
    LogCapture log;
    PlayerDataManager* pd = Fresh();
    pd->Startup();
    EXPECT_TRUE(log.Contains("游戏数据文件已损坏"));
    EXPECT_FALSE(log.Contains("加载游戏数据成功"));
    std::vector<fs::path> kept = KeptFiles();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(Files::ReadText(kept[0].string()).value_or("?"), c.text);
    // The manager reports the full path, while the notice to the player has to contain the file
    // name.
    EXPECT_EQ(pd->KeptDamagedFile(), kept[0].string());
    std::vector<std::string> notices = pd->TakeNotices();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_NE(notices[0].find(kept[0].filename().string()), std::string::npos);
    EXPECT_EQ(pd->playerData.coinCount, c.coinsAfter);
    // The free leaders are unlocked even when the saved ids could not be read.
    EXPECT_TRUE(pd->CheckUnlock(0) && pd->CheckUnlock(3));
    // The new file reads back cleanly.
    auto j = ParseJson(FileText());
    ASSERT_TRUE(j.has_value());
    EXPECT_EQ((*j)["coinCount"], c.coinsAfter);
  }
}

TEST_F(PlayerDataTest, ADirectoryOrAHugeFileInPlaceOfTheFileIsMovedAside) {
  // The entry inside makes the directory non-empty, so a plain remove would fail on it. It must
  // also still be there after the move.
  fs::create_directories(dir_ / PlayerDataManager::kFileName / "inside");
  PlayerDataManager* pd = Fresh();
  pd->Startup();
  ASSERT_EQ(KeptFiles().size(), 1u);
  EXPECT_TRUE(fs::is_directory(KeptFiles()[0] / "inside"));
  EXPECT_TRUE(fs::is_regular_file(FilePath()));
  EXPECT_EQ(pd->TakeNotices().size(), 1u);

  fs::remove_all(dir_);
  fs::create_directories(dir_);
  // One byte above the limit is enough for the file to be moved aside.
  WriteFile(std::string(PlayerDataManager::kMaxFileBytes + 1, ' '));
  pd = Fresh();
  pd->Startup();
  EXPECT_EQ(KeptFiles().size(), 1u);
  EXPECT_EQ(pd->TakeNotices().size(), 1u);
}

TEST_F(PlayerDataTest, ASecondDamagedStartDoesNotOverwriteTheFirstKeptFile) {
  WriteFile("first damage");
  Fresh()->Startup();
  WriteFile("second damage");
  Fresh()->Startup();
  std::vector<fs::path> kept = KeptFiles();
  ASSERT_EQ(kept.size(), 2u);
  std::set<std::string> texts;
  for (auto& k : kept) texts.insert(Files::ReadText(k.string()).value_or(""));
  // Compared as a set, because sorting by name need not give the order in which the files were
  // damaged.
  EXPECT_EQ(texts, (std::set<std::string>{"first damage", "second damage"}));
}

TEST_F(PlayerDataTest, ValuesOutOfRangeAreCorrectedWithAWarning) {
  WriteFile(R"({"coinCount":-5,"unlockLeaderID":[2,2,99,-1,4],"BGMVolume":-0.5,"SFXVolume":7})");
  LogCapture log;
  PlayerDataManager* pd = Fresh();
  pd->Startup();
  EXPECT_TRUE(log.Contains("加载游戏数据成功"));
  EXPECT_GE(log.Count("游戏数据已修正："), 5u);
  // −5 coins become 0. The second 2, 99 and −1 are dropped, which leaves [2,4], and the free
  // leaders 0, 1 and 3 are appended. The volumes −0.5 and 7 are held to the range 0 to 1.
  EXPECT_EQ(FileText(), R"({"coinCount":0,"unlockLeaderID":[2,4,0,1,3],"BGMVolume":0,"SFXVolume":1})");
  // Corrected values are not damage: nothing is kept aside and the menu has nothing to say.
  EXPECT_TRUE(KeptFiles().empty());
  EXPECT_TRUE(pd->TakeNotices().empty());
}

TEST_F(PlayerDataTest, MissingKeysTakeTheNewFileValues) {
  WriteFile(R"({"coinCount":40})");
  PlayerDataManager* pd = Fresh();
  pd->Startup();
  EXPECT_EQ(FileText(), R"({"coinCount":40,"unlockLeaderID":[0,1,2,3],"BGMVolume":0,"SFXVolume":0})");
  // A missing key does not count as damage, so the 40 coins stay and nothing is kept aside.
  EXPECT_TRUE(KeptFiles().empty());
}

TEST_F(PlayerDataTest, AnUnwritableFolderIsReportedAndTheGameGoesOn) {
  // A folder below a plain file can never be made, whoever runs the test.
  std::ofstream(dir_ / "plain") << "x";
  LogCapture log;
  // Does by hand what Fresh does, without the leaders, because the data folder has to be one that
  // cannot be created.
  SceneHub::Reset();
  PlayerDataManager* pd = PlayerDataManager::Instance();
  pd->dataFolder = (dir_ / "plain" / "data").string();
  pd->Startup();
  EXPECT_TRUE(log.Contains("游戏数据无法保存"));
  EXPECT_FALSE(log.Contains("保存游戏数据成功"));
  EXPECT_TRUE(pd->LastSaveFailed());
  // The unlock still holds in memory although no save succeeded.
  EXPECT_TRUE(pd->CheckUnlock(0));
  std::vector<std::string> notices = pd->TakeNotices();
  ASSERT_EQ(notices.size(), 1u);  // told once, not once per failed save
  EXPECT_NE(notices[0].find("无法保存"), std::string::npos);
}

}  // namespace
}  // namespace tx
