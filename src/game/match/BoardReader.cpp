/*
 * Answers the views' questions about a match by forwarding each one to the manager that holds the
 * state, keeping no copy of its own. Most player queries go through Player and most cell queries
 * through Cell, and the methods built on these two turn a null result into a neutral answer such
 * as null, false or an empty list. CurrentSelection is the one that gathers its answer from
 * several managers.
 */
#include "game/match/BoardReader.h"

#include "game/board/PlayerBoard.h"
#include "game/board/TerritoryData.h"
#include "game/board/city/City.h"
#include "game/board/unit/Unit.h"
#include "game/card/HandCard.h"
#include "game/manager/CardPoolManager.h"
#include "game/manager/MatchManager.h"
#include "game/manager/PlayerController.h"
#include "game/manager/SkillTreeManager.h"
#include "game/manager/TurnManager.h"
#include "game/manager/UnitActionManager.h"
#include "game/map/GridMapManager.h"
#include "game/match/Match.h"
#include "game/so/leader/LeaderBaseDataSO.h"
#include "game/so/leader/LeaderSkillSO.h"

namespace tx {

namespace {
// The card getters return references, so an unknown player needs a vector that outlives the call.
// This one shared static is never filled.
const std::vector<const CardDataSO*>& NoCards() {
  static const std::vector<const CardDataSO*> none;
  return none;
}
}  // namespace

bool BoardReader::IsSetUp() const { return match_.IsSetUp(); }
bool BoardReader::IsOver() const { return match_.IsOver(); }
std::string BoardReader::EndReason() const { return match_.Players().EndReason(); }
int BoardReader::CurrentRound() const { return match_.Turns().currentRound; }
int BoardReader::CurrentTurnPlayerID() const { return match_.Turns().currentTurnPlayerID; }
int BoardReader::ControlPlayerID() const { return match_.ControlPlayerID(); }
int BoardReader::VictoryInfluence() const { return match_.VictoryInfluence(); }
std::vector<int> BoardReader::InfluenceRanking() const { return match_.Players().influenceSort(); }

int BoardReader::PlayerCount() const { return int(match_.Players().playerBoards.size()); }
const PlayerBoard* BoardReader::Player(int playerID) const { return match_.Players().GetBoard(playerID); }

// The first city flagged as capital wins, then the front unit's position. The result (0,0,0) can
// also be a real cell, so it doesn't prove that the player has no capital or units.
V3Int BoardReader::CapitalCell(int playerID) const {
  // Worked out here rather than by the map's look-up, which writes log lines when it finds none.
  const PlayerBoard* board = Player(playerID);
  if (!board) return {0, 0, 0};
  for (const City* c : board->cities)
    if (c->isCapital) return c->currentV3Int;
  if (!board->units.empty()) return board->units.front()->currentGridPos;
  return {0, 0, 0};
}

const MapData& BoardReader::Map() const { return match_.Map().currentMapData; }
const TerritoryTable& BoardReader::Cells() const { return match_.Map().currentTerritoryDatas; }
const TerritoryData* BoardReader::Cell(V3Int cell) const { return match_.Map().GetTerritoryData(cell); }

// Reads the city standing on this very cell. BelongCity reads the city that owns the cell, so a
// cell inside a city's territory but away from its centre can give null here and a city there.
const City* BoardReader::CityAt(V3Int cell) const {
  const TerritoryData* t = Cell(cell);
  return t ? t->city : nullptr;
}

const City* BoardReader::BelongCity(V3Int cell) const {
  const TerritoryData* t = Cell(cell);
  return t ? t->belongCity : nullptr;
}

const Unit* BoardReader::UnitAt(V3Int cell) const {
  const TerritoryData* t = Cell(cell);
  return t ? t->unit : nullptr;
}

const TileLayer& BoardReader::Tiles() const { return match_.Map().territoryTilemap; }
Vec3 BoardReader::CellCenter(V3Int cell) const { return match_.Map().GetVector3(cell); }

const CardPoolConfig& BoardReader::CardPools() const { return match_.Cards().cardPool; }

// Returns the board's own list rather than a copy, so a caller holding the reference sees later
// changes to the hand and must not keep it beyond the board's life. RollRow and ResidentCards work
// the same way.
const std::vector<const CardDataSO*>& BoardReader::Hand(int playerID) const {
  const PlayerBoard* b = Player(playerID);
  return b ? b->handCards : NoCards();
}

const std::vector<const CardDataSO*>& BoardReader::RollRow(int playerID) const {
  const PlayerBoard* b = Player(playerID);
  return b ? b->rollCards : NoCards();
}

const std::vector<const CardDataSO*>& BoardReader::ResidentCards(int playerID) const {
  const PlayerBoard* b = Player(playerID);
  return b ? b->permanentCards : NoCards();
}

bool BoardReader::HandCardFromRoll(int playerID, int handIndex) const {
  const HandCard* card = match_.Cards().FindHandCard(playerID, handIndex);
  // A card that isn't found reads as not from a roll, so false alone doesn't show that the index
  // is valid.
  return card && card->isRollCard;
}

const LeaderSkillSO* BoardReader::SkillTree(int playerID) const {
  const PlayerBoard* b = Player(playerID);
  // Both the board and its leader data are checked before the skill tree is read, so a player
  // without a leader gets null.
  return b && b->leaderBaseDataSO ? b->leaderBaseDataSO->leaderSkillSO : nullptr;
}

const SkillNodeData* BoardReader::SkillNode(int playerID, int nodeID) const {
  return match_.Skills().FindNode(playerID, nodeID);
}

bool BoardReader::IsSkillUnlocked(int playerID, int nodeID) const {
  const PlayerBoard* b = Player(playerID);
  return b && b->unlockedSkillIDs.count(nodeID) > 0;
}

// Builds a fresh Selection on each call from the controller's operation state, the unit action
// manager's picks and the map. A view should ask again after the selection changes instead of
// keeping an old result.
Selection BoardReader::CurrentSelection() const {
  Selection s;
  s.state = match_.Controller().operationState;
  const UnitActionManager& actions = match_.UnitActions();
  // The manager holds the selected territory as a pointer, so the map is asked for its cell. With
  // no territory selected, s.cell keeps its default.
  if (actions.selectedTerritory) s.cell = match_.Map().GetVector3Int(actions.selectedTerritory);
  s.unit = actions.selectedUnit;
  // The city is passed on only in the city detail state. In other states s.city keeps its default
  // even if the manager still holds a selected city, so views don't take a leftover pick for a
  // current one.
  if (s.state == OperationState::城市细览) s.city = actions.selectedCity;
  s.movableRange = actions.currentMovableRange;
  s.attackTargets = actions.canAttackTargets;
  s.path = actions.currentPath;
  return s;
}

}  // namespace tx
