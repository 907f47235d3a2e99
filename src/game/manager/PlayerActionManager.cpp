/*
 * Carries out board changes and keeps the cell, the owner's lists and the listeners in step. Each
 * action first looks up what it needs and leaves early if something is missing, then links the new
 * object to its cell and owner, then raises events, and the actions that earn influence score near
 * the end. Founding and building work on targetVector3Int, which the caller must set beforehand,
 * while summoning, transfer and worker moves take their cell as an argument. Costs are not checked
 * here, and only summoning tests whether the cell is already taken.
 */
#include "game/manager/PlayerActionManager.h"

#include <algorithm>

#include "core/log.h"
#include "core/numbers.h"
#include "game/board/PlayerBoard.h"
#include "game/board/TerritoryData.h"
#include "game/board/building/Building.h"
#include "game/board/city/City.h"
#include "game/board/unit/Unit.h"
#include "game/manager/EventManager.h"
#include "game/manager/MatchManager.h"
#include "game/map/GridMapManager.h"
#include "game/match/Match.h"
#include "game/so/Enums.h"
#include "game/tool/AudioPathConst.h"
#include "game/tool/ISoundPlayer.h"

#include "game/effect/EffectApplyAndRemoveMethod.h"

namespace tx {

namespace {
// Gives an empty string for a missing cell or missing cell data, so log lines can use it without a
// check.
std::string TerrainName(const TerritoryData* t) {
  return t && t->territoryDataSO ? EnumName(t->territoryDataSO->territoryType) : std::string();
}
}  // namespace

int PlayerActionManager::pointerTargetID() const {
  TerritoryData* t = match_.Territory(targetVector3Int);
  return t ? t->playerID : -1;
}

bool PlayerActionManager::BuildCity(int playerID) {
  GridMapManager* map = &match_.Map();
  PlayerBoard* board = match_.Player(playerID);
  TerritoryData* cell = map->GetTerritoryData(targetVector3Int);
  if (!board || !cell) {
    Log::Error("无法在格子" + targetVector3Int.ToString() + "上修建城市");
    return false;
  }
  const LeaderBaseDataSO* leader = board->leaderBaseDataSO;
  // The leader's list of city kinds bounds how many cities the player can ever found.
  if (!leader || board->currentBuildCityIndex < 0 ||
      board->currentBuildCityIndex >= static_cast<int>(leader->cityDataSOs.size())) {
    Log::Warning("玩家" + std::to_string(playerID) + "没有可修建的城市了");
    return false;
  }
  SoundPlayer::Play(AudioPathConst::SFX_Building_Build);
  const CityDataSO* kind = &leader->cityDataSOs[board->currentBuildCityIndex];
  // The index only moves forward here, so losing a city does not give its kind back. With three
  // kinds the calls use indexes 0, 1 and 2, and a fourth is refused by the bound above.
  board->currentBuildCityIndex += 1;

  City* city = match_.GetScene().Add<City>();
  city->match = &match_;
  cell->city = city;
  map->NoteCellChanged();
  // Tested before the city joins the list below; after the push the list would never be empty and
  // no founded city would become the capital.
  if (board->cities.empty()) city->isCapital = true;
  city->Init(playerID, kind);
  cell->ApplyCityProduceBonus(city);
  city->InitCity(cell);
  if (kind) map->territoryTilemap.SetTile(targetVector3Int, kind->cityTile);
  board->cities.push_back(city);
  match_.Events().cityFounded.Raise({city, playerID, targetVector3Int});
  match_.Events().playerInfoChanged.Raise({playerID});
  Log::Info("玩家" + std::to_string(playerID) + "在领地" + TerrainName(cell) + "上修建城市：" +
            (kind ? kind->cityName : std::string()));
  // Scoring comes last because it can end the match on the spot, and by then the city is
  // registered and its listeners have run.
  match_.Score(playerID, kBuildCityPoints, "通过建造城市获得影响力：");
  return true;
}

void PlayerActionManager::BuildingOn(int playerID, const BuildingDataSO* buildingDataSO) {
  GridMapManager* map = &match_.Map();
  TerritoryData* cell = map->GetTerritoryData(targetVector3Int);
  if (!cell || !buildingDataSO) {
    Log::Error("无法在格子" + targetVector3Int.ToString() + "上修建建筑");
    return;
  }
  SoundPlayer::Play(AudioPathConst::SFX_Building_Build);
  // The cell owns its building. Assigning the slot destroys whatever building was there, so
  // pointers to the old one must not be kept; the raw pointer below is only borrowed.
  cell->buildingSlot = std::make_unique<Building>();
  Building* building = cell->buildingSlot.get();
  building->Init(playerID, buildingDataSO, false);
  map->territoryTilemap.SetTile(targetVector3Int, buildingDataSO->buildingTile);
  cell->ApplyBuildingProduceBonus(building);
  EffectApplyAndRemoveMethod::ApplyBuildingEffects(match_, playerID, building, buildingDataSO);
  match_.Events().buildingBuilt.Raise({playerID, targetVector3Int, buildingDataSO});
  match_.Score(playerID, kBuildingPoints, "通过建造建筑获得影响力：");
  Log::Info("玩家" + std::to_string(playerID) + "在领地" + TerrainName(cell) + "上完成建筑" +
            buildingDataSO->buildingName);
}

Unit* PlayerActionManager::SummonUnit(int playerID, const UnitDataSO* unitDataSO, V3Int cellPos) {
  GridMapManager* map = &match_.Map();
  TerritoryData* cell = map->GetTerritoryData(cellPos);
  PlayerBoard* board = match_.Player(playerID);
  if (!cell || !unitDataSO || !board) {
    Log::Error("无法在格子" + cellPos.ToString() + "上召唤单位");
    return nullptr;
  }
  // A cell holds one unit: a newcomer on an occupied cell would leave the one standing there
  // on its owner's list but off the board.
  if (cell->unit) {
    Log::Error("格子" + cellPos.ToString() + "上已有单位，无法召唤");
    return nullptr;
  }
  SoundPlayer::Play(AudioPathConst::SFX_Unit_Place);
  Unit* unit = match_.GetScene().Add<Unit>();
  unit->match = &match_;
  unit->Init(playerID, unitDataSO, cellPos);
  unit->SetName(unitDataSO->unitName);
  // The cell, the map's note and the owner's list are all updated before the events below, so
  // listeners find the unit already standing on the board.
  cell->unit = unit;
  map->NoteUnitEnteredOrLeft(playerID);
  board->units.push_back(unit);
  // Every unit carries its unit AI from the start (a person's too).
  match_.GiveUnitAI(*unit);
  match_.Events().unitSummoned.Raise({unit, playerID, cellPos});
  match_.Hub().CallPlaceUnitEffectEvent(playerID, cellPos);
  if (board->isAI) {
    // The computer player's units are a third stronger, each increase cut toward zero.
    const int hpAdd = static_cast<int>(static_cast<double>(unit->unitAttr.maxHP) * 0.3);
    UnitAttr& a = unit->unitAttr;
    a.minAtk = SaturatingAdd(a.minAtk, static_cast<int64_t>(static_cast<double>(a.minAtk) * 0.3));
    a.maxAtk = SaturatingAdd(a.maxAtk, static_cast<int64_t>(static_cast<double>(a.maxAtk) * 0.3));
    a.maxHP = SaturatingAdd(a.maxHP, hpAdd);
    unit->currentHP = SaturatingAdd(unit->currentHP, hpAdd);
  }
  match_.Score(playerID, kSummonPoints, "通过召唤单位获得影响力：");
  match_.Events().playerInfoChanged.Raise({playerID});
  return unit;
}

// Moves a city between owners in a fixed order: out of the old list, capital passed on, defeat
// checked, then the new owner set on the city and its territories. A missing city or new owner, or
// a transfer to the present owner, changes nothing. A previous owner without a board is allowed,
// and the steps on the old list are then skipped.
void PlayerActionManager::TransferCity(int targetPlayerID, V3Int cellPos) {
  City* city = match_.Map().GetCityV3Int(cellPos);
  PlayerBoard* newOwner = match_.Player(targetPlayerID);
  if (!city || !newOwner) return;
  const int previous = city->playerID;
  if (previous == targetPlayerID) return;
  if (PlayerBoard* old = match_.Player(previous)) {
    std::erase(old->cities, city);
    if (city->isCapital) {
      city->isCapital = false;
      // The capital passes to the city longest on the old owner's list, so a player who still has
      // cities keeps one.
      if (!old->cities.empty()) old->cities.front()->isCapital = true;
      if (!old->cities.empty()) old->cities.front()->RefreshView();
    }
  }
  // Must follow the erase above, since defeat is judged by an empty city list. While the defeat is
  // announced the city still carries the old owner's id.
  match_.Players().CheckPlayerIsDead(previous);
  city->playerID = targetPlayerID;
  for (TerritoryData* t : city->territorys)
    if (t) t->playerID = targetPlayerID;
  if (newOwner->cities.empty()) city->isCapital = true;
  newOwner->cities.push_back(city);
  city->RefreshView();
  city->UpdateTerritoryBorder();
  match_.Events().cityTaken.Raise({city, previous, targetPlayerID, cellPos});
  match_.Hub().CallConquerCityEffectEvent(targetPlayerID, cellPos);
  // Added after the conquest effects have run, so an effect that looks at this set during the
  // event sees only what earlier conquests put there.
  newOwner->conqueredCityV3Ints.insert(cellPos);
  match_.Hub().playerInfoChangedEvent.Raise(targetPlayerID);
  match_.Hub().playerInfoChangedEvent.Raise(previous);
}

PlayerActionManager::WorkerShift PlayerActionManager::ShiftWorker(int playerID, V3Int cellPos) {
  TerritoryData* cell = match_.Territory(cellPos);
  City* city = cell ? cell->belongCity : nullptr;
  if (!city) {
    Log::Warning("领地没有所属城市！");
    return WorkerShift::无所属城市;
  }
  if (city->playerID != playerID) return WorkerShift::无法分配;
  WorkerShift done;
  // Sending out has priority over taking back, and the sum of free and working people stays the
  // same. With 2 free, nobody on the cell and room for 2, two presses send both out, the third
  // brings one back and the fourth sends that one out again.
  if (city->freePeopleNum > 0 && cell->people < cell->peopleMax) {
    --city->freePeopleNum;
    ++cell->people;
    done = WorkerShift::派出;
  } else if (cell->people <= 0) {
    Log::Info("无法进行人口分配：既没有空闲人口，也无法取回工人");
    return WorkerShift::无法分配;
  } else {
    --cell->people;
    ++city->freePeopleNum;
    done = WorkerShift::收回;
  }
  city->RefreshResources();
  match_.Events().playerResourcesChanged.Raise({playerID});
  return done;
}

void PlayerActionManager::ClearTargetV3IntList() { targetVector3Ints.clear(); }

}  // namespace tx
