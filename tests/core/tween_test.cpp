/*
 * Checks the tween engine by stepping the runtime with chosen frame times and comparing the
 * animated values with hand-computed ones. A tween writes through a pointer or a setter to a local
 * variable on each frame, taking its start value when it begins rather than when it is built.
 * Sequences take over the tweens given to them and drive them on their own timeline. Most exact
 * mid-way values rely on a linear ease; where no ease is set, the tests compare end values, bounds
 * or a value read back. Callbacks record the order of completion and killing.
 */
#include "core/tween.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/runtime.h"
#include "core/scene.h"

namespace tx {
namespace {

class TweenTest : public ::testing::Test {
 protected:
  // Reset on both sides because some tests leave tweens unfinished, and those point at locals of a
  // test body that has ended.
  void SetUp() override { Runtime::Reset(); }
  void TearDown() override { Runtime::Reset(); }
  // Runs frames of `step` seconds until `seconds` have passed.
  static void Run(double seconds, double step = 0.01) {
    // The small margin absorbs rounding in the sum: ten steps of 0.1 add up to slightly less than
    // 1, which would otherwise let an eleventh frame run.
    for (double t = 0; t < seconds - 1e-9; t += step) Runtime::Get().Frame(step);
  }
};

TEST_F(TweenTest, MovesFromCurrentValueToTargetAlongTheEase) {
  float v = 10;
  // The returned handle keeps the tween object readable after the engine has dropped it, so
  // IsActive() can be asked later.
  auto t = Tweens().To(&v, 20.f, 1.f);
  t->SetEase(Ease::Linear);
  Runtime::Get().Frame(0.25);
  // A quarter of the way from 10 to 20 is 10 + 10 × 0.25 = 12.5.
  EXPECT_NEAR(v, 12.5f, 1e-4f);
  v = 100;  // the start was taken when the tween started; later writes do not move it
  Runtime::Get().Frame(0.25);
  EXPECT_NEAR(v, 15.f, 1e-4f);
  Runtime::Get().Frame(0.75);  // overshooting the duration ends exactly on the target
  EXPECT_FLOAT_EQ(v, 20.f);
  EXPECT_FALSE(t->IsActive()) << "a finished tween is killed";
  EXPECT_EQ(Tweens().Count(), 0);

  Vec3 s{1, 1, 1};
  Tweens().To(&s, Vec3{2, 3, 4}, 0.5f)->SetEase(Ease::OutBack);
  // Progress is 0.3 / 0.5 = 0.6, where this ease is already above 1. The result must not be
  // clamped to the target before the tween ends.
  Runtime::Get().Frame(0.3);
  EXPECT_GT(s.x, 2.f) << "out-back swings past the target";
  Runtime::Get().Frame(0.3);
  EXPECT_EQ(s, (Vec3{2, 3, 4}));

  RGBA c{1, 1, 1, 1};
  Vec2 p{0, 0};
  Tweens().To(&c, RGBA{1, 1, 1, 0}, 0.2f)->SetEase(Ease::Linear);
  Tweens().To(&p, Vec2{-4, 8}, 0.2f)->SetEase(Ease::Linear);
  Runtime::Get().Frame(0.1);
  EXPECT_NEAR(c.a, 0.5f, 1e-4f);
  EXPECT_NEAR(p.x, -2.f, 1e-4f);
  EXPECT_NEAR(p.y, 4.f, 1e-4f);
}

TEST_F(TweenTest, DelayWaitsAndTakesTheStartWhenItEnds) {
  float v = 0;
  bool started = false;
  auto t = Tweens().To(&v, 1.f, 1.f);
  t->SetEase(Ease::Linear).SetDelay(0.5f).OnStart([&] { started = true; });
  Runtime::Get().Frame(0.4);
  EXPECT_FALSE(started);
  v = 0.5f;  // changed during the delay: the tween starts from here
  // Total time is 0.6 s, so the 0.1 s beyond the delay already counts for the tween. From the new
  // start of 0.5 it has covered a tenth of the remaining 0.5, giving 0.55.
  Runtime::Get().Frame(0.2);
  EXPECT_TRUE(started);
  EXPECT_NEAR(v, 0.5f + 0.5f * 0.1f, 1e-4f);
  Run(1.0);
  EXPECT_FLOAT_EQ(v, 1.f);
}

TEST_F(TweenTest, FromSetsTheStartAtOnceAndZeroDurationJumps) {
  float v = 5;
  // From writes the start value into the variable immediately, before any frame runs.
  Tweens().To(&v, 1.f, 1.f)->From(0.f);
  EXPECT_FLOAT_EQ(v, 0.f);
  float w = 3;
  // With no duration there is no progress to divide out; the first frame, however short, lands on
  // the target.
  Tweens().To(&w, 9.f, 0.f);
  Runtime::Get().Frame(0.001);
  EXPECT_FLOAT_EQ(w, 9.f);
}

TEST_F(TweenTest, TimeScaleZeroFreezesGameTweensButNotUnscaledOnes) {
  float game = 0, real = 0;
  Tweens().To(&game, 1.f, 1.f)->SetEase(Ease::Linear);
  Tweens().To(&real, 1.f, 1.f)->SetEase(Ease::Linear).SetUpdate(TweenClock::Unscaled);
  Clock().timeScale = 0;
  Run(0.5, 0.1);
  EXPECT_FLOAT_EQ(game, 0.f);
  EXPECT_NEAR(real, 0.5f, 1e-3f);
  Clock().timeScale = 2;
  // The game tween gains 0.25 × 2 = 0.5 from this frame, while the unscaled one goes from 0.5 to
  // 0.75.
  Runtime::Get().Frame(0.25);
  EXPECT_NEAR(game, 0.5f, 1e-3f) << "game tweens move by scaled time";
  EXPECT_NEAR(real, 0.75f, 1e-3f);
}

TEST_F(TweenTest, LoopsRestartAndYoyo) {
  // At a pass boundary the value shown is the end of the finished pass: Restart reads 1 after one
  // second, not 0. Yoyo runs each second pass backwards, so an even number of passes ends at 0 and
  // an odd number at 1.
  struct Case {
    LoopType type;
    int loops;
    std::vector<float> expected;  // value after each 0.5 s frame of a 0..1 linear tween of 1 s
    float final;
  } cases[] = {
      {LoopType::Restart, 2, {0.5f, 1.f, 0.5f, 1.f}, 1.f},
      {LoopType::Yoyo, 2, {0.5f, 1.f, 0.5f, 0.f}, 0.f},
      {LoopType::Yoyo, 3, {0.5f, 1.f, 0.5f, 0.f, 0.5f, 1.f}, 1.f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.type) * 10 + c.loops);
    // The callbacks hold references to this iteration's locals, so each case begins with an empty
    // runtime.
    Runtime::Reset();
    float v = 0;
    int steps = 0, completes = 0;
    auto t = Tweens().To(&v, 1.f, 1.f);
    t->SetEase(Ease::Linear).SetLoops(c.loops, c.type);
    t->OnStepComplete([&] { ++steps; }).OnComplete([&] { ++completes; });
    for (size_t i = 0; i < c.expected.size(); ++i) {
      Runtime::Get().Frame(0.5);
      EXPECT_NEAR(v, c.expected[i], 1e-4f) << "frame " << i;
    }
    // An extra long frame shows that nothing moves or fires after the end. The step callback also
    // counts the last pass, so it runs once per loop, while completion fires once in all.
    Runtime::Get().Frame(5);
    EXPECT_FLOAT_EQ(v, c.final);
    EXPECT_EQ(steps, c.loops);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(t->IsActive());
  }
}

TEST_F(TweenTest, EndlessLoopRunsUntilKilledAndCountsNoEnd) {
  float v = 0;
  int kills = 0;
  auto t = Tweens().To(&v, 1.f, 0.5f);
  t->SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo).OnKill([&] { ++kills; });
  // 10.25 s is 20 passes of 0.5 s plus 0.25 s. Pass 21 runs forward again and is half done, hence
  // 0.5.
  Run(10.25, 0.25);
  EXPECT_TRUE(t->IsActive());
  EXPECT_NEAR(v, 0.5f, 1e-3f);
  EXPECT_EQ(Tweens().NextCompletionIn(1), -1) << "an endless tween never ends";
  t->Kill();
  EXPECT_EQ(kills, 1);
  t->Kill();
  EXPECT_EQ(kills, 1) << "a tween is killed once";
  // A frame after the kill must leave the value alone, and the engine no longer holds the tween.
  Runtime::Get().Frame(0.1);
  EXPECT_NEAR(v, 0.5f, 1e-3f);
  EXPECT_EQ(Tweens().Count(), 0);
}

TEST_F(TweenTest, KillWithAndWithoutCompleting) {
  std::vector<std::string> calls;
  float a = 0, b = 0;
  auto ta = Tweens().To(&a, 1.f, 1.f);
  ta->OnComplete([&] { calls.push_back("a.complete"); }).OnKill([&] { calls.push_back("a.kill"); });
  auto tb = Tweens().To(&b, 1.f, 1.f);
  tb->OnComplete([&] { calls.push_back("b.complete"); }).OnKill([&] { calls.push_back("b.kill"); });
  Runtime::Get().Frame(0.5);
  // No ease is set, so the mid-way value is read back instead of computed.
  const float aMid = a;
  ta->Kill();
  // Completing on kill writes the end value and fires the complete callback before the kill
  // callback; the plain kill above fires just the kill callback.
  tb->Kill(true);
  EXPECT_FLOAT_EQ(a, aMid) << "a plain kill leaves the value where it is";
  EXPECT_FLOAT_EQ(b, 1.f) << "kill with complete jumps to the end";
  EXPECT_EQ(calls, (std::vector<std::string>{"a.kill", "b.complete", "b.kill"}));
  Runtime::Get().Frame(1);
  EXPECT_FLOAT_EQ(a, aMid);
}

TEST_F(TweenTest, KillByTargetTouchesOnlyThatTarget) {
  float a = 0, b = 0;
  int owner = 0;
  Tweens().To(&a, 1.f, 1.f);
  // A tween built from a getter and a setter has no variable address to be found by, so SetTarget
  // supplies a key. The pointer form is found by the address of its variable.
  Tweens().To<float>([&] { return b; }, [&](float x) { b = x; }, 1.f, 1.f)->SetTarget(&owner);
  EXPECT_TRUE(Tweens().IsTweening(&a));
  EXPECT_TRUE(Tweens().IsTweening(&owner));
  // Kill and Pause by target return how many tweens they affected.
  EXPECT_EQ(Tweens().Kill(&owner), 1);
  EXPECT_FALSE(Tweens().IsTweening(&owner));
  EXPECT_EQ(Tweens().Pause(&a), 1);
  Runtime::Get().Frame(0.5);
  EXPECT_FLOAT_EQ(a, 0.f) << "paused";
  EXPECT_FLOAT_EQ(b, 0.f) << "killed";
  Tweens().Play(&a);
  Runtime::Get().Frame(2);
  EXPECT_FLOAT_EQ(a, 1.f);
}

TEST_F(TweenTest, SequenceRunsAppendedTweensInTurnAndJoinedOnesTogether) {
  float x = 0, y = 0, z = 0;
  std::vector<std::string> calls;
  auto seq = Tweens().NewSequence();
  auto tx = Tweens().To(&x, 1.f, 1.f);
  tx->SetEase(Ease::Linear);
  auto ty = Tweens().To(&y, 1.f, 0.5f);
  ty->SetEase(Ease::Linear).OnComplete([&] { calls.push_back("y"); });
  auto tz = Tweens().To(&z, 1.f, 1.f);
  tz->SetEase(Ease::Linear);
  // The timeline: x runs from 0 to 1 s, y joins at x's start and runs to 0.5 s, the gap lasts
  // until 1.5 s, and z runs to 2.5 s.
  seq->Append(tx).Join(ty).AppendInterval(0.5f).Append(tz);
  // The time is measured from the start of the sequence and adds nothing to its length.
  seq->InsertCallback(0.75f, [&] { calls.push_back("at 0.75"); });
  seq->OnComplete([&] { calls.push_back("done"); });
  EXPECT_FLOAT_EQ(seq->Duration(), 2.5f);
  // Tweens placed in a sequence are no longer counted by the engine; stepping them separately as
  // well would move them twice.
  EXPECT_EQ(Tweens().Count(), 1) << "the sequence drives its tweens";

  Runtime::Get().Frame(0.25);
  EXPECT_NEAR(x, 0.25f, 1e-4f);
  EXPECT_NEAR(y, 0.5f, 1e-4f) << "joined: runs together with x";
  // This one frame crosses both 0.5 s, where y completes, and 0.75 s, where the callback sits.
  // They must fire in timeline order, as the list below checks.
  Runtime::Get().Frame(1.0);  // 1.25: x and y done, inside the interval
  EXPECT_FLOAT_EQ(x, 1.f);
  EXPECT_FLOAT_EQ(y, 1.f);
  EXPECT_FLOAT_EQ(z, 0.f);
  Runtime::Get().Frame(0.5);  // 1.75: z a quarter of the way
  EXPECT_NEAR(z, 0.25f, 1e-4f);
  Runtime::Get().Frame(1.0);
  EXPECT_FLOAT_EQ(z, 1.f);
  EXPECT_EQ(calls, (std::vector<std::string>{"y", "at 0.75", "done"}));
  EXPECT_FALSE(seq->IsActive());
  EXPECT_FALSE(tx->IsActive()) << "killing a sequence kills its tweens";
}

TEST_F(TweenTest, SequenceStepsOnTheSameValueChainTheirStarts) {
  // Two steps of one value in one big frame: the second starts where the first ended.
  float s = 1;
  auto seq = Tweens().NewSequence();
  auto up = Tweens().To(&s, 2.f, 0.3f);
  auto down = Tweens().To(&s, 1.5f, 0.3f);
  up->SetEase(Ease::Linear);
  down->SetEase(Ease::Linear);
  seq->Append(up).Append(down);
  // The first step ends at 0.3 s with the value 2. The second is half done at 0.45 s: 2 − 0.5 ×
  // 0.5 = 1.75. Had it taken its start when built, at 1, the result would be 1.25.
  Runtime::Get().Frame(0.45);
  EXPECT_NEAR(s, 1.75f, 1e-4f);
  EXPECT_FLOAT_EQ(down->StartValue(), 2.f);
}

TEST_F(TweenTest, InsertPlacesATweenAtATimeWithoutMovingWhatFollows) {
  float a = 0, w = 0;
  auto seq = Tweens().NewSequence();
  auto ta = Tweens().To(&a, 1.f, 1.f);
  auto tw = Tweens().To(&w, 1.f, 0.25f);
  ta->SetEase(Ease::Linear);
  tw->SetEase(Ease::Linear);
  // The inserted tween covers 0.5 to 0.75 s, inside the first one, so the sequence stays 1 s long.
  seq->Append(ta).Insert(0.5f, tw);
  EXPECT_FLOAT_EQ(seq->Duration(), 1.f);
  Runtime::Get().Frame(0.4);
  EXPECT_FLOAT_EQ(w, 0.f);
  // Time is 0.625 s: the inserted tween is (0.625 − 0.5) / 0.25 = half done.
  Runtime::Get().Frame(0.225);
  EXPECT_NEAR(w, 0.5f, 1e-4f);
  EXPECT_NEAR(a, 0.625f, 1e-4f);
}

TEST_F(TweenTest, PulsingSequenceLoopsForeverInYoyoAndPausesAndResumes) {
  // A pulse: scale up to 1.2 and back over 0.3 s each, looping in yoyo fashion.
  Vec3 scale{1, 1, 1};
  // A copy is needed because the tween overwrites scale; it is both the way-back target and the
  // value to compare with.
  const Vec3 original = scale;
  auto seq = Tweens().NewSequence();
  seq->Append(Tweens().To(&scale, original * 1.2f, 0.3f))
      .Append(Tweens().To(&scale, original, 0.3f));
  seq->SetLoops(-1, LoopType::Yoyo).SetAutoKill(false);
  // Paused before any frame has run, so no step has begun and the scale is untouched.
  seq->Pause();
  Run(0.3, 0.05);
  EXPECT_EQ(scale, original) << "built paused";
  seq->Play();
  Run(0.3, 0.01);
  EXPECT_NEAR(scale.x, 1.2f, 1e-3f);
  Run(0.3, 0.01);
  EXPECT_NEAR(scale.x, 1.f, 1e-3f);
  Run(0.3, 0.01);  // the second loop runs backwards: up again
  EXPECT_NEAR(scale.x, 1.2f, 1e-3f);
  Run(0.15, 0.01);
  seq->Pause();
  scale = original;  // hidden mid-pulse: back to the remembered scale
  // A paused sequence writes nothing, so the value set by hand survives a full second of frames.
  Run(1, 0.1);
  EXPECT_EQ(scale, original);
  // Playing continues from the stored sequence time, not from the hand-set scale. At 1.05 + 0.3 =
  // 1.35 s the third loop is 0.15 s in, so the scale is between 1 and 1.2; with no ease set, only
  // those bounds are checked.
  seq->Play();
  Run(0.3, 0.01);
  EXPECT_GT(scale.x, 1.f) << "resumes pulsing";
  EXPECT_LE(scale.x, 1.2f + 1e-3f);
  EXPECT_TRUE(seq->IsActive());
  seq->Kill();
  EXPECT_EQ(Tweens().Count(), 0);
}

TEST_F(TweenTest, RestartLoopOfASequencePutsItsTweensBack) {
  float a = 0, b = 0;
  auto seq = Tweens().NewSequence();
  auto ta = Tweens().To(&a, 1.f, 1.f);
  auto tb = Tweens().To(&b, 1.f, 1.f);
  ta->SetEase(Ease::Linear);
  tb->SetEase(Ease::Linear);
  seq->Append(ta).Append(tb).SetLoops(2, LoopType::Restart);
  Runtime::Get().Frame(1.5);
  EXPECT_FLOAT_EQ(a, 1.f);
  EXPECT_NEAR(b, 0.5f, 1e-4f);
  // The new loop has to rewind tweens it has not reached yet: b had finished at 1 and must read 0
  // while a is running again.
  Runtime::Get().Frame(1.0);  // 2.5: second loop, half way through a
  EXPECT_NEAR(a, 0.5f, 1e-4f);
  EXPECT_FLOAT_EQ(b, 0.f) << "b is back at its start";
  Runtime::Get().Frame(5);
  EXPECT_FLOAT_EQ(a, 1.f);
  EXPECT_FLOAT_EQ(b, 1.f);
}

TEST_F(TweenTest, CallbacksMayKillAndCreateTweens) {
  float a = 0, b = 0;
  // Declared before the callback is attached, since the callback reaches the handle by reference
  // to kill its own tween.
  TweenPtr ta;
  ta = Tweens().To(&a, 1.f, 1.f);
  // The kill happens while the engine is updating this very tween, so the update must cope with it
  // going inactive halfway through.
  ta->OnUpdate([&] {
    if (a > 0.2f) ta->Kill();
  });
  // Adds a tween from inside a callback, that is, while a frame is being processed. The later
  // frames carry it to its end.
  Tweens().DelayedCall(0.1f, [&] { Tweens().To(&b, 1.f, 0.1f); });
  Run(0.5, 0.05);
  EXPECT_GT(a, 0.2f);
  EXPECT_LT(a, 0.6f);
  EXPECT_FALSE(ta->IsActive());
  EXPECT_FLOAT_EQ(b, 1.f);
  ta.reset();
}

TEST_F(TweenTest, LinkedTweenDiesSilentlyWithItsObject) {
  struct Panel : SceneObject {
    float alpha = 1;
  };
  // The fixture resets the runtime but not the scenes, so this test does that itself at both ends.
  SceneHub::Reset();
  Panel* panel = SceneHub::Current().Add<Panel>();
  bool called = false;
  auto t = Tweens().To(&panel->alpha, 0.f, 1.f);
  // The tween writes into a field of the panel, so it must stop when the panel dies, or it would
  // write to freed memory. Ending through the link does not fire the kill callback.
  t->SetLink(*panel).OnKill([&] { called = true; });
  Runtime::Get().Frame(0.1);
  panel->Destroy();
  Runtime::Get().Frame(0.1);  // the panel is freed at the end of this frame; the tween is gone
  Runtime::Get().Frame(0.1);
  EXPECT_FALSE(t->IsActive());
  EXPECT_FALSE(called);
  SceneHub::Reset();
}

TEST_F(TweenTest, FastForwardRunsTweensToTheirEnd) {
  float v = 0;
  bool done = false;
  Tweens().To(&v, 1.f, 2.f)->SetDelay(1).OnComplete([&] { done = true; });
  // The limit of ten keeps a tween that fails to finish from hanging the test. Ending within three
  // shows that FastForward jumps between events instead of taking small steps.
  int frames = 0;
  while (Runtime::Get().FastForward() && frames < 10) ++frames;
  EXPECT_TRUE(done);
  EXPECT_FLOAT_EQ(v, 1.f);
  EXPECT_LE(frames, 3);
  // The delay of 1 s and the duration of 2 s both pass on the game clock.
  EXPECT_GE(Clock().time, 3.0);
}

TEST_F(TweenTest, GotoRendersThatTimeAndAFinishedTweenGoesAtTheNextFrame) {
  float v = 0;
  auto t = Tweens().To(&v, 4.f, 1.f);
  t->SetEase(Ease::Linear).SetDelay(1);
  // The given time includes the delay: 1.5 − 1 = 0.5 s into the tween gives half of 4. The value
  // is written at once, without a frame.
  t->Goto(1.5f);
  EXPECT_FLOAT_EQ(v, 2.f);
  // A time past the end clamps to the target and marks the tween complete, but its removal is left
  // to the next frame.
  t->Goto(5);
  EXPECT_FLOAT_EQ(v, 4.f);
  EXPECT_TRUE(t->IsComplete());
  Runtime::Get().Frame(0.01);
  EXPECT_FALSE(t->IsActive());
  EXPECT_EQ(Tweens().Count(), 0);
}

TEST_F(TweenTest, NonAutoKillTweenStaysAtItsEndAndRestarts) {
  float v = 0;
  int completes = 0;
  auto t = Tweens().To(&v, 1.f, 1.f);
  t->SetEase(Ease::Linear).SetAutoKill(false).OnComplete([&] { ++completes; });
  Runtime::Get().Frame(2);
  EXPECT_TRUE(t->IsActive());
  EXPECT_TRUE(t->IsComplete());
  // Restart writes the start value back at once and makes the tween ready to complete, and to
  // report it, a second time.
  t->Restart();
  EXPECT_FLOAT_EQ(v, 0.f);
  Runtime::Get().Frame(0.5);
  EXPECT_NEAR(v, 0.5f, 1e-4f);
  Runtime::Get().Frame(1);
  EXPECT_EQ(completes, 2);
}

}  // namespace
}  // namespace tx
