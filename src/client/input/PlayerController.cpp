/*
 * Turns presses and releases over the board into selections, orders, sounds and camera glides.
 * Tick finds the cell under the pointer, previews a path while a unit is selected, and passes a
 * short press that began on the map to HandleMouseClick. That method branches on the selection
 * state read from BoardReader and changes it through PlayerOperations, so no selection is kept
 * here. HandleDefault is the shared way to start a fresh selection.
 */
#include "client/input/PlayerController.h"

#include <algorithm>

#include "client/CameraController.h"
#include "client/input/MouseTool.h"
#include "client/screens/MatchContext.h"
#include "core/log.h"
#include "core/runtime.h"
#include "game/board/TerritoryData.h"
#include "game/board/city/City.h"
#include "game/board/unit/Unit.h"
#include "game/board/unit/UnitMovement.h"
#include "game/map/TileLayer.h"
#include "game/match/BoardReader.h"
#include "game/match/PlayerOperations.h"
#include "game/tool/AudioPathConst.h"
#include "platform/Input.h"

namespace tx::client {

namespace {

bool Contains(const std::vector<V3Int>& cells, V3Int cell) {
  return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

// A release this close after the threshold still counts (game time adds up frame by frame).
constexpr double kThresholdSlack = 1e-5;

}  // namespace

void PlayerController::Tick(const platform::Input& input, const platform::Camera& camera,
                            bool pointerOverUI) {
  using platform::PointerButton;
  // While the interface has the pointer, the frame ends before hovered_ changes, so HoveredCell
  // keeps the last map cell.
  if (pointerOverUI) {
    // A press that begins on the interface is never a click on the map, wherever it ends.
    if (input.ButtonDown(PointerButton::Left)) pressOnMap_ = false;
    return;
  }
  const V3Int cell = MouseTool::PointerCell(input, camera, context_.Board().Tiles());
  if (context_.Board().CurrentSelection().state == OperationState::单位操作) CheckMouseOverGrid(cell);
  hovered_ = cell;
  // The press is handled before the release, so both in one frame still make a click, with a held
  // time of 0.
  if (input.ButtonDown(PointerButton::Left)) {
    mouseDownTime = Clock().time;
    pressOnMap_ = true;
  }
  if (input.ButtonUp(PointerButton::Left)) {
    // With the default threshold of 0.2 s, a release after 0.200005 s is a click and one after
    // 0.201 s is not.
    const bool click =
        pressOnMap_ && Clock().time - mouseDownTime <= double(clickTimeThreshold) + kThresholdSlack;
    pressOnMap_ = false;
    if (click) HandleMouseClick(cell);
  }
}

void PlayerController::CheckMouseOverGrid(V3Int cell) { context_.Operations().PreviewPath(cell); }

void PlayerController::HandleDefault(V3Int cell) {
  PlayerOperations& ops = context_.Operations();
  ops.CancelSelection();
  // A cell that SelectCell refuses leaves the old selection cancelled and plays no sound.
  if (!ops.SelectCell(cell)) return;
  const Unit* unit = context_.Board().UnitAt(cell);
  // A dead or moving unit is not selected; only the cell is, with the other sound.
  if (unit && !unit->IsDead() && !(unit->unitMovement && unit->unitMovement->isMoving)) {
    ops.SelectUnit(cell);
    context_.PlaySound(AudioPathConst::SFX_Select_0);
  } else {
    context_.PlaySound(AudioPathConst::SFX_Select_2);
  }
}

void PlayerController::HandleMouseClick(V3Int cell) {
  const BoardReader& board = context_.Board();
  PlayerOperations& ops = context_.Operations();
  // Copied up front, since the operations below change the live selection.
  const Selection sel = board.CurrentSelection();
  const int person = board.ControlPlayerID();
  switch (sel.state) {
    case OperationState::默认:
      HandleDefault(cell);
      break;
    case OperationState::初步选择: {
      if (!sel.cell || *sel.cell != cell) {
        HandleDefault(cell);
        break;
      }
      const TerritoryData* here = board.Cell(cell);
      const City* city = here ? here->city : nullptr;
      // OpenCityDetail runs last, once the city, slot and owner checks have passed, and the camera
      // glides in only if it returns true.
      if (city && !here->buildingSlot && city->playerID == person && ops.OpenCityDetail(cell)) {
        context_.GlideCameraTo(board.CellCenter(cell), kDetailZoom, kGlideSeconds);
        context_.PlaySound(AudioPathConst::SFX_PullUp);
      } else {
        ops.CancelSelection();
        context_.PlaySound(AudioPathConst::SFX_Cancel_Select);
      }
      break;
    }
    case OperationState::城市细览: {
      ops.CloseCityDetail();
      CameraController& cam = context_.Camera();
      // Back out to the overview where the camera stands.
      cam.SmoothMoveTo({cam.camera.position.x, cam.camera.position.y, 0}, kOverviewZoom, kGlideSeconds);
      break;
    }
    case OperationState::单位操作: {
      const Unit* unit = sel.unit;
      // Only the acting person's own units take orders; anything else only ends the selection.
      const bool orders = unit && !unit->IsDead() && unit->playerID == person && context_.PersonActs();
      // Attack is tested first, so a cell in both lists is attacked, not walked to.
      if (orders && Contains(sel.attackTargets, cell)) {
        ops.Attack(person, unit->currentGridPos, cell);
      } else if (orders && Contains(sel.movableRange, cell)) {
        if (ops.Move(person, unit->currentGridPos, cell, MoveStyle::Walk))
          Log::Info("单位移动到位置: " + cell.ToString());
      }
      ops.CancelSelection();
      context_.PlaySound(AudioPathConst::SFX_Cancel_Select);
      break;
    }
  }
}

}  // namespace tx::client
