/*
 * Supplies the name look-ups behind AssetRef::Get, one overload per asset type. The unnamed
 * pointer parameter only selects the overload and its value is not read. Without an existing
 * DataManager each look-up returns null.
 */
#include "game/effect/AssetRef.h"

#include "game/manager/global/DataManager.h"
#include "game/so/Enums.h"

namespace tx {

const CardDataSO* ResolveAsset(const std::string& name, const CardDataSO*) {
  auto* dm = DataManager::Existing();
  return dm ? dm->FindCardByName(name) : nullptr;
}

const UnitDataSO* ResolveAsset(const std::string& name, const UnitDataSO*) {
  auto* dm = DataManager::Existing();
  return dm ? dm->FindUnitByName(name) : nullptr;
}

const BuildingDataSO* ResolveAsset(const std::string& name, const BuildingDataSO*) {
  auto* dm = DataManager::Existing();
  return dm ? dm->FindBuildingByName(name) : nullptr;
}

const TerritoryDataSO* ResolveAsset(const std::string& name, const TerritoryDataSO*) {
  auto* dm = DataManager::Existing();
  if (!dm) return nullptr;
  // A terrain is named by its own name or by its terrain type.
  for (const TerritoryDataSO* t : dm->territoryDataSOs)
    if (t && t->name == name) return t;
  // A separate second pass lets an exact name anywhere in the list win over a terrain type match
  // that stands earlier.
  for (const TerritoryDataSO* t : dm->territoryDataSOs)
    if (t && EnumName(t->territoryType) == name) return t;
  return nullptr;
}

}  // namespace tx
