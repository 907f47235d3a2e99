// The computer players' approach searches worked out ahead on worker threads.
#include "game/ai/AIApproachPlanner.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "game/ai/AIMapIndex.h"
#include "game/ai/AIPlayerGrid.h"
#include "game/ai/AISupMethods.h"
#include "game/ai/UnitAI.h"
#include "game/board/PlayerBoard.h"
#include "game/board/TerritoryData.h"
#include "game/board/unit/Unit.h"
#include "game/match/Match.h"

namespace tx {

namespace {

// Waking a sleeping thread costs more than many a search: while a unit loop runs, a worker out of
// work and the loop waiting for a plan look again and again for this long before they sleep.
constexpr auto kKeenWait = std::chrono::microseconds(3000);

// A short pause of a thread that looks again (it leaves the core to its twin, if it has one).
inline void Breathe() {
#if defined(__x86_64__) || defined(__i386__)
  __builtin_ia32_pause();
#else
  std::this_thread::yield();
#endif
}

template <class Ready>
bool WaitKeenly(Ready ready) {
  const auto until = std::chrono::steady_clock::now() + kKeenWait;
  for (int n = 0;; ++n) {
    if (ready()) return true;
    if ((n & 255) == 255 && std::chrono::steady_clock::now() > until) return false;
    Breathe();
  }
}

}  // namespace

int AIApproachPlanner::WorkersFor(unsigned hardwareThreads) {
  if (hardwareThreads <= 1) return 0;
  return int(std::min(hardwareThreads - 1, 8u));
}

AIApproachPlanner::AIApproachPlanner(int workers) {
  for (int i = 0; i < workers; ++i) threads_.emplace_back([this] { Work(); });
}

AIApproachPlanner::~AIApproachPlanner() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
    stopping_ = true;
  }
  work_.notify_all();
  for (std::thread& t : threads_) t.join();
}

AIApproachPlanner::Counts AIApproachPlanner::Tally() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return counts_;
}

void AIApproachPlanner::Work() {
  // Each worker's own pair of searches (their arrays are sized on first use and kept).
  AISearchPair searches;
  for (;;) {
    std::shared_ptr<Job> job;
    {
      // Work is looked for keenly, taking the lock only when it is free: the unit loop must
      // never queue up behind the workers for it.
      std::unique_lock<std::mutex> lock(mutex_, std::defer_lock);
      WaitKeenly([&] {
        if (stopping_.load(std::memory_order_relaxed) || !looping_.load(std::memory_order_relaxed)) return true;
        if (queued_.load(std::memory_order_relaxed) == 0 || !lock.try_lock()) return false;
        if (!queue_.empty()) return true;
        lock.unlock();
        return false;
      });
      if (!lock.owns_lock()) lock.lock();
      if (!stop_ && queue_.empty()) {
        ++sleepers_;
        work_.wait(lock, [this] { return stop_ || !queue_.empty(); });
        --sleepers_;
      }
      if (stop_) return;
      job = std::move(queue_.front());
      queue_.pop_front();
      queued_ = queue_.size();
      if (job->state != Job::State::Queued) {
        // (A dropped plan: whoever waits for the queue to run dry hears of it.)
        lock.unlock();
        done_.notify_all();
        continue;
      }
      job->state = Job::State::Running;
      ++running_;
    }
    AIApproachPlan plan;
    bool made = true;
    try {
      plan = AISupMethods::PlanNearestTargetSide(*job->snapshot, searches, job->start, job->target);
    } catch (...) {
      made = false;  // (out of memory) the unit searches itself
    }
    {
      std::lock_guard<std::mutex> lock(mutex_);
      job->plan = std::move(plan);
      job->state = made ? Job::State::Done : Job::State::Dropped;
      job->over = true;
      --running_;
    }
    done_.notify_all();
  }
}

void AIApproachPlanner::Settle() {
  std::unique_lock<std::mutex> lock(mutex_);
  done_.wait(lock, [this] { return running_ == 0 && queue_.empty(); });
}

void AIApproachPlanner::DropQueued() {
  for (auto& job : queue_)
    if (job->state == Job::State::Queued) job->state = Job::State::Dropped;
  queue_.clear();
  queued_ = 0;
}

void AIApproachPlanner::Begin(Match& match, const std::vector<Unit*>& units) {
  End();
  match_ = &match;
  units_ = units;
  looping_ = true;
}

void AIApproachPlanner::End() {
  looping_ = false;  // the workers sleep till the next loop
  std::lock_guard<std::mutex> lock(mutex_);
  DropQueued();
  jobs_.clear();
  units_.clear();
  posted_ = 0;
  match_ = nullptr;
  snapshot_.reset();
}

void AIApproachPlanner::Refresh(const Unit* mover) {
  AIMapIndex& index = match_->CellIndex();
  std::shared_ptr<const AIPlayerGrid> grid = index.searchShortcuts ? index.SharedGridFor(mover) : nullptr;
  if (!grid) {
    snapshot_.reset();
    return;
  }
  if (snapshot_ && snapshot_->grid == grid && snapshot_->stepsCostAtLeastOne == index.StepsCostAtLeastOne()) return;
  auto snap = std::make_shared<AIApproachSnapshot>();
  snap->grid = std::move(grid);
  snap->moverKey = AIPlayerGrid::MoverKey(mover);
  snap->stepsCostAtLeastOne = index.StepsCostAtLeastOne();
  snap->minX = index.MinX();
  snap->minY = index.MinY();
  snap->width = index.Width();
  snap->height = index.Height();
  // A cell of the map is free where the mover may pass and no unit stands: the mover's grid
  // holds the first (no city, no impassable ground, no unit of another player), the player's own
  // units the second. (Each cell a plan asks about is checked on the board again when it is taken.)
  const std::vector<TerritoryData*>& cells = index.Cells();
  const AIPlayerGrid& g = *snap->grid;
  snap->cells.resize(cells.size());
  for (int y = 0; y < snap->height; ++y) {
    const size_t row = size_t(y) * size_t(snap->width);
    for (int x = 0; x < snap->width; ++x) {
      const size_t k = row + size_t(x);
      snap->cells[k] = !cells[k]                                                    ? AIApproachSnapshot::kOffMap
                       : g.Cost(V3Int(snap->minX + x, snap->minY + y, 0)) != 0 ? AIApproachSnapshot::kFree
                                                                                 : AIApproachSnapshot::kTaken;
    }
  }
  if (const PlayerBoard* owner = match_->Player(mover->playerID))
    for (const Unit* u : owner->units) {
      const V3Int c = u->currentGridPos;
      if (snap->CellAt(c) == AIApproachSnapshot::kFree)
        snap->cells[size_t(c.y - snap->minY) * size_t(snap->width) + size_t(c.x - snap->minX)] = AIApproachSnapshot::kTaken;
    }
  snapshot_ = std::move(snap);
  // The plans made on the board as it was are of no use any more, and the units ahead are
  // planned afresh.
  std::lock_guard<std::mutex> lock(mutex_);
  DropQueued();
  jobs_.clear();
  posted_ = 0;
}

uint8_t AIApproachPlanner::CellStateOf(const TerritoryData* t) {
  if (!t) return AIApproachSnapshot::kOffMap;
  return !t->unit && !t->IsImpassable() && !t->city ? AIApproachSnapshot::kFree : AIApproachSnapshot::kTaken;
}

uint8_t AIApproachPlanner::CellStateOnBoard(Match& match, V3Int cell) { return CellStateOf(match.Territory(cell)); }

void AIApproachPlanner::Before(size_t i) {
  if (threads_.empty() || !match_ || i >= units_.size()) return;
  Refresh(units_[i]);
  if (!snapshot_) return;
  PlayerBoard* owner = match_->Player(units_[i]->playerID);
  if (!owner) return;
  // Enough units ahead to keep every worker busy while the units before them act.
  actingFrom_ = units_[i]->currentGridPos;
  const size_t window = 8 * threads_.size();
  posted_ = std::max(posted_, i + 1);
  std::vector<std::shared_ptr<Job>> fresh;
  while (posted_ < units_.size() && posted_ <= i + window) {
    Unit* u = units_[posted_++];
    // A unit that has left the board (and may be freed) is not asked.
    if (std::find(owner->units.begin(), owner->units.end(), u) == owner->units.end() || u->IsDead()) continue;
    if (AIPlayerGrid::MoverKey(u) != snapshot_->moverKey || !u->unitAI) continue;
    std::optional<V3Int> target = u->unitAI->ApproachTargetAhead();
    if (!target) continue;
    auto job = std::make_shared<Job>();
    job->unit = u;
    job->start = u->currentGridPos;
    job->target = *target;
    job->snapshot = snapshot_;
    fresh.push_back(std::move(job));
  }
  Post(std::move(fresh));
}

void AIApproachPlanner::Post(std::vector<std::shared_ptr<Job>> fresh) {
  if (fresh.empty()) return;
  int wake = 0;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    for (auto& job : fresh) {
      auto& slot = jobs_[job->unit];
      if (slot && slot->state == Job::State::Queued) slot->state = Job::State::Dropped;
      slot = job;
      queue_.push_back(job);
    }
    queued_ = queue_.size();
    wake = std::min(sleepers_, int(fresh.size()));
  }
  for (int k = 0; k < wake; ++k) work_.notify_one();
}

void AIApproachPlanner::After(size_t i) {
  if (threads_.empty() || !match_ || !snapshot_ || i >= units_.size()) return;
  // The unit may have moved (and may have died doing so: then it is off the board and not read).
  V3Int changed[2] = {actingFrom_, kUnsetCell};
  if (const PlayerBoard* owner = match_->Player(snapshot_->moverKey))
    if (std::find(owner->units.begin(), owner->units.end(), units_[i]) != owner->units.end())
      changed[1] = units_[i]->currentGridPos;
  std::shared_ptr<AIApproachSnapshot> next;
  for (const V3Int& c : changed) {
    const uint8_t was = snapshot_->CellAt(c);
    if (c == kUnsetCell || was == AIApproachSnapshot::kOffMap) continue;
    const uint8_t now = CellStateOnBoard(*match_, c);
    if (now == was) continue;
    if (!next) next = std::make_shared<AIApproachSnapshot>(*snapshot_);
    next->cells[size_t(c.y - next->minY) * size_t(next->width) + size_t(c.x - next->minX)] = now;
  }
  if (!next) return;
  snapshot_ = next;
  // Plans not begun go on the new board; plans made or being made that may have asked about a
  // changed cell are made again.
  std::vector<std::shared_ptr<Job>> again;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    for (auto& [unit, job] : jobs_) {
      if (job->state == Job::State::Queued) {
        job->snapshot = snapshot_;
        continue;
      }
      bool touched = false;
      for (const V3Int& c : changed) {
        if (c == kUnsetCell) continue;
        if (job->state == Job::State::Done) {
          for (const auto& asked : job->plan.asked) touched = touched || asked.first == c;
        } else {
          // (A search for an approach cell asks about cells of the nine rings round its target.)
          touched = touched || (job->state == Job::State::Running && std::abs(c.x - job->target.x) <= 9 &&
                                std::abs(c.y - job->target.y) <= 9);
        }
      }
      if (!touched) continue;
      auto redo = std::make_shared<Job>();
      redo->unit = job->unit;
      redo->start = job->start;
      redo->target = job->target;
      redo->snapshot = snapshot_;
      again.push_back(std::move(redo));
    }
  }
  Post(std::move(again));
}

std::optional<AIApproachPlan> AIApproachPlanner::Take(Match& match, const Unit* unit, V3Int start, V3Int target) {
  std::shared_ptr<Job> job;
  {
    std::unique_lock<std::mutex> lock(mutex_);
    auto it = jobs_.find(unit);
    if (it == jobs_.end()) {
      ++counts_.missing;
      return std::nullopt;
    }
    job = std::move(it->second);
    jobs_.erase(it);
    // A plan not begun yet is quicker searched here than waited for.
    if (job->start != start || job->target != target ||
        (job->state != Job::State::Running && job->state != Job::State::Done)) {
      if (job->state == Job::State::Queued) job->state = Job::State::Dropped;
      ++counts_.stale;
      return std::nullopt;
    }
    if (!job->over) {
      lock.unlock();
      WaitKeenly([&] { return job->over.load(); });
      lock.lock();
      done_.wait(lock, [&] { return job->state == Job::State::Done || job->state == Job::State::Dropped; });
    }
    if (job->state != Job::State::Done) {
      ++counts_.stale;
      return std::nullopt;
    }
  }
  // The board must answer every question of the plan as the snapshot did: the same grid (never
  // worked out again since) and the same state of every cell asked.
  const AIApproachSnapshot& snap = *job->snapshot;
  AIMapIndex& index = match.CellIndex();
  bool same = index.searchShortcuts && index.StepsCostAtLeastOne() == snap.stepsCostAtLeastOne &&
              AIPlayerGrid::MoverKey(unit) == snap.moverKey && index.GridFor(unit) == snap.grid.get();
  for (size_t k = 0; same && k < job->plan.asked.size(); ++k)
    same = CellStateOnBoard(match, job->plan.asked[k].first) == job->plan.asked[k].second;
  std::lock_guard<std::mutex> lock(mutex_);
  if (!same) {
    ++counts_.stale;
    return std::nullopt;
  }
  ++counts_.taken;
  return std::move(job->plan);
}

}  // namespace tx
