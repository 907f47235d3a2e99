/*
 * Shows one unit, or a unit kind, in a centred panel with three tabs. Both Show overloads go
 * through UpdatePanel to Fill, which writes the texts and pictures and rebuilds the badge views,
 * then they open the panel on the detail tab with a popup animation. Close plays the hiding
 * animation and switches the root off after a delay, while Hide does it at once. The counter
 * closing_ links these paths: Show, Close and Hide raise it, which makes an earlier delayed
 * switch-off void.
 */
#include "client/panels/UnitDetailPanel.h"

#include "client/animation/PanelPullAnimation.h"
#include "client/panels/PanelKit.h"
#include "core/runtime.h"
#include "game/so/BadgeDatabase.h"
#include "game/board/unit/Unit.h"
#include "game/so/UnitDataSO.h"
#include "game/tool/AudioPathConst.h"
#include "game/tool/ISoundPlayer.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/LayoutGroup.h"
#include "ui/Theme.h"

namespace tx::client {

// Kinds other than cavalry and ranged share the infantry icon, so a new unit type shows that one
// until it gets a case here.
const char* UnitTypeIcon(UnitType type) {
  switch (type) {
    case UnitType::骑: return "images/ui/unit_type_骑";
    case UnitType::远程: return "images/ui/unit_type_远程";
    default: return "images/ui/unit_type_步";
  }
}

namespace {

constexpr float kWidth = 600, kHeight = 430;

// Unit kind 0 gets the city-founding line first, then one line per badge follows in list order.
// The fallback text appears only when neither added anything, and a null kind is accepted.
std::string SkillDescription(const UnitDataSO* kind, const std::vector<EquippedBadge>& badges) {
  std::string s;
  if (kind && kind->unitID == 0) s += "<b>开拓</b>：可以在合适的地点建立一座新城市。\n";
  for (const EquippedBadge& b : badges) {
    std::string desc = BadgeDatabase::GetBadgeDescriptionWithValue(b.badgeName, b.tier);
    s += "<b>" + b.badgeName + "</b><size=80%>（" + EnumName(b.tier) + "）</size>：" + desc + "\n";
  }
  if (s.empty()) s = "该单位没有特殊技能。";
  return s;
}

}  // namespace

// The name prefixes the names of the inner widgets, which keeps two panels of this class apart.
// The preview flag changes nothing in this class itself and is passed on to the badge views.
UnitDetailPanel::UnitDetailPanel(ui::Widget& parent, const std::string& name, bool preview)
    : isPreview(preview), name_(name) {
  using namespace ui;
  Image* root = kit::Frame(parent, name, false);
  root->sizeDelta = {kWidth, kHeight};
  root->anchorMin = root->anchorMax = {0.5f, 0.5f};
  root->pivot = {0.5f, 0.5f};
  root->active = false;
  root_ = root;
  pull_ = std::make_unique<PanelPullAnimation>(root);

  // The unit on the left: picture on a dark stage, type and name below.
  auto* stage = root->Add<Image>("images/ui/panel_dark");
  stage->sliceBorder = 24;
  stage->sliceScale = 0.6f;
  stage->missingColor = theme::kPanel;
  stage->SetRect(26, 26, 200, 230);
  picture_ = stage->Add<Image>();
  picture_->raycastTarget = false;
  picture_->preserveAspect = true;
  picture_->SetRect(0, 4, 200, 200);
  hero_ = stage->Add<Image>("images/ui/hero_mark");
  hero_->name = name + "/Hero";
  hero_->SetRect(150, 8, 40, 40);
  hero_->tooltip = "英雄单位";
  typeBadge_ = root->Add<Image>("images/ui/unit_type_badge");
  typeBadge_->raycastTarget = false;
  typeBadge_->color = theme::kLacquer;
  typeBadge_->SetRect(30, 266, 44, 44);
  typeIcon_ = typeBadge_->Add<Image>();
  typeIcon_->raycastTarget = false;
  typeIcon_->SetRect(7, 7, 30, 30);
  typeName_ = kit::Text(*root, name + "/Name", 82, 266, 150, 44, 26, kit::kInk);
  typeName_->bold = true;

  // The tabs.
  const float tx = 250, tw = 104;
  // Three tabs of 104 with gaps of 6 start at 250, 360 and 470. The last ends at 574, which is
  // also where the rule below ends, 26 short of the panel's right edge.
  detailTab_ = kit::PanelButton(*root, name + "/DetailTab", "详情", tx, 26, tw, 40, false, 19);
  badgeTab_ = kit::PanelButton(*root, name + "/BadgeTab", "徽章", tx + tw + 6, 26, tw, 40, false, 19);
  skillTab_ = kit::PanelButton(*root, name + "/SkillTab", "技能", tx + 2 * (tw + 6), 26, tw, 40, false, 19);
  detailTab_->AddListener([this] { OnDetailButtonClick(); });
  badgeTab_->AddListener([this] { OnBadgeButtonClick(); });
  skillTab_->AddListener([this] { OnSkillButtonClick(); });
  kit::Rule(*root, tx, 74, kWidth - tx - 26);

  // Details.
  detailBox_ = root->Add<Widget>();
  detailBox_->name = name + "/DetailBox";
  detailBox_->raycastTarget = false;
  detailBox_->SetRect(tx, 84, kWidth - tx - 26, 220);
  // A negative icon index means a caption without an icon. The value label is returned for Fill to
  // write to; the caption is fixed and not kept.
  auto row = [&](float y, const std::string& label, const std::string& key, int icon) {
    auto* l = kit::Text(*detailBox_, "", 0, y, 120, 40, 20, kit::kInkDim);
    l->text = (icon >= 0 ? kit::Icon(icon) + " " : std::string()) + label;
    Label* value = kit::Text(*detailBox_, name + "/" + key, 120, y, 200, 40, 24, kit::kInk);
    value->bold = true;
    return value;
  };
  health_ = row(4, "生命", "Health", -1);
  attack_ = row(50, "攻击", "Attack", -1);
  range_ = row(96, "射程", "Range", -1);
  move_ = row(142, "移动", "Move", -1);

  // Badges.
  badgeBox_ = root->Add<Widget>();
  badgeBox_->name = name + "/BadgeBox";
  badgeBox_->raycastTarget = false;
  badgeBox_->SetRect(tx, 84, kWidth - tx - 26, 300);
  grid_ = badgeBox_->Add<GridLayoutGroup>();
  grid_->name = name + "/BadgeGrid";
  grid_->Stretch();
  grid_->cellSize = {76, 96};
  grid_->spacing = {8, 8};
  noBadges_ = kit::Text(*badgeBox_, name + "/NoBadges", 0, 0, kWidth - tx - 26, 40, 19, kit::kInkDim);
  noBadges_->text = "该单位没有徽章。";

  // Skills.
  skill_ = kit::Text(*root, name + "/Skill", tx, 88, kWidth - tx - 30, 300, 19, kit::kInk, true);
  skill_->lineSpacing = 1.2f;

  auto* close = kit::CloseButton(*root, name + "/CloseButton");
  close->AddListener([this] { Close(); });
  // The tip over everything else in the panel.
  tip_ = std::make_unique<BadgeTipPop>(*root, name + "/BadgeTip");
  // SetTab hides the badge tip, so it can run only once tip_ exists.
  SetTab(Tab::Detail);
}

// A delayed call from Close captures this, so it must not outlive the panel.
UnitDetailPanel::~UnitDetailPanel() { Tweens().Kill(this); }

// The common end of both UpdatePanel overloads. A null kind is allowed: it gives the infantry
// icon, an empty name and picture and no hero mark, while the numbers still come from attr and hp.
void UnitDetailPanel::Fill(const UnitDataSO* kind, const UnitAttr& attr, int hp,
                           const std::vector<EquippedBadge>& badges, RGBA typeColor) {
  const UnitType type = kind ? kind->unitType : UnitType::步;
  typeBadge_->color = typeColor;
  typeIcon_->picture = UnitTypeIcon(type);
  typeName_->text = kind ? kind->unitName : "";
  picture_->picture = kind ? kind->unitImageLeft : "";
  hero_->active = kind && kind->isHero;
  attack_->text = std::to_string(attr.minAtk) + "~" + std::to_string(attr.maxAtk);
  range_->text = std::to_string(attr.atkRange);
  move_->text = std::to_string(attr.moveDist);
  health_->text = std::to_string(hp) + "/" + std::to_string(attr.maxHP);
  skill_->text = SkillDescription(kind, badges);
  ShowBadges(badges);
}

void UnitDetailPanel::UpdatePanel(const Unit& unit) {
  // ownerColor may be unset, and calling an empty std::function throws, hence the fallback colour.
  const RGBA color = ownerColor ? ownerColor(unit.playerID) : ui::theme::kLacquer;
  Fill(unit.unitDataSO, unit.unitAttr, unit.currentHP, unit.equippedBadges, color);
}

void UnitDetailPanel::UpdatePanel(const UnitDataSO* kind) {
  if (!kind) return;
  // A kind has no current health, so its maximum is passed for both numbers: a maximum of 10 reads
  // 10/10.
  Fill(kind, kind->baseUnitAttr, kind->baseUnitAttr.maxHP, kind->equippedBadges, ui::theme::kLacquer);
}

void UnitDetailPanel::ShowBadges(const std::vector<EquippedBadge>& badges) {
  // The old views and grid children are removed before new ones are added, otherwise badges would
  // pile up with each refresh. The tip is hidden at the end because it may describe a badge that
  // is gone.
  badges_.clear();
  grid_->ClearChildren();
  int i = 0;
  for (const EquippedBadge& b : badges) {
    auto view = std::make_unique<BadgeView>(*grid_, *tip_, name_ + "/Badge/" + std::to_string(i++));
    view->Init(b, isPreview);
    badges_.push_back(std::move(view));
  }
  noBadges_->active = badges.empty();
  tip_->Hide();
}

void UnitDetailPanel::Show(const Unit& unit) {
  UpdatePanel(unit);
  // Voids a pending hide. If Close left closing_ at 5 and remembered 5, this makes it 6, so the
  // delayed call finds 5 against 6 and leaves the panel open.
  ++closing_;
  root_->active = true;
  // Moves the panel behind its siblings in order, so that it is drawn over them.
  root_->SetAsLastSibling();
  pull_->PopupShowAnimation();
  SetTab(Tab::Detail);
}

void UnitDetailPanel::Show(const UnitDataSO* kind) {
  if (!kind) return;
  UpdatePanel(kind);
  ++closing_;
  root_->active = true;
  root_->SetAsLastSibling();
  pull_->PopupShowAnimation();
  SetTab(Tab::Detail);
}

// Exactly one page is active, and the button of the current tab is disabled so it cannot be chosen
// again. Leaving the badge tab also hides the tip, which is not a child of the badge page and
// would otherwise stay visible.
void UnitDetailPanel::SetTab(Tab tab) {
  tab_ = tab;
  detailBox_->active = tab == Tab::Detail;
  badgeBox_->active = tab == Tab::Badge;
  skill_->active = tab == Tab::Skill;
  detailTab_->interactable = tab != Tab::Detail;
  badgeTab_->interactable = tab != Tab::Badge;
  skillTab_->interactable = tab != Tab::Skill;
  if (tab != Tab::Badge) tip_->Hide();
}

void UnitDetailPanel::OnDetailButtonClick() {
  SoundPlayer::Play(AudioPathConst::SFX_Switch);
  SetTab(Tab::Detail);
}
void UnitDetailPanel::OnBadgeButtonClick() {
  SoundPlayer::Play(AudioPathConst::SFX_Switch);
  SetTab(Tab::Badge);
}
void UnitDetailPanel::OnSkillButtonClick() {
  SoundPlayer::Play(AudioPathConst::SFX_Switch);
  SetTab(Tab::Skill);
}

void UnitDetailPanel::Close() {
  if (!root_->active) return;
  SoundPlayer::Play(AudioPathConst::SFX_Button_0);
  pull_->PopupHideAnimation();
  // A panel shown again before the wait is over stays open.
  const int closing = ++closing_;
  // The root stays active during the wait so the animation can be seen, and Shown stays true as
  // long. A second Close in that time starts a new wait and voids the first. The target lets the
  // destructor kill the call, and the link ties it to the root it writes to.
  Tweens().DelayedCall(kCloseWait, [this, closing] {
    if (closing == closing_) root_->active = false;
  })->SetTarget(this).SetLink(root_->AliveToken());
}

// Raising the counter keeps a wait begun by Close from acting on a later state of the panel.
void UnitDetailPanel::Hide() {
  ++closing_;
  root_->active = false;
  tip_->Hide();
}

bool UnitDetailPanel::Shown() const { return root_->active; }
const std::string& UnitDetailPanel::NameText() const { return typeName_->text; }
const std::string& UnitDetailPanel::HealthText() const { return health_->text; }
const std::string& UnitDetailPanel::AttackText() const { return attack_->text; }
const std::string& UnitDetailPanel::RangeText() const { return range_->text; }
const std::string& UnitDetailPanel::MoveText() const { return move_->text; }
const std::string& UnitDetailPanel::SkillText() const { return skill_->text; }
bool UnitDetailPanel::HeroShown() const { return hero_->active; }

// The panel keeps its full size from a canvas of about 639 by 500 upwards (600/0.94 and 430/0.86).
void UnitDetailPanel::Fit() { kit::FitPanel(*root_, *pull_, {0.94f, 0.86f}); }

}  // namespace tx::client
