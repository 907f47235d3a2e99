/*
 * Runs two board messages, each sized from its parent's width when children are arranged. The turn
 * banner animates in and stays until Hide is called, while the card warning also hides itself
 * through a delayed call. Show may be called again while either is up: the banner restarts its
 * animation, the warning its countdown.
 */
#include "client/hud/PopPanels.h"

#include <algorithm>
#include <cmath>

#include "client/hud/HudWidgets.h"
#include "core/runtime.h"

namespace tx::client {

using namespace hud;

TurnEndPopPanel::TurnEndPopPanel() {
  name = "TurnBanner";
  anchorMin = anchorMax = {0.5f, 0.3f};
  pivot = {0.5f, 0.5f};
  sizeDelta = {500, 90};
  raycastTarget = false;  // the board stays playable under it
  auto* banner = Add<ui::Image>("images/ui/hud/banner");
  banner->Stretch();
  banner->raycastTarget = false;
  contentText = AddLabel(this, "", 30, kHudText, platform::TextAlign::Center);
  contentText->name = "TurnBanner/Text";
  contentText->Stretch(40, 0, 40, 6);
  contentText->bold = true;
  contentText->wrap = false;
  contentText->shadowColor = {0.1f, 0.02f, 0.01f, 0.8f};
  active = false;
}

void TurnEndPopPanel::Show() {
  shownAt = Clock().time;
  active = true;
  // A quick fade and settle into place.
  alpha = 0;
  scale = {1.08f, 1.08f};
  // A second Show may come while the first still animates; without this, old and new tweens would
  // both write alpha and scale.
  Tweens().Kill(this);
  Tweens().To<float>([this] { return alpha; }, [this](const float& a) { alpha = a; }, 1.0f, 0.2f)
      ->SetTarget(this).SetLink(AliveToken());
  Tweens().To<Vec2>([this] { return scale; }, [this](const Vec2& s) { scale = s; }, Vec2{1, 1}, 0.25f)
      ->SetEase(Ease::OutBack).SetTarget(this).SetLink(AliveToken());
}

void TurnEndPopPanel::Hide() {
  // Stops the tweens first, as one still running would overwrite the full alpha and scale restored
  // here.
  Tweens().Kill(this);
  alpha = 1;
  scale = {1, 1};
  active = false;
}

void TurnEndPopPanel::UpdatePanel(const std::string& content) { contentText->text = content; }

void TurnEndPopPanel::ArrangeChildren() {
  // Between the leader heads and the right-hand column where there is room; never smaller than
  // its text needs.
  if (ui::Widget* p = Parent()) {
    // A parent 1000 wide gives a banner 456 wide and 82 high, with text of size 28.
    const float w = std::clamp(p->Size().x - 2 * 272, 330.0f, 480.0f);
    sizeDelta = {w, std::round(w * 0.18f)};
    contentText->fontSize = std::round(sizeDelta.y * 0.34f);
  }
}

UseCardPopPanel::UseCardPopPanel() {
  name = "UseCardPop";
  anchorMin = anchorMax = {0.5f, 0.6f};
  pivot = {0.5f, 0.5f};
  sizeDelta = {460, 64};
  raycastTarget = false;
  AddFrame(this, pic::kPlateWarn, 14, 1);
  contentText = AddLabel(this, "", 18, kHudText, platform::TextAlign::Center);
  contentText->name = "UseCardPop/Text";
  contentText->Stretch(18, 6, 18, 8);
  active = false;
}

// The timer's callback holds a bare pointer to this panel, so the timer must not outlast it.
UseCardPopPanel::~UseCardPopPanel() {
  if (hideTimer_) hideTimer_->Kill();
}

void UseCardPopPanel::Show(const std::string& content) {
  contentText->text = content;
  active = true;
  if (bringToFront) bringToFront();
  // A new message starts the 1.5 s again.
  if (hideTimer_) hideTimer_->Kill();
  hideTimer_ = Tweens().DelayedCall(kSeconds, [this] { Hide(); });
  hideTimer_->SetLink(AliveToken());
}

void UseCardPopPanel::Hide() {
  // Also reached from the timer's own callback; dropping the pointer leaves the next Show no old
  // timer to kill.
  if (hideTimer_) hideTimer_->Kill();
  hideTimer_.reset();
  active = false;
}

void UseCardPopPanel::ArrangeChildren() {
  if (ui::Widget* p = Parent()) sizeDelta.x = std::clamp(p->Size().x - 20, 0.0f, 520.0f);
}

}  // namespace tx::client
