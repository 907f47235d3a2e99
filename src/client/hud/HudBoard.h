// What the HUD reads of the running match (through the match screen's read-only board), and the
// one operation it calls (ending the turn). Every read of the HUD and its panels goes through
// here, as plain copies, so the panels never hold on to the board.
#pragma once
#include <string>
#include <vector>

#include "core/types.h"

namespace tx::client {
class MatchContext;
}
#include "game/board/ScoreRecord.h"
#include "game/so/Enums.h"

namespace tx::client::hud {

struct BuffInfo {
  std::string effectName;
  std::string effectDesc;
  int durationRound = 0;
};

struct CityEntry {
  std::string cityName;
  V3Int cell;
  bool isCapital = false;
};

struct UnitEntry {
  std::string unitName;
  UnitType unitType = UnitType::步;
  bool isHero = false;
  bool isAttacked = false;
  V3Int cell;
};

struct PlayerInfo {
  bool exists = false;
  int playerID = -1;
  std::string leaderName;
  std::string leaderArt;   // portrait resource path
  std::string leaderFace;  // round face resource path
  CountryType country = CountryType::大汉帝国;
  RGBA color;
  bool isActive = false;
  bool isAI = false;
  int moneyNum = 0;
  int moneySpeed = 0;
  int cityCount = 0;
  int unitCount = 0;
  int influence = 0;
  CountryStageType stage = CountryStageType::发展;
  CountryStageType nextStage = CountryStageType::崛起;
  int nextStageInfluence = 0;
};

class HudBoard {
 public:
  explicit HudBoard(MatchContext& context) : context_(context) {}

  MatchContext& Context() const { return context_; }
  // The match is set up (its boards exist).
  bool HasMatch() const;
  int PlayerCount() const;
  PlayerInfo Player(int playerID) const;
  // The person whose view the screen shows.
  int ControlPlayerID() const;
  int CurrentTurnPlayerID() const;
  int CurrentRound() const;
  int VictoryInfluence() const;
  bool IsGameOver() const;
  // The player ids by influence, highest first; equal influence keeps player-id order.
  std::vector<int> InfluenceRanking() const;

  std::vector<BuffInfo> Buffs(int playerID) const;
  std::vector<ScoreRecord> ScoreRecords(int playerID) const;
  std::vector<CityEntry> Cities(int playerID) const;
  std::vector<UnitEntry> Units(int playerID) const;
  // The world point at the centre of a cell (the camera glides there).
  Vec3 CellWorldCenter(V3Int cell) const;

  // Whether the person on screen may end the turn now (it is their turn and the match runs).
  bool CanEndTurn() const;
  // The end-turn operation for the person on screen (the end-turn button).
  void EndTurn();

 private:
  MatchContext& context_;
};

}  // namespace tx::client::hud
