// Keyword links in card texts: a link id is a type and a name joined by "_" ("卡牌_招募剑士",
// "单位_剑士", "建筑_农场"); pressing one opens the named card in the second detail view, or the
// unit or building detail panel.
#pragma once
#include <functional>
#include <string>

namespace tx {
struct BuildingDataSO;
struct CardDataSO;
struct UnitDataSO;
}  // namespace tx

namespace tx::client {

struct KeywordLinkTargets {
  std::function<void(const CardDataSO*)> showCard;
  std::function<void(const UnitDataSO*)> showUnit;
  std::function<void(const BuildingDataSO*)> showBuilding;
};

// Opens what the link names, with the log lines of a pressed link; false when nothing opened
// (a malformed id, an unknown type, a name no asset has).
bool OpenKeywordLink(const std::string& linkId, const KeywordLinkTargets& targets);

}  // namespace tx::client
