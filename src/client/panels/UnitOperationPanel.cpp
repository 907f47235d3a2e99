/*
 * Shows the selected unit's values and offers its orders on buttons. Show fills the panel through
 * UpdatePanel, which takes the unit from the board's selection and asks the player operations
 * which orders are possible, so that buttons and tooltips follow the same checks. A click runs
 * Command, which reads the selection afresh, passes the order on and then cancels the selection.
 * The detail button opens the separate detail panel, which Show hides again when the selection is
 * shown anew.
 */
#include "client/panels/UnitOperationPanel.h"

#include <string_view>

#include "client/animation/PanelPullAnimation.h"
#include "client/panels/PanelKit.h"
#include "client/panels/UnitDetailPanel.h"
#include "game/board/PlayerBoard.h"
#include "game/board/TerritoryData.h"
#include "client/screens/MatchContext.h"
#include "game/board/unit/Unit.h"
#include "game/match/BoardReader.h"
#include "game/match/PlayerOperations.h"
#include "game/so/UnitDataSO.h"
#include "game/tool/AudioPathConst.h"
#include "game/tool/ISoundPlayer.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Theme.h"

namespace tx::client {

namespace {
constexpr float kWidth = 392, kHeight = 212;
}

// The panel hangs in the bottom-left corner. The detail panel and the context are held by
// reference and must outlive it; in MatchPanels the detail panel is declared earlier and so is
// destroyed later.
UnitOperationPanel::UnitOperationPanel(ui::Widget& parent, UnitDetailPanel& detail,
                                       MatchContext& context)
    : detail_(detail), context_(context) {
  using namespace ui;
  Image* root = kit::Frame(parent, "UnitOperationPanel", true);
  root->anchorMin = root->anchorMax = {0, 1};
  root->pivot = {0, 1};
  root->anchoredPosition = {20, -20};
  root->sizeDelta = {kWidth, kHeight};
  root->active = false;
  root_ = root;
  pull_ = std::make_unique<PanelPullAnimation>(root);

  typeBadge_ = root->Add<Image>("images/ui/unit_type_badge");
  typeBadge_->name = "UnitOperationPanel/Type";
  typeBadge_->raycastTarget = false;
  typeBadge_->SetRect(20, 18, 54, 54);
  typeIcon_ = typeBadge_->Add<Image>();
  typeIcon_->raycastTarget = false;
  typeIcon_->SetRect(9, 9, 36, 36);
  name_ = kit::Text(*root, "UnitOperationPanel/Name", 84, 16, 290, 32, 24, kit::kLight);
  name_->bold = true;
  owner_ = kit::Text(*root, "UnitOperationPanel/Owner", 84, 46, 290, 24, 16, kit::kLightDim);
  auto stat = [&](float x, float y, const std::string& label, const std::string& key) {
    auto* l = kit::Text(*root, "", x, y, 52, 30, 17, kit::kLightDim);
    l->text = label;
    auto* v = kit::Text(*root, "UnitOperationPanel/" + key, x + 50, y, 120, 30, 20, kit::kLight);
    v->bold = true;
    return v;
  };
  health_ = stat(22, 80, "生命", "Health");
  attack_ = stat(200, 80, "攻击", "Attack");
  range_ = stat(22, 110, "射程", "Range");
  move_ = stat(200, 110, "移动", "Move");
  status_ = kit::Text(*root, "UnitOperationPanel/Status", 22, 140, kWidth - 44, 20, 15, kit::kLightDim);

  // With all four buttons they start at 20, 108, 196 and 284 and end at 364 of the 392 wide panel.
  // UpdatePanel moves them together when some are hidden.
  const float bw = 80, by = 162, bh = 38, gap = 8, bx = 20;
  buildCity_ = kit::PanelButton(*root, "UnitOperationPanel/BuildCityButton", "建城", bx, by, bw, bh, true, 19);
  occupy_ = kit::PanelButton(*root, "UnitOperationPanel/OccupyButton", "占领", bx + (bw + gap), by, bw, bh, true, 19);
  destroy_ = kit::PanelButton(*root, "UnitOperationPanel/DestroyButton", "破坏", bx + 2 * (bw + gap), by, bw, bh, false, 19);
  detailButton_ = kit::PanelButton(*root, "UnitOperationPanel/DetailButton", "详情", bx + 3 * (bw + gap), by, bw, bh, false, 19);
  detailButton_->tooltip = "查看单位详情";
  buildCity_->AddListener([this] { Command("found"); });
  occupy_->AddListener([this] { Command("occupy"); });
  destroy_->AddListener([this] { Command("destroy"); });
  // The unit is looked up at the click and not captured, so the listener never holds a pointer to
  // a unit from an earlier selection.
  detailButton_->AddListener([this] {
    SoundPlayer::Play(AudioPathConst::SFX_Button_0);
    if (const Unit* u = context_.Board().CurrentSelection().unit) detail_.Show(*u);
  });
}

// Takes "found" or "occupy"; any other word means destroy, so a new order needs its own branch
// before the last one.
void UnitOperationPanel::Command(const char* what) {
  const Unit* u = context_.Board().CurrentSelection().unit;
  // Checked again at the click, since the selection or the turn may have changed after the buttons
  // were last set.
  if (!u || !context_.PersonActs()) return;
  const int person = context_.PersonOnScreen();
  // The position is copied out first, so nothing below reads the unit once the operation has run.
  const V3Int cell = u->currentGridPos;
  PlayerOperations& ops = context_.Operations();
  OpCheck done;
  if (std::string_view(what) == "found") done = ops.FoundCityWithUnit(person, cell);
  else if (std::string_view(what) == "occupy") done = ops.StartOccupy(person, cell);
  else done = ops.StartDestroy(person, cell);
  SoundPlayer::Play(AudioPathConst::SFX_Button_0);
  ops.CancelSelection();
}

UnitOperationPanel::~UnitOperationPanel() = default;

// The pull-right plays only when the panel was hidden. The detail panel is closed because it may
// still show the unit selected before.
void UnitOperationPanel::Show(int playerID) {
  UpdatePanel(playerID);
  const bool was = root_->active;
  root_->active = true;
  if (!was) pull_->PullRightAnimation();
  detail_.Hide();
}

void UnitOperationPanel::Hide() { root_->active = false; }
bool UnitOperationPanel::Shown() const { return root_->active; }

void UnitOperationPanel::UpdatePanel(int) {
  const BoardReader& board = context_.Board();
  const Unit* u = board.CurrentSelection().unit;
  // Without a selected unit the panel keeps its earlier contents; hiding it is left to the caller.
  if (!u) return;
  const PlayerBoard* owner = board.Player(u->playerID);
  const UnitDataSO* kind = u->unitDataSO;
  // An owner without a board gives a white badge, and one without leader data an empty owner line.
  typeBadge_->color = owner ? owner->color : RGBA{1, 1, 1, 1};
  typeIcon_->picture = UnitTypeIcon(kind ? kind->unitType : UnitType::步);
  name_->text = u->UnitName() + (kind && kind->isHero ? "  <size=70%><color=#E8C060>英雄</color></size>" : "");
  owner_->text = owner && owner->leaderBaseDataSO
                     ? "玩家" + std::to_string(u->playerID) + " · " + owner->leaderBaseDataSO->leaderName +
                           "（" + EnumName(owner->leaderBaseDataSO->countryType) + "）"
                     : "";
  attack_->text = std::to_string(u->unitAttr.minAtk) + "~" + std::to_string(u->unitAttr.maxAtk);
  range_->text = std::to_string(u->unitAttr.atkRange);
  move_->text = std::to_string(u->unitAttr.moveDist);
  health_->text = std::to_string(u->currentHP) + "/" + std::to_string(u->unitAttr.maxHP);

  const int person = context_.PersonOnScreen();
  const TerritoryData* under = board.Cell(u->currentGridPos);
  // Found city: a pioneer on a cell where a city may stand.
  buildCity_->active = kind && kind->unitID == 0 && under && under->CheckCanBuildCity();
  detailButton_->active = true;
  // A unit of another player can be looked at but not ordered, so only the detail button is left.
  if (u->playerID != person) {
    buildCity_->active = occupy_->active = destroy_->active = false;
  } else {
    occupy_->active = destroy_->active = true;
    PlayerOperations& ops = context_.Operations();
    const OpCheck found = ops.CanFoundCityWithUnit(person, u->currentGridPos);
    const OpCheck occupy = ops.CanStartOccupy(person, u->currentGridPos);
    const OpCheck destroy = ops.CanStartDestroy(person, u->currentGridPos);
    // Between the person's own turns the panel describes, but gives no orders.
    const bool acts = context_.PersonActs();
    // A check counts as true when the order is allowed, and otherwise its Tip carries the reason.
    // Both the turn and the check must agree before a button can be pressed.
    buildCity_->interactable = acts && found;
    occupy_->interactable = acts && occupy;
    destroy_->interactable = acts && destroy;
    const std::string notNow = "现在不是你的回合";
    // The turn comes first: outside the person's turn the tooltip says so, even when the check
    // would have given another reason.
    buildCity_->tooltip = !acts ? notNow : found ? "开拓者在脚下建立一座城市" : found.Tip();
    occupy_->tooltip = !acts ? notNow : occupy ? "占领脚下的中立领地（需要数回合）" : occupy.Tip();
    destroy_->tooltip = !acts ? notNow : destroy ? "破坏脚下敌方领地上的建筑（需要数回合）" : destroy.Tip();
  }
  // The shown buttons stand side by side from the left.
  float x = 20;
  // Hidden buttons take no room. A unit of one's own that cannot found a city has occupy at 20,
  // destroy at 108 and detail at 196; for a foreign unit detail moves to 20.
  for (ui::Button* b : {buildCity_, occupy_, destroy_, detailButton_}) {
    if (!b->active) continue;
    b->anchoredPosition.x = x;
    x += b->sizeDelta.x + 8;
  }
  std::string status;
  // The first match wins. A running occupation or destruction hides the moved and attacked notes,
  // and the test for both flags must come before the single ones or it would never be reached.
  // With no flag set the line is empty.
  if (u->isOccupied) status = "占领中，还需" + std::to_string(u->roundCountDown) + "回合";
  else if (u->isDestroyed) status = "破坏中，还需" + std::to_string(u->roundCountDown) + "回合";
  else if (u->isMoved && u->isAttacked) status = "本回合已行动";
  else if (u->isAttacked) status = "本回合已攻击";
  else if (u->isMoved) status = "本回合已移动";
  status_->text = status;
}

// These return what UpdatePanel last wrote, also while the panel is hidden.
const std::string& UnitOperationPanel::HealthText() const { return health_->text; }
const std::string& UnitOperationPanel::AttackText() const { return attack_->text; }
const std::string& UnitOperationPanel::RangeText() const { return range_->text; }
const std::string& UnitOperationPanel::MoveText() const { return move_->text; }

// On an 800 by 480 canvas the limits are 368/392 = 0.94 and 201.6/212 = 0.95, so the width decides
// and the panel shrinks to 0.94.
void UnitOperationPanel::Fit() { kit::FitPanel(*root_, *pull_, {0.46f, 0.42f}); }

}  // namespace tx::client
