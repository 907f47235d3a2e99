// Resumable routines on C++20 coroutines. A routine is started on the scheduler for an owner,
// runs its first part at once, and then resumes after its waits: seconds of game time, the end
// of the frame, a condition, or another routine it awaits. All routines of one owner can be
// stopped together. Everything runs on one thread; routines interleave only at their waits.
#pragma once
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace tx {

class RoutineScheduler;
struct RoutineEntry;

// The coroutine type: write `Routine Foo() { ...; co_await WaitForSeconds(2); ... }`.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  Handle Release() {
    Handle h = handle_;
    handle_ = {};
    return h;
  }
  bool Valid() const { return bool(handle_); }

  // Awaiting a routine runs it inside the awaiting one until it finishes.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  void await_suspend(std::coroutine_handle<>) noexcept;
  void await_resume() const noexcept {}

 private:
  Handle handle_;
};

struct WaitForSeconds {
  explicit WaitForSeconds(double s) : seconds(s) {}
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<>) noexcept;
  void await_resume() const noexcept {}
};

struct WaitForEndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<>) noexcept;
  void await_resume() const noexcept {}
};

// Resumes at the first scheduler update on which the condition holds.
struct WaitUntil {
  explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
  std::function<bool()> condition;
  bool await_ready() const { return condition(); }
  void await_suspend(std::coroutine_handle<>) noexcept;
  void await_resume() const noexcept {}
};

// Names a running routine so it can be stopped on its own.
struct RoutineId {
  uint64_t value = 0;
  explicit operator bool() const { return value != 0; }
};

struct RoutineEntry {
  enum class Wait { None, Seconds, EndOfFrame, Until };
  uint64_t id = 0;
  const void* owner = nullptr;
  std::vector<Routine::Handle> stack;  // innermost routine last
  Wait wait = Wait::None;
  double wakeTime = 0;
  std::function<bool()> until;
  bool finished = false;
};

class RoutineScheduler {
 public:
  RoutineScheduler() = default;
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // Starts the routine for the owner and runs it up to its first wait.
  RoutineId Start(const void* owner, Routine routine);
  void Stop(RoutineId id);
  void StopAll(const void* owner);
  void StopEverything();
  bool IsRunning(RoutineId id) const;
  int CountFor(const void* owner) const;
  int Count() const;

  // Resumes every routine whose seconds have passed (at game time `now`) or whose condition holds.
  void Update(double now);
  // Resumes every routine waiting for the end of the frame.
  void EndOfFrame();
  // The earliest game time at which a waiting routine wakes; a negative value when none waits on
  // time.
  double NextWakeTime() const;
  bool HasEndOfFrameWaiters() const;
  bool HasConditionWaiters() const;

  // The game time the scheduler measures waits against (set by Update; used by WaitForSeconds).
  double now = 0;

 private:
  friend struct WaitForSeconds;
  friend struct WaitForEndOfFrame;
  friend struct WaitUntil;
  friend class Routine;
  void Resume(RoutineEntry& e);
  void Sweep();

  std::vector<std::unique_ptr<RoutineEntry>> entries_;
  uint64_t nextId_ = 1;
  int depth_ = 0;
};

}  // namespace tx
