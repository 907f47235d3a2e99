// One player's whole state in a match: leader, colour, cities and units, money, influence and
// country stage, cards, lasting effects and the flags some effects set; and the per-turn upkeep
// of money, effects and units.
#pragma once
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/scene.h"
#include "core/types.h"
#include "game/so/Effect.h"
#include "game/board/ScoreRecord.h"
#include "game/so/CardDataSO.h"
#include "game/so/Enums.h"
#include "game/so/GameInitDataSO.h"
#include "game/so/leader/LeaderBaseDataSO.h"

namespace tx {

class City;
class Match;
class Unit;
class PlayerAIBehaviorTree;

class PlayerBoard : public SceneObject {
 public:
  // The match the player plays in.
  Match* match = nullptr;
  int playerID = 0;
  int leaderID = 0;
  const LeaderBaseDataSO* leaderBaseDataSO = nullptr;
  std::set<int> unlockedSkillIDs;
  RGBA color;
  std::vector<City*> cities;  // in the order gained
  int currentBuildCityIndex = 0;
  std::vector<Unit*> units;  // living units in the order created
  int moneyNum = 0;
  std::vector<ScoreRecord> scoreRecords;
  std::vector<const CardDataSO*> permanentCards;
  std::vector<const CardDataSO*> handCards;
  std::vector<const CardDataSO*> rollCards;
  int moneySpeedFixed = 0;
  int rollCardCost = 0;
  bool isRollCard = false;
  std::vector<EffectPtr> buffEffects;  // lasting effects in the order applied
  std::set<V3Int> conqueredCityV3Ints;
  bool isActive = false;
  bool isAI = false;
  // The computer player's logic on the same player object (every player has one; only computer
  // players run it).
  PlayerAIBehaviorTree* playerAIBehaviorTree = nullptr;
  // Keeps the player object's computer-player components alive with the board.
  std::shared_ptr<PlayerAIBehaviorTree> playerAIBehaviorTreeOwner;
  bool templeBuff = false;
  bool QBDWBuff = false;
  bool CSTBuff = false;

  static constexpr int kStartRollCardCost = 2;

  // Computed on every read.
  int cityMoneySpeed() const;
  int moneySpeed() const;
  int influence() const;
  CountryStageType countryStageType() const;

  void InitData(int playerID, const LeaderBaseDataSO* leaderBaseDataSO,
                const GameInitDataSO* gameInitDataSO, RGBA color, bool isAI);
  void MoneyGrowth();
  void MoneyChange(int value);
  bool CheckMoneyEnough() const;
  // Counts every lasting effect down, last to first, and removes the expired ones.
  void UpdateAuraEffect();
  // Readies every unit and advances its countdowns.
  void UpdateUnitState();
  int GetStageInfluence(CountryStageType countryStageTyoe) const;
  static CountryStageType GetNextStage(CountryStageType currentStage);
  City* GetCapital() const;
  bool CheckAuraEffect(const std::string& effectName) const;

  // The country stage of an influence with the given winning influence.
  static CountryStageType StageOf(int influence, int victoryInfluence);
};

}  // namespace tx
