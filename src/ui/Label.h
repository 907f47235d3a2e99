// Rich text in a rectangle: size, bold, colour, icon and link tags, wrapping to the width,
// horizontal and vertical alignment, an optional shadow; links can be clicked.
#pragma once
#include <functional>
#include <string>

#include "platform/RichText.h"
#include "ui/Widget.h"

namespace tx::ui {

enum class VerticalAlign { Top, Middle, Bottom };

class Label : public Widget {
 public:
  Label();
  explicit Label(std::string text);

  std::string text;
  float fontSize = 24;
  RGBA color{1, 1, 1, 1};
  bool bold = false;
  platform::TextAlign align = platform::TextAlign::Left;
  VerticalAlign verticalAlign = VerticalAlign::Top;
  bool wrap = true;
  float lineSpacing = 1.0f;
  bool shadow = false;
  RGBA shadowColor{0, 0, 0, 0.6f};
  // Called with the link id ("类型_名称") when the player clicks a <link> span.
  std::function<void(const std::string&)> onLinkClick;

  bool Handles(PointerKind kind) const override;
  void OnPointer(PointerKind kind, PointerEventData& e) override;
  void Update(UpdateContext& ctx) override;
  void Draw(DrawContext& ctx) override;
  Vec2 PreferredSize() const override;

  // The laid-out text in screen pixels for the current size and scale.
  const platform::RichTextLayout& GetLayout(platform::TextRenderer& text);
  // The link id under a screen point; empty when none.
  std::string LinkAtScreen(Vec2 screen) const;

 private:
  Vec2 TextOrigin() const;
  float PixelScale() const;

  platform::RichTextLayout layout_;
  bool laidOut_ = false;
  std::string cacheText_;
  float cacheSize_ = -1, cacheWrap_ = -1, cacheWidth_ = -1, cacheSpacing_ = -1;
  bool cacheBold_ = false;
  RGBA cacheColor_{};
  platform::TextAlign cacheAlign_ = platform::TextAlign::Left;
};

}  // namespace tx::ui
