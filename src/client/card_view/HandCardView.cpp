/*
 * Turns pointer gestures on one hand card into selecting, aiming, dragging, showing details and
 * playing. A click raises the card and, for a pointed card on its owner's turn, starts click
 * aiming; a drag either moves the card to the drop area or aims an arrow, by the card's isPointer
 * flag. Update then places the card each frame from the fan's layout plus the raise and drag
 * offsets that the tweens change. The selected card is shared by all views through
 * currentlyHoveredCard, and the arrow, markers and aim catcher belong to the layer, so one card's
 * aim must end before another's begins.
 */
#include "client/card_view/HandCardView.h"

#include <cmath>

#include "client/card_view/BezierArrows.h"
#include "game/match/OpCheck.h"
#include "client/card_view/CardLayer.h"
#include "client/card_view/CardRules.h"
#include "client/card_view/HandView.h"
#include "client/card_view/InteractManager.h"
#include "core/log.h"
#include "core/runtime.h"
#include "game/so/CardDataSO.h"
#include "game/tool/AudioPathConst.h"
#include "game/tool/ISoundPlayer.h"
#include "ui/Canvas.h"

namespace tx::client {

HandCardView::HandCardView(CardLayer& layer, HandView& hand, int playerID_)
    : playerID(playerID_), layer_(layer), hand_(hand) {
  // The handlers capture this view, and each one that can play or move the card returns early once
  // used_ is set.
  sizeDelta = hand.cardSize;
  onPointerDown = [this](ui::PointerEventData&) { OnPointerDown(); };
  onClick = [this](ui::PointerEventData&) { OnPointerClick(); };
  onBeginDrag = [this](ui::PointerEventData& e) { OnBeginDrag(e.position); };
  onDrag = [this](ui::PointerEventData& e) { OnDrag(e.position); };
  onEndDrag = [this](ui::PointerEventData& e) { OnEndDrag(e.position); };
  onPointerUp = [this](ui::PointerEventData& e) { OnPointerUp(e.position); };
}

// The tweens write into members of this view, so they are stopped before the members go. The two
// layout tweens are not held in a handle here and are found by the address of the value they
// change.
HandCardView::~HandCardView() {
  KillAnimations();
  Tweens().Kill(&layoutPosition);
  Tweens().Kill(&layoutRotation);
  if (currentlyHoveredCard == this) currentlyHoveredCard = nullptr;
  // A card that goes while it is aimed or dragged takes the arrow, the markers and the drop
  // area with it.
  if (isPointerMode) EndPointerMode();
  // Does nothing unless a click aim is running, so it needs no test here, unlike EndPointerMode
  // above.
  EndClickAim();
  if (isDragging) layer_.SetDragAreaVisible(false);
}

int HandCardView::handIndex() const { return hand_.GetCardIndex(this); }

// Looks the card up afresh on each call, using the view's place in the hand as the index into the
// rules' hand, so the two orders must agree. A view without a place, or with one past the end,
// gives null: with three cards, index 3 is already out.
const CardDataSO* HandCardView::cardData() const {
  std::vector<const CardDataSO*> cards = layer_.Rules().HandCards(playerID);
  const int i = handIndex();
  return i >= 0 && i < int(cards.size()) ? cards[i] : nullptr;
}

bool HandCardView::IsOwnCard() const { return playerID == layer_.Rules().ControlPlayerID(); }

Vec2 HandCardView::ScreenCenter() const { return LocalToScreen({Size().x / 2, Size().y / 2}); }

void HandCardView::KillAnimations() {
  for (TweenPtr* t : {&raise_, &pulse_, &back_})
    if (*t) {
      (*t)->Kill();
      // The handle is dropped after the kill, so later tests such as the one on back_ see that no
      // animation is left.
      t->reset();
    }
}

void HandCardView::OnPointerDown() {
  if (used_) return;
  Log::Info("OnPointerDown called on card " + Describe());
  pressTime = 0;
  isPressing = true;
  longPressed_ = false;
  if (!IsOwnCard()) {
    Log::Info("不是你的卡牌");
    return;
  }
  // Pressing another card already lowers the selected one, before it is known whether the press
  // becomes a click, a drag or a long press.
  if (currentlyHoveredCard && currentlyHoveredCard != this) currentlyHoveredCard->CancelHover();
}

void HandCardView::OnPointerClick() {
  if (used_) return;
  Log::Info("OnPointerClick called on card " + Describe());
  if (!IsOwnCard()) {
    Log::Info("不是你的卡牌");
    return;
  }
  if (isDragging || isPointerMode) {
    Log::Info("正在拖拽或指向模式，不处理点击");
    return;
  }
  // A long press shows the card's details; it does not select the card as well.
  if (longPressed_) return;
  // The second click on the selected card puts it down, which also ends its click aim.
  if (currentlyHoveredCard == this) {
    Log::Info("点击同一张卡牌，取消悬停");
    CancelHover();
    SoundPlayer::Play(AudioPathConst::SFX_Cancel_Select);
    return;
  }
  Log::Info("点击新卡牌，开始悬停");
  // The old card goes down first: its CancelHover hides the shared arrow, markers and catcher, and
  // would wipe out the new card's aim if it ran after StartClickAim.
  if (currentlyHoveredCard) currentlyHoveredCard->CancelHover();
  StartHover();
  SoundPlayer::Play(AudioPathConst::SFX_Select_0);
  // A selected pointed card may also be played by a click on one of its marked cells.
  const CardDataSO* card = cardData();
  // Any own card can be selected for a look outside the turn, but aiming starts only on the
  // owner's turn.
  if (card && card->isPointer && layer_.Rules().IsOwnTurn(playerID)) StartClickAim();
}

// Asks the rules for the target cells, then sets up the markers, arrow and catcher. With no target
// cells the arrow and catcher still appear, and the next click puts the card down because no cell
// is in targets_.
void HandCardView::StartClickAim() {
  targets_ = layer_.Rules().AimCard(playerID, handIndex());
  if (layer_.Hooks().showTargetEffects && !targets_.empty()) layer_.Hooks().showTargetEffects(targets_);
  layer_.Interact().ShowArrow(ScreenCenter());
  layer_.SetAimCatcher(this);
  clickAiming_ = true;
}

void HandCardView::EndClickAim() {
  // CancelHover calls this for cards that never aimed; without this test it would clear an arrow
  // and markers that belong to another card.
  if (!clickAiming_) return;
  clickAiming_ = false;
  layer_.SetAimCatcher(nullptr);
  layer_.Interact().HideArrow();
  targets_ = V3IntSet();
  layer_.Rules().EndCardAim();
  if (layer_.Hooks().clearTargetEffects) layer_.Hooks().clearTargetEffects();
}

void HandCardView::OnAimClick(Vec2 pointer) {
  if (!clickAiming_ || used_) return;
  CardRules& rules = layer_.Rules();
  std::optional<V3Int> cell;
  if (layer_.Hooks().cellAtScreen) cell = layer_.Hooks().cellAtScreen(pointer);
  // No cell, a cell without territory and a cell outside the targets are all treated as a cancel,
  // so PlayCard is asked only about marked cells.
  if (!cell || !rules.HasTerritory(*cell) || !targets_.Contains(*cell)) {
    // A click beside the marked cells puts the card back down.
    CancelHover();
    SoundPlayer::Play(AudioPathConst::SFX_Cancel_Select);
    return;
  }
  const OpCheck check = rules.PlayCard(playerID, handIndex(), *cell);
  if (check) {
    // The aim is ended before the view is given up, so the catcher no longer refers to a card that
    // is leaving.
    EndClickAim();
    Played();
    return;
  }
  Log::Info("使用卡牌失败");
  SoundPlayer::Play(AudioPathConst::SFX_Cancel_Select);
  CancelHover();
}

void HandCardView::StartHover() {
  if (isHovering || isDragging || isPointerMode) return;
  isHovering = true;
  currentlyHoveredCard = this;
  // The place among the siblings is saved before the card moves to the front, because CancelHover
  // restores it from here.
  originalSiblingIndex = SiblingIndex();
  SetAsLastSibling();
  KillAnimations();
  const ui::Canvas* c = GetCanvas();
  const float h = c ? c->Size().y : 800;
  // Up along the card's own tilt.
  const float r = rotation * float(M_PI) / 180.0f;
  // Screen y grows downwards, so up is negative. At rotation 0 the offset is (0, -h *
  // kRaiseShare); at 90 degrees it points fully to the right, (h * kRaiseShare, 0).
  const Vec2 up{std::sin(r) * h * kRaiseShare, -std::cos(r) * h * kRaiseShare};
  raise_ = Tweens().To<Vec2>(&raiseOffset, up, kRaiseSeconds);
  raise_->SetEase(Ease::OutBack).SetLink(AliveToken());
  raise_->OnComplete([this] {
    // The card may have been put down, or another selected, before the raise finished; then no
    // pulse may start.
    if (!isHovering || currentlyHoveredCard != this) return;
    // Pulses between its size and a fifth larger until it is put down.
    auto grow = Tweens().To<Vec2>([this] { return scale; }, [this](const Vec2& s) { scale = s; },
                                  Vec2{kPulseScale, kPulseScale}, kPulseSeconds);
    grow->SetEase(Ease::InOutSine);
    auto seq = Tweens().NewSequence();
    seq->Append(grow);
    // Minus one repeats without end, and Yoyo plays every second round backwards, so the card
    // shrinks again instead of jumping back.
    seq->SetLoops(-1, LoopType::Yoyo).SetLink(AliveToken());
    pulse_ = seq;
  });
}

// Ends the aim and resets scale and order at once, but lets the card slide down. During the first
// slide isHovering stays true and the card stays the current one until settle runs.
void HandCardView::CancelHover() {
  EndClickAim();
  if (!isHovering) return;
  KillAnimations();
  scale = {1, 1};
  // Back to its place among the cards at once.
  if (Parent()) SetSiblingIndex(originalSiblingIndex);
  back_ = Tweens().To<Vec2>(&raiseOffset, Vec2{0, 0}, kRaiseSeconds);
  auto settle = [this] {
    raiseOffset = {0, 0};
    isHovering = false;
    // Another card may have been selected during the slide; its selection must not be cleared.
    if (currentlyHoveredCard == this) currentlyHoveredCard = nullptr;
  };
  back_->SetEase(Ease::InOutSine).SetLink(AliveToken()).OnComplete(settle);
  // Stopped on the way (a drag begins): it is down at once.
  back_->OnKill([this, settle] {
    // After a normal finish isHovering is already false, so settle does not run a second time.
    if (isHovering) settle();
  });
}

void HandCardView::OnBeginDrag(Vec2 pointer) {
  if (used_) return;
  Log::Info("OnBeginDrag called on card " + Describe());
  if (!IsOwnCard()) return;
  const CardDataSO* card = cardData();
  if (!card) return;
  if (!layer_.Rules().IsOwnTurn(playerID)) {
    Log::Info("现在不是你的回合，不能使用卡牌");
    return;
  }
  // A selected card that is dragged ends its click aim first, so that the drag's own aim is not
  // cleared later. Killing the slide runs settle, which puts raiseOffset to zero and frees the
  // selection before the drag begins.
  if (currentlyHoveredCard == this) {
    CancelHover();
    if (back_) back_->Kill();
  }
  // A drag is not a long press, so the press timer stops here.
  isPressing = false;
  if (!card->isPointer) {
    isDragging = true;
    layer_.SetDragAreaVisible(true);
    dragStartPosition = anchoredPosition;
    dragStartRotation = rotation;
    if (back_) back_->Kill();
    dragOffset = {0, 0};
    // Set here as well as in OnDrag, because Update may place the card before the first move is
    // reported.
    dragPointer_ = Parent() ? Parent()->ScreenToLocal(pointer) : pointer;
    SetAsLastSibling();
    SoundPlayer::Play(AudioPathConst::SFX_Select_1);
    return;
  }
  isPointerMode = true;
  layer_.Interact().ShowArrow(ScreenCenter());
  SoundPlayer::Play(AudioPathConst::SFX_Select_1);
  StartPointerMode();
}

// Works like StartClickAim but needs no catcher, since the release of the drag comes to this view
// through OnPointerUp.
void HandCardView::StartPointerMode() {
  targets_ = layer_.Rules().AimCard(playerID, handIndex());
  if (layer_.Hooks().showTargetEffects && !targets_.empty()) layer_.Hooks().showTargetEffects(targets_);
}

// Has no test of its own, so callers check isPointerMode first.
void HandCardView::EndPointerMode() {
  layer_.Interact().HideArrow();
  targets_ = V3IntSet();
  layer_.Rules().EndCardAim();
  if (layer_.Hooks().clearTargetEffects) layer_.Hooks().clearTargetEffects();
  isPointerMode = false;
}

void HandCardView::OnDrag(Vec2 pointer) {
  if (used_ || !IsOwnCard()) return;
  isPressing = false;
  if (isDragging && Parent()) dragPointer_ = Parent()->ScreenToLocal(pointer);
}

void HandCardView::ReturnFromDrag() {
  // Back to its place in the fan over a fifth of a second.
  const Vec2 here = anchoredPosition;
  const Vec2 home = hand_.ToInterface(layoutPosition);
  // Chosen so that the first frame after the drop shows no jump: dropped at (300, 200) with its
  // home at (100, 500), the card starts with an offset of (200, -300), which shrinks to zero.
  dragOffset = here - home;
  if (back_) back_->Kill();
  back_ = Tweens().To<Vec2>(&dragOffset, Vec2{0, 0}, 0.2f);
  back_->SetEase(Ease::OutCubic).SetLink(AliveToken());
}

// Finishes only drag-mode cards; a pointed card is played in OnPointerUp and leaves here because
// isDragging is false.
void HandCardView::OnEndDrag(Vec2 pointer) {
  Log::Info("OnEndDrag called on card " + Describe());
  if (used_ || !IsOwnCard() || !isDragging) return;
  const CardDataSO* card = cardData();
  if (!card || card->isPointer) return;
  // The drop area is searched for before it is hidden below. Every hit is tested, since other
  // widgets, such as the dragged card itself, may lie above it.
  bool overDropArea = false;
  if (ui::Canvas* c = GetCanvas())
    for (const ui::RaycastHit& hit : c->Raycast(pointer))
      if (hit.widget && hit.widget->HasTag("DropArea")) {
        overDropArea = true;
        break;
      }
  isDragging = false;
  layer_.SetDragAreaVisible(false);
  // Drag-mode cards are dropped, not aimed: no city is asked to pay.
  if (overDropArea && layer_.Rules().IsOwnTurn(playerID) &&
      layer_.Rules().PlayCard(playerID, handIndex(), std::nullopt)) {
    Played();
    Log::Info("USECARD");
    return;
  }
  // Reached when the card misses the area, the turn has ended or the rules refuse; the card stays
  // in the hand.
  Log::Info("使用卡牌失败");
  SoundPlayer::Play(AudioPathConst::SFX_Cancel_Select);
  ReturnFromDrag();
}

void HandCardView::OnPointerUp(Vec2 pointer) {
  if (used_) return;
  Log::Info("OnPointerUp called on card " + Describe());
  if (!IsOwnCard()) return;
  isPressing = false;
  const CardDataSO* card = cardData();
  // A plain click and the release of a drag-mode card end here; only a drag aim goes on.
  if (!card || !card->isPointer || !isPointerMode) return;
  layer_.Interact().HideArrow();
  CardRules& rules = layer_.Rules();
  // Over a panel or off the board there is no cell to play on.
  std::optional<V3Int> cell;
  if (!layer_.PointerOverInterface(pointer) && layer_.Hooks().cellAtScreen)
    cell = layer_.Hooks().cellAtScreen(pointer);
  // The turn is checked again because it may have ended while the player was aiming.
  if (!cell || !rules.HasTerritory(*cell) || !rules.IsOwnTurn(playerID)) {
    Log::Info("使用卡牌失败");
    SoundPlayer::Play(AudioPathConst::SFX_Cancel_Select);
  } else {
    // The rules judge the cell: a city that cannot pay warns and refuses; a cell outside the
    // card's targets does nothing.
    const OpCheck check = rules.PlayCard(playerID, handIndex(), *cell);
    if (check) {
      Played();
    } else if (check.refusal != Refusal::OutOfRange) {
      Log::Info("使用卡牌失败");
      SoundPlayer::Play(AudioPathConst::SFX_Cancel_Select);
    }
  }
  // Runs after success, refusal and a miss alike, so the arrow and markers never outlast the
  // release. After Played the view still exists, as the layer frees it only after the frame.
  EndPointerMode();
}

void HandCardView::Played() {
  // The card left the hand: its view goes with it and takes no more gestures.
  used_ = true;
  // Until the view is freed it can still receive events and updates, which is why used_ is set
  // first.
  layer_.ForgetHandCard(this);
}

void HandCardView::Update(ui::UpdateContext& ctx) {
  if (isPressing && !used_) {
    pressTime += ctx.deltaTime;
    if (pressTime >= LONG_PRESS_TIME) {
      // Cleared so that one press opens the details once rather than on every later frame.
      isPressing = false;
      // Remembered until the next press, so that the click following the release does not also
      // select the card.
      longPressed_ = true;
      if (const CardDataSO* card = cardData()) layer_.Interact().ShowCardHoverFirst(card);
    }
  }
  if (isDragging) {
    // While dragged, the card follows the pointer upright and ignores the fan; its layout values
    // stay untouched for the way back.
    anchoredPosition = dragPointer_;
    rotation = 0;
  } else {
    // The offsets are added to the layout rather than written into it, so the hand can rearrange
    // its cards while one is raised or sliding back.
    anchoredPosition = hand_.ToInterface(layoutPosition) + raiseOffset + dragOffset;
    rotation = -layoutRotation;
  }
  glow = isHovering || isDragging || isPointerMode;
  // The arrow of a click-aimed card starts at the raised card.
  if (clickAiming_) layer_.Interact().arrowEmitter->SetArrowStartPosition(ScreenCenter());
}

}  // namespace tx::client
