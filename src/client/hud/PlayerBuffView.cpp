/*
 * Builds an effect's badge and its tip and keeps the two side by side. UpdateView stores the
 * effect and fills both from it; the tip then takes its height from its text column. Each frame
 * the badge places an open tip using that height.
 */
#include "client/hud/PlayerBuffView.h"

#include <algorithm>

#include "client/hud/HudTexts.h"
#include "client/hud/HudWidgets.h"

namespace tx::client::hud {

BuffTipPop::BuffTipPop() {
  SetRect(0, PlayerBuffView::kHeight + 4, kWidth, 90);
  raycastTarget = true;
  AddFrame(this, pic::kPanelDark, 24, 0.5f);
  column = Add<ui::VerticalLayoutGroup>();
  column->SetRect(12, 10, kWidth - 24, 60);
  column->fitContent = true;
  column->spacing = 4;
  column->controlChildWidth = true;
  title = AddLabel(column, "", 16, kHudGold);
  title->bold = true;
  title->sizeDelta = {kWidth - 24, 22};
  desc = AddLabel(column, "", 14, kHudText, platform::TextAlign::Left, ui::VerticalAlign::Top);
  desc->sizeDelta = {kWidth - 24, 20};
  duration = AddLabel(column, "", 13, kHudTextDim);
  duration->sizeDelta = {kWidth - 24, 18};
}

// The column starts 10 below the tip's top, so adding 20 leaves 10 under it as well: a column 68
// high gives a tip 88 high.
void BuffTipPop::Update(ui::UpdateContext&) { sizeDelta.y = column->sizeDelta.y + 20; }

void BuffTipPop::UpdateView(const BuffInfo& buff) {
  title->text = buff.effectName;
  desc->text = buff.effectDesc.empty() ? "（无说明）" : buff.effectDesc;
  duration->text = buff.durationRound > 0 ? "剩余回合：" + std::to_string(buff.durationRound)
                                          : std::string("持续生效");
}

PlayerBuffView::PlayerBuffView(ui::Widget* tipLayer) {
  SetRect(0, 0, kWidth, kHeight);
  raycastTarget = true;
  AddFrame(this, pic::kPlate, 14, 0.6f);
  label = AddLabel(this, "", 14, kHudText, platform::TextAlign::Center);
  label->Stretch(4, 0, 4, 2);
  label->wrap = false;
  tip = tipLayer ? tipLayer->Add<BuffTipPop>() : Add<BuffTipPop>();
  tipRef_ = ui::WidgetRef(tip);
  tip->name = "BuffTip";
  tip->active = false;
  onPointerDown = [this](ui::PointerEventData&) {
    PlayButtonSound();
    ToggleTip();
  };
}

PlayerBuffView::~PlayerBuffView() {
  // The tip lives in the tip layer, which may already be gone when the whole HUD closes.
  if (ui::Widget* t = tipRef_.Get())
    if (t->Parent() && t->Parent() != this) t->Parent()->RemoveChild(t);
}

void PlayerBuffView::Update(ui::UpdateContext&) {
  ui::Widget* layer = tip->Parent();
  if (!tip->active || layer == this) return;
  // Under the badge, kept inside the layer (the screen).
  Vec2 at = layer->ScreenToLocal(LocalToScreen({0, kHeight + 4}));
  Vec2 room = layer->Size();
  // The inner max keeps the upper bound from going below 0 in a layer too narrow for the tip,
  // since std::clamp needs its bounds in order.
  at.x = std::clamp(at.x, 0.0f, std::max(0.0f, room.x - BuffTipPop::kWidth - 4));
  // Where it would run off the bottom, the tip goes above the badge: with the badge's top at 500,
  // a tip 90 high and a layer 600 high, 532 + 90 passes 600, so it moves to 406 and ends 4 above
  // the badge.
  if (at.y + tip->sizeDelta.y > room.y) at.y = std::max(0.0f, at.y - kHeight - 8 - tip->sizeDelta.y);
  tip->anchoredPosition = at;
}

void PlayerBuffView::UpdateView(const BuffInfo& b) {
  buff = b;
  label->text = BuffLabel(b.effectName);
  tip->UpdateView(b);
}

void PlayerBuffView::ToggleTip() {
  tip->active = !tip->active;
}

}  // namespace tx::client::hud
