// The shared operations through which effects change resources, territories, units and
// terrains, and the look-ups of the match that effects need (boards, round, action target).
#pragma once
#include <functional>
#include <string>

#include "core/types.h"
#include "game/so/Enums.h"
#include "game/so/EquippedBadge.h"
#include "game/so/UnitAttr.h"

namespace tx {

class City;
class Unit;
class PlayerBoard;
class TerritoryData;
struct TerritoryDataSO;
struct UnitDataSO;

class EffectSupMethods {
 public:
  // Adds `value` (may be negative) to one resource of the player or of `city`. A city resource
  // without a city logs "城市为空" and changes nothing; types outside the enumeration are ignored.
  static void ResourceChangeHandle(int playerID, int value, DataType type, City* city = nullptr);
  // Adds to one production value of the territory at the cell; a defence value of 5 adds 0.05.
  static void TerritoryProduceAdditionHandle(V3Int vector3Int, int value,
                                             TerritoryDataType territoryDataType);
  // Adds or takes away an attribute bonus on a unit (maxHP also moves currentHP).
  static void UnitAttrAdditionHandle(Unit* unit, const UnitAttr& unitAttr);
  static void UnitAttrRemoveHandle(Unit* unit, const UnitAttr& unitAttr);
  // Gives the cell a new terrain and resets its outputs to the terrain's base values.
  static void ChangeTerritoryShape(V3Int pos, const TerritoryDataSO* territoryDataSO);
  // Gives the unit the badge, or raises the tier of the one of that name it has (up to 金).
  static void AddUnitBadge(Unit* unit, EquippedBadge equippedBadge);

  // Look-ups of the running match; null or neutral values when the match has no such part.
  static PlayerBoard* Board(int playerID);
  static int PlayerCount();
  static int CurrentRound();
  static int CurrentTurnPlayerID();
  // The cell the card being played was aimed at.
  static V3Int ActionTarget();
  static TerritoryData* Territory(V3Int cell);
  static V3Int CellOf(const TerritoryData* territory);
  static void Score(int playerID, int points, const std::string& description);
  // Summons the unit on the first free cell around the player's capital; no unit when there is
  // no such cell.
  static void SummonNearCapital(int playerID, const UnitDataSO* unitDataSO);
  // An attribute block as log lines write it.
  static std::string UnitAttrText(const UnitAttr& attr);
  static void PlaySound(const std::string& path);
  // Shows the buff visual on a unit's cell; set by the board view, unset headless.
  static inline std::function<void(V3Int)> showBuffEffect;
  // Redraws the HUD buff list and a player's resource texts (nothing headless).
  static void UpdateBuffView();
  static void UpdateResourceText(int playerID);
};

}  // namespace tx
