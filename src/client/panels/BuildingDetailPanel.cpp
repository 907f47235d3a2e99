/*
 * Builds a hidden pop-up for a building and fills it from a BuildingDataSO. Show writes the texts
 * through UpdatePanel, then makes the root active, brings it to the front and plays the opening
 * animation. Close plays the hiding animation and switches the root off only after a delay,
 * whereas Hide does so at once. The counter closing_ ties them together: Show, Close and Hide each
 * raise it, so a delayed switch-off left over from an earlier Close has no effect.
 */
#include "client/panels/BuildingDetailPanel.h"

#include "client/animation/PanelPullAnimation.h"
#include "client/panels/PanelKit.h"
#include "core/runtime.h"
#include "game/so/BuildingDataSO.h"
#include "game/tool/AudioPathConst.h"
#include "game/tool/ISoundPlayer.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Theme.h"

namespace tx::client {

namespace {
constexpr float kWidth = 480, kHeight = 380;
}

BuildingDetailPanel::BuildingDetailPanel(ui::Widget& parent) {
  using namespace ui;
  Image* root = kit::Frame(parent, "BuildingDetailPanel", false);
  root->anchorMin = root->anchorMax = {0.5f, 0.5f};
  root->pivot = {0.5f, 0.5f};
  root->sizeDelta = {kWidth, kHeight};
  root->active = false;
  root_ = root;
  pull_ = std::make_unique<PanelPullAnimation>(root);

  auto* medal = root->Add<Image>("images/ui/panel_dark");
  medal->sliceBorder = 24;
  medal->sliceScale = 0.5f;
  medal->missingColor = theme::kPanel;
  medal->SetRect(28, 28, 120, 120);
  icon_ = medal->Add<Image>();
  icon_->name = "BuildingDetailPanel/Icon";
  icon_->raycastTarget = false;
  icon_->preserveAspect = true;
  icon_->SetRect(12, 12, 96, 96);
  name_ = kit::Text(*root, "BuildingDetailPanel/Name", 166, 28, kWidth - 220, 40, 30, kit::kInk);
  name_->bold = true;
  type_ = kit::Text(*root, "BuildingDetailPanel/Type", 166, 70, 140, 56, 18, kit::kInkDim, true);
  food_ = kit::Text(*root, "BuildingDetailPanel/Food", 166, 120, 90, 30, 20, kit::kInk);
  production_ = kit::Text(*root, "BuildingDetailPanel/Production", 256, 120, 90, 30, 20, kit::kInk);
  money_ = kit::Text(*root, "BuildingDetailPanel/Money", 346, 120, 90, 30, 20, kit::kInk);
  bonus_ = kit::Text(*root, "BuildingDetailPanel/Bonus", 166, 100, kWidth - 200, 20, 14, kit::kInkDim);
  bonus_->text = "每名工人额外产出";
  kit::Rule(*root, 28, 166, kWidth - 56);
  desc_ = kit::Text(*root, "BuildingDetailPanel/Description", 30, 178, kWidth - 60, 110, 19, kit::kInk, true);
  desc_->lineSpacing = 1.15f;
  terrain_ = kit::Text(*root, "BuildingDetailPanel/Terrain", 30, 296, kWidth - 60, 60, 18, kit::kInk, true);
  auto* close = kit::CloseButton(*root, "BuildingDetailPanel/CloseButton");
  close->AddListener([this] { Close(); });
}

// The delayed call in Close captures this, so it must be killed before the panel is gone.
BuildingDetailPanel::~BuildingDetailPanel() { Tweens().Kill(this); }

void BuildingDetailPanel::UpdatePanel(const BuildingDataSO* b) {
  // A null building leaves the earlier contents in place.
  if (!b) return;
  name_->text = b->buildingName;
  icon_->picture = b->buildingIcon;
  food_->text = kit::Icon(0) + " " + std::to_string(b->foodAdd);
  production_->text = kit::Icon(1) + " " + std::to_string(b->productionAdd);
  money_->text = kit::Icon(2) + " " + std::to_string(b->moneyAdd);
  desc_->text = b->buildingDesc;
  type_->text = "类型：\n" + EnumName(b->buildingType);
  std::string terrains;
  // The separator goes before every entry but the first; an empty list leaves only the heading.
  for (size_t i = 0; i < b->canBuildTerritory.size(); ++i)
    terrains += (i ? "、" : "") + EnumName(b->canBuildTerritory[i]);
  terrain_->text = "<size=20><color=#D8C395>放置地形：</color></size>" + terrains;
}

void BuildingDetailPanel::Show(const BuildingDataSO* b) {
  if (!b) return;
  UpdatePanel(b);
  // Cancels a pending switch-off: if Close set closing_ to 2, this makes it 3, and the delayed
  // call, which holds 2, leaves the panel open.
  ++closing_;
  root_->active = true;
  root_->SetAsLastSibling();
  pull_->PopupShowAnimation();
}

void BuildingDetailPanel::Close() {
  // The root stays active during the wait, so a second Close in that time plays the sound and
  // animation again and starts a new wait.
  if (!root_->active) return;
  SoundPlayer::Play(AudioPathConst::SFX_Button_0);
  pull_->PopupHideAnimation();
  const int closing = ++closing_;
  // The wait leaves the root active while the hiding animation plays. SetTarget(this) is what the
  // destructor's Kill(this) matches.
  Tweens().DelayedCall(kCloseWait, [this, closing] {
    if (closing == closing_) root_->active = false;
  })->SetTarget(this).SetLink(root_->AliveToken());
}

void BuildingDetailPanel::Hide() {
  ++closing_;
  root_->active = false;
}

bool BuildingDetailPanel::Shown() const { return root_->active; }
const std::string& BuildingDetailPanel::NameText() const { return name_->text; }
const std::string& BuildingDetailPanel::TypeText() const { return type_->text; }
const std::string& BuildingDetailPanel::TerrainText() const { return terrain_->text; }
const std::string& BuildingDetailPanel::BonusText() const { return food_->text; }

void BuildingDetailPanel::Fit() { kit::FitPanel(*root_, *pull_, {0.94f, 0.86f}); }

}  // namespace tx::client
