/*
 * Builds the match HUD and keeps it in step with the board: top band, round plate, panel buttons,
 * leader heads, effect badges, city and unit lists, and the end-turn drum. The constructor creates
 * the widgets once, InitHUD fills them, and the Update methods copy fresh board values into them.
 * Several pieces are drawn through render caches, so a change to their content has to be followed
 * by Invalidate on the right cache. ArrangeChildren then sizes and places the pieces for the
 * window and the card shop, including how many effect badges fit.
 */
#include "client/hud/HUDPanel.h"

#include <algorithm>
#include <cmath>

#include "client/hud/HudTexts.h"

namespace tx::client {

using namespace hud;

namespace {

constexpr float kTopBarHeight = 58;
constexpr float kRoundPlateWidth = 262;
constexpr float kRoundPlateHeight = 66;
constexpr float kButtonSize = 46;
constexpr float kButtonGap = 6;
// The distance from one head to the next. ArrangeChildren uses it too, to find where the column
// ends and the effects may start.
constexpr float kHeadSlot = 70;
// PlaceList adds the spacing of 4 set in BuildList to this, so a row takes 40 in the list's
// height.
constexpr float kListRow = 36;
// The widest the top band's own items reach; the round plate sits beside them when there is room.
constexpr float kTopItemsWidth = 604;
// The least the pieces beside the card shop shrink to: their buttons still take a finger.
constexpr float kSmallestShare = 0.55f;
// The end-turn drum stops shrinking earlier than the other pieces: at a share of 0.7 for the
// buttons it is still drawn at 0.8.
constexpr float kSmallestDrum = 0.8f;
// How far the hand of cards rises from the bottom of the window, as a share of its height.
constexpr float kHandRise = 0.3f;

const char* UnitTypeIcon(UnitType t) {
  switch (t) {
    case UnitType::骑: return "images/ui/unit_type_骑";
    case UnitType::远程: return "images/ui/unit_type_远程";
    default: return "images/ui/unit_type_步";
  }
}

// The button lights up or presses down under the pointer: the picture it is part of is made again.
void RedrawOnLookChange(ui::Button* b, ui::RenderCache* cache) {
  // The lambda keeps the cache pointer, so the cache must live as long as the button. The callers
  // pass the cache the button sits in.
  auto redraw = [cache](ui::PointerEventData&) { cache->Invalidate(); };
  b->onPointerEnter = redraw;
  b->onPointerExit = redraw;
  b->onPointerDown = redraw;
  b->onPointerUp = redraw;
}

// Zero counts as a gain: 0 gives "+0", 5 gives "+5", and -3 keeps its own sign.
std::string SignedNumber(int v) { return (v >= 0 ? "+" : "") + std::to_string(v); }

// A button in the top band showing an icon, a count and a caption under it.
ui::Button* AddCountButton(ui::Widget* parent, const std::string& name, const std::string& icon,
                           const std::string& caption, const std::string& tooltip, float x,
                           ui::Label*& count) {
  // The count label is handed back through the reference, so the caller can name it and change its
  // number later.
  ui::Button* b = AddRowButton(parent, name);
  b->SetRect(x, 6, 80, 46);
  b->tooltip = tooltip;
  AddPicture(b, icon, 5, 8, 30, 30);
  count = AddLabel(b, "0", 20, kHudText);
  count->SetRect(38, 3, 40, 24);
  count->bold = true;
  count->wrap = false;
  ui::Label* c = AddLabel(b, caption, 12, kHudTextDim);
  c->SetRect(38, 26, 40, 16);
  c->wrap = false;
  return b;
}

}  // namespace

HUDPanel::HUDPanel(HudBoard& board) : board_(&board) {
  name = "HUDPanel";
  Stretch();
  raycastTarget = false;  // only its pieces take the pointer; the map shows through
  headColumn_ = Add<ui::RenderCache>();
  headColumn_->name = "LeaderHeads";
  headColumn_->raycastTarget = false;
  // Lies beside the cached column rather than inside it; GenerateLeaderHead hands it to each head.
  headMarks_ = Add<ui::Widget>();
  headMarks_->Stretch();
  headMarks_->raycastTarget = false;
  buffRow = Add<ui::Widget>();
  buffRow->name = "BuffRow";
  buffRow->raycastTarget = false;
  buffGrid_ = buffRow->Add<ui::GridLayoutGroup>();
  buffGrid_->Stretch();
  buffGrid_->cellSize = {PlayerBuffView::kWidth, PlayerBuffView::kHeight};
  buffGrid_->spacing = {6, 6};
  BuildTopBar();
  BuildRoundPlate();
  BuildButtons();
  BuildEndTurn();
  // BuildList writes the new label into title, so it has to be stored before the second call
  // overwrites it.
  ui::Label* title = nullptr;
  cityList = BuildList("CityList", "城市列表", cityScroll_, title);
  cityListTitle_ = title;
  unitList = BuildList("UnitList", "单位列表", unitScroll_, title);
  unitListTitle_ = title;
  // Effect tips open over everything else of the HUD.
  buffTipLayer_ = Add<ui::Widget>();
  buffTipLayer_->Stretch();
  buffTipLayer_->raycastTarget = false;
  // A child of the row and not of the grid, because UpdateBuffView clears the grid's children and
  // this badge has to survive that. ArrangeBuffs places it by hand.
  buffMore_ = buffRow->Add<ui::Widget>();
  buffMore_->name = "BuffRow/More";
  buffMore_->ignoreLayout = true;
  buffMore_->raycastTarget = true;
  AddFrame(buffMore_, pic::kPlate, 14, 0.6f);
  buffMoreText_ = AddLabel(buffMore_, "", 14, kHudGold, platform::TextAlign::Center);
  buffMoreText_->Stretch(2, 0, 2, 2);
  buffMoreText_->wrap = false;
  buffMore_->active = false;
}

void HUDPanel::BuildTopBar() {
  topBar_ = Add<ui::RenderCache>();
  topBar_->name = "TopBar";
  topBar_->anchorMin = {0, 0};
  topBar_->anchorMax = {1, 0};
  // With the anchors at both sides, a width of 0 means as wide as the panel, so the band follows
  // the window.
  topBar_->pivot = {0, 0};
  topBar_->sizeDelta = {0, kTopBarHeight};
  AddFrame(topBar_, pic::kTopBar, 20, 1)->raycastTarget = true;

  // Money: the coin of the resource icons, the amount and what it grows by each turn.
  auto* money = topBar_->Add<ui::Widget>();
  money->name = "Money";
  money->SetRect(12, 0, 112, kTopBarHeight);
  money->tooltip = "金钱：用于购买卡牌、刷新卡牌和解锁技能\n下方数字为每回合收入";
  auto* coin = AddPicture(money, pic::kResourceIcons, 0, 13, 30, 30);
  // Cuts one 64 by 64 picture out of the shared icon sheet.
  coin->source = {128, 0, 64, 64};
  moneyText = AddLabel(money, "0", 21, kHudGold);
  moneyText->name = "MoneyText";
  moneyText->SetRect(35, 6, 77, 26);
  moneyText->bold = true;
  moneyText->wrap = false;
  moneySpeedText = AddLabel(money, "+0", 13, kHudGood);
  moneySpeedText->name = "MoneySpeedText";
  moneySpeedText->SetRect(35, 32, 77, 18);
  moneySpeedText->wrap = false;

  cityListButton = AddCountButton(topBar_, "CityListButton", "images/ui/hud/icon_city", "城市",
                                  "城市列表：点击城市可将镜头移到那里", 128, cityCountText);
  cityCountText->name = "CityCountText";
  cityListButton->AddListener([this] { ToggleCityList(); });
  unitListButton = AddCountButton(topBar_, "UnitListButton", "images/ui/hud/icon_unit", "单位",
                                  "单位列表：点击单位可将镜头移到那里", 214, unitCountText);
  unitCountText->name = "UnitCountText";
  unitListButton->AddListener([this] { ToggleUnitList(); });
  // Both buttons lie in the band's cached picture, so a hover on either one redraws the whole
  // band.
  for (ui::Button* b : {cityListButton, unitListButton}) RedrawOnLookChange(b, topBar_);

  // Influence with its bar towards the winning influence, ticks where the stages begin.
  auto* influence = topBar_->Add<ui::Widget>();
  influence->name = "Influence";
  influence->SetRect(306, 0, 146, kTopBarHeight);
  influence->tooltip = "影响力：建城、建造、召唤、开拓和征服都会获得影响力\n率先达到胜利所需影响力的国家获胜";
  AddPicture(influence, "images/ui/hud/icon_influence", 0, 6, 26, 26);
  influenceText = AddLabel(influence, InfluenceText(0), 16, kHudText);
  influenceText->name = "InfluenceText";
  influenceText->SetRect(28, 6, 118, 24);
  influenceText->wrap = false;
  auto* barBack = influence->Add<ui::Image>("images/ui/hud/bar_track");
  barBack->SetRect(2, 35, 142, 14);
  barBack->sliceBorder = 4;
  barBack->raycastTarget = false;
  influenceBar = barBack->Add<ui::Image>("images/ui/hud/bar_influence_fill");
  influenceBar->name = "InfluenceBar";
  // The inset of 2 on each side leaves 138 of the track's 142, the width PlaceStageTicks counts
  // with. Change them together.
  influenceBar->Stretch(2, 2, 2, 2);
  influenceBar->filled = true;
  influenceBar->fillMethod = platform::FillMethod::Horizontal;
  influenceBar->fillAmount = 0;
  influenceBar->raycastTarget = false;
  tick20_ = barBack->Add<ui::Image>();
  tick50_ = barBack->Add<ui::Image>();
  for (ui::Image* t : {tick20_, tick50_}) {
    t->color = {0.95f, 0.85f, 0.6f, 0.75f};
    t->raycastTarget = false;
    // A provisional place: the ticks move once UpdateResourceText knows the winning influence.
    t->SetRect(0, 2, 2, 10);
  }

  stageText = AddLabel(topBar_, "", 13, kHudText);
  stageText->name = "StageText";
  stageText->SetRect(462, 5, 146, 48);
  stageText->wrap = false;
  stageText->lineSpacing = 0.95f;
  stageText->raycastTarget = true;
  stageText->tooltip = "国家阶段：发展 → 崛起(20) → 繁荣(50) → 鼎盛(胜利)\n阶段变化时获得奖励";
}

void HUDPanel::BuildRoundPlate() {
  roundPlate_ = Add<ui::RenderCache>();
  roundPlate_->name = "RoundPlate";
  // Anchor and pivot both at the top right corner, so the plate keeps to that corner and shrinks
  // towards it when ArrangeChildren scales it.
  roundPlate_->anchorMin = roundPlate_->anchorMax = {1, 0};
  roundPlate_->pivot = {1, 0};
  roundPlate_->sizeDelta = {kRoundPlateWidth, kRoundPlateHeight};
  AddFrame(roundPlate_, pic::kPlate, 14, 1)->raycastTarget = true;
  roundText = AddLabel(roundPlate_, "", 17, kHudText, platform::TextAlign::Center);
  roundText->name = "RoundText";
  roundText->Stretch(10, 2, 10, 4);
  roundText->wrap = false;
  roundText->lineSpacing = 0.82f;
}

void HUDPanel::BuildButtons() {
  buttonCache_ = Add<ui::RenderCache>();
  buttonCache_->name = "PanelButtons";
  buttonCache_->anchorMin = buttonCache_->anchorMax = {1, 0};
  buttonCache_->pivot = {1, 0};
  // Five buttons and four gaps: 5 * 46 + 4 * 6 = 254. ArrangeChildren computes the same width, so
  // a sixth button has to be counted in both places.
  buttonCache_->sizeDelta = {5 * kButtonSize + 4 * kButtonGap, kButtonSize};
  buttonCache_->raycastTarget = false;
  buttonRow_ = buttonCache_->Add<ui::HorizontalLayoutGroup>();
  buttonRow_->Stretch();
  buttonRow_->spacing = kButtonGap;
  skillTreeButton = AddIconButton(buttonRow_, "SkillTreeButton", "images/ui/hud/icon_skill",
                                  "技能树：用金钱解锁领袖的技能", kButtonSize);
  // The callback is tested at the click, so the owner may set it after the panel is built, and a
  // click without one does nothing. The other four buttons work the same way.
  skillTreeButton->AddListener([this] { if (onSkillTree) onSkillTree(); });
  permanentCardButton = AddIconButton(buttonRow_, "ResidentCardsButton", "images/ui/hud/icon_cards",
                                      "常驻卡池：随时可以购买的卡牌", kButtonSize);
  permanentCardButton->AddListener([this] { if (onResidentCards) onResidentCards(); });
  influenceLogButton = AddIconButton(buttonRow_, "InfluenceLogButton", "images/ui/hud/icon_log",
                                     "影响力记录：各国排名与获得影响力的记录", kButtonSize);
  influenceLogButton->AddListener([this] { if (onInfluenceLog) onInfluenceLog(); });
  helpButton = AddIconButton(buttonRow_, "HelpButton", "images/ui/hud/icon_help", "游戏说明",
                             kButtonSize);
  helpButton->AddListener([this] { if (onHelp) onHelp(); });
  functionButton = AddIconButton(buttonRow_, "FunctionButton", "images/ui/hud/icon_menu",
                                 "菜单：设置、返回主菜单、退出游戏", kButtonSize);
  functionButton->AddListener([this] { if (onFunction) onFunction(); });
  for (ui::Button* b : {skillTreeButton, permanentCardButton, influenceLogButton, helpButton, functionButton})
    RedrawOnLookChange(b, buttonCache_);
}

void HUDPanel::BuildEndTurn() {
  endTurn_ = Add<ui::RenderCache>();
  endTurn_->name = "EndTurn";
  endTurn_->anchorMin = endTurn_->anchorMax = {1, 1};
  endTurn_->pivot = {1, 1};
  // Measured from the bottom right corner, so negative values move the drum into the window.
  // ArrangeChildren sets this again with the scale.
  endTurn_->anchoredPosition = {-16, -14};
  endTurn_->sizeDelta = {116, 136};
  endTurn_->raycastTarget = false;
  endTurnButton = endTurn_->Add<ui::Button>();
  endTurnButton->name = "EndTurnButton";
  endTurnButton->picture = "images/ui/end_turn_normal";
  endTurnButton->hoverPicture = "images/ui/end_turn_hover";
  endTurnButton->pressedPicture = "images/ui/end_turn_pressed";
  endTurnButton->disabledPicture = "images/ui/end_turn_disabled";
  endTurnButton->SetRect(4, 0, 108, 108);
  endTurnButton->tooltip = "结束回合：轮到下一位玩家行动";
  endTurnButton->AddListener(PlayButtonSound);
  endTurnButton->AddListener([this] { board_->EndTurn(); });
  RedrawOnLookChange(endTurnButton, endTurn_);
  auto* caption = endTurn_->Add<ui::Widget>();
  // The caption starts at 98 while the drum reaches down to 108. It takes no pointer, so it does
  // not claim that overlap from the button.
  caption->SetRect(10, 98, 96, 32);
  caption->raycastTarget = false;
  AddFrame(caption, pic::kPlate, 14, 0.7f);
  ui::Label* text = AddLabel(caption, "结束回合", 16, kHudGold, platform::TextAlign::Center);
  text->Stretch(0, 0, 0, 2);
  text->bold = true;
  text->wrap = false;
}

ui::Widget* HUDPanel::BuildList(const std::string& listName, const std::string& title,
                                ScrollView*& scroll, ui::Label*& titleLabel) {
  auto* list = Add<ui::Widget>();
  list->name = listName;
  // A provisional size; PlaceList sets the real one while the list is open.
  list->SetRect(0, 0, 260, 200);
  AddFrame(list, pic::kPanelDark, 24, 0.6f)->raycastTarget = true;
  titleLabel = AddLabel(list, title, 16, kHudGold);
  titleLabel->SetRect(16, 8, 228, 26);
  titleLabel->bold = true;
  titleLabel->wrap = false;
  scroll = list->Add<ScrollView>();
  scroll->Stretch(10, 38, 8, 12);
  scroll->Content()->spacing = 4;
  list->active = false;
  return list;
}

// Covers the five cached pieces. A further render cache has to be added here, or it keeps its old
// picture after a resize.
void HUDPanel::InvalidatePictures() {
  for (ui::RenderCache* c : {topBar_, roundPlate_, headColumn_, buttonCache_, endTurn_}) c->Invalidate();
}

// The heads must exist before UpdateActionPlayerText, which refreshes them and marks their column
// for redrawing. ShowPlayerInfo then fills the resources and effects of the controlled player.
void HUDPanel::InitHUD() {
  InvalidatePictures();  // the panel buttons' states may have changed since they were built
  GenerateLeaderHead();
  UpdateActionPlayerText();
  ShowPlayerInfo(board_->ControlPlayerID());
}

void HUDPanel::GenerateLeaderHead() {
  headColumn_->ClearChildren();
  // The views were destroyed with the column's children, so the pointers to them have to go as
  // well.
  leaderHeads.clear();
  for (int id = 0; id < board_->PlayerCount(); ++id) {
    auto* head = headColumn_->Add<LeaderHeadView>(*board_, headMarks_);
    head->name = "LeaderHead/" + std::to_string(id);
    head->thisBoardPlayerID = id;
    // Heads stand in player order, 70 apart: player 0 at 0, player 2 at 140.
    head->SetRect(0, id * kHeadSlot, LeaderHeadView::kWidth, LeaderHeadView::kHeight);
    leaderHeads.push_back(head);
    head->UpdateView();
  }
}

// Called when the acting player changes: besides the round line it refreshes the heads and the
// end-turn button. If the board has no such player, the old round line stays.
void HUDPanel::UpdateActionPlayerText() {
  PlayerInfo acting = board_->Player(board_->CurrentTurnPlayerID());
  if (acting.exists)
    roundText->text = RoundLineText(board_->CurrentRound(), acting.color, acting.leaderName,
                                    acting.country);
  roundPlate_->Invalidate();
  for (LeaderHeadView* h : leaderHeads) h->UpdateView();
  headColumn_->Invalidate();
  UpdateEndTurnButton();
}

void HUDPanel::ShowPlayerInfo(int playerID) {
  // The panel shows the controlled player's figures only; news of another player is ignored and
  // leaves open lists open.
  if (playerID != board_->ControlPlayerID()) return;
  CloseLists();
  UpdateResourceText(playerID);
  UpdateBuffView();
}

void HUDPanel::UpdateResourceText(int playerID) {
  if (playerID != board_->ControlPlayerID()) return;
  PlayerInfo p = board_->Player(playerID);
  if (!p.exists) return;
  moneyText->text = std::to_string(p.moneyNum);
  moneySpeedText->text = SignedNumber(p.moneySpeed) + " /回合";
  // An income of exactly 0 is shown in the good colour.
  moneySpeedText->color = p.moneySpeed >= 0 ? kHudGood : kHudBad;
  cityCountText->text = std::to_string(p.cityCount);
  unitCountText->text = std::to_string(p.unitCount);
  influenceText->text = InfluenceText(p.influence);
  const int victory = board_->VictoryInfluence();
  influenceBar->fillAmount = InfluenceFill(p.influence, victory);
  // Repeated on each update because the ticks' places depend on the winning influence.
  PlaceStageTicks(victory);
  stageText->text = StageText(p.stage, p.nextStage, p.nextStageInfluence);
  // The labels and the bar are part of the band's picture, so the new values show only once it is
  // redrawn.
  topBar_->Invalidate();
}

void HUDPanel::PlaceStageTicks(int victory) {
  const float w = 138;  // inside the bar's trough
  // A stage that begins at or beyond the winning influence gets no tick: with a victory at 50 the
  // tick for 20 shows and the one for 50 does not.
  tick20_->active = victory > 20;
  tick50_->active = victory > 50;
  // The 2 skips the track's edge and the -1 centres the tick, which is 2 wide. A fill of 0.2 puts
  // its left side at 2 + 27.6 - 1 = 28.6.
  tick20_->SetRect(2 + w * InfluenceFill(20, victory) - 1, 2, 2, 10);
  tick50_->SetRect(2 + w * InfluenceFill(50, victory) - 1, 2, 2, 10);
}

void HUDPanel::UpdateBuffView() {
  // Destroys the old badges, so buffViews is emptied right after and holds no pointer to them.
  buffGrid_->ClearChildren();
  buffViews.clear();
  int index = 0;
  for (const BuffInfo& b : board_->Buffs(board_->ControlPlayerID())) {
    // Effects without a name get no badge and use up no index, so the item names stay numbered
    // without gaps.
    if (b.effectName.empty()) continue;
    auto* v = buffGrid_->Add<PlayerBuffView>(buffTipLayer_);
    v->name = "BuffRow/Item/" + std::to_string(index++);
    v->UpdateView(b);
    buffViews.push_back(v);
  }
}

void HUDPanel::ArrangeBuffs() {
  // As many badges as the row holds; the last place tells how many more there are.
  const Vec2 room = buffRow->sizeDelta;
  // The last badge in a row needs no gap after it, hence the 6 added to the room. At least one
  // column and one row count, even when the room is smaller than a badge.
  const int cols = std::max(1, int((room.x + 6) / (PlayerBuffView::kWidth + 6)));
  const int rows = std::max(1, int((room.y + 6) / (PlayerBuffView::kHeight + 6)));
  const int capacity = cols * rows;
  const int n = int(buffViews.size());
  // When not all fit, one place is given up for the count. With a capacity of 6 and 8 effects, 5
  // are shown and the badge reads "+3"; with exactly 6, all are shown and there is no badge.
  const int shown = n > capacity ? capacity - 1 : n;
  std::string hidden;
  for (int i = 0; i < n; ++i) {
    buffViews[i]->active = i < shown;
    if (i >= shown) hidden += (hidden.empty() ? "" : "、") + buffViews[i]->buff.effectName;
    // The tip opens on a layer of its own outside the row, so it is closed separately from its
    // badge.
    if (i >= shown) buffViews[i]->tip->active = false;
  }
  buffMore_->active = n > shown;
  if (buffMore_->active) {
    buffMoreText_->text = "+" + std::to_string(n - shown);
    buffMore_->tooltip = "另有持续效果：" + hidden;
    // The count takes the place after the last shown badge. With 5 shown in 3 columns that is
    // column 2, row 1, counted from 0.
    const int c = shown % cols, r = shown / cols;
    buffMore_->SetRect(c * (PlayerBuffView::kWidth + 6), r * (PlayerBuffView::kHeight + 6),
                       PlayerBuffView::kWidth, PlayerBuffView::kHeight);
  }
}

void HUDPanel::ShowPlayerDieEffect(int playerID) {
  for (LeaderHeadView* h : leaderHeads)
    if (h->thisBoardPlayerID == playerID) h->UpdateView();
  headColumn_->Invalidate();
}

void HUDPanel::UpdateEndTurnButton() {
  const bool can = board_->CanEndTurn();
  // Compared before the new value is stored, so the drum is redrawn only when it really changes
  // between enabled and disabled.
  if (can != endTurnButton->interactable) endTurn_->Invalidate();
  endTurnButton->interactable = can;
}

// Empties both lists whether open or not. The cells are cleared with the rows they belong to,
// since their count gives a list its height.
void HUDPanel::CloseLists() {
  for (ScrollView* s : {cityScroll_, unitScroll_}) s->Content()->ClearChildren();
  cityListCells.clear();
  unitListCells.clear();
  cityList->active = false;
  unitList->active = false;
}

void HUDPanel::ToggleCityList() {
  if (cityList->active) {
    cityScroll_->Content()->ClearChildren();
    cityListCells.clear();
    cityList->active = false;
    return;
  }
  // The two lists open under the top band in the same place: one at a time.
  if (unitList->active) ToggleUnitList();
  FillCityList();
  cityList->active = true;
}

void HUDPanel::ToggleUnitList() {
  if (unitList->active) {
    unitScroll_->Content()->ClearChildren();
    unitListCells.clear();
    unitList->active = false;
    return;
  }
  if (cityList->active) ToggleCityList();
  FillUnitList();
  unitList->active = true;
}

void HUDPanel::FillCityList() {
  ui::Widget* content = cityScroll_->Content();
  content->ClearChildren();
  cityListCells.clear();
  // The scroll view is kept between openings, so without this a list could open at the place it
  // was last scrolled to.
  cityScroll_->ScrollToTop();
  std::vector<CityEntry> cities = board_->Cities(board_->ControlPlayerID());
  cityListTitle_->text = "城市列表（" + std::to_string(cities.size()) + "）";
  for (size_t i = 0; i < cities.size(); ++i) {
    const CityEntry& c = cities[i];
    ui::Button* row = AddRowButton(content, "CityList/Item/" + std::to_string(i));
    row->sizeDelta = {220, kListRow};
    row->tooltip = "移动镜头到" + c.cityName;
    AddPicture(row, c.isCapital ? "images/ui/capital_flag" : "images/ui/hud/icon_city", 6, 4, 28, 28);
    ui::Label* n = AddLabel(row, c.cityName + (c.isCapital ? "<size=80%><color=#E8C878>（首都）</color></size>" : ""), 16, kHudText);
    n->Stretch(40, 0, 70, 2);
    n->wrap = false;
    ui::Label* at = AddLabel(row, "(" + std::to_string(c.cell.x) + ", " + std::to_string(c.cell.y) + ")", 12,
                             kHudTextDim, platform::TextAlign::Right);
    at->Stretch(0, 0, 10, 2);
    at->wrap = false;
    // The button's lambda outlives the cities vector, so it takes a copy of the cell and not the
    // reference c.
    const V3Int cell = c.cell;
    row->AddListener([this, cell] { if (glideToCell) glideToCell(cell); });
    // One cell per row, in row order; ArrangeChildren takes the number of rows from here.
    cityListCells.push_back(cell);
  }
  // The hint is not counted in cityListCells; PlaceList allows for at least one row, which leaves
  // it room.
  if (cities.empty()) {
    ui::Label* none = AddLabel(content, "还没有城市：用开拓者建立第一座城市", 14, kHudTextDim);
    none->sizeDelta = {220, 40};
  }
}

void HUDPanel::FillUnitList() {
  ui::Widget* content = unitScroll_->Content();
  content->ClearChildren();
  unitListCells.clear();
  unitScroll_->ScrollToTop();
  const int me = board_->ControlPlayerID();
  PlayerInfo owner = board_->Player(me);
  std::vector<UnitEntry> units = board_->Units(me);
  unitListTitle_->text = "单位列表（" + std::to_string(units.size()) + "）";
  for (size_t i = 0; i < units.size(); ++i) {
    const UnitEntry& u = units[i];
    const std::string itemName = "UnitList/Item/" + std::to_string(i);
    ui::Button* row = AddRowButton(content, itemName);
    row->sizeDelta = {240, kListRow};
    row->tooltip = "移动镜头到" + u.unitName;
    auto* badge = AddPicture(row, "images/ui/unit_type_badge", 6, 5, 26, 26);
    // The badge behind the arm icon takes the player's colour, which is why the owner is read
    // before the loop.
    badge->color = owner.color;
    auto* arm = AddPicture(row, UnitTypeIcon(u.unitType), 10, 9, 18, 18);
    arm->name = itemName + "/Arm";
    arm->tags = {EnumName(u.unitType)};
    ui::Label* n = AddLabel(row, u.unitName, 16, kHudText);
    // The right margin of 60 keeps the name clear of the two marks, which begin 56 from the row's
    // right edge.
    n->Stretch(40, 0, 60, 2);
    n->wrap = false;
    if (u.isHero) {
      auto* hero = AddPicture(row, "images/ui/hero_mark", 0, 6, 22, 22);
      hero->name = itemName + "/Hero";
      // Anchored to the row's right edge, so the mark stays there whatever the row's width. It
      // covers 56 to 34 from the edge, and the ready mark below 30 to 8, so they do not overlap.
      hero->anchorMin = hero->anchorMax = {1, 0};
      hero->anchoredPosition = {-56, 6};
      hero->pivot = {0, 0};
    }
    // The mark depends on attacking alone: a unit that has moved but not attacked still shows it.
    if (!u.isAttacked) {
      auto* ready = AddPicture(row, "images/ui/hud/icon_ready", 0, 7, 22, 22);
      ready->name = itemName + "/isActionFinishedIcon";
      ready->raycastTarget = true;
      ready->tooltip = "本回合尚未攻击";
      ready->anchorMin = ready->anchorMax = {1, 0};
      ready->anchoredPosition = {-30, 7};
      ready->pivot = {0, 0};
    }
    // Copied for the button, as in FillCityList, because units is gone when the row is clicked.
    const V3Int cell = u.cell;
    row->AddListener([this, cell] { if (glideToCell) glideToCell(cell); });
    unitListCells.push_back(cell);
  }
  if (units.empty()) {
    ui::Label* none = AddLabel(content, "没有单位：在城市中召唤单位", 14, kHudTextDim);
    none->sizeDelta = {240, 40};
  }
}

void HUDPanel::PlaceList(ui::Widget* list, ui::Widget* button, float width, int rows) {
  if (!list->active) return;
  const Vec2 canvas = Size();
  platform::RectF b = button->LocalRect();
  // Keeps the list above the lower part of the window, but no less than 120 high. In a window 800
  // high the limit is 800 - 58 - 160 = 582, and longer lists scroll.
  float maxH = std::max(120.0f, canvas.y - kTopBarHeight - 160);
  // The 52 covers the title and margins, then 40 per row: three rows give 172.
  float h = std::min(maxH, 52.0f + std::max(rows, 1) * (kListRow + 4));
  // Opens under its button, moved left if needed to keep 8 free at the window's right edge, but
  // not past the left edge.
  float x = std::min(b.x, std::max(0.0f, canvas.x - width - 8));
  list->SetRect(x, kTopBarHeight + 2, width, h);
}

// The shop is not a child of this panel, so the search starts from the top of the widget tree.
// Without a visible shop the whole width is returned. Otherwise the shop is taken as centred: one
// 700 wide in a window of 1280 leaves 290 on each side.
float HUDPanel::SideRoomBesideShop(float canvasWidth) {
  Widget* root = this;
  while (root->Parent()) root = root->Parent();
  const Widget* shop = root->FindByName("CardHUDPanel");
  if (!shop || !shop->IsActiveInHierarchy()) return canvasWidth;
  return (canvasWidth - shop->sizeDelta.x) / 2;
}

// Works in order: the scales come first, then the places that depend on the scaled sizes, then the
// effects in the room left over, and last the open lists.
void HUDPanel::ArrangeChildren() {
  const Vec2 canvas = Size();
  if (canvas.x != lastCanvasSize_.x || canvas.y != lastCanvasSize_.y) {
    // A resized band keeps its place on screen but not its width.
    lastCanvasSize_ = canvas;
    InvalidatePictures();
  }
  // The round plate hangs from the right of the top band when the band has room for it;
  // otherwise it sits under the band.
  const bool wide = canvas.x >= kTopItemsWidth + kRoundPlateWidth + 16;
  const float roundTop = wide ? 0 : kTopBarHeight + 2;
  // The card shop keeps the middle of the top: on a narrow screen (1280×800 at interface scale 2)
  // the leader heads on its left and the round plate and buttons on its right shrink to the room
  // beside it rather than lie over its cards and its roll button.
  const float side = SideRoomBesideShop(canvas.x);
  const float headsWidth = LeaderHeadView::kWidth * LeaderHeadView::kOnScreenScale;
  const float buttonsWidth = 5 * kButtonSize + 4 * kButtonGap;
  // The share of its full size the column can have after its margin of 22 and a gap of 6. It is
  // not enlarged beyond 1 or shrunk below 0.55, even if it then reaches the shop.
  const float left = std::clamp((side - 22 - 6) / headsWidth, kSmallestShare, 1.0f);
  float right = std::clamp((side - 12 - 6) / buttonsWidth, kSmallestShare, 1.0f);
  // Under the band the plate shares the buttons' scale, so the tighter of the two decides. With
  // 200 beside the shop the buttons allow 182 / 254 = 0.72 and the plate 186 / 262 = 0.71, so both
  // use 0.71.
  if (!wide) right = std::min(right, std::clamp((side - 8 - 6) / kRoundPlateWidth, kSmallestShare, 1.0f));
  // Inside the wide band the plate keeps its full size even when the buttons below it shrink.
  const float plate = wide ? 1.0f : right;
  roundPlate_->scale = {plate, plate};
  // The end-turn drum shrinks a little with them and moves to the edge, clear of the right end
  // of a hand of five.
  const float drum = right < 1 ? std::max(right, kSmallestDrum) : 1.0f;
  endTurn_->scale = {drum, drum};
  endTurn_->anchoredPosition = {right < 1 ? -8.0f : -16.0f, -14};
  buttonCache_->scale = {right, right};
  roundPlate_->anchoredPosition = {-8, roundTop};
  // Uses the plate's scaled height so the buttons close up to it: 72 from the top in the wide
  // layout, 132 below the band at full scale.
  buttonCache_->anchoredPosition = {-12, roundTop + kRoundPlateHeight * plate + 6};
  const float headsTop = kTopBarHeight + 12;
  // Given in unscaled units, as the scale is applied on the next line. Counting at least one head
  // keeps the column from having no height before GenerateLeaderHead has run.
  headColumn_->SetRect(22, headsTop, headsWidth, kHeadSlot * std::max<size_t>(leaderHeads.size(), 1));
  headColumn_->scale = {left, left};
  // Effects go under the heads (the middle of the top belongs to the roll row of cards); when
  // the screen is too short for that, under the right-hand column. They take the heads' or the
  // buttons' size.
  const float step = PlayerBuffView::kHeight + 6;
  // Here the scale is included, as this is a place on screen: four heads at full size end at 70 +
  // 280, so the effects start at 354.
  const float underHeads = headsTop + kHeadSlot * std::max<size_t>(leaderHeads.size(), 1) * left + 4;
  // Shrunk heads mean a narrow screen, where the hand's fan reaches under them: the effects then
  // keep above the hand's rise (three tenths of the window).
  const float headsRoomBottom = left < 1 ? canvas.y * (1 - kHandRise) : canvas.y - 16;
  // The extra 6 stands for the gap the last row does not need. The result can be 0 or negative
  // when there is no room, and is capped at 3 rows.
  const int rowsUnderHeads = std::min(3, int((headsRoomBottom - underHeads + 6 * left) / (step * left)));
  const float rightTop = buttonCache_->anchoredPosition.y + kButtonSize * right + 10;
  // The 150 kept free at the bottom equals the full height of the end-turn drum, 136, plus its
  // offset of 14.
  const int rowsRight = std::min(3, int((canvas.y - 150 - rightTop + 6 * right) / (step * right)));
  // On a narrow screen the right-hand column is the territory panel's: one row under the heads
  // does there.
  if (rowsUnderHeads >= 2 || rowsUnderHeads >= rowsRight || (left < 1 && rowsUnderHeads >= 1)) {
    // Exactly three badges wide, so ArrangeBuffs finds three columns. At least one row is kept
    // even when none fits.
    buffRow->SetRect(22, underHeads, 3 * (PlayerBuffView::kWidth + 6) - 6,
                     std::max(1, rowsUnderHeads) * step - 6);
    buffRow->scale = {left, left};
  } else {
    // The scaled width is subtracted, so the row's right edge lies 8 from the window's edge, in
    // line with the round plate.
    buffRow->SetRect(canvas.x - kRoundPlateWidth * right - 8, rightTop, kRoundPlateWidth,
                     std::max(1, rowsRight) * step - 6);
    buffRow->scale = {right, right};
  }
  // Has to follow the placing of buffRow, whose size it reads to decide how many badges fit.
  ArrangeBuffs();
  // Repeated with each arrangement, so an open list follows a change of window size or of its
  // number of rows; a closed one is skipped.
  PlaceList(cityList, cityListButton, 250, int(cityListCells.size()));
  PlaceList(unitList, unitListButton, 270, int(unitListCells.size()));
}

}  // namespace tx::client
