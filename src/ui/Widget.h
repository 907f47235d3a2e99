// The retained widget tree: every widget has a rect transform (anchors, pivot, position, size,
// scale, rotation) inside its parent, a sibling order (later siblings are drawn on top), group
// alpha, tags, a tooltip, and pointer handlers (down, up, click, begin drag, drag, end drag,
// enter, exit, scroll) that the canvas calls. Coordinates are interface units with y down;
// the canvas maps them to screen pixels through the interface scale.
#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/types.h"
#include "platform/Renderer.h"

namespace tx::platform {
class Input;
class TextRenderer;
}  // namespace tx::platform

namespace tx::ui {

class Canvas;
class Widget;

struct PointerEventData {
  Vec2 position;       // screen pixels
  Vec2 delta;          // movement since the last event, screen pixels
  Vec2 pressPosition;  // where the press began
  float scroll = 0;
  bool dragging = false;
};

struct UpdateContext {
  platform::Input& input;
  platform::TextRenderer& text;
  Canvas& canvas;
  float deltaTime = 0;
};

struct DrawContext {
  platform::Renderer& renderer;
  platform::TextRenderer& text;
  Canvas& canvas;
  float alpha = 1;  // the group alpha of everything above, times the widget's own
};

// A 2D affine map: x' = a·x + c·y + tx, y' = b·x + d·y + ty.
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Affine operator*(const Affine& o) const;  // this after o
  Affine Inverse() const;
  bool IsAxisAligned() const { return b == 0 && c == 0 && a > 0 && d > 0; }
};

// A handle that knows when its widget is gone.
class WidgetRef {
 public:
  WidgetRef() = default;
  explicit WidgetRef(Widget* w);
  Widget* Get() const;
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Widget* w) const { return Get() == w; }

 private:
  Widget* widget_ = nullptr;
  std::weak_ptr<bool> alive_;
};

class Widget {
 public:
  Widget();
  virtual ~Widget();
  Widget(const Widget&) = delete;
  Widget& operator=(const Widget&) = delete;

  // ---- tree ----
  template <class T, class... Args>
  T* Add(Args&&... args) {
    auto w = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = w.get();
    AddChild(std::move(w));
    return raw;
  }
  Widget* AddChild(std::unique_ptr<Widget> child);
  // Removes and frees the child (a widget must not remove itself while handling an event of its
  // own; use Canvas::DestroyLater for that).
  void RemoveChild(Widget* child);
  std::unique_ptr<Widget> DetachChild(Widget* child);
  void ClearChildren();
  Widget* Parent() const { return parent_; }
  const std::vector<std::unique_ptr<Widget>>& Children() const { return children_; }
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  // The first descendant (depth first) with the name, or null.
  Widget* FindByName(const std::string& name);

  // ---- rect transform (interface units, y down; anchors and pivot 0..1 of the parent) ----
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{0, 0};
  Vec2 sizeDelta{100, 100};
  Vec2 scale{1, 1};
  float rotation = 0;  // degrees, clockwise on screen, about the pivot

  // Anchors and pivot at the top-left corner, then position and size: a fixed rectangle.
  void SetRect(float x, float y, float w, float h);
  // Fills the parent, inset by the margins.
  void Stretch(float left = 0, float top = 0, float right = 0, float bottom = 0);
  void SetAnchors(Vec2 min, Vec2 max, Vec2 pivotPoint);

  // The rectangle in the parent's local units, as the last layout placed it.
  platform::RectF LocalRect() const { return rect_; }
  Vec2 Size() const { return {rect_.w, rect_.h}; }
  // Local (0..width, 0..height from the top-left corner) to screen pixels, and back.
  const Affine& ToScreen() const { return toScreen_; }
  Vec2 LocalToScreen(Vec2 local) const { return toScreen_.Apply(local); }
  Vec2 ScreenToLocal(Vec2 screen) const { return toScreen_.Inverse().Apply(screen); }
  // The four screen corners: top-left, top-right, bottom-right, bottom-left.
  std::array<Vec2, 4> ScreenCorners() const;
  // The screen bounding box of the corners.
  platform::RectF ScreenRect() const;
  bool ContainsScreenPoint(Vec2 screen) const;

  // ---- state ----
  std::string name;
  bool active = true;
  bool raycastTarget = true;   // the pointer can hit this widget
  bool blocksRaycasts = true;  // false: this widget and its children let the pointer through
  bool interactable = true;
  float alpha = 1;  // group alpha: multiplies this widget and all its children
  bool ignoreLayout = false;
  bool clipChildren = false;  // children are drawn and hit only inside this rectangle
  std::vector<std::string> tags;
  std::string tooltip;

  bool HasTag(const std::string& tag) const;
  bool IsActiveInHierarchy() const;
  float GroupAlpha() const;  // this alpha times every parent's
  bool IsInteractableInHierarchy() const;
  Canvas* GetCanvas() const;
  // Expires when the widget is freed (tweens link to it).
  std::weak_ptr<const void> AliveToken() const { return alive_; }

  // ---- pointer handlers (set any; the canvas sends each event to the topmost widget under the
  // pointer that handles it, going up the parents) ----
  std::function<void(PointerEventData&)> onPointerDown, onPointerUp, onClick, onBeginDrag, onDrag,
      onEndDrag, onPointerEnter, onPointerExit, onScroll;

  enum class PointerKind { Down, Up, Click, BeginDrag, Drag, EndDrag, Enter, Exit, Scroll };
  // Whether this widget takes that kind of event (its handler or its own behaviour).
  virtual bool Handles(PointerKind kind) const;
  virtual void OnPointer(PointerKind kind, PointerEventData& e);
  // Keyboard focus (text fields).
  virtual bool AcceptsFocus() const { return false; }
  virtual void OnFocus(bool focused) {}
  bool IsHovered() const { return hovered_; }
  bool IsPressed() const { return pressed_; }

  // ---- per frame ----
  virtual void Update(UpdateContext& ctx) {}
  // Draws the widget itself (children are drawn by the canvas after it).
  virtual void Draw(DrawContext& ctx) {}
  // A widget that draws itself and its children in one go (a cached picture) returns true; the
  // canvas then leaves its children alone.
  virtual bool DrawSubtree(DrawContext& ctx) { return false; }
  // Layout groups place their children here before the children's rectangles are computed.
  virtual void ArrangeChildren() {}
  // The size a layout group gives the widget when it does not stretch it.
  virtual Vec2 PreferredSize() const { return sizeDelta; }

  // Placed by a layout group (overrides the anchors until the next arrangement).
  void SetLayoutRect(platform::RectF r) {
    layoutRect_ = r;
    hasLayoutRect_ = true;
  }

 protected:
  // Helpers for drawing: a picture or a flat colour over the whole widget, obeying rotation.
  void DrawFill(DrawContext& ctx, platform::Texture* texture, RGBA color) const;

 private:
  friend class Canvas;
  void ComputeLayout(const Affine& parentToScreen, Vec2 parentSize);

  Widget* parent_ = nullptr;
  std::vector<std::unique_ptr<Widget>> children_;
  Canvas* canvas_ = nullptr;  // set on the roots; children ask their parents
  platform::RectF rect_{};
  platform::RectF layoutRect_{};
  bool hasLayoutRect_ = false;
  Affine toScreen_;
  bool hovered_ = false;
  bool pressed_ = false;
  std::shared_ptr<bool> alive_;
  friend class WidgetRef;
};

RGBA MultiplyAlpha(RGBA c, float alpha);

}  // namespace tx::ui
