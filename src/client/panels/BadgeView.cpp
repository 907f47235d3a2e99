/*
 * Builds the widgets of a badge in a grid and the tip that describes it. Init fills a BadgeView
 * with the badge's name, picture and tier colour; a press on its root reaches OnPointerDown, which
 * hides an open tip or calls BadgeTipPop::Show with the badge and its screen rectangle. Show sets
 * the texts and places the tip within its parent. The view holds the tip by reference, so the tip
 * must outlive it.
 */
#include "client/panels/BadgeView.h"

#include <algorithm>

#include "client/panels/PanelKit.h"
#include "game/so/BadgeDatabase.h"
#include "game/tool/AudioPathConst.h"
#include "game/tool/ISoundPlayer.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Theme.h"

namespace tx::client {

RGBA BadgeTierColor(BadgeTier tier) {
  switch (tier) {
    case BadgeTier::金: return {1, 0.843f, 0, 1};
    case BadgeTier::银: return {0.753f, 0.753f, 0.753f, 1};
    case BadgeTier::铜: return {0.804f, 0.498f, 0.196f, 1};
    case BadgeTier::特殊: return {0.529f, 0.808f, 0.922f, 1};
  }
  // A value outside the four tiers ends up here and gets white.
  return {1, 1, 1, 1};
}

BadgeTipPop::BadgeTipPop(ui::Widget& parent, const std::string& name) {
  auto* root = parent.Add<ui::Image>("images/ui/tooltip");
  root->name = name;
  root->sliceBorder = 16;
  root->missingColor = ui::theme::kPanel;
  // Anchored to the parent's top left with the pivot at the tip's bottom centre, so the position
  // Show sets is the middle of the bottom edge.
  root->anchorMin = root->anchorMax = {0, 0};
  root->pivot = {0.5f, 1};
  root->sizeDelta = {300, 112};
  root->raycastTarget = false;
  root->active = false;
  root_ = root;
  title_ = kit::Text(*root, name + "/Title", 14, 8, 272, 28, 20, ui::theme::kGold);
  title_->bold = true;
  desc_ = kit::Text(*root, name + "/Description", 14, 40, 272, 64, 17, kit::kLight, true);
}

void BadgeTipPop::Show(const EquippedBadge& badge, platform::RectF at) {
  badge_ = badge;
  title_->text = badge.badgeName + "-" + EnumName(badge.tier);
  desc_->text = BadgeDatabase::GetBadgeDescriptionWithValue(badge.badgeName, badge.tier);
  // Under the badge, clear of it, within its parent (over it when there is no room below).
  ui::Widget* parent = root_->Parent();
  Vec2 size = parent ? parent->Size() : Vec2{1e9f, 1e9f};
  Vec2 bottom = parent ? parent->ScreenToLocal({at.x + at.w / 2, at.y + at.h + 4}) : Vec2{at.x, at.y};
  Vec2 top = parent ? parent->ScreenToLocal({at.x + at.w / 2, at.y - 4}) : Vec2{at.x, at.y};
  const float half = root_->sizeDelta.x / 2, height = root_->sizeDelta.y;
  // In a parent 800 wide the centre stays within 150 to 650; in one narrower than 300 the inner
  // max keeps clamp's upper bound from falling below its lower one.
  Vec2 local{std::clamp(bottom.x, half, std::max(half, size.x - half)), bottom.y + height};
  // With a parent 600 high and bottom.y at 500, 500 + 112 = 612 does not fit, so the bottom edge
  // moves to top.y, but never above 112, which would cut off the tip's top.
  if (local.y > size.y) local.y = std::max(height, top.y);
  root_->anchoredPosition = local;
  root_->active = true;
  root_->SetAsLastSibling();
}

void BadgeTipPop::Hide() { root_->active = false; }
bool BadgeTipPop::Shown() const { return root_->active; }
const std::string& BadgeTipPop::Title() const { return title_->text; }
const std::string& BadgeTipPop::Description() const { return desc_->text; }

BadgeView::BadgeView(ui::Widget& grid, BadgeTipPop& tip, const std::string& name) : tip_(tip) {
  auto* root = grid.Add<ui::Widget>();
  root->name = name;
  root->sizeDelta = {76, 96};
  root_ = root;
  image_ = root->Add<ui::Image>();
  image_->raycastTarget = false;
  image_->SetRect(6, 2, 64, 64);
  image_->preserveAspect = true;
  outline_ = root->Add<ui::Image>("images/ui/badge_outline");
  outline_->raycastTarget = false;
  outline_->SetRect(6, 2, 64, 64);
  auto* plate = root->Add<ui::Image>();
  plate->raycastTarget = false;
  plate->color = {0.1f, 0.07f, 0.05f, 0.78f};
  plate->SetRect(0, 68, 76, 24);
  name_ = kit::Text(*root, name + "/Name", 0, 68, 76, 24, 16, kit::kLight);
  name_->align = platform::TextAlign::Center;
  // The handler captures this, so the view must stay at its address while the widget can be
  // pressed.
  root->onPointerDown = [this](ui::PointerEventData&) { OnPointerDown(); };
}

void BadgeView::Init(const EquippedBadge& badge, bool preview) {
  equippedBadge = badge;
  isPreview = preview;
  name_->text = badge.badgeName;
  image_->picture = "images/ui/badge/" + badge.badgeName;
  const RGBA c = BadgeTierColor(badge.tier);
  image_->color = c;
  image_->missingColor = c;
  outline_->color = c;
  root_->tooltip = "";
}

RGBA BadgeView::OutlineColor() const { return outline_->color; }

void BadgeView::OnPointerDown() {
  SoundPlayer::Play(AudioPathConst::SFX_Button_2);
  // An open tip is closed even when it shows another badge; showing this one then takes a second
  // press.
  if (tip_.Shown()) {
    tip_.Hide();
    return;
  }
  tip_.Show(equippedBadge, root_->ScreenRect());
}

}  // namespace tx::client
