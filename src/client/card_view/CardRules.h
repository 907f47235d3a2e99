// What the card and skill-tree panels read from the board and the rule operations they call:
// the one place these screens reach the rules. Reads never change the board; every change goes
// through a rule's operation.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/types.h"
#include "game/tool/辅助算法/V3IntSet.h"

namespace tx {
class City;
class Effect;
class PlayerBoard;
class SkillNodeLogic;
struct BuildingDataSO;
struct CardDataSO;
struct LeaderSkillSO;
struct UnitDataSO;
class ICardPresenter;
}  // namespace tx

namespace tx::client {

class CardRules {
 public:
  // ---- who ----
  // The person whose view the screen shows (the last person whose turn began).
  int ControlPlayerID() const;
  // The player whose turn it is (−1 before the first turn).
  int CurrentTurnPlayerID() const;
  // True while it is that person's own turn (cards, rolls and skills are used only then).
  bool IsOwnTurn(int playerID) const;
  bool MatchOver() const;
  // Counts every turn that began (views deal a person's hand afresh when it changes).
  long TurnSerial() const;
  const PlayerBoard* Board(int playerID) const;
  int PlayerCount() const;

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
  // Money a bought roll gives for every card of this id it draws.
  static int RollBonusCardID();
  static int RollBonusMoney();

  // ---- operations of the person at the device ----
  // The roll button; returns the money the roll's bonus cards paid back (0 when refused).
  int BuyRoll();
  // A tap on the roll card at that place of the row, or on a resident card.
  void BuyRollCard(int rowIndex);
  void BuyResidentCard(int residentIndex);

  // The cells a pointed card of the hand may land on (empty for 无, after its log line).
  V3IntSet CardTargets(int playerID, int handIndex) const;
  // The map has a territory on the cell.
  bool HasTerritory(V3Int cell) const;
  // The city whose territory the cell is, or null.
  City* BelongCity(V3Int cell) const;
  // Whether the city can pay the card's costs (no city: yes); when not, the card warning shows
  // why and the reason is logged.
  bool CheckCostResource(int playerID, int handIndex, City* city) const;
  // Plays the hand card: aimed at the cell (pointed cards) or dropped (drag-mode cards).
  // Pays, applies the effects, returns a bought roll card to its pool, leaves the hand.
  bool PlayCard(int playerID, int handIndex, std::optional<V3Int> cell);

  // ---- the skill tree of the player whose turn it is ----
  int SkillTreePlayerID() const;
  const LeaderSkillSO* SkillTree(int playerID) const;
  bool IsNodeUnlocked(int playerID, int nodeID) const;
  // Registers the node objects the panel shows (the rules refresh them after a purchase).
  void RegisterSkillNode(int nodeID, SkillNodeLogic* logic);
  void ClearSkillNodes();
  // The panel's click on a node: buys it when its state allows, with the purchase's log lines.
  void PurchaseSkillNode(SkillNodeLogic& logic);

  // ---- content ----
  static const CardDataSO* FindCardByName(const std::string& name);
  static const UnitDataSO* FindUnitByName(const std::string& name);
  static const BuildingDataSO* FindBuildingByName(const std::string& name);

  // Where the rules send what the card pictures show (the card warning); null to detach.
  void SetPresenter(ICardPresenter* presenter);
};

}  // namespace tx::client
