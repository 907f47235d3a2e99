/*
 * Carries out the changes that effects make to players, cities, territories, units and badges, and
 * answers their questions about the match. Boards and territories are found at the time of the
 * call through the manager instances; when a manager is absent, the lookups give null or a default
 * and the change is left out. Sums kept as whole numbers here use SaturatingAdd, so repeated
 * bonuses stop at the limit instead of wrapping. Several changes also notify the HUD, the sound
 * player or the match events.
 */
#include "game/tool/EffectSupMethods.h"

#include <algorithm>

#include "core/log.h"
#include "core/numbers.h"
#include "game/board/PlayerBoard.h"
#include "game/board/TerritoryData.h"
#include "game/board/city/City.h"
#include "game/board/unit/Unit.h"
#include "game/manager/EventManager.h"
#include "game/manager/MatchManager.h"
#include "game/manager/PlayerActionManager.h"
#include "game/manager/ScoringManager.h"
#include "game/manager/TurnManager.h"
#include "game/map/GridMapManager.h"
#include "game/so/TerritoryDataSO.h"
#include "game/so/UnitDataSO.h"
#include "game/tool/AudioPathConst.h"
#include "game/tool/IHUDView.h"
#include "game/tool/ISoundPlayer.h"
#include "game/match/MatchEvents.h"

namespace tx {

void EffectSupMethods::ResourceChangeHandle(int playerID, int value, DataType type, City* city) {
  const int t = static_cast<int>(type);
  // The enum can hold any int cast to it, so numbers outside 0 to 6 are turned away before the
  // switch.
  if (t < 0 || t > 6) return;
  // The two country types, 0 and 4, act on the player's board and ignore city; the other five call
  // a method on the city and cannot go on without one.
  const bool needsCity = type != DataType::金钱_国家 && type != DataType::金钱增速_国家;
  if (needsCity && !city) {
    Log::Info("城市为空");
    return;
  }
  switch (type) {
    case DataType::金钱_国家:
      if (PlayerBoard* b = Board(playerID)) b->MoneyChange(value);
      break;
    case DataType::人口_城市:
      city->PeopleGrowth(value);
      break;
    case DataType::生产力_城市:
      city->ProductionChange(value);
      break;
    case DataType::稳定度_城市:
      city->StabilityChange(value);
      break;
    case DataType::金钱增速_国家:
      if (PlayerBoard* b = Board(playerID)) {
        // This sum is written straight into the board instead of through one of its methods, so
        // the change event is raised by hand on the next line.
        b->moneySpeedFixed = SaturatingAdd(b->moneySpeedFixed, value);
        EventManager::playerResourcesChangedEvent.Raise(playerID);
      }
      break;
    case DataType::食物_城市:
      city->FoodChange(value);
      break;
    case DataType::稳定度上限_城市:
      city->StabilityMaxChange(value);
      break;
  }
}

void EffectSupMethods::TerritoryProduceAdditionHandle(V3Int vector3Int, int value,
                                                      TerritoryDataType territoryDataType) {
  TerritoryData* t = Territory(vector3Int);
  if (!t) return;
  switch (territoryDataType) {
    case TerritoryDataType::食物:
      t->food = SaturatingAdd(t->food, value);
      break;
    case TerritoryDataType::生产力:
      t->production = SaturatingAdd(t->production, value);
      break;
    case TerritoryDataType::金钱:
      t->money = SaturatingAdd(t->money, value);
      break;
    case TerritoryDataType::防御系数:
      // The value is in hundredths here, so 25 adds 0.25, while the three outputs above take it as
      // whole units.
      t->defenseAdd += float(value) / 100.0f;
      break;
  }
}

// The sound, the optional hook and the event come before the numbers change, so a listener that
// runs during Raise still reads the old attributes.
void EffectSupMethods::UnitAttrAdditionHandle(Unit* unit, const UnitAttr& a) {
  if (!unit) {
    Log::Error("单位属性加成：传入单位为空");
    return;
  }
  PlaySound(AudioPathConst::SFX_Buff_Addition);
  if (showBuffEffect) showBuffEffect(unit->currentGridPos);
  if (MatchEvents* ev = EventManager::Announce()) ev->unitBuffed.Raise({unit, unit->currentGridPos});
  // Bonuses stack without end (an aura every turn): each attribute stops at the end of the range.
  UnitAttr& u = unit->unitAttr;
  u.minAtk = SaturatingAdd(u.minAtk, a.minAtk);
  u.maxAtk = SaturatingAdd(u.maxAtk, a.maxAtk);
  u.atkRange = SaturatingAdd(u.atkRange, a.atkRange);
  u.maxHP = SaturatingAdd(u.maxHP, a.maxHP);
  u.moveDist = SaturatingAdd(u.moveDist, a.moveDist);
  // Current health rises by the same amount as the maximum, which keeps the damage taken: 7 of 10
  // with a bonus of 5 becomes 12 of 15.
  unit->currentHP = SaturatingAdd(unit->currentHP, a.maxHP);
}

void EffectSupMethods::UnitAttrRemoveHandle(Unit* unit, const UnitAttr& a) {
  if (!unit) {
    Log::Error("单位属性移除：传入单位为空");
    return;
  }
  UnitAttr& u = unit->unitAttr;
  // Widened before negating, because the lowest int32_t has no positive counterpart in 32 bits.
  u.minAtk = SaturatingAdd(u.minAtk, -int64_t(a.minAtk));
  u.maxAtk = SaturatingAdd(u.maxAtk, -int64_t(a.maxAtk));
  u.atkRange = SaturatingAdd(u.atkRange, -int64_t(a.atkRange));
  u.maxHP = SaturatingAdd(u.maxHP, -int64_t(a.maxHP));
  u.moveDist = SaturatingAdd(u.moveDist, -int64_t(a.moveDist));
  // Mirrors the addition: 12 of 15 with a bonus of 5 taken away goes back to 7 of 10.
  unit->currentHP = SaturatingAdd(unit->currentHP, -int64_t(a.maxHP));
}

void EffectSupMethods::ChangeTerritoryShape(V3Int pos, const TerritoryDataSO* so) {
  TerritoryData* t = Territory(pos);
  if (!t || !so) return;
  // The territory keeps this pointer rather than a copy, so the terrain asset must outlive its use
  // there.
  t->territoryDataSO = so;
  if (GridMapManager* map = GridMapManager::Existing()) map->NoteCellChanged();
  // Bonuses of cities and buildings already added to the outputs are overwritten.
  t->food = so->foodProduce;
  // Only food, production and money are replaced; defenseAdd stays as it was.
  t->production = so->productionProduce;
  t->money = so->moneyProduce;
  if (auto* grid = GridMapManager::Instance()) grid->territoryTilemap.SetTile(pos, so->territoryTile);
  if (MatchEvents* ev = EventManager::Announce()) ev->terrainChanged.Raise({pos});
}

void EffectSupMethods::AddUnitBadge(Unit* unit, EquippedBadge badge) {
  if (!unit) return;
  for (EquippedBadge& b : unit->equippedBadges) {
    if (b.badgeName != badge.badgeName) continue;
    // Tiers add up as numbers: 银 on 银 is 1 + 1 = 2, which is 金. Without the cap, 银 on 金 would
    // reach 3, the value of 特殊.
    const int tier = std::min(static_cast<int>(b.tier) + static_cast<int>(badge.tier),
                              static_cast<int>(BadgeTier::金));
    b.tier = static_cast<BadgeTier>(tier);
    return;
  }
  // Reached only when no badge of that name was found, so this method does not list the same name
  // twice.
  unit->equippedBadges.push_back(std::move(badge));
}

// Player ids are indexes into playerBoards. An id out of range gives null, including the -1 that
// CurrentTurnPlayerID returns without a turn manager, so callers must test the result.
PlayerBoard* EffectSupMethods::Board(int playerID) {
  auto* mm = MatchManager::Instance();
  if (!mm || playerID < 0 || playerID >= int(mm->playerBoards.size())) return nullptr;
  return mm->playerBoards[playerID];
}

int EffectSupMethods::PlayerCount() {
  auto* mm = MatchManager::Instance();
  return mm ? int(mm->playerBoards.size()) : 0;
}

int EffectSupMethods::CurrentRound() {
  auto* tm = TurnManager::Instance();
  return tm ? tm->currentRound : 0;
}

int EffectSupMethods::CurrentTurnPlayerID() {
  auto* tm = TurnManager::Instance();
  return tm ? tm->currentTurnPlayerID : -1;
}

// Without an action manager this is a default V3Int, which carries no sign that there was no
// target.
V3Int EffectSupMethods::ActionTarget() {
  auto* pam = PlayerActionManager::Instance();
  return pam ? pam->targetVector3Int : V3Int();
}

TerritoryData* EffectSupMethods::Territory(V3Int cell) {
  auto* grid = GridMapManager::Instance();
  return grid ? grid->GetTerritoryData(cell) : nullptr;
}

V3Int EffectSupMethods::CellOf(const TerritoryData* territory) {
  auto* grid = GridMapManager::Instance();
  return grid ? grid->GetVector3Int(territory) : V3Int();
}

// The points are recorded under the round current at the time of the call, or round 0 when there
// is no turn manager. Without a scoring manager they are dropped.
void EffectSupMethods::Score(int playerID, int points, const std::string& description) {
  if (auto* sm = ScoringManager::Instance())
    sm->PlayerScore(playerID, points, description, CurrentRound());
}

void EffectSupMethods::SummonNearCapital(int playerID, const UnitDataSO* unitDataSO) {
  auto* grid = GridMapManager::Instance();
  auto* pam = PlayerActionManager::Instance();
  if (!grid || !pam || !unitDataSO) return;
  const V3Int cell = grid->GetCapitalFirstPlaceableTerritoryVector3Int(playerID);
  // The search answers (0, 0, 0) when it finds nothing: summon only on a cell that can take it.
  TerritoryData* t = grid->GetTerritoryData(cell);
  // CheckCanSummonUnit is what tells a real find from the fallback cell; if the cell cannot take a
  // unit, nothing is summoned and the caller is not told.
  if (!t || !t->CheckCanSummonUnit()) return;
  pam->SummonUnit(playerID, unitDataSO, cell);
}

// Attack 2 to 4, range 1, health 10 and movement 3 read "攻击2-4 射程1 生命10 移动3".
std::string EffectSupMethods::UnitAttrText(const UnitAttr& a) {
  return "攻击" + std::to_string(a.minAtk) + "-" + std::to_string(a.maxAtk) + " 射程" +
         std::to_string(a.atkRange) + " 生命" + std::to_string(a.maxHP) + " 移动" +
         std::to_string(a.moveDist);
}

void EffectSupMethods::PlaySound(const std::string& path) { SoundPlayer::Play(path); }

void EffectSupMethods::UpdateBuffView() {
  if (IHUDView* hud = MatchManager::HUD()) hud->UpdateBuffView();
}

// The event is raised whether or not a HUD exists, so listeners also hear of the change in a match
// without one.
void EffectSupMethods::UpdateResourceText(int playerID) {
  if (IHUDView* hud = MatchManager::HUD()) hud->UpdateResourceText(playerID);
  if (MatchEvents* ev = EventManager::Announce()) ev->playerResourcesChanged.Raise({playerID});
}

}  // namespace tx
