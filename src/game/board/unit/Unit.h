// One piece on the map: its owner, kind, cell, own attribute block and badges, the per-turn
// flags, the slow occupy/destroy countdowns, passive healing, combat and death.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/routine.h"
#include "core/scene.h"
#include "core/types.h"
#include "game/so/EquippedBadge.h"
#include "game/so/Enums.h"
#include "game/so/UnitAttr.h"
#include "game/so/UnitDataSO.h"

namespace tx {

class GridMapManager;
class Match;
class UnitAI;
class UnitMovement;
class TerritoryData;

class Unit : public SceneObject {
 public:
  // Turns of the owner a fresh occupation or destruction takes.
  static constexpr int kOccupyRounds = 4;
  static constexpr int kDestroyRounds = 3;
  // Turn starts a struck unit stays engaged before it heals.
  static constexpr int kDisengageRounds = 2;

  Unit();
  ~Unit() override;

  // The match the unit plays in.
  Match* match = nullptr;
  int32_t playerID = -1;
  const UnitDataSO* unitDataSO = nullptr;
  bool isSelected = false;
  std::shared_ptr<UnitAI> unitAI;  // every unit carries one from its creation
  V3Int currentGridPos;
  std::unique_ptr<UnitMovement> unitMovement;
  UnitAttr unitAttr;
  int32_t currentHP = 0;
  std::vector<EquippedBadge> equippedBadges;
  int32_t currentTurnMoveDistance = 0;
  bool isMoved = false;
  bool isAttacked = false;
  bool isOccupied = false;
  bool isDestroyed = false;
  int32_t roundCountDown = 0;
  int32_t unitDisengageCountDown = 0;

  void OnDestroy() override;

  void Init(int playerID, const UnitDataSO* unitDataSO, V3Int currentGridPos);
  // Ready for a new turn: no distance walked, free to move and attack.
  void UpdateStatus();
  void SetMoved(bool value);
  void SetAttacked(bool value);
  // The owner's turn start: heal or count down the engagement, then advance an occupation or
  // destruction unless an enemy stands next to the unit.
  void CountDown();
  void StartOccupy();
  void StartDestroy();
  void OccupySuccess();
  void DestroySuccess();
  void ResetOccupyOrDestroy();
  bool CheckCanOccupy() const;
  bool CheckCanDestroy() const;
  bool CheckInPlayerTerritory() const;
  bool CheckEnemyUnitInNeighbors() const;
  void AutoRecover();
  void UnitDie();
  // True once UnitDie ran (the object itself lives until the end of the frame).
  bool IsDead() const { return dead_; }
  // True while a person's attack or counter-attack is still playing out: the blow has not
  // landed yet, so the unit takes no further orders until it has.
  bool IsStriking() const;

  // Attacks the unit or city on the cell: at once for a computer player's turn, after a short
  // presentation for a person.
  void Attack(V3Int targetGridPos);
  // Strikes back at the attacker standing on the cell.
  void CounterAttack(V3Int targetGridPos);
  // Takes damage from a unit of the given arm; isDie tells whether this unit died of it.
  void Damage(int value, UnitType sourceUnitType, bool& isDie);
  // Straight-line distance between the cells within this unit's attack range.
  bool IsInAttackRange(V3Int pos1, V3Int pos2) const;
  // Tells the screens that the unit's health, countdowns or moved/attacked state changed.
  void RefreshIcons();

  // The name log lines give the unit: its kind's name.
  const std::string& UnitName() const;
  // True when the badge is on the unit; tier is the first such badge's tier.
  bool HasBadge(BadgeID badge, BadgeTier& tier) const;
  // The badge's value at the unit's tier, when the unit has it.
  bool BadgeValue(BadgeID badge, float& value) const;

  // Presentation seconds of a person's attack: before facing, before the line, before the
  // sound, before the blow.
  static constexpr double kAttackWait1 = 0.1, kAttackWait2 = 0.1, kAttackWait3 = 0.6, kAttackWait4 = 0.1;

 private:
  void AIAttack(V3Int target);
  Routine PlayerAttack(V3Int target);
  void AttackLogic(V3Int target);
  void AICounterAttack(V3Int target);
  Routine PlayerCounterAttack(V3Int target);
  void CounterAttackLogic(V3Int target);
  // A person's strike as it plays out on screen; `land` resolves the blow at its end.
  Routine PlayStrike(V3Int target, void (Unit::*land)(V3Int));
  void FaceTowards(V3Int target);
  void ShowAttackLine(V3Int target, bool counter);
  void RefreshAlpha();
  TerritoryData* CellUnder() const;
  GridMapManager* Map() const;

  bool dead_ = false;
  // The damage of the last blow the unit took, after its defences (for the strike's event).
  int lastDamageTaken_ = 0;
};

}  // namespace tx
