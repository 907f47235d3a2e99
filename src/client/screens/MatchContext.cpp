/*
 * Answers questions about the board by looking up the game's managers on each call, and stores no
 * board state itself. Where the match, turn or map manager is absent, the methods that need it
 * fall back to an empty, null, false or fixed value instead of failing.
 */
#include "client/screens/MatchContext.h"

#include "game/board/PlayerBoard.h"
#include "game/board/TerritoryData.h"
#include "game/headless/MatchHarness.h"
#include "game/manager/MatchManager.h"
#include "game/manager/TurnManager.h"
#include "game/manager/global/GameManager.h"
#include "game/map/GridMapManager.h"

namespace tx::client {

const std::vector<PlayerBoard*>& BoardReader::Players() const {
  // Static because a reference is returned: the empty list must outlive the call.
  static const std::vector<PlayerBoard*> none;
  MatchManager* mm = MatchManager::Instance();
  return mm ? mm->playerBoards : none;
}

const PlayerBoard* BoardReader::Player(int playerID) const {
  MatchManager* mm = MatchManager::Instance();
  return mm ? mm->GetBoard(playerID) : nullptr;
}

int BoardReader::PlayerCount() const { return int(Players().size()); }

int BoardReader::CurrentTurnPlayerID() const {
  TurnManager* tm = TurnManager::Instance();
  return tm ? tm->currentTurnPlayerID : -1;
}

int BoardReader::Round() const {
  TurnManager* tm = TurnManager::Instance();
  return tm ? tm->currentRound : 0;
}

int BoardReader::VictoryInfluence() const { return GameManager::Instance()->victoryInfluence; }

bool BoardReader::IsGameOver() const {
  MatchManager* mm = MatchManager::Instance();
  return mm && mm->isGameOver;
}

bool BoardReader::IsSetUp() const {
  MatchManager* mm = MatchManager::Instance();
  return mm && mm->isSetUp;
}

const TerritoryData* BoardReader::Cell(V3Int cell) const {
  GridMapManager* map = GridMapManager::Existing();
  return map ? map->GetTerritoryData(cell) : nullptr;
}

const MapData* BoardReader::Map() const {
  GridMapManager* map = GridMapManager::Existing();
  // Points into the map manager, so it must not be kept beyond that manager's life.
  return map ? &map->currentMapData : nullptr;
}

Vec3 BoardReader::CellCenter(V3Int cell) const {
  GridMapManager* map = GridMapManager::Existing();
  if (map) return map->GetVector3(cell);
  // Without a map the centre is computed from the isometric layout: cell (2, 1) gives x = 1 * 0.5
  // = 0.5 and y = 3 * 0.25 + 0.25 = 1.
  return {(cell.x - cell.y) * 0.5f, (cell.x + cell.y) * 0.25f + 0.25f, 0};
}

// The state is written out as text and parsed again, so the caller gets a separate snapshot.
Json BoardReader::Dump() const { return Json::parse(headless::DumpState().dump()); }

}  // namespace tx::client
