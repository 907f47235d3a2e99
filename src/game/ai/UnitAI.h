// The standing order of one unit of a computer player (attack a city, defend a city, idle) and
// its turn: fight a hostile unit in reach, else walk towards the order's cell and strike there.
#pragma once
#include <optional>
#include <vector>

#include "core/types.h"

namespace tx {

class Unit;

class UnitAI {
 public:
  enum class UnitAIState { 进攻 = 0, 防御 = 1, 待机 = 2 };

  explicit UnitAI(Unit* owner = nullptr) : unit(owner) {}

  Unit* unit = nullptr;
  V3Int localTargetPosition{0, 0, 0};
  UnitAIState unitAIState = UnitAIState::进攻;
  V3Int hateUnitV3Int = kUnsetCell;
  V3Int targetV3Int = kUnsetCell;
  std::vector<V3Int> currentPath;

  // The unit's first activation: it starts idle (logged once). Safe to call more than once;
  // every other operation activates the unit first if nobody did.
  void Activate();
  bool IsActivated() const { return activated_; }

  void SetTarget(V3Int newTarget);
  void SetAttackTarget(V3Int targetCityV3Int);
  void SetDefenseTarget(V3Int targetCityV3Int);
  void SetIdle();
  void ExecuteAIMovement();
  // The target of the search for an approach cell that ExecuteAIMovement would start with on
  // the board as it stands now; none when it would not search (the unit strikes, stands still, is
  // a pioneer or has not been activated). It changes nothing.
  std::optional<V3Int> ApproachTargetAhead() const;

 private:
  void ExecuteMovementLogic();
  void HandleTargetReached();
  void TryAttackAtTarget();
  bool IsPathValid() const;
  bool IsPioneer() const;

  bool hasAttackedThisTurn = false;
  bool activated_ = false;
};

const char* ToString(UnitAI::UnitAIState s);
// A pioneer (unit kind 0): it founds cities and never fights.
bool IsPioneerUnit(const Unit* unit);
// The unit's AI (every unit has one from its creation), first activated if nobody did.
UnitAI* AIOf(Unit* unit);

}  // namespace tx
