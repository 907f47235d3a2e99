#include "game/manager/PlayerActionManager.h"

#include <algorithm>

#include "core/log.h"
#include "core/numbers.h"
#include "game/board/PlayerBoard.h"
#include "game/board/TerritoryData.h"
#include "game/board/building/Building.h"
#include "game/board/city/City.h"
#include "game/board/unit/IUnitView.h"
#include "game/board/unit/MatchLinks.h"
#include "game/board/unit/Unit.h"
#include "game/manager/EventManager.h"
#include "game/manager/MatchManager.h"
#include "game/map/GridMapManager.h"
#include "game/so/Enums.h"
#include "game/tool/AudioPathConst.h"
#include "game/tool/IBoardView.h"
#include "game/tool/ICityView.h"
#include "game/tool/IHUDView.h"
#include "game/tool/ISoundPlayer.h"

#include "game/tool/EffectApplyAndRemoveMethod.h"
#include "game/match/MatchEvents.h"

namespace tx {

namespace {
std::string TerrainName(const TerritoryData* t) {
  return t && t->territoryDataSO ? EnumName(t->territoryDataSO->territoryType) : std::string();
}
}  // namespace

int PlayerActionManager::pointerTargetID() const {
  GridMapManager* map = GridMapManager::Existing();
  TerritoryData* t = map ? map->GetTerritoryData(targetVector3Int) : nullptr;
  return t ? t->playerID : -1;
}

bool PlayerActionManager::BuildCity(int playerID) {
  GridMapManager* map = GridMapManager::Instance();
  PlayerBoard* board = MatchLinks::Board(playerID);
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
  board->currentBuildCityIndex += 1;

  City* city = SceneHub::Current().Add<City>();
  cell->city = city;
  GridMapManager::Instance()->NoteCellChanged();
  if (MatchManager* match = MatchManager::Instance(); match && match->boardView)
    city->cityView = match->boardView->CreateCityView(*city);
  if (board->cities.empty()) city->isCapital = true;
  city->Init(playerID, kind);
  cell->ApplyCityProduceBonus(city);
  city->InitCity(cell);
  if (kind) map->territoryTilemap.SetTile(targetVector3Int, kind->cityTile);
  board->cities.push_back(city);
  if (MatchEvents* ev = EventManager::Announce()) ev->cityFounded.Raise({city, playerID, targetVector3Int});
  MatchLinks::ShowPlayerInfo(playerID);
  Log::Info("玩家" + std::to_string(playerID) + "在领地" + TerrainName(cell) + "上修建城市：" +
            (kind ? kind->cityName : std::string()));
  MatchLinks::Score(playerID, kBuildCityPoints, "通过建造城市获得影响力：");
  return true;
}

void PlayerActionManager::BuildingOn(int playerID, const BuildingDataSO* buildingDataSO) {
  GridMapManager* map = GridMapManager::Instance();
  TerritoryData* cell = map->GetTerritoryData(targetVector3Int);
  if (!cell || !buildingDataSO) {
    Log::Error("无法在格子" + targetVector3Int.ToString() + "上修建建筑");
    return;
  }
  SoundPlayer::Play(AudioPathConst::SFX_Building_Build);
  cell->buildingSlot = std::make_unique<Building>();
  Building* building = cell->buildingSlot.get();
  building->Init(playerID, buildingDataSO, false);
  map->territoryTilemap.SetTile(targetVector3Int, buildingDataSO->buildingTile);
  cell->ApplyBuildingProduceBonus(building);
  EffectApplyAndRemoveMethod::ApplyBuildingEffects(playerID, building, buildingDataSO);
  if (MatchEvents* ev = EventManager::Announce()) ev->buildingBuilt.Raise({playerID, targetVector3Int, buildingDataSO});
  MatchLinks::Score(playerID, kBuildingPoints, "通过建造建筑获得影响力：");
  Log::Info("玩家" + std::to_string(playerID) + "在领地" + TerrainName(cell) + "上完成建筑" +
            buildingDataSO->buildingName);
}

Unit* PlayerActionManager::SummonUnit(int playerID, const UnitDataSO* unitDataSO, V3Int cellPos) {
  GridMapManager* map = GridMapManager::Instance();
  TerritoryData* cell = map->GetTerritoryData(cellPos);
  PlayerBoard* board = MatchLinks::Board(playerID);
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
  Unit* unit = SceneHub::Current().Add<Unit>();
  if (unitViewFactory) unit->unitView = unitViewFactory->CreateUnitView(*unit);
  unit->Init(playerID, unitDataSO, cellPos);
  unit->SetName(unitDataSO->unitName);
  cell->unit = unit;
  GridMapManager::Instance()->NoteUnitEnteredOrLeft(playerID);
  board->units.push_back(unit);
  if (MatchEvents* ev = EventManager::Announce()) ev->unitSummoned.Raise({unit, playerID, cellPos});
  EventManager::CallPlaceUnitEffectEvent(playerID, cellPos);
  if (board->isAI) {
    // The computer player's units are a third stronger, each increase cut toward zero.
    const int hpAdd = static_cast<int>(static_cast<double>(unit->unitAttr.maxHP) * 0.3);
    UnitAttr& a = unit->unitAttr;
    a.minAtk = SaturatingAdd(a.minAtk, static_cast<int64_t>(static_cast<double>(a.minAtk) * 0.3));
    a.maxAtk = SaturatingAdd(a.maxAtk, static_cast<int64_t>(static_cast<double>(a.maxAtk) * 0.3));
    a.maxHP = SaturatingAdd(a.maxHP, hpAdd);
    unit->currentHP = SaturatingAdd(unit->currentHP, hpAdd);
  }
  MatchLinks::Score(playerID, kSummonPoints, "通过召唤单位获得影响力：");
  MatchLinks::ShowPlayerInfo(playerID);
  return unit;
}

void PlayerActionManager::TransferCity(int targetPlayerID, V3Int cellPos) {
  GridMapManager* map = GridMapManager::Instance();
  City* city = map->GetCityV3Int(cellPos);
  PlayerBoard* newOwner = MatchLinks::Board(targetPlayerID);
  if (!city || !newOwner) return;
  const int previous = city->playerID;
  if (previous == targetPlayerID) return;
  if (PlayerBoard* old = MatchLinks::Board(previous)) {
    std::erase(old->cities, city);
    if (city->isCapital) {
      city->isCapital = false;
      if (!old->cities.empty()) old->cities.front()->isCapital = true;
      if (!old->cities.empty()) old->cities.front()->RefreshView();
    }
  }
  MatchLinks::CheckPlayerIsDead(previous);
  city->playerID = targetPlayerID;
  for (TerritoryData* t : city->territorys)
    if (t) t->playerID = targetPlayerID;
  if (newOwner->cities.empty()) city->isCapital = true;
  newOwner->cities.push_back(city);
  city->RefreshView();
  city->UpdateTerritoryBorder();
  if (MatchEvents* ev = EventManager::Announce()) ev->cityTaken.Raise({city, previous, targetPlayerID, cellPos});
  EventManager::CallConquerCityEffectEvent(targetPlayerID, cellPos);
  newOwner->conqueredCityV3Ints.insert(cellPos);
  EventManager::playerInfoChangedEvent.Raise(targetPlayerID);
  EventManager::playerInfoChangedEvent.Raise(previous);
}

PlayerActionManager::WorkerShift PlayerActionManager::ShiftWorker(int playerID, V3Int cellPos) {
  GridMapManager* map = GridMapManager::Instance();
  TerritoryData* cell = map->GetTerritoryData(cellPos);
  City* city = cell ? cell->belongCity : nullptr;
  if (!city) {
    Log::Warning("领地没有所属城市！");
    return WorkerShift::无所属城市;
  }
  if (city->playerID != playerID) return WorkerShift::无法分配;
  WorkerShift done;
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
  if (IHUDView* hud = MatchManager::HUD()) hud->UpdateResourceText(playerID);
  return done;
}

void PlayerActionManager::ClearTargetV3IntList() { targetVector3Ints.clear(); }

}  // namespace tx
