/*
 * Works out a player's income, influence and country stage from the city list and the score
 * records, and carries out the upkeep of money, effects and units. Income flows from each city's
 * moneySpeed, plus the fixed part, into moneyNum, held within the int range. The match pointer may
 * be null: money still changes and expired effects still leave the list, but no event is raised
 * and the default winning influence applies.
 */
#include "game/board/PlayerBoard.h"

#include <algorithm>

#include "core/log.h"
#include "core/numbers.h"
#include "game/board/city/City.h"
#include "game/board/unit/Unit.h"
#include "game/manager/global/GameManager.h"
#include "game/match/Match.h"

namespace tx {

int PlayerBoard::cityMoneySpeed() const {
  // Clamped once after the whole sum, so the order of the cities cannot change the result.
  int64_t n = 0;
  for (const City* c : cities) n += c->moneySpeed();
  return Saturate(n);
}

int PlayerBoard::moneySpeed() const { return SaturatingAdd(moneySpeedFixed, cityMoneySpeed()); }

// Summed wide: a long match (or a scripted one) can hold more influence than 32 bits count.
int PlayerBoard::influence() const {
  int64_t n = 0;
  for (const auto& r : scoreRecords) n += r.points;
  return Saturate(n);
}

// Each bound belongs to the higher stage: with a winning influence of 100, 49 gives 崛起, 50 gives
// 繁荣 and 100 gives 鼎盛. A winning influence of 50 or less leaves no room for 繁荣.
CountryStageType PlayerBoard::StageOf(int influence, int victoryInfluence) {
  if (influence < 20) return CountryStageType::发展;
  if (influence < 50) return CountryStageType::崛起;
  if (influence < victoryInfluence) return CountryStageType::繁荣;
  return CountryStageType::鼎盛;
}

namespace {
int VictoryInfluenceOf(const Match* match) {
  return match ? match->VictoryInfluence() : GameManager::kDefaultVictoryInfluence;
}
}  // namespace

CountryStageType PlayerBoard::countryStageType() const {
  return StageOf(influence(), VictoryInfluenceOf(match));
}

// Sets starting values only; cities, units, effects and score records keep what they hold, so a
// second call does not reset a board.
void PlayerBoard::InitData(int playerID_, const LeaderBaseDataSO* leader,
                           const GameInitDataSO* gameInit, RGBA color_, bool isAI_) {
  playerID = playerID_;
  isActive = true;
  leaderBaseDataSO = leader;
  leaderID = leader ? leader->leaderID : 0;
  color = color_;
  isAI = isAI_;
  rollCardCost = kStartRollCardCost;
  moneyNum = gameInit ? gameInit->initMoneyNum : 0;
}

// Raises no event, unlike MoneyChange.
void PlayerBoard::MoneyGrowth() { moneyNum = SaturatingAdd(moneyNum, moneySpeed()); }

// A negative value spends. Nothing stops the sum at zero, so the price must be checked beforehand:
// 3 with −5 leaves −2.
void PlayerBoard::MoneyChange(int value) {
  moneyNum = SaturatingAdd(moneyNum, value);
  if (match) match->Events().playerResourcesChanged.Raise({playerID});
}

bool PlayerBoard::CheckMoneyEnough() const {
  if (moneyNum >= rollCardCost) return true;
  Log::Info("玩家" + std::to_string(playerID) + "的Roll卡费用不够");
  return false;
}

void PlayerBoard::UpdateAuraEffect() {
  // Last to first, so that removing an entry never skips the next one.
  for (size_t i = buffEffects.size(); i-- > 0;) {
    if (i >= buffEffects.size()) continue;  // an effect's removal may shorten the list
    EffectPtr e = buffEffects[i];
    if (e && e->UpdateDuration()) {
      Log::Info("玩家" + std::to_string(playerID) + "移除光环效果");
      if (match) e->Remove(*match, playerID);
      // The effect's removal may have shifted the list, so the entry is looked up again instead of
      // erased at index i.
      auto it = std::find(buffEffects.begin(), buffEffects.end(), e);
      if (it != buffEffects.end()) buffEffects.erase(it);
      if (match) match->Events().effectExpired.Raise({playerID, e->effectName});
    }
  }
}

void PlayerBoard::UpdateUnitState() {
  // A countdown may end a unit's life or add one; walk a copy in list order.
  std::vector<Unit*> snapshot = units;
  for (Unit* u : snapshot) {
    // Skips a unit that an earlier one's countdown took off the list; the test compares the
    // pointer before u is dereferenced. Units added meanwhile wait for the next pass.
    if (std::find(units.begin(), units.end(), u) == units.end()) continue;
    u->UpdateStatus();
    u->CountDown();
  }
}

// These lower bounds must agree with StageOf, which holds 20 and 50 as its own literals.
int PlayerBoard::GetStageInfluence(CountryStageType stage) const {
  switch (stage) {
    case CountryStageType::发展:
      return 0;
    case CountryStageType::崛起:
      return 20;
    case CountryStageType::繁荣:
      return 50;
    case CountryStageType::鼎盛:
      return VictoryInfluenceOf(match);
  }
  return 0;
}

CountryStageType PlayerBoard::GetNextStage(CountryStageType current) {
  // Modulo 4 wraps value 3 back to 0, so the stages must be numbered 0 to 3 without gaps.
  int next = (static_cast<int>(current) + 1) % 4;
  return static_cast<CountryStageType>(next);
}

City* PlayerBoard::GetCapital() const {
  for (City* c : cities)
    if (c->isCapital) return c;
  return nullptr;
}

bool PlayerBoard::CheckAuraEffect(const std::string& effectName) const {
  for (const auto& e : buffEffects)
    if (e && e->effectName == effectName) return true;
  return false;
}

}  // namespace tx
