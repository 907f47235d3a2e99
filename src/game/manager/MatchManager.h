// The match: its player boards (index = player id), the set-up routine (players, map, starting
// pioneers, card pools, HUD, first turn), the per-turn growth of a player's cities, a player's
// defeat and the end of the match.
#pragma once
#include <optional>
#include <vector>

#include "core/routine.h"
#include "core/scene.h"
#include "core/types.h"

namespace tx {

class PlayerBoard;
class IHUDView;
class IBoardView;

class MatchManager : public SelfRegistering<MatchManager> {
 public:
  static constexpr int kStartPioneerMinDistance = 4;
  static constexpr float kCameraZoom = 5.0f;
  static constexpr float kCameraSeconds = 0.5f;
  // Player colours in the order they are handed out from.
  static const std::vector<RGBA>& ColorPalette();

  std::vector<PlayerBoard*> playerBoards;
  // Presentation (null headless).
  IHUDView* hudView = nullptr;
  IBoardView* boardView = nullptr;
  bool isGameOver = false;

  // The HUD of the running match, or null.
  static IHUDView* HUD();
  // The board of a player id, or null for an id outside the match.
  PlayerBoard* GetBoard(int playerID) const;

  std::vector<int> influenceSort() const;
  int activePlayerNum() const;

  // Starts the music and the set-up routine.
  void Start() override;
  void StartGame();
  Routine SetUpRoutine();
  void GeneratePlayer(int& playerCount);
  void GenerateMap();
  void GenerateStartPioneer();
  static std::optional<V3Int> SelectPositionWithMinDistance(const std::vector<V3Int>& availablePositions,
                                                            const std::vector<V3Int>& selectedPositions,
                                                            float minDistance);
  void MoveCameraToCurrentPlayer(int playerID);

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
  bool started_ = false;
};

}  // namespace tx
