/*
 * Keeps the widget tree and turns anchors, pivots and transforms into screen positions. Parents
 * own their children through unique pointers, while each child holds a plain pointer back, which
 * the state queries follow up to the root. ComputeLayout runs from parent to child and stores the
 * rectangle and screen map that hit tests and drawing then read, so changed anchors show only
 * after the next layout.
 */
#include "ui/Widget.h"

#include <algorithm>
#include <cmath>

#include "ui/Canvas.h"

namespace tx::ui {

using platform::RectF;

RGBA MultiplyAlpha(RGBA c, float alpha) { return {c.r, c.g, c.b, c.a * alpha}; }

Affine Affine::operator*(const Affine& o) const {
  return {a * o.a + c * o.b,         b * o.a + d * o.b,         a * o.c + c * o.d,
          b * o.c + d * o.d,         a * o.tx + c * o.ty + tx,  b * o.tx + d * o.ty + ty};
}

Affine Affine::Inverse() const {
  float det = a * d - b * c;
  // A map flattened to no area, as by a zero scale, has no inverse; only the translation is
  // undone, which avoids dividing by zero.
  if (std::abs(det) < 1e-12f) return {1, 0, 0, 1, -tx, -ty};
  Affine r{d / det, -b / det, -c / det, a / det, 0, 0};
  // The offset is carried back through the inverted matrix: scale 2 with tx 10 gives scale 0.5
  // with tx -5, so screen 30 returns to local 10.
  r.tx = -(r.a * tx + r.c * ty);
  r.ty = -(r.b * tx + r.d * ty);
  return r;
}

WidgetRef::WidgetRef(Widget* w) : widget_(w) {
  if (w) alive_ = w->alive_;
}

// The token dies with its widget, so the stored pointer is never handed out afterwards, even if a
// new widget takes the same address.
Widget* WidgetRef::Get() const { return alive_.expired() ? nullptr : widget_; }

Widget::Widget() : alive_(std::make_shared<bool>(true)) {}
Widget::~Widget() = default;

Widget* Widget::AddChild(std::unique_ptr<Widget> child) {
  child->parent_ = this;
  children_.push_back(std::move(child));
  return children_.back().get();
}

std::unique_ptr<Widget> Widget::DetachChild(Widget* child) {
  for (auto it = children_.begin(); it != children_.end(); ++it) {
    if (it->get() == child) {
      // Ownership moves out before the erase, which then destroys just an empty slot and not the
      // widget.
      std::unique_ptr<Widget> out = std::move(*it);
      children_.erase(it);
      out->parent_ = nullptr;
      return out;
    }
  }
  return nullptr;
}

// The returned owner is dropped at once, which frees the child and its subtree; a widget that
// isn't a direct child is left alone.
void Widget::RemoveChild(Widget* child) { DetachChild(child); }
void Widget::ClearChildren() { children_.clear(); }

int Widget::SiblingIndex() const {
  if (!parent_) return 0;
  const auto& s = parent_->children_;
  for (size_t i = 0; i < s.size(); ++i)
    if (s[i].get() == this) return int(i);
  return 0;
}

void Widget::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& s = parent_->children_;
  int cur = SiblingIndex();
  std::unique_ptr<Widget> me = std::move(s[cur]);
  s.erase(s.begin() + cur);
  // Clamped after the removal, so the largest index is the new end: among 4 siblings, 1 << 30
  // becomes 3.
  index = std::clamp(index, 0, int(s.size()));
  s.insert(s.begin() + index, std::move(me));
}

Widget* Widget::FindByName(const std::string& n) {
  for (auto& c : children_) {
    if (c->name == n) return c.get();
    if (Widget* w = c->FindByName(n)) return w;
  }
  return nullptr;
}

void Widget::SetRect(float x, float y, float w, float h) {
  anchorMin = anchorMax = pivot = {0, 0};
  anchoredPosition = {x, y};
  sizeDelta = {w, h};
}

void Widget::Stretch(float left, float top, float right, float bottom) {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  pivot = {0, 0};
  anchoredPosition = {left, top};
  // With the anchors at the parent's corners the size is the parent's plus this: margins of 10 and
  // 20 in a width of 200 leave 170.
  sizeDelta = {-(left + right), -(top + bottom)};
}

void Widget::SetAnchors(Vec2 min, Vec2 max, Vec2 p) {
  anchorMin = min;
  anchorMax = max;
  pivot = p;
}

bool Widget::HasTag(const std::string& tag) const {
  return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

bool Widget::IsActiveInHierarchy() const {
  for (const Widget* w = this; w; w = w->parent_)
    if (!w->active) return false;
  return true;
}

float Widget::GroupAlpha() const {
  float a = 1;
  for (const Widget* w = this; w; w = w->parent_) a *= w->alpha;
  return a;
}

bool Widget::IsInteractableInHierarchy() const {
  for (const Widget* w = this; w; w = w->parent_)
    if (!w->interactable) return false;
  return true;
}

// Only the root's pointer counts, so the result is null while the tree's root has no canvas.
Canvas* Widget::GetCanvas() const {
  const Widget* w = this;
  while (w->parent_) w = w->parent_;
  return w->canvas_;
}

bool Widget::Handles(PointerKind k) const {
  switch (k) {
    case PointerKind::Down: return bool(onPointerDown);
    case PointerKind::Up: return bool(onPointerUp);
    case PointerKind::Click: return bool(onClick);
    case PointerKind::BeginDrag: return bool(onBeginDrag);
    case PointerKind::Drag: return bool(onDrag);
    case PointerKind::EndDrag: return bool(onEndDrag);
    case PointerKind::Enter: return bool(onPointerEnter);
    case PointerKind::Exit: return bool(onPointerExit);
    case PointerKind::Scroll: return bool(onScroll);
  }
  return false;
}

void Widget::OnPointer(PointerKind k, PointerEventData& e) {
  switch (k) {
    case PointerKind::Down: if (onPointerDown) onPointerDown(e); break;
    case PointerKind::Up: if (onPointerUp) onPointerUp(e); break;
    case PointerKind::Click: if (onClick) onClick(e); break;
    case PointerKind::BeginDrag: if (onBeginDrag) onBeginDrag(e); break;
    case PointerKind::Drag: if (onDrag) onDrag(e); break;
    case PointerKind::EndDrag: if (onEndDrag) onEndDrag(e); break;
    case PointerKind::Enter: if (onPointerEnter) onPointerEnter(e); break;
    case PointerKind::Exit: if (onPointerExit) onPointerExit(e); break;
    case PointerKind::Scroll: if (onScroll) onScroll(e); break;
  }
}

std::array<Vec2, 4> Widget::ScreenCorners() const {
  return {toScreen_.Apply({0, 0}), toScreen_.Apply({rect_.w, 0}),
          toScreen_.Apply({rect_.w, rect_.h}), toScreen_.Apply({0, rect_.h})};
}

// All four corners are compared because rotation or a negative scale can make any of them the
// outermost.
RectF Widget::ScreenRect() const {
  auto k = ScreenCorners();
  float x0 = k[0].x, x1 = k[0].x, y0 = k[0].y, y1 = k[0].y;
  for (const Vec2& p : k) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

bool Widget::ContainsScreenPoint(Vec2 s) const {
  Vec2 l = ScreenToLocal(s);
  // The right and bottom edges are excluded, so a point on the border of two touching widgets hits
  // just one.
  return l.x >= 0 && l.y >= 0 && l.x < rect_.w && l.y < rect_.h;
}

void Widget::ComputeLayout(const Affine& parentToScreen, Vec2 parentSize) {
  if (hasLayoutRect_) {
    rect_ = layoutRect_;
  } else {
    Vec2 amin{anchorMin.x * parentSize.x, anchorMin.y * parentSize.y};
    Vec2 amax{anchorMax.x * parentSize.x, anchorMax.y * parentSize.y};
    // In a parent 400 wide, anchors 0.25 and 0.75 with sizeDelta 20 give 300 - 100 + 20 = 220; a
    // centred pivot sits at 200, so the left edge is at 90.
    Vec2 size{amax.x - amin.x + sizeDelta.x, amax.y - amin.y + sizeDelta.y};
    Vec2 pivotPos{amin.x + (amax.x - amin.x) * pivot.x + anchoredPosition.x,
                  amin.y + (amax.y - amin.y) * pivot.y + anchoredPosition.y};
    rect_ = {pivotPos.x - pivot.x * size.x, pivotPos.y - pivot.y * size.y, size.x, size.y};
  }
  // local -> parent: move to the pivot, rotate and scale about it, then place the pivot.
  const float px = pivot.x * rect_.w, py = pivot.y * rect_.h;
  const float rad = rotation * float(M_PI) / 180.0f;
  const float cs = std::cos(rad), sn = std::sin(rad);
  Affine toPivot{1, 0, 0, 1, -px, -py};
  // Scale acts along the widget's own axes before the rotation. With y down, 90 degrees turns
  // local right into screen down, which is clockwise.
  Affine rs{cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, 0, 0};
  Affine place{1, 0, 0, 1, rect_.x + px, rect_.y + py};
  // Read from right to left: the pivot goes to the origin, is scaled and rotated there, and is
  // then placed in the parent. Another order would swing the widget about the wrong point.
  toScreen_ = parentToScreen * (place * (rs * toPivot));
  // This widget's own size is final here, so a group can divide it up before the loop below lays
  // out the children.
  ArrangeChildren();
  // Children get the unscaled size, since the scale already reaches them through toScreen_.
  for (auto& c : children_) c->ComputeLayout(toScreen_, {rect_.w, rect_.h});
}

void Widget::DrawFill(DrawContext& ctx, platform::Texture* texture, RGBA color) const {
  RGBA c = MultiplyAlpha(color, ctx.alpha);
  if (c.a <= 0) return;
  // Rotated or mirrored widgets fail this test and are drawn from their corners, as a bounding box
  // would lose the turn or the flip.
  if (toScreen_.IsAxisAligned()) {
    RectF r = ScreenRect();
    if (texture) {
      platform::SpriteStyle s;
      s.tint = c;
      ctx.renderer.DrawTexture(*texture, r, s);
    } else {
      ctx.renderer.FillRect(r, c);
    }
    return;
  }
  auto k = ScreenCorners();
  if (texture) {
    ctx.renderer.DrawTextureQuad(texture, k.data(), {0, 0, 1, 1}, c);
  } else {
    ctx.renderer.FillPolygon(k, c);
  }
}

}  // namespace tx::ui
