/*
 * Turns the JSON arguments of a scenario command into game objects. Each lookup reads its key from
 * the call and gives back a pointer, or null once the command cannot go on, so handlers test the
 * pointer and return. Unit kinds, buildings and cards share one template that takes the
 * DataManager list for an index and a finder for a name, while players and cells are looked up in
 * the match itself.
 */
#include "headless/ScenarioSupport.h"

#include "game/board/PlayerBoard.h"
#include "game/board/TerritoryData.h"
#include "headless/MatchHarness.h"
#include "game/manager/global/DataManager.h"
#include "game/map/GridMapManager.h"

namespace tx::headless {

bool RequireMatch(ScenarioCall& call) {
  if (call.session.started) return true;
  call.Fail("the match has not started (run startMatch first)");
  return false;
}

PlayerBoard* ArgPlayer(ScenarioCall& call, const char* key) {
  auto id = call.Int(key);
  // An empty id ends the lookup without a second reason; only an id that was read but matches no
  // board is reported here.
  if (!id) return nullptr;
  PlayerBoard* board = call.match().Player(*id);
  if (!board) call.Fail("no player " + std::to_string(*id));
  return board;
}

namespace {
// An asset named by its list index or its name.
template <class T, class Find>
const T* ByIndexOrName(ScenarioCall& call, const char* key, const std::vector<const T*>& list,
                       Find findByName, const char* what) {
  if (!call.Has(key)) {
    call.Fail(std::string("missing \"") + key + "\"");
    return nullptr;
  }
  const Json& v = call.command[key];
  if (v.is_number_integer()) {
    long long i = v.get<long long>();
    // The index is compared as a signed long long, so -1 is refused instead of wrapping to a huge
    // unsigned value. With three entries 2 picks the last and 3 fails.
    if (i >= 0 && i < static_cast<long long>(list.size())) return list[i];
    call.Fail(std::string("no ") + what + " at index " + std::to_string(i));
    return nullptr;
  }
  if (v.is_string()) {
    if (const T* found = findByName(v.get<std::string>())) return found;
    call.Fail(std::string("no ") + what + " named \"" + v.get<std::string>() + "\"");
    return nullptr;
  }
  call.Fail(std::string("\"") + key + "\" must be an index or a name");
  return nullptr;
}
}  // namespace

const UnitDataSO* ArgUnitKind(ScenarioCall& call, const char* key) {
  DataManager* dm = DataManager::Instance();
  return ByIndexOrName<UnitDataSO>(
      call, key, dm->unitDataSOs, [dm](const std::string& n) { return dm->FindUnitByName(n); },
      "unit kind");
}

const BuildingDataSO* ArgBuilding(ScenarioCall& call, const char* key) {
  DataManager* dm = DataManager::Instance();
  return ByIndexOrName<BuildingDataSO>(
      call, key, dm->buildingDataSOs,
      [dm](const std::string& n) { return dm->FindBuildingByName(n); }, "building");
}

const CardDataSO* ArgCard(ScenarioCall& call, const char* key) {
  DataManager* dm = DataManager::Instance();
  return ByIndexOrName<CardDataSO>(
      call, key, dm->cardDataSOs, [dm](const std::string& n) { return dm->FindCardByName(n); },
      "card");
}

TerritoryData* ArgCell(ScenarioCall& call, const char* key, V3Int& cell) {
  auto c = call.Cell(key);
  if (!c) return nullptr;
  // Written before the map lookup, so the caller's cell is also set when the lookup fails, and the
  // message can name it.
  cell = *c;
  TerritoryData* t = call.match().Map().GetTerritoryData(cell);
  if (!t) call.Fail("cell " + cell.ToString() + " is off the map");
  return t;
}

void AfterTurnChange(ScenarioCall& call) { call.match().RunDueRoutines(); }

}  // namespace tx::headless
