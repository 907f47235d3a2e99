#include "game/manager/UnitActionManager.h"

#include <algorithm>

#include "core/log.h"
#include "game/board/PlayerBoard.h"
#include "game/board/TerritoryData.h"
#include "game/board/building/Building.h"
#include "game/board/city/City.h"
#include "game/board/unit/IUnitActionView.h"
#include "game/board/unit/IUnitView.h"
#include "game/board/unit/MatchLinks.h"
#include "game/board/unit/Unit.h"
#include "game/manager/EventManager.h"
#include "game/manager/PlayerActionManager.h"
#include "game/manager/PlayerController.h"
#include "game/manager/TurnManager.h"
#include "game/map/GridMapManager.h"
#include "game/so/Enums.h"
#include "game/tool/辅助算法/AttackRangeMethod.h"
#include "game/tool/辅助算法/BFSFindPath.h"

#include "game/tool/EffectApplyAndRemoveMethod.h"
#include "game/match/MatchEvents.h"

namespace tx {

void UnitActionManager::Awake() {
  MonoSingleton<UnitActionManager>::Awake();
  if (IsDestroyed()) return;
  if (view) {
    view->ClearOverlay();
    view->HideSelectedCellMarker();
  }
  // Raised by the pointer, the panel buttons and the turn change (TurnManager::ResetPlayerAction).
  OnActionCancle.AddListener(this, "OnCancel", [this] { OnCancel(); });
}

void UnitActionManager::OnDestroy() { OnActionCancle.Clear(); }

void UnitActionManager::OnCancel() {
  ClearSelection();
  ClearPath();
  if (view && view->IsTerritoryDetailPanelShown()) view->HideTerritoryDetailPanel();
}

void UnitActionManager::SelectTerritory(V3Int cell) {
  GridMapManager* map = GridMapManager::Instance();
  if (view) view->ShowSelectedCellMarker(map->GetVector3(cell));
  selectedTerritory = map->GetTerritoryData(cell);
  if (view && selectedTerritory) view->ShowTerritoryDetailPanel(selectedTerritory->playerID);
  if (MatchEvents* ev = EventManager::Announce()) ev->selectionChanged.Raise({});
}

void UnitActionManager::SelectUnit(Unit* unit) {
  if (!unit) return;
  ClearMoveAndAttackRangeDisplay();
  ClearPath();
  PlayerController* controller = PlayerController::Instance();
  controller->operationState = OperationState::单位操作;
  selectedUnit = unit;
  if (unit->unitView) unit->unitView->ShowSelectMarker(true);
  unit->isSelected = true;
  if (view) view->ShowUnitOperationPanel(*unit);
  // A unit whose attack is still playing out is shown but takes no orders until it lands.
  if (unit->playerID == controller->currentControlPlayerID && !unit->IsStriking()) {
    if (!unit->isMoved) {
      Log::Info("请选择移动目的地");
      currentMovableRange = GetMovableRange(unit);
      ShowMoveRange(currentMovableRange);
    }
    if (!unit->isAttacked) {
      canAttackTargets = AttackRangeMethod::DetectEnemiesInAttackRange(
          AttackRangeMethod::GetAttackRangeSimple(unit->currentGridPos, unit->unitAttr.atkRange), unit);
      GridMapManager* map = GridMapManager::Instance();
      for (const V3Int& c : canAttackTargets) {
        // A unit of the player's own standing on an enemy city is not what the blow strikes:
        // the city is marked.
        Unit* target = map->GetUnitFromV3Int(c);
        if (target && target->playerID != unit->playerID) {
          if (target->unitView) target->unitView->ShowAttackMarker(true);
        } else if (view) {
          view->ShowCityAttackMarker(c, true);
        }
      }
    }
  }
  Log::Info("选择了单位: " + unit->UnitName());
  if (MatchEvents* ev = EventManager::Announce()) ev->selectionChanged.Raise({});
}

void UnitActionManager::ClearMoveAndAttackRangeDisplay() {
  PlayerController* controller = PlayerController::Instance();
  if (controller->operationState != OperationState::单位操作) return;
  if (view) view->ClearOverlay();
  GridMapManager* map = GridMapManager::Existing();
  for (const V3Int& c : canAttackTargets) {
    if (Unit* target = map ? map->GetUnitFromV3Int(c) : nullptr; target && target->unitView)
      target->unitView->ShowAttackMarker(false);
    if (view) view->ShowCityAttackMarker(c, false);
  }
  canAttackTargets.clear();
  currentMovableRange.clear();
}

void UnitActionManager::ClearSelection() {
  ClearMoveAndAttackRangeDisplay();
  if (selectedUnit) {
    selectedUnit->isSelected = false;
    if (selectedUnit->unitView) selectedUnit->unitView->ShowSelectMarker(false);
  }
  if (selectedTerritory) selectedTerritory = nullptr;
  else Log::Info(" TerritoryData 为空");
  if (view) view->HideSelectedCellMarker();
  selectedUnit = nullptr;
  PlayerController::Instance()->operationState = OperationState::默认;
  if (view) view->HideUnitOperationPanel();
  if (MatchEvents* ev = EventManager::Announce()) ev->selectionChanged.Raise({});
}

void UnitActionManager::ShowMoveRange(const std::vector<V3Int>& cells) {
  if (!view) return;  // headless: nothing to draw
  if (!view->HasMoveOverlay()) {
    Log::Error("移动范围的图层或标记缺失");
    return;
  }
  for (const V3Int& c : cells) view->SetMoveMarker(c);
}

std::vector<V3Int> UnitActionManager::GetMovableRange(Unit* unit) {
  BFSFindPath::ParentMap fresh;
  std::vector<V3Int> range = BFSFindPath::BFSCalculateMovableRange(unit, fresh);
  parentNodes = std::move(fresh);
  return range;
}

std::vector<V3Int> UnitActionManager::CalculatePathToTarget(V3Int cell) {
  if (!selectedUnit) return {};
  return BFSFindPath::PathFinder::CalculatePathToTarget(cell, parentNodes, selectedUnit->currentGridPos);
}

void UnitActionManager::DrawPath(const std::vector<V3Int>& path) {
  if (!view) return;
  std::vector<Vec3> points;
  if (!path.empty() && selectedUnit) {
    GridMapManager* map = GridMapManager::Instance();
    // Slightly above the map so the line is never hidden by tiles.
    auto lifted = [&](V3Int c) {
      Vec3 p = map->GetVector3(c);
      p.z = -0.1f;
      return p;
    };
    points.push_back(lifted(selectedUnit->currentGridPos));
    for (const V3Int& c : path) points.push_back(lifted(c));
  }
  view->SetPathLine(points);
}

void UnitActionManager::ClearPath() {
  if (view) view->SetPathLine({});
  currentPath.clear();
  if (MatchEvents* ev = EventManager::Announce()) ev->selectionChanged.Raise({});
}

std::vector<V3Int> UnitActionManager::GetPathTo(V3Int cell) {
  return BFSFindPath::PathFinder::GetPathTo(cell, parentNodes);
}

void UnitActionManager::BuildCityButtonClick() {
  if (!selectedUnit) return;
  UnitBuildCity(selectedUnit);
  OnActionCancle.Raise();
}

void UnitActionManager::OccupyButtonClick() {
  if (!selectedUnit || selectedUnit->isAttacked) return;
  selectedUnit->StartOccupy();
  OnActionCancle.Raise();
}

void UnitActionManager::DestroyButtonClick() {
  if (!selectedUnit || selectedUnit->isAttacked) return;
  selectedUnit->StartDestroy();
  OnActionCancle.Raise();
}

void UnitActionManager::DetailButtonClick() {
  if (selectedUnit && view) view->ShowUnitDetailPanel(*selectedUnit);
}

void UnitActionManager::UnitBuildCity(Unit* unit) {
  if (!unit || unit->IsDead()) return;
  PlayerActionManager* actions = PlayerActionManager::Instance();
  actions->targetVector3Int = unit->currentGridPos;
  // Founding a city consumes the pioneer; a founding that could not happen keeps it.
  if (actions->BuildCity(unit->playerID)) unit->UnitDie();
}

void UnitActionManager::OccupyTerritory(V3Int targetCityV3Int, V3Int territoryVector3Int) {
  GridMapManager* map = GridMapManager::Instance();
  City* city = map->GetBelongCityV3Int(targetCityV3Int);
  if (!city) return;
  TerritoryData* cell = map->GetTerritoryData(territoryVector3Int);
  // Only a neutral map cell can be taken; a cell already in a city would end up counted twice.
  if (!cell || cell->belongCity || cell->playerID != -1) {
    Log::Warning("格子" + territoryVector3Int.ToString() + "不是可开拓的中立领地");
    return;
  }
  city->AddTerritory(cell);
  Log::Info("玩家" + std::to_string(city->playerID) + "的" +
            (city->cityDataSO ? city->cityDataSO->cityName : std::string()) + "开拓中立领地" +
            (cell->territoryDataSO ? EnumName(cell->territoryDataSO->territoryType) : std::string()));
  if (MatchEvents* ev = EventManager::Announce()) ev->territoryGained.Raise({city->playerID, city, territoryVector3Int});
  EventManager::CallOccupyTerritoryEffectEvent(city->playerID, territoryVector3Int);
  MatchLinks::Score(city->playerID, kOccupyPoints, "通过开拓领土获得影响力：");
}

void UnitActionManager::BuildingDestroy(int targetPlayerID, V3Int territoryVector3Int) {
  GridMapManager* map = GridMapManager::Instance();
  TerritoryData* t = map->GetTerritoryData(territoryVector3Int);
  if (!t || !t->buildingSlot) return;
  const BuildingDataSO* kind = t->buildingSlot->buildingDataSO;
  t->RemoveBuildingProduceBonus(t->buildingSlot.get());
  EffectApplyAndRemoveMethod::RemoveBuildingEffects(targetPlayerID, t->buildingSlot.get());
  t->buildingSlot.reset();
  if (t->territoryDataSO) map->territoryTilemap.SetTile(territoryVector3Int, t->territoryDataSO->territoryTile);
  if (MatchEvents* ev = EventManager::Announce()) ev->buildingDestroyed.Raise({targetPlayerID, territoryVector3Int, kind});
}

void UnitActionManager::ForgetUnit(const Unit* unit) {
  if (selectedUnit != unit) return;
  ClearMoveAndAttackRangeDisplay();
  selectedUnit = nullptr;
  currentPath.clear();
  PlayerController::Instance()->operationState = OperationState::默认;
  if (view) view->HideUnitOperationPanel();
  if (MatchEvents* ev = EventManager::Announce()) ev->selectionChanged.Raise({});
}

}  // namespace tx
