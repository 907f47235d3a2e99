/*
 * Builds a framed panel with two tabs, a ranking of players and a text of one player's awards,
 * together with the ranking row used there and in MatchEndPanel. The InfluenceLogPanel constructor
 * creates the fixed widgets and leaves the panel inactive. Show then refreshes the data through
 * UpdatePanel, selects the ranking tab, activates the panel and starts the pop-up. UpdatePanel
 * reads the board for the title and the log text and ends in UpdateRanking, which replaces the
 * rows. What is on screen is therefore as fresh as the last of these calls.
 */
#include "client/hud/InfluenceLogPanel.h"

#include <algorithm>

#include "client/hud/HudBoard.h"
#include "client/hud/HudTexts.h"
#include "core/runtime.h"

namespace tx::client {

using namespace hud;

namespace {

constexpr float kPanelWidth = 580;
constexpr float kPanelHeight = 440;

const char* MedalFor(int place) {
  switch (place) {
    case 1: return "images/ui/hud/medal_1";
    case 2: return "images/ui/hud/medal_2";
    case 3: return "images/ui/hud/medal_3";
    default: return "images/ui/hud/medal_n";
  }
}

// Hands back the button and, through `border`, the highlight image laid over it. ShowRankingTab
// and ShowLogTab switch that image on and off; it ignores the pointer so that clicks still land on
// the button.
ui::Button* AddTab(ui::Widget* parent, const std::string& name, const std::string& caption,
                   float x, ui::Image*& border) {
  auto* b = parent->Add<ui::Button>();
  b->name = name;
  b->picture = "images/ui/hud/tab_off";
  b->SetRect(x, 56, 120, 38);
  b->AddListener(PlayButtonSound);
  border = b->Add<ui::Image>("images/ui/hud/tab_on");
  border->Stretch();
  border->raycastTarget = false;
  ui::Label* l = AddLabel(b, caption, 17, kHudText, platform::TextAlign::Center);
  l->Stretch(0, 0, 0, 3);
  l->wrap = false;
  l->bold = true;
  return b;
}

}  // namespace

// Puts a piece at x from the left (anchorX 0) or from the right (anchorX 1), centred vertically.
static void PlaceMiddle(ui::Widget* w, float anchorX, float x, float width, float height) {
  w->anchorMin = w->anchorMax = {anchorX, 0.5f};
  // The pivot stays on the left edge for both anchors, so a piece anchored right needs a negative
  // x larger than its width. The seal at -166, 26 wide, ends 140 from the right edge; the number
  // then runs from -134 to -44 and the marker from -34 to -12.
  w->pivot = {0, 0.5f};
  w->anchoredPosition = {x, 0};
  w->sizeDelta = {width, height};
}

// Lays out the row with empty texts; Setup fills them. The board is held by pointer and must
// outlive the row.
RankingItem::RankingItem(const HudBoard& board) : board_(&board) {
  sizeDelta = {500, kHeight};
  raycastTarget = true;
  AddFrame(this, "images/ui/hud/list_row", 10, 1);
  strip_ = AddPicture(this, "", 0, 0, 5, 0);
  strip_->preserveAspect = false;
  strip_->anchorMin = {0, 0};
  strip_->anchorMax = {0, 1};
  strip_->anchoredPosition = {3, 4};
  // The height is relative to the row: 52 - 8 leaves a strip 44 high.
  strip_->sizeDelta = {5, -8};
  medal_ = AddPicture(this, "", 0, 0, 0, 0);
  PlaceMiddle(medal_, 0, 12, 40, 40);
  placeText = AddLabel(medal_, "", 15, kHudText, platform::TextAlign::Center);
  placeText->SetRect(0, 12, 40, 24);
  placeText->bold = true;
  placeText->wrap = false;
  placeText->shadowColor = {0, 0, 0, 0.9f};
  face_ = AddPicture(this, "", 0, 0, 0, 0);
  PlaceMiddle(face_, 0, 60, 42, 42);
  nameText = AddLabel(this, "", 18, kHudText);
  // The left margin of 110 clears the face, which ends at 60 + 42 = 102; the right margin of 170
  // clears the seal, which starts 166 from the right.
  nameText->Stretch(110, 0, 170, 2);
  nameText->wrap = false;
  detailText = AddLabel(this, "", 13, kHudTextDim);
  detailText->Stretch(110, 0, 170, 2);
  detailText->wrap = false;
  detailText->active = false;
  ui::Image* seal = AddPicture(this, "images/ui/hud/icon_influence", 0, 0, 0, 0);
  PlaceMiddle(seal, 1, -166, 26, 26);
  influenceText = AddLabel(this, "", 20, kHudGold, platform::TextAlign::Right);
  PlaceMiddle(influenceText, 1, -134, 90, 30);
  influenceText->bold = true;
  influenceText->wrap = false;
  meMarker = AddPicture(this, "images/ui/hud/me_marker", 0, 0, 0, 0);
  PlaceMiddle(meMarker, 1, -34, 22, 22);
  meMarker->tooltip = "你";
}

// Reads the player once, so a later change on the board needs another call. Both panels create new
// rows for each ranking, which is why the one-line layout comes from the constructor and just the
// two-line one is set here.
void RankingItem::Setup(int id, int p, bool detail) {
  playerID = id;
  place = p;
  PlayerInfo info = board_->Player(id);
  placeText->text = std::to_string(p) + ".";
  medal_->picture = MedalFor(p);
  face_->picture = info.leaderFace;
  strip_->color = info.color;
  nameText->text = info.leaderName + "<size=70%><color=#B8AC98>  " + EnumName(info.country) + "</color></size>";
  influenceText->text = std::to_string(info.influence);
  meMarker->active = id == board_->ControlPlayerID();
  detailText->active = detail;
  if (detail) {
    // Name on the upper half, the standing on the lower.
    nameText->anchorMin = {0, 0};
    nameText->anchorMax = {1, 0.5f};
    // Writing the anchors and sizes by hand has to repeat the side margins: 110 left + 170 right =
    // 280, which leaves 220 for the texts in a row 500 wide.
    nameText->sizeDelta = {-280, 2};
    nameText->anchoredPosition = {110, 0};
    nameText->verticalAlign = ui::VerticalAlign::Bottom;
    detailText->anchorMin = {0, 0.5f};
    detailText->anchorMax = {1, 1};
    detailText->sizeDelta = {-280, 0};
    detailText->anchoredPosition = {110, 1};
    detailText->text = EnumName(info.stage) + " · " + std::to_string(info.cityCount) + "座城市 · " +
                       std::to_string(info.unitCount) + "个单位" + (info.isActive ? "" : " · 已灭亡") +
                       (info.isAI ? " · 电脑" : "");
    detailText->verticalAlign = ui::VerticalAlign::Top;
  }
  tooltip = info.leaderName + "：影响力 " + std::to_string(info.influence);
}

InfluenceLogPanel::InfluenceLogPanel(const HudBoard& board) : board_(&board) {
  name = "InfluenceLogPanel";
  anchorMin = anchorMax = pivot = {0.5f, 0.5f};
  sizeDelta = {kPanelWidth, kPanelHeight};
  AddFrame(this, pic::kPanelDark, 24, 1)->raycastTarget = true;
  titleText = AddLabel(this, "影响力", 22, kHudGold);
  titleText->SetRect(26, 14, 400, 34);
  titleText->bold = true;
  titleText->wrap = false;
  closeButton = Add<ui::Button>();
  closeButton->name = "InfluenceLog/CloseButton";
  closeButton->picture = "images/ui/close_button";
  closeButton->anchorMin = closeButton->anchorMax = {1, 0};
  closeButton->pivot = {1, 0};
  closeButton->anchoredPosition = {-14, 12};
  closeButton->sizeDelta = {36, 36};
  closeButton->tooltip = "关闭";
  closeButton->AddListener(PlayButtonSound);
  closeButton->AddListener([this] { Hide(); });

  rankingButton = AddTab(this, "InfluenceLog/RankingButton", "排名", 24, rankingBorder);
  rankingButton->AddListener([this] { ShowRankingTab(); });
  logButton = AddTab(this, "InfluenceLog/LogButton", "记录", 150, logBorder);
  logButton->AddListener([this] { ShowLogTab(); });
  AddPicture(this, "images/ui/hud/divider", 20, 94, kPanelWidth - 40, 10)->preserveAspect = false;

  rankingTab = Add<ui::Widget>();
  rankingTab->name = "InfluenceLog/RankingTab";
  // The top margin of 108 starts the tab just below the divider, which ends at 94 + 10 = 104. The
  // log tab uses the same top.
  rankingTab->Stretch(24, 108, 24, 20);
  rankingTab->raycastTarget = false;
  rankingColumn_ = rankingTab->Add<ui::VerticalLayoutGroup>();
  rankingColumn_->Stretch();
  rankingColumn_->spacing = 6;
  // The column sets the row widths, so the 500 a row asks for gives way to the tab's width, 580 -
  // 48 = 532 at full size.
  rankingColumn_->controlChildWidth = true;

  logTab = Add<ui::Widget>();
  logTab->name = "InfluenceLog/LogTab";
  logTab->Stretch(24, 108, 20, 20);
  logTab->raycastTarget = false;
  logScroll_ = logTab->Add<ScrollView>();
  logScroll_->Stretch();
  logScroll_->wheelStep = 60;
  logText = AddLabel(logScroll_->Content(), "", 15, kHudText, platform::TextAlign::Left,
                     ui::VerticalAlign::Top);
  logText->name = "InfluenceLog/LogText";
  logText->lineSpacing = 1.15f;
  // The log tab is 580 - 24 - 20 = 536 wide at full size, so a text of 520 leaves 16 free beside
  // it.
  logText->sizeDelta = {kPanelWidth - 60, 40};
  logTab->active = false;
  logBorder->active = false;
  active = false;
  popup_ = std::make_unique<PanelPullAnimation>(this);
}

InfluenceLogPanel::~InfluenceLogPanel() = default;

// Refreshes before activating, so the data of the player shown earlier doesn't appear first. Each
// opening starts on the ranking tab, whichever tab was left open.
void InfluenceLogPanel::Show(int playerID) {
  UpdatePanel(playerID);
  ShowRankingTab();
  active = true;
  popup_->PopupShowAnimation();
}

void InfluenceLogPanel::Hide() {
  // A pop-up still running would go on changing the scale after the panel is hidden. Since it may
  // be stopped halfway, the scale is also put back to full size.
  Tweens().Kill(popup_.get());
  scale = {1, 1};
  active = false;
}

// Changes neither the visibility nor the chosen tab, so it can refresh an open panel in place. The
// log scrolls back to the top because the new text may be shorter than the old one.
void InfluenceLogPanel::UpdatePanel(int playerID) {
  shownPlayerID = playerID;
  PlayerInfo p = board_->Player(playerID);
  titleText->text = "影响力<size=70%><color=#D8CCB4>　" + p.leaderName + " · 共 " +
                    std::to_string(p.influence) + " 点</color></size>";
  logText->text = InfluenceLogText(board_->ScoreRecords(playerID));
  logScroll_->ScrollToTop();
  UpdateRanking();
}

void InfluenceLogPanel::UpdateRanking() {
  // The rows belong to the column and `rankingItems` merely points at them, so both are emptied
  // together. Pointers to rows kept elsewhere must not be used after this.
  rankingColumn_->ClearChildren();
  rankingItems.clear();
  std::vector<int> order = board_->InfluenceRanking();
  for (size_t i = 0; i < order.size(); ++i) {
    auto* item = rankingColumn_->Add<RankingItem>(*board_);
    item->name = "Ranking/Item/" + std::to_string(i);
    // The place is the position in the board's order plus one. Players with equal influence still
    // get successive places, such as 1 and 2.
    item->Setup(order[i], int(i) + 1);
    rankingItems.push_back(item);
  }
}

// The active flags are the whole tab state, and RankingTabShown reads them back. The two tabs and
// their highlights must therefore change together, here and in ShowLogTab.
void InfluenceLogPanel::ShowRankingTab() {
  rankingTab->active = true;
  rankingBorder->active = true;
  logTab->active = false;
  logBorder->active = false;
}

void InfluenceLogPanel::ShowLogTab() {
  rankingTab->active = false;
  rankingBorder->active = false;
  logTab->active = true;
  logBorder->active = true;
}

void InfluenceLogPanel::ArrangeChildren() {
  // Never larger than the screen leaves room for.
  if (ui::Widget* p = Parent()) {
    Vec2 room = p->Size();
    // The full size is the upper bound: a parent of 500 by 400 gives 476 by 376, one of 1280 by
    // 720 gives 580 by 440. The lower bound of 0 keeps a parent under 24 from giving a negative
    // size.
    sizeDelta = {std::clamp(room.x - 24, 0.0f, kPanelWidth), std::clamp(room.y - 24, 0.0f, kPanelHeight)};
  }
}

}  // namespace tx::client
