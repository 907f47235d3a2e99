// The answer of an operation's check: allowed, or refused with a reason. A panel enables its
// button from Allowed() and shows Tip() on a refused one; the scenario runner prints `reason`;
// the computer player asks before it acts. Performing an operation runs the same check first and
// changes nothing when it refuses.
#pragma once
#include <string>
#include <utility>

namespace tx {

enum class Refusal {
  None = 0,
  NoMatch,          // the match has not been set up, or is over
  NoPlayer,         // no such player, or the player is out of the match
  OffMap,           // the cell is not on the map
  Impassable,       // the cell's terrain cannot be entered or built on
  NoUnit,           // no living unit where one is needed
  NotOwn,           // the unit, city or card belongs to someone else than the acting player
  Busy,             // the unit's strike or walk is still playing out
  AlreadyMoved,     // the unit has moved this turn
  AlreadyAttacked,  // the unit has attacked this turn
  OutOfRange,       // the cell is not in the unit's movable range / attack targets / card's target set
  NotPioneer,       // only a pioneer founds a city
  CannotFoundHere,  // a city cannot be founded on the cell (land around it is owned)
  NoCityKindLeft,   // the leader has no city kind left to found
  CellTaken,        // a city, unit or building already stands on the cell
  NotNeutral,       // the cell is owned
  NoCity,           // no city where one is needed
  AlreadyBusy,      // the unit is already occupying / destroying
  NothingToDestroy, // no enemy building under the unit
  EnemyNear,        // an enemy unit stands next to the unit
  NoSuchThing,      // no such unit kind, building, card, roll card, hand card or skill node
  CannotBuildHere,  // the building cannot stand on the cell
  NotEnoughMoney,   // the player cannot pay the price
  CityLacks,        // the city cannot pay the card's people, food, production or stability
  Locked,           // the skill node's parents or stage are not reached yet
  AlreadyUnlocked,  // the skill node is unlocked already
  NotYourTurn,      // the player is not the one whose turn it is / not the person at the device
};

struct OpCheck {
  Refusal refusal = Refusal::None;
  // Why, in plain words for the log and the scenario runner ("the unit on (2, 3, 0) has already
  // moved this turn"); empty when allowed.
  std::string reason;

  static OpCheck Ok() { return {}; }
  static OpCheck Refuse(Refusal r, std::string why) { return OpCheck{r, std::move(why)}; }

  bool Allowed() const { return refusal == Refusal::None; }
  explicit operator bool() const { return Allowed(); }
  // The short Chinese text a panel shows on a refused button ("本回合已攻击"); empty when
  // allowed.
  std::string Tip() const;
};

// The tip of a refusal alone.
const char* RefusalTip(Refusal refusal);

}  // namespace tx
