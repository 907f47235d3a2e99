// What the HUD reads of the running match, and the one rule operation it calls (ending the
// turn). Every read of the rules' state by the HUD and its panels goes through here, as plain
// copies, so the panels never hold on to the board.
#pragma once
#include <string>
#include <vector>

#include "core/types.h"
#include "game/manager/ScoreRecord.h"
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
  // A match is running (its boards exist).
  static bool HasMatch();
  static int PlayerCount();
  static PlayerInfo Player(int playerID);
  // The person whose view the screen shows.
  static int ControlPlayerID();
  static int CurrentTurnPlayerID();
  static int CurrentRound();
  static int VictoryInfluence();
  static bool IsGameOver();
  // The match ended because its last round was played (spectated matches).
  static bool RoundLimitReached();
  // The player ids by influence, highest first; equal influence keeps player-id order.
  static std::vector<int> InfluenceRanking();

  static std::vector<BuffInfo> Buffs(int playerID);
  static std::vector<ScoreRecord> ScoreRecords(int playerID);
  static std::vector<CityEntry> Cities(int playerID);
  static std::vector<UnitEntry> Units(int playerID);
  // The world point at the centre of a cell (the camera glides there).
  static Vec3 CellWorldCenter(V3Int cell);

  // Whether the person on screen may end the turn now: it is a person's turn and the match runs.
  static bool CanEndTurn();
  // The end-turn rule (the end-turn button).
  static void EndTurn();
};

}  // namespace tx::client::hud
