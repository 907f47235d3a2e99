#include "client/hud/HudBoard.h"

#include "game/board/PlayerBoard.h"
#include "game/board/city/City.h"
#include "game/board/unit/Unit.h"
#include "game/manager/MatchManager.h"
#include "game/manager/PlayerController.h"
#include "game/manager/TurnManager.h"
#include "game/manager/global/GameManager.h"
#include "game/map/GridMapManager.h"

namespace tx::client::hud {

namespace {

const PlayerBoard* Board(int playerID) {
  MatchManager* mm = MatchManager::Instance();
  return mm ? mm->GetBoard(playerID) : nullptr;
}

bool Living(const Unit* u) { return u && !u->IsDead() && !u->IsDestroyed(); }

}  // namespace

bool HudBoard::HasMatch() {
  MatchManager* mm = MatchManager::Instance();
  return mm && !mm->playerBoards.empty();
}

int HudBoard::PlayerCount() {
  MatchManager* mm = MatchManager::Instance();
  return mm ? int(mm->playerBoards.size()) : 0;
}

PlayerInfo HudBoard::Player(int playerID) {
  PlayerInfo p;
  const PlayerBoard* b = Board(playerID);
  if (!b) return p;
  p.exists = true;
  p.playerID = b->playerID;
  if (const LeaderBaseDataSO* l = b->leaderBaseDataSO) {
    p.leaderName = l->leaderName;
    p.leaderArt = l->leader_Art;
    p.leaderFace = l->leader_Face;
    p.country = l->countryType;
  }
  p.color = b->color;
  p.isActive = b->isActive;
  p.isAI = b->isAI;
  p.moneyNum = b->moneyNum;
  p.moneySpeed = b->moneySpeed();
  p.cityCount = int(b->cities.size());
  for (const Unit* u : b->units) p.unitCount += Living(u);
  p.influence = b->influence();
  p.stage = b->countryStageType();
  p.nextStage = PlayerBoard::GetNextStage(p.stage);
  p.nextStageInfluence = b->GetStageInfluence(p.nextStage);
  return p;
}

int HudBoard::ControlPlayerID() { return PlayerController::Instance()->currentControlPlayerID; }

int HudBoard::CurrentTurnPlayerID() {
  TurnManager* tm = TurnManager::Instance();
  return tm ? tm->currentTurnPlayerID : -1;
}

int HudBoard::CurrentRound() {
  TurnManager* tm = TurnManager::Instance();
  return tm ? tm->currentRound : 0;
}

int HudBoard::VictoryInfluence() { return GameManager::Instance()->victoryInfluence; }

bool HudBoard::IsGameOver() {
  MatchManager* mm = MatchManager::Instance();
  return mm && mm->isGameOver;
}

bool HudBoard::RoundLimitReached() {
  TurnManager* tm = TurnManager::Instance();
  return tm && tm->roundLimitReached;
}

std::vector<int> HudBoard::InfluenceRanking() {
  MatchManager* mm = MatchManager::Instance();
  return mm ? mm->influenceSort() : std::vector<int>{};
}

std::vector<BuffInfo> HudBoard::Buffs(int playerID) {
  std::vector<BuffInfo> out;
  if (const PlayerBoard* b = Board(playerID))
    for (const EffectPtr& e : b->buffEffects)
      if (e) out.push_back({e->effectName, e->effectDesc, e->durationRound});
  return out;
}

std::vector<ScoreRecord> HudBoard::ScoreRecords(int playerID) {
  const PlayerBoard* b = Board(playerID);
  return b ? b->scoreRecords : std::vector<ScoreRecord>{};
}

std::vector<CityEntry> HudBoard::Cities(int playerID) {
  std::vector<CityEntry> out;
  if (const PlayerBoard* b = Board(playerID))
    for (const City* c : b->cities)
      if (c) out.push_back({c->cityDataSO ? c->cityDataSO->cityName : "", c->currentV3Int, c->isCapital});
  return out;
}

std::vector<UnitEntry> HudBoard::Units(int playerID) {
  std::vector<UnitEntry> out;
  if (const PlayerBoard* b = Board(playerID))
    for (const Unit* u : b->units) {
      if (!Living(u)) continue;
      UnitEntry e;
      if (const UnitDataSO* d = u->unitDataSO) {
        e.unitName = d->unitName;
        e.unitType = d->unitType;
        e.isHero = d->isHero;
      }
      e.isAttacked = u->isAttacked;
      e.cell = u->currentGridPos;
      out.push_back(e);
    }
  return out;
}

Vec3 HudBoard::CellWorldCenter(V3Int cell) { return GridMapManager::Instance()->GetVector3(cell); }

bool HudBoard::CanEndTurn() {
  if (!HasMatch() || IsGameOver()) return false;
  const PlayerBoard* b = Board(CurrentTurnPlayerID());
  return b && !b->isAI;
}

void HudBoard::EndTurn() {
  if (!CanEndTurn()) return;
  if (TurnManager* tm = TurnManager::Instance()) tm->EndTurn();
}

}  // namespace tx::client::hud
