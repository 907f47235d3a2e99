// The player's progress that outlives every match and every run: coins for the leader store,
// the unlocked leaders and the two volumes, kept in GameData.json in the data folder. Persistent
// single instance.
//
// The file is the player's property: a damaged one (unreadable, not JSON, wrong types, numbers
// that do not fit) never crashes the game and is never overwritten. It is moved aside under a
// name of its own, the part that can still be read is kept, and the main menu tells the player
// where the old file went. Values out of range are corrected with a warning. A folder that
// cannot be written is reported, and the game goes on without saving.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "core/scene.h"

namespace tx {

class PlayerDataManager : public MonoSingletonPersistent<PlayerDataManager> {
 public:
  struct PlayerData {
    int coinCount = 0;
    std::vector<int> unlockLeaderID;  // in unlock order, each at most once
    float BGMVolume = 0;
    float SFXVolume = 0;
  };

  // What reading a file's text gave.
  struct ReadResult {
    PlayerData data;
    // The text could not be read as player data, wholly or in part; the file is to be kept.
    bool damaged = false;
    std::string reason;                    // why, for the log
    bool salvaged = false;                 // some of a damaged file's values could still be read
    std::vector<std::string> corrections;  // values put back in range, for the log
  };

  static constexpr const char* kFileName = "GameData.json";
  // A real file is well under a kilobyte; anything this big is not ours.
  static constexpr size_t kMaxFileBytes = 1 << 20;

  PlayerData playerData;
  // The folder of the file; empty: the persistent data folder.
  std::string dataFolder;

  // Start-up: load (or create) the file, make sure leaders 0 to 3 are unlocked, save.
  void Startup();
  void LoadPlayerData();
  // Writes the whole file (atomically); false, with a warning and a notice, when it cannot.
  bool SavePlayerData();
  void UnlockLeader(int leaderID);
  bool CheckUnlock(int leaderID) const;
  // Adds the signed amount (held inside the range of int) and saves.
  void CoinChange(int coinCount);

  std::string FilePath() const;
  // Short messages for the player about the file (a damaged file kept aside, a folder that
  // cannot be written); the main menu shows them once and takes them.
  std::vector<std::string> TakeNotices();
  const std::vector<std::string>& Notices() const { return notices_; }
  // Where the last damaged file was put; empty when none was.
  const std::string& KeptDamagedFile() const { return keptDamagedFile_; }
  bool LastSaveFailed() const { return lastSaveFailed_; }

  // The file's text: compact, keys in the order coinCount, unlockLeaderID, BGMVolume, SFXVolume.
  static std::string ToJsonText(const PlayerData& data);
  // Reads a file's text. knownLeaderIDs: the leaders that exist (empty: every id is taken).
  static ReadResult ParseText(std::string_view text, const std::vector<int>& knownLeaderIDs);

 private:
  std::vector<int> KnownLeaderIDs() const;
  // Moves the damaged file aside; false when it stays where it is.
  bool KeepDamagedFile(const std::string& path);
  void AddNotice(const std::string& text);

  std::vector<std::string> notices_;
  std::string keptDamagedFile_;
  bool lastSaveFailed_ = false;
  // Set when a damaged file could not be moved aside: saving would overwrite it.
  bool saveBlocked_ = false;
  bool unwritableNoticed_ = false;
};

}  // namespace tx
