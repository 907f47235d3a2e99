/*
 * Builds one plate with a label and reuses it for each message, so a new text replaces the old.
 * Show reveals the plate and starts a coroutine that waits, fades and hides it; hideRoutine_ names
 * the pending run, so that only one drives the opacity.
 */
#include "client/screens/MatchConfigTextTip.h"

#include <algorithm>

#include "core/runtime.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Theme.h"

namespace tx::client {

TextTip::TextTip(ui::Widget* parent) {
  auto* plate = parent->Add<ui::Image>("images/ui/panel_dark");
  plate->name = "TextTip";
  plate->sliceBorder = 24;
  plate->sliceScale = 0.75f;
  plate->missingColor = ui::theme::kPanel;
  plate->raycastTarget = false;
  plate->anchorMin = plate->anchorMax = plate->pivot = {0.5f, 0.5f};
  plate->sizeDelta = {640, 62};
  canvasGroup = plate;
  tipText = plate->Add<ui::Label>();
  tipText->name = "TextTip/Text";
  tipText->Stretch(18, 0, 18, 0);
  tipText->align = platform::TextAlign::Center;
  tipText->verticalAlign = ui::VerticalAlign::Middle;
  tipText->wrap = false;
  tipText->fontSize = 26;
  tipText->bold = true;
  tipText->shadow = true;
  tipText->color = {1.0f, 0.78f, 0.45f, 1};
  tipText->raycastTarget = false;
  plate->alpha = 0;
  plate->active = false;
}

// The coroutine uses this object's members after each wait, so it must not outlive the object.
TextTip::~TextTip() { Routines().StopAll(this); }

bool TextTip::Visible() const { return canvasGroup && canvasGroup->active; }
float TextTip::Opacity() const { return canvasGroup ? canvasGroup->alpha : 0; }
const std::string& TextTip::Text() const { return tipText->text; }

void TextTip::Show(const std::string& message) {
  tipText->text = message;
  canvasGroup->active = true;
  canvasGroup->alpha = 1;
  canvasGroup->SetAsLastSibling();
  // A run left from the previous message would hide the new one too early.
  if (hideRoutine_) Routines().Stop(hideRoutine_);
  hideRoutine_ = Routines().Start(this, HideRoutine());
}

void TextTip::HideImmediately() {
  if (hideRoutine_) Routines().Stop(hideRoutine_);
  hideRoutine_ = {};
  canvasGroup->alpha = 0;
  canvasGroup->active = false;
}

Routine TextTip::HideRoutine() {
  co_await WaitForSeconds(displayDuration);
  const float start = canvasGroup->alpha;
  float elapsed = 0;
  while (elapsed < fadeDuration) {
    co_await WaitForEndOfFrame();
    elapsed += Clock().deltaTime;
    // From a start of 1 with a 0.3 s fade, 0.15 s elapsed gives 0.5; the min keeps a long last
    // frame from pushing the opacity below 0.
    canvasGroup->alpha = start * (1 - std::min(1.0f, elapsed / fadeDuration));
  }
  canvasGroup->alpha = 0;
  canvasGroup->active = false;
  hideRoutine_ = {};
}

}  // namespace tx::client
