/*
 * Plays the panel and pulse animations on a hand-stepped clock and compares positions, scales and
 * sounds at chosen moments. The fixture resets the runtime, puts a recorder in place of the sound
 * player and adds a panel to a 1920 by 1080 canvas. Starting an animation sets its first pose at
 * once; Run then moves the tweens on in steps of 0.01 s.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/animation/PanelPullAnimation.h"
#include "client/animation/SpriteScaleAnim.h"
#include "core/runtime.h"
#include "game/tool/AudioPathConst.h"
#include "game/tool/ISoundPlayer.h"
#include "ui/Canvas.h"

namespace tx::client {
namespace {

struct SoundLog : ISoundPlayer {
  std::vector<std::string> played;
  void PlaySound(const std::string& p) override { played.push_back(p); }
};

class AnimationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Runtime::Reset();
    SoundPlayer::Set(&sounds);
    canvas.SetScreenSize(1920, 1080);
    panel = canvas.Root().Add<ui::Widget>();
    panel->anchoredPosition = {120, -40};
    panel->scale = {1, 1};
  }
  void TearDown() override {
    // The recorder is a member of the fixture, so it is unregistered before it is destroyed.
    SoundPlayer::Set(nullptr);
    Runtime::Reset();
  }
  void Run(double seconds) {
    // The small margin absorbs rounding in the summed steps, so that Run(0.3) gives 30 frames and
    // not a 31st.
    for (double t = 0; t < seconds - 1e-9; t += 0.01) Runtime::Get().Frame(0.01);
  }
  SoundLog sounds;
  ui::Canvas canvas;
  ui::Widget* panel = nullptr;
};

TEST_F(AnimationTest, PullUpStartsBelowTheScreenAtXZeroAndSettlesInPlace) {
  PanelPullAnimation anim(panel);
  anim.PullUpAnimation();
  EXPECT_EQ(sounds.played, (std::vector<std::string>{AudioPathConst::SFX_PullUp}));
  EXPECT_EQ(panel->anchoredPosition, (Vec2{0, 1080}));  // x = 0, not the layout's 120
  Run(0.09);
  EXPECT_EQ(panel->anchoredPosition, (Vec2{0, 1080}));  // still waiting out the delay
  Run(0.3);
  EXPECT_LT(panel->anchoredPosition.y, 1080);
  // Brings the total to 0.09 + 0.3 + 0.25 = 0.64 s, by which time the delay and the pull are both
  // over.
  Run(0.25);
  EXPECT_NEAR(panel->anchoredPosition.x, 120, 1e-3);
  EXPECT_NEAR(panel->anchoredPosition.y, -40, 1e-3);
  anim.PullUpBackAnimation();
  Run(0.65);
  EXPECT_NEAR(panel->anchoredPosition.x, 120, 1e-3);  // keeps its x going out
  EXPECT_NEAR(panel->anchoredPosition.y, 1080, 1e-3);
  anim.PullRightAnimation();
  // The start is one canvas width to the left, and y is 0 rather than the layout's -40.
  EXPECT_EQ(panel->anchoredPosition, (Vec2{-1920, 0}));
  EXPECT_EQ(sounds.played.back(), AudioPathConst::SFX_PullDown);
}

TEST_F(AnimationTest, PopupHideShrinksThenPutsThePanelBack) {
  PanelPullAnimation anim(panel);
  anim.PopupShowAnimation();
  EXPECT_EQ(sounds.played.back(), AudioPathConst::SFX_Button_0);
  EXPECT_EQ(panel->scale, (Vec2{0, 0}));
  Run(0.2);
  EXPECT_GT(panel->scale.x, 0.5f);
  Run(0.25);
  EXPECT_NEAR(panel->scale.x, 1, 1e-4);
  size_t soundsBefore = sounds.played.size();
  panel->anchoredPosition = {500, 500};  // moved by its owner meanwhile
  anim.PopupHideAnimation();
  EXPECT_EQ(sounds.played.size(), soundsBefore);  // hiding is silent
  Run(0.25);
  EXPECT_LT(panel->scale.x, 0.7f);  // in-back first swells a little, then falls away
  Run(0.06);
  // The panel returns to the place it had before its owner moved it, not to 500, 500, and to full
  // size, ready to be shown again.
  EXPECT_EQ(panel->anchoredPosition, (Vec2{120, -40}));
  EXPECT_EQ(panel->scale, (Vec2{1, 1}));
  EXPECT_TRUE(panel->active);  // the owner hides it
}

TEST_F(AnimationTest, AnimationOfAFreedPanelStopsQuietly) {
  auto* doomed = canvas.Root().Add<ui::Widget>();
  PanelPullAnimation anim(doomed);
  anim.PullDownAnimation();
  // Takes the panel away while its tween is still pending; `doomed` must not be used from here on.
  canvas.Root().RemoveChild(doomed);
  Run(0.7);  // the tween is linked to the panel and dies with it
  EXPECT_EQ(Tweens().Count(), 0);
}

TEST_F(AnimationTest, PulseStopsAtItsOwnSizeWhenHiddenAndResumesWhenShown) {
  panel->scale = {2, 2};
  SpriteScaleAnim pulse(panel);
  pulse.OnEnable();
  // The widget's scale has two parts; the remembered one gets 1 as its third.
  EXPECT_EQ(pulse.originalScale, (Vec3{2, 2, 1}));
  Run(0.3);
  // The peak is 1.2 times the panel's own size: 2 × 1.2 = 2.4.
  EXPECT_NEAR(panel->scale.x, 2.4f, 1e-3);  // the peak
  // Stops 0.45 s in, past the peak, so the size has to be put back by OnDisable and not by the
  // pulse ending on its own.
  Run(0.15);
  pulse.OnDisable();
  EXPECT_EQ(panel->scale, (Vec2{2, 2}));
  EXPECT_FALSE(pulse.IsPulsing());
  Run(1);
  EXPECT_EQ(panel->scale, (Vec2{2, 2}));
  pulse.OnEnable();
  EXPECT_TRUE(pulse.IsPulsing());
  float seen = 0;
  // Keeps the largest scale seen over 120 × 0.01 = 1.2 s, so the check need not know when the
  // resumed pulse peaks; 2.3 leaves some room below 2.4.
  for (int i = 0; i < 120; ++i) {
    Run(0.01);
    seen = std::max(seen, panel->scale.x);
  }
  EXPECT_GT(seen, 2.3f);
  EXPECT_EQ(pulse.originalScale, (Vec3{2, 2, 1}));  // remembered once
}

}  // namespace
}  // namespace tx::client
