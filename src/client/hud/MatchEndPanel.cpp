/*
 * Covers the finished match with a shade and a framed ranking. Generate rebuilds the rows from the
 * given order, picks the result line from the reason and fades the panel in. ArrangeChildren fits
 * the frame and its rows to the screen, and BackToMainMenu restores the game clock before it asks
 * for the menu screen through `loadScreen`.
 */
#include "client/hud/MatchEndPanel.h"

#include <algorithm>

#include "client/hud/HudBoard.h"
#include "client/hud/HudWidgets.h"
#include "core/log.h"
#include "core/runtime.h"

namespace tx::client {

using namespace hud;

namespace {
constexpr float kWidth = 600;
constexpr float kHeight = 470;
}  // namespace

MatchEndPanel::MatchEndPanel(const HudBoard& board) : board_(&board) {
  name = "MatchEndPanel";
  Stretch();
  // The darkened board takes every click: the match is over.
  auto* shade = Add<ui::Image>();
  shade->Stretch();
  shade->color = {0.03f, 0.02f, 0.02f, 0.62f};
  frame_ = Add<ui::Widget>();
  frame_->anchorMin = frame_->anchorMax = frame_->pivot = {0.5f, 0.5f};
  frame_->sizeDelta = {kWidth, kHeight};
  AddFrame(frame_, pic::kPanelDark, 24, 1)->raycastTarget = true;
  auto* banner = frame_->Add<ui::Image>("images/ui/hud/banner");
  banner->anchorMin = banner->anchorMax = {0.5f, 0};
  banner->pivot = {0.5f, 0.5f};
  banner->anchoredPosition = {0, 40};
  banner->sizeDelta = {340, 64};
  banner->raycastTarget = false;
  titleText = AddLabel(banner, "对局结束", 28, kHudText, platform::TextAlign::Center);
  titleText->Stretch(0, 0, 0, 4);
  titleText->bold = true;
  titleText->wrap = false;
  resultText = AddLabel(frame_, "", 18, kHudGold, platform::TextAlign::Center);
  resultText->anchorMin = {0, 0};
  resultText->anchorMax = {1, 0};
  resultText->pivot = {0.5f, 0};
  resultText->anchoredPosition = {0, 74};
  resultText->sizeDelta = {-40, 30};
  resultText->wrap = false;
  column_ = frame_->Add<ui::VerticalLayoutGroup>();
  // The margins of 110 above and 76 below keep the rows off the result line and the button, which
  // reaches 18 + 48 = 66 from the bottom. ArrangeChildren subtracts the same two numbers, so
  // change them together.
  column_->Stretch(30, 110, 30, 76);
  column_->spacing = 6;
  column_->controlChildWidth = true;
  backButton = AddTextButton(frame_, "MatchEnd/BackButton", "返回主菜单", 19, true);
  backButton->anchorMin = backButton->anchorMax = {0.5f, 1};
  backButton->pivot = {0.5f, 1};
  backButton->anchoredPosition = {0, -18};
  backButton->sizeDelta = {180, 48};
  backButton->AddListener([this] { BackToMainMenu(); });
  active = false;
}

// Takes the order as given and doesn't sort: the first id gets place 1 and is named as the winner
// on a victory. An empty ranking gives no rows.
void MatchEndPanel::Generate(const std::vector<int>& ranking, const std::string& reason) {
  column_->ClearChildren();
  rankingItems.clear();
  Log::Info("生成结算");
  const std::vector<int>& order = ranking;
  for (size_t i = 0; i < order.size(); ++i) {
    auto* item = column_->Add<RankingItem>(*board_);
    item->name = "MatchEnd/Item/" + std::to_string(i);
    item->Setup(order[i], int(i) + 1, true);
    rankingItems.push_back(item);
  }
  // Who won: the first to the winning influence; otherwise the rounds ran out or no person is left.
  PlayerInfo top = order.empty() ? PlayerInfo{} : board_->Player(order.front());
  if (reason == "victory" && top.exists)
    resultText->text = top.leaderName + "率领" + EnumName(top.country) + "达到鼎盛，赢得天下！";
  else if (reason == "max-rounds")
    resultText->text = "已到回合上限，按影响力排定名次";
  else
    resultText->text = "已没有真人玩家留在对局中";
  active = true;
  // Game time stands still now: the panel fades in on real time.
  alpha = 0;
  // The link ties the fade to the panel's lifetime, as the tween writes straight into `alpha`.
  Tweens().To<float>(&alpha, 1.0f, 0.35f)->SetUpdate(TweenClock::Unscaled).SetLink(AliveToken());
}

void MatchEndPanel::BackToMainMenu() {
  // The clock is shared, so the next screen would otherwise start with game time standing still.
  Clock().timeScale = 1;
  if (loadScreen) loadScreen(kMainMenu);
}

void MatchEndPanel::ArrangeChildren() {
  Vec2 room = Size();
  frame_->sizeDelta = {std::clamp(room.x - 24, 0.0f, kWidth), std::clamp(room.y - 24, 0.0f, kHeight)};
  // On a short screen the entries share the room instead of running past the button.
  const float inner = frame_->sizeDelta.y - 110 - 76;
  // Counts 52 + 6 = 58 per row. At full height the room is 470 - 110 - 76 = 284, so four rows
  // (232) keep their height and five (290) are squeezed; in a frame 400 high the room is 214 and
  // four are squeezed too.
  const float wanted = float(rankingItems.size()) * (RankingItem::kHeight + column_->spacing);
  column_->controlChildHeight = wanted > inner;
}

}  // namespace tx::client
