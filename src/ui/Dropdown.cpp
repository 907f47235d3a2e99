/*
 * Shows the chosen option in a field and opens a scrollable list of buttons to choose another. The
 * list is not a child of the dropdown: Show builds it in the canvas overlay, under a blocker that
 * list_ refers to, and removing the blocker removes it all. Choosing an item calls SetValue, then
 * Hide, which leaves the removal to the canvas because it may run inside a handler of the list
 * itself.
 */
#include "ui/Dropdown.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/TextRenderer.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Theme.h"

namespace tx::ui {

Dropdown::Dropdown() { sizeDelta = {260, 40}; }

Dropdown::~Dropdown() {
  // The list sits in the overlay and its callbacks hold this dropdown's pointer, so it must not
  // outlive the dropdown.
  if (Widget* l = list_.Get())
    if (Widget* p = l->Parent()) p->RemoveChild(l);
}

int Dropdown::Clamp(int i) const {
  // Also needed because std::clamp requires its lower bound not to exceed the upper, which would
  // be -1 here.
  if (options_.empty()) return 0;
  return std::clamp(i, 0, int(options_.size()) - 1);
}

void Dropdown::SetOptions(std::vector<DropdownOption> o) {
  options_ = std::move(o);
  // An index that no longer fits goes back to 0 without calling onValueChanged.
  if (value_ < 0 || value_ >= int(options_.size())) value_ = 0;
  // The open list's items were built from the old options, so it is closed.
  if (IsOpen()) Hide();
}

void Dropdown::AddOptions(const std::vector<DropdownOption>& o) {
  options_.insert(options_.end(), o.begin(), o.end());
}

void Dropdown::ClearOptions() {
  options_.clear();
  value_ = 0;
  if (IsOpen()) Hide();
}

void Dropdown::SetValue(int i) {
  // Clamped before the comparison: with three options and the last one chosen, asking for 7
  // changes nothing and notifies nobody.
  i = Clamp(i);
  if (i == value_) return;
  // Stored before the callback, which may read the value back.
  value_ = i;
  if (onValueChanged) onValueChanged(i);
}

void Dropdown::SetValueWithoutNotify(int i) { value_ = Clamp(i); }

void Dropdown::Show() {
  Canvas* canvas = GetCanvas();
  if (!canvas || IsOpen() || options_.empty()) return;
  // A see-through blocker over the whole screen: a click outside the list closes it.
  auto* blocker = canvas->Overlay().Add<Widget>();
  blocker->name = "dropdown-blocker";
  blocker->Stretch();
  blocker->onClick = [this](PointerEventData&) { Hide(); };
  list_ = WidgetRef(blocker);

  float s = canvas->uiScale > 0 ? canvas->uiScale : 1;
  // This rectangle is in screen pixels while the overlay is laid out in interface units, hence the
  // divisions by s below.
  platform::RectF r = ScreenRect();
  // A list opened from a scaled panel takes the panel's scale, so that it matches its field.
  float k = ToScreen().a / s > 0 ? ToScreen().a / s : 1;
  int shown = std::min<int>(int(options_.size()), std::max(1, maxVisibleItems));
  float h = shown * itemHeight;
  float x = r.x / s, y = (r.y + r.h) / s;
  if (y + h * k > canvas->Size().y) y = r.y / s - h * k;  // open upwards near the bottom of the screen
  auto* panel = blocker->Add<Image>();
  panel->name = "dropdown-list";
  panel->color = theme::kPanel;
  // The width is divided by k because the panel is scaled by k: a 390-pixel field at s 1 and k 1.5
  // gives 260 units, drawn 390 wide.
  panel->SetRect(x, y, r.w / s / k, h);
  panel->scale = {k, k};
  panel->clipChildren = true;
  auto* content = panel->Add<Widget>();
  content->raycastTarget = false;
  content->SetRect(0, 0, r.w / s / k, float(options_.size()) * itemHeight);
  // Brings the chosen item towards the middle within the scroll range: item 10 of 20, each 40
  // high, in a 200-high list gives 400 - 100 = 300, below the limit of 600.
  scroll_ = std::clamp(float(value_) * itemHeight - h / 2, 0.0f,
                       std::max(0.0f, content->sizeDelta.y - h));
  content->anchoredPosition.y = -scroll_;
  // Content and h are captured by value, being locals of Show; content is the panel's child and so
  // lasts as long as this handler's owner. A positive scroll moves one item per unit towards the
  // start.
  panel->onScroll = [this, content, h](PointerEventData& e) {
    float maxScroll = std::max(0.0f, content->sizeDelta.y - h);
    scroll_ = std::clamp(scroll_ - e.scroll * itemHeight, 0.0f, maxScroll);
    content->anchoredPosition.y = -scroll_;
  };
  for (int i = 0; i < int(options_.size()); ++i) {
    auto* item = content->Add<Button>();
    item->name = "item" + std::to_string(i);
    item->SetRect(0, float(i) * itemHeight, r.w / s / k, itemHeight);
    item->baseColor = i == value_ ? theme::kPanelLight : theme::kPanel;
    item->outline = false;
    float textLeft = 10;
    if (!options_[i].picture.empty()) {
      auto* pic = item->Add<Image>(options_[i].picture);
      // Keeps the picture out of the hits, so the item button under it is the topmost widget.
      pic->raycastTarget = false;
      pic->preserveAspect = true;
      pic->SetRect(6, 4, itemHeight - 8, itemHeight - 8);
      textLeft = itemHeight + 4;
    }
    // SetText centres and shadows a new label, so the list's own style has to be set after it.
    Label* l = item->SetText(options_[i].text, fontSize);
    l->align = platform::TextAlign::Left;
    l->wrap = false;
    l->shadow = false;
    l->Stretch(textLeft, 0, 6, 0);
    // The index is copied for each item. If onValueChanged already closed the list, the second
    // Hide finds an empty reference and returns.
    item->AddListener([this, i]() {
      SetValue(i);
      Hide();
    });
  }
}

void Dropdown::Hide() {
  Widget* l = list_.Get();
  // Emptied at once, although the widgets stay until the canvas flushes them, so the dropdown can
  // let go of this list before it is removed.
  list_ = WidgetRef();
  if (!l) return;
  if (Canvas* c = GetCanvas()) c->DestroyLater(l);
  else if (Widget* p = l->Parent()) p->RemoveChild(l);
}

void Dropdown::Update(UpdateContext& ctx) {
  // Esc closes an open list without a choice, as a click beside it does; the key is the list's
  // then, not also the panel's under it.
  if (IsOpen() && ctx.input.TakeKeyDown(SDLK_ESCAPE)) Hide();
}

bool Dropdown::Handles(PointerKind k) const {
  // Claims Down as well, so that a press belongs to the dropdown and not to a parent that handles
  // it.
  return k == PointerKind::Click || k == PointerKind::Down || Widget::Handles(k);
}

void Dropdown::OnPointer(PointerKind k, PointerEventData& e) {
  if (k == PointerKind::Click) {
    if (IsOpen()) Hide();
    else Show();
  }
  Widget::OnPointer(k, e);
}

void Dropdown::Draw(DrawContext& ctx) {
  platform::RectF r = ScreenRect();
  float s = ToScreen().a;
  float a = ctx.alpha * (IsInteractableInHierarchy() ? 1.0f : 0.5f);
  ctx.renderer.FillRect(r, MultiplyAlpha(IsHovered() ? theme::kPanelLight : theme::kField, a));
  ctx.renderer.DrawRectOutline(r, std::max(1.0f, 2 * s), MultiplyAlpha(theme::kGold, a));
  float left = r.x + 10 * s;
  if (!options_.empty()) {
    const DropdownOption& o = options_[value_];
    if (!o.picture.empty()) {
      float ph = r.h - 8 * s;
      if (platform::Texture* t = ctx.renderer.LoadTexture(o.picture)) {
        // The smaller ratio fits the picture in a square of side ph without distortion: 64×32 in a
        // square of 32 is drawn 32×16 and centred.
        float k = std::min(ph / float(t->Width()), ph / float(t->Height()));
        platform::SpriteStyle st;
        st.tint = {1, 1, 1, a};
        ctx.renderer.DrawTexture(*t, {left - 4 * s + (ph - t->Width() * k) / 2,
                                      r.y + 4 * s + (ph - t->Height() * k) / 2,
                                      t->Width() * k, t->Height() * k}, st);
      }
      // Moves on even if the picture failed to load, so the text keeps its place.
      left += ph + 2 * s;
    }
    int px = int(std::lround(fontSize * s));
    platform::LineMetrics m = ctx.text.Metrics(px);
    float ty = r.y + (r.h - float(m.ascent - m.descent)) / 2;
    // Leaves a square at the right for the arrow: in a 260×40 field the text is cut at 220 and the
    // arrow is centred at 240.
    ctx.canvas.PushClip(ctx.renderer, {r.x, r.y, r.w - r.h, r.h});
    ctx.text.DrawPlain(o.text, {left, std::floor(ty)}, px, MultiplyAlpha(theme::kText, a));
    ctx.canvas.PopClip(ctx.renderer);
  }
  // The arrow points down while closed and up while open.
  float cx = r.x + r.w - r.h / 2, cy = r.y + r.h / 2, k = r.h * 0.16f;
  Vec2 tri[3];
  if (IsOpen()) {
    tri[0] = {cx - k, cy + k * 0.6f}, tri[1] = {cx + k, cy + k * 0.6f}, tri[2] = {cx, cy - k * 0.6f};
  } else {
    tri[0] = {cx - k, cy - k * 0.6f}, tri[1] = {cx + k, cy - k * 0.6f}, tri[2] = {cx, cy + k * 0.6f};
  }
  ctx.renderer.FillPolygon(tri, MultiplyAlpha(theme::kGold, a));
}

}  // namespace tx::ui
