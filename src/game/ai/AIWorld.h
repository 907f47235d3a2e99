// What the computer players read of the match, in one place: players by id, cells, units,
// the blackboard and unit AI of a piece, and the round. Every look-up tolerates a missing
// match object and answers with none.
#pragma once
#include <string>

#include "core/types.h"

namespace tx {

class PlayerBoard;
class Unit;
class City;
class UnitAI;
class AIBlackBoard;
class TerritoryData;

class AIWorld {
 public:
  static PlayerBoard* Player(int playerID);
  static int PlayerCount();
  static AIBlackBoard* BlackBoard(const PlayerBoard* player);
  static AIBlackBoard* BlackBoard(int playerID);
  static UnitAI* AIOf(Unit* unit);
  static TerritoryData* Territory(V3Int cell);
  static Unit* UnitAt(V3Int cell);
  static int CurrentRound();
  static bool IsPioneer(const Unit* unit);
  static std::string LeaderName(const PlayerBoard* player);
  static std::string UnitName(const Unit* unit);
  static int OwnerID(const Unit* unit);
  // A stable name of one unit for log lines: its kind and its place in creation order.
  static std::string UnitObjectName(const Unit* unit);
};

}  // namespace tx
