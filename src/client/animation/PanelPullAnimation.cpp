/*
 * Slides a panel in from beyond a screen edge or back out, and pops it up or shrinks it by scale.
 * The constructor records the panel's resting position and scale, and the show animations end
 * there, so the panel must be in place when this object is made. Every tween has this object as
 * its target, so starting one animation stops the one before it.
 */
#include "client/animation/PanelPullAnimation.h"

#include "core/runtime.h"
#include "core/tween.h"
#include "game/tool/AudioPathConst.h"
#include "game/tool/ISoundPlayer.h"
#include "ui/Canvas.h"
#include "ui/Widget.h"

namespace tx::client {

// Layout positions run downwards on screen: "below the screen" is +height.

PanelPullAnimation::PanelPullAnimation(ui::Widget* panel)
    : panelRect(panel),
      originalPosition(panel ? panel->anchoredPosition : Vec2{}),
      originalScale(panel ? Vec3{panel->scale.x, panel->scale.y, 1} : Vec3{1, 1, 1}) {}

PanelPullAnimation::~PanelPullAnimation() { Tweens().Kill(this); }

Vec2 PanelPullAnimation::ScreenSize() const {
  if (panelRect)
    if (ui::Canvas* c = panelRect->GetCanvas()) return c->Size();
  // Stands in for the size when there is no panel or it is on no canvas.
  return {1920, 1080};
}

void PanelPullAnimation::Slide(Vec2 from, bool setFrom, Vec2 to, bool in, const char* sound) {
  if (!panelRect) return;
  SoundPlayer::Play(sound);
  Tweens().Kill(this);
  ui::Widget* p = panelRect;
  // Set at once, before the delay, so the panel waits at its starting point. Slides out skip this
  // and leave from wherever the panel is.
  if (setFrom) p->anchoredPosition = from;
  auto t = Tweens().To<Vec2>([p] { return p->anchoredPosition; },
                             [p](const Vec2& v) { p->anchoredPosition = v; }, to, kSlide);
  // OutBack runs slightly past the target and settles; InBack draws back a little before leaving.
  // The link ties the tween to the widget's life, since the callbacks hold a bare pointer to it.
  t->SetEase(in ? Ease::OutBack : Ease::InBack).SetDelay(kDelay).SetTarget(this).SetLink(p->AliveToken()).SetUpdate(clock);
}

// On a canvas 1080 high, a panel resting at y 100 travels from 1080 up to 100.
void PanelPullAnimation::PullUpAnimation() {
  Slide({0, ScreenSize().y}, true, originalPosition, true, AudioPathConst::SFX_PullUp);
}

void PanelPullAnimation::PullUpBackAnimation() {
  // Needed here because the panel's position is read before Slide makes its own check.
  if (!panelRect) return;
  Slide({}, false, {panelRect->anchoredPosition.x, ScreenSize().y}, false, AudioPathConst::SFX_PullUp);
}

void PanelPullAnimation::PullDownAnimation() {
  Slide({0, -ScreenSize().y}, true, originalPosition, true, AudioPathConst::SFX_PullDown);
}

void PanelPullAnimation::PullDownBackAnimation() {
  if (!panelRect) return;
  Slide({}, false, {panelRect->anchoredPosition.x, -ScreenSize().y}, false, AudioPathConst::SFX_PullUp);
}

void PanelPullAnimation::PullRightAnimation() {
  // The name gives the direction of travel: the panel enters from the left edge.
  Slide({-ScreenSize().x, 0}, true, originalPosition, true, AudioPathConst::SFX_PullDown);
}

void PanelPullAnimation::PullRightBackAnimation() {
  if (!panelRect) return;
  Slide({}, false, {-ScreenSize().x, panelRect->anchoredPosition.y}, false,
        AudioPathConst::SFX_PullDown);
}

void PanelPullAnimation::SetScale(float s) {
  // Multiplies the recorded scale, not the current one, so calls don't build up: 0.8 with s = 0.5
  // gives 0.4 each time.
  if (panelRect) panelRect->scale = {originalScale.x * s, originalScale.y * s};
}

void PanelPullAnimation::PopupShowAnimation() {
  if (!panelRect) return;
  SoundPlayer::Play(AudioPathConst::SFX_Button_0);
  Tweens().Kill(this);
  ui::Widget* p = panelRect;
  p->scale = {0, 0};
  // An earlier slide may have left the panel off the screen.
  p->anchoredPosition = originalPosition;
  Vec2 target{originalScale.x, originalScale.y};
  auto t = Tweens().To<Vec2>([p] { return p->scale; }, [p](const Vec2& v) { p->scale = v; }, target,
                             kPopShow);
  t->SetEase(Ease::OutBack).SetTarget(this).SetLink(p->AliveToken()).SetUpdate(clock);
}

void PanelPullAnimation::PopupHideAnimation() {
  if (!panelRect) return;
  Tweens().Kill(this);
  ui::Widget* p = panelRect;
  auto t = Tweens().To<Vec2>([p] { return p->scale; }, [p](const Vec2& v) { p->scale = v; },
                             Vec2{0, 0}, kPopHide);
  // Copied so that the completion callback needs only the widget, not this object.
  Vec2 pos = originalPosition;
  Vec2 scale{originalScale.x, originalScale.y};
  // Back in place afterwards, still shown: the owner hides it.
  t->SetEase(Ease::InBack).SetTarget(this).SetLink(p->AliveToken()).SetUpdate(clock).OnComplete([p, pos, scale] {
    p->anchoredPosition = pos;
    p->scale = scale;
  });
}

}  // namespace tx::client
