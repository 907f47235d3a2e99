// The few questions units and actions ask of the running match (boards, turn, scoring, HUD,
// the computer players' memory), each safe to ask when that part of the match is absent, as in
// tests that build only a board.
#pragma once
#include <string>

namespace tx {

class PlayerBoard;

class MatchLinks {
 public:
  static PlayerBoard* Board(int playerID);
  static bool IsAI(int playerID);
  static int CurrentRound();
  static int CurrentTurnPlayerID();
  static void Score(int playerID, int points, const std::string& description);
  static void ShowPlayerInfo(int playerID);
  // Tells the computer player aiPlayerID that enemyPlayerID attacked it.
  static void SetEnemyPlayer(int aiPlayerID, int enemyPlayerID);
  static void CheckPlayerIsDead(int playerID);
};

}  // namespace tx
