// The match settings carried from the menus into the match: map, players, card pools, the
// influence that wins, and the mode. Persistent single instance.
#pragma once
#include <optional>
#include <vector>

#include "core/scene.h"
#include "game/so/MapData.h"
#include "game/so/CardPoolConfigSO.h"
#include "game/so/leader/LeaderBaseDataSO.h"

namespace tx {

class GameManager : public MonoSingletonPersistent<GameManager> {
 public:
  struct PlayerConfig {
    const LeaderBaseDataSO* leaderBaseDataSO = nullptr;  // null: a random leader
    bool isAI = false;
  };
  enum class GameMode { 快速游戏 = 0, 自定义游戏 = 1, 热座游戏 = 2 };

  static constexpr int kDefaultVictoryInfluence = 130;

  MapData mapData;
  // One entry per player in player-id order; an empty entry is no player.
  std::vector<std::optional<PlayerConfig>> playerConfigs;
  const CardPoolConfigSO* cardPoolConfigs = nullptr;
  int victoryInfluence = kDefaultVictoryInfluence;
  GameMode gameMode = GameMode::快速游戏;

  // Empties the player list and puts the winning influence back to 130; the map stays.
  void ResetGameManager();
};

}  // namespace tx
