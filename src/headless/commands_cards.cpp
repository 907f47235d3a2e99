// Scenario commands of the cards: rolls, purchases from the roll row and the resident pool,
// playing hand cards (aimed at a cell or dropped), giving cards and unlocking skill nodes.
#include <string>

#include "core/scene.h"
#include "game/board/PlayerBoard.h"
#include "game/card/HandCard.h"
#include "headless/MatchHarness.h"
#include "headless/ScenarioSupport.h"
#include "headless/scenario_commands.h"
#include "game/manager/CardPoolManager.h"
#include "game/manager/SkillTreeManager.h"
#include "game/map/GridMapManager.h"
#include "game/so/CardDataSO.h"
#include "game/so/leader/LeaderBaseDataSO.h"
#include "game/so/leader/LeaderSkillSO.h"

namespace tx::headless {

namespace {

CardPoolManager* RequirePools(ScenarioCall& call) {
  if (!RequireMatch(call)) return nullptr;
  return &call.match().Cards();
}

// The board of the person at the device.
PlayerBoard* CurrentPerson(ScenarioCall& call) {
  PlayerBoard* board = call.match().Player(call.match().ControlPlayerID());
  if (!board) call.Fail("no person at the device");
  return board;
}

// A skill node of the player's tree named by its nodeID or its nodeName.
const SkillNodeData* ArgNode(ScenarioCall& call, const PlayerBoard& board) {
  const LeaderSkillSO* tree = board.leaderBaseDataSO ? board.leaderBaseDataSO->leaderSkillSO : nullptr;
  if (!tree) {
    call.Fail("player " + std::to_string(board.playerID) + " has no skill tree");
    return nullptr;
  }
  if (!call.Has("node")) {
    call.Fail("missing \"node\"");
    return nullptr;
  }
  const Json& v = call.command["node"];
  for (const SkillNodeData& n : tree->skillNodes)
    if (int id = 0; (ScenarioInteger(v, id) && n.nodeID == id) || (v.is_string() && n.nodeName == v.get<std::string>()))
      return &n;
  call.Fail("no node " + v.dump() + " in " + tree->name);
  return nullptr;
}

void Roll(ScenarioCall& call) {
  CardPoolManager* pools = RequirePools(call);
  PlayerBoard* board = pools ? CurrentPerson(call) : nullptr;
  if (!board) return;
  // A roll the person cannot pay writes its line and changes nothing.
  call.match().Operations().Roll(board->playerID);
}

// A tap on a card of the roll row or of the resident pool; one the person cannot pay writes its
// line and changes nothing.
void BuyRollCard(ScenarioCall& call) {
  CardPoolManager* pools = RequirePools(call);
  PlayerBoard* board = pools ? CurrentPerson(call) : nullptr;
  if (!board) return;
  auto index = call.Int("index");
  if (!index) return;
  OpCheck bought = call.match().Operations().BuyRollCard(board->playerID, *index);
  if (bought.refusal == Refusal::NoSuchThing) call.Fail(bought.reason);
}

void BuyResidentCard(ScenarioCall& call) {
  CardPoolManager* pools = RequirePools(call);
  PlayerBoard* board = pools ? CurrentPerson(call) : nullptr;
  if (!board) return;
  auto index = call.Int("index");
  if (!index) return;
  OpCheck bought = call.match().Operations().BuyResidentCard(board->playerID, *index);
  if (bought.refusal == Refusal::NoSuchThing) call.Fail(bought.reason);
}

// The person's gestures on the card: a drag onto the drop area (or elsewhere when the scenario
// says so), or aiming it at the cell.
void PlayCard(ScenarioCall& call) {
  CardPoolManager* pools = RequirePools(call);
  PlayerBoard* board = pools ? CurrentPerson(call) : nullptr;
  if (!board) return;
  auto index = call.Int("handIndex");
  if (!index) return;
  HandCard* card = pools->FindHandCard(board->playerID, *index);
  const CardDataSO* data = card ? card->cardData() : nullptr;
  if (!data) {
    call.Fail("no hand card " + std::to_string(*index) + " of player " + std::to_string(board->playerID));
    return;
  }
  client::HandCardGesture& gesture = call.session.hand->For(*card);
  if (!data->isPointer) {
    const bool onDropArea = !call.Has("dropArea") || call.command["dropArea"] != false;
    gesture.OnPointerDown();
    gesture.OnBeginDrag();
    gesture.OnDrag();
    gesture.OnEndDrag(onDropArea);
    gesture.OnPointerUp({});
  } else {
    auto c = call.Cell("cell");
    if (!c) return;
    gesture.OnPointerDown();
    gesture.OnBeginDrag();
    const Vec3 pointer = call.match().Map().territoryTilemap.CellToWorld(*c);
    gesture.OnDrag();
    gesture.OnPointerUp(pointer);
  }
  call.session.hand->Prune();
}

void GiveCard(ScenarioCall& call) {
  CardPoolManager* pools = RequirePools(call);
  if (!pools) return;
  PlayerBoard* board = ArgPlayer(call);
  const CardDataSO* card = board ? ArgCard(call) : nullptr;
  if (!card) return;
  pools->AddHandCardDirect(card, board->playerID);
}

void UnlockSkill(ScenarioCall& call) {
  if (!RequireMatch(call)) return;
  const int current = call.match().CurrentTurnPlayerID();
  PlayerBoard* board = call.match().Player(current);
  if (!board) {
    call.Fail("nobody's turn");
    return;
  }
  // The panel's purchase: a node the player cannot unlock writes why.
  if (const SkillNodeData* node = ArgNode(call, *board)) call.match().Operations().UnlockSkill(current, node->nodeID);
}

void AIUnlockSkill(ScenarioCall& call) {
  if (!RequireMatch(call)) return;
  PlayerBoard* board = ArgPlayer(call);
  const SkillNodeData* node = board ? ArgNode(call, *board) : nullptr;
  if (!node) return;
  call.match().Skills().UnlockSkillNode(node->nodeID, board->playerID);
}

}  // namespace

void RegisterCardCommands(ScenarioCommands& commands) {
  commands.Add("roll", Roll);
  commands.Add("buyRollCard", BuyRollCard);
  commands.Add("buyResidentCard", BuyResidentCard);
  commands.Add("playCard", PlayCard);
  commands.Add("giveCard", GiveCard);
  commands.Add("unlockSkill", UnlockSkill);
  commands.Add("aiUnlockSkill", AIUnlockSkill);
}

}  // namespace tx::headless
