#include "client/screens/MatchScreen.h"

#include <SDL.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "client/CameraController.h"
#include "client/SoundManager.h"
#include "core/log.h"
#include "core/runtime.h"
#include "core/scene.h"
#include "headless/headless.h"
#include "game/manager/EventManager.h"
#include "platform/Audio.h"
#include "platform/Input.h"
#include "platform/RenderTestSupport.h"

namespace tx::client {
namespace {

// Silences standard output while it lives (the headless runner prints every line).
class QuietStdout {
 public:
  QuietStdout() {
    std::fflush(stdout);
    saved_ = dup(1);
    int null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    close(null);
  }
  ~QuietStdout() {
    std::fflush(stdout);
    dup2(saved_, 1);
    close(saved_);
  }

 private:
  int saved_ = -1;
};

void FreshProcess() {
  Runtime::Reset();
  SceneHub::Reset();
}

std::vector<std::string> Lines(const LogCapture& log) {
  std::vector<std::string> out;
  for (const auto& e : log.entries) out.push_back(FormatHeadlessLine(e));
  return out;
}

// The match screen driven frame by frame on an offscreen renderer, as the frame loop drives it.
struct ScreenRun {
  test::RenderFixture gfx{1280, 800};
  platform::Audio audio;
  platform::Input input;
  std::unique_ptr<MatchScreen> screen;

  platform::FrameContext Context(float dt) {
    return platform::FrameContext{nullptr, input, *gfx.renderer, *gfx.text, audio, dt, false, 1};
  }
  void Open(const headless::MatchOptions& options) {
    screen = std::make_unique<MatchScreen>(options);
    screen->SetName(MatchScreen::kName);
    auto ctx = Context(1.0f / 60);
    screen->Enter(ctx);
  }
  // One frame: the screen's update, the routines and tweens, and now and then a picture.
  void Frame(float dt, bool draw) {
    input.BeginFrame();
    auto ctx = Context(dt);
    screen->Update(ctx);
    Runtime::Get().Frame(dt);
    if (draw) screen->Draw(ctx);
  }
  ~ScreenRun() {
    if (screen) screen->Exit();
    screen.reset();
    FreshProcess();
  }
};

// However the frames fall, a computer-only match in the window is the match the headless runner
// plays with the same seed: the screen changes nothing in the rules and draws no random number.
TEST(MatchScreenTest, ComputerMatchWritesTheSameLogAsTheHeadlessRunner) {
  const std::vector<std::string> args{"--players", "ai,ai,ai", "--seed", "11", "--map", "0",
                                      "--max-rounds", "12"};
  std::vector<std::string> headlessLines;
  {
    FreshProcess();
    LogCapture log;
    std::vector<std::string> run{"--headless"};
    run.insert(run.end(), args.begin(), args.end());
    {
      QuietStdout quiet;
      ASSERT_EQ(headless::RunHeadlessMatch(run), 0);
    }
    headlessLines = Lines(log);
  }

  FreshProcess();
  Log::EnableConsole(false);
  LogCapture log;
  headless::MatchOptions options;
  ASSERT_EQ(headless::ParseMatchOptions(args, options), 0);
  std::string why;
  ASSERT_EQ(headless::ConfigureMatch(options, why), 0) << why;
  std::vector<std::string> windowLines;
  {
    ScreenRun run;
    run.Open(options);
    // Uneven frames: fast ones, slow ones, and a stall now and then.
    const float steps[] = {1.0f / 120, 1.0f / 30, 1.0f / 60, 0.1f, 1.0f / 90};
    int frame = 0;
    while (!run.screen->GetMatch().IsOver() && frame < 20000) {
      run.Frame(steps[frame % 5], frame % 7 == 0);
      ++frame;
    }
    ASSERT_TRUE(run.screen->GetMatch().IsOver()) << "the match did not end in " << frame << " frames";
    windowLines = Lines(log);
  }
  // The screen's own line is the only one the headless runner has not.
  std::erase(windowLines, std::string("[I] 对局界面已打开"));
  // Long enough for the computer players to fight (strikes are where presentation and rules
  // meet).
  ASSERT_TRUE(std::any_of(windowLines.begin(), windowLines.end(),
                          [](const std::string& l) { return l.find(" 攻击了 ") != std::string::npos; }));
  EXPECT_EQ(windowLines.size(), headlessLines.size());
  for (size_t i = 0; i < std::min(windowLines.size(), headlessLines.size()); ++i)
    ASSERT_EQ(windowLines[i], headlessLines[i]) << "line " << i;
}

}  // namespace
}  // namespace tx::client
