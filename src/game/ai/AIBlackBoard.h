// A computer player's memory from one of its turns to the next: strategies, defence pressure
// per own city, military pressure, the self-adjusting chances, the attack target and the
// players it currently regards as enemies.
#pragma once
#include <map>
#include <vector>

#include "core/types.h"

namespace tx {

class PlayerBoard;
struct BuildingDataSO;

class AIBlackBoard {
 public:
  enum class AIMacroStrategy { 发展 = 0, 军事 = 1 };
  enum class AIMilStrategy { 进攻 = 0, 全面防御 = 1, 待定 = 2 };

  struct CityDefenseInfo {
    int defensePressure = 0;       // 5 per foreign unit within two cells of the city
    int assignedDefenseUnits = 0;  // defenders the city should get this turn
  };

  AIMacroStrategy currentMacroStrategy = AIMacroStrategy::发展;
  AIMilStrategy currentMilStrategy = AIMilStrategy::进攻;
  // Keyed by the city's cell; an ordered map so that every walk over it is repeatable.
  std::map<V3Int, CityDefenseInfo> cityDefenseData;
  int baseMilPressure = 0;
  float unlockNodeProbability = 0.1f;
  float autoExpandTerritoryProbability = 0.1f;
  float attackProbability = 0.1f;
  // Entry 0 answers a food shortage, entry 1 a money shortage, entries 2 and 3 a lack of production.
  std::vector<const BuildingDataSO*> AIBuildingDataSOs;
  int attackPlayerID = -1;
  V3Int attackTargetCityV3Int = kUnsetCell;
  int attackCountDown = 0;
  // Player id → own turns for which that player still counts as an enemy.
  std::map<int, int> enemyPlayers;
  float resourceRichThreshold = 0.3f;

  // The player whose memory this is (the log lines are named after its leader).
  PlayerBoard* owner = nullptr;

  int playerDefensePressure() const;
  int totalMilThreatPressure() const;

  void BlackBoardUpdate();
  void SetAttackTarget(int targetPlayerID, V3Int targetCityV3Int);
  void RemoveAttackTarget();
  void SetEnemyPlayer(int enemyPlayerID);
  void RemoveEnemyPlayer(int enemyPlayerID);
};

const char* ToString(AIBlackBoard::AIMacroStrategy s);
const char* ToString(AIBlackBoard::AIMilStrategy s);

}  // namespace tx
