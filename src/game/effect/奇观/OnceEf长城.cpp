/*
 * Counts the walls in the player's cities, then awards influence and defence in proportion to that
 * total. The count must be complete first, since every territory's bonus depends on it.
 */
#include "game/effect/奇观/OnceEf长城.h"

#include <string>
#include <vector>

#include "game/board/PlayerBoard.h"
#include "game/board/TerritoryData.h"
#include "game/board/city/City.h"
#include "game/effect/EffectSupMethods.h"
#include "game/map/GridMapManager.h"
#include "game/match/Match.h"

namespace tx {

namespace {
// Recognises a wall by its exact building name, so renaming one of the three in the data stops it
// from counting.
bool IsWall(const TerritoryData* t) {
  if (!t || !t->buildingSlot || !t->buildingSlot->buildingDataSO) return false;
  const std::string& n = t->buildingSlot->buildingDataSO->buildingName;
  return n == "长城（铜）" || n == "长城（银）" || n == "长城（金）";
}
}  // namespace

void OnceEf长城::Apply(Match& match, int playerID) {
  PlayerBoard* board = match.Player(playerID);
  if (!board) return;
  int n = 0;
  for (City* city : board->cities)
    if (city)
      for (TerritoryData* t : city->territorys) n += IsWall(t) ? 1 : 0;
  if (n == 0) return;
  // With 3 walls and influenceAdd 10 this scores 30; below, 5 * 3 = 15 raises each territory's
  // defenseAdd by 0.15.
  match.Score(playerID, n * influenceAdd, "通过修筑[长城]获得影响力：");
  // Every wall strengthens every territory the player holds now; nothing is taken back.
  for (City* city : std::vector<City*>(board->cities))
    if (city)
      for (TerritoryData* t : city->territorys)
        if (t)
          EffectSupMethods::TerritoryProduceAdditionHandle(match, match.Map().GetVector3Int(t), 5 * n,
                                                           TerritoryDataType::防御系数);
}

void OnceEf长城::Read(EffectFieldReader& r) {
  r.Int("influenceAdd", influenceAdd);
}

}  // namespace tx
