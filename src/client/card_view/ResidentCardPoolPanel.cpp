/*
 * Shows a player's resident cards in a grid of five columns that grows by rows. Show rebuilds the
 * grid, scales the panel to the canvas and starts the pop-up animation; closing plays the reverse
 * animation and hides the panel by a delayed call. shown_ keeps the list the grid was built from,
 * and Update rebuilds the grid when the rules report a different one.
 */
#include "client/card_view/ResidentCardPoolPanel.h"

#include <algorithm>
#include <cmath>

#include "client/card_view/CardLayer.h"
#include "client/card_view/CardRules.h"
#include "client/card_view/RollCardView.h"
#include "core/runtime.h"
#include "game/tool/AudioPathConst.h"
#include "game/tool/ISoundPlayer.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Theme.h"

namespace tx::client {

namespace {
constexpr int kColumns = 5;
constexpr float kGap = 16, kPadX = 28, kHead = 70, kFoot = 28;
}  // namespace

ResidentCardPoolPanel::ResidentCardPoolPanel(CardLayer& layer) : layer_(layer) {
  name = "ResidentCardPoolPanel";
  anchorMin = anchorMax = pivot = {0.5f, 0.5f};
  // Five columns of 148 with four gaps of 16 and 28 on either side make 860 wide; one row makes 70
  // + 207 + 28 = 305 high.
  sizeDelta = {2 * kPadX + kColumns * cardSize.x + (kColumns - 1) * kGap, kHead + cardSize.y + kFoot};
  active = false;
  auto* bg = Add<ui::Image>("images/ui/panel");
  bg->name = "ResidentCardPoolPanel/Background";
  bg->Stretch();
  bg->sliceBorder = 24;
  bg->missingColor = ui::theme::kPanelLight;

  titleText = Add<ui::Label>("<b>常驻卡池</b>");
  titleText->name = "ResidentCardPoolPanel/Title";
  titleText->SetRect(kPadX, 16, 600, 40);
  titleText->fontSize = 28;
  titleText->wrap = false;
  titleText->verticalAlign = ui::VerticalAlign::Middle;
  titleText->color = {0.36f, 0.13f, 0.08f, 1};

  auto* hint = Add<ui::Label>("常驻卡牌可反复购买，每次购买一张放入手牌");
  hint->anchorMin = hint->anchorMax = hint->pivot = {1, 0};
  // The extra 44 is the width of the close button in that corner, so the hint ends left of it.
  hint->anchoredPosition = {-kPadX - 44, 26};
  hint->sizeDelta = {520, 30};
  hint->align = platform::TextAlign::Right;
  hint->wrap = false;
  hint->fontSize = 18;
  hint->color = {0.42f, 0.32f, 0.22f, 1};

  permanentCardParent = Add<ui::Widget>();
  permanentCardParent->name = "ResidentCardPoolPanel/Cards";
  permanentCardParent->raycastTarget = false;
  permanentCardParent->Stretch(kPadX, kHead, kPadX, kFoot);

  emptyText_ = permanentCardParent->Add<ui::Label>("常驻卡池中还没有卡牌。\n建造兵营、马厩或打出募兵令等卡牌，可把卡牌加入常驻卡池。");
  emptyText_->Stretch();
  emptyText_->align = platform::TextAlign::Center;
  emptyText_->verticalAlign = ui::VerticalAlign::Middle;
  emptyText_->fontSize = 21;
  emptyText_->color = {0.42f, 0.32f, 0.22f, 1};

  closeBt = Add<ui::Button>();
  closeBt->name = "ResidentCardPoolPanel/Close";
  closeBt->picture = "images/ui/close_button";
  closeBt->outline = false;
  closeBt->anchorMin = closeBt->anchorMax = {1, 0};
  closeBt->pivot = {0.5f, 0.5f};
  closeBt->anchoredPosition = {-22, 22};
  closeBt->sizeDelta = {44, 44};
  closeBt->tooltip = "关闭";
  closeBt->AddListener([this] { OnCloseButtonClick(); });
}

// The delayed hide has this panel as its target and calls into it, so it is cancelled here.
ResidentCardPoolPanel::~ResidentCardPoolPanel() { Tweens().Kill(this); }

void ResidentCardPoolPanel::UpdatePanel(int playerID) {
  playerID_ = playerID;
  // The old views are removed before cards_ is cleared, as cards_ is the list of what to remove.
  for (RollCardView* v : cards_) permanentCardParent->RemoveChild(v);
  cards_.clear();
  shown_ = layer_.Rules().ResidentCards(playerID);
  // Rounds up: 11 cards give 15 / 5 = 3 rows. An empty pool still gets one row, which leaves room
  // for the empty text.
  const int rows = std::max(1, int((shown_.size() + kColumns - 1) / kColumns));
  sizeDelta.y = kHead + rows * cardSize.y + (rows - 1) * kGap + kFoot;
  for (size_t i = 0; i < shown_.size(); ++i) {
    auto* v = permanentCardParent->Add<RollCardView>(layer_);
    v->name = "ResidentCard/" + std::to_string(i);
    // Card 7 falls in column 2 of row 1, at x = 2 × 164 = 328 and y = 223.
    v->SetRect(float(i % kColumns) * (cardSize.x + kGap), float(i / kColumns) * (cardSize.y + kGap),
               cardSize.x, cardSize.y);
    v->Init(playerID, shown_[i], true);
    // The card buys by this index, so it must match the order of the rules' resident list.
    v->slot = int(i);
    cards_.push_back(v);
  }
  emptyText_->active = shown_.empty();
}

void ResidentCardPoolPanel::Show(int playerID) {
  // Reopening within the quarter second after a close would otherwise be undone by the hide still
  // pending.
  Tweens().Kill(this);
  // Must come before the scaling below, which reads the height set for the current number of rows.
  UpdatePanel(playerID);
  // Many resident cards: the panel shrinks to fit the screen.
  if (ui::Canvas* c = GetCanvas()) {
    const Vec2 room = c->Size();
    // Never enlarges. Three rows are 751 high; on a canvas 720 high the limit is 619.2, so k is
    // about 0.82 if the width allows it.
    const float k = std::min({1.0f, room.x * 0.94f / sizeDelta.x, room.y * 0.86f / sizeDelta.y});
    scale = {k, k};
  }
  panelPullAnimation = std::make_unique<PanelPullAnimation>(this);
  active = true;
  SetAsLastSibling();
  panelPullAnimation->PopupShowAnimation();
}

void ResidentCardPoolPanel::Hide() { active = false; }

void ResidentCardPoolPanel::OnCloseButtonClick() {
  SoundPlayer::Play(AudioPathConst::SFX_Button_1);
  if (panelPullAnimation) panelPullAnimation->PopupHideAnimation();
  // The hide waits so that the animation can be seen; the panel stays active, and IsShown true,
  // until then.
  auto t = Tweens().DelayedCall(0.25f, [this] { Hide(); });
  t->SetTarget(this).SetLink(AliveToken());
}

// playerID_ is -1 until the first UpdatePanel, so nothing is asked of the rules before that. The
// lists are compared in order, so a reordering also rebuilds the grid.
void ResidentCardPoolPanel::Update(ui::UpdateContext& ctx) {
  // Effects may add resident cards while the panel is open.
  if (playerID_ >= 0 && layer_.Rules().ResidentCards(playerID_) != shown_) UpdatePanel(playerID_);
}

}  // namespace tx::client
