// The outcome of one attack as a record. The attack itself reports through events and log
// lines; this record is kept for callers that want to carry an outcome around.
#pragma once
#include <cstdint>

namespace tx {

class Unit;
class City;

struct AttackResult {
  int32_t damageDealt = 0;
  bool targetDied = false;
  bool canCounterAttack = false;
  Unit* targetUnit = nullptr;
  City* targetCity = nullptr;
};

}  // namespace tx
