/*
 * Splits a link id into type and name, looks the name up among the assets of that type and hands
 * the result to the matching callback.
 */
#include "client/card_view/KeywordLinks.h"

#include "client/card_view/CardRules.h"
#include "core/log.h"

namespace tx::client {

bool OpenKeywordLink(const std::string& id, const KeywordLinkTargets& targets) {
  // An id that starts with "_" passes this test with an empty type and ends in the unknown-type
  // branch.
  const size_t cut = id.find('_');
  if (cut == std::string::npos) {
    Log::Error("字符串格式不正确");
    return false;
  }
  // The name is everything after the first "_" (names may hold one themselves).
  const std::string type = id.substr(0, cut), name = id.substr(cut + 1);
  Log::Info("类型：" + type + "，名称：" + name);
  if (type == "卡牌") {
    if (const CardDataSO* card = CardRules::FindCardByName(name)) {
      // A found asset counts as success even if its callback is unset; a name not found falls
      // through to the last error.
      if (targets.showCard) targets.showCard(card);
      return true;
    }
  } else if (type == "单位") {
    if (const UnitDataSO* unit = CardRules::FindUnitByName(name)) {
      if (targets.showUnit) targets.showUnit(unit);
      return true;
    }
  } else if (type == "建筑") {
    if (const BuildingDataSO* building = CardRules::FindBuildingByName(name)) {
      if (targets.showBuilding) targets.showBuilding(building);
      return true;
    }
  } else {
    Log::Error("没有符合条件的item种类");
    return false;
  }
  Log::Error("没有该名字的item");
  return false;
}

}  // namespace tx::client
