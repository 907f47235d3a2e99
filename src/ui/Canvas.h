// The root of a screen's widgets: lays the tree out at the interface scale, draws it (an overlay
// layer for pop-up lists and tooltips on top), casts the pointer into it, and turns the player's
// pointer into widget events: enter / exit, down / up / click, begin drag / drag / end drag,
// scroll, keyboard focus for text fields, and tooltips after a short hover.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/Input.h"
#include "platform/Screen.h"
#include "ui/Widget.h"

namespace tx::ui {

struct RaycastHit {
  Widget* widget = nullptr;
  std::vector<std::string> tags;
};

class Canvas {
 public:
  Canvas();
  ~Canvas();

  Widget& Root() { return *root_; }
  // Drawn over the root and hit first (dropdown lists, pop-ups).
  Widget& Overlay() { return *overlay_; }

  float uiScale = 1.0f;
  float tooltipDelay = 0.5f;
  float dragThreshold = 6.0f;  // screen pixels a press must move before it becomes a drag

  void SetScreenSize(int width, int height);
  Vec2 ScreenSize() const { return screen_; }
  // The canvas size in interface units (the screen divided by the interface scale).
  Vec2 Size() const;
  void Layout();

  // Every widget under the screen point that the pointer can hit, topmost first, with its tags.
  std::vector<RaycastHit> Raycast(Vec2 screen) const;

  // One frame: layout, pointer events, the widgets' own updates. Sets ctx.pointerTaken when the
  // pointer is over a widget or a press that began on one is still held.
  void Frame(platform::FrameContext& ctx);
  void Update(platform::Input& input, platform::TextRenderer& text, float deltaTime);
  void Draw(platform::Renderer& renderer, platform::TextRenderer& text);

  bool PointerOverUI() const { return overUI_; }
  bool PointerTaken() const { return overUI_ || pressOwned_; }

  void SetFocus(Widget* w);
  Widget* Focused() const { return focus_.Get(); }
  // Frees the widget after this frame's events (safe from inside its own handlers).
  void DestroyLater(Widget* w);
  // The tooltip text being shown; empty when none.
  const std::string& ShownTooltip() const { return shownTooltip_; }

  // Draws the children of the widget as the canvas would (for widgets that draw their subtree).
  void DrawChildren(Widget& w, DrawContext& ctx);

  // Clip rectangles while drawing (widgets that clip their children push one).
  void PushClip(platform::Renderer& r, platform::RectF rect);
  void PopClip(platform::Renderer& r);

 private:
  void ProcessPointer(platform::Input& input, float dt);
  void UpdateTree(Widget& w, UpdateContext& ctx);
  void DrawTree(Widget& w, DrawContext& ctx);
  void CollectHits(const Widget& w, Vec2 screen, std::vector<RaycastHit>& out) const;
  void DrawTooltip(platform::Renderer& r, platform::TextRenderer& text);
  void FlushDestroyed();

  std::unique_ptr<Widget> root_, overlay_;
  Vec2 screen_{1920, 1080};
  std::vector<WidgetRef> hoverChain_;
  WidgetRef pressTarget_, dragTarget_, focus_, tooltipOwner_;
  Vec2 pressPosition_, lastPointer_;
  bool pressActive_ = false, dragging_ = false, overUI_ = false, pressOwned_ = false;
  float hoverTime_ = 0;
  std::string shownTooltip_;
  Vec2 tooltipAt_;
  std::vector<WidgetRef> toDestroy_;
  std::vector<platform::RectF> clips_;
};

}  // namespace tx::ui
