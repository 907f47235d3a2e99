// The player-level actions that change the board: found a city, put up a building, summon a
// unit, and hand a city to a new owner. Callers pay the costs and choose the cells; the player's
// way in is PlayerOperations, which checks first.
#pragma once
#include "core/types.h"
#include "game/so/BuildingDataSO.h"
#include "game/so/UnitDataSO.h"
#include "game/tool/V3IntSet.h"

namespace tx {

class Match;
class Unit;

class PlayerActionManager {
 public:
  // Influence awarded for each action.
  static constexpr int kBuildCityPoints = 5;
  static constexpr int kBuildingPoints = 2;
  static constexpr int kSummonPoints = 1;

  explicit PlayerActionManager(Match& match) : match_(match) {}
  PlayerActionManager(const PlayerActionManager&) = delete;
  PlayerActionManager& operator=(const PlayerActionManager&) = delete;

  // The cell the last found-city, building, summon or card action was aimed at (card effects
  // read their cell here).
  V3Int targetVector3Int;
  // The current target set (highlighted, and checked when a card is dropped).
  V3IntSet targetVector3Ints;

  // The owner of the cell at targetVector3Int (−1 when neutral or off the map).
  int pointerTargetID() const;

  // Founds the player's next city on targetVector3Int. Returns false, changing nothing, when
  // the leader has no city kind left to found or the cell is off the map.
  bool BuildCity(int playerID);
  void BuildingOn(int playerID, const BuildingDataSO* buildingDataSO);
  // Creates the unit on the cell and returns it (null, changing nothing, when the cell is off
  // the map or the kind is missing).
  Unit* SummonUnit(int playerID, const UnitDataSO* unitDataSO, V3Int targetVector3Int);
  void TransferCity(int targetPlayerID, V3Int targetVector3Int);

  // What one press of a territory's worker button did.
  enum class WorkerShift { 派出, 收回, 无法分配, 无所属城市 };
  // The player moves a worker on the cell of one of their cities: a free worker goes to work
  // there while the city has one and the cell has room; otherwise a worker there comes back to
  // the city's free workers; with neither, nothing moves. A cell of no city, or of another
  // player's city, moves nobody.
  WorkerShift ShiftWorker(int playerID, V3Int cell);
  void ClearTargetV3IntList();

 private:
  Match& match_;
};

}  // namespace tx
