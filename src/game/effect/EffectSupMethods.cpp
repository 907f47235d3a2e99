/*
 * Stateless helpers that effects call to turn an authored number into a change of a player, city,
 * territory or unit. The caller passes the Match it acts in; the helpers look up the player or
 * cell there and change nothing when it is missing. Sums written directly to fields go through
 * SaturatingAdd, so repeated bonuses stop at the limit instead of wrapping; the fractional
 * defenseAdd is the exception. Some changes are also announced through Match::Hub() or
 * Match::Events().
 */
#include "game/effect/EffectSupMethods.h"

#include <algorithm>

#include "core/log.h"
#include "core/numbers.h"
#include "game/board/PlayerBoard.h"
#include "game/board/TerritoryData.h"
#include "game/board/city/City.h"
#include "game/board/unit/Unit.h"
#include "game/manager/EventManager.h"
#include "game/manager/PlayerActionManager.h"
#include "game/map/GridMapManager.h"
#include "game/match/Match.h"
#include "game/so/TerritoryDataSO.h"
#include "game/so/UnitDataSO.h"
#include "game/tool/AudioPathConst.h"
#include "game/tool/ISoundPlayer.h"

namespace tx {

void EffectSupMethods::ResourceChangeHandle(Match& match, int playerID, int value, DataType type, City* city) {
  const int t = static_cast<int>(type);
  // A type cast from a number may lie outside the enumeration; it is stopped before the city check
  // and so leaves no log line.
  if (t < 0 || t > 6) return;
  const bool needsCity = type != DataType::金钱_国家 && type != DataType::金钱增速_国家;
  if (needsCity && !city) {
    Log::Info("城市为空");
    return;
  }
  switch (type) {
    case DataType::金钱_国家:
      if (PlayerBoard* b = match.Player(playerID)) b->MoneyChange(value);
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
      if (PlayerBoard* b = match.Player(playerID)) {
        // The field is written directly here, so this branch raises the change event itself.
        b->moneySpeedFixed = SaturatingAdd(b->moneySpeedFixed, value);
        match.Hub().playerResourcesChangedEvent.Raise(playerID);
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

void EffectSupMethods::TerritoryProduceAdditionHandle(Match& match, V3Int vector3Int, int value,
                                                      TerritoryDataType territoryDataType) {
  TerritoryData* t = match.Territory(vector3Int);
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
      // The float division keeps the fraction: 5 / 100 in integers would be 0.
      t->defenseAdd += float(value) / 100.0f;
      break;
  }
}

void EffectSupMethods::UnitAttrAdditionHandle(Match& match, Unit* unit, const UnitAttr& a) {
  if (!unit) {
    Log::Error("单位属性加成：传入单位为空");
    return;
  }
  PlaySound(AudioPathConst::SFX_Buff_Addition);
  // Raised before the values below change, so a listener that runs during Raise still reads the
  // old attributes.
  match.Events().unitBuffed.Raise({unit, unit->currentGridPos});
  // Bonuses stack without end (an aura every turn): each attribute stops at the end of the range.
  UnitAttr& u = unit->unitAttr;
  u.minAtk = SaturatingAdd(u.minAtk, a.minAtk);
  u.maxAtk = SaturatingAdd(u.maxAtk, a.maxAtk);
  u.atkRange = SaturatingAdd(u.atkRange, a.atkRange);
  u.maxHP = SaturatingAdd(u.maxHP, a.maxHP);
  u.moveDist = SaturatingAdd(u.moveDist, a.moveDist);
  // currentHP moves by the same amount as maxHP, which keeps the damage taken: 7 of 10 with a
  // bonus of 3 becomes 10 of 13.
  unit->currentHP = SaturatingAdd(unit->currentHP, a.maxHP);
}

void EffectSupMethods::UnitAttrRemoveHandle(Match& match, Unit* unit, const UnitAttr& a) {
  if (!unit) {
    Log::Error("单位属性移除：传入单位为空");
    return;
  }
  UnitAttr& u = unit->unitAttr;
  // Widening to int64_t comes before the minus, because negating the smallest int, -2147483648,
  // would overflow int.
  u.minAtk = SaturatingAdd(u.minAtk, -int64_t(a.minAtk));
  u.maxAtk = SaturatingAdd(u.maxAtk, -int64_t(a.maxAtk));
  u.atkRange = SaturatingAdd(u.atkRange, -int64_t(a.atkRange));
  u.maxHP = SaturatingAdd(u.maxHP, -int64_t(a.maxHP));
  u.moveDist = SaturatingAdd(u.moveDist, -int64_t(a.moveDist));
  unit->currentHP = SaturatingAdd(unit->currentHP, -int64_t(a.maxHP));
}

void EffectSupMethods::ChangeTerritoryShape(Match& match, V3Int pos, const TerritoryDataSO* so) {
  TerritoryData* t = match.Territory(pos);
  if (!t || !so) return;
  t->territoryDataSO = so;
  match.Map().NoteCellChanged();
  // Bonuses of cities and buildings already added to the outputs are overwritten.
  t->food = so->foodProduce;
  t->production = so->productionProduce;
  t->money = so->moneyProduce;
  match.Map().territoryTilemap.SetTile(pos, so->territoryTile);
  // Raised last, when the terrain, the outputs and the tile already agree.
  match.Events().terrainChanged.Raise({pos});
}

void EffectSupMethods::AddUnitBadge(Unit* unit, EquippedBadge badge) {
  if (!unit) return;
  for (EquippedBadge& b : unit->equippedBadges) {
    // The first badge of the same name absorbs the new one: only its tier changes, and the other
    // fields of the incoming badge are dropped.
    if (b.badgeName != badge.badgeName) continue;
    const int tier = std::min(static_cast<int>(b.tier) + static_cast<int>(badge.tier),
                              static_cast<int>(BadgeTier::金));
    b.tier = static_cast<BadgeTier>(tier);
    return;
  }
  unit->equippedBadges.push_back(std::move(badge));
}

void EffectSupMethods::SummonNearCapital(Match& match, int playerID, const UnitDataSO* unitDataSO) {
  if (!unitDataSO) return;
  GridMapManager& grid = match.Map();
  const V3Int cell = grid.GetCapitalFirstPlaceableTerritoryVector3Int(playerID);
  // The search answers (0, 0, 0) when it finds nothing: summon only on a cell that can take it.
  TerritoryData* t = grid.GetTerritoryData(cell);
  if (!t || !t->CheckCanSummonUnit()) return;
  match.Actions().SummonUnit(playerID, unitDataSO, cell);
}

// For example minAtk 1, maxAtk 3, atkRange 1, maxHP 10 and moveDist 2 give "攻击1-3 射程1 生命10 移动2".
std::string EffectSupMethods::UnitAttrText(const UnitAttr& a) {
  return "攻击" + std::to_string(a.minAtk) + "-" + std::to_string(a.maxAtk) + " 射程" +
         std::to_string(a.atkRange) + " 生命" + std::to_string(a.maxHP) + " 移动" +
         std::to_string(a.moveDist);
}

void EffectSupMethods::PlaySound(const std::string& path) { SoundPlayer::Play(path); }

void EffectSupMethods::UpdateResourceText(Match& match, int playerID) {
  // This is the event on Match::Events(), not the playerResourcesChangedEvent on Match::Hub() that
  // ResourceChangeHandle raises.
  match.Events().playerResourcesChanged.Raise({playerID});
}

}  // namespace tx
