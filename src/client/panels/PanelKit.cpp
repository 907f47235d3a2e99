/*
 * Builds the shared widgets of the match panels and scales finished panels to the canvas. The
 * builders add a widget to the given parent, set its look and place, and return a plain pointer so
 * the caller can keep it and go on changing it. FitPanel works on a panel after its size is set
 * and shares the resulting scale with that panel's pull animation.
 */
#include "client/panels/PanelKit.h"

#include <algorithm>

#include "client/animation/PanelPullAnimation.h"
#include "core/runtime.h"
#include "ui/Canvas.h"

#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Theme.h"

namespace tx::client::kit {

void FitPanel(ui::Widget& panel, PanelPullAnimation& pull, Vec2 maxShare) {
  ui::Canvas* canvas = panel.GetCanvas();
  if (!canvas || panel.sizeDelta.x <= 0 || panel.sizeDelta.y <= 0) return;
  const Vec2 room = canvas->Size();
  // The tightest limit wins and 1 caps it. A 600 by 430 panel with shares 0.94 and 0.86 on a 500
  // by 400 canvas gives 470/600 = 0.78 and 344/430 = 0.80, so both axes scale by 0.78.
  const float fit = std::min({1.0f, room.x * maxShare.x / panel.sizeDelta.x, room.y * maxShare.y / panel.sizeDelta.y});
  pull.originalScale = {fit, fit, 1};
  // While the pull animation is tweening the scale is left to it; writing here as well would fight
  // the tween.
  if (!Tweens().IsTweening(&pull)) panel.scale = {fit, fit};
}

std::string Icon(int index) {
  return "<sprite=\"资源图标精灵图集\" index=" + std::to_string(index) + ">";
}

ui::Image* Frame(ui::Widget& parent, const std::string& name, bool dark) {
  auto* f = parent.Add<ui::Image>(dark ? "images/ui/panel_dark" : "images/ui/panel");
  f->name = name;
  f->sliceBorder = 24;
  f->missingColor = dark ? ui::theme::kPanel : ui::theme::kParchment;
  return f;
}

ui::Label* Text(ui::Widget& parent, const std::string& name, float x, float y, float w, float h,
                float fontSize, RGBA color, bool wrap) {
  auto* l = parent.Add<ui::Label>();
  l->name = name;
  l->raycastTarget = false;
  l->SetRect(x, y, w, h);
  l->fontSize = fontSize;
  l->color = color;
  l->wrap = wrap;
  l->verticalAlign = wrap ? ui::VerticalAlign::Top : ui::VerticalAlign::Middle;
  return l;
}

ui::Button* PanelButton(ui::Widget& parent, const std::string& name, const std::string& caption,
                        float x, float y, float w, float h, bool jade, float fontSize) {
  auto* b = parent.Add<ui::Button>();
  b->name = name;
  b->SetSkin(jade ? "images/ui/button_jade_" : "images/ui/button_");
  b->outline = false;
  b->SetRect(x, y, w, h);
  b->SetText(caption, fontSize);
  return b;
}

ui::Button* CloseButton(ui::Widget& parent, const std::string& name) {
  auto* b = parent.Add<ui::Button>();
  b->name = name;
  b->picture = "images/ui/close_button";
  b->outline = false;
  // Anchor and pivot are both the top-right corner, so the offset is the gap to the parent's
  // edges.
  b->anchorMin = b->anchorMax = {1, 0};
  b->pivot = {1, 0};
  b->anchoredPosition = {-10, 10};
  b->sizeDelta = {36, 36};
  b->tooltip = "关闭";
  return b;
}

ui::Image* Rule(ui::Widget& parent, float x, float y, float w) {
  auto* r = parent.Add<ui::Image>();
  r->raycastTarget = false;
  r->color = ui::theme::kGoldDim;
  r->SetRect(x, y, w, 2);
  return r;
}

}  // namespace tx::client::kit
