// The shared operations through which effects change resources, territories, units and
// terrains. The look-ups effects need (players, cells, round, the card's target) are the
// match's own (Match::Player, Match::Territory, Match::ActionTarget …).
#pragma once
#include <string>

#include "core/types.h"
#include "game/so/Enums.h"
#include "game/so/EquippedBadge.h"
#include "game/so/UnitAttr.h"

namespace tx {

class City;
class Match;
class Unit;
struct TerritoryDataSO;
struct UnitDataSO;

class EffectSupMethods {
 public:
  // Adds `value` (may be negative) to one resource of the player or of `city`. A city resource
  // without a city logs "城市为空" and changes nothing; types outside the enumeration are ignored.
  static void ResourceChangeHandle(Match& match, int playerID, int value, DataType type, City* city = nullptr);
  // Adds to one production value of the territory at the cell; a defence value of 5 adds 0.05.
  static void TerritoryProduceAdditionHandle(Match& match, V3Int vector3Int, int value,
                                             TerritoryDataType territoryDataType);
  // Adds or takes away an attribute bonus on a unit (maxHP also moves currentHP). Adding shows
  // the buff on the unit's cell (UnitBuffed).
  static void UnitAttrAdditionHandle(Match& match, Unit* unit, const UnitAttr& unitAttr);
  static void UnitAttrRemoveHandle(Match& match, Unit* unit, const UnitAttr& unitAttr);
  // Gives the cell a new terrain and resets its outputs to the terrain's base values.
  static void ChangeTerritoryShape(Match& match, V3Int pos, const TerritoryDataSO* territoryDataSO);
  // Gives the unit the badge, or raises the tier of the one of that name it has (up to 金).
  static void AddUnitBadge(Unit* unit, EquippedBadge equippedBadge);
  // Summons the unit on the first free cell around the player's capital; no unit when there is
  // no such cell.
  static void SummonNearCapital(Match& match, int playerID, const UnitDataSO* unitDataSO);
  // An attribute block as log lines write it.
  static std::string UnitAttrText(const UnitAttr& attr);
  static void PlaySound(const std::string& path);
  // The player's resource line changed (PlayerResourcesChanged).
  static void UpdateResourceText(Match& match, int playerID);
};

}  // namespace tx
