/*
 * Runs the in-match menu as two pages in one frame, where one is active at a time. Choosing to go
 * back or to quit stores the choice in `matchSceneFunctionType` and turns to the confirm page;
 * ConfirmClick then reads it and calls `quitGame` or `loadScreen`, which are supplied from
 * outside. CancelClick turns back to the first page, and Show starts there whatever page was open
 * before.
 */
#include "client/hud/MatchSceneFunctionPanel.h"

#include <algorithm>

#include "client/hud/HudWidgets.h"
#include "client/panels/GameSettingPanel.h"
#include "core/runtime.h"

namespace tx::client {

using namespace hud;

namespace {
constexpr float kWidth = 380;
constexpr float kHeight = 360;

// Four of these buttons share the column: 4 * 48 + 3 * 12 = 228 of its 260.
ui::Button* AddMenuButton(ui::Widget* column, const std::string& name, const std::string& caption,
                          bool jade = false) {
  ui::Button* b = AddTextButton(column, name, caption, 19, jade);
  b->sizeDelta = {220, 48};
  return b;
}
}  // namespace

// Returns a reference to one function shared by the whole program, so callers set the handler by
// assigning to the result. It is empty until then.
std::function<void()>& MatchSceneFunctionPanel::OpenSettingsPanel() {
  static std::function<void()> open;
  return open;
}

MatchSceneFunctionPanel::MatchSceneFunctionPanel() {
  name = "FunctionPanel";
  Stretch();
  // Over a darkened board: the menu takes every click until it closes.
  auto* shade = Add<ui::Image>();
  shade->Stretch();
  shade->color = {0.02f, 0.02f, 0.02f, 0.45f};
  auto* frame = Add<ui::Widget>();
  frame->name = "Function/Frame";
  frame->anchorMin = frame->anchorMax = frame->pivot = {0.5f, 0.5f};
  frame->sizeDelta = {kWidth, kHeight};
  AddFrame(frame, pic::kPanelDark, 24, 1)->raycastTarget = true;
  // The animation gets the frame rather than the whole panel, so the shade doesn't scale with it.
  // Hide and ArrangeChildren reach the frame again through `popup_->panelRect`.
  popup_ = std::make_unique<PanelPullAnimation>(frame);

  firstPage = frame->Add<ui::Widget>();
  firstPage->Stretch();
  firstPage->raycastTarget = false;
  ui::Label* title = AddLabel(firstPage, "菜单", 24, kHudGold, platform::TextAlign::Center);
  title->anchorMin = {0, 0};
  title->anchorMax = {1, 0};
  title->pivot = {0.5f, 0};
  title->anchoredPosition = {0, 18};
  title->sizeDelta = {0, 34};
  title->bold = true;
  auto* column = firstPage->Add<ui::VerticalLayoutGroup>();
  column->anchorMin = column->anchorMax = {0.5f, 0};
  column->pivot = {0.5f, 0};
  column->anchoredPosition = {0, 66};
  column->sizeDelta = {220, 260};
  column->spacing = 12;
  settingsButton = AddMenuButton(column, "Function/SettingsButton", "设置");
  settingsButton->AddListener([] {
    // The handler is looked up at the click, so one assigned after the menu was built still
    // counts. Without one, the game's settings panel opens directly.
    if (auto& open = OpenSettingsPanel()) open();
    else GameSettingPanel::OpenPanel();
  });
  backMainMenuButton = AddMenuButton(column, "Function/BackMenuButton", "返回主菜单");
  backMainMenuButton->AddListener([this] { BackMainMenuClick(); });
  exitGameButton = AddMenuButton(column, "Function/QuitButton", "退出游戏");
  exitGameButton->AddListener([this] { ExitGameClick(); });
  closeButton = AddMenuButton(column, "Function/CloseButton", "继续游戏", true);
  closeButton->AddListener([this] { Hide(); });

  confirmPage = frame->Add<ui::Widget>();
  confirmPage->name = "Function/ConfirmPage";
  confirmPage->Stretch();
  confirmPage->raycastTarget = false;
  ui::Label* heading = AddLabel(confirmPage, "请确认", 22, kHudGold, platform::TextAlign::Center);
  heading->anchorMin = {0, 0};
  heading->anchorMax = {1, 0};
  heading->pivot = {0.5f, 0};
  heading->anchoredPosition = {0, 18};
  heading->sizeDelta = {0, 34};
  heading->bold = true;
  tipText = AddLabel(confirmPage, "", 18, kHudText, platform::TextAlign::Center, ui::VerticalAlign::Middle);
  tipText->name = "Function/Tip";
  // The bottom margin of 96 keeps the question above the buttons, which reach 26 + 48 = 74 from
  // the bottom.
  tipText->Stretch(36, 64, 36, 96);
  tipText->lineSpacing = 1.2f;
  confirmButton = AddTextButton(confirmPage, "Function/ConfirmButton", "确定", 19);
  confirmButton->anchorMin = confirmButton->anchorMax = {0.5f, 1};
  // The confirm button hangs by its right edge 10 left of the middle, and the cancel button by its
  // left edge 10 right of it. The pair stays centred with a gap of 20 at whatever width the frame
  // has.
  confirmButton->pivot = {1, 1};
  confirmButton->anchoredPosition = {-10, -26};
  confirmButton->sizeDelta = {130, 48};
  confirmButton->AddListener([this] { ConfirmClick(); });
  cancelButton = AddTextButton(confirmPage, "Function/CancelButton", "取消", 19, true);
  cancelButton->anchorMin = cancelButton->anchorMax = {0.5f, 1};
  cancelButton->pivot = {0, 1};
  cancelButton->anchoredPosition = {10, -26};
  cancelButton->sizeDelta = {130, 48};
  cancelButton->AddListener([this] { CancelClick(); });
  confirmPage->active = false;
  active = false;
}

// Goes back to the first page, since Hide leaves the pages as they are. Whether settings can be
// opened is checked at each opening, because the handler or the settings panel may have appeared
// since the last one.
void MatchSceneFunctionPanel::Show() {
  firstPage->active = true;
  confirmPage->active = false;
  // The settings panel of the whole game (set up at start-up, or named by the main menu).
  settingsButton->interactable = OpenSettingsPanel() || GameSettingPanel::Instance();
  settingsButton->tooltip = "音乐与音效音量";
  active = true;
  popup_->PopupShowAnimation();
}

void MatchSceneFunctionPanel::Hide() {
  // Stops a pop-up still in progress and restores the frame's full scale, so that it isn't left at
  // a half-grown size.
  Tweens().Kill(popup_.get());
  if (ui::Widget* f = popup_->panelRect) f->scale = {1, 1};
  active = false;
}

// Does not leave the match yet; it records the choice for ConfirmClick and asks first. The type
// must be set before the page turns, as both choices share one confirm button.
void MatchSceneFunctionPanel::BackMainMenuClick() {
  matchSceneFunctionType = MatchSceneFunctionType::BackMainMenu;
  tipText->text = kBackTip;
  firstPage->active = false;
  confirmPage->active = true;
}

void MatchSceneFunctionPanel::ExitGameClick() {
  matchSceneFunctionType = MatchSceneFunctionType::ExitGame;
  tipText->text = kExitTip;
  firstPage->active = false;
  confirmPage->active = true;
}

void MatchSceneFunctionPanel::ConfirmClick() {
  // Quitting returns early and leaves the game clock alone. Any other stored type leads to the
  // main menu.
  if (matchSceneFunctionType == MatchSceneFunctionType::ExitGame) {
    if (quitGame) quitGame();
    return;
  }
  // Game time has to run at normal speed before the next screen loads, because the clock outlives
  // this one.
  Clock().timeScale = 1;
  if (loadScreen) loadScreen(kMainMenu);
}

// The stored choice is left in place; the next click on either leaving button overwrites it before
// it can be confirmed.
void MatchSceneFunctionPanel::CancelClick() {
  firstPage->active = true;
  confirmPage->active = false;
}

void MatchSceneFunctionPanel::ArrangeChildren() {
  if (ui::Widget* f = popup_->panelRect) {
    Vec2 room = Size();
    // The panel itself fills its parent, so its own size is the room here: 360 by 300 gives a
    // frame of 336 by 276, and a large screen gives the full 380 by 360.
    f->sizeDelta = {std::clamp(room.x - 24, 0.0f, kWidth), std::clamp(room.y - 24, 0.0f, kHeight)};
  }
}

}  // namespace tx::client
