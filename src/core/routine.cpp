#include "core/routine.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "core/log.h"

namespace tx {
namespace {
// The entry whose routine is running right now; waits record themselves on it.
thread_local RoutineEntry* gCurrent = nullptr;
thread_local RoutineScheduler* gScheduler = nullptr;
}  // namespace

void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    Log::Error(std::string("routine stopped by an error: ") + e.what());
  } catch (...) {
    Log::Error("routine stopped by an unknown error");
  }
}

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (handle_) handle_.destroy();
    handle_ = o.handle_;
    o.handle_ = {};
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

void Routine::await_suspend(std::coroutine_handle<>) noexcept {
  // The child joins the running entry's stack; the scheduler resumes it at once.
  if (gCurrent) {
    gCurrent->stack.push_back(Release());
    gCurrent->wait = RoutineEntry::Wait::None;
  }
}

void WaitForSeconds::await_suspend(std::coroutine_handle<>) noexcept {
  if (gCurrent && gScheduler) {
    gCurrent->wait = RoutineEntry::Wait::Seconds;
    // A negative or broken wait (NaN, infinity) resumes at the next update instead of never.
    const double wait = seconds > 0 && std::isfinite(seconds) ? seconds : 0;
    gCurrent->wakeTime = gScheduler->now + wait;
  }
}

void WaitForEndOfFrame::await_suspend(std::coroutine_handle<>) noexcept {
  if (gCurrent) gCurrent->wait = RoutineEntry::Wait::EndOfFrame;
}

void WaitUntil::await_suspend(std::coroutine_handle<>) noexcept {
  if (gCurrent) {
    gCurrent->wait = RoutineEntry::Wait::Until;
    gCurrent->until = std::move(condition);
  }
}

RoutineScheduler::~RoutineScheduler() {
  for (auto& e : entries_)
    for (auto h : e->stack) h.destroy();
}

void RoutineScheduler::Resume(RoutineEntry& e) {
  RoutineEntry* prevEntry = gCurrent;
  RoutineScheduler* prevSched = gScheduler;
  gCurrent = &e;
  gScheduler = this;
  ++depth_;
  // Run until the innermost routine waits or the whole stack is done.
  while (!e.finished && !e.stack.empty()) {
    e.wait = RoutineEntry::Wait::None;
    size_t before = e.stack.size();
    Routine::Handle top = e.stack.back();
    top.resume();
    if (e.finished) break;                  // stopped from inside
    if (e.stack.size() > before) continue;  // awaited a child routine: run it now
    if (top.done()) {
      top.destroy();
      e.stack.pop_back();
      continue;  // the awaiting routine goes on at once
    }
    if (e.wait != RoutineEntry::Wait::None) break;
    // Suspended on something that is not ours: treat as end of frame.
    e.wait = RoutineEntry::Wait::EndOfFrame;
    break;
  }
  if (e.stack.empty()) e.finished = true;
  --depth_;
  gCurrent = prevEntry;
  gScheduler = prevSched;
}

RoutineId RoutineScheduler::Start(const void* owner, Routine routine) {
  if (!routine.Valid()) return {};
  auto entry = std::make_unique<RoutineEntry>();
  entry->id = nextId_++;
  entry->owner = owner;
  entry->stack.push_back(routine.Release());
  RoutineEntry* raw = entry.get();
  entries_.push_back(std::move(entry));
  const uint64_t id = raw->id;
  Resume(*raw);
  if (depth_ == 0) Sweep();
  return RoutineId{id};
}

void RoutineScheduler::Stop(RoutineId id) {
  for (auto& e : entries_)
    if (e->id == id.value && !e->finished) {
      e->finished = true;
    }
  if (depth_ == 0) Sweep();
}

void RoutineScheduler::StopAll(const void* owner) {
  for (auto& e : entries_)
    if (e->owner == owner) e->finished = true;
  if (depth_ == 0) Sweep();
}

void RoutineScheduler::StopEverything() {
  for (auto& e : entries_) e->finished = true;
  if (depth_ == 0) Sweep();
}

bool RoutineScheduler::IsRunning(RoutineId id) const {
  for (auto& e : entries_)
    if (e->id == id.value) return !e->finished;
  return false;
}

int RoutineScheduler::CountFor(const void* owner) const {
  int n = 0;
  for (auto& e : entries_)
    if (e->owner == owner && !e->finished) ++n;
  return n;
}

int RoutineScheduler::Count() const {
  int n = 0;
  for (auto& e : entries_)
    if (!e->finished) ++n;
  return n;
}

void RoutineScheduler::Sweep() {
  // Only finished entries are dropped; their coroutine frames are destroyed innermost first.
  std::vector<std::unique_ptr<RoutineEntry>> dead;
  auto it = std::stable_partition(entries_.begin(), entries_.end(),
                                  [](const auto& e) { return !e->finished; });
  for (auto d = it; d != entries_.end(); ++d) dead.push_back(std::move(*d));
  entries_.erase(it, entries_.end());
  for (auto& e : dead)
    while (!e->stack.empty()) {
      e->stack.back().destroy();
      e->stack.pop_back();
    }
}

void RoutineScheduler::Update(double time) {
  now = time;
  // Snapshot ids: routines started during this update run their first part at once
  // and wait for the next update for the rest.
  std::vector<uint64_t> ids;
  ids.reserve(entries_.size());
  for (auto& e : entries_) ids.push_back(e->id);
  ++depth_;
  for (uint64_t id : ids) {
    RoutineEntry* e = nullptr;
    for (auto& x : entries_)
      if (x->id == id) {
        e = x.get();
        break;
      }
    if (!e || e->finished) continue;
    bool ready = (e->wait == RoutineEntry::Wait::Seconds && e->wakeTime <= now) ||
                 (e->wait == RoutineEntry::Wait::Until && e->until && e->until());
    if (ready) Resume(*e);
  }
  --depth_;
  if (depth_ == 0) Sweep();
}

void RoutineScheduler::EndOfFrame() {
  std::vector<uint64_t> ids;
  for (auto& e : entries_)
    if (e->wait == RoutineEntry::Wait::EndOfFrame && !e->finished) ids.push_back(e->id);
  ++depth_;
  for (uint64_t id : ids) {
    for (auto& x : entries_)
      if (x->id == id) {
        if (!x->finished && x->wait == RoutineEntry::Wait::EndOfFrame) Resume(*x);
        break;
      }
  }
  --depth_;
  if (depth_ == 0) Sweep();
}

double RoutineScheduler::NextWakeTime() const {
  double best = -1;
  for (auto& e : entries_)
    if (!e->finished && e->wait == RoutineEntry::Wait::Seconds)
      if (best < 0 || e->wakeTime < best) best = e->wakeTime;
  return best;
}

bool RoutineScheduler::HasEndOfFrameWaiters() const {
  for (auto& e : entries_)
    if (!e->finished && e->wait == RoutineEntry::Wait::EndOfFrame) return true;
  return false;
}

bool RoutineScheduler::HasConditionWaiters() const {
  for (auto& e : entries_)
    if (!e->finished && e->wait == RoutineEntry::Wait::Until) return true;
  return false;
}

}  // namespace tx
