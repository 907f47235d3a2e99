/*
 * Answers the HUD's questions by asking the match context's board anew on each call and copying
 * the result into plain values. Nothing is cached, so a caller has to ask again after the match
 * changes. The per-player queries look the player up by id first and fall back to a default record
 * or an empty list. Ending the turn is the one call that passes a command on.
 */
#include "client/hud/HudBoard.h"

#include "client/screens/MatchContext.h"
#include "game/board/PlayerBoard.h"
#include "game/board/city/City.h"
#include "game/board/unit/Unit.h"

namespace tx::client::hud {

namespace {
// Accepts null, so the unit count and the unit list can pass entries unchecked and agree on which
// units count.
bool Living(const Unit* u) { return u && !u->IsDead() && !u->IsDestroyed(); }
}  // namespace

bool HudBoard::HasMatch() const { return context_.Board().PlayerCount() > 0; }

int HudBoard::PlayerCount() const { return context_.Board().PlayerCount(); }

PlayerInfo HudBoard::Player(int playerID) const {
  PlayerInfo p;
  const PlayerBoard* b = context_.Board().Player(playerID);
  // An unknown id gives the default record, whose country and stages look like real values, so
  // callers must test exists first.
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
  // The next stage is derived from this stage, and its influence from the next stage, so these
  // three lines keep their order.
  p.stage = b->countryStageType();
  p.nextStage = PlayerBoard::GetNextStage(p.stage);
  p.nextStageInfluence = b->GetStageInfluence(p.nextStage);
  return p;
}

int HudBoard::ControlPlayerID() const { return context_.PersonOnScreen(); }
int HudBoard::CurrentTurnPlayerID() const { return context_.Board().CurrentTurnPlayerID(); }
int HudBoard::CurrentRound() const { return context_.Board().Round(); }
int HudBoard::VictoryInfluence() const { return context_.Board().VictoryInfluence(); }
bool HudBoard::IsGameOver() const { return context_.Board().IsGameOver(); }

std::vector<int> HudBoard::InfluenceRanking() const { return context_.Board().InfluenceRanking(); }

std::vector<BuffInfo> HudBoard::Buffs(int playerID) const {
  std::vector<BuffInfo> out;
  if (const PlayerBoard* b = context_.Board().Player(playerID))
    for (const EffectPtr& e : b->buffEffects)
      if (e) out.push_back({e->effectName, e->effectDesc, e->durationRound});
  return out;
}

std::vector<ScoreRecord> HudBoard::ScoreRecords(int playerID) const {
  const PlayerBoard* b = context_.Board().Player(playerID);
  return b ? b->scoreRecords : std::vector<ScoreRecord>{};
}

std::vector<CityEntry> HudBoard::Cities(int playerID) const {
  std::vector<CityEntry> out;
  if (const PlayerBoard* b = context_.Board().Player(playerID))
    for (const City* c : b->cities)
      if (c) out.push_back({c->cityDataSO ? c->cityDataSO->cityName : "", c->currentV3Int, c->isCapital});
  return out;
}

std::vector<UnitEntry> HudBoard::Units(int playerID) const {
  std::vector<UnitEntry> out;
  if (const PlayerBoard* b = context_.Board().Player(playerID))
    for (const Unit* u : b->units) {
      if (!Living(u)) continue;
      UnitEntry e;
      // A unit without data is still listed, with an empty name and the default type.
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

Vec3 HudBoard::CellWorldCenter(V3Int cell) const { return context_.Board().CellCenter(cell); }

bool HudBoard::CanEndTurn() const { return HasMatch() && context_.CanEndTurn(); }

void HudBoard::EndTurn() {
  // Checked again here, so a press that arrives once the turn can no longer be ended does nothing.
  if (CanEndTurn()) context_.EndTurn();
}

}  // namespace tx::client::hud
