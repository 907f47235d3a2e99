/*
 * Takes a match from no players to its first turn, and later to its end. StartGame launches a
 * routine that fills playerBoards, builds the map, places the pioneers and hands over to
 * TurnManager. That order matters: the pioneers need both boards and map cells, and the first turn
 * needs the boards. A defeated player's entry stays in playerBoards so that the ids of the others
 * hold, and a seat that got no board stays null. The turn, city-transfer and scoring code calls
 * back in here for growth, defeat and the end.
 */
#include "game/manager/MatchManager.h"

#include <algorithm>
#include <cmath>

#include "core/log.h"
#include "core/random.h"
#include "core/runtime.h"
#include "game/board/PlayerBoard.h"
#include "game/board/city/City.h"
#include "game/board/unit/Unit.h"
#include "game/manager/CardPoolManager.h"
#include "game/manager/PlayerActionManager.h"
#include "game/manager/TurnManager.h"
#include "game/manager/global/DataManager.h"
#include "game/map/GridMapManager.h"
#include "game/match/Match.h"

namespace tx {

const std::vector<RGBA>& MatchManager::ColorPalette() {
  static const std::vector<RGBA> palette{
      {0.8f, 0.2f, 0.2f, 1}, {0.2f, 0.4f, 0.8f, 1}, {0.1f, 0.7f, 0.3f, 1}, {0.9f, 0.7f, 0.1f, 1},
      {0.6f, 0.2f, 0.6f, 1}, {0.2f, 0.6f, 0.7f, 1}, {0.8f, 0.4f, 0.1f, 1}, {0.5f, 0.3f, 0.1f, 1},
      {0.7f, 0.2f, 0.4f, 1}, {0.3f, 0.5f, 0.2f, 1}};
  return palette;
}

// A suspended routine resumes into this object's members, so its routines must be stopped before
// the object goes.
MatchManager::~MatchManager() { Routines().StopAll(this); }

// Null also comes back for a valid id whose seat received no board, so callers check the result
// even for ids they took from the seats.
PlayerBoard* MatchManager::GetBoard(int playerID) const {
  if (playerID < 0 || playerID >= static_cast<int>(playerBoards.size())) return nullptr;
  return playerBoards[playerID];
}

std::vector<int> MatchManager::influenceSort() const {
  std::vector<int> ids;
  for (size_t i = 0; i < playerBoards.size(); ++i)
    if (playerBoards[i]) ids.push_back(static_cast<int>(i));
  // The sort is stable, so equal influence keeps id order: influences 5, 9, 5 for players 0, 1, 2
  // give 1, 0, 2.
  std::stable_sort(ids.begin(), ids.end(), [this](int a, int b) {
    return playerBoards[a]->influence() > playerBoards[b]->influence();
  });
  return ids;
}

int MatchManager::activePlayerNum() const {
  int n = 0;
  for (const PlayerBoard* b : playerBoards)
    if (b && b->isActive) ++n;
  return n;
}

// started_ is never cleared, so a second call does nothing, even after the match has ended. The
// boards do not exist yet when this returns, because set-up first waits for the end of the frame.
void MatchManager::StartGame() {
  if (started_) return;
  started_ = true;
  Routines().Start(this, SetUpRoutine());
}

Routine MatchManager::SetUpRoutine() {
  // Every object of the screen exists and has registered itself by the end of this frame.
  co_await WaitForEndOfFrame();
  int playerCount = 0;
  GeneratePlayer(playerCount);
  GenerateMap();
  if (!skipStartPioneers) GenerateStartPioneer();
  match_.Cards().InitCardPool();
  match_.Events().matchSetUp.Raise({});
  isSetUp = true;
  // StartTurn moves on by one before it begins a turn, so -1 makes player 0 the first: (-1 + 1) %
  // count is 0. Starting from -1 also keeps the round counter still, since that advances only when
  // the last player's turn is over.
  match_.Turns().currentTurnPlayerID = -1;
  match_.Turns().StartTurn();
}

void MatchManager::GeneratePlayer(int& playerCount) {
  DataManager* dm = DataManager::Instance();
  const std::vector<Match::Seat>& seats = match_.Seats();
  playerCount = static_cast<int>(seats.size());
  playerBoards.assign(playerCount, nullptr);

  std::vector<const LeaderBaseDataSO*> freeLeaders = dm->leaderBaseDataSOs;
  // A copy, because each colour handed out is erased from it while the shared palette must stay
  // whole.
  std::vector<RGBA> freeColors = ColorPalette();

  // Configured leaders are taken first so that random draws never hand them to others.
  int index = 0;
  // A leader configured on two seats is erased once here, and both seats still receive it in the
  // second pass.
  for (const Match::Seat& c : seats) {
    if (c.leader) {
      auto it = std::find(freeLeaders.begin(), freeLeaders.end(), c.leader);
      if (it != freeLeaders.end()) {
        freeLeaders.erase(it);
        Log::Info("玩家" + std::to_string(index) + "使用配置领袖: " + c.leader->leaderName);
      }
    }
    ++index;
  }
  index = 0;
  for (const Match::Seat& c : seats) {
    const int i = index++;
    const LeaderBaseDataSO* leader = c.leader;
    if (!leader) {
      if (freeLeaders.empty()) {
        Log::Error("没有可用的领袖数据为玩家" + std::to_string(i) + "分配");
        continue;
      }
      int pick = Random::Range(0, static_cast<int>(freeLeaders.size()));
      leader = freeLeaders[pick];
      freeLeaders.erase(freeLeaders.begin() + pick);
      Log::Info("玩家" + std::to_string(i) + "随机分配领袖: " + leader->leaderName);
    }
    PlayerBoard* board = match_.GetScene().Add<PlayerBoard>();
    board->match = &match_;
    board->SetName("Player" + std::to_string(i));
    if (freeColors.empty()) {
      Log::Error("没有可用的颜色为玩家分配");
      continue;
    }
    int pick = Random::Range(0, static_cast<int>(freeColors.size()));
    RGBA color = freeColors[pick];
    freeColors.erase(freeColors.begin() + pick);
    board->InitData(i, leader, dm->gameInitDataSO, color, c.isAI);
    // The computer-player components sit on every player object; only computer players run them.
    match_.MakeComputerPlayer(*board);
    playerBoards[i] = board;
  }
}

void MatchManager::GenerateMap() { match_.Map().GenerateMap(match_.MapSettings().mapId); }

// Picks at random among the available cells that keep the distance to every selected one, or
// returns nothing when none does. Distance is the straight line between cell coordinates, and a
// cell exactly at the minimum passes. With a minimum of 4, an offset of (3, 2, 0) measures about
// 3.6 and is refused, while (4, 0, 0) is accepted. With nothing selected yet the distance plays no
// part.
std::optional<V3Int> MatchManager::SelectPositionWithMinDistance(
    const std::vector<V3Int>& available, const std::vector<V3Int>& selected, float minDistance) {
  if (selected.empty()) {
    if (available.empty()) return std::nullopt;
    return available[Random::Range(0, static_cast<int>(available.size()))];
  }
  std::vector<V3Int> valid;
  for (const V3Int& c : available) {
    bool farEnough = true;
    for (const V3Int& s : selected) {
      double dx = c.x - s.x, dy = c.y - s.y, dz = c.z - s.z;
      if (std::sqrt(dx * dx + dy * dy + dz * dz) < minDistance) {
        farEnough = false;
        break;
      }
    }
    if (farEnough) valid.push_back(c);
  }
  if (valid.empty()) return std::nullopt;
  return valid[Random::Range(0, static_cast<int>(valid.size()))];
}

void MatchManager::GenerateStartPioneer() {
  DataManager* dm = DataManager::Instance();
  GridMapManager* grid = &match_.Map();
  if (dm->unitDataSOs.empty()) {
    Log::Error("单位数据为空：没有开拓者可以放置");
    return;
  }
  const UnitDataSO* pioneer = dm->unitDataSOs[0];
  std::vector<V3Int> candidates;
  for (const TileData& tile : grid->currentMapData.tiles) {
    const TerritoryData* t = grid->GetTerritoryData(tile.position);
    if (t && !t->IsImpassable()) candidates.push_back(tile.position);
  }
  int players = 0;
  for (PlayerBoard* b : playerBoards)
    if (b) ++players;
  // Checked before anything is placed, so either no pioneer is placed or there is a candidate for
  // each board. The loop below relies on this: each board uses up one candidate, so front() is
  // never called on an empty list.
  startPioneersMissing = static_cast<int>(candidates.size()) < players;
  if (startPioneersMissing) {
    Log::Warning("可用位置(" + std::to_string(candidates.size()) + ")不足以为所有玩家(" +
                 std::to_string(players) + ")生成起始位置");
    return;
  }
  std::vector<V3Int> chosen;
  for (PlayerBoard* board : playerBoards) {
    if (!board) continue;
    auto cell = SelectPositionWithMinDistance(candidates, chosen, kStartPioneerMinDistance);
    if (!cell && !chosen.empty()) {
      Log::Warning("无法找到满足最小距离(" + std::to_string(kStartPioneerMinDistance) +
                   ")的位置，尝试放宽距离限制");
      // Relaxes the distance one step at a time, 3, then 2, then 1, and stops at the first that
      // leaves a cell, so players stay as far apart as these steps allow.
      for (int d = kStartPioneerMinDistance - 1; d >= 1; --d) {
        cell = SelectPositionWithMinDistance(candidates, chosen, static_cast<float>(d));
        if (cell) {
          Log::Info("使用放宽后的距离: " + std::to_string(d));
          break;
        }
      }
    }
    if (!cell) {
      cell = candidates.front();
      Log::Warning("使用第一个可用位置作为备用: " + cell->ToString());
    }
    // The cell always comes from candidates, so find succeeds. Erasing it keeps the next player
    // from drawing the same entry, and adding it to chosen makes later picks keep their distance
    // from it.
    candidates.erase(std::find(candidates.begin(), candidates.end(), *cell));
    chosen.push_back(*cell);
    PlayerActionManager& actions = match_.Actions();
    // Set before the summon so that whatever reads the target cell while the summon's events run
    // finds the starting cell.
    actions.targetVector3Int = *cell;
    actions.SummonUnit(board->playerID, pioneer, *cell);
    Log::Info("玩家 " + std::to_string(board->playerID) + " 出生在位置: " + cell->ToString());
  }
}

void MatchManager::CityDataGrow(int playerID) {
  PlayerBoard* board = GetBoard(playerID);
  if (!board) return;
  // Loops over a copy, so growth that changes the board's own list cannot invalidate the
  // iteration.
  std::vector<City*> cities = board->cities;
  for (City* c : cities) c->ResourceGrowth();
}

// Having no city is the whole test, so call this only after a player has lost one: a player who
// still has just the starting pioneer would count as dead too.
void MatchManager::CheckPlayerIsDead(int playerID) {
  PlayerBoard* board = GetBoard(playerID);
  if (!board || !board->cities.empty()) return;
  // Last to first; each death takes the unit out of the list.
  while (!board->units.empty()) {
    Unit* u = board->units.back();
    size_t before = board->units.size();
    u->UnitDie();
    // Guarantees progress: if UnitDie left the list at the same size, the entry is dropped here,
    // otherwise the loop would never end.
    if (board->units.size() == before) board->units.pop_back();
  }
  // StartTurn passes over inactive boards and EndTurn does not count them, so this takes the
  // player out of the turn order while the id stays valid.
  board->isActive = false;
  match_.Events().playerDefeated.Raise({playerID});
  Log::Info("玩家" + std::to_string(playerID) + "已灭亡");
}

void MatchManager::GameOver() {
  // The flag is raised before anything else, so a listener of matchEnded that calls back in here
  // returns at once, and StartTurn and EndTurn refuse to go on.
  if (isGameOver) return;
  isGameOver = true;
  Routines().StopAll(this);
  Clock().timeScale = 0;
  match_.Events().matchEnded.Raise({influenceSort(), EndReason()});
}

// Victory outranks the other reasons, even when the round limit was reached as well. The limit is
// read from a flag that TurnManager sets before it calls GameOver.
std::string MatchManager::EndReason() const {
  std::string reason = match_.Turns().roundLimitReached ? "max-rounds" : "no-person";
  for (const PlayerBoard* b : playerBoards)
    if (b && b->countryStageType() == CountryStageType::鼎盛) reason = "victory";
  return reason;
}

}  // namespace tx
