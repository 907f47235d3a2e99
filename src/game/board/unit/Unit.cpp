/*
 * Keeps one piece's state and resolves its turn: countdowns, healing, blows given and taken, and
 * death. An attack goes from Attack either straight to AttackLogic or through the timed
 * PlayStrike, then into the victim's Damage, which may end in UnitDie. A surviving defender in
 * range answers through CounterAttack, which takes the same two routes. Changes are raised as
 * match events, and the helpers that need the match or its map test for null, so a unit without a
 * match still works. Strikes run as routines keyed on the unit, while walks are keyed on its
 * UnitMovement.
 */
#include "game/board/unit/Unit.h"

#include <algorithm>
#include <cmath>

#include "core/log.h"
#include "core/numbers.h"
#include "core/random.h"
#include "core/runtime.h"
#include "game/board/PlayerBoard.h"
#include "game/board/TerritoryData.h"
#include "game/board/city/City.h"
#include "game/so/BadgeDatabase.h"
#include "game/board/unit/NumberText.h"
#include "game/board/unit/UnitMovement.h"
#include "game/map/GridMapManager.h"
#include "game/match/Match.h"
#include "game/tool/AudioPathConst.h"
#include "game/tool/ISoundPlayer.h"
#include "game/tool/SquareGridMethod.h"

namespace tx {

namespace {

// Converts to a 32-bit integer toward zero, as every badge bonus is cut.
int Trunc(double v) {
  // NaN is the one value unequal to itself. It and out-of-range values are handled first because
  // casting them to int is undefined. In range the cut is toward zero: 2.9 gives 2 and -2.9 gives
  // -2.
  if (!(v == v)) return 0;
  if (v >= 2147483647.0) return 2147483647;
  // Written as a subtraction because 2147483648 does not fit an int literal.
  if (v <= -2147483648.0) return -2147483647 - 1;
  return static_cast<int>(v);
}

std::string Prefix(const Unit& u) {
  return "玩家" + std::to_string(u.playerID) + "的" + u.UnitName();
}

}  // namespace

Unit::Unit() : unitMovement(std::make_unique<UnitMovement>(this)) {}

// Defined here, where UnitMovement is a complete type; the header only forward-declares it, and
// unique_ptr needs the full type to delete it.
Unit::~Unit() = default;

// Two stops are needed because strikes are started under the unit and walks under its
// UnitMovement.
void Unit::OnDestroy() {
  Routines().StopAll(this);
  if (unitMovement) unitMovement->Stop();
}

// Counts only routines started under the unit itself, so a walk in progress does not make this
// true.
bool Unit::IsStriking() const { return Routines().CountFor(this) > 0; }

const std::string& Unit::UnitName() const {
  // Static, so that the returned reference stays valid when the unit has no data.
  static const std::string unnamed;
  return unitDataSO ? unitDataSO->unitName : unnamed;
}

bool Unit::HasBadge(BadgeID badge, BadgeTier& tier) const {
  return BadgeDatabase::CheckHasBadge(equippedBadges, badge, tier);
}

// Leaves value untouched when the badge is absent, so read it only after a true result; the combat
// code reuses one variable for several badges this way.
bool Unit::BadgeValue(BadgeID badge, float& value) const {
  BadgeTier tier;
  if (!HasBadge(badge, tier)) return false;
  value = BadgeDatabase::GetEffectValue(badge, tier);
  return true;
}

GridMapManager* Unit::Map() const { return match ? &match->Map() : nullptr; }

TerritoryData* Unit::CellUnder() const {
  GridMapManager* map = Map();
  return map ? map->GetTerritoryData(currentGridPos) : nullptr;
}

void Unit::RefreshIcons() {
  if (match) match->Events().unitChanged.Raise({this});
}

void Unit::RefreshAlpha() {
  if (match) match->Events().unitChanged.Raise({this});
}

// Attributes and badges are cloned, so changes to this unit do not reach the shared unit data. Set
// match before calling, or the picture position stays unset. The unit is not entered on its cell
// here.
void Unit::Init(int playerID_, const UnitDataSO* unitDataSO_, V3Int currentGridPos_) {
  playerID = playerID_;
  unitDataSO = unitDataSO_;
  currentGridPos = currentGridPos_;
  unitAttr = unitDataSO ? unitDataSO->baseUnitAttr.Clone() : UnitAttr{};
  currentHP = unitAttr.maxHP;
  equippedBadges.clear();
  if (unitDataSO)
    for (const EquippedBadge& b : unitDataSO->equippedBadges) equippedBadges.push_back(b.Clone());
  // A new unit cannot act in the turn it is created.
  isMoved = true;
  isAttacked = true;
  if (GridMapManager* map = Map()) unitMovement->picturePosition = map->GetVector3(currentGridPos);
}

// Writes the flags directly rather than through the setters, so the screens get one event instead
// of several.
void Unit::UpdateStatus() {
  currentTurnMoveDistance = 0;
  isMoved = false;
  isAttacked = false;
  RefreshAlpha();
}

void Unit::SetMoved(bool value) {
  isMoved = value;
  RefreshAlpha();
}

void Unit::SetAttacked(bool value) {
  isAttacked = value;
  RefreshAlpha();
}

// Healing waits until the engagement has run out. A blow sets it to 2, so the next two calls take
// it to 1 and 0, and the third is the first to heal. This half runs whether or not an enemy stands
// near; only the occupy or destroy countdown is held.
void Unit::CountDown() {
  if (unitDisengageCountDown <= 0) {
    AutoRecover();
  } else {
    --unitDisengageCountDown;
    RefreshIcons();
  }
  if (!isOccupied && !isDestroyed) return;
  // An enemy next to the unit holds the countdown where it is.
  if (CheckEnemyUnitInNeighbors()) return;
  // A fresh occupation starts at 4, so the fourth call without an enemy neighbour completes it, or
  // the third with the badge that starts it at 3.
  --roundCountDown;
  if (roundCountDown <= 0) {
    if (isOccupied) OccupySuccess();
    else if (isDestroyed) DestroySuccess();
  }
  RefreshIcons();
}

void Unit::AutoRecover() {
  if (currentHP >= unitAttr.maxHP) return;
  // A quarter of the maximum, rounded to the nearest whole point (halves to even), at least 1.
  const float quarter = static_cast<float>(unitAttr.maxHP) * 0.25f;
  // A maximum of 10 gives 2.5 and heals 2, while 14 gives 3.5 and heals 4. A maximum of 1 would
  // round to 0, hence the floor of 1 below.
  int heal = static_cast<int>(std::nearbyint(quarter));
  if (heal < 1) heal = 1;
  currentHP = std::min(unitAttr.maxHP, SaturatingAdd(currentHP, heal));
  RefreshIcons();
}

// Occupying and destroying share roundCountDown, so starting one clears the other's flag.
// CountDown relies on at most one being set.
void Unit::StartOccupy() {
  isDestroyed = false;
  isOccupied = true;
  roundCountDown = kOccupyRounds;
  BadgeTier tier;
  if (HasBadge(BadgeID::拓荒者, tier)) {
    roundCountDown = kOccupyRounds - 1;
    Log::Info(Prefix(*this) + " 触发[拓荒者]，占领倒计时减少1");
  }
  RefreshIcons();
}

void Unit::StartDestroy() {
  isOccupied = false;
  isDestroyed = true;
  roundCountDown = kDestroyRounds;
  BadgeTier tier;
  if (HasBadge(BadgeID::破舰者, tier)) {
    roundCountDown = kDestroyRounds - 1;
    Log::Info(Prefix(*this) + " 触发[破舰者]，破坏倒计时减少1回合");
  }
  RefreshIcons();
}

void Unit::ResetOccupyOrDestroy() {
  isOccupied = false;
  isDestroyed = false;
  roundCountDown = 0;
  RefreshIcons();
}

// Ends the countdown first, then claims the cell if it is still unowned. The claim goes through a
// neighbouring cell that belongs to one of this player's cities; the first one found is enough,
// hence the break. With no such neighbour the unit just stops occupying.
void Unit::OccupySuccess() {
  isOccupied = false;
  roundCountDown = 0;
  GridMapManager* map = Map();
  TerritoryData* here = CellUnder();
  // The cell may have been claimed by someone else while the countdown ran; then there is
  // nothing left to occupy.
  if (map && here && here->playerID == -1) {
    for (const V3Int& n : SquareGridMethod::GetSquareNeighbors(currentGridPos, false)) {
      TerritoryData* t = map->GetTerritoryData(n);
      if (t && t->belongCity && t->belongCity->playerID == playerID) {
        match->OccupyTerritory(n, currentGridPos);
        break;
      }
    }
  }
  RefreshIcons();
}

// Tests ownership and the building again because turns have passed since the start. Enemy
// neighbours are not tested again, as CountDown has just done so before calling.
void Unit::DestroySuccess() {
  isDestroyed = false;
  roundCountDown = 0;
  TerritoryData* here = CellUnder();
  // The building may be gone, or the cell may have become the unit's own, by the time the
  // countdown ends: then nothing is destroyed.
  if (here && here->buildingSlot && here->playerID != -1 && here->playerID != playerID) {
    match->DestroyBuilding(here->playerID, currentGridPos);
    Log::Info(Prefix(*this) + " 破坏了" + currentGridPos.ToString());
    RefreshIcons();
    match->UnitDestroyedTerritory(playerID, currentGridPos);
    return;
  }
  RefreshIcons();
}

// An owned cell is refused even if the owner is this player. Otherwise a neighbouring cell must
// belong to one of the player's cities, the same link OccupySuccess looks for at the end.
bool Unit::CheckCanOccupy() const {
  GridMapManager* map = Map();
  if (!map) return false;
  TerritoryData* here = map->GetTerritoryData(currentGridPos);
  if (here && here->playerID != -1) return false;
  for (const V3Int& n : SquareGridMethod::GetSquareNeighbors(currentGridPos, false)) {
    TerritoryData* t = map->GetTerritoryData(n);
    if (t && t->belongCity && t->belongCity->playerID == playerID) return true;
  }
  return false;
}

bool Unit::CheckCanDestroy() const {
  TerritoryData* here = CellUnder();
  return here && here->buildingSlot && here->playerID != -1 && here->playerID != playerID &&
         !CheckEnemyUnitInNeighbors();
}

bool Unit::CheckInPlayerTerritory() const {
  TerritoryData* here = CellUnder();
  return here && here->playerID == playerID;
}

// An enemy is a unit with another playerID. Without a map the answer is false, so nothing holds a
// countdown.
bool Unit::CheckEnemyUnitInNeighbors() const {
  GridMapManager* map = Map();
  if (!map) return false;
  for (const V3Int& n : SquareGridMethod::GetSquareNeighbors(currentGridPos, false)) {
    TerritoryData* t = map->GetTerritoryData(n);
    if (t && t->unit && t->unit->playerID != playerID) return true;
  }
  return false;
}

// The dead_ flag is set before anything else, so a second call, even from an event raised below,
// does nothing. The unit leaves its board's list before playerInfoChanged, so listeners see the
// reduced list. unitDied comes after the cell is cleared, while the pointer it carries is still
// valid.
void Unit::UnitDie() {
  if (dead_) return;
  dead_ = true;
  Log::Info(Prefix(*this) + " 死亡");
  if (PlayerBoard* board = match ? match->Player(playerID) : nullptr) std::erase(board->units, this);
  if (match) match->Events().playerInfoChanged.Raise({playerID});
  // The unit leaves its cell and every selection at once, so nothing keeps a pointer to it; the
  // object itself is freed at the end of the frame.
  if (TerritoryData* here = CellUnder(); here && here->unit == this) {
    here->unit = nullptr;
    if (GridMapManager* map = Map()) map->NoteUnitEnteredOrLeft(playerID);
  }
  if (match) {
    match->ForgetUnit(*this);
    match->Events().unitDied.Raise({this, playerID, currentGridPos});
  }
  Destroy();
}

// ---- Combat ----

void Unit::FaceTowards(V3Int target) {
  const int direction = SquareGridMethod::GetDirection(currentGridPos, target);
  if (match) match->Events().unitFaced.Raise({this, direction});
}

void Unit::ShowAttackLine(V3Int target, bool counter) {
  if (match) match->Events().strikeAimed.Raise({this, currentGridPos, target, counter});
}

void Unit::Attack(V3Int targetGridPos) {
  // A unit that died earlier in the turn strikes nobody.
  if (dead_) return;
  // The player whose turn it is decides, not the unit's owner. On a computer player's turn the
  // blow has landed when this returns; otherwise it lands later and IsStriking stays true until
  // then.
  if (match && match->IsAI(match->CurrentTurnPlayerID())) {
    AIAttack(targetGridPos);
  } else {
    Routines().Start(this, PlayerAttack(targetGridPos));
  }
}

void Unit::AIAttack(V3Int target) {
  FaceTowards(target);
  AttackLogic(target);
}

// The waits add up to 0.9 seconds before the blow. Only the target cell is carried across them, so
// the blow meets whoever stands there when it lands. Comparing the function pointer tells the
// screens whether this is a counter-attack.
Routine Unit::PlayStrike(V3Int target, void (Unit::*land)(V3Int)) {
  const bool counter = land == &Unit::CounterAttackLogic;
  if (match) match->Events().strikeBegan.Raise({this, currentGridPos, target, counter});
  co_await WaitForSeconds(kAttackWait1);
  FaceTowards(target);
  co_await WaitForSeconds(kAttackWait2);
  ShowAttackLine(target, counter);
  co_await WaitForSeconds(kAttackWait3);
  SoundPlayer::Play(AudioPathConst::SFX_Unit_Attack);
  co_await WaitForSeconds(kAttackWait4);
  (this->*land)(target);
}

Routine Unit::PlayerAttack(V3Int target) { co_await PlayStrike(target, &Unit::AttackLogic); }

// The order of the badges matters: a multiplier scales what was added before it and not what comes
// after. A roll of 10 with 3 from 冲击 makes 13, a critical hit makes 22.75 cut to 22, and 2 from 军团
// makes 24. The bonuses against a unit or a city come last.
void Unit::AttackLogic(V3Int target) {
  GridMapManager* map = Map();
  TerritoryData* cell = map ? map->GetTerritoryData(target) : nullptr;
  // Whoever stands on the cell now is the one struck; even if it dies, the city under it is not
  // hit in the same attack. A unit of the attacker's own player is never struck: one left
  // standing on an enemy city (founded under it, or taken while it stood there) leaves the blow
  // to the city.
  Unit* defender = cell && cell->unit && cell->unit->playerID != playerID ? cell->unit : nullptr;

  int d = Random::Range(unitAttr.minAtk, unitAttr.maxAtk);
  float v = 0;
  if (BadgeValue(BadgeID::冲击, v)) {
    // The distance is the number of cells walked this turn: a value of 1.5 after 3 cells is 4.5,
    // cut to 4.
    const int add = Trunc(v * static_cast<float>(currentTurnMoveDistance));
    d = SaturatingAdd(d, add);
    Log::Info(Prefix(*this) + " 触发[冲击]，伤害增加" + std::to_string(add));
  }
  // This badge needs full health and the next one needs less than full, so at most one of the two
  // applies to a blow.
  if (currentHP == unitAttr.maxHP && BadgeValue(BadgeID::专注, v)) d = SaturatingAdd(d, Trunc(v));
  if (currentHP < unitAttr.maxHP && BadgeValue(BadgeID::沉舟, v)) {
    d = Trunc(v * static_cast<float>(d));
    Log::Info(Prefix(*this) + " 触发[沉舟]，伤害*" + NumberText(v));
  }
  if (BadgeValue(BadgeID::爆伤, v)) {
    const int roll = Random::Range(0, 100);
    // The strict comparison makes the value a percentage: 25 wins on rolls 0 to 24, and 0 never
    // wins.
    if (v > static_cast<float>(roll)) {
      d = Trunc(static_cast<double>(d) * 1.75);
      Log::Info(Prefix(*this) + " 触发[爆伤]且暴击，伤害*" + NumberText(1.75));
    }
  }
  if (BadgeValue(BadgeID::军团, v)) {
    const int n = map ? map->获得一个位置九宫格内玩家单位数量(currentGridPos, playerID) : 1;
    const int add = Trunc(v * static_cast<float>(n));
    d = SaturatingAdd(d, add);
    Log::Info(Prefix(*this) + " 触发[军团]，伤害增加" + std::to_string(add));
  }

  if (defender) {
    if (BadgeValue(BadgeID::骑兵克星, v)) {
      d = SaturatingAdd(d, Trunc(v));
      Log::Info(Prefix(*this) + " 触发[骑兵克星]，伤害增加" + std::to_string(Trunc(v)));
    }
    bool died = false;
    // The defender may die in Damage, but the object lives until the end of the frame, so its name
    // and last damage can still be read below. match needs no test in this branch: a defender
    // comes from the map, and there is a map only with a match.
    const int defenderOwner = defender->playerID;
    defender->Damage(d, unitDataSO ? unitDataSO->unitType : UnitType::步, died);
    match->Events().strike.Raise(
        {this, playerID, currentGridPos, target, false, defender, nullptr, defender->lastDamageTaken_, died});
    if (match->IsAI(defenderOwner)) match->TellAttacked(defenderOwner, playerID);
    Log::Info(Prefix(*this) + " 攻击了 玩家" + std::to_string(defenderOwner) + "的 " +
              defender->UnitName());
    if (died) {
      match->UnitDestroyedUnit(playerID);
      if (!dead_ && BadgeValue(BadgeID::凯旋, v)) {
        // The value is a percentage of maximum health, cut to a whole number: 25 with a maximum of
        // 10 heals 2. The result is capped at the maximum.
        currentHP = std::min(unitAttr.maxHP,
                             SaturatingAdd(currentHP, Trunc(v / 100.0f * static_cast<float>(unitAttr.maxHP))));
        Log::Info(Prefix(*this) + " 触发[凯旋]，恢复" + std::to_string(Trunc(v)) + "%的最大生命值");
        RefreshIcons();
      }
    } else if (defender->IsInAttackRange(target, currentGridPos)) {
      // The range tested is the defender's own, so a unit struck from beyond its reach does not
      // answer.
      defender->CounterAttack(currentGridPos);
    }
  } else if (cell && cell->city) {
    City* city = cell->city;
    if (BadgeValue(BadgeID::破城, v)) {
      // A percentage of the damage so far: 30 on 20 adds 6, making 26.
      d = SaturatingAdd(d, Trunc(v * static_cast<float>(d) / 100.0f));
      Log::Info(Prefix(*this) + " 触发[破城]，伤害增加" + std::to_string(Trunc(v)) + "%");
    }
    bool fell = false;
    const int cityOwner = city->playerID;
    city->Damage(d, fell);
    match->Events().strike.Raise({this, playerID, currentGridPos, target, false, nullptr, city, d, fell});
    if (match->IsAI(cityOwner)) match->TellAttacked(cityOwner, playerID);
    Log::Info(Prefix(*this) + " 攻击了 玩家" + std::to_string(cityOwner) + "的 " +
              (city->cityDataSO ? city->cityDataSO->cityName : std::string()));
    if (fell) {
      PlayerBoard* board = match->Player(playerID);
      // A city scores only the first time this player takes it.
      if (board && !board->conqueredCityV3Ints.count(target))
        match->Score(playerID, 10, "通过征服城市获得影响力：");
      match->TransferCity(playerID, target);
    }
  }
  // Attacking ends the unit's turn of movement too.
  isAttacked = true;
  isMoved = true;
  RefreshAlpha();
}

void Unit::CounterAttack(V3Int targetGridPos) {
  GridMapManager* map = Map();
  Unit* attacker = map ? map->GetUnitFromV3Int(targetGridPos) : nullptr;
  // The attacker's owner decides here: a blow from a computer player's unit is answered at once, a
  // person's is answered with the full presentation.
  if (attacker && match && match->IsAI(attacker->playerID)) {
    AICounterAttack(targetGridPos);
  } else {
    Routines().Start(this, PlayerCounterAttack(targetGridPos));
  }
}

void Unit::AICounterAttack(V3Int target) {
  FaceTowards(target);
  CounterAttackLogic(target);
}

Routine Unit::PlayerCounterAttack(V3Int target) {
  co_await PlayStrike(target, &Unit::CounterAttackLogic);
}

// Looks the attacker up again, since it may have left the cell during the presentation. Applies
// fewer badges than AttackLogic, leaves the moved and attacked flags alone, and does not call
// CounterAttack, so an exchange ends here.
void Unit::CounterAttackLogic(V3Int target) {
  GridMapManager* map = Map();
  Unit* attacker = map ? map->GetUnitFromV3Int(target) : nullptr;
  FaceTowards(target);
  ShowAttackLine(target, true);

  int d = Random::Range(unitAttr.minAtk, unitAttr.maxAtk);
  float v = 0;
  if (BadgeValue(BadgeID::后发制人, v)) {
    d = SaturatingAdd(d, Trunc(v));
    Log::Info(Prefix(*this) + " 触发[后发制人]，伤害增加" + std::to_string(Trunc(v)));
  }
  if (currentHP < unitAttr.maxHP && BadgeValue(BadgeID::沉舟, v)) {
    d = Trunc(v * static_cast<float>(d));
    Log::Info(Prefix(*this) + " 触发[沉舟]，伤害*" + NumberText(v));
  }
  // With nobody on the cell the unit still turns and shows its line, but no damage is dealt.
  if (!attacker) return;
  // A counter-attack that kills raises no kill event and earns no triumph.
  bool died = false;
  const int attackerOwner = attacker->playerID;
  const std::string attackerName = attacker->UnitName();
  attacker->Damage(d, unitDataSO ? unitDataSO->unitType : UnitType::步, died);
  if (match)
    match->Events().strike.Raise(
        {this, playerID, currentGridPos, target, true, attacker, nullptr, attacker->lastDamageTaken_, died});
  Log::Info(Prefix(*this) + " 反击了 玩家" + std::to_string(attackerOwner) + "的" + attackerName);
}

// Reductions apply in turn, each to what the last one left. Take 20 from a ranged unit on own land
// with a defence of 0.5: the cap takes 6, leaving 14; 重甲 at 3 leaves 11; 远程抗性 at 20 gives 2.2, cut
// to 2, leaving 9.
void Unit::Damage(int value, UnitType sourceUnitType, bool& isDie) {
  isDie = false;
  if (dead_) return;
  TerritoryData* here = CellUnder();
  if (here && here->playerID == playerID) {
    // Defence on one's own land is capped at 30 %.
    if (static_cast<double>(here->defenseAdd) >= 0.3) {
      // Negated in 64 bits because the lowest int has no 32-bit opposite.
      value = SaturatingAdd(value, -int64_t(Trunc(static_cast<double>(value) * 0.3)));
    } else {
      value = SaturatingAdd(value, -int64_t(Trunc(here->defenseAdd * static_cast<float>(value))));
    }
  }
  float v = 0;
  if (BadgeValue(BadgeID::重甲, v)) {
    // The floor of 0 keeps strong armour from turning a blow into healing.
    value = std::max(0, value - Trunc(v));
    Log::Info(Prefix(*this) + " 触发[重甲]，受到伤害减少" + NumberText(v) + "点");
  }
  if (sourceUnitType == UnitType::远程 && BadgeValue(BadgeID::远程抗性, v)) {
    const double r = static_cast<double>(v * static_cast<float>(value)) * 0.01;
    value = std::max(0, value - Trunc(r));
    Log::Info(Prefix(*this) + " 触发[远程抗性]，受到伤害减少" + NumberText(r) + "点");
  }
  // Stored before the death branch, because the attacker reads it after this returns to fill the
  // strike event.
  lastDamageTaken_ = value;
  // Raised before health is reduced, so a listener reading currentHP sees the value from before
  // the blow.
  if (match) match->Events().unitDamaged.Raise({this, value});
  // Even a blow reduced to 0 restarts the wait before healing.
  unitDisengageCountDown = kDisengageRounds;
  currentHP = SaturatingAdd(currentHP, -int64_t(value));
  if (currentHP <= 0) {
    isDie = true;
    UnitDie();
  } else {
    Log::Info(Prefix(*this) + " 损失了" + std::to_string(value) + "点生命值");
    RefreshIcons();
  }
}

// Distance is Euclidean, not a count of steps: a diagonal neighbour is about 1.41 away, so a range
// of 1 does not reach it.
bool Unit::IsInAttackRange(V3Int pos1, V3Int pos2) const {
  const float dx = static_cast<float>(pos1.x - pos2.x);
  const float dy = static_cast<float>(pos1.y - pos2.y);
  const float dz = static_cast<float>(pos1.z - pos2.z);
  return std::sqrt(dx * dx + dy * dy + dz * dz) <= static_cast<float>(unitAttr.atkRange);
}

}  // namespace tx
