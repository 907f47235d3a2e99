/*
 * Clicks through the main menu and moves the settings sliders in code, with no window or sound
 * device. The effects are read where they land: in the fixture's lists of sounds and requested
 * screens, in GameManager's mode, in the audio channel volumes and in the saved player file. The
 * settings test depends on order, because the stored volumes, the attached audio and the log
 * capture must all be in place before the panel is entered.
 */
#include "client/screens/MainMenuScreen.h"

#include <gtest/gtest.h>

#include "client/SoundManager.h"
#include "client/panels/GameSettingPanel.h"
#include "client/screens/FrontEndFixture.h"
#include "core/files.h"
#include "core/log.h"
#include "game/tool/AudioPathConst.h"
#include "platform/Audio.h"
#include "platform/Input.h"
#include "platform/RenderTestSupport.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Slider.h"

namespace tx::client {
namespace {

class MainMenuTest : public test::FrontEndTest {};

// (A match's events live and die with the match, so nothing of an earlier match is left for the
// menu to clear.)
TEST_F(MainMenuTest, OpeningFoldsTheLocalChoicesAway) {
  bool quit = false;
  // The loader only notes the scene name and reports success, so the menu stays alive and one test
  // can press several buttons that would each leave it.
  MainMenuPanel menu(&canvas.Root(), Loader(), [&] { quit = true; });
  menu.OnEnable();

  EXPECT_FALSE(menu.CustomGameButton->active);
  EXPECT_FALSE(menu.HotSeatGameButton->active);
  ASSERT_EQ(menu.MainBackgroundSprites.size(), 4u);
  // The index is not fixed here: whichever background was picked, the shown picture has to be the
  // one at that index, and at() throws if it is out of range.
  EXPECT_EQ(menu.MainBackground->picture, menu.MainBackgroundSprites.at(menu.backgroundIndex));

  // The local-game button unfolds (and folds) the two choices with the pull-down sound.
  menu.LocalGameButton->Click();
  EXPECT_TRUE(menu.CustomGameButton->active && menu.HotSeatGameButton->active);
  EXPECT_EQ(sounds.Count(AudioPathConst::SFX_PullDown), 1u);
  EXPECT_EQ(sounds.Count(AudioPathConst::SFX_Button_2), 0u);
  menu.LocalGameButton->Click();
  EXPECT_FALSE(menu.CustomGameButton->active);
  // Unfolded once more, so that both choices are showing when they are pressed.
  menu.LocalGameButton->Click();

  menu.HotSeatGameButton->Click();
  EXPECT_EQ(GameManager::Instance()->gameMode, GameManager::GameMode::热座游戏);
  menu.CustomGameButton->Click();
  EXPECT_EQ(GameManager::Instance()->gameMode, GameManager::GameMode::自定义游戏);
  menu.ShopButton->Click();
  // Both local modes open the same scene; only the gameMode set before loading tells them apart.
  EXPECT_EQ(loaded, (std::vector<std::string>{"MatchConfigScene", "MatchConfigScene", "StoreScene"}));
  // Every other button clicks.
  EXPECT_EQ(sounds.Count(AudioPathConst::SFX_Button_2), 3u);
  menu.ExitButton->Click();
  EXPECT_TRUE(quit);
}

TEST_F(MainMenuTest, TheSettingsSlidersSetTheChannelsAndSaveOnEveryMove) {
  player->playerData.BGMVolume = 0.25f;
  player->playerData.SFXVolume = 0.5f;
  // Saved before the log capture starts, so this save is not counted below.
  player->SavePlayerData();
  const std::string stored = Files::ReadText(player->FilePath()).value_or("");
  platform::Audio audio;  // never opened: silent
  SoundManager* sound = SoundManager::Instance();
  sound->Attach(&audio);
  // Set again after Attach, so that the button sound is counted by the recorder whatever player
  // was in place.
  SoundPlayer::Set(&sounds);

  tx::test::RenderFixture gfx{640, 400};
  platform::Input input;
  platform::FrameContext ctx{nullptr, input, *gfx.renderer, *gfx.text, audio, 1.0f / 60, false, 1};
  LogCapture log;
  GameSettingPanel settings;
  settings.Enter(ctx);
  // Set-up applies what is stored without writing it again, and leaves the panel hidden.
  EXPECT_FLOAT_EQ(audio.MusicVolume(), 0.25f);
  EXPECT_FLOAT_EQ(audio.EffectsVolume(), 0.5f);
  EXPECT_FLOAT_EQ(settings.MusicSlider()->Value(), 0.25f);
  EXPECT_FALSE(log.Contains("保存游戏数据成功"));
  EXPECT_EQ(Files::ReadText(player->FilePath()).value_or(""), stored);
  EXPECT_FALSE(GameSettingPanel::IsOpen());

  GameSettingPanel::OpenPanel();
  EXPECT_TRUE(GameSettingPanel::IsOpen());
  EXPECT_EQ(sounds.Count(AudioPathConst::SFX_Button_0), 1u);
  settings.MusicSlider()->SetValue(0.8f);
  EXPECT_FLOAT_EQ(audio.MusicVolume(), 0.8f);
  settings.EffectsSlider()->SetValue(0.1f);
  EXPECT_FLOAT_EQ(audio.EffectsVolume(), 0.1f);
  // One save for each of the two slider moves, and none for opening the panel.
  EXPECT_EQ(log.Count("保存游戏数据成功"), 2u);
  EXPECT_EQ(Files::ReadText(player->FilePath()).value_or(""),
            R"({"coinCount":0,"unlockLeaderID":[0,1,2,3],"BGMVolume":0.8,"SFXVolume":0.1})");
  GameSettingPanel::ClosePanel();
  EXPECT_FALSE(GameSettingPanel::IsOpen());
  settings.Exit();
  EXPECT_EQ(GameSettingPanel::Instance(), nullptr);
  SoundPlayer::Set(nullptr);
}

}  // namespace
}  // namespace tx::client
