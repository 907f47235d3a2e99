// The main menu ("MainMenu"): a painted landscape picked at random, the game's title, and the
// column of buttons — local game (which reveals custom game and hot seat), leader store,
// settings, exit. Opening it empties the game's event hub of everything the last match left
// subscribed, and starts the menu music. Messages about the player's data file (a damaged file
// kept aside, a folder that cannot be written) are shown here once.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/automation/Automation.h"
#include "platform/Screen.h"
#include "ui/Canvas.h"

namespace tx::platform {
class Application;
class TextRenderer;
}  // namespace tx::platform

namespace tx::ui {
class Button;
class Image;
class Label;
class VerticalLayoutGroup;
}  // namespace tx::ui

namespace tx::client {

class MainMenuPanel {
 public:
  // loadScene asks for a screen by name; quit ends the game.
  MainMenuPanel(ui::Widget* root, std::function<bool(const std::string&)> loadScene,
                std::function<void()> quit);

  // What the panel does when it is first activated: clear the event hub, fold the local-game
  // choices away, bind the buttons, show a background picked at random, start the music.
  void OnEnable();

  void LocalGameButtonClick();
  void CustomGameButtonClick();
  void HotSeatGameButtonClick();
  void ShopButtonClick();
  void SettingButtonClick();
  void MapEditorButtonClick();  // the map editor ("MapDraw")
  void ExitButtonClick();

  ui::Image* MainBackground = nullptr;
  std::vector<std::string> MainBackgroundSprites;
  ui::VerticalLayoutGroup* MainButtonLayout = nullptr;
  ui::Button* LocalGameButton = nullptr;
  ui::Button* ShopButton = nullptr;
  ui::Button* CustomGameButton = nullptr;
  ui::Button* HotSeatGameButton = nullptr;
  ui::Button* ExitButton = nullptr;
  ui::Button* SettingButton = nullptr;
  ui::Button* MapEditorButton = nullptr;
  int backgroundIndex = 0;

  ui::Widget* column = nullptr;     // title and buttons, scaled to fit the window
  ui::Widget* titleAnchor = nullptr;  // where the title's characters are drawn
  ui::Label* titleFallback = nullptr;

 private:
  void Build(ui::Widget* root);
  std::function<bool(const std::string&)> loadScene_;
  std::function<void()> quit_;
};

class MainMenuScreen : public platform::Screen, public AutomationTarget {
 public:
  static constexpr const char* kName = "MainMenu";
  MainMenuScreen();
  ~MainMenuScreen() override;

  void Enter(platform::FrameContext& ctx) override;
  void Exit() override;
  void Update(platform::FrameContext& ctx) override;
  void Draw(platform::FrameContext& ctx) override;

  std::vector<ui::Canvas*> AutomationCanvases() override { return {&canvas_}; }
  void DescribeForAutomation(Json& out) override;
  // "state": the mode chosen, the background shown, which buttons are shown, the notices.
  bool HandleAutomationRequest(const std::string& command, const std::vector<std::string>& args,
                               Json& reply) override;

  MainMenuPanel* Panel() { return panel_.get(); }
  ui::Canvas& GetCanvas() { return canvas_; }

 private:
  void ShowNotices(const std::vector<std::string>& notices);

  ui::Canvas canvas_;
  std::unique_ptr<MainMenuPanel> panel_;
  std::unique_ptr<platform::TextRenderer> titleFont_;
  ui::Image* shade_ = nullptr;
  ui::Image* fade_ = nullptr;
  ui::Widget* notice_ = nullptr;
  std::vector<std::string> shownNotices_;
  float fadeAlpha_ = 1;
};

// Sets up what the screens around the match share — the game's data, the player's data file,
// the sound, the settings panel — and registers "MainMenu", "MatchConfigScene" and
// "StoreScene". The window calls it once after it opened.
void SetUpFrontEnd(platform::Application& app);

}  // namespace tx::client
