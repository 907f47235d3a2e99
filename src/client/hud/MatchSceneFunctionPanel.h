// The match's menu: settings, back to the main menu, quit, close; leaving asks first on a
// confirmation page, since the match in progress is lost.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "client/animation/PanelPullAnimation.h"
#include "client/screens/MatchContext.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Widget.h"

namespace tx::client {

enum class MatchSceneFunctionType { BackMainMenu = 0, ExitGame = 1 };

class MatchSceneFunctionPanel : public ui::Widget, public IBasePanel {
 public:
  static constexpr const char* kMainMenu = "MainMenu";
  static constexpr const char* kBackTip = "确定要返回主菜单？这样做你会丢失本对局所有数据。";
  static constexpr const char* kExitTip = "确定要退出游戏？这样做你会丢失本对局所有数据。";

  // Opens the settings panel, as the main menu names it; while it is empty the button opens the
  // game's GameSettingPanel directly (and cannot be pressed when there is none).
  static std::function<void()>& OpenSettingsPanel();

  MatchSceneFunctionPanel();

  // Loads a screen by name, and quits the game (the match screen connects both).
  std::function<void(const std::string&)> loadScreen;
  std::function<void()> quitGame;

  MatchSceneFunctionType matchSceneFunctionType = MatchSceneFunctionType::BackMainMenu;

  // The first page, the confirmation page hidden, the panel shown.
  void Show();
  void Hide() override;
  // As a panel of the match screen (it shows no player's data).
  void Show(int) override { Show(); }
  void UpdatePanel(int) override {}
  void BackMainMenuClick();
  void ExitGameClick();
  void ConfirmClick();
  void CancelClick();
  bool ConfirmPageShown() const { return confirmPage->active; }
  void ArrangeChildren() override;

  ui::Widget* firstPage = nullptr;
  ui::Widget* confirmPage = nullptr;
  ui::Button* settingsButton = nullptr;
  ui::Button* backMainMenuButton = nullptr;
  ui::Button* exitGameButton = nullptr;
  ui::Button* closeButton = nullptr;
  ui::Label* tipText = nullptr;
  ui::Button* confirmButton = nullptr;
  ui::Button* cancelButton = nullptr;

 private:
  std::unique_ptr<PanelPullAnimation> popup_;
};

}  // namespace tx::client
