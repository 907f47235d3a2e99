/*
 * Builds and runs the roll row at the top of the board. The constructor makes the widgets once,
 * LayOut gives them sizes and places, and Update then compares the rules' state with the row on
 * every call: a new person or turn deals a new row, one missing card closes the gap, and the price
 * follows. rollCardObjects_ and shown_ describe the same cards index by index, so they must change
 * together. The fold slide and LayOut both write anchoredPosition.y, and isAnimating_ decides
 * which of them owns it.
 */
#include "client/card_view/CardHUDPanel.h"

#include <algorithm>

#include "client/card_view/CardFaceText.h"
#include "client/card_view/CardLayer.h"
#include "client/card_view/CardRules.h"
#include "client/card_view/RollCardView.h"
#include "core/log.h"
#include "core/runtime.h"
#include "game/tool/AudioPathConst.h"
#include "game/tool/ISoundPlayer.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/RenderCache.h"
#include "ui/Theme.h"

namespace tx::client {

namespace {
// Measures for a card of the full width of 148 units; LayOut multiplies them by cardSize.x /
// kFullCard.
constexpr float kPad = 14, kTop = 12, kStrip = 40, kButtonColumn = 128, kFullCard = 148;
}

// LayOut comes last because it uses nearly every widget made here without a null check. What
// changes during play (cards, buttons, price, bonus) is a child of the panel and not of frame_, so
// the frame's picture stays valid until the next LayOut.
CardHUDPanel::CardHUDPanel(CardLayer& layer) : layer_(layer) {
  name = "CardHUDPanel";
  anchorMin = anchorMax = {0.5f, 0};
  pivot = {0.5f, 0};
  anchoredPosition = {0, topMargin};
  restY_ = topMargin;

  // The frame and the fixed texts are one picture, drawn once.
  frame_ = Add<ui::RenderCache>();
  frame_->name = "CardHUDPanel/Frame";
  frame_->Stretch();
  frame_->raycastTarget = false;
  frame_->opaqueInset = 6;  // the frame is opaque but for its rounded corners
  auto* bg = frame_->Add<ui::Image>("images/ui/panel_dark");
  bg->name = "CardHUDPanel/Background";
  bg->Stretch();
  bg->sliceBorder = 24;
  bg->sliceScale = 0.75f;
  bg->missingColor = ui::theme::kPanel;

  cardArea_ = Add<ui::Widget>();
  cardArea_->name = "RollCardRow";
  cardArea_->raycastTarget = false;

  rollCardButton = Add<ui::Button>("刷新卡牌", 20);
  rollCardButton->name = "RollButton";
  rollCardButton->picture = "images/ui/button_jade_normal";
  rollCardButton->hoverPicture = "images/ui/button_jade_hover";
  rollCardButton->pressedPicture = "images/ui/button_jade_pressed";
  rollCardButton->disabledPicture = "images/ui/button_jade_disabled";
  rollCardButton->outline = false;
  rollCardButton->tooltip = "花钱重新抽取4张卡牌，未购买的卡牌回到卡池。\n每刷出一张招财进宝，额外获得2金钱。";
  rollCardButton->AddListener([this] { RollClick(); });
  auto* icon = rollCardButton->Add<ui::Image>("images/ui/cardview/roll_icon");
  // LayOut finds the icon by this name; under another name it would silently keep its first size.
  icon->name = "RollButton/Icon";
  icon->SetRect(9, 10, 30, 30);
  icon->raycastTarget = false;

  caption_ = frame_->Add<ui::Label>("刷新费用");
  caption_->align = platform::TextAlign::Center;
  caption_->wrap = false;
  caption_->fontSize = 17;
  caption_->color = ui::theme::kTextDim;

  rollCardCostText = Add<ui::Label>();
  rollCardCostText->name = "RollCardCostText";
  rollCardCostText->align = platform::TextAlign::Center;
  rollCardCostText->verticalAlign = ui::VerticalAlign::Middle;
  rollCardCostText->wrap = false;
  rollCardCostText->fontSize = 26;
  rollCardCostText->bold = true;
  rollCardCostText->shadow = true;
  rollCardCostText->color = ui::theme::kParchment;

  bonusText_ = Add<ui::Label>();
  bonusText_->name = "RollBonusText";
  bonusText_->align = platform::TextAlign::Center;
  bonusText_->wrap = false;
  bonusText_->fontSize = 24;
  bonusText_->bold = true;
  bonusText_->shadow = true;
  bonusText_->color = ui::theme::kGold;
  bonusText_->active = false;

  title_ = frame_->Add<ui::Label>("<b>卡牌商店</b>  <size=80%><color=#B8A888>点击购买 · 长按查看</color></size>");
  title_->verticalAlign = ui::VerticalAlign::Middle;
  title_->wrap = false;
  title_->fontSize = 19;
  title_->color = ui::theme::kParchment;

  packUpAndDownButton = Add<ui::Button>();
  packUpAndDownButton->name = "PackUpAndDownButton";
  packUpAndDownButton->picture = packUpButtonImage;
  packUpAndDownButton->outline = false;
  packUpAndDownButton->anchorMin = packUpAndDownButton->anchorMax = {0.5f, 1};
  packUpAndDownButton->pivot = {0.5f, 1};
  packUpAndDownButton->anchoredPosition = {0, -4};
  packUpAndDownButton->sizeDelta = {54, 34};
  packUpAndDownButton->tooltip = "收起 / 展开卡牌商店";
  packUpAndDownButton->AddListener([this] { PackUpAndDownButtonClick(); });
  LayOut();
}

// Solves for the card width at which four cards plus the fixed parts fill the room. The fixed
// parts are (42 + 128 + 30) / 148 = 1.35 card widths, so a canvas 1280 wide leaves 736 units and
// gives 736 / 5.35 = 137 after rounding down, with a height of 192. A canvas 1920 wide would give
// 257 and is held at 148.
void CardHUDPanel::FitTo(float canvasWidth, float uiScale) {
  // Between the leader heads on the left and the HUD's round buttons on the right; the whole row
  // shrinks with its cards, never below 112 pixels of card on screen, where a face still reads.
  const float fixed = (3 * kPad + kButtonColumn + 3 * cardSpacing) / kFullCard;
  const float room = canvasWidth - 2 * sideMargin;
  const float w = std::clamp(std::floor(room / (4 + fixed)), std::ceil(112.0f / std::max(uiScale, 0.1f)),
                             kFullCard);
  const Vec2 size{w, std::round(w * 1.4f)};
  // Update calls this every time, so an unchanged size must end here: LayOut would redraw the
  // frame and, through PlaceCards(false), cut short the slide of cards closing up.
  if (size == cardSize && laidOut_) return;
  cardSize = size;
  LayOut();
}

// May run at any time, also while the row is folded or sliding. At full size the panel is 14 + 622
// + 14 + 128 + 14 = 792 wide and 12 + 207 + 40 = 259 high.
void CardHUDPanel::LayOut() {
  laidOut_ = true;
  // Everything but the cards' faces keeps its proportions to the cards.
  const float k = cardSize.x / kFullCard;
  const float pad = kPad * k, top = kTop * k, strip = kStrip * k, column = kButtonColumn * k;
  const float gap = cardSpacing * k;
  const float rowWidth = 4 * cardSize.x + 3 * gap;
  sizeDelta = {pad + rowWidth + pad + column + pad, top + cardSize.y + strip};
  cardArea_->SetRect(pad, top, rowWidth, cardSize.y);
  const float bx = pad + rowWidth + pad;
  // The button column is stacked around the middle of the cards: bonus and button above it,
  // caption and price below.
  const float mid = top + cardSize.y / 2;
  bonusText_->SetRect(bx, mid - 92 * k, column, 30 * k);
  bonusText_->fontSize = 24 * k;
  rollCardButton->SetRect(bx, mid - 58 * k, column, 50 * k);
  if (ui::Label* caption = rollCardButton->GetLabel()) {
    caption->fontSize = 20 * k;
    caption->wrap = false;
    caption->Stretch(36 * k, 0, 4 * k, 0);
  }
  if (ui::Widget* icon = rollCardButton->FindByName("RollButton/Icon")) icon->SetRect(9 * k, 10 * k, 30 * k, 30 * k);
  caption_->SetRect(bx, mid + 2 * k, column, 24 * k);
  caption_->fontSize = 17 * k;
  rollCardCostText->SetRect(bx, mid + 26 * k, column, 34 * k);
  rollCardCostText->fontSize = 26 * k;
  title_->SetRect(pad + 4 * k, top + cardSize.y + 4 * k, 360 * k, strip - 8 * k);
  title_->fontSize = 19 * k;
  packUpAndDownButton->anchoredPosition = {0, -4 * k};
  packUpAndDownButton->sizeDelta = {54 * k, 34 * k};
  for (RollCardView* v : rollCardObjects_) v->sizeDelta = cardSize;
  // New sizes mean new slot positions, so the cards jump there without a slide.
  PlaceCards(false);
  // During a slide the tween owns y. Otherwise a folded row is put back by 5/6 of its new height:
  // at full size 68 - 215.8 = -147.8.
  if (!isAnimating_) anchoredPosition.y = isPackUp ? restY_ - sizeDelta.y * kFoldShare : restY_;
  // The cached picture still shows the old layout.
  frame_->Invalidate();
}

// The slide writes straight into anchoredPosition, so it has to end before that field goes away.
CardHUDPanel::~CardHUDPanel() {
  Tweens().Kill(this);
  Tweens().Kill(&anchoredPosition);
}

const std::string& CardHUDPanel::CostText() const { return rollCardCostText->text; }

// A call for anyone but the controlling player changes nothing. Update repeats this on each pass,
// so the text is assigned only when it differs. The button needs both enough money and the
// player's own turn.
void CardHUDPanel::UpdateRollCardCostText(int playerID) {
  CardRules& rules = layer_.Rules();
  if (playerID != rules.ControlPlayerID()) return;
  std::string text;
  if (rules.TempleRollFree(playerID))
    text = "<color=#8FE39A>免费</color>";  // the temple's first roll of the turn
  else
    text = ResourceIcon(2) + std::to_string(rules.RollCardCost(playerID));
  if (rollCardCostText->text != text) rollCardCostText->text = text;
  rollCardCostText->tooltip = rules.TempleRollFree(playerID)
                                  ? "寺庙：每回合第一次刷新卡牌免费"
                                  : "刷新一次的费用";
  const bool canPay = rules.Money(playerID) >= rules.RollCardCost(playerID);
  rollCardButton->interactable = canPay && rules.IsOwnTurn(playerID);
}

// The flag and the picture change here, not in PackUp or PackDown, which only slide. The picture
// shows what the next click will do. Both are set as the slide starts, and LayOut leaves y alone
// until it has ended.
void CardHUDPanel::PackUpAndDownButtonClick() {
  if (isAnimating_) return;
  if (isPackUp) {
    PackDown();
    packUpAndDownButton->picture = packUpButtonImage;
    isPackUp = false;
  } else {
    PackUp();
    packUpAndDownButton->picture = packDownButtonImage;
    isPackUp = true;
  }
}

// Moves the panel by dy from where it stands; negative is up. The tween drives the whole Vec2, so
// the target repeats the current x. isAnimating_ stays set until the tween completes, which makes
// further fold requests do nothing meanwhile.
void CardHUDPanel::Slide(float dy, const char* sound) {
  isAnimating_ = true;
  SoundPlayer::Play(sound);
  const Vec2 to{anchoredPosition.x, anchoredPosition.y + dy};
  auto t = Tweens().To<Vec2>(&anchoredPosition, to, kFoldSeconds);
  t->SetEase(Ease::OutCubic).SetLink(AliveToken()).OnComplete([this] { isAnimating_ = false; });
}

// At full size the bottom edge ends at 68 + 259 - 215.8 = 111 units below the top of the screen,
// so the fold button on that edge stays within reach.
void CardHUDPanel::PackUp() {
  if (isAnimating_) return;
  Slide(-sizeDelta.y * kFoldShare, AudioPathConst::SFX_PullUp);
}

void CardHUDPanel::PackDown() {
  if (isAnimating_) return;
  Slide(sizeDelta.y * kFoldShare, AudioPathConst::SFX_PullDown);
}

// The turn is checked again because the button's state dates from the last price update. The new
// cards are not placed here: the next Update sees that they differ from shown_ and deals them.
void CardHUDPanel::RollClick() {
  CardRules& rules = layer_.Rules();
  const int p = rules.ControlPlayerID();
  if (!rules.IsOwnTurn(p)) {
    Log::Info("现在不是你的回合，不能刷新卡牌");
    return;
  }
  const int bonus = rules.BuyRoll();
  if (bonus > 0) ShowBonus(bonus);
  UpdateRollCardCostText(p);
}

void CardHUDPanel::ShowBonus(int money) {
  // The bonus cards' money rises over the price and fades.
  bonusText_->text = "+" + ResourceIcon(2) + std::to_string(money);
  bonusText_->active = true;
  bonusText_->alpha = 1;
  const float k = cardSize.x / kFullCard;
  // The same place LayOut gives the label, worked out again because an earlier rise has moved it.
  // At full size x is 58 + 592 = 650.
  bonusText_->anchoredPosition = {(2 * kPad + 3 * cardSpacing) * k + 4 * cardSize.x,
                                  kTop * k + cardSize.y / 2 - 92 * k};
  // Ends the rise and fade of a previous bonus; otherwise the old fade would dim and hide the new
  // amount. Both tweens below name the label as their target so that this call finds them.
  Tweens().Kill(bonusText_);
  ui::Label* b = bonusText_;
  auto rise = Tweens().To<Vec2>([b] { return b->anchoredPosition; },
                                [b](const Vec2& v) { b->anchoredPosition = v; },
                                Vec2{b->anchoredPosition.x, b->anchoredPosition.y - 18 * k}, 1.4f);
  rise->SetTarget(b).SetLink(b->AliveToken());
  auto fade = Tweens().To<float>([b] { return b->alpha; }, [b](const float& a) { b->alpha = a; },
                                 0.0f, 0.6f);
  // The fade waits 0.8 s and lasts 0.6 s, so it ends with the 1.4 s rise and the label is switched
  // off when both are over.
  fade->SetDelay(0.8f).SetTarget(b).SetLink(b->AliveToken()).OnComplete([b] { b->active = false; });
}

// Renumbers the views by their index, which keeps slot and name right after a card has left. At
// full size the slots start at 0, 158, 316 and 474.
void CardHUDPanel::PlaceCards(bool animate) {
  for (size_t i = 0; i < rollCardObjects_.size(); ++i) {
    RollCardView* v = rollCardObjects_[i];
    v->slot = int(i);
    v->name = "RollCard/" + std::to_string(i);
    const Vec2 to{float(i) * (cardSize.x + cardSpacing * cardSize.x / kFullCard), 0};
    // An older slide would go on pulling the card to its former slot.
    Tweens().Kill(&v->anchoredPosition);
    if (!animate) {
      v->anchoredPosition = to;
      continue;
    }
    auto t = Tweens().To<Vec2>(&v->anchoredPosition, to, 0.25f);
    t->SetEase(Ease::OutCubic).SetLink(v->AliveToken());
  }
}

// Throws away all views and deals the row again. The old pointers are cleared straight after their
// widgets are removed, and shown_ keeps the list that Update compares with later.
void CardHUDPanel::UpdateRollCardView(int playerID) {
  CardRules& rules = layer_.Rules();
  for (RollCardView* v : rollCardObjects_) cardArea_->RemoveChild(v);
  rollCardObjects_.clear();
  shown_ = rules.RollCards(playerID);
  shownPlayerID_ = playerID;
  for (size_t i = 0; i < shown_.size(); ++i) {
    auto* v = cardArea_->Add<RollCardView>(layer_);
    v->SetAnchors({0, 0}, {0, 0}, {0, 0});
    v->sizeDelta = cardSize;
    v->Init(playerID, shown_[i], false);
    rollCardObjects_.push_back(v);
    // Dealt one after another.
    v->alpha = 0;
    v->scale = {0.75f, 0.75f};
    auto grow = Tweens().To<Vec2>([v] { return v->scale; }, [v](const Vec2& s) { v->scale = s; },
                                  Vec2{1, 1}, 0.25f);
    // Each card starts 0.06 s after the one before, so the fourth starts at 0.18 s and is full
    // size at 0.43 s. Scale and alpha have tweens of their own, apart from the position that
    // PlaceCards sets.
    grow->SetEase(Ease::OutBack).SetDelay(0.06f * float(i)).SetTarget(v).SetLink(v->AliveToken());
    auto show = Tweens().To<float>(&v->alpha, 1.0f, 0.2f);
    show->SetDelay(0.06f * float(i)).SetLink(v->AliveToken());
  }
  PlaceCards(false);
}

void CardHUDPanel::Update(ui::UpdateContext& ctx) {
  // Comes first so that views made further down get the current cardSize.
  FitTo(ctx.canvas.Size().x, ctx.canvas.uiScale);
  CardRules& rules = layer_.Rules();
  const int p = rules.ControlPlayerID();
  const long turn = rules.TurnSerial();
  std::vector<const CardDataSO*> now = rules.RollCards(p);
  // A new person or turn deals the row again even when the cards are the same.
  if (p != shownPlayerID_ || turn != shownTurn_) {
    shownTurn_ = turn;
    UpdateRollCardView(p);
  } else if (now != shown_) {
    // One card bought: it leaves the row and the others close up; anything else is a new row.
    int removed = -1;
    if (now.size() + 1 == shown_.size()) {
      // Starts from the last card, which is the answer when no earlier place differs. With A B C D
      // shown and A C D now, the first difference is at index 1, so B left. Of two equal
      // neighbours the second is taken out, which looks the same.
      removed = int(now.size());
      for (size_t i = 0; i < now.size(); ++i)
        if (now[i] != shown_[i]) {
          removed = int(i);
          break;
        }
      // The cards after the gap must match the old row moved by one; a single mismatch means a new
      // row.
      for (size_t i = size_t(removed); i < now.size(); ++i)
        if (now[i] != shown_[i + 1]) removed = -1;
    }
    if (removed >= 0) {
      // The view, its pointer and the entry in shown_ go together, so the indexes still agree for
      // the next comparison.
      cardArea_->RemoveChild(rollCardObjects_[removed]);
      rollCardObjects_.erase(rollCardObjects_.begin() + removed);
      shown_ = now;
      PlaceCards(true);
    } else {
      UpdateRollCardView(p);
    }
  }
  UpdateRollCardCostText(p);
}

}  // namespace tx::client
