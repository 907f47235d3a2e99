/*
 * Supplies the menu screens with a common look: the background choice, two scaling rules, and
 * factories for panels, buttons and text. The chosen background is state shared by all callers, so
 * screens that read it show the same picture until it is picked again. The factories add a styled
 * widget to the given parent and return a plain pointer for the caller to position further.
 */
#include "client/screens/MainMenuStyle.h"

#include <algorithm>

#include "client/SoundManager.h"
#include "core/random.h"
#include "game/tool/AudioPathConst.h"
#include "game/tool/ISoundPlayer.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Theme.h"

namespace tx::client::menu_style {

namespace {
// Holds -1 until the first pick. Returning a reference lets PickBackground write the same variable
// that BackgroundIndex reads.
int& Chosen() {
  static int index = -1;
  return index;
}
}  // namespace

void PickBackground() { Chosen() = Random::Range(0, kBackgroundCount); }

int BackgroundIndex() {
  // A screen may ask before anything was picked; the first request then makes the choice.
  if (Chosen() < 0) PickBackground();
  return Chosen();
}

std::string BackgroundPicture(int index) {
  // An index out of range is pulled to the nearest picture, so -1 gives bg_0.
  return "images/menu/bg_" + std::to_string(std::clamp(index, 0, kBackgroundCount - 1));
}

ui::Image* AddBackdrop(ui::Widget* parent, int index) {
  auto* bg = parent->Add<ui::Image>(BackgroundPicture(index));
  bg->name = "Background";
  bg->raycastTarget = false;
  bg->missingColor = {0.16f, 0.13f, 0.11f, 1};
  bg->anchorMin = bg->anchorMax = bg->pivot = {0.5f, 0.5f};
  bg->sizeDelta = {1920, 1080};
  return bg;
}

void CoverParent(ui::Image* backdrop, Vec2 size, Vec2 picture) {
  if (!backdrop || picture.x <= 0 || picture.y <= 0) return;
  // The larger ratio fills the area without distortion and lets the other side overflow. A 1920 by
  // 1080 picture in 1600 by 1000 takes 0.926 and becomes about 1778 by 1000, cropped equally left
  // and right.
  float k = std::max(size.x / picture.x, size.y / picture.y);
  backdrop->sizeDelta = {picture.x * k, picture.y * k};
  backdrop->anchoredPosition = {0, 0};
}

float FitScale(Vec2 area, Vec2 design) {
  if (design.x <= 0 || design.y <= 0) return 1;
  // The smaller ratio makes the whole design fit, held between 0.2 and 1.
  return std::clamp(std::min(area.x / design.x, area.y / design.y), 0.2f, 1.0f);
}

ui::Image* AddPanel(ui::Widget* parent, const std::string& name, Vec2 size) {
  auto* panel = parent->Add<ui::Image>("images/ui/panel_dark");
  panel->name = name;
  panel->sliceBorder = 24;
  panel->missingColor = ui::theme::kPanel;
  panel->anchorMin = panel->anchorMax = panel->pivot = {0.5f, 0.5f};
  panel->sizeDelta = size;
  return panel;
}

ui::Button* AddMenuButton(ui::Widget* parent, const std::string& name, const std::string& caption,
                          Vec2 size, float fontSize) {
  auto* b = parent->Add<ui::Button>(caption, fontSize);
  b->name = name;
  b->picture = kMenuButton;
  b->hoverPicture = "images/menu/menu_button_hover";
  b->pressedPicture = "images/menu/menu_button_pressed";
  b->disabledPicture = "images/menu/menu_button_disabled";
  b->sizeDelta = size;
  b->GetLabel()->bold = true;
  b->GetLabel()->color = ui::theme::kParchment;
  // Callers wanting another sound must remove the listeners afterwards, as the local-game button
  // does.
  SoundForButton::Attach(b);
  return b;
}

ui::Button* AddButton(ui::Widget* parent, const std::string& name, const std::string& caption,
                      Vec2 size, float fontSize, bool jade) {
  auto* b = parent->Add<ui::Button>(caption, fontSize);
  b->name = name;
  b->SetSkin(jade ? "images/ui/button_jade_" : "images/ui/button_");
  b->sizeDelta = size;
  SoundForButton::Attach(b);
  return b;
}

void AddClickSound(ui::Widget* widget) {
  if (!widget) return;
  // Assigning replaces any click handler the widget had.
  widget->onClick = [](ui::PointerEventData&) { SoundPlayer::Play(AudioPathConst::SFX_Button_2); };
}

ui::Label* AddText(ui::Widget* parent, const std::string& name, const std::string& text,
                   float fontSize) {
  auto* l = parent->Add<ui::Label>(text);
  l->name = name;
  l->fontSize = fontSize;
  l->color = ui::theme::kText;
  l->shadow = true;
  l->wrap = false;
  l->raycastTarget = false;
  l->verticalAlign = ui::VerticalAlign::Middle;
  return l;
}

}  // namespace tx::client::menu_style
