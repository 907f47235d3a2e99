/*
 * Sets up matches between computer players and turns match state into JSON. StartComputerMatch
 * fills the shared GameManager, builds the Match from it and hands it to StartMatch; LoadGameData
 * has to have succeeded before that. DumpState nests the smaller dumps: players contain their
 * cards, effects, cities and units, while the map's cells follow in a list of their own. Functions
 * registered in DumpHooks run at the end of the city, unit, player and state dumps, inner ones
 * before outer ones. MatchResult is separate from the dump and summarises the standings.
 */
#include "headless/MatchHarness.h"

#include <cmath>

#include "core/runtime.h"
#include "core/scene.h"
#include "game/board/PlayerBoard.h"
#include "game/board/TerritoryData.h"
#include "game/board/city/City.h"
#include "game/board/unit/Unit.h"
#include "game/manager/CardPoolManager.h"
#include "game/manager/MatchManager.h"
#include "game/manager/TurnManager.h"
#include "game/manager/global/DataManager.h"
#include "game/manager/global/GameManager.h"
#include "game/map/GridMapManager.h"
#include "game/manager/global/DataLoader.h"

namespace tx::headless {

// One registry for the whole process, created on the first call, so hooks can be registered during
// the static initialisation of other source files without depending on its order.
DumpHooks& DumpHooks::Get() {
  static DumpHooks hooks;
  return hooks;
}

void StartMatch(Match& match) {
  match.Start();
  match.RunDueRoutines();
}

std::unique_ptr<Match> StartComputerMatch(const MapData& map, int players, int victory, int lastRound,
                                          Match::Options options) {
  GameManager* gm = GameManager::Instance();
  // GameManager is a shared instance, so it is reset before the new settings go in, and they must
  // all be in place before the Match is constructed from it below.
  gm->ResetGameManager();
  for (int i = 0; i < players; ++i) {
    GameManager::PlayerConfig config;
    config.isAI = true;
    gm->playerConfigs.push_back(config);
  }
  gm->mapData = map;
  gm->victoryInfluence = victory;
  gm->gameMode = GameManager::GameMode::自定义游戏;
  options.startRound = 1;
  options.lastRound = lastRound;
  options.continueWithoutPerson = true;
  auto match = std::make_unique<Match>(*gm, options);
  StartMatch(*match);
  return match;
}

bool LoadGameData(std::string* error) {
  return DataLoader::LoadAll(*DataManager::Instance(), error);
}

// The z part is dropped: the cell (3, 5, 0) becomes [3, 5].
OrderedJson CellJson(V3Int cell) { return OrderedJson::array({cell.x, cell.y}); }

OrderedJson DumpCard(const CardDataSO* card) {
  OrderedJson j;
  // A null card gives an empty value, and DumpCardList still pushes it, so positions in the dumped
  // list match those in the source list.
  if (!card) return j;
  j["cardID"] = card->cardID;
  j["cardName"] = card->cardName;
  j["costMoney"] = card->costMoney;
  j["cardTier"] = EnumName(card->cardTier);
  return j;
}

OrderedJson DumpCardList(const std::vector<const CardDataSO*>& cards) {
  OrderedJson a = OrderedJson::array();
  for (const auto* c : cards) a.push_back(DumpCard(c));
  return a;
}

OrderedJson DumpEffects(const std::vector<EffectPtr>& effects) {
  OrderedJson a = OrderedJson::array();
  for (const auto& e : effects) {
    // Unlike null cards, null effects leave no entry, so an index in the dump may differ from the
    // index in the source list.
    if (!e) continue;
    OrderedJson j;
    j["effectName"] = e->effectName;
    j["durationRound"] = e->durationRound;
    a.push_back(j);
  }
  return a;
}

OrderedJson DumpCity(const City& c) {
  OrderedJson j;
  j["cityName"] = c.cityDataSO ? c.cityDataSO->cityName : "";
  j["currentV3Int"] = CellJson(c.currentV3Int);
  j["isCapital"] = c.isCapital;
  j["currentHP"] = c.currentHP;
  j["freePeopleNum"] = c.freePeopleNum;
  j["peopleNum"] = c.peopleNum();
  j["foodNum"] = c.foodNum;
  j["productionNum"] = c.productionNum;
  j["stabilityNum"] = c.stabilityNum;
  j["stabilityMax"] = c.stabilityMax;
  j["foodNet"] = c.foodNet();
  OrderedJson cells = OrderedJson::array();
  // Without a match the cells cannot be looked up; the default V3Int is then written for each
  // territory, which keeps the count right.
  for (const TerritoryData* t : c.territorys)
    cells.push_back(CellJson(c.match ? c.match->Map().GetVector3Int(t) : V3Int()));
  j["territorys"] = cells;
  // Runs last, so a hook sees the finished city fields and can add to or replace them. The unit,
  // player and state hooks are placed the same way.
  for (auto& hook : DumpHooks::Get().city) hook(j, c);
  return j;
}

OrderedJson DumpUnit(const Unit& u) {
  OrderedJson j;
  j["unitName"] = u.unitDataSO ? u.unitDataSO->unitName : "";
  j["unitID"] = u.unitDataSO ? u.unitDataSO->unitID : -1;
  j["currentGridPos"] = CellJson(u.currentGridPos);
  OrderedJson attr;
  attr["minAtk"] = u.unitAttr.minAtk;
  attr["maxAtk"] = u.unitAttr.maxAtk;
  attr["atkRange"] = u.unitAttr.atkRange;
  attr["maxHP"] = u.unitAttr.maxHP;
  attr["moveDist"] = u.unitAttr.moveDist;
  j["unitAttr"] = attr;
  j["currentHP"] = u.currentHP;
  j["isMoved"] = u.isMoved;
  j["isAttacked"] = u.isAttacked;
  j["isOccupied"] = u.isOccupied;
  j["isDestroyed"] = u.isDestroyed;
  j["roundCountDown"] = u.roundCountDown;
  j["unitDisengageCountDown"] = u.unitDisengageCountDown;
  j["currentTurnMoveDistance"] = u.currentTurnMoveDistance;
  OrderedJson badges = OrderedJson::array();
  for (const auto& b : u.equippedBadges) {
    OrderedJson bj;
    bj["badgeName"] = b.badgeName;
    bj["tier"] = EnumName(b.tier);
    badges.push_back(bj);
  }
  j["equippedBadges"] = badges;
  for (auto& hook : DumpHooks::Get().unit) hook(j, u);
  return j;
}

OrderedJson DumpPlayer(const PlayerBoard& b) {
  OrderedJson j;
  j["playerID"] = b.playerID;
  j["leaderID"] = b.leaderID;
  j["moneyNum"] = b.moneyNum;
  j["moneySpeed"] = b.moneySpeed();
  j["influence"] = b.influence();
  j["countryStageType"] = EnumName(b.countryStageType());
  j["isActive"] = b.isActive;
  j["isAI"] = b.isAI;
  j["templeBuff"] = b.templeBuff;
  j["QBDWBuff"] = b.QBDWBuff;
  j["CSTBuff"] = b.CSTBuff;
  j["isRollCard"] = b.isRollCard;
  j["rollCardCost"] = b.rollCardCost;
  j["moneySpeedFixed"] = b.moneySpeedFixed;
  j["currentBuildCityIndex"] = b.currentBuildCityIndex;
  j["handCards"] = DumpCardList(b.handCards);
  j["rollCards"] = DumpCardList(b.rollCards);
  j["permanentCards"] = DumpCardList(b.permanentCards);
  j["buffEffects"] = DumpEffects(b.buffEffects);
  // Copied through a vector so that the IDs come out as a JSON array of numbers, in the
  // container's iteration order.
  j["unlockedSkillIDs"] =
      OrderedJson(std::vector<int>(b.unlockedSkillIDs.begin(), b.unlockedSkillIDs.end()));
  OrderedJson cities = OrderedJson::array();
  for (const City* c : b.cities) cities.push_back(DumpCity(*c));
  j["cities"] = cities;
  OrderedJson units = OrderedJson::array();
  for (const Unit* u : b.units) units.push_back(DumpUnit(*u));
  j["units"] = units;
  for (auto& hook : DumpHooks::Get().player) hook(j, b);
  return j;
}

namespace {
// Floats are written with at most four decimals so that dumps read (and compare) cleanly.
double Tidy(float v) { return std::round(static_cast<double>(v) * 10000.0) / 10000.0; }
}  // namespace

OrderedJson DumpCell(V3Int cell, const TerritoryData& t) {
  OrderedJson j;
  j["position"] = CellJson(cell);
  j["playerID"] = t.playerID;
  j["territoryType"] = t.territoryDataSO ? EnumName(t.territoryDataSO->territoryType) : "";
  // Null means either no city or a city without its data record, and the building field below
  // works the same way. A unit without its record still gets an object, with an empty name.
  j["city"] =
      t.city && t.city->cityDataSO ? OrderedJson(t.city->cityDataSO->cityName) : OrderedJson();
  j["building"] = t.buildingSlot && t.buildingSlot->buildingDataSO
                      ? OrderedJson(t.buildingSlot->buildingDataSO->buildingName)
                      : OrderedJson();
  if (t.unit) {
    OrderedJson u;
    u["playerID"] = t.unit->playerID;
    u["unitName"] = t.unit->unitDataSO ? t.unit->unitDataSO->unitName : "";
    j["unit"] = u;
  } else {
    j["unit"] = nullptr;
  }
  j["food"] = t.food;
  j["production"] = t.production;
  j["money"] = t.money;
  j["people"] = t.people;
  j["peopleMax"] = t.peopleMax;
  // A float 0.1 widens to about 0.100000001 as a double; Tidy brings it back to 0.1.
  j["defenseAdd"] = Tidy(t.defenseAdd);
  return j;
}

OrderedJson DumpState(const Match& match) {
  OrderedJson j;
  const TurnManager& tm = match.Turns();
  const MatchManager& mm = match.Players();
  j["round"] = tm.currentRound;
  j["currentTurnPlayerID"] = tm.currentTurnPlayerID;
  OrderedJson players = OrderedJson::array();
  // Empty slots are left out, so identify a player by playerID and not by position in this array.
  for (const PlayerBoard* b : mm.playerBoards)
    if (b) players.push_back(DumpPlayer(*b));
  j["players"] = players;
  OrderedJson pools = OrderedJson::array();
  const CardPoolManager& pool = match.Cards();
  pools.push_back(pool.cardPool.cardPoolDatas0.size());
  pools.push_back(pool.cardPool.cardPoolDatas1.size());
  pools.push_back(pool.cardPool.cardPoolDatas2.size());
  j["cardPool"] = pools;
  OrderedJson cells = OrderedJson::array();
  for (const auto& [cell, t] : match.Map().currentTerritoryDatas) cells.push_back(DumpCell(cell, *t));
  j["cells"] = cells;
  for (auto& hook : DumpHooks::Get().state) hook(j);
  return j;
}

OrderedJson MatchResult(const Match& match, int startRound, const std::string& reason) {
  OrderedJson j;
  const TurnManager* tm = &match.Turns();
  const MatchManager* mm = &match.Players();
  int round = tm->currentRound;
  // Keeps a round counter that has moved past the last round from adding to the count. With
  // startRound 1, lastRound 50 and currentRound 51 the result is 50 rounds, not 51. A lastRound of
  // 0 or less applies no cap.
  if (tm->lastRound > 0) round = std::min(round, tm->lastRound);
  j["rounds"] = round - startRound + 1;
  j["reason"] = reason;
  OrderedJson winner;
  OrderedJson players = OrderedJson::array();
  if (mm) {
    // The winner is the first player in influenceSort order whose stage is 鼎盛. With any other
    // reason the winner stays empty, even if a player has reached that stage.
    if (reason == "victory")
      for (int id : mm->influenceSort())
        if (mm->playerBoards[id]->countryStageType() == CountryStageType::鼎盛) {
          winner = id;
          break;
        }
    for (const PlayerBoard* b : mm->playerBoards) {
      if (!b) continue;
      OrderedJson p;
      p["playerID"] = b->playerID;
      p["leader"] = b->leaderID;
      p["leaderName"] = b->leaderBaseDataSO ? b->leaderBaseDataSO->leaderName : "";
      p["isAI"] = b->isAI;
      p["isActive"] = b->isActive;
      p["influence"] = b->influence();
      p["stage"] = EnumName(b->countryStageType());
      p["cities"] = b->cities.size();
      p["units"] = b->units.size();
      p["money"] = b->moneyNum;
      players.push_back(p);
    }
  }
  j["winner"] = winner;
  j["players"] = players;
  return j;
}

}  // namespace tx::headless
