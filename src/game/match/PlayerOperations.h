// Every operation a player can perform on the match, as one entry point with explicit arguments,
// each with its check. The person's panels and pointer, the computer player, card effects and the
// scenario runner all come through here.
//
//   OpCheck CanX(args) const  — would X be allowed now? Changes nothing and writes no log line;
//                               a panel enables its button from it and shows its Tip().
//   OpCheck X(args)           — checks the same way and, when allowed, performs X with every log
//                               line, event and sound of the rules; refused, it changes nothing.
//                               (A few refusals write the log line the rules write for them, such
//                               as "没有足够金钱"; they are noted below.)
//
// Units are named by the cell they stand on, cards by their index in the hand, roll row or
// resident pool, skill nodes by their node id. The acting player is given explicitly; for a
// person it is BoardReader::ControlPlayerID(). Get the operations from Match::Operations().
#pragma once
#include <optional>
#include <vector>

#include "core/types.h"
#include "game/match/OpCheck.h"
#include "game/tool/V3IntSet.h"

namespace tx {

class Match;
class Unit;
struct BuildingDataSO;
struct UnitDataSO;

// How a moving unit's picture gets there: jumps (a computer player's move) or walks step by step
// on game time (a person's move; UnitStepped events, 0.4 s a step).
enum class MoveStyle { Jump, Walk };

class PlayerOperations {
 public:
  explicit PlayerOperations(Match& match) : match_(match) {}

  // ---- Cities, land and buildings ---------------------------------------------------------

  // Founds the player's next city (the next kind of the leader's list) on the cell.
  OpCheck CanFoundCity(int playerID, V3Int cell) const;
  OpCheck FoundCity(int playerID, V3Int cell);
  // The pioneer on the cell founds a city where it stands and is used up (the 建城 button).
  OpCheck CanFoundCityWithUnit(int playerID, V3Int unitCell) const;
  OpCheck FoundCityWithUnit(int playerID, V3Int unitCell);
  // Puts up the building on the cell; the caller has paid its price.
  OpCheck CanBuild(int playerID, const BuildingDataSO* building, V3Int cell) const;
  OpCheck Build(int playerID, const BuildingDataSO* building, V3Int cell);
  // Summons a unit of the kind on the cell; the caller has paid its price. `summoned` receives
  // the new unit.
  OpCheck CanSummon(int playerID, const UnitDataSO* kind, V3Int cell) const;
  OpCheck Summon(int playerID, const UnitDataSO* kind, V3Int cell, const Unit** summoned = nullptr);
  // The city standing on (or owning) cityCell takes the neutral cell into its territory.
  OpCheck CanOccupy(V3Int cityCell, V3Int cell) const;
  OpCheck Occupy(V3Int cityCell, V3Int cell);
  // Hands the city on the cell to the player.
  OpCheck CanTransferCity(int playerID, V3Int cell) const;
  OpCheck TransferCity(int playerID, V3Int cell);
  // The city detail's worker button on a territory of the person's city: a free worker goes to
  // the cell while the city has one and the cell has room, otherwise one comes back from it.
  // Refused (with the rules' log line) when the cell belongs to no city or nothing can move.
  OpCheck CanAssignWorker(int playerID, V3Int cell) const;
  OpCheck AssignWorker(int playerID, V3Int cell);

  // ---- Units --------------------------------------------------------------------------------

  // Starts the unit's occupation of the neutral cell it stands on (the 占领 button).
  OpCheck CanStartOccupy(int playerID, V3Int unitCell) const;
  OpCheck StartOccupy(int playerID, V3Int unitCell);
  // Starts the unit's destruction of the enemy building it stands on (the 破坏 button).
  OpCheck CanStartDestroy(int playerID, V3Int unitCell) const;
  OpCheck StartDestroy(int playerID, V3Int unitCell);
  // Moves the unit to a cell of its movable range along the breadth-first path. The selected unit
  // moves along the range and path worked out when it was selected.
  OpCheck CanMove(int playerID, V3Int unitCell, V3Int to) const;
  OpCheck Move(int playerID, V3Int unitCell, V3Int to, MoveStyle style);
  // The unit attacks the enemy unit or city on the target cell. On a computer player's turn the
  // blow lands at once; on a person's it lands after 0.9 s of game time (StrikeBegan …).
  OpCheck CanAttack(int playerID, V3Int unitCell, V3Int target) const;
  OpCheck Attack(int playerID, V3Int unitCell, V3Int target);
  // The unit's cells to move to, the path to one of them, and the cells it may attack now.
  std::vector<V3Int> MovableRange(V3Int unitCell) const;
  std::vector<V3Int> PathTo(V3Int unitCell, V3Int to) const;
  std::vector<V3Int> AttackTargets(V3Int unitCell) const;

  // ---- Cards --------------------------------------------------------------------------------

  // A bought roll: the roll row goes back to the pools and a new one is drawn (the roll button).
  // Refused with the line "玩家{0}的Roll卡费用不够" when the player cannot pay.
  OpCheck CanRoll(int playerID) const;
  OpCheck Roll(int playerID);
  // Buys the roll row's card / the resident pool's card of that index into the hand. Refused
  // with the line "没有足够金钱" when the player cannot pay.
  OpCheck CanBuyRollCard(int playerID, int index) const;
  OpCheck BuyRollCard(int playerID, int index);
  OpCheck CanBuyResidentCard(int playerID, int index) const;
  OpCheck BuyResidentCard(int playerID, int index);
  // Aiming a pointer card: the cells it may land on, kept as the current target set until
  // EndCardAim (the screen highlights them). Empty for a drag card.
  V3IntSet AimCard(int playerID, int handIndex);
  void EndCardAim();
  // Plays the hand card: a drag card takes no cell; a pointer card takes a cell of the current
  // target set (AimCard). The city owning the cell pays the card's costs; when it cannot, the
  // play is refused with the rules' log line and a CardCostWarning.
  OpCheck CanPlayCard(int playerID, int handIndex, std::optional<V3Int> cell) const;
  OpCheck PlayCard(int playerID, int handIndex, std::optional<V3Int> cell);

  // ---- Skill tree ---------------------------------------------------------------------------

  // The skill tree panel's purchase of the node by the player whose turn it is: unlocks it,
  // applies its effects and charges its price. A refusal writes the panel's log line.
  OpCheck CanUnlockSkill(int playerID, int nodeID) const;
  OpCheck UnlockSkill(int playerID, int nodeID);

  // ---- The turn -----------------------------------------------------------------------------

  // Ends the turn of the player whose turn it is (the end-turn button).
  OpCheck CanEndTurn(int playerID) const;
  OpCheck EndTurn(int playerID);

  // ---- The person's pointer -----------------------------------------------------------------
  // What the person's clicks drive: the selection and what it shows. Each
  // raises SelectionChanged; the screen decides what a click means (its pointer controller).

  // Drops the selection, the previewed path and the territory panel (OnActionCancle).
  void CancelSelection();
  // Selects the map cell (state 初步选择). False off the map.
  bool SelectCell(V3Int cell);
  // Selects the unit on the cell (state 单位操作); for the person's own unit that can still act,
  // works out its movable range and attack targets. False when no unit stands there.
  bool SelectUnit(V3Int cell);
  // Opens the detail of the person's own city on the cell (state 城市细览) / closes it.
  bool OpenCityDetail(V3Int cell);
  void CloseCityDetail();
  // The hover over a cell while a unit is selected: previews the path when the cell is in the
  // unit's range, drops the preview when it is not.
  void PreviewPath(V3Int cell);

 private:
  Match& match_;
};

}  // namespace tx
