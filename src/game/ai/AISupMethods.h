// The queries and actions the computer players' behaviour tree and unit AI share: unit and city
// values, unlockable skill nodes, placing buildings and units, city sites, attack-range tests and
// the searches for targets and approach cells.
#pragma once
#include <vector>

#include "core/types.h"

namespace tx {

class AISearchPair;
class Match;
class Unit;
struct AIApproachPlan;
struct AIApproachSnapshot;
class PlayerBoard;
struct BuildingDataSO;
struct UnitDataSO;

class AISupMethods {
 public:
  static int UnitValueEvaluation(const Unit* unit);
  static int CityAttackValueEvaluation(Match& match, V3Int cityPos);
  static std::vector<int> GetUnlockableSkillNodeIDs(Match& match, int playerID);
  static bool AITryBuidingOn(Match& match, int playerID, const BuildingDataSO* building, V3Int cityPos);
  static void AIBuildingOn(Match& match, int playerID, const BuildingDataSO* building, V3Int target);
  static void AISummonUnit(Match& match, int playerID, const UnitDataSO* unit, V3Int target);
  static V3Int SelectBestCityLocation(Match& match, V3Int unitPos);
  static int EvaluateTerritoryCityBuildValue(Match& match, V3Int pos);
  static bool IsTargetInUnitAttackRange(int atkRange, V3Int unitPos, V3Int targetPos);
  static V3Int FindNearestAttackableTarget(Match& match, V3Int unitPos, V3Int targetPos);
  static std::vector<V3Int> GetUnitAttackAndMoveTargets(Match& match, V3Int unitPos);
  static V3Int GetEnemiesInAttackRange(Match& match, const Unit* unit);
  static std::vector<Unit*> GetAllUnits(Match& match, const Unit* unit);
  static V3Int FindNearestHatedUnit(Match& match, V3Int unitPos);
  static V3Int FindNearestTargetSide(Match& match, V3Int current, V3Int target);
  // The same search on a snapshot of the board, with the given searches (a planner's worker):
  // the cell it finds, the path and the lines it would write, and what it asked of the board.
  static AIApproachPlan PlanNearestTargetSide(const AIApproachSnapshot& snapshot, AISearchPair& searches, V3Int current,
                                              V3Int target);
  static Unit* FindNearestFriendlyUnit(Match& match, int playerID, V3Int cityPos);
  static void AIBuildCity(Match& match, int playerID);

  // Hostile to a player: the owner is one of its enemies or the player it is attacking.
  static bool IsHostileTo(Match& match, int playerID, int otherPlayerID);
};

}  // namespace tx
