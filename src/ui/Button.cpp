/*
 * Draws a clickable plate or picture with an optional caption and passes clicks to its callbacks.
 * The look is worked out afresh in each Draw from CurrentState, so nothing has to be updated when
 * the state changes. Pointer clicks and direct calls both end in Click, which checks that the
 * button may be used.
 */
#include "ui/Button.h"

#include <algorithm>

#include "ui/Theme.h"

namespace tx::ui {

Button::Button() : baseColor(theme::kLacquer) { sizeDelta = {160, 48}; }

Button::Button(const std::string& caption, float fontSize) : Button() { SetText(caption, fontSize); }

void Button::AddListener(std::function<void()> l) { listeners_.push_back(std::move(l)); }

Label* Button::SetText(const std::string& caption, float fontSize) {
  // The label is set up once; later calls change only text and size, so a caller's changes to
  // alignment or shadow survive.
  if (!label_) {
    label_ = Add<Label>();
    label_->Stretch(6, 0, 6, 0);
    label_->align = platform::TextAlign::Center;
    label_->verticalAlign = VerticalAlign::Middle;
    label_->color = theme::kText;
    label_->shadow = true;
  }
  label_->text = caption;
  label_->fontSize = fontSize;
  return label_;
}

Button::State Button::CurrentState() const {
  if (!IsInteractableInHierarchy()) return State::Disabled;
  // A held button whose pointer has moved off is not shown as pressed, matching the canvas, which
  // gives no click for a release elsewhere.
  if (IsPressed() && IsHovered()) return State::Pressed;
  if (IsHovered()) return State::Hover;
  return State::Normal;
}

void Button::SetSkin(const std::string& base) {
  picture = base + "normal";
  hoverPicture = base + "hover";
  pressedPicture = base + "pressed";
  disabledPicture = base + "disabled";
}

void Button::Click() {
  if (!IsInteractableInHierarchy()) return;
  PointerEventData e;
  // Runs before the listeners are copied, so listeners it adds or clears count for this very
  // click.
  if (onClick) onClick(e);
  // A listener may add listeners; call the ones present at the click.
  auto ls = listeners_;
  for (auto& l : ls) l();
}

bool Button::Handles(PointerKind k) const {
  return k == PointerKind::Click || k == PointerKind::Down || k == PointerKind::Up ||
         Widget::Handles(k);
}

void Button::OnPointer(PointerKind k, PointerEventData& e) {
  if (k == PointerKind::Click) {
    // Does not go on to Widget::OnPointer, because Click already calls onClick.
    Click();
    return;
  }
  Widget::OnPointer(k, e);
}

void Button::Draw(DrawContext& ctx) {
  RGBA tint = normalColor;
  switch (CurrentState()) {
    case State::Hover: tint = hoverColor; break;
    case State::Pressed: tint = pressedColor; break;
    case State::Disabled: tint = disabledColor; break;
    default: break;
  }
  const std::string* pic = &picture;
  const std::string* statePic = nullptr;
  switch (CurrentState()) {
    case State::Hover: statePic = &hoverPicture; break;
    case State::Pressed: statePic = &pressedPicture; break;
    case State::Disabled: statePic = &disabledPicture; break;
    default: break;
  }
  // If the state's picture is unset or fails to load, the normal picture or plate is kept with the
  // state's tint.
  if (statePic && !statePic->empty() && ctx.renderer.LoadTexture(*statePic)) {
    pic = statePic;
    tint = {1, 1, 1, 1};  // the state's own picture shows the state
  }
  platform::Texture* tex = pic->empty() ? nullptr : ctx.renderer.LoadTexture(*pic);
  RGBA base = tex ? RGBA{1, 1, 1, 1} : baseColor;
  // Colour is capped at 1 because the hover tint exceeds it: 0.5 × 1.12 gives 0.56, but 0.95 gives
  // 1.
  RGBA c{std::min(1.0f, base.r * tint.r), std::min(1.0f, base.g * tint.g),
         std::min(1.0f, base.b * tint.b), base.a * tint.a};
  DrawFill(ctx, tex, c);
  if (outline && !tex && ToScreen().IsAxisAligned()) {
    float w = std::max(1.0f, ToScreen().a * 2);
    ctx.renderer.DrawRectOutline(ScreenRect(), w,
                                 MultiplyAlpha(theme::kGold, ctx.alpha * tint.a));
  }
  // The canvas draws children after their parent, so this alpha applies to the label in the same
  // frame.
  if (label_) label_->alpha = CurrentState() == State::Disabled ? 0.6f : 1.0f;
}

}  // namespace tx::ui
