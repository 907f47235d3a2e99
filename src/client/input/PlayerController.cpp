#include "client/input/PlayerController.h"

#include <algorithm>

#include "client/CameraController.h"
#include "client/board_view/BoardViewManager.h"
#include "client/board_view/CityView.h"
#include "client/input/MouseTool.h"
#include "client/screens/MatchContext.h"
#include "core/log.h"
#include "core/runtime.h"
#include "game/board/TerritoryData.h"
#include "game/board/city/City.h"
#include "game/board/unit/MatchLinks.h"
#include "game/board/unit/Unit.h"
#include "game/board/unit/UnitMovement.h"
#include "game/manager/PlayerController.h"
#include "game/manager/UnitActionManager.h"
#include "game/map/GridMapManager.h"
#include "game/tool/AudioPathConst.h"
#include "platform/Input.h"

namespace tx::client {

namespace {

bool Contains(const std::vector<V3Int>& cells, V3Int cell) {
  return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

// A release this close after the threshold still counts: the press time is a float.
constexpr double kThresholdSlack = 1e-5;

}  // namespace

tx::PlayerController& PlayerController::State() { return *tx::PlayerController::Instance(); }

bool PlayerController::PersonActs() const {
  return MatchLinks::CurrentTurnPlayerID() == State().currentControlPlayerID &&
         !MatchLinks::IsAI(State().currentControlPlayerID) && !context_.Board().IsGameOver();
}

void PlayerController::Tick(const platform::Input& input, const platform::Camera& camera,
                            bool pointerOverUI) {
  using platform::PointerButton;
  if (pointerOverUI) {
    // A press that begins on the interface is never a click on the map, wherever it ends.
    if (input.ButtonDown(PointerButton::Left)) pressOnMap_ = false;
    return;
  }
  tx::PlayerController& st = State();
  const V3Int cell = MouseTool::PointerCell(input, camera);
  if (st.operationState == OperationState::单位操作) CheckMouseOverGrid(cell);
  hovered_ = cell;
  if (input.ButtonDown(PointerButton::Left)) {
    pressTime_ = Clock().time;
    st.mouseDownTime = float(pressTime_);
    pressOnMap_ = true;
  }
  if (input.ButtonUp(PointerButton::Left)) {
    const bool click =
        pressOnMap_ && Clock().time - pressTime_ <= double(st.clickTimeThreshold) + kThresholdSlack;
    pressOnMap_ = false;
    if (click) HandleMouseClick(cell);
  }
}

void PlayerController::CheckMouseOverGrid(V3Int cell) {
  UnitActionManager* actions = UnitActionManager::Existing();
  if (!actions || !actions->selectedUnit) return;
  const bool inRange = Contains(actions->currentMovableRange, cell);
  if (inRange && (actions->currentPath.empty() || actions->currentPath.back() != cell)) {
    actions->currentPath = actions->CalculatePathToTarget(cell);
    actions->DrawPath(actions->currentPath);
  } else if (!inRange && !actions->currentPath.empty()) {
    actions->ClearPath();
  }
}

void PlayerController::HandleDefault(V3Int cell) {
  UnitActionManager* actions = UnitActionManager::Instance();
  actions->OnActionCancle.Raise();
  GridMapManager* map = GridMapManager::Instance();
  if (!map->territoryTilemap.HasTile(cell)) return;
  State().operationState = OperationState::初步选择;
  actions->SelectTerritory(cell);
  Unit* unit = map->GetUnitFromV3Int(cell);
  if (unit && !unit->IsDead() && !(unit->unitMovement && unit->unitMovement->isMoving)) {
    actions->SelectUnit(unit);
    context_.PlaySound(AudioPathConst::SFX_Select_0);
  } else {
    context_.PlaySound(AudioPathConst::SFX_Select_2);
  }
}

void PlayerController::HandleMouseClick(V3Int cell) {
  tx::PlayerController& st = State();
  UnitActionManager* actions = UnitActionManager::Instance();
  GridMapManager* map = GridMapManager::Instance();
  switch (st.operationState) {
    case OperationState::默认:
      HandleDefault(cell);
      break;
    case OperationState::初步选择: {
      TerritoryData* here = map->GetTerritoryData(cell);
      if (!here || here != actions->selectedTerritory) {
        HandleDefault(cell);
        break;
      }
      City* city = here->city;
      if (city && !here->buildingSlot && city->playerID == st.currentControlPlayerID) {
        st.operationState = OperationState::城市细览;
        if (CityView* view = context_.BoardViews().FindCityView(city)) view->CityDetailShow();
        context_.Camera().SmoothMoveTo(map->GetVector3(cell), kDetailZoom, kGlideSeconds);
        context_.PlaySound(AudioPathConst::SFX_PullUp);
      } else {
        actions->OnActionCancle.Raise();
        context_.PlaySound(AudioPathConst::SFX_Cancel_Select);
      }
      break;
    }
    case OperationState::城市细览: {
      if (City* city = actions->selectedCity)
        if (CityView* view = context_.BoardViews().FindCityView(city)) view->CityDetailHide();
      CameraController& cam = context_.Camera();
      cam.SmoothMoveTo({cam.camera.position.x, cam.camera.position.y, 0}, kOverviewZoom, kGlideSeconds);
      actions->OnActionCancle.Raise();
      break;
    }
    case OperationState::单位操作: {
      Unit* unit = actions->selectedUnit;
      // Only the acting person's own units take orders; anything else only ends the selection.
      const bool orders = unit && !unit->IsDead() && unit->playerID == st.currentControlPlayerID &&
                          PersonActs();
      if (orders && Contains(actions->canAttackTargets, cell)) {
        unit->Attack(cell);
      } else if (orders && Contains(actions->currentMovableRange, cell)) {
        if (actions->currentPath.empty() || actions->currentPath.back() != cell)
          actions->currentPath = actions->CalculatePathToTarget(cell);
        if (!actions->currentPath.empty()) {
          unit->unitMovement->MoveStepByStep(actions->currentPath, false);
          Log::Info("单位移动到位置: " + cell.ToString());
        }
      }
      actions->OnActionCancle.Raise();
      context_.PlaySound(AudioPathConst::SFX_Cancel_Select);
      break;
    }
  }
}

}  // namespace tx::client
