// A computer player's searches for approach cells, worked out ahead on other threads while its
// units take their turns one by one. A unit's search for the cell from which it closes on its
// target (AISupMethods::FindNearestTargetSide) reads the board in two ways only: the mover's grid
// of costs and areas, and which cells of the target's rings lie on the map and are free to stop
// on. The planner hands both, held fixed, to its workers for the units next in line; the unit
// whose turn it is takes its plan when the board still gives the same answers (the very same
// grid, every cell it asked about as it was), and searches on the spot otherwise. Either way the
// cell chosen, the lines written and the path handed to the move are the ones searching on the
// spot gives. Nothing on a worker touches the board.
#pragma once
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/types.h"
#include "game/ai/AIGridSearch.h"
#include "game/tool/辅助算法/AStarSearch.h"

namespace tx {

class AIMapIndex;
class AIPlayerGrid;
class Match;
class TerritoryData;
class Unit;

// What a search for an approach cell reads of the board, held fixed.
struct AIApproachSnapshot {
  enum : uint8_t { kOffMap = 0, kTaken = 1, kFree = 2 };
  std::shared_ptr<const AIPlayerGrid> grid;  // the mover's
  int moverKey = 0;
  bool stepsCostAtLeastOne = false;
  // Over the map's box: off the map, on the map but not free to stop on (a unit, a city,
  // impassable ground), or free.
  int minX = 0, minY = 0, width = 0, height = 0;
  std::vector<uint8_t> cells;
  uint8_t CellAt(V3Int c) const {
    if (c.z != 0) return kOffMap;
    const long long dx = (long long)c.x - minX, dy = (long long)c.y - minY;
    if (dx < 0 || dy < 0 || dx >= width || dy >= height) return kOffMap;
    return cells[size_t(dy) * size_t(width) + size_t(dx)];
  }
};

// A search for an approach cell worked out ahead: the cell (kUnsetCell for none), the path to it,
// the lines the search writes, in order, and every cell whose state it asked, with the answer.
struct AIApproachPlan {
  struct Line {
    AStarOutcome outcome;
    V3Int from, to;
  };
  V3Int best = kUnsetCell;
  std::vector<V3Int> path;
  std::vector<Line> lines;
  std::vector<std::pair<V3Int, uint8_t>> asked;
};

class AIApproachPlanner {
 public:
  // How many workers a machine with this many hardware threads gets: none on one core.
  static int WorkersFor(unsigned hardwareThreads);
  explicit AIApproachPlanner(int workers);
  ~AIApproachPlanner();
  AIApproachPlanner(const AIApproachPlanner&) = delete;
  AIApproachPlanner& operator=(const AIApproachPlanner&) = delete;
  int Workers() const { return int(threads_.size()); }

  // A player's unit loop: the units in the order they act.
  void Begin(Match& match, const std::vector<Unit*>& units);
  // Before units[i] acts: the plans of the units after it are kept in hand, made on the board as
  // it is now.
  void Before(size_t i);
  // After units[i] has acted: the plans that asked about the cells it left or entered are made
  // again on the board as it is now.
  void After(size_t i);
  // The plan of unit's search from start to target, when one was made on a board that still
  // answers the same; none otherwise (then the unit searches itself).
  std::optional<AIApproachPlan> Take(Match& match, const Unit* unit, V3Int start, V3Int target);
  // The loop is over: plans not begun are dropped.
  void End();
  // Waits until every plan handed out has been made (for tests that want each plan ready).
  void Settle();

  // How the plans went since the planner was made: taken, searched on the spot after all (the
  // board had changed, or the plan was not begun in time), and asked for with no plan made.
  struct Counts {
    long taken = 0, stale = 0, missing = 0;
  };
  Counts Tally() const;

  // A cell's state as a search for an approach cell asks it: off the map, taken, or free.
  static uint8_t CellStateOf(const TerritoryData* territory);
  static uint8_t CellStateOnBoard(Match& match, V3Int cell);

 private:
  struct Job {
    enum class State { Queued, Running, Done, Dropped };
    const Unit* unit = nullptr;
    V3Int start, target;
    std::shared_ptr<const AIApproachSnapshot> snapshot;
    State state = State::Queued;
    std::atomic<bool> over{false};  // Done or Dropped by its worker (read without the lock)
    AIApproachPlan plan;
  };
  void Work();
  void Refresh(const Unit* mover);  // a new snapshot when the board has changed for the mover
  void DropQueued();
  void Post(std::vector<std::shared_ptr<Job>> fresh);

  Match* match_ = nullptr;
  std::vector<Unit*> units_;
  size_t posted_ = 0;  // units_ before this have had their turn at a plan on this snapshot
  V3Int actingFrom_ = kUnsetCell;  // where the acting unit stood before it acted
  std::shared_ptr<const AIApproachSnapshot> snapshot_;

  mutable std::mutex mutex_;
  std::condition_variable work_, done_;
  std::deque<std::shared_ptr<Job>> queue_;
  std::unordered_map<const Unit*, std::shared_ptr<Job>> jobs_;
  bool stop_ = false;
  std::atomic<bool> stopping_{false};
  std::atomic<bool> looping_{false};  // between Begin and End
  std::atomic<size_t> queued_{0};  // the queue's length, for the workers' short wait before sleeping
  int sleepers_ = 0;
  int running_ = 0;
  Counts counts_;
  std::vector<std::thread> threads_;
};

}  // namespace tx
