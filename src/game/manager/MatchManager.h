// The match's players: their boards (index = player id), the set-up routine (players, map,
// starting pioneers, card pools, first turn), the per-turn growth of a player's cities, a
// player's defeat and the end of the match.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/routine.h"
#include "core/types.h"

namespace tx {

class Match;
class PlayerBoard;

class MatchManager {
 public:
  static constexpr int kStartPioneerMinDistance = 4;
  // Player colours in the order they are handed out from.
  static const std::vector<RGBA>& ColorPalette();

  explicit MatchManager(Match& match) : match_(match) {}
  MatchManager(const MatchManager&) = delete;
  MatchManager& operator=(const MatchManager&) = delete;
  ~MatchManager();

  std::vector<PlayerBoard*> playerBoards;
  bool isGameOver = false;

  // The board of a player id, or null for an id outside the match.
  PlayerBoard* GetBoard(int playerID) const;

  std::vector<int> influenceSort() const;
  // "victory", "max-rounds" or "no-person": why the match is (or would be) over.
  std::string EndReason() const;
  int activePlayerNum() const;

  // Starts the set-up routine (once).
  void StartGame();
  Routine SetUpRoutine();
  void GeneratePlayer(int& playerCount);
  void GenerateMap();
  void GenerateStartPioneer();
  static std::optional<V3Int> SelectPositionWithMinDistance(const std::vector<V3Int>& availablePositions,
                                                            const std::vector<V3Int>& selectedPositions,
                                                            float minDistance);

  void CityDataGrow(int playerID);
  void CheckPlayerIsDead(int playerID);
  void GameOver();

  // Set once the set-up routine has started the first turn.
  bool isSetUp = false;
  // Scenarios may leave out the starting pioneers.
  bool skipStartPioneers = false;
  // Set by the set-up when the map had fewer passable cells than players and so no pioneer was
  // placed (the match then has players who own nothing).
  bool startPioneersMissing = false;

 private:
  Match& match_;
  bool started_ = false;
};

}  // namespace tx
