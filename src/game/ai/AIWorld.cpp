// The computer players' view of the match.
#include "game/ai/AIWorld.h"

#include <memory>

#include "game/ai/PlayerAIBehaviorTree.h"
#include "game/ai/UnitAI.h"
#include "game/board/PlayerBoard.h"
#include "game/board/TerritoryData.h"
#include "game/board/unit/Unit.h"
#include "game/manager/MatchManager.h"
#include "game/manager/TurnManager.h"
#include "game/map/GridMapManager.h"
#include "game/so/UnitDataSO.h"
#include "game/so/leader/LeaderBaseDataSO.h"

namespace tx {

// Gives the computer players read-only queries on the running match, reached through the global
// managers instead of a Match argument. Player and Territory fetch the basic objects; BlackBoard
// by id and UnitAt are built on them, so a missing manager travels up as null. The numeric and
// text queries fall back to 0, -1 or an empty string in the same way. AIOf is the exception to
// plain reading, since it may create the unit's AI object.
PlayerBoard* AIWorld::Player(int playerID) {
  MatchManager* match = MatchManager::Instance();
  return match ? match->GetBoard(playerID) : nullptr;
}

int AIWorld::PlayerCount() {
  MatchManager* match = MatchManager::Instance();
  return match ? int(match->playerBoards.size()) : 0;
}

AIBlackBoard* AIWorld::BlackBoard(const PlayerBoard* player) {
  return player && player->playerAIBehaviorTree ? player->playerAIBehaviorTree->blackboard : nullptr;
}

AIBlackBoard* AIWorld::BlackBoard(int playerID) { return BlackBoard(Player(playerID)); }

// Returns the unit's own AI object; the unit keeps ownership through its shared pointer, so
// callers hold a borrowed pointer.
UnitAI* AIWorld::AIOf(Unit* unit) {
  if (!unit) return nullptr;
  // A unit gets its unit AI the first time the computer player looks at it, so a unit created
  // during the turn can already take part in that turn's unit step.
  if (!unit->unitAI) unit->unitAI = std::make_shared<UnitAI>(unit);
  UnitAI* ai = unit->unitAI.get();
  // Runs on each look-up, not just after creation.
  ai->Activate();
  return ai;
}

TerritoryData* AIWorld::Territory(V3Int cell) {
  GridMapManager* map = GridMapManager::Existing();
  return map ? map->GetTerritoryData(cell) : nullptr;
}

Unit* AIWorld::UnitAt(V3Int cell) {
  TerritoryData* t = Territory(cell);
  return t ? t->unit : nullptr;
}

int AIWorld::CurrentRound() {
  TurnManager* turns = TurnManager::Instance();
  return turns ? turns->currentRound : 0;
}

// Pioneers are recognised by unit ID 0 in their data, not by name; a unit without data is no
// pioneer.
bool AIWorld::IsPioneer(const Unit* unit) { return unit && unit->unitDataSO && unit->unitDataSO->unitID == 0; }

std::string AIWorld::LeaderName(const PlayerBoard* player) {
  return player && player->leaderBaseDataSO ? player->leaderBaseDataSO->leaderName : std::string();
}

std::string AIWorld::UnitName(const Unit* unit) {
  return unit && unit->unitDataSO ? unit->unitDataSO->unitName : std::string();
}

int AIWorld::OwnerID(const Unit* unit) { return unit ? unit->playerID : -1; }

// The name includes the unit's present cell, so it changes when the unit moves.
std::string AIWorld::UnitObjectName(const Unit* unit) {
  if (!unit) return "未知单位";
  return UnitName(unit) + "(" + unit->currentGridPos.ToString() + ")";
}

}  // namespace tx
