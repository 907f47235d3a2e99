/*
 * Draws one player's head and keeps it in step with the board. The constructor builds the layers
 * with the marks hidden; after `thisBoardPlayerID` is set, UpdateView reads the player and fills
 * in text, colours, scale and marks. The acting mark may hang in a separate layer, so Update moves
 * it after the head and the destructor takes it out of that layer.
 */
#include "client/hud/LeaderHeadView.h"

#include "client/hud/HudBoard.h"
#include "client/hud/HudTexts.h"
#include "client/hud/HudWidgets.h"

namespace tx::client {

using namespace hud;

// A null `markLayer` makes the acting mark a child of the head. The board is held by pointer and
// must outlive the view.
LeaderHeadView::LeaderHeadView(const HudBoard& board, ui::Widget* markLayer) : board_(&board) {
  SetRect(0, 0, kWidth, kHeight);
  raycastTarget = true;

  namePlate = Add<ui::Image>(pic::kNamePlate);
  namePlate->SetRect(44, 7, kWidth - 44, kHeight - 14);
  namePlate->sliceBorder = 12;
  namePlate->sliceScale = 0.8f;
  namePlate->raycastTarget = false;
  nameText = AddLabel(namePlate, "", 13, kHudText);
  nameText->Stretch(20, 0, 30, 0);
  nameText->wrap = false;
  nameText->lineSpacing = 0.92f;
  nameText->shadowColor = {0, 0, 0, 0.85f};

  auto* back = AddPicture(this, "", 3, 3, kHeight - 6, kHeight - 6);
  back->preserveAspect = false;
  back->color = {0.16f, 0.11f, 0.08f, 1};
  portrait = AddPicture(this, "", 4, 4, kHeight - 8, kHeight - 8);
  portrait->preserveAspect = false;
  // The face of the leader's portrait (256×320): the head and shoulders around it.
  portrait->source = {40, 34, 176, 176};
  dim_ = AddPicture(this, "", 4, 4, kHeight - 8, kHeight - 8);
  dim_->preserveAspect = false;
  dim_->color = {0.05f, 0.04f, 0.04f, 0.55f};
  AddPicture(this, pic::kPortraitFrame, 0, 0, kHeight, kHeight);

  deathMarker = AddPicture(this, "images/ui/hud/death_marker", 5, 5, kHeight - 10, kHeight - 10);
  deathMarker->name = "Death";
  controlMarker = AddPicture(this, "images/ui/hud/control_marker", -17, kHeight / 2 - 8, 16, 16);
  controlMarker->name = "Control";
  actingMarker = AddPicture(markLayer ? markLayer : this, "images/ui/hud/acting_marker",
                            kWidth - 30, kHeight / 2 - 12, 24, 24);
  actingMarker->name = "Acting";
  // A centred pivot makes the mark pulse around its middle. The position then has to name the
  // centre: 196 - 18 = 178 and 58 / 2 = 29, the middle of the 24-wide square placed at 166, 17
  // above.
  actingMarker->pivot = {0.5f, 0.5f};
  actingMarker->anchoredPosition = {kWidth - 18, kHeight / 2};
  actingRef_ = ui::WidgetRef(actingMarker);
  actingPulse_ = std::make_unique<SpriteScaleAnim>(actingMarker);
  actingPulse_->scaleTo = 1.18f;
  actingPulse_->duration = 0.45f;
  actingMarker->active = false;
  deathMarker->active = false;
  controlMarker->active = false;
  dim_->active = false;
}

LeaderHeadView::~LeaderHeadView() {
  // The mark lives in the mark layer, which may already be gone when the whole HUD closes.
  if (ui::Widget* m = actingRef_.Get())
    if (m->Parent() && m->Parent() != this) m->Parent()->RemoveChild(m);
}

// A mark in the layer doesn't inherit the head's position, so its place is converted through
// screen coordinates while it is visible. A mark owned by the head needs none of this.
void LeaderHeadView::Update(ui::UpdateContext&) {
  ui::Widget* layer = actingMarker->Parent();
  if (!actingMarker->active || layer == this) return;
  // At the right end of the name plate, as large as the head is drawn.
  actingMarker->anchoredPosition = layer->ScreenToLocal(LocalToScreen({kWidth - 18, kHeight / 2}));
  // The head's scale is not inherited either: on the enlarged head the mark becomes 24 * 1.2 =
  // 28.8. It goes into the size because the pulse animates the scale.
  actingMarker->sizeDelta = {24 * scale.x, 24 * scale.y};
}

void LeaderHeadView::UpdateView() {
  PlayerInfo p = board_->Player(thisBoardPlayerID);
  // For a player the board doesn't have, the view stays as it was.
  if (!p.exists) return;
  nameText->text = LeaderHeadText(p.country, p.leaderName);
  namePlate->color = p.color;
  portrait->picture = p.leaderArt;
  const bool onScreen = thisBoardPlayerID == board_->ControlPlayerID();
  controlMarker->active = onScreen;
  scale = onScreen ? Vec2{kOnScreenScale, kOnScreenScale} : Vec2{1, 1};
  const bool acting = thisBoardPlayerID == board_->CurrentTurnPlayerID();
  // The pulse is started or stopped on a change alone, so repeated refreshes during one turn don't
  // restart it.
  if (acting != actingMarker->active) {
    actingMarker->active = acting;
    if (acting) actingPulse_->OnEnable();
    else actingPulse_->OnDisable();
  }
  deathMarker->active = !p.isActive;
  dim_->active = !p.isActive;
  // Influence changes between turns without the heads being redrawn: the tip names only who.
  tooltip = p.leaderName + "（" + EnumName(p.country) + "）\n玩家" + std::to_string(p.playerID) +
            (p.isAI ? " · 电脑" : "") + (p.isActive ? "" : " · 已灭亡");
}

}  // namespace tx::client
