/*
 * Joins the card widgets to the canvas, the rules and the hooks of the surrounding screen. Build
 * makes the widgets in stacking order, and the methods that use them later check that they exist.
 * SyncHand brings the hand's views in line with the rules' card list while keeping those that
 * still fit, and ForgetHandCard takes a single view out early. Describe reports the state of all
 * the card widgets as JSON.
 */
#include "client/card_view/CardLayer.h"

#include "client/card_view/BezierArrows.h"
#include "client/card_view/CardHUDPanel.h"
#include "client/card_view/CardHoverView.h"
#include "client/card_view/CardRules.h"
#include "client/card_view/HandCardView.h"
#include "client/card_view/HandView.h"
#include "client/card_view/ResidentCardPoolPanel.h"
#include "client/card_view/RollCardView.h"
#include "game/match/Match.h"
#include "game/so/CardDataSO.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Theme.h"

namespace tx::client {

namespace {

// The drop area of drag-mode cards: the middle of the screen, over the map.
class DropArea : public ui::Widget {
 public:
  // Hidden until SetDragAreaVisible shows it. With a zero sizeDelta the area follows its anchors
  // alone: 68% of the parent's width and 47% of its height.
  DropArea() {
    name = "DropArea";
    tags.push_back("DropArea");
    SetAnchors({0.16f, 0.17f}, {0.84f, 0.64f}, {0.5f, 0.5f});
    sizeDelta = {0, 0};
    active = false;
    label_ = Add<ui::Label>("<b>拖到此处使用卡牌</b>");
    label_->Stretch(0, 0, 0, 18);
    label_->align = platform::TextAlign::Center;
    label_->verticalAlign = ui::VerticalAlign::Bottom;
    label_->fontSize = 34;
    label_->shadow = true;
    label_->color = ui::theme::kParchment;
  }
  // The fill and the border grow stronger under the pointer, and each colour is multiplied by
  // ctx.alpha so that the area fades with its parents.
  void Draw(ui::DrawContext& ctx) override {
    const bool over = IsHovered();
    const platform::RectF r = ScreenRect();
    ctx.renderer.FillRect(r, ui::MultiplyAlpha({0.08f, 0.06f, 0.04f, 0.35f}, ctx.alpha));
    ctx.renderer.FillRect(r, ui::MultiplyAlpha({0.95f, 0.78f, 0.36f, over ? 0.22f : 0.1f}, ctx.alpha));
    // A dashed golden border.
    const float w = std::max(2.0f, 3 * (GetCanvas() ? GetCanvas()->uiScale : 1));
    const RGBA gold = ui::MultiplyAlpha({0.95f, 0.78f, 0.36f, over ? 1.0f : 0.7f}, ctx.alpha);
    // Dash and gap keep their ratio to the line width: 22 and 12 pixels at a width of 3.
    const float dash = 22 * w / 3, gap = 12 * w / 3;
    for (float x = r.x; x < r.x + r.w; x += dash + gap) {
      // The last dash is cut at the edge. On a side of 80 pixels dashes start at 0, 34 and 68, and
      // the third is only 12 long.
      const float len = std::min(dash, r.x + r.w - x);
      ctx.renderer.FillRect({x, r.y, len, w}, gold);
      ctx.renderer.FillRect({x, r.y + r.h - w, len, w}, gold);
    }
    for (float y = r.y; y < r.y + r.h; y += dash + gap) {
      const float len = std::min(dash, r.y + r.h - y);
      ctx.renderer.FillRect({r.x, y, w, len}, gold);
      ctx.renderer.FillRect({r.x + r.w - w, y, w, len}, gold);
    }
  }

 private:
  ui::Label* label_ = nullptr;
};

}  // namespace

// The listener is registered under this layer's address, the key by which the destructor removes
// it.
CardLayer::CardLayer(ui::Canvas& canvas, CardRules& rules, CardViewHooks hooks)
    : canvas_(canvas), rules_(rules), hooks_(std::move(hooks)), interact_(*this) {
  rules_.GetMatch().Events().cardCostWarning.AddListener(
      this, "ShowUseCardPop", [this](const CardCostWarning& w) { ShowUseCardPop(w.text); });
}

// The match may be gone before the layer, and its events must not be touched then.
CardLayer::~CardLayer() {
  if (rules_.MatchAlive()) rules_.GetMatch().Events().cardCostWarning.RemoveAllOf(this);
}

// The order of the Add calls on the board is the stacking order: aim catcher, roll row, drop area,
// hand. Moving one changes what covers what and which widget gets the click.
void CardLayer::Build(ui::Widget& board, ui::Widget& panels, ui::Widget& top) {
  // Under everything of the cards: the whole board takes the clicks of a click-aimed card.
  aimCatcher = board.Add<ui::Widget>();
  aimCatcher->name = "AimCatcher";
  aimCatcher->Stretch();
  aimCatcher->active = false;
  aimCatcher->onClick = [this](ui::PointerEventData& e) {
    // The cast holds because SetAimCatcher stores nothing but a HandCardView. When no card is left
    // to aim, the click switches the catcher off, so it cannot go on covering the board.
    if (auto* card = static_cast<HandCardView*>(aimCard_.Get())) card->OnAimClick(e.position);
    else SetAimCatcher(nullptr);
  };
  cardHUDPanel = board.Add<CardHUDPanel>(*this);
  // Over the roll row while a card is dragged, under the dragged card.
  cardDragArea = board.Add<DropArea>();
  hand = board.Add<HandView>(*this);
  residentCardPoolPanel = panels.Add<ResidentCardPoolPanel>(*this);
  interact_.Build(top);
}

// Sets the catcher's visibility and its card together; null ends the aiming.
void CardLayer::SetAimCatcher(HandCardView* card) {
  if (!aimCatcher) return;
  aimCatcher->active = card != nullptr;
  aimCard_ = ui::WidgetRef(card);
}

void CardLayer::SetDragAreaVisible(bool visible) {
  if (cardDragArea) cardDragArea->active = visible;
}

// The canvas is asked first, and the hook only when no widget is hit. An unset hook counts as
// nothing there.
bool CardLayer::PointerOverInterface(Vec2 screen) const {
  if (!canvas_.Raycast(screen).empty()) return true;
  return hooks_.pointerOverInterface && hooks_.pointerOverInterface(screen);
}

// Matches the views of h to the controlling player's cards. A change of person always deals
// afresh, while a change of turn does so only if the new turn is that person's own; otherwise the
// comparison below handles any difference.
void CardLayer::SyncHand(HandView& h) {
  const int p = rules_.ControlPlayerID();
  const long turn = rules_.TurnSerial();
  const std::vector<const CardDataSO*> cards = rules_.HandCards(p);
  // Another person at the device, or a new turn of the one there: the hand is dealt afresh.
  if (p != h.ShownPlayerID()) {
    // Noted here too, or the next call would take the same turn for a new one and deal twice.
    shownTurn_ = turn;
    h.ShowPlayerHandCards(p);
    return;
  }
  if (turn != shownTurn_) {
    shownTurn_ = turn;
    if (rules_.IsOwnTurn(p)) {
      h.ShowPlayerHandCards(p);
      return;
    }
  }
  // Cards are only ever appended or taken out: keep the views that still match, in order.
  size_t j = 0;
  // Views to drop are collected first, so that the list is not changed while it is walked. With
  // views A B C and cards A C D, A and C stay, B goes, and D is created at index 2. Of two equal
  // cards the earlier view is kept. A changed order costs new views: from A B to B A, B stays and
  // A is made again.
  std::vector<HandCardView*> gone;
  for (HandCardView* v : h.handCardViews) {
    if (j < cards.size() && v->card == cards[j]) {
      ++j;
    } else {
      gone.push_back(v);
    }
  }
  for (HandCardView* v : gone) {
    h.RemoveCard(v);
    h.RemoveChild(v);
  }
  // j now counts the matched cards, so the rest of the list has no view yet.
  for (; j < cards.size(); ++j) {
    HandCardView* v = h.CreateHandCard(int(j), p);
    h.AddCard(v);
  }
}

// Takes the view out of the hand and hides it at once, because its destruction is put off. The
// card should already have left the rules' hand: SyncHand makes a new view for one that is still
// listed there.
void CardLayer::ForgetHandCard(HandCardView* view) {
  if (!hand || !view) return;
  hand->RemoveCard(view);
  view->active = false;
  canvas_.DestroyLater(view);
}

void CardLayer::ShowUseCardPop(const std::string& text) {
  if (hooks_.showUseCardPop) hooks_.showUseCardPop(text);
}

// Reads only and changes no widget. The hand, rollRow and residentPool entries are left out when
// their widget does not exist, and a view without a card is listed under an empty name.
Json CardLayer::Describe() const {
  Json out;
  Json cards = Json::array();
  if (hand) {
    // The hand's target list can be shorter than its list of views; such a card gets an empty
    // target array instead of a read past the end. The index selected is -1 when no card is
    // hovered.
    for (size_t i = 0; i < hand->handCardViews.size(); ++i) {
      const HandCardView* v = hand->handCardViews[i];
      const Vec2 c = v->ScreenCenter();
      cards.push_back({{"index", i},
                       {"cardName", v->card ? v->card->cardName : ""},
                       {"layout", {v->layoutPosition.x, v->layoutPosition.y}},
                       {"rotation", v->layoutRotation},
                       {"target", i < hand->TargetPositions().size()
                                      ? Json::array({hand->TargetPositions()[i].x,
                                                     hand->TargetPositions()[i].y,
                                                     hand->TargetRotations()[i]})
                                      : Json::array()},
                       {"screen", {c.x, c.y}},
                       {"hovering", v->isHovering},
                       {"dragging", v->isDragging},
                       {"aiming", v->isPointerMode},
                       {"scale", v->scale.x}});
    }
    out["hand"] = {{"playerID", hand->ShownPlayerID()}, {"cards", cards},
                   {"selected", HandCardView::currentlyHoveredCard
                                    ? HandCardView::currentlyHoveredCard->handIndex()
                                    : -1}};
  }
  if (cardHUDPanel) {
    Json row = Json::array();
    for (const RollCardView* v : cardHUDPanel->RollCardObjects())
      row.push_back(v->card ? v->card->cardName : "");
    out["rollRow"] = {{"cards", row},
                      {"costText", cardHUDPanel->CostText()},
                      {"isPackUp", cardHUDPanel->isPackUp},
                      {"isAnimating", cardHUDPanel->IsAnimating()},
                      {"y", cardHUDPanel->anchoredPosition.y},
                      {"height", cardHUDPanel->sizeDelta.y}};
  }
  // A hidden detail view keeps its last card, so IsShown is tested too and null is reported for
  // it.
  auto hover = [](const CardHoverView* v) -> Json {
    if (!v || !v->IsShown() || !v->Card()) return nullptr;
    return v->Card()->cardName;
  };
  out["cardHoverFirst"] = hover(interact_.cardHoverViewFirst());
  out["cardHoverSecond"] = hover(interact_.cardHoverViewSecond);
  out["arrowShown"] = interact_.ArrowShown();
  // The arrow's nodes are listed only while it is shown.
  if (interact_.arrowEmitter && interact_.ArrowShown()) {
    Json nodes = Json::array();
    for (const ArrowNode& n : interact_.arrowEmitter->ScreenNodes())
      nodes.push_back({n.position.x, n.position.y});
    out["arrowNodes"] = nodes;
  }
  out["dropAreaShown"] = cardDragArea && cardDragArea->active;
  if (residentCardPoolPanel) {
    Json res = Json::array();
    for (const RollCardView* v : residentCardPoolPanel->Cards())
      res.push_back(v->card ? v->card->cardName : "");
    out["residentPool"] = {{"shown", residentCardPoolPanel->IsShown()}, {"cards", res}};
  }
  return out;
}

}  // namespace tx::client
