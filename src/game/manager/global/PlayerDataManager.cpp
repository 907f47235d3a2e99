/*
 * Loads, repairs and saves the player's progress file. Startup drives it: LoadPlayerData checks
 * the file and hands its text to ParseText, which separates harmless corrections from damage; a
 * damaged file goes to KeepDamagedFile before anything is written. If that fails, saveBlocked_
 * makes each later SavePlayerData refuse. Unlocking a new leader or changing coins saves at once.
 * Leader ids are checked against DataManager, so its leaders should be loaded before Startup;
 * without them any non-negative id is accepted.
 */
#include "game/manager/global/PlayerDataManager.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <limits>

#include "core/files.h"
#include "core/json.h"
#include "core/log.h"
#include "game/manager/global/DataManager.h"

namespace tx {

namespace fs = std::filesystem;

namespace {

// A volume written in its shortest decimal form (0.3, not 0.30000001192092896; 1, not 1.0).
std::string FloatText(float v) {
  // JSON has no form for NaN or infinity; writing one would make the file unreadable at the next
  // start.
  if (!std::isfinite(v)) v = 0;
  char buf[64];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  if (ec != std::errc()) return "0";
  return std::string(buf, end);
}

std::string Number(double v) {
  Json j = v;
  return j.dump();
}

// An integer of the file that fits an int; a whole number written with a fraction part (5.0)
// counts as that number.
bool FitsInt(const Json& v, int& out) {
  // Unsigned is tested first because the signed test below also accepts unsigned values, and a
  // huge one would wrap: 18446744073709551615 read as int64_t becomes -1.
  if (v.is_number_unsigned()) {
    auto u = v.get<uint64_t>();
    if (u > uint64_t(std::numeric_limits<int>::max())) return false;
    out = int(u);
    return true;
  }
  if (v.is_number_integer()) {
    auto i = v.get<int64_t>();
    if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) return false;
    out = int(i);
    return true;
  }
  // 5.0 passes and 5.5 fails. The range is checked before the cast because converting an
  // out-of-range double to int is undefined.
  if (v.is_number_float()) {
    double d = v.get<double>();
    if (!std::isfinite(d) || d != std::trunc(d) || d < double(std::numeric_limits<int>::min()) ||
        d > double(std::numeric_limits<int>::max()))
      return false;
    out = int(d);
    return true;
  }
  return false;
}

// "20261224-203719": when a damaged file was put aside.
std::string TimeStamp() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  return stamp;
}

// symlink_status does not follow links, so a link whose target is gone still counts as taken.
bool PathTaken(const fs::path& p) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(p, ec));
}

}  // namespace

std::string PlayerDataManager::FilePath() const {
  return Files::Join(dataFolder.empty() ? Files::PersistentDataPath() : dataFolder, kFileName);
}

// The text is built by hand to fix the key order and the short volume form. Default data gives
// {"coinCount":0,"unlockLeaderID":[],"BGMVolume":0,"SFXVolume":0}.
std::string PlayerDataManager::ToJsonText(const PlayerData& data) {
  std::string ids = "[";
  for (size_t i = 0; i < data.unlockLeaderID.size(); ++i) {
    if (i) ids += ",";
    ids += std::to_string(data.unlockLeaderID[i]);
  }
  ids += "]";
  return "{\"coinCount\":" + std::to_string(data.coinCount) + ",\"unlockLeaderID\":" + ids +
         ",\"BGMVolume\":" + FloatText(data.BGMVolume) +
         ",\"SFXVolume\":" + FloatText(data.SFXVolume) + "}";
}

// Each field is read on its own, so one bad field does not cost the others; whatever is not read
// keeps its PlayerData default. A correction only leads to a log warning, while damage makes
// LoadPlayerData put the file aside.
PlayerDataManager::ReadResult PlayerDataManager::ParseText(std::string_view text,
                                                           const std::vector<int>& known) {
  ReadResult r;
  // The first reason is stored and later ones are appended, so the log shows every fault found.
  auto damage = [&r](const std::string& why) {
    if (!r.damaged) r.reason = why;
    else r.reason += "；" + why;
    r.damaged = true;
  };
  if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) {
    damage("文件是空的");
    return r;
  }
  std::string error;
  std::optional<Json> parsed = ParseJson(text, &error);
  if (!parsed) {
    damage("不是有效的 JSON：" + error);
    return r;
  }
  const Json& j = *parsed;
  if (!j.is_object()) {
    damage("内容不是一个对象");
    return r;
  }

  if (auto it = j.find("coinCount"); it == j.end()) {
    r.corrections.push_back("缺少金币数，记为 0");
  } else if (int coins = 0; !FitsInt(*it, coins)) {
    damage("金币数不是可用的整数");
  } else if (coins < 0) {
    r.corrections.push_back("金币数 " + std::to_string(coins) + " 小于 0，已改为 0");
  } else {
    r.data.coinCount = coins;
    r.salvaged = true;
  }

  if (auto it = j.find("unlockLeaderID"); it == j.end()) {
    r.corrections.push_back("缺少已解锁领袖列表");
  } else if (!it->is_array()) {
    damage("已解锁领袖列表不是数组");
  } else {
    // Wrong entries are gathered into one damage reason while good ones are kept. With leaders 0
    // to 3 known, [0,"x",2,2,9] yields 0 and 2, a correction each for the repeated 2 and the
    // unknown 9, and one damage for "x".
    bool badEntry = false;
    for (const Json& v : *it) {
      int id = 0;
      if (!FitsInt(v, id)) {
        badEntry = true;
        continue;
      }
      // Negative ids are dropped even when known is empty and the lookup is skipped.
      bool exists = id >= 0 && (known.empty() || std::find(known.begin(), known.end(), id) != known.end());
      if (!exists) {
        r.corrections.push_back("没有编号为 " + std::to_string(id) + " 的领袖，已从解锁列表中去掉");
      } else if (std::find(r.data.unlockLeaderID.begin(), r.data.unlockLeaderID.end(), id) !=
                 r.data.unlockLeaderID.end()) {
        r.corrections.push_back("领袖 " + std::to_string(id) + " 重复出现，只保留一次");
      } else {
        r.data.unlockLeaderID.push_back(id);
        r.salvaged = true;
      }
    }
    if (badEntry) damage("已解锁领袖列表中有不是整数的项");
  }

  auto volume = [&](const char* key, const char* label, float& out) {
    auto it = j.find(key);
    if (it == j.end()) {
      r.corrections.push_back(std::string("缺少") + label + "，记为 0");
      return;
    }
    if (!it->is_number()) {
      damage(std::string(label) + "不是数字");
      return;
    }
    double v = it->get<double>();
    if (!std::isfinite(v)) {
      damage(std::string(label) + "不是数字");
      return;
    }
    // 1.5 becomes 1 and -0.2 becomes 0. This counts as a correction, not damage, and does not set
    // salvaged.
    if (v < 0 || v > 1) {
      float fixed = v < 0 ? 0.0f : 1.0f;
      r.corrections.push_back(std::string(label) + " " + Number(v) + " 超出 0 到 1，已改为 " +
                              (fixed == 0 ? "0" : "1"));
      out = fixed;
      return;
    }
    out = float(v);
    r.salvaged = true;
  };
  volume("BGMVolume", "音乐音量", r.data.BGMVolume);
  volume("SFXVolume", "音效音量", r.data.SFXVolume);
  return r;
}

// Existing may give null; the list is then empty, which ParseText takes as "accept every
// non-negative id" rather than dropping all unlocks.
std::vector<int> PlayerDataManager::KnownLeaderIDs() const {
  std::vector<int> ids;
  if (DataManager* dm = DataManager::Existing())
    for (const LeaderBaseDataSO* l : dm->leaderBaseDataSOs)
      if (l) ids.push_back(l->leaderID);
  return ids;
}

// Repeats are dropped only while the text is still waiting; once TakeNotices has emptied the list,
// the same text can be added again.
void PlayerDataManager::AddNotice(const std::string& text) {
  if (std::find(notices_.begin(), notices_.end(), text) == notices_.end()) notices_.push_back(text);
}

std::vector<std::string> PlayerDataManager::TakeNotices() {
  std::vector<std::string> out;
  out.swap(notices_);
  return out;
}

// The new name extends the old path, as in GameData.json.damaged- followed by the time stamp and
// -1, so the file stays in the same folder.
bool PlayerDataManager::KeepDamagedFile(const std::string& path) {
  const std::string base = path + ".damaged-" + TimeStamp();
  std::string target;
  // Two damaged starts within one second get their own names.
  for (int n = 1; n < 10000; ++n) {
    target = base + "-" + std::to_string(n);
    if (!PathTaken(target)) break;
  }
  std::error_code ec;
  fs::rename(path, target, ec);
  // A successful copy also counts as kept: the original remains in place, but a later save may
  // overwrite it because its content exists elsewhere. copy_options::none makes the copy fail
  // rather than replace an existing file.
  if (ec) {
    // A file that cannot be moved may still be copied (a directory in its place cannot).
    std::error_code copyError;
    if (!fs::is_regular_file(path, copyError) ||
        !fs::copy_file(path, target, fs::copy_options::none, copyError) || copyError) {
      Log::Warning("损坏的游戏数据文件无法另存：" + path + "（" + ec.message() + "）");
      return false;
    }
  }
  keptDamagedFile_ = target;
  Log::Warning("损坏的游戏数据文件已另存为：" + target);
  return true;
}

void PlayerDataManager::LoadPlayerData() {
  const std::string path = FilePath();
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  if (!fs::exists(status)) {
    Log::Info("没有游戏数据");
    playerData = PlayerData{};
    SavePlayerData();
    return;
  }
  ReadResult result;
  // The size is checked before reading so that an oversized file is never pulled into memory. If
  // the size cannot be found, reading is still tried.
  if (fs::is_directory(status)) {
    result.damaged = true;
    result.reason = "它是一个文件夹";
  } else if (auto size = fs::file_size(path, ec); !ec && size > kMaxFileBytes) {
    result.damaged = true;
    result.reason = "文件过大（" + std::to_string(size) + " 字节）";
  } else if (std::optional<std::string> text = Files::ReadText(path); !text) {
    result.damaged = true;
    result.reason = "文件无法读取";
  } else {
    result = ParseText(*text, KnownLeaderIDs());
  }
  // For a folder, an oversized file or an unreadable one, result.data was never filled, so the
  // player starts with defaults.
  playerData = result.data;
  for (const std::string& c : result.corrections) Log::Warning("游戏数据已修正：" + c);
  if (!result.damaged) {
    Log::Info("加载游戏数据成功");
    return;
  }
  Log::Warning("游戏数据文件已损坏（" + result.reason + "）：" + path);
  // Nothing is written here after the file is moved; the save at the end of Startup creates the
  // new one.
  if (KeepDamagedFile(path)) {
    AddNotice("游戏数据文件已损坏，原文件已另存为 " + Files::FileName(keptDamagedFile_) +
              (result.salvaged ? "，能读出的数据已保留。" : "，本次使用新的游戏数据。"));
  } else {
    // Saving now would overwrite the only copy of what the player had.
    saveBlocked_ = true;
    AddNotice("游戏数据文件已损坏且无法另存，本次的进度不会被保存。");
  }
}

bool PlayerDataManager::SavePlayerData() {
  const std::string path = FilePath();
  // Nothing clears this flag once set, so saving stays off for the life of this object.
  if (saveBlocked_) {
    Log::Warning("游戏数据未保存：损坏的原文件无法另存，不能覆盖它：" + path);
    lastSaveFailed_ = true;
    return false;
  }
  if (!Files::WriteTextAtomic(path, ToJsonText(playerData))) {
    Log::Warning("游戏数据无法保存：" + path);
    // AddNotice alone would let the message return after the menu took it, as saves happen often;
    // this flag limits it to once.
    if (!unwritableNoticed_) {
      unwritableNoticed_ = true;
      AddNotice("游戏数据无法保存到 " + fs::path(path).parent_path().string() +
                "，本次的进度不会被保存。");
    }
    lastSaveFailed_ = true;
    return false;
  }
  lastSaveFailed_ = false;
  Log::Info("保存游戏数据成功");
  return true;
}

// A leader already unlocked causes no write, and this check is what keeps the list free of
// duplicates.
void PlayerDataManager::UnlockLeader(int leaderID) {
  if (CheckUnlock(leaderID)) return;
  playerData.unlockLeaderID.push_back(leaderID);
  SavePlayerData();
}

bool PlayerDataManager::CheckUnlock(int leaderID) const {
  const auto& ids = playerData.unlockLeaderID;
  return std::find(ids.begin(), ids.end(), leaderID) != ids.end();
}

// The sum is formed in long long because int addition could overflow: 2147483647 plus 1 gives
// 2147483648, which is clamped back to 2147483647.
void PlayerDataManager::CoinChange(int amount) {
  long long sum = (long long)playerData.coinCount + amount;
  playerData.coinCount = int(std::clamp<long long>(sum, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
  SavePlayerData();
}

void PlayerDataManager::Startup() {
  LoadPlayerData();
  for (int id = 0; id < 4; ++id) UnlockLeader(id);
  // When leaders 0 to 3 were already unlocked, the loop saved nothing; this save then writes
  // corrected values back and recreates a file that was moved aside.
  SavePlayerData();
}

}  // namespace tx
