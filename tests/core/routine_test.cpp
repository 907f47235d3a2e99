#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/runtime.h"

namespace tx {
namespace {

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
  Clock().timeScale = 0;
  Runtime::Get().Frame(5);
  EXPECT_EQ(out.size(), 1u) << "time scale 0 freezes the wait";
  Clock().timeScale = 1;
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

}  // namespace
}  // namespace tx
