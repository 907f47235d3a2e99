// What the card and skill-tree panels read from the match and the operations they call: the one
// place these screens reach the rules, through the match's read-only board, its player
// operations and its events. Reads never change the board.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/types.h"
#include "game/match/OpCheck.h"
#include "game/tool/V3IntSet.h"

namespace tx {
class City;
class Match;
class PlayerBoard;
struct BuildingDataSO;
struct CardDataSO;
struct LeaderSkillSO;
struct UnitDataSO;
}  // namespace tx

namespace tx::client {

class CardRules {
 public:
  explicit CardRules(Match& match);
  ~CardRules();
  CardRules(const CardRules&) = delete;
  CardRules& operator=(const CardRules&) = delete;

  Match& GetMatch() { return match_; }
  // False once the match is gone (its screen closes before the screen's widgets do): nothing
  // may then reach it.
  bool MatchAlive() const { return !alive_.expired(); }

  // ---- who ----
  // The person whose view the screen shows (the last person whose turn began).
  int ControlPlayerID() const;
  // The player whose turn it is (−1 before the first turn).
  int CurrentTurnPlayerID() const;
  // True while it is that person's own turn: cards are played, bought and rolled, and skills
  // bought, only then (a computer player's turn keeps the last person's view on screen).
  bool IsOwnTurn(int playerID) const;
  bool MatchOver() const;
  // Counts the turns that began (views deal a person's hand afresh when it changes).
  long TurnSerial() const { return turns_; }
  const PlayerBoard* Board(int playerID) const;

  // ---- cards of a player ----
  std::vector<const CardDataSO*> HandCards(int playerID) const;
  std::vector<const CardDataSO*> RollCards(int playerID) const;
  std::vector<const CardDataSO*> ResidentCards(int playerID) const;
  int Money(int playerID) const;

  // The price of the player's next bought roll: the roll price, or 0 for the temple's free
  // first roll of the turn.
  int NextRollPrice(int playerID) const;
  int RollCardCost(int playerID) const;
  bool TempleRollFree(int playerID) const;

  // ---- operations of the person at the device ----
  // The roll button; returns the money the roll's bonus cards paid back (0 when refused).
  int BuyRoll();
  // A tap on the roll card at that place of the row, or on a resident card.
  OpCheck BuyRollCard(int rowIndex);
  OpCheck BuyResidentCard(int residentIndex);

  // Aiming a pointed card of the hand: the cells it may land on (empty for 无, after its log
  // line); they stay the current target set until EndCardAim.
  V3IntSet AimCard(int playerID, int handIndex);
  void EndCardAim();
  // The map has a territory on the cell.
  bool HasTerritory(V3Int cell) const;
  // Plays the hand card: aimed at the cell (pointed cards) or dropped (drag-mode cards). A city
  // that cannot pay is refused with the rules' warning.
  OpCheck PlayCard(int playerID, int handIndex, std::optional<V3Int> cell);

  // ---- the skill tree of the player whose turn it is ----
  int SkillTreePlayerID() const;
  const LeaderSkillSO* SkillTree(int playerID) const;
  bool IsNodeUnlocked(int playerID, int nodeID) const;
  // The panel's click on a node: buys it when it may be bought, with the purchase's log lines.
  OpCheck UnlockSkill(int playerID, int nodeID);

  // ---- content ----
  static const CardDataSO* FindCardByName(const std::string& name);
  static const UnitDataSO* FindUnitByName(const std::string& name);
  static const BuildingDataSO* FindBuildingByName(const std::string& name);

 private:
  Match& match_;
  std::weak_ptr<const void> alive_;
  long turns_ = 0;
};

}  // namespace tx::client
