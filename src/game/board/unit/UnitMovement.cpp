/*
 * Moves a unit on the board in one step and lets its picture follow, either by a jump or by timed
 * glides. MoveStepByStep replaces a running move, starts MoveRoutine and then marks the unit as
 * moved. MoveRoutine updates the cells before its first wait, so stopping it later halts only the
 * picture.
 */
#include "game/board/unit/UnitMovement.h"

#include <algorithm>

#include "core/log.h"
#include "core/runtime.h"
#include "game/board/TerritoryData.h"
#include "game/board/unit/Unit.h"
#include "game/map/GridMapManager.h"
#include "game/match/Match.h"
#include "game/tool/AudioPathConst.h"
#include "game/tool/ISoundPlayer.h"
#include "game/tool/SquareGridMethod.h"

namespace tx {

UnitMovement::~UnitMovement() { Stop(); }

// Clears the fields by hand because a stopped routine does not reach the lines at its end that
// would do so.
void UnitMovement::Stop() {
  Routines().StopAll(this);
  moveRoutine = {};
  isMoving = false;
}

void UnitMovement::SetPicturePosition(Vec3 position) { picturePosition = position; }

void UnitMovement::MoveStepByStep(const std::vector<V3Int>& path, bool isDirectlyMove) {
  // A new move replaces the one in progress; the board already holds its destination.
  if (moveRoutine) Routines().Stop(moveRoutine);
  moveRoutine = {};
  // A unit that died earlier in the turn has left the board and never walks back onto it.
  if (unit && unit->IsDead()) return;
  RoutineId id = Routines().Start(this, MoveRoutine(path, isDirectlyMove));
  // A jump has no waits and may be over when Start returns; storing its id then would leave
  // moveRoutine naming a finished move.
  if (Routines().IsRunning(id)) moveRoutine = id;
  if (!unit) return;
  // This total feeds the 冲击 bonus in the unit's attack.
  unit->currentTurnMoveDistance += static_cast<int>(path.size());
  unit->SetMoved(true);
  if (unit->isOccupied || unit->isDestroyed) unit->ResetOccupyOrDestroy();
}

// The path is taken by value so the routine owns it across its waits; the caller's vector may be
// gone by then.
Routine UnitMovement::MoveRoutine(std::vector<V3Int> path, bool isDirectlyMove) {
  if (path.empty() || !unit) {
    Log::Error("路径不能为空");
    co_return;
  }
  GridMapManager* map = unit->match ? &unit->match->Map() : nullptr;
  MatchEvents* events = unit->match ? &unit->match->Events() : nullptr;
  isMoving = true;
  const V3Int destination = path.back();
  const V3Int old = unit->currentGridPos;
  // The board changes at once; what follows is only the picture catching up.
  unit->currentGridPos = destination;
  if (map) {
    // Clears the old cell only if it still holds this unit, so another unit entered there is not
    // wiped.
    if (TerritoryData* from = map->GetTerritoryData(old); from && from->unit == unit) from->unit = nullptr;
    if (TerritoryData* to = map->GetTerritoryData(destination)) to->unit = unit;
    map->NoteUnitEnteredOrLeft(unit->playerID);
  }
  if (events) events->unitMoved.Raise({unit, old, destination, path, !isDirectlyMove});
  if (isDirectlyMove) {
    const int direction = SquareGridMethod::GetDirection(old, destination);
    if (events) events->unitFaced.Raise({unit, direction});
    if (map) SetPicturePosition(map->GetVector3(destination));
    isMoving = false;
    moveRoutine = {};
    co_return;
  }
  V3Int previous = old;
  for (size_t i = 0; i < path.size(); ++i) {
    const V3Int cell = path[i];
    SoundPlayer::Play(AudioPathConst::SFX_Unit_Move);
    const int direction = SquareGridMethod::GetDirection(previous, cell);
    if (events) events->unitStepped.Raise({unit, previous, cell, direction, kStepGlideSeconds, i + 1 == path.size()});
    // Without a map the glide targets the present position: the timing stays the same and the
    // picture stands still.
    co_await Glide(map ? map->GetVector3(cell) : picturePosition, kStepGlideSeconds);
    // No pause follows the last step, so 3 cells take three glides and two pauses, about 1 second.
    if (i + 1 < path.size()) co_await WaitForSeconds(kStepPauseSeconds);
    previous = cell;
  }
  isMoving = false;
  moveRoutine = {};
}

Routine UnitMovement::Glide(Vec3 target, double duration) {
  // Starts from wherever the picture is, so a walk that replaces another continues without a jump.
  const Vec3 start = picturePosition;
  double elapsed = 0;
  while (elapsed < duration) {
    elapsed += Clock().deltaTime;
    // Capped at 1 so a long frame cannot overshoot: with frames of 0.125 over 0.2 seconds, t is
    // 0.625 and then 1.
    const float t = static_cast<float>(std::min(1.0, elapsed / duration));
    SetPicturePosition(start + (target - start) * t);
    co_await WaitForEndOfFrame();
  }
  // Also covers a duration of 0, when the loop does not run.
  SetPicturePosition(target);
}

}  // namespace tx
