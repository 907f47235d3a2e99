/*
 * Runs two widget trees, a root and an overlay above it, through layout, pointer events, updates
 * and drawing. Frame drives the input side: Update lays out, sends events, removes discarded
 * widgets, updates the rest and lays out again. Draw then paints both trees and the tooltip.
 * Hover, press, drag and focus persist between frames as WidgetRefs, which are checked for null
 * before use, since a widget may be gone by the next frame.
 */
#include "ui/Canvas.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/Renderer.h"
#include "platform/RichText.h"
#include "platform/TextRenderer.h"

namespace tx::ui {

using platform::RectF;
using PK = Widget::PointerKind;

Canvas::Canvas() : root_(std::make_unique<Widget>()), overlay_(std::make_unique<Widget>()) {
  for (Widget* w : {root_.get(), overlay_.get()}) {
    w->canvas_ = this;
    w->Stretch();
    // The two top widgets cover the whole screen; as hit targets they would make the pointer count
    // as over the interface everywhere.
    w->raycastTarget = false;
  }
  root_->name = "root";
  overlay_->name = "overlay";
}

Canvas::~Canvas() = default;

void Canvas::SetScreenSize(int w, int h) { screen_ = {float(w), float(h)}; }

Vec2 Canvas::Size() const {
  // A scale of zero or less counts as 1. A 1920-pixel screen at scale 1.5 is 1280 units wide.
  float s = uiScale > 0 ? uiScale : 1;
  return {screen_.x / s, screen_.y / s};
}

void Canvas::Layout() {
  float s = uiScale > 0 ? uiScale : 1;
  Affine toScreen{s, 0, 0, s, 0, 0};
  root_->ComputeLayout(toScreen, Size());
  overlay_->ComputeLayout(toScreen, Size());
}

void Canvas::CollectHits(const Widget& w, Vec2 screen, std::vector<RaycastHit>& out) const {
  // Skips the children too, so a whole panel can be made transparent to the pointer.
  if (!w.active || !w.blocksRaycasts) return;
  bool inside = w.ContainsScreenPoint(screen);
  if (w.clipChildren && !inside) return;
  // Goes in reverse drawing order, children before their parent, so the topmost widget comes first
  // in the list. Children outside their parent are still tested unless the parent clips.
  for (auto it = w.Children().rbegin(); it != w.Children().rend(); ++it)
    CollectHits(**it, screen, out);
  if (w.raycastTarget && inside) out.push_back({const_cast<Widget*>(&w), w.tags});
}

std::vector<RaycastHit> Canvas::Raycast(Vec2 screen) const {
  std::vector<RaycastHit> out;
  CollectHits(*overlay_, screen, out);
  CollectHits(*root_, screen, out);
  return out;
}

void Canvas::SetFocus(Widget* w) {
  Widget* old = focus_.Get();
  if (old == w) return;
  // Stored before the callbacks, so a handler that asks for the focused widget sees the new one.
  focus_ = WidgetRef(w);
  if (old) old->OnFocus(false);
  if (w) w->OnFocus(true);
}

void Canvas::DestroyLater(Widget* w) { toDestroy_.emplace_back(w); }

void Canvas::FlushDestroyed() {
  // An entry that is already gone is skipped, so queuing a widget twice does no harm. One without
  // a parent stays, as there is nothing to remove it from.
  for (auto& r : toDestroy_)
    if (Widget* w = r.Get())
      if (Widget* p = w->Parent()) p->RemoveChild(w);
  toDestroy_.clear();
}

namespace {

// The first widget from `w` up its parents that takes the event and may be used.
Widget* FindHandler(Widget* w, PK kind) {
  // The search stops at the first widget that handles the event, even a disabled one: a disabled
  // button blocks the event instead of letting it reach the panel behind.
  for (; w; w = w->Parent())
    if (w->Handles(kind)) return w->IsInteractableInHierarchy() ? w : nullptr;
  return nullptr;
}

bool InChain(const std::vector<Widget*>& chain, const Widget* w) {
  return std::find(chain.begin(), chain.end(), w) != chain.end();
}

}  // namespace

// Turns this frame's pointer state into widget events, in the order exit, enter, down, drag, up,
// click, end of drag, scroll. Needs a current layout, because the hits are tested against it.
void Canvas::ProcessPointer(platform::Input& input, float dt) {
  using platform::PointerButton;
  const Vec2 p = input.PointerPosition();
  std::vector<RaycastHit> hits = Raycast(p);
  overUI_ = !hits.empty();
  Widget* top = hits.empty() ? nullptr : hits.front().widget;
  // These raw pointers are used until the end of the method, so a handler must drop widgets
  // through DestroyLater, not remove them itself.
  std::vector<Widget*> chain;
  for (Widget* w = top; w; w = w->Parent()) chain.push_back(w);

  PointerEventData e;
  e.position = p;
  e.delta = p - lastPointer_;
  e.pressPosition = pressPosition_;
  e.dragging = dragging_;

  // Enter and exit follow the widget under the pointer and its parents.
  for (auto& ref : hoverChain_) {
    Widget* w = ref.Get();
    if (w && !InChain(chain, w)) {
      w->hovered_ = false;
      if (w->Handles(PK::Exit)) w->OnPointer(PK::Exit, e);
    }
  }
  std::vector<WidgetRef> newChain;
  for (Widget* w : chain) {
    bool was = std::any_of(hoverChain_.begin(), hoverChain_.end(),
                           [&](const WidgetRef& r) { return r.Get() == w; });
    newChain.emplace_back(w);
    if (!was) {
      w->hovered_ = true;
      if (w->Handles(PK::Enter)) w->OnPointer(PK::Enter, e);
    }
  }
  hoverChain_ = std::move(newChain);

  if (input.ButtonDown(PointerButton::Left)) {
    pressActive_ = true;
    // Remembers where the press began: one begun on a widget keeps the pointer taken after it
    // leaves the interface.
    pressOwned_ = overUI_;
    dragging_ = false;
    pressPosition_ = p;
    e.pressPosition = p;
    Widget* target = FindHandler(top, PK::Down);
    if (!target) target = FindHandler(top, PK::Click);
    pressTarget_ = WidgetRef(target);
    // Chosen apart from the press target, so pressing a button inside a draggable parent can still
    // drag the parent.
    Widget* drag = FindHandler(top, PK::Drag);
    if (!drag) drag = FindHandler(top, PK::BeginDrag);
    dragTarget_ = WidgetRef(drag);
    Widget* focusable = nullptr;
    for (Widget* w : chain)
      if (w->AcceptsFocus() && w->IsInteractableInHierarchy()) {
        focusable = w;
        break;
      }
    // With nothing focusable under the press this clears the focus.
    SetFocus(focusable);
    if (target) {
      target->pressed_ = true;
      target->OnPointer(PK::Down, e);
    }
    shownTooltip_.clear();
    hoverTime_ = 0;
  }

  if (pressActive_ && input.ButtonHeld(PointerButton::Left)) {
    Widget* drag = dragTarget_.Get();
    float moved = std::hypot(p.x - pressPosition_.x, p.y - pressPosition_.y);
    // Measured from the press point, not per frame, so slow moves add up: (3, 4) is 5 pixels and
    // not yet a drag, (6, 0) is one at the default threshold.
    if (!dragging_ && drag && moved >= dragThreshold) {
      dragging_ = true;
      e.dragging = true;
      if (drag->Handles(PK::BeginDrag)) drag->OnPointer(PK::BeginDrag, e);
    }
    if (dragging_ && drag && (e.delta.x != 0 || e.delta.y != 0) && drag->Handles(PK::Drag))
      drag->OnPointer(PK::Drag, e);
  }

  // The not-held test also ends a press whose release fell in a frame when this method did not
  // run, as when a layer above had the pointer.
  if (pressActive_ && (input.ButtonUp(PointerButton::Left) || !input.ButtonHeld(PointerButton::Left))) {
    Widget* target = pressTarget_.Get();
    Widget* drag = dragTarget_.Get();
    if (target) {
      target->pressed_ = false;
      if (target->Handles(PK::Up)) target->OnPointer(PK::Up, e);
      // A click needs the release over the pressed widget, and no drag taken by another one.
      bool draggedAway = dragging_ && drag != target;
      // Releasing over a child of the target counts, since the chain includes parents. Usability
      // is checked again because a handler may have disabled the target since the press.
      if (!draggedAway && InChain(chain, target) && target->Handles(PK::Click) &&
          target->IsInteractableInHierarchy())
        target->OnPointer(PK::Click, e);
    }
    if (dragging_ && drag && drag->Handles(PK::EndDrag)) drag->OnPointer(PK::EndDrag, e);
    pressActive_ = false;
    dragging_ = false;
    pressTarget_ = WidgetRef();
    dragTarget_ = WidgetRef();
  }
  if (!pressActive_) pressOwned_ = false;

  if (input.Wheel() != 0) {
    e.scroll = input.Wheel();
    if (Widget* s = FindHandler(top, PK::Scroll)) s->OnPointer(PK::Scroll, e);
  }

  // Tooltips: the nearest widget with a tip, after the pointer rests on it.
  Widget* tipOwner = nullptr;
  for (Widget* w : chain)
    if (!w->tooltip.empty()) {
      tipOwner = w;
      break;
    }
  if (tipOwner != tooltipOwner_.Get()) {
    tooltipOwner_ = WidgetRef(tipOwner);
    hoverTime_ = 0;
    shownTooltip_.clear();
  } else if (tipOwner && !pressActive_) {
    // Time counts only while no press is active, and restarts from zero when the tip's owner
    // changes or a press begins.
    hoverTime_ += dt;
    if (hoverTime_ >= tooltipDelay) {
      // The position is fixed when the tip appears, while the text is copied again each frame and
      // so follows changes.
      if (shownTooltip_.empty()) tooltipAt_ = p;
      shownTooltip_ = tipOwner->tooltip;
    }
  }
  lastPointer_ = p;
}

void Canvas::UpdateTree(Widget& w, UpdateContext& ctx) {
  if (!w.active) return;
  w.Update(ctx);
  // Children may be added during an update; walk by index.
  for (size_t i = 0; i < w.Children().size(); ++i) UpdateTree(*w.Children()[i], ctx);
}

void Canvas::Update(platform::Input& input, platform::TextRenderer& text, float dt) {
  Layout();
  ProcessPointer(input, dt);
  // Before the updates, so widgets discarded by an event handler are not updated any more.
  FlushDestroyed();
  UpdateContext ctx{input, text, *this, dt};
  UpdateTree(*root_, ctx);
  UpdateTree(*overlay_, ctx);
  FlushDestroyed();
  // Updates may have moved or added widgets; this brings the rectangles up to date.
  Layout();
}

void Canvas::Frame(platform::FrameContext& ctx) {
  SetScreenSize(ctx.renderer.OutputWidth(), ctx.renderer.OutputHeight());
  if (ctx.pointerTaken) {
    // A layer above took the pointer: this canvas sees no buttons this frame.
    Layout();
    UpdateContext uc{ctx.input, ctx.text, *this, ctx.deltaTime};
    UpdateTree(*root_, uc);
    UpdateTree(*overlay_, uc);
    FlushDestroyed();
    return;
  }
  Update(ctx.input, ctx.text, ctx.deltaTime);
  // Tells the layers handled after this one to leave the pointer alone.
  if (PointerTaken()) ctx.pointerTaken = true;
}

void Canvas::PushClip(platform::Renderer& r, RectF rect) {
  // A clip inside another is cut to their overlap: x from 0 to 100 with 80 to 150 inside leaves 80
  // to 100.
  if (!clips_.empty()) {
    const RectF& o = clips_.back();
    float x0 = std::max(o.x, rect.x), y0 = std::max(o.y, rect.y);
    float x1 = std::min(o.x + o.w, rect.x + rect.w), y1 = std::min(o.y + o.h, rect.y + rect.h);
    rect = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
  }
  // The true overlap is stored, even an empty one, so clips nested in it stay empty. Each push
  // needs its own PopClip.
  clips_.push_back(rect);
  if (rect.w <= 0 || rect.h <= 0) rect = {-10, -10, 1, 1};  // nothing visible
  r.SetClip(rect);
}

void Canvas::PopClip(platform::Renderer& r) {
  if (!clips_.empty()) clips_.pop_back();
  if (clips_.empty()) r.ClearClip();
  else r.SetClip(clips_.back());
}

void Canvas::DrawTree(Widget& w, DrawContext& ctx) {
  if (!w.active) return;
  float parentAlpha = ctx.alpha;
  ctx.alpha = parentAlpha * w.alpha;
  // A widget whose DrawSubtree returns true has drawn its children as well. Alpha multiplies down
  // the tree, 0.5 within 0.5 giving 0.25, and is put back afterwards for the siblings.
  if (ctx.alpha > 0.002f && w.DrawSubtree(ctx)) {
    ctx.alpha = parentAlpha;
    return;
  }
  if (ctx.alpha > 0.002f) {
    w.Draw(ctx);
    // Pushed after the widget's own Draw, so only the children are clipped.
    if (w.clipChildren) PushClip(ctx.renderer, w.ScreenRect());
    for (size_t i = 0; i < w.Children().size(); ++i) DrawTree(*w.Children()[i], ctx);
    if (w.clipChildren) PopClip(ctx.renderer);
  }
  ctx.alpha = parentAlpha;
}

void Canvas::DrawChildren(Widget& w, DrawContext& ctx) {
  for (size_t i = 0; i < w.Children().size(); ++i) DrawTree(*w.Children()[i], ctx);
}

void Canvas::DrawTooltip(platform::Renderer& r, platform::TextRenderer& text) {
  if (shownTooltip_.empty()) return;
  platform::RichTextOptions o;
  o.fontSize = 18 * uiScale;
  o.wrapWidth = 360 * uiScale;
  o.color = {1, 1, 1, 1};
  o.sizeScale = uiScale;
  platform::RichTextLayout lay = platform::LayoutRichText(text, shownTooltip_, o);
  float pad = 8 * uiScale;
  float w = lay.width + 2 * pad, h = lay.height + 2 * pad;
  float x = std::min(tooltipAt_.x + 16 * uiScale, screen_.x - w - 2);
  float y = tooltipAt_.y + 22 * uiScale;
  // Flips above the pointer when there is no room below: at scale 1 on a 1080-pixel screen, a
  // 40-pixel tip at 1060 would end at 1122, so it starts at 1014.
  if (y + h > screen_.y) y = tooltipAt_.y - h - 6 * uiScale;
  // Applied last, so a tip larger than the screen still shows its beginning.
  x = std::max(2.0f, x);
  y = std::max(2.0f, y);
  r.FillRect({x, y, w, h}, {0.07f, 0.06f, 0.05f, 0.94f});
  r.DrawRectOutline({x, y, w, h}, std::max(1.0f, uiScale), {0.85f, 0.7f, 0.4f, 1});
  platform::DrawRichText(text, lay, {x + pad, y + pad});
}

void Canvas::Draw(platform::Renderer& renderer, platform::TextRenderer& text) {
  Layout();
  DrawContext ctx{renderer, text, *this, 1};
  DrawTree(*root_, ctx);
  DrawTree(*overlay_, ctx);
  // Clips are dropped here so that the tooltip is drawn over the whole screen.
  renderer.ClearClip();
  clips_.clear();
  DrawTooltip(renderer, text);
}

}  // namespace tx::ui
