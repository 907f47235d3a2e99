// The settings panel: the music and effect volumes on two sliders, applied to the sound channels
// and saved with the player data on every move. It lives for the whole run as a persistent layer
// above every screen, hidden until opened; any screen opens it with GameSettingPanel::OpenPanel()
// (the main menu's settings button, the match's function panel). Escape or the close button
// hides it again.
#pragma once
#include <memory>

#include "client/animation/PanelPullAnimation.h"
#include "platform/Screen.h"
#include "ui/Canvas.h"

namespace tx::ui {
class Button;
class Image;
class Label;
class Slider;
}  // namespace tx::ui

namespace tx::client {

class GameSettingPanel : public platform::Screen {
 public:
  GameSettingPanel();
  ~GameSettingPanel() override;

  // The panel of this run; null before it is set up and after it closes.
  static GameSettingPanel* Instance();
  // Shows the panel (with its pop-up sound and animation); nothing when there is none.
  static void OpenPanel();
  static void ClosePanel();
  static bool IsOpen();

  // First set-up: builds the panel hidden, connects the sliders and applies the stored volumes.
  void Enter(platform::FrameContext& ctx) override;
  void Exit() override;
  void Update(platform::FrameContext& ctx) override;
  void Draw(platform::FrameContext& ctx) override;

  void BGMVolumeChange(float value);
  void SFXVolumeChange(float value);
  void Open();
  void Close();
  bool Shown() const;

  ui::Canvas& GetCanvas() { return canvas_; }
  ui::Slider* MusicSlider() const { return musicSlider_; }
  ui::Slider* EffectsSlider() const { return effectsSlider_; }

 private:
  void Build();
  void RefreshTexts();

  ui::Canvas canvas_;
  ui::Widget* layer_ = nullptr;  // the dimmer and the panel; hidden when closed
  ui::Image* panel_ = nullptr;
  ui::Slider* musicSlider_ = nullptr;
  ui::Slider* effectsSlider_ = nullptr;
  ui::Label* musicValue_ = nullptr;
  ui::Label* effectsValue_ = nullptr;
  ui::Button* closeButton_ = nullptr;
  std::unique_ptr<PanelPullAnimation> pop_;
  bool built_ = false;
};

}  // namespace tx::client
