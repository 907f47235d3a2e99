// Rich text as the game writes it: <size=N> (also <size=N%>, <size=+N>), <b>, <color=#RRGGBB>,
// <color=#RRGGBBAA> and named colours, <sprite="资源图标精灵图集" index=N> icons, <link="类型_名称">
// spans the player can click, line breaks, and wrapping to a width. Unknown tags stay as text.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/types.h"
#include "platform/Renderer.h"

namespace tx::platform {

class TextRenderer;

enum class TextAlign { Left, Center, Right };

struct RichTextOptions {
  float fontSize = 24;
  RGBA color{1, 1, 1, 1};
  bool bold = false;
  float wrapWidth = 0;  // 0: no wrapping, only explicit line breaks
  TextAlign align = TextAlign::Left;
  float lineSpacing = 1.0f;
  // Pixels per unit of the sizes written in <size=N> and <size=+N> (the interface scale), so
  // that a text keeps its proportions at every scale.
  float sizeScale = 1.0f;
};

// One character or icon with its style, as the parser yields it.
struct RichElement {
  enum class Kind { Char, Icon, LineBreak };
  Kind kind = Kind::Char;
  uint32_t codePoint = 0;
  std::string sprite;  // icon sheet name under images/ui/
  int iconIndex = 0;
  int size = 24;
  bool bold = false;
  RGBA color{1, 1, 1, 1};
  int link = -1;  // index into the link ids, −1 outside links
};

struct RichParseResult {
  std::vector<RichElement> elements;
  std::vector<std::string> linkIds;
};

RichParseResult ParseRichText(std::string_view text, const RichTextOptions& options);
// "#RRGGBB", "#RRGGBBAA", "#RGB" or a colour name ("red", "white", …).
std::optional<RGBA> ParseRichColor(std::string_view value);

struct PlacedGlyph {
  RichElement element;
  float x = 0;         // pen position
  float baseline = 0;  // from the top of the layout
  float width = 0;
  float height = 0;
};

struct RichLink {
  std::string id;
  std::vector<RectF> rects;  // one per line the link spans, in layout coordinates
};

struct RichTextLayout {
  std::vector<PlacedGlyph> glyphs;
  std::vector<RichLink> links;
  float width = 0;
  float height = 0;
  int lineCount = 0;
  // The link under a point given relative to the layout's top-left corner; empty when none.
  std::string LinkAt(Vec2 point) const;
};

RichTextLayout LayoutRichText(TextRenderer& text, std::string_view richText,
                              const RichTextOptions& options);
// Draws a laid-out text with its top-left corner at `origin`.
void DrawRichText(TextRenderer& text, const RichTextLayout& layout, Vec2 origin, float alpha = 1);

}  // namespace tx::platform
