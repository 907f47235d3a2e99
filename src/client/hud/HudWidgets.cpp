/*
 * Builds the HUD's common widgets by adding a child to the given parent, setting its look and
 * returning it for the caller to adjust further. The button builders attach the click sound
 * themselves, so callers add only their own action. The scrolling list splits its work: pointer
 * events change only the scroll offset, and the next arranging turns that offset into the column's
 * position and the thumb's size and place.
 */
#include "client/hud/HudWidgets.h"

#include <algorithm>
#include <cmath>

#include "game/tool/AudioPathConst.h"
#include "game/tool/ISoundPlayer.h"

namespace tx::client::hud {

void PlayButtonSound() { SoundPlayer::Play(AudioPathConst::SFX_Button_2); }

ui::Image* AddFrame(ui::Widget* parent, const std::string& picture, float slice, float sliceScale) {
  auto* f = parent->Add<ui::Image>(picture);
  f->Stretch();
  f->sliceBorder = slice;
  f->sliceScale = sliceScale;
  f->missingColor = {0.13f, 0.11f, 0.10f, 0.94f};
  // The frame covers its whole parent, so it must not take the pointer from what lies there.
  f->raycastTarget = false;
  return f;
}

ui::Label* AddLabel(ui::Widget* parent, const std::string& text, float fontSize, RGBA color,
                    platform::TextAlign align, ui::VerticalAlign valign) {
  auto* l = parent->Add<ui::Label>(text);
  l->fontSize = fontSize;
  l->color = color;
  l->align = align;
  l->verticalAlign = valign;
  l->shadow = true;
  return l;
}

ui::Image* AddPicture(ui::Widget* parent, const std::string& picture, float x, float y, float w,
                      float h) {
  auto* p = parent->Add<ui::Image>(picture);
  p->SetRect(x, y, w, h);
  p->preserveAspect = true;
  p->raycastTarget = false;
  return p;
}

ui::Button* AddIconButton(ui::Widget* parent, const std::string& name, const std::string& icon,
                          const std::string& tooltip, float size) {
  auto* b = parent->Add<ui::Button>();
  b->name = name;
  b->picture = "images/ui/hud/round_button_normal";
  b->hoverPicture = "images/ui/hud/round_button_hover";
  b->pressedPicture = "images/ui/hud/round_button_pressed";
  b->disabledPicture = "images/ui/hud/round_button_disabled";
  b->sizeDelta = {size, size};
  b->tooltip = tooltip;
  b->AddListener(PlayButtonSound);
  auto* i = b->Add<ui::Image>(icon);
  // The insets grow with the button: at size 50 they are 10, 9, 10 and 11.
  i->Stretch(size * 0.2f, size * 0.18f, size * 0.2f, size * 0.22f);
  i->preserveAspect = true;
  i->raycastTarget = false;
  return b;
}

ui::Button* AddTextButton(ui::Widget* parent, const std::string& name, const std::string& caption,
                          float fontSize, bool jade) {
  auto* b = parent->Add<ui::Button>();
  b->name = name;
  b->SetSkin(jade ? "images/ui/button_jade_" : "images/ui/button_");
  b->sizeDelta = {150, 46};
  b->AddListener(PlayButtonSound);
  ui::Label* l = b->SetText(caption, fontSize);
  l->Stretch(6, 0, 6, 4);
  l->wrap = false;
  return b;
}

ui::Button* AddRowButton(ui::Widget* parent, const std::string& name) {
  auto* b = parent->Add<ui::Button>();
  b->name = name;
  b->picture = "images/ui/hud/list_row";
  b->hoverPicture = "images/ui/hud/list_row_hover";
  b->pressedPicture = "images/ui/hud/list_row_hover";
  b->sizeDelta = {200, 34};
  b->AddListener(PlayButtonSound);
  return b;
}

ScrollView::ScrollView() {
  clipChildren = true;
  content_ = Add<ui::VerticalLayoutGroup>();
  // Anchored across the top edge: the width follows the view, with sizeDelta.x as the difference
  // from it, while the height comes from the rows.
  content_->anchorMin = {0, 0};
  content_->anchorMax = {1, 0};
  content_->pivot = {0, 0};
  content_->fitContent = true;
  content_->controlChildWidth = true;
  content_->spacing = 4;
  thumb_ = Add<ui::Image>("images/ui/hud/scroll_thumb");
  thumb_->sliceBorder = 3;
  thumb_->raycastTarget = false;
  thumb_->ignoreLayout = true;
}

float ScrollView::MaxScroll() const {
  // A column of 500 in a view of 300 can scroll by 200; one that fits gives 0.
  return std::max(0.0f, content_->sizeDelta.y - Size().y);
}

bool ScrollView::Handles(PointerKind k) const {
  return k == PointerKind::Scroll || k == PointerKind::Drag || k == PointerKind::BeginDrag ||
         Widget::Handles(k);
}

void ScrollView::OnPointer(PointerKind k, ui::PointerEventData& e) {
  if (k == PointerKind::Scroll) {
    scroll -= e.scroll * wheelStep;
  } else if (k == PointerKind::Drag) {
    // Drag deltas are in screen units, so they are divided by the vertical scale: at scale 2, a
    // drag of 30 moves the column by 15. A scale near zero counts as 1.
    float unit = std::abs(ToScreen().d) > 1e-6f ? ToScreen().d : 1.0f;
    scroll -= e.delta.y / unit;
  }
  scroll = std::clamp(scroll, 0.0f, MaxScroll());
  Widget::OnPointer(k, e);
}

void ScrollView::ArrangeChildren() {
  const float maxScroll = MaxScroll();
  // Clamped again because the column may have become shorter, or the view taller, since the last
  // pointer event.
  scroll = std::clamp(scroll, 0.0f, maxScroll);
  const bool scrolls = maxScroll > 0.5f;
  content_->anchoredPosition = {0, -std::round(scroll)};
  // Narrows the rows by 12 to make room for the thumb, which is 6 wide and starts 7 from the right
  // edge.
  content_->sizeDelta.x = scrolls ? -12.0f : 0.0f;
  thumb_->active = scrolls;
  if (scrolls) {
    const float h = Size().y, total = content_->sizeDelta.y;
    // The thumb takes the visible share of the height, but at least 24: a view of 300 over 500
    // gives 180. Its remaining travel is 120, so a scroll of 100 out of 200 puts it at 60.
    float thumbH = std::max(24.0f, h * h / std::max(total, 1.0f));
    float y = (h - thumbH) * (scroll / maxScroll);
    thumb_->SetRect(Size().x - 7, y, 6, thumbH);
  }
}

}  // namespace tx::client::hud
