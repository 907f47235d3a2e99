/*
 * Shows one card large over the screen. The view is built once and hidden; Show gives it a card,
 * fits it to the canvas and starts the pop-up, and Hide only switches it off. Finding keyword
 * links needs the text renderer, which arrives with Update, so the view and its face each keep the
 * pointer from there and report no links before their first Update.
 */
#include "client/card_view/CardHoverView.h"

#include <algorithm>

#include "client/card_view/CardFace.h"
#include "client/card_view/CardFaceView.h"
#include "game/tool/AudioPathConst.h"
#include "game/tool/ISoundPlayer.h"
#include "platform/TextRenderer.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/Image.h"

namespace tx::client {

namespace {

// The face of a detail view answers presses on its keyword links.
class LinkedFace : public CardFaceView {
 public:
  // A press that hits no link, or comes while onLink is unset, does nothing.
  explicit LinkedFace(CardHoverView& owner) : owner_(owner) {
    onPointerDown = [this](ui::PointerEventData& e) {
      if (!text_) return;
      const std::string id = LinkAtScreen(*text_, e.position);
      if (!id.empty() && owner_.onLink) owner_.onLink(id);
    };
  }
  void Update(ui::UpdateContext& ctx) override { text_ = &ctx.text; }

 private:
  CardHoverView& owner_;
  platform::TextRenderer* text_ = nullptr;
};

}  // namespace

CardHoverView::CardHoverView(std::string widgetName) {
  name = std::move(widgetName);
  anchorMin = anchorMax = pivot = {0.5f, 0.5f};
  sizeDelta = {CardFace::kWidth * 2, CardFace::kHeight * 2};
  active = false;
  // The shadow picture surrounds the card with 16 frame pixels on every side.
  auto* shadow = Add<ui::Image>("images/ui/cardview/card_shadow");
  // The margins are fractions of the view, so the shadow grows with the card: at a width of 300 it
  // reaches 24 units past each side.
  shadow->anchorMin = {-16.0f / 200, -16.0f / 280};
  shadow->anchorMax = {1 + 16.0f / 200, 1 + 16.0f / 280};
  shadow->pivot = {0, 0};
  shadow->sizeDelta = {0, 0};
  shadow->missingColor = {0, 0, 0, 0};
  shadow->raycastTarget = false;
  face = Add<LinkedFace>(*this);
  face->name = name + "/Face";
  face->Stretch();
  closeButton = Add<ui::Button>();
  closeButton->name = name + "/Close";
  closeButton->picture = "images/ui/close_button";
  closeButton->outline = false;
  closeButton->anchorMin = closeButton->anchorMax = {1, 0};
  closeButton->pivot = {0.5f, 0.5f};
  closeButton->anchoredPosition = {-10, 10};
  closeButton->sizeDelta = {44, 44};
  closeButton->tooltip = "关闭";
  closeButton->AddListener([this] {
    SoundPlayer::Play(AudioPathConst::SFX_Button_1);
    Hide();
  });
}

CardHoverView::~CardHoverView() = default;

void CardHoverView::setup(const CardDataSO* card) { face->setup(card); }

const CardDataSO* CardHoverView::Card() const { return face->card; }

// A canvas 720 high gives a card 518 high; one 1080 high would give 778 and is held at 600.
void CardHoverView::Fit(Vec2 canvas) {
  const float h = std::clamp(canvas.y * 0.72f, 200.0f, 600.0f);
  sizeDelta = {std::round(h / CardFace::kAspect), std::round(h)};
  anchoredPosition = offsetFromCentre;
}

// Fit and the scale reset must come before the animation is made, since it takes its start from
// them. Replacing the pointer also drops the animation of an earlier Show. Without a canvas the
// view keeps its last size.
void CardHoverView::Show(const CardDataSO* card) {
  setup(card);
  if (ui::Canvas* c = GetCanvas()) Fit(c->Size());
  scale = {1, 1};
  // The animation starts from the place and size the view has now.
  panelPullAnimation = std::make_unique<PanelPullAnimation>(this);
  active = true;
  SetAsLastSibling();
  panelPullAnimation->PopupShowAnimation();
}

// The card stays set, so Card() still returns it; ask IsShown() to learn whether it is visible.
void CardHoverView::Hide() { active = false; }

void CardHoverView::Update(ui::UpdateContext& ctx) { text_ = &ctx.text; }

std::vector<std::pair<std::string, Vec2>> CardHoverView::LinkCenters() const {
  if (!text_ || !active) return {};
  return face->LinkCentersOnScreen(*text_);
}

}  // namespace tx::client
