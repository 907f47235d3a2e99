/*
 * Exercises the coroutine scheduler, the game clock and fast-forwarding by letting small routines
 * append to a vector and checking the exact order of the entries. Time moves when a test calls
 * Frame or FastForward, so the waits are deterministic. The clock, the scheduler and the runtime
 * are reached through global accessors, which is why each test that uses them begins with
 * Runtime::Reset(). Addresses of local ints serve as owner keys; the routines keep references to
 * the vector, which must outlive them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/log.h"
#include "core/runtime.h"

namespace tx {
namespace {

// The tag is taken by value because a coroutine keeps its parameters across waits: a reference to
// the temporary built from "a" would dangle after the first one. The vector is a reference on
// purpose, so the caller sees each entry.
Routine Steps(std::vector<std::string>& out, std::string tag) {
  out.push_back(tag + "1");
  co_await WaitForSeconds(1);
  out.push_back(tag + "2");
  co_await WaitForEndOfFrame();
  out.push_back(tag + "3");
}

TEST(Routine, FirstPartRunsAtOnceThenWaitsOnGameTime) {
  Runtime::Reset();
  std::vector<std::string> out;
  int owner = 0;
  Routines().Start(&owner, Steps(out, "a"));
  EXPECT_EQ(out, std::vector<std::string>{"a1"});
  // Frame(5) at scale 0 adds 5 s of real time but 0 s of game time, so the one-second wait has
  // made no progress.
  Clock().timeScale = 0;
  Runtime::Get().Frame(5);
  EXPECT_EQ(out.size(), 1u) << "time scale 0 freezes the wait";
  Clock().timeScale = 1;
  // Exactly one game second is enough: the wait ends when its time is reached, not passed. The
  // end-of-frame wait that follows is served in the same frame, so a2 and a3 arrive together and
  // the routine is gone.
  Runtime::Get().Frame(1);
  EXPECT_EQ(out, (std::vector<std::string>{"a1", "a2", "a3"}));
  EXPECT_EQ(Routines().Count(), 0);
}

TEST(Routine, StoppingAnOwnerEndsOnlyItsRoutines) {
  Runtime::Reset();
  std::vector<std::string> out;
  int a = 0, b = 0;
  Routines().Start(&a, Steps(out, "a"));
  Routines().Start(&b, Steps(out, "b"));
  // Both routines are suspended in their first wait here, so a1 is already written and a2 and a3
  // must not follow.
  Routines().StopAll(&a);
  Runtime::Get().Frame(1);
  EXPECT_EQ(out, (std::vector<std::string>{"a1", "b1", "b2", "b3"}));
}

Routine Child(std::vector<std::string>& out) {
  out.push_back("c1");
  co_await WaitForSeconds(0.5);
  out.push_back("c2");
}

Routine Parent(std::vector<std::string>& out) {
  out.push_back("p1");
  // Awaiting a Routine runs it at once up to its first wait, so c1 is written before Start
  // returns. The parent goes on after the child has finished, which puts p2 behind c2.
  co_await Child(out);
  out.push_back("p2");
}

TEST(Routine, AwaitedChildRunsInsideItsParent) {
  Runtime::Reset();
  std::vector<std::string> out;
  int o = 0;
  Routines().Start(&o, Parent(out));
  EXPECT_EQ(out, (std::vector<std::string>{"p1", "c1"}));
  EXPECT_TRUE(Runtime::Get().FastForward());
  EXPECT_EQ(out, (std::vector<std::string>{"p1", "c1", "c2", "p2"}));
}

Routine Ticker(std::vector<std::string>& out, std::string tag, int n) {
  for (int i = 0; i < n; ++i) {
    out.push_back(tag + std::to_string(i));
    co_await WaitForEndOfFrame();
  }
}

Routine Starter(std::vector<std::string>& out, const void* owner) {
  out.push_back("outer before");
  // This nested Start runs Ticker up to its first wait before returning, so inner0 lands between
  // the two outer entries.
  Routines().Start(owner, Ticker(out, "inner", 2));
  out.push_back("outer after");
  co_await WaitForSeconds(1);
  out.push_back("outer done");
}

TEST(Routine, ARoutineStartedFromInsideAnotherRunsItsFirstPartAtOnce) {
  Runtime::Reset();
  std::vector<std::string> out;
  int a = 0, b = 0;
  Routines().Start(&a, Starter(out, &b));
  EXPECT_EQ(out, (std::vector<std::string>{"outer before", "inner0", "outer after"}));
  // Half a second is too short for the outer wait of one second, but the inner routine resumes at
  // the end of this frame and writes inner1.
  Runtime::Get().Frame(0.5);
  EXPECT_EQ(out.back(), "inner1");
  Routines().StopAll(&b);
  // Game time is now 0.5 + 0.6 = 1.1 s, past the outer wait. The outer routine has another owner,
  // so the stop before this did not touch it.
  Runtime::Get().Frame(0.6);
  EXPECT_EQ(out.back(), "outer done") << "stopping the inner owner leaves the outer routine";
}

Routine StopsItself(std::vector<std::string>& out, const void* owner) {
  out.push_back("s1");
  co_await WaitForSeconds(1);
  out.push_back("s2");
  // The body is still executing, so the stop cannot cut it off here; statements up to the next
  // co_await would still run.
  Routines().StopAll(owner);
  co_await WaitForSeconds(1);  // the stop takes effect at this wait
  out.push_back("never");
}

TEST(Routine, StoppingFromInsideEndsAtTheNextWait) {
  Runtime::Reset();
  std::vector<std::string> out;
  int o = 0, other = 0;
  Routines().Start(&o, StopsItself(out, &o));
  Routines().Start(&other, Steps(out, "x"));
  // Running until nothing is left to wake proves the stop: had the second wait been scheduled,
  // "never" would appear in the list.
  while (Runtime::Get().FastForward()) {
  }
  EXPECT_EQ(out, (std::vector<std::string>{"s1", "x1", "s2", "x2", "x3"}));
  EXPECT_EQ(Routines().Count(), 0);
}

TEST(Routine, StopByIdAndCountsPerOwner) {
  Runtime::Reset();
  std::vector<std::string> out;
  int o = 0;
  RoutineId first = Routines().Start(&o, Steps(out, "a"));
  Routines().Start(&o, Steps(out, "b"));
  EXPECT_EQ(Routines().CountFor(&o), 2);
  EXPECT_TRUE(Routines().IsRunning(first));
  // Stopping by id ends one routine, while StopAll goes by owner. The second routine shares the
  // owner and still runs to b3.
  Routines().Stop(first);
  EXPECT_FALSE(Routines().IsRunning(first));
  EXPECT_EQ(Routines().CountFor(&o), 1);
  Runtime::Get().Frame(1);
  EXPECT_EQ(out, (std::vector<std::string>{"a1", "b1", "b2", "b3"}));
}

Routine WaitsFor(bool& flag, std::vector<std::string>& out) {
  // The condition reads the caller's flag through a reference at each check, so the flag has to
  // outlive the routine.
  co_await WaitUntil([&] { return flag; });
  out.push_back("flag");
  co_await WaitUntil([] { return true; });  // already true: goes on at once
  out.push_back("at once");
}

TEST(Routine, WaitUntilResumesOnTheFirstUpdateTheConditionHolds) {
  Runtime::Reset();
  std::vector<std::string> out;
  bool flag = false;
  int o = 0;
  Routines().Start(&o, WaitsFor(flag, out));
  Runtime::Get().Frame(0.1);
  EXPECT_TRUE(out.empty());
  flag = true;
  // One frame yields both entries, because the second condition already holds and costs no extra
  // frame.
  Runtime::Get().Frame(0.1);
  EXPECT_EQ(out, (std::vector<std::string>{"flag", "at once"}));
}

Routine Throws(std::vector<std::string>& out) {
  out.push_back("t1");
  co_await WaitForSeconds(0.1);
  // Thrown after a wait, so the exception leaves the body during Frame, not during Start.
  throw std::runtime_error("broken data");
}

TEST(Routine, AnErrorInARoutineIsLoggedAndEndsOnlyThatRoutine) {
  Runtime::Reset();
  LogCapture log;
  std::vector<std::string> out;
  int o = 0;
  Routines().Start(&o, Throws(out));
  Routines().Start(&o, Steps(out, "k"));
  // The 0.1 s wait ends inside this frame and the throw follows. Frame must not let the exception
  // out, and the second routine of the same owner must still reach k3.
  Runtime::Get().Frame(1);
  EXPECT_TRUE(log.Contains("broken data"));
  EXPECT_EQ(out, (std::vector<std::string>{"t1", "k1", "k2", "k3"}));
  EXPECT_EQ(Routines().Count(), 0);
}

Routine BrokenWaits(std::vector<std::string>& out) {
  // Comparisons with NaN are false, so a plain "is it due yet" check would leave this routine
  // suspended for good.
  co_await WaitForSeconds(std::nan(""));
  out.push_back("after nan");
  co_await WaitForSeconds(-3);
  out.push_back("after negative");
}

TEST(Routine, ABrokenWaitTimeResumesAtTheNextFrame) {
  Runtime::Reset();
  std::vector<std::string> out;
  int o = 0;
  Routines().Start(&o, BrokenWaits(out));
  // Two frames are given, one for each broken wait.
  Runtime::Get().Frame(0.01);
  Runtime::Get().Frame(0.01);
  EXPECT_EQ(out, (std::vector<std::string>{"after nan", "after negative"}));
}

// Worked through: 0.5 at scale 1 plus 0.25 at scale 2 gives game time 0.5 + 0.5 = 1.0 and unscaled
// time 0.75. The frozen step of 3 s lifts unscaled time to 3.75, and the last step of 1 s, under a
// NaN scale, to 4.75.
TEST(Clock, GameTimeFollowsTheTimeScaleAndIgnoresBrokenSteps) {
  GameClock c;
  c.Advance(0.5);
  c.timeScale = 2;
  c.Advance(0.25);
  EXPECT_DOUBLE_EQ(c.time, 1.0);
  EXPECT_FLOAT_EQ(c.deltaTime, 0.5f);
  EXPECT_DOUBLE_EQ(c.unscaledTime, 0.75);
  c.timeScale = 0;
  c.Advance(3);
  EXPECT_DOUBLE_EQ(c.time, 1.0) << "time scale 0 freezes game time";
  EXPECT_FLOAT_EQ(c.deltaTime, 0);
  EXPECT_FLOAT_EQ(c.unscaledDeltaTime, 3);
  c.timeScale = 1;
  // Negative, NaN and infinite steps add no time but still count as frames: 3 before them, these 3
  // and 1 after make 7.
  for (double bad : {-1.0, std::nan(""), std::numeric_limits<double>::infinity()}) c.Advance(bad);
  c.timeScale = std::nanf("");
  c.Advance(1);
  EXPECT_DOUBLE_EQ(c.time, 1.0);
  EXPECT_DOUBLE_EQ(c.unscaledTime, 4.75);
  EXPECT_EQ(c.frameCount, 7);
  EXPECT_DOUBLE_EQ(c.FrameInterval(), 1.0 / 120);
  // A target rate of 0 would mean dividing by zero; the interval falls back to the same 1/120 s as
  // the default.
  c.targetFrameRate = 0;
  EXPECT_DOUBLE_EQ(c.FrameInterval(), 1.0 / 120);
  c.targetFrameRate = 60;
  EXPECT_DOUBLE_EQ(c.FrameInterval(), 1.0 / 60);
}

TEST(Runtime, FastForwardJumpsToTheNextWakeAndStopsWhenNothingWaits) {
  Runtime::Reset();
  std::vector<std::string> out;
  int o = 0;
  EXPECT_FALSE(Runtime::Get().FastForward());
  Routines().Start(&o, Steps(out, "f"));
  EXPECT_TRUE(Runtime::Get().FastForward());
  EXPECT_DOUBLE_EQ(Clock().time, 1.0);
  EXPECT_EQ(out, (std::vector<std::string>{"f1", "f2", "f3"}));
  EXPECT_FALSE(Runtime::Get().FastForward());
  Routines().Start(&o, Steps(out, "g"));
  Clock().timeScale = 0;
  EXPECT_FALSE(Runtime::Get().FastForward()) << "a frozen clock never wakes a timed wait";
  EXPECT_EQ(out.back(), "g1");
  // The g routine is still waiting with a reference to the local vector, and the clock is frozen,
  // so the runtime is reset before the locals go.
  Runtime::Reset();
}

}  // namespace
}  // namespace tx
