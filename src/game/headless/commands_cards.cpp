// Scenario commands of the cards: rolls, purchases from the roll row and the resident pool,
// playing hand cards (aimed at a cell or dropped), giving cards and unlocking skill nodes.
#include <string>

#include "core/scene.h"
#include "game/board/PlayerBoard.h"
#include "game/card/HandCard.h"
#include "game/card/RollCard.h"
#include "game/headless/MatchHarness.h"
#include "game/headless/ScenarioSupport.h"
#include "game/headless/scenario_commands.h"
#include "game/manager/CardPoolManager.h"
#include "game/manager/MatchManager.h"
#include "game/manager/SkillTreeManager.h"
#include "game/map/GridMapManager.h"
#include "game/so/CardDataSO.h"
#include "game/so/leader/LeaderBaseDataSO.h"
#include "game/so/leader/LeaderSkillSO.h"

namespace tx::headless {

namespace {

// Guard shared by the commands that work on the pools. A match without pools is reported here, so
// a caller that gets null simply returns and adds no message of its own.
CardPoolManager* RequirePools(ScenarioCall& call) {
  if (!RequireMatch(call)) return nullptr;
  CardPoolManager* pools = CardPoolManager::Instance();
  if (!pools) call.Fail("the match has no card pools");
  return pools;
}

// The board of the person at the device.
PlayerBoard* CurrentPerson(ScenarioCall& call) {
  // A missing match manager and a player without a board both end as a null board, so the one
  // check below covers both.
  MatchManager* mm = MatchManager::Instance();
  PlayerBoard* board = mm ? mm->GetBoard(CardPoolManager::ControlPlayerID()) : nullptr;
  if (!board) call.Fail("no person at the device");
  return board;
}

// A skill node of the player's tree named by its nodeID or its nodeName.
const SkillNodeData* ArgNode(ScenarioCall& call, const PlayerBoard& board) {
  // A board without leader data and a leader without a skill tree take the same failure path.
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
  // The first node in list order that matches wins, either by integer nodeID or by exact nodeName.
  // The id is compared only after ScenarioInteger has accepted the value, so its starting 0 cannot
  // match node 0 by accident.
  for (const SkillNodeData& n : tree->skillNodes)
    if (int id = 0; (ScenarioInteger(v, id) && n.nodeID == id) || (v.is_string() && n.nodeName == v.get<std::string>()))
      return &n;
  call.Fail("no node " + v.dump() + " in " + tree->name);
  return nullptr;
}

// A tap on a card of the roll row or the resident pool.
void Tap(RollCard& card) {
  // The purchase goes through the card's own pointer handlers, not through a direct call to the
  // pool manager.
  card.OnPointerDown();
  card.OnPointerUp();
}

void Roll(ScenarioCall& call) {
  CardPoolManager* pools = RequirePools(call);
  // The board itself is not used; the call is here so that the command fails before anything is
  // rolled when nobody is at the device.
  if (!pools || !CurrentPerson(call)) return;
  pools->BuyRoll();
}

void BuyRollCard(ScenarioCall& call) {
  CardPoolManager* pools = RequirePools(call);
  if (!pools || !CurrentPerson(call)) return;
  auto index = call.Int("index");
  if (!index) return;
  // Valid indices run from 0 to size - 1: with four cards in the row, 3 is the last one and 4
  // fails. The cast to int keeps the comparison signed.
  if (*index < 0 || *index >= int(pools->rollCardObjects.size())) {
    call.Fail("no roll card " + std::to_string(*index) + " (the row shows " +
              std::to_string(pools->rollCardObjects.size()) + ")");
    return;
  }
  Tap(*pools->rollCardObjects[*index]);
}

void BuyResidentCard(ScenarioCall& call) {
  CardPoolManager* pools = RequirePools(call);
  PlayerBoard* board = pools ? CurrentPerson(call) : nullptr;
  if (!board) return;
  auto index = call.Int("index");
  if (!index) return;
  if (*index < 0 || *index >= int(board->permanentCards.size())) {
    call.Fail("no resident card " + std::to_string(*index));
    return;
  }
  // The resident pool panel shows one card object per entry.
  RollCard* card = SceneHub::Current().Add<RollCard>();
  // Init must come before the tap, because it gives the card its owner and the resident entry it
  // stands for.
  card->Init(board->playerID, board->permanentCards[*index], true);
  Tap(*card);
  // The object was added for this one tap; without this, each purchase would leave another card in
  // the scene.
  card->Destroy();
}

void PlayCard(ScenarioCall& call) {
  CardPoolManager* pools = RequirePools(call);
  PlayerBoard* board = pools ? CurrentPerson(call) : nullptr;
  if (!board) return;
  auto index = call.Int("handIndex");
  if (!index) return;
  HandCard* card = pools->FindHandCard(board->playerID, *index);
  const CardDataSO* data = card ? card->cardData() : nullptr;
  // An index that no live card answers to and a card without data end in the same failure.
  if (!data) {
    call.Fail("no hand card " + std::to_string(*index) + " of player " + std::to_string(board->playerID));
    return;
  }
  // Cards that are not aimed take the drop gesture and return here; aimed cards need a cell and go
  // on below.
  if (!data->isPointer) {
    // Dragged onto the drop area, or elsewhere when the scenario says so.
    const bool onDropArea = !call.Has("dropArea") || call.command["dropArea"] != false;
    // Only a literal false in "dropArea" means a drop elsewhere; leaving the key out means the
    // drop area. The choice reaches the card through OnEndDrag alone.
    card->OnPointerDown();
    card->OnBeginDrag({});
    card->OnDrag({});
    card->OnEndDrag(onDropArea);
    card->OnPointerUp();
    return;
  }
  V3Int cell;
  // The cell is read before the card is touched, so a bad argument leaves no half-finished drag
  // behind.
  auto c = call.Cell("cell");
  if (!c) return;
  cell = *c;
  card->OnPointerDown();
  card->OnBeginDrag({});
  GridMapManager* grid = GridMapManager::Instance();
  // The grid's pointer is moved before OnDrag, so the grid and the card work from the same world
  // position.
  grid->pointerWorldPosition = grid->territoryTilemap.CellToWorld(cell);
  card->OnDrag(grid->pointerWorldPosition);
  card->OnPointerUp();
}

// Works for whichever player the command names, not just the person at the device. It charges
// nothing and takes no entry out of a pool, since AddHandCardDirect only adds to the hand.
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
  SkillTreeManager* skills = SkillTreeManager::Instance();
  MatchManager* mm = MatchManager::Instance();
  // The player comes from the skill tree manager, not from the command, so the scenario cannot
  // name one here.
  PlayerBoard* board = mm ? mm->GetBoard(skills->playerID()) : nullptr;
  if (!board) {
    call.Fail("nobody's turn");
    return;
  }
  if (const SkillNodeData* node = ArgNode(call, *board)) skills->PurchaseSkillNode(node->nodeID);
}

void AIUnlockSkill(ScenarioCall& call) {
  if (!RequireMatch(call)) return;
  PlayerBoard* board = ArgPlayer(call);
  const SkillNodeData* node = board ? ArgNode(call, *board) : nullptr;
  if (!node) return;
  // Unlike unlockSkill, this names its player and calls UnlockSkillNode directly instead of going
  // through PurchaseSkillNode.
  SkillTreeManager::Instance()->UnlockSkillNode(node->nodeID, board->playerID);
}

}  // namespace

// The strings are the names scenarios use, so changing one breaks the scenarios that call it,
// while a handler can be renamed freely.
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
