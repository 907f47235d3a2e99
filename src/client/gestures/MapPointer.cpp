/*
 * Interprets a pointer release on the map by the current operation state and passes the result to
 * the match's operations. A short enough press goes from ReleaseAt to HandleMouseClick, which
 * reads the selection and selects, opens or closes a city's detail, attacks, moves or cancels. The
 * selection itself lives in the match; the only state kept here is the press time.
 */
#include "client/gestures/MapPointer.h"

#include <algorithm>

#include "core/log.h"
#include "game/board/TerritoryData.h"
#include "game/board/unit/Unit.h"
#include "game/board/unit/UnitMovement.h"
#include "game/manager/PlayerController.h"
#include "game/map/GridMapManager.h"
#include "game/match/Match.h"
#include "game/tool/AudioPathConst.h"
#include "game/tool/ISoundPlayer.h"

namespace tx::client {

MapPointer::ClickResult MapPointer::ReleaseAt(double now, V3Int cell) {
  // A press at 10.0 released at 10.3 lasts longer than 0.2 and returns an empty result, leaving
  // the selection as it was.
  if (now - pressTime_ > kClickTimeThreshold) return {};
  return HandleMouseClick(cell);
}

void MapPointer::HoverCell(V3Int cell) {
  if (match_.Board().CurrentSelection().state == OperationState::单位操作) match_.Operations().PreviewPath(cell);
}

void MapPointer::ClickDefault(V3Int cell) {
  PlayerOperations& ops = match_.Operations();
  // The old selection goes first, so a cell that cannot be selected leaves nothing selected and
  // plays no sound.
  ops.CancelSelection();
  if (!ops.SelectCell(cell)) return;
  const Unit* u = match_.Board().UnitAt(cell);
  // A unit still walking is not selected; the click then selects just its cell.
  if (u && !u->unitMovement->isMoving) {
    ops.SelectUnit(cell);
    SoundPlayer::Play(AudioPathConst::SFX_Select_0);
  } else {
    SoundPlayer::Play(AudioPathConst::SFX_Select_2);
  }
}

MapPointer::ClickResult MapPointer::HandleMouseClick(V3Int cell) {
  PlayerOperations& ops = match_.Operations();
  const Selection selection = match_.Board().CurrentSelection();
  ClickResult result;
  switch (selection.state) {
    case OperationState::默认:
      ClickDefault(cell);
      break;
    case OperationState::初步选择:
      // A second click on the same territory tries its city detail; a click elsewhere starts a new
      // selection.
      if (selection.cell && *selection.cell == cell && match_.Territory(cell)) {
        if (ops.OpenCityDetail(cell)) {
          if (view_) view_->CityDetailOpened(cell);
          SoundPlayer::Play(AudioPathConst::SFX_PullUp);
        } else {
          ops.CancelSelection();
          SoundPlayer::Play(AudioPathConst::SFX_Cancel_Select);
        }
      } else {
        ClickDefault(cell);
      }
      break;
    case OperationState::城市细览:
      // The clicked cell does not matter here: the click is used up by closing the detail.
      if (view_) view_->CityDetailClosed();
      ops.CloseCityDetail();
      break;
    case OperationState::单位操作: {
      const Unit* u = selection.unit;
      const int person = match_.ControlPlayerID();
      const auto has = [](const std::vector<V3Int>& cells, V3Int c) {
        return std::find(cells.begin(), cells.end(), c) != cells.end();
      };
      // Attack is tested before movement, so a cell in both lists is attacked.
      if (u && has(selection.attackTargets, cell)) {
        // Looked up before the attack, which may change what stands on the cell.
        const Unit* defender = match_.Board().UnitAt(cell);
        ops.Attack(person, u->currentGridPos, cell);
        ops.CancelSelection();
        SoundPlayer::Play(AudioPathConst::SFX_Cancel_Select);
        result.attacker = u;
        result.defender = defender;
        return result;
      }
      if (u && has(selection.movableRange, cell)) {
        // The hover over the cell has drawn this path before the click.
        ops.PreviewPath(cell);
        ops.Move(person, u->currentGridPos, cell, MoveStyle::Walk);
        Log::Info("单位移动到位置: " + cell.ToString());
        ops.CancelSelection();
        SoundPlayer::Play(AudioPathConst::SFX_Cancel_Select);
        result.walker = u;
        return result;
      }
      ops.CancelSelection();
      SoundPlayer::Play(AudioPathConst::SFX_Cancel_Select);
      break;
    }
  }
  // The pointers stay null here, telling the caller there is no strike or walk to wait for.
  return result;
}

}  // namespace tx::client
