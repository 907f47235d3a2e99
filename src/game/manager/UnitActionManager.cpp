/*
 * Keeps what the person at the device has selected and carries out three board actions: founding a
 * city, taking a neutral cell and removing a building. Selecting a unit computes its movable
 * range, and the same search leaves behind the parent links that the path methods read, so the
 * range has to be computed before a path is asked for. The selection methods end by raising
 * selectionChanged. Taking a cell and removing a building change the map first and raise their
 * events last, so listeners see the finished state.
 */
#include "game/manager/UnitActionManager.h"

#include "core/log.h"
#include "game/board/PlayerBoard.h"
#include "game/board/TerritoryData.h"
#include "game/board/building/Building.h"
#include "game/board/city/City.h"
#include "game/board/unit/Unit.h"
#include "game/effect/EffectApplyAndRemoveMethod.h"
#include "game/manager/EventManager.h"
#include "game/manager/PlayerActionManager.h"
#include "game/manager/PlayerController.h"
#include "game/map/GridMapManager.h"
#include "game/match/Match.h"
#include "game/so/Enums.h"
#include "game/tool/辅助算法/AttackRangeMethod.h"
#include "game/tool/辅助算法/BFSFindPath.h"

namespace tx {

UnitActionManager::UnitActionManager(Match& match) : match_(match) {
  // Raised by the pointer, the panel buttons and the turn change (TurnManager::ResetPlayerAction).
  OnActionCancle.AddListener(this, "OnCancel", [this] { OnCancel(); });
}

void UnitActionManager::Changed() { match_.Events().selectionChanged.Raise({}); }

// Both calls raise selectionChanged, so listeners hear one cancel twice; ClearSelection does not
// touch the path, which is why ClearPath follows.
void UnitActionManager::OnCancel() {
  ClearSelection();
  ClearPath();
}

void UnitActionManager::SelectTerritory(V3Int cell) {
  selectedTerritory = match_.Map().GetTerritoryData(cell);
  Changed();
}

void UnitActionManager::SelectUnit(Unit* unit) {
  if (!unit) return;
  // This has to come before the state is set below: it clears only when the state is already 单位操作,
  // that is, when an earlier unit's ranges are on show.
  ClearMoveAndAttackRangeDisplay();
  ClearPath();
  PlayerController& controller = match_.Controller();
  controller.operationState = OperationState::单位操作;
  selectedUnit = unit;
  unit->isSelected = true;
  // A unit whose attack is still playing out is shown but takes no orders until it lands.
  if (unit->playerID == controller.currentControlPlayerID && !unit->IsStriking()) {
    // Moving and attacking are tracked apart: a unit that has moved but not attacked gets targets
    // and no range.
    if (!unit->isMoved) {
      Log::Info("请选择移动目的地");
      currentMovableRange = GetMovableRange(unit);
    }
    // Targets are measured from the cell the unit stands on now, not from the cells it could still
    // reach.
    if (!unit->isAttacked)
      canAttackTargets = AttackRangeMethod::DetectEnemiesInAttackRange(
          match_.Map(), AttackRangeMethod::GetAttackRangeSimple(match_.Map(), unit->currentGridPos, unit->unitAttr.atkRange), unit);
  }
  Log::Info("选择了单位: " + unit->UnitName());
  Changed();
}

// Does nothing outside 单位操作, so callers must run it before they set the state back to 默认. It
// raises no event itself.
void UnitActionManager::ClearMoveAndAttackRangeDisplay() {
  if (match_.Controller().operationState != OperationState::单位操作) return;
  canAttackTargets.clear();
  currentMovableRange.clear();
}

void UnitActionManager::ClearSelection() {
  ClearMoveAndAttackRangeDisplay();
  if (selectedUnit) selectedUnit->isSelected = false;
  if (selectedTerritory) selectedTerritory = nullptr;
  else Log::Info(" TerritoryData 为空");
  selectedUnit = nullptr;
  match_.Controller().operationState = OperationState::默认;
  Changed();
}

// The search fills a fresh map that then replaces parentNodes, so links from an earlier unit never
// mix with the new ones. Calling this for a unit therefore also changes what the path methods
// answer.
std::vector<V3Int> UnitActionManager::GetMovableRange(Unit* unit) {
  BFSFindPath::ParentMap fresh;
  std::vector<V3Int> range = BFSFindPath::BFSCalculateMovableRange(match_.Map(), unit, fresh);
  parentNodes = std::move(fresh);
  return range;
}

std::vector<V3Int> UnitActionManager::CalculatePathToTarget(V3Int cell) {
  if (!selectedUnit) return {};
  return BFSFindPath::PathFinder::CalculatePathToTarget(cell, parentNodes, selectedUnit->currentGridPos);
}

void UnitActionManager::DrawPath(const std::vector<V3Int>& path) {
  currentPath = path;
  Changed();
}

void UnitActionManager::ClearPath() {
  currentPath.clear();
  Changed();
}

std::vector<V3Int> UnitActionManager::GetPathTo(V3Int cell) {
  return BFSFindPath::PathFinder::GetPathTo(cell, parentNodes);
}

void UnitActionManager::UnitBuildCity(Unit* unit) {
  if (!unit || unit->IsDead()) return;
  PlayerActionManager& actions = match_.Actions();
  // BuildCity is given only the player, so the cell is put here before the call.
  actions.targetVector3Int = unit->currentGridPos;
  // Founding a city consumes the pioneer; a founding that could not happen keeps it.
  if (actions.BuildCity(unit->playerID)) unit->UnitDie();
}

void UnitActionManager::OccupyTerritory(V3Int targetCityV3Int, V3Int territoryVector3Int) {
  GridMapManager& map = match_.Map();
  City* city = map.GetBelongCityV3Int(targetCityV3Int);
  if (!city) return;
  TerritoryData* cell = map.GetTerritoryData(territoryVector3Int);
  // Only a neutral map cell can be taken; a cell already in a city would end up counted twice.
  if (!cell || cell->belongCity || cell->playerID != -1) {
    Log::Warning("格子" + territoryVector3Int.ToString() + "不是可开拓的中立领地");
    return;
  }
  // The city takes the cell before the event, the effects and the score, which all follow from the
  // new ownership.
  city->AddTerritory(cell);
  Log::Info("玩家" + std::to_string(city->playerID) + "的" +
            (city->cityDataSO ? city->cityDataSO->cityName : std::string()) + "开拓中立领地" +
            (cell->territoryDataSO ? EnumName(cell->territoryDataSO->territoryType) : std::string()));
  match_.Events().territoryGained.Raise({city->playerID, city, territoryVector3Int});
  match_.Hub().CallOccupyTerritoryEffectEvent(city->playerID, territoryVector3Int);
  match_.Score(city->playerID, kOccupyPoints, "通过开拓领土获得影响力：");
}

void UnitActionManager::BuildingDestroy(int targetPlayerID, V3Int territoryVector3Int) {
  GridMapManager& map = match_.Map();
  TerritoryData* t = map.GetTerritoryData(territoryVector3Int);
  if (!t || !t->buildingSlot) return;
  // The kind is kept because the event below still names it after the slot has been emptied.
  const BuildingDataSO* kind = t->buildingSlot->buildingDataSO;
  // Bonus and effects are taken back while the building still exists, since both calls need it;
  // reset() then destroys it.
  t->RemoveBuildingProduceBonus(t->buildingSlot.get());
  EffectApplyAndRemoveMethod::RemoveBuildingEffects(match_, targetPlayerID, t->buildingSlot.get());
  t->buildingSlot.reset();
  if (t->territoryDataSO) map.territoryTilemap.SetTile(territoryVector3Int, t->territoryDataSO->territoryTile);
  match_.Events().buildingDestroyed.Raise({targetPlayerID, territoryVector3Int, kind});
}

// Other units leave the selection as it is. The path is cleared directly instead of through
// ClearPath, so that listeners are called once, after the pointer is gone.
void UnitActionManager::ForgetUnit(const Unit* unit) {
  if (selectedUnit != unit) return;
  ClearMoveAndAttackRangeDisplay();
  selectedUnit = nullptr;
  currentPath.clear();
  match_.Controller().operationState = OperationState::默认;
  Changed();
}

}  // namespace tx
