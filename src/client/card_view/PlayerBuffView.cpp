/*
 * Builds the effect badge and the tip that hangs from it. The constructors make the widgets once,
 * and Init fills in the texts from an effect, so a badge can be given another effect later. The
 * badge owns its tip as a child and passes the effect on to it; a press on the badge flips the
 * tip's active flag.
 */
#include "client/card_view/PlayerBuffView.h"

#include "client/card_view/CardFaceText.h"
#include "game/effect/Effect.h"
#include "game/tool/AudioPathConst.h"
#include "game/tool/ISoundPlayer.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Theme.h"

namespace tx::client {

BuffTipPop::BuffTipPop() {
  name = "BuffTip";
  // Anchored to the badge's bottom edge by its own top edge, so it hangs 6 units below.
  anchorMin = anchorMax = {0.5f, 1};
  pivot = {0.5f, 0};
  anchoredPosition = {0, 6};
  sizeDelta = {280, 120};
  auto* bg = Add<ui::Image>("images/ui/tooltip");
  bg->Stretch();
  bg->sliceBorder = 16;
  bg->missingColor = {0.07f, 0.06f, 0.05f, 0.94f};
  bg->raycastTarget = false;
  buffNameText = Add<ui::Label>();
  buffNameText->name = "BuffTip/Name";
  buffNameText->SetRect(14, 10, 252, 30);
  buffNameText->fontSize = 21;
  buffNameText->bold = true;
  buffNameText->wrap = false;
  buffNameText->color = ui::theme::kGold;
  buffDescText = Add<ui::Label>();
  buffDescText->name = "BuffTip/Desc";
  buffDescText->SetRect(14, 44, 252, 66);
  buffDescText->fontSize = 18;
  buffDescText->color = ui::theme::kText;
  raycastTarget = false;
}

void BuffTipPop::Init(const Effect& e) {
  buffNameText->text = e.effectName;
  std::string desc = e.effectDesc.empty() ? std::string("（无说明）") : e.effectDesc;
  // A duration of 3 adds a line with 3 turns left and -1 a line for permanent; 0 and other
  // negative values add none.
  if (e.durationRound > 0) desc += "\n<color=#C8B48C>剩余" + std::to_string(e.durationRound) + "回合</color>";
  else if (e.durationRound == -1) desc += "\n<color=#C8B48C>永久</color>";
  buffDescText->text = desc;
}

PlayerBuffView::PlayerBuffView() {
  name = "PlayerBuff";
  sizeDelta = {92, 34};
  auto* bg = Add<ui::Image>("images/ui/button_normal");
  bg->Stretch();
  bg->sliceBorder = 16;
  bg->sliceScale = 0.5f;
  bg->missingColor = ui::theme::kLacquer;
  // The picture takes no pointer hits, leaving them to the badge, which holds the press handler.
  bg->raycastTarget = false;
  buffNameText = Add<ui::Label>();
  buffNameText->Stretch(4, 0, 4, 0);
  buffNameText->align = platform::TextAlign::Center;
  buffNameText->verticalAlign = ui::VerticalAlign::Middle;
  buffNameText->wrap = false;
  buffNameText->fontSize = 18;
  buffNameText->shadow = true;
  buffNameText->color = ui::theme::kText;
  buffTip = Add<BuffTipPop>();
  buffTip->active = false;
  onPointerDown = [this](ui::PointerEventData&) { ToggleTip(); };
}

void PlayerBuffView::Init(const Effect& e) {
  buffNameText->text = ShortEffectLabel(e.effectName);
  buffTip->Init(e);
  // A tip left open for the former effect is closed when the badge is filled again.
  buffTip->active = false;
}

void PlayerBuffView::ToggleTip() {
  buffTip->active = !buffTip->active;
  if (buffTip->active) {
    // Over its neighbours in the row.
    SetAsLastSibling();
    // Only opening makes a sound; closing is silent.
    SoundPlayer::Play(AudioPathConst::SFX_Button_2);
  }
}

}  // namespace tx::client
