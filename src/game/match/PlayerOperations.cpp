#include "game/match/PlayerOperations.h"

#include <algorithm>
#include <string>

#include "core/log.h"
#include "game/board/PlayerBoard.h"
#include "game/board/TerritoryData.h"
#include "game/board/city/City.h"
#include "game/board/unit/Unit.h"
#include "game/board/unit/UnitMovement.h"
#include "game/card/HandCard.h"
#include "game/manager/CardPoolManager.h"
#include "game/manager/EventManager.h"
#include "game/manager/MatchManager.h"
#include "game/manager/PlayerActionManager.h"
#include "game/manager/PlayerController.h"
#include "game/manager/SkillTreeManager.h"
#include "game/manager/TurnManager.h"
#include "game/manager/UnitActionManager.h"
#include "game/map/GridMapManager.h"
#include "game/match/Match.h"
#include "game/so/CardDataSO.h"
#include "game/so/leader/LeaderBaseDataSO.h"
#include "game/so/leader/LeaderSkillSO.h"
#include "game/tool/辅助算法/GetTargetV3Int.h"
#include "game/tool/辅助算法/AttackRangeMethod.h"
#include "game/tool/辅助算法/BFSFindPath.h"

namespace tx {

namespace {

std::string S(int v) { return std::to_string(v); }

OpCheck Refuse(Refusal r, std::string why) { return OpCheck::Refuse(r, std::move(why)); }

// The checks every operation starts with, in the order the scenario runner has always reported
// them.
struct Ask {
  const Match& match;

  OpCheck Running() const {
    if (!match.IsSetUp()) return Refuse(Refusal::NoMatch, "the match has not started (run startMatch first)");
    return OpCheck::Ok();
  }
  OpCheck Player(int playerID, PlayerBoard** out = nullptr) const {
    PlayerBoard* b = match.Players().GetBoard(playerID);
    if (!b) return Refuse(Refusal::NoPlayer, "no player " + S(playerID));
    if (out) *out = b;
    return OpCheck::Ok();
  }
  OpCheck Cell(V3Int cell, TerritoryData** out = nullptr) const {
    TerritoryData* t = match.Map().GetTerritoryData(cell);
    if (!t) return Refuse(Refusal::OffMap, "cell " + cell.ToString() + " is off the map");
    if (out) *out = t;
    return OpCheck::Ok();
  }
  // The living unit on the cell (a scenario names a unit by its cell).
  OpCheck UnitOn(V3Int cell, Unit** out) const {
    TerritoryData* t = nullptr;
    if (OpCheck c = Cell(cell, &t); !c) return c;
    if (t->IsImpassable()) return Refuse(Refusal::Impassable, "cell " + cell.ToString() + " is impassable");
    if (!t->unit || t->unit->IsDead()) return Refuse(Refusal::NoUnit, "no unit on " + cell.ToString());
    *out = t->unit;
    return OpCheck::Ok();
  }
  OpCheck OwnUnit(int playerID, V3Int cell, Unit** out) const {
    if (OpCheck c = UnitOn(cell, out); !c) return c;
    if ((*out)->playerID != playerID)
      return Refuse(Refusal::NotOwn, "the unit on " + cell.ToString() + " is not player " + S(playerID) + "'s");
    return OpCheck::Ok();
  }
  OpCheck CityKindLeft(const PlayerBoard& b) const {
    if (!b.leaderBaseDataSO || b.currentBuildCityIndex < 0 ||
        b.currentBuildCityIndex >= static_cast<int>(b.leaderBaseDataSO->cityDataSOs.size()))
      return Refuse(Refusal::NoCityKindLeft, "player " + S(b.playerID) + " has no city kind left to found");
    return OpCheck::Ok();
  }
  // The person at the device, on the cards and panels that act for that person.
  OpCheck Person(int playerID, PlayerBoard** out) const {
    if (OpCheck c = Player(playerID, out); !c) return c;
    if (playerID != match.ControlPlayerID())
      return Refuse(Refusal::NotYourTurn, "player " + S(playerID) + " is not the person at the device");
    return OpCheck::Ok();
  }
};

#define TX_CHECK(expr)     \
  if (OpCheck c_ = (expr); !c_) return c_

bool Contains(const std::vector<V3Int>& cells, V3Int cell) {
  return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

}  // namespace

// ---- Cities, land and buildings -------------------------------------------------------------

OpCheck PlayerOperations::CanFoundCity(int playerID, V3Int cell) const {
  Ask ask{match_};
  PlayerBoard* b = nullptr;
  TerritoryData* t = nullptr;
  TX_CHECK(ask.Running());
  TX_CHECK(ask.Player(playerID, &b));
  TX_CHECK(ask.Cell(cell, &t));
  if (t->IsImpassable()) return Refuse(Refusal::Impassable, "cell " + cell.ToString() + " is impassable");
  if (t->city) return Refuse(Refusal::CellTaken, "a city already stands on " + cell.ToString());
  return ask.CityKindLeft(*b);
}

OpCheck PlayerOperations::FoundCity(int playerID, V3Int cell) {
  TX_CHECK(CanFoundCity(playerID, cell));
  PlayerActionManager& actions = match_.Actions();
  actions.targetVector3Int = cell;
  if (!actions.BuildCity(playerID)) return Refuse(Refusal::CannotFoundHere, "the city could not be founded");
  return OpCheck::Ok();
}

OpCheck PlayerOperations::CanFoundCityWithUnit(int playerID, V3Int unitCell) const {
  Ask ask{match_};
  Unit* u = nullptr;
  TX_CHECK(ask.Running());
  TX_CHECK(ask.OwnUnit(playerID, unitCell, &u));
  if (!u->unitDataSO || u->unitDataSO->unitID != 0) return Refuse(Refusal::NotPioneer, "only a pioneer founds a city");
  TerritoryData* t = match_.Map().GetTerritoryData(u->currentGridPos);
  if (!t->CheckCanBuildCity())
    return Refuse(Refusal::CannotFoundHere, "a city cannot be founded on " + u->currentGridPos.ToString());
  PlayerBoard* b = nullptr;
  TX_CHECK(ask.Player(u->playerID, &b));
  return ask.CityKindLeft(*b);
}

OpCheck PlayerOperations::FoundCityWithUnit(int playerID, V3Int unitCell) {
  OpCheck check = CanFoundCityWithUnit(playerID, unitCell);
  // The founding itself says so when the leader has no city kind left.
  if (check.refusal == Refusal::NoCityKindLeft) Log::Warning("玩家" + S(playerID) + "没有可修建的城市了");
  TX_CHECK(check);
  match_.UnitActions().UnitBuildCity(match_.Map().GetUnitFromV3Int(unitCell));
  return OpCheck::Ok();
}

OpCheck PlayerOperations::CanBuild(int playerID, const BuildingDataSO* building, V3Int cell) const {
  Ask ask{match_};
  TerritoryData* t = nullptr;
  TX_CHECK(ask.Running());
  TX_CHECK(ask.Player(playerID));
  if (!building) return Refuse(Refusal::NoSuchThing, "no such building");
  TX_CHECK(ask.Cell(cell, &t));
  if (!t->CheckCanBuilding())
    return Refuse(Refusal::CannotBuildHere,
                  "nothing can be built on " + cell.ToString() + " (impassable, a city or a building)");
  return OpCheck::Ok();
}

OpCheck PlayerOperations::Build(int playerID, const BuildingDataSO* building, V3Int cell) {
  TX_CHECK(CanBuild(playerID, building, cell));
  PlayerActionManager& actions = match_.Actions();
  actions.targetVector3Int = cell;
  actions.BuildingOn(playerID, building);
  return OpCheck::Ok();
}

OpCheck PlayerOperations::CanSummon(int playerID, const UnitDataSO* kind, V3Int cell) const {
  Ask ask{match_};
  TerritoryData* t = nullptr;
  TX_CHECK(ask.Running());
  TX_CHECK(ask.Player(playerID));
  if (!kind) return Refuse(Refusal::NoSuchThing, "no such unit kind");
  TX_CHECK(ask.Cell(cell, &t));
  if (!t->CheckCanSummonUnit())
    return Refuse(Refusal::CellTaken,
                  "no unit can be placed on " + cell.ToString() + " (impassable, a unit or a city)");
  return OpCheck::Ok();
}

OpCheck PlayerOperations::Summon(int playerID, const UnitDataSO* kind, V3Int cell, const Unit** summoned) {
  TX_CHECK(CanSummon(playerID, kind, cell));
  PlayerActionManager& actions = match_.Actions();
  actions.targetVector3Int = cell;
  Unit* u = actions.SummonUnit(playerID, kind, cell);
  if (summoned) *summoned = u;
  if (!u) return Refuse(Refusal::CellTaken, "the unit could not be summoned");
  return OpCheck::Ok();
}

OpCheck PlayerOperations::CanOccupy(V3Int cityCell, V3Int cell) const {
  Ask ask{match_};
  TerritoryData* t = nullptr;
  TX_CHECK(ask.Running());
  TX_CHECK(ask.Cell(cityCell));
  TX_CHECK(ask.Cell(cell, &t));
  if (!match_.Map().GetBelongCityV3Int(cityCell))
    return Refuse(Refusal::NoCity, "cell " + cityCell.ToString() + " belongs to no city");
  if (t->playerID != -1 || t->belongCity) return Refuse(Refusal::NotNeutral, "cell " + cell.ToString() + " is not neutral");
  if (t->IsImpassable()) return Refuse(Refusal::Impassable, "cell " + cell.ToString() + " is impassable");
  return OpCheck::Ok();
}

OpCheck PlayerOperations::Occupy(V3Int cityCell, V3Int cell) {
  TX_CHECK(CanOccupy(cityCell, cell));
  match_.UnitActions().OccupyTerritory(cityCell, cell);
  return OpCheck::Ok();
}

OpCheck PlayerOperations::CanTransferCity(int playerID, V3Int cell) const {
  Ask ask{match_};
  TerritoryData* t = nullptr;
  TX_CHECK(ask.Running());
  TX_CHECK(ask.Player(playerID));
  TX_CHECK(ask.Cell(cell, &t));
  if (!t->city) return Refuse(Refusal::NoCity, "no city on " + cell.ToString());
  if (t->city->playerID == playerID)
    return Refuse(Refusal::NotOwn, "the city already belongs to player " + S(playerID));
  return OpCheck::Ok();
}

OpCheck PlayerOperations::TransferCity(int playerID, V3Int cell) {
  TX_CHECK(CanTransferCity(playerID, cell));
  match_.Actions().TransferCity(playerID, cell);
  return OpCheck::Ok();
}

OpCheck PlayerOperations::CanAssignWorker(int playerID, V3Int cell) const {
  Ask ask{match_};
  TerritoryData* t = nullptr;
  TX_CHECK(ask.Running());
  TX_CHECK(ask.Player(playerID));
  TX_CHECK(ask.Cell(cell, &t));
  City* city = t->belongCity;
  if (!city) return Refuse(Refusal::NoCity, "cell " + cell.ToString() + " belongs to no city");
  if (city->playerID != playerID)
    return Refuse(Refusal::NotOwn, "the city of " + cell.ToString() + " is not player " + S(playerID) + "'s");
  const bool canPlace = city->freePeopleNum > 0 && t->people < t->peopleMax;
  if (!canPlace && t->people <= 0)
    return Refuse(Refusal::CityLacks, "no free worker for " + cell.ToString() + " and none to take back");
  return OpCheck::Ok();
}

OpCheck PlayerOperations::AssignWorker(int playerID, V3Int cell) {
  OpCheck check = CanAssignWorker(playerID, cell);
  // A cell of no city, or nobody to move, is refused with the rules' line.
  if (check || check.refusal == Refusal::NoCity || check.refusal == Refusal::CityLacks)
    match_.Actions().ShiftWorker(playerID, cell);
  return check;
}

// ---- Units ----------------------------------------------------------------------------------

OpCheck PlayerOperations::CanStartOccupy(int playerID, V3Int unitCell) const {
  Ask ask{match_};
  Unit* u = nullptr;
  TX_CHECK(ask.Running());
  TX_CHECK(ask.OwnUnit(playerID, unitCell, &u));
  if (u->isAttacked) return Refuse(Refusal::AlreadyAttacked, "the unit has attacked this turn");
  if (u->isOccupied) return Refuse(Refusal::AlreadyBusy, "the unit is already occupying");
  if (!u->CheckCanOccupy())
    return Refuse(Refusal::NotNeutral, "the cell is owned or touches no city of the unit's player");
  if (u->CheckEnemyUnitInNeighbors()) return Refuse(Refusal::EnemyNear, "an enemy unit stands next to the unit");
  return OpCheck::Ok();
}

OpCheck PlayerOperations::StartOccupy(int playerID, V3Int unitCell) {
  TX_CHECK(CanStartOccupy(playerID, unitCell));
  match_.Map().GetUnitFromV3Int(unitCell)->StartOccupy();
  return OpCheck::Ok();
}

OpCheck PlayerOperations::CanStartDestroy(int playerID, V3Int unitCell) const {
  Ask ask{match_};
  Unit* u = nullptr;
  TX_CHECK(ask.Running());
  TX_CHECK(ask.OwnUnit(playerID, unitCell, &u));
  if (u->isAttacked) return Refuse(Refusal::AlreadyAttacked, "the unit has attacked this turn");
  if (u->isDestroyed) return Refuse(Refusal::AlreadyBusy, "the unit is already destroying");
  if (!u->CheckCanDestroy())
    return Refuse(Refusal::NothingToDestroy, "no enemy building on the cell, or an enemy unit stands next to the unit");
  return OpCheck::Ok();
}

OpCheck PlayerOperations::StartDestroy(int playerID, V3Int unitCell) {
  TX_CHECK(CanStartDestroy(playerID, unitCell));
  match_.Map().GetUnitFromV3Int(unitCell)->StartDestroy();
  return OpCheck::Ok();
}

std::vector<V3Int> PlayerOperations::MovableRange(V3Int unitCell) const {
  const Unit* u = match_.Map().GetUnitFromV3Int(unitCell);
  if (!u || u->IsDead()) return {};
  BFSFindPath::ParentMap parents;
  return BFSFindPath::BFSCalculateMovableRange(match_.Map(), u, parents);
}

std::vector<V3Int> PlayerOperations::PathTo(V3Int unitCell, V3Int to) const {
  const Unit* u = match_.Map().GetUnitFromV3Int(unitCell);
  if (!u || u->IsDead()) return {};
  BFSFindPath::ParentMap parents;
  std::vector<V3Int> range = BFSFindPath::BFSCalculateMovableRange(match_.Map(), u, parents);
  if (!Contains(range, to)) return {};
  return BFSFindPath::PathFinder::CalculatePathToTarget(to, parents, u->currentGridPos);
}

std::vector<V3Int> PlayerOperations::AttackTargets(V3Int unitCell) const {
  const Unit* u = match_.Map().GetUnitFromV3Int(unitCell);
  if (!u || u->IsDead()) return {};
  return AttackRangeMethod::DetectEnemiesInAttackRange(
      match_.Map(), AttackRangeMethod::GetAttackRangeSimple(match_.Map(), u->currentGridPos, u->unitAttr.atkRange), u);
}

namespace {
// The selected unit keeps the range worked out when it was selected.
bool IsSelected(const Match& match, const Unit* u) {
  const UnitActionManager& actions = match.UnitActions();
  return actions.selectedUnit == u && !actions.currentMovableRange.empty();
}
}  // namespace

OpCheck PlayerOperations::CanMove(int playerID, V3Int unitCell, V3Int to) const {
  Ask ask{match_};
  Unit* u = nullptr;
  TX_CHECK(ask.Running());
  TX_CHECK(ask.OwnUnit(playerID, unitCell, &u));
  TX_CHECK(ask.Cell(to));
  if (u->isMoved) return Refuse(Refusal::AlreadyMoved, "the unit on " + u->currentGridPos.ToString() + " has already moved this turn");
  const bool inRange = IsSelected(match_, u) ? Contains(match_.UnitActions().currentMovableRange, to)
                                             : Contains(MovableRange(unitCell), to);
  if (!inRange)
    return Refuse(Refusal::OutOfRange,
                  to.ToString() + " is not in the movable range of the unit on " + u->currentGridPos.ToString());
  return OpCheck::Ok();
}

OpCheck PlayerOperations::Move(int playerID, V3Int unitCell, V3Int to, MoveStyle style) {
  TX_CHECK(CanMove(playerID, unitCell, to));
  Unit* u = match_.Map().GetUnitFromV3Int(unitCell);
  std::vector<V3Int> path = IsSelected(match_, u) ? match_.UnitActions().CalculatePathToTarget(to)
                                                  : PathTo(unitCell, to);
  u->unitMovement->MoveStepByStep(path, style == MoveStyle::Jump);
  return OpCheck::Ok();
}

OpCheck PlayerOperations::CanAttack(int playerID, V3Int unitCell, V3Int target) const {
  Ask ask{match_};
  Unit* u = nullptr;
  TX_CHECK(ask.Running());
  TX_CHECK(ask.OwnUnit(playerID, unitCell, &u));
  TX_CHECK(ask.Cell(target));
  if (u->isAttacked)
    return Refuse(Refusal::AlreadyAttacked, "the unit on " + u->currentGridPos.ToString() + " has already attacked this turn");
  if (!Contains(AttackTargets(unitCell), target))
    return Refuse(Refusal::OutOfRange, "no enemy unit or city on " + target.ToString() + " within the attack range");
  return OpCheck::Ok();
}

OpCheck PlayerOperations::Attack(int playerID, V3Int unitCell, V3Int target) {
  TX_CHECK(CanAttack(playerID, unitCell, target));
  match_.Map().GetUnitFromV3Int(unitCell)->Attack(target);
  return OpCheck::Ok();
}

// ---- Cards ----------------------------------------------------------------------------------

OpCheck PlayerOperations::CanRoll(int playerID) const {
  Ask ask{match_};
  PlayerBoard* b = nullptr;
  TX_CHECK(ask.Running());
  TX_CHECK(ask.Person(playerID, &b));
  if (b->moneyNum < b->rollCardCost) return Refuse(Refusal::NotEnoughMoney, "player " + S(playerID) + " cannot pay the roll");
  return OpCheck::Ok();
}

OpCheck PlayerOperations::Roll(int playerID) {
  OpCheck check = CanRoll(playerID);
  // Refused for want of money, the roll writes its line and changes nothing.
  if (check || check.refusal == Refusal::NotEnoughMoney) match_.Cards().BuyRoll(playerID);
  return check;
}

OpCheck PlayerOperations::CanBuyRollCard(int playerID, int index) const {
  Ask ask{match_};
  PlayerBoard* b = nullptr;
  TX_CHECK(ask.Running());
  TX_CHECK(ask.Person(playerID, &b));
  const auto& row = b->rollCards;
  if (index < 0 || index >= int(row.size()))
    return Refuse(Refusal::NoSuchThing, "no roll card " + S(index) + " (the row shows " + S(int(row.size())) + ")");
  if (!row[size_t(index)] || b->moneyNum < row[size_t(index)]->costMoney)
    return Refuse(Refusal::NotEnoughMoney, "player " + S(playerID) + " cannot pay the card");
  return OpCheck::Ok();
}

OpCheck PlayerOperations::BuyRollCard(int playerID, int index) {
  OpCheck check = CanBuyRollCard(playerID, index);
  // Refused for want of money, the purchase writes its line and changes nothing.
  if (check || check.refusal == Refusal::NotEnoughMoney) match_.Cards().BuyRollCard(playerID, index);
  return check;
}

OpCheck PlayerOperations::CanBuyResidentCard(int playerID, int index) const {
  Ask ask{match_};
  PlayerBoard* b = nullptr;
  TX_CHECK(ask.Running());
  TX_CHECK(ask.Person(playerID, &b));
  if (index < 0 || index >= int(b->permanentCards.size())) return Refuse(Refusal::NoSuchThing, "no resident card " + S(index));
  const CardDataSO* card = b->permanentCards[size_t(index)];
  if (!card || b->moneyNum < card->costMoney)
    return Refuse(Refusal::NotEnoughMoney, "player " + S(playerID) + " cannot pay the card");
  return OpCheck::Ok();
}

OpCheck PlayerOperations::BuyResidentCard(int playerID, int index) {
  OpCheck check = CanBuyResidentCard(playerID, index);
  // Refused for want of money, the purchase writes its line and changes nothing.
  if (check || check.refusal == Refusal::NotEnoughMoney) match_.Cards().BuyResidentCard(playerID, index);
  return check;
}

V3IntSet PlayerOperations::AimCard(int playerID, int handIndex) {
  const PlayerBoard* b = match_.Players().GetBoard(playerID);
  if (!b || handIndex < 0 || handIndex >= int(b->handCards.size())) return {};
  const CardDataSO* card = b->handCards[size_t(handIndex)];
  if (!card || !card->isPointer) return {};
  if (card->rangeType == RangeType::无) {
    // A pointer card without a range cannot be aimed; the target set stays as it was.
    Log::Info("无施法范围，卡牌配置有误");
    return {};
  }
  const BuildingDataSO* building = nullptr;
  if (card->rangeType == RangeType::己方领土_可修建某一建筑) building = HandCard::BuildingOf(*card);
  V3IntSet targets = GetTargetV3Int::ForRangeType(match_, playerID, card->rangeType, building);
  match_.Actions().targetVector3Ints = targets;
  return targets;
}

void PlayerOperations::EndCardAim() { match_.Actions().ClearTargetV3IntList(); }

OpCheck PlayerOperations::CanPlayCard(int playerID, int handIndex, std::optional<V3Int> cell) const {
  Ask ask{match_};
  PlayerBoard* b = nullptr;
  TX_CHECK(ask.Running());
  TX_CHECK(ask.Person(playerID, &b));
  HandCard* hc = match_.Cards().FindHandCard(playerID, handIndex);
  const CardDataSO* card = hc ? hc->cardData() : nullptr;
  if (!card) return Refuse(Refusal::NoSuchThing, "no hand card " + S(handIndex) + " of player " + S(playerID));
  if (!card->isPointer) return OpCheck::Ok();
  if (!cell) return Refuse(Refusal::OutOfRange, "the card is played on a cell");
  TX_CHECK(ask.Cell(*cell));
  City* city = match_.Map().GetBelongCityV3Int(*cell);
  if (city && !HandCard::CityCanPay(*card, *city))
    return Refuse(Refusal::CityLacks, "the city of " + cell->ToString() + " cannot pay the card");
  if (!match_.Actions().targetVector3Ints.Contains(*cell))
    return Refuse(Refusal::OutOfRange, cell->ToString() + " is not a target of the card");
  return OpCheck::Ok();
}

OpCheck PlayerOperations::PlayCard(int playerID, int handIndex, std::optional<V3Int> cell) {
  OpCheck check = CanPlayCard(playerID, handIndex, cell);
  HandCard* hc = match_.Cards().FindHandCard(playerID, handIndex);
  if (check.refusal == Refusal::CityLacks && hc) hc->CheckCostResource(match_.Map().GetBelongCityV3Int(*cell));
  TX_CHECK(check);
  if (hc->cardData()->isPointer) match_.Actions().targetVector3Int = *cell;
  hc->UseCard();
  return OpCheck::Ok();
}

// ---- Skill tree -----------------------------------------------------------------------------

OpCheck PlayerOperations::CanUnlockSkill(int playerID, int nodeID) const {
  Ask ask{match_};
  TX_CHECK(ask.Running());
  TX_CHECK(ask.Player(playerID));
  if (playerID != match_.Turns().currentTurnPlayerID)
    return Refuse(Refusal::NotYourTurn, "it is not player " + S(playerID) + "'s turn");
  const SkillNodeData* node = match_.Skills().FindNode(playerID, nodeID);
  if (!node) return Refuse(Refusal::NoSuchThing, "no node " + S(nodeID) + " in the tree of player " + S(playerID));
  const PlayerBoard* b = match_.Players().GetBoard(playerID);
  if (b->unlockedSkillIDs.count(nodeID)) return Refuse(Refusal::AlreadyUnlocked, "node " + S(nodeID) + " is unlocked already");
  for (int parent : node->unlockConditions)
    if (!b->unlockedSkillIDs.count(parent)) return Refuse(Refusal::Locked, "node " + S(nodeID) + " needs node " + S(parent));
  if (static_cast<int>(b->countryStageType()) < static_cast<int>(node->countryStageType))
    return Refuse(Refusal::Locked, "node " + S(nodeID) + " needs the stage " + EnumName(node->countryStageType));
  if (b->moneyNum < node->nodePoint) return Refuse(Refusal::NotEnoughMoney, "node " + S(nodeID) + " costs " + S(node->nodePoint));
  return OpCheck::Ok();
}

OpCheck PlayerOperations::UnlockSkill(int playerID, int nodeID) {
  OpCheck check = CanUnlockSkill(playerID, nodeID);
  // The panel writes its line for a node it shows, refused or not.
  if (check || check.refusal == Refusal::AlreadyUnlocked || check.refusal == Refusal::Locked ||
      check.refusal == Refusal::NotEnoughMoney)
    match_.Skills().PurchaseSkillNode(nodeID);
  return check;
}

// ---- The turn -------------------------------------------------------------------------------

OpCheck PlayerOperations::CanEndTurn(int playerID) const {
  Ask ask{match_};
  TX_CHECK(ask.Running());
  if (match_.IsOver()) return Refuse(Refusal::NoMatch, "the match is over");
  if (playerID != match_.Turns().currentTurnPlayerID)
    return Refuse(Refusal::NotYourTurn, "it is not player " + S(playerID) + "'s turn");
  return OpCheck::Ok();
}

OpCheck PlayerOperations::EndTurn(int playerID) {
  TX_CHECK(CanEndTurn(playerID));
  match_.Turns().EndTurn();
  return OpCheck::Ok();
}

// ---- The person's pointer -------------------------------------------------------------------

void PlayerOperations::CancelSelection() { match_.UnitActions().OnActionCancle.Raise(); }

bool PlayerOperations::SelectCell(V3Int cell) {
  if (!match_.Map().territoryTilemap.HasTile(cell)) return false;
  match_.Controller().operationState = OperationState::初步选择;
  match_.UnitActions().SelectTerritory(cell);
  return true;
}

bool PlayerOperations::SelectUnit(V3Int cell) {
  Unit* u = match_.Map().GetUnitFromV3Int(cell);
  if (!u || u->IsDead()) return false;
  match_.UnitActions().SelectUnit(u);
  return true;
}

bool PlayerOperations::OpenCityDetail(V3Int cell) {
  TerritoryData* t = match_.Map().GetTerritoryData(cell);
  if (!t || !t->city || t->buildingSlot || t->city->playerID != match_.ControlPlayerID()) return false;
  match_.Controller().operationState = OperationState::城市细览;
  match_.UnitActions().selectedCity = t->city;
  match_.Events().selectionChanged.Raise({});
  return true;
}

void PlayerOperations::CloseCityDetail() {
  match_.UnitActions().selectedCity = nullptr;
  CancelSelection();
}

void PlayerOperations::PreviewPath(V3Int cell) {
  UnitActionManager& actions = match_.UnitActions();
  if (!actions.selectedUnit) return;
  const auto& range = actions.currentMovableRange;
  if (Contains(range, cell)) {
    if (actions.currentPath.empty() || actions.currentPath.back() != cell)
      actions.DrawPath(actions.CalculatePathToTarget(cell));
  } else if (!actions.currentPath.empty()) {
    actions.ClearPath();
  }
}

}  // namespace tx
