/*
 * Runs the volume settings as a modal layer on its own canvas. Enter makes this panel the current
 * one, which the static calls use, and Build creates the widgets once, applies the stored volumes
 * and hides the layer. Moving a slider goes through a change handler to the sound channel, the
 * saved player data and the percentage text. While the layer is active, Update fits and runs the
 * canvas and takes the pointer, and Draw paints it; while it is hidden, Update only follows the UI
 * scale and Draw does nothing.
 */
#include "client/panels/GameSettingPanel.h"

#include <SDL.h>

#include <cmath>

#include "client/SoundManager.h"
#include "client/automation/Automation.h"
#include "client/screens/MainMenuStyle.h"
#include "core/runtime.h"
#include "game/manager/global/PlayerDataManager.h"
#include "game/tool/AudioPathConst.h"
#include "game/tool/ISoundPlayer.h"
#include "platform/Input.h"
#include "platform/Renderer.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Slider.h"
#include "ui/Theme.h"

namespace tx::client {

namespace {
// Returns the pointer by reference so that Enter, Exit and the destructor can set it through this
// call; it starts null.
GameSettingPanel*& Current() {
  static GameSettingPanel* panel = nullptr;
  return panel;
}

constexpr Vec2 kPanelSize{620, 380};

// Rounds instead of cutting off: 0.126 gives 13%, not 12%.
std::string Percent(float v) { return std::to_string(int(std::lround(v * 100))) + "%"; }
}  // namespace

GameSettingPanel::GameSettingPanel() = default;

GameSettingPanel::~GameSettingPanel() {
  // Another panel may have become the current one since, and its registration must stay.
  if (Current() == this) Current() = nullptr;
  // Exit does this too; here it covers a panel destroyed without Exit, whose canvas address would
  // otherwise stay registered.
  Automation::Get().RemoveGlobalCanvas(&canvas_);
}

GameSettingPanel* GameSettingPanel::Instance() { return Current(); }

void GameSettingPanel::OpenPanel() {
  if (GameSettingPanel* p = Current()) p->Open();
}

void GameSettingPanel::ClosePanel() {
  if (GameSettingPanel* p = Current()) p->Close();
}

bool GameSettingPanel::IsOpen() { return Current() && Current()->Shown(); }

// False until Build has made the layer, so it can be called before Enter.
bool GameSettingPanel::Shown() const { return layer_ && layer_->active; }

void GameSettingPanel::Enter(platform::FrameContext& ctx) {
  Current() = this;
  canvas_.uiScale = ctx.uiScale;
  Build();
  Automation::Get().AddGlobalCanvas(&canvas_);
}

void GameSettingPanel::Exit() {
  Automation::Get().RemoveGlobalCanvas(&canvas_);
  pop_.reset();
  if (Current() == this) Current() = nullptr;
}

void GameSettingPanel::Build() {
  // Both Enter and Open call Build; without this guard each call would add another layer.
  if (built_) return;
  built_ = true;
  using namespace ui;
  namespace ms = menu_style;
  layer_ = canvas_.Root().Add<Widget>();
  layer_->name = "SettingPanel";
  layer_->Stretch();
  layer_->raycastTarget = false;
  // The dimmer takes every click meant for the screen below while the panel is open.
  auto* dim = layer_->Add<Image>();
  dim->name = "SettingPanel/Dimmer";
  dim->Stretch();
  dim->color = {0.02f, 0.01f, 0.01f, 0.6f};

  // Update scales this wrapper to fit the window, while the pop-up and Close work on panel_'s own
  // scale, so neither overwrites the other.
  auto* fit = layer_->Add<Widget>();
  fit->name = "SettingPanel/Fit";
  fit->raycastTarget = false;
  fit->anchorMin = fit->anchorMax = fit->pivot = {0.5f, 0.5f};
  fit->sizeDelta = kPanelSize;
  panel_ = ms::AddPanel(fit, "SettingPanel/Frame", kPanelSize);

  auto* title = ms::AddText(panel_, "SettingPanel/Title", "<b>游戏设置</b>", 34);
  title->color = theme::kGold;
  title->align = platform::TextAlign::Center;
  title->SetRect(0, 26, kPanelSize.x, 48);
  auto* rule = panel_->Add<Image>();
  rule->raycastTarget = false;
  rule->color = theme::kGoldDim;
  rule->SetRect(60, 84, kPanelSize.x - 120, 2);

  // slider and value are references to the member pointers, which the lambda fills in for each
  // row.
  auto row = [&](float y, const std::string& caption, const std::string& key, Slider*& slider,
                 Label*& value) {
    auto* l = ms::AddText(panel_, "SettingPanel/" + key + "Label", caption, 26);
    l->SetRect(56, y, 140, 44);
    slider = panel_->Add<Slider>();
    slider->name = "SettingPanel/" + key + "Slider";
    slider->SetRect(200, y + 4, 280, 36);
    // Letting go plays an effect at the new volume.
    slider->onPointerUp = [](PointerEventData&) { SoundPlayer::Play(AudioPathConst::SFX_Button_2); };
    value = ms::AddText(panel_, "SettingPanel/" + key + "Value", "0%", 24);
    value->color = theme::kParchment;
    value->align = platform::TextAlign::Right;
    value->SetRect(480, y, 84, 44);
  };
  row(118, "音乐音量", "BGM", musicSlider_, musicValue_);
  row(192, "音效音量", "SFX", effectsSlider_, effectsValue_);

  closeButton_ = ms::AddButton(panel_, "SettingPanel/CloseButton", "关闭", {180, 52}, 24, true);
  // Anchor and pivot sit at the bottom centre: -34 puts the lower edge at 380 - 34 = 346, so the
  // button, 52 high, spans 294 to 346.
  closeButton_->anchorMin = closeButton_->anchorMax = closeButton_->pivot = {0.5f, 1};
  closeButton_->anchoredPosition = {0, -34};
  closeButton_->AddListener([] { GameSettingPanel::ClosePanel(); });
  auto* cross = panel_->Add<Button>();
  cross->name = "SettingPanel/CloseCross";
  cross->picture = "images/ui/close_button";
  cross->outline = false;
  // Held to the top right corner: with x at -18 and a width of 40, it spans 562 to 602 of the
  // panel's 620.
  cross->anchorMin = cross->anchorMax = cross->pivot = {1, 0};
  cross->anchoredPosition = {-18, 18};
  cross->sizeDelta = {40, 40};
  cross->tooltip = "关闭设置";
  SoundForButton::Attach(cross);
  cross->AddListener([] { GameSettingPanel::ClosePanel(); });

  // The stored volumes reach the channels through the same handlers the sliders call, without
  // writing the file again for values it already holds.
  PlayerDataManager* pd = PlayerDataManager::Instance();
  const float music = pd->playerData.BGMVolume, effects = pd->playerData.SFXVolume;
  musicSlider_->SetValueWithoutNotify(music);
  effectsSlider_->SetValueWithoutNotify(effects);
  if (SoundManager* sound = SoundManager::Existing()) {
    sound->SetBGMVolume(music);
    sound->SetSFXVolume(effects);
  }
  // Connected after the starting values are set, so these handlers run only for later changes.
  musicSlider_->onValueChanged = [this](float v) { BGMVolumeChange(v); };
  effectsSlider_->onValueChanged = [this](float v) { SFXVolumeChange(v); };
  // Replaces the "0%" the labels were built with.
  RefreshTexts();

  pop_ = std::make_unique<PanelPullAnimation>(panel_);
  pop_->clock = TweenClock::Unscaled;  // it opens over a frozen, ended match too
  layer_->active = false;
}

void GameSettingPanel::RefreshTexts() {
  if (musicValue_) musicValue_->text = Percent(musicSlider_->Value());
  if (effectsValue_) effectsValue_->text = Percent(effectsSlider_->Value());
}

void GameSettingPanel::BGMVolumeChange(float value) {
  // Without a SoundManager the value is still saved and shown.
  if (SoundManager* sound = SoundManager::Existing()) sound->SetBGMVolume(value);
  PlayerDataManager* pd = PlayerDataManager::Instance();
  pd->playerData.BGMVolume = value;
  pd->SavePlayerData();
  RefreshTexts();
}

void GameSettingPanel::SFXVolumeChange(float value) {
  if (SoundManager* sound = SoundManager::Existing()) sound->SetSFXVolume(value);
  PlayerDataManager* pd = PlayerDataManager::Instance();
  pd->playerData.SFXVolume = value;
  pd->SavePlayerData();
  RefreshTexts();
}

void GameSettingPanel::Open() {
  Build();
  // A second call while the panel is open must not restart the pop-up animation.
  if (Shown()) return;
  layer_->active = true;
  layer_->SetAsLastSibling();
  // Exit resets pop_, so it is tested here and in Close.
  if (pop_) pop_->PopupShowAnimation();
}

void GameSettingPanel::Close() {
  if (!Shown()) return;
  layer_->active = false;
  if (pop_) {
    // A pop-up still growing is put back at its own size for the next opening.
    Tweens().Kill(pop_.get());
    panel_->scale = {pop_->originalScale.x, pop_->originalScale.y};
    panel_->anchoredPosition = pop_->originalPosition;
  }
}

void GameSettingPanel::Update(platform::FrameContext& ctx) {
  canvas_.uiScale = ctx.uiScale;
  if (!Shown()) return;
  if (auto* fit = layer_->FindByName("SettingPanel/Fit")) {
    // The screen size is set before Size is read. With 40 added each way, the 620 by 380 panel is
    // fitted as 660 by 420, which keeps a margin around it.
    canvas_.SetScreenSize(ctx.renderer.OutputWidth(), ctx.renderer.OutputHeight());
    float k = menu_style::FitScale(canvas_.Size(), {kPanelSize.x + 40, kPanelSize.y + 40});
    fit->scale = {k, k};
  }
  canvas_.Frame(ctx);
  // The panel is modal: nothing below it sees the pointer while it is open.
  ctx.pointerTaken = true;
  if (ctx.input.TakeKeyDown(SDLK_ESCAPE)) Close();
}

void GameSettingPanel::Draw(platform::FrameContext& ctx) {
  if (!Shown()) return;
  canvas_.Draw(ctx.renderer, ctx.text);
}

}  // namespace tx::client
