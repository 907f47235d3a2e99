// Argument helpers every scenario command uses: players, unit kinds, buildings, cards and cells
// named by index or name, each failing the command with a clear reason.
#pragma once
#include <string>

#include "headless/scenario_commands.h"

namespace tx {
class PlayerBoard;
class TerritoryData;
class City;
struct UnitDataSO;
struct BuildingDataSO;
struct CardDataSO;
}  // namespace tx

namespace tx::headless {

// True once startMatch ran; otherwise fails the command.
bool RequireMatch(ScenarioCall& call);
PlayerBoard* ArgPlayer(ScenarioCall& call, const char* key = "player");
const UnitDataSO* ArgUnitKind(ScenarioCall& call, const char* key = "unit");
const BuildingDataSO* ArgBuilding(ScenarioCall& call, const char* key = "building");
const CardDataSO* ArgCard(ScenarioCall& call, const char* key = "card");
// The territory of a cell on the map; fails when the cell is malformed or off the map.
TerritoryData* ArgCell(ScenarioCall& call, const char* key, V3Int& cell);
// After a turn changes: the routines due now run (a computer player's decisions among them).
void AfterTurnChange(ScenarioCall& call);

}  // namespace tx::headless
