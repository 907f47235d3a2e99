/*
 * Passes the card and skill screens' questions to the match's board and their actions to its
 * operations, keeping no copy of the board. Its own state is a count of begun turns and a weak
 * reference to an object in the match's scene. Buying and rolling act for the control player read
 * at the moment of the call, while aiming, playing and unlocking take the player from the caller.
 * Only the destructor and EndCardAim test MatchAlive themselves, so other callers must know that
 * the match still exists.
 */
#include "client/card_view/CardRules.h"

#include "core/scene.h"
#include "game/board/PlayerBoard.h"
#include "game/manager/global/DataManager.h"
#include "game/match/Match.h"
#include "game/so/CardDataSO.h"

namespace tx::client {

namespace {
// An object of the match's scene that only tells, by going, that the match has gone.
class MatchPresence : public SceneObject {};
}  // namespace

CardRules::CardRules(Match& match) : match_(match) {
  Scene& scene = match_.GetScene();
  // The scene holds the marker and this class only a weak reference to it, so the reference
  // expires with the marker and keeps nothing alive.
  alive_ = scene.RefOf(static_cast<SceneObject*>(scene.Add<MatchPresence>()));
  match_.Events().turnBegan.AddListener(this, "CardRules", [this](const TurnBegan&) { ++turns_; });
}

CardRules::~CardRules() {
  // The listener captures this object, so it must be removed while the match lives; once the match
  // is gone its event list may not be touched.
  if (MatchAlive()) match_.Events().turnBegan.RemoveAllOf(this);
}

int CardRules::ControlPlayerID() const { return match_.Board().ControlPlayerID(); }

int CardRules::CurrentTurnPlayerID() const { return match_.Board().CurrentTurnPlayerID(); }

bool CardRules::MatchOver() const { return match_.Board().IsOver(); }

bool CardRules::IsOwnTurn(int playerID) const {
  const PlayerBoard* b = Board(playerID);
  // A missing board, a computer player, an inactive player, a board not set up or a finished match
  // each give false, whoever's turn it is.
  return b && !b->isAI && b->isActive && match_.Board().IsSetUp() && !MatchOver() &&
         CurrentTurnPlayerID() == playerID;
}

const PlayerBoard* CardRules::Board(int playerID) const { return match_.Board().Player(playerID); }

std::vector<const CardDataSO*> CardRules::HandCards(int p) const { return match_.Board().Hand(p); }
std::vector<const CardDataSO*> CardRules::RollCards(int p) const { return match_.Board().RollRow(p); }
std::vector<const CardDataSO*> CardRules::ResidentCards(int p) const {
  return match_.Board().ResidentCards(p);
}

int CardRules::Money(int p) const {
  const PlayerBoard* b = Board(p);
  return b ? b->moneyNum : 0;
}

int CardRules::RollCardCost(int p) const {
  const PlayerBoard* b = Board(p);
  return b ? b->rollCardCost : 0;
}

bool CardRules::TempleRollFree(int p) const {
  const PlayerBoard* b = Board(p);
  // The free roll needs the temple buff and lasts until isRollCard is set.
  return b && b->templeBuff && !b->isRollCard;
}

int CardRules::NextRollPrice(int p) const { return TempleRollFree(p) ? 0 : RollCardCost(p); }

int CardRules::BuyRoll() {
  const int p = ControlPlayerID();
  const PlayerBoard* b = Board(p);
  if (!b) return 0;
  // Money and price are both read before the roll, because the roll may change the fields they
  // come from.
  const int before = b->moneyNum, price = NextRollPrice(p);
  if (!match_.Operations().Roll(p)) return 0;
  // The bonus is what came back beyond the price paid.
  return b->moneyNum - before + price;
}

OpCheck CardRules::BuyRollCard(int rowIndex) {
  return match_.Operations().BuyRollCard(ControlPlayerID(), rowIndex);
}

OpCheck CardRules::BuyResidentCard(int index) {
  return match_.Operations().BuyResidentCard(ControlPlayerID(), index);
}

V3IntSet CardRules::AimCard(int playerID, int handIndex) {
  return match_.Operations().AimCard(playerID, handIndex);
}

void CardRules::EndCardAim() {
  // Card views call this from their destructors, which can run after the match has gone, hence the
  // check.
  if (MatchAlive()) match_.Operations().EndCardAim();
}

bool CardRules::HasTerritory(V3Int cell) const { return match_.Board().Cell(cell) != nullptr; }

OpCheck CardRules::PlayCard(int playerID, int handIndex, std::optional<V3Int> cell) {
  return match_.Operations().PlayCard(playerID, handIndex, cell);
}

int CardRules::SkillTreePlayerID() const { return CurrentTurnPlayerID(); }

const LeaderSkillSO* CardRules::SkillTree(int playerID) const { return match_.Board().SkillTree(playerID); }

bool CardRules::IsNodeUnlocked(int playerID, int nodeID) const {
  return match_.Board().IsSkillUnlocked(playerID, nodeID);
}

OpCheck CardRules::UnlockSkill(int playerID, int nodeID) {
  return match_.Operations().UnlockSkill(playerID, nodeID);
}

const CardDataSO* CardRules::FindCardByName(const std::string& n) {
  return DataManager::Instance()->FindCardByName(n);
}
const UnitDataSO* CardRules::FindUnitByName(const std::string& n) {
  return DataManager::Instance()->FindUnitByName(n);
}
const BuildingDataSO* CardRules::FindBuildingByName(const std::string& n) {
  return DataManager::Instance()->FindBuildingByName(n);
}

}  // namespace tx::client
