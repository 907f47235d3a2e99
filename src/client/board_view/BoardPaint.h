// What the board's views draw with in one frame: the renderer and text, the board camera, and
// the two scales the pictures on the board follow (units and their badges grow and shrink with
// the board; city flags change size only a little, as the camera's flag scale says), plus a few
// drawing helpers in window pixels.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/types.h"
#include "platform/Camera.h"
#include "platform/Renderer.h"

namespace tx::platform {
class TextRenderer;
class Texture;
}  // namespace tx::platform

namespace tx::client {

// Texts on the board, each drawn once with its dark outline into a picture of its own and then
// copied (hundreds of short texts a frame would otherwise cost five glyph copies each). Texts not
// drawn for a while are dropped.
class BoardTextCache {
 public:
  ~BoardTextCache();
  // The white text with its outline; tint it when drawing. Null when it cannot be made.
  platform::Texture* Get(platform::Renderer& renderer, platform::TextRenderer& text,
                         std::string_view s, int pixelSize, bool bold);
  // Called once a frame: forgets the texts unused for a few seconds.
  void EndFrame();
  size_t Size() const { return entries_.size(); }
  void Clear() { entries_.clear(); }

 private:
  struct Entry {
    std::unique_ptr<platform::Texture> texture;
    long lastUse = 0;
  };
  std::unordered_map<std::string, Entry> entries_;
  long frame_ = 0;
};

struct BoardPaint {
  platform::Renderer& renderer;
  platform::TextRenderer& text;
  const platform::Camera& camera;
  float uiScale = 1;
  // Window pixels per picture pixel of a unit's badges and bars.
  float decorScale = 1;
  // Window pixels per interface unit of a city's flag.
  float flagScale = 1;
  BoardTextCache* texts = nullptr;  // null: texts are drawn glyph by glyph

  Vec2 ToScreen(Vec3 world) const { return camera.WorldToScreen({world.x, world.y}); }
  platform::Texture* Picture(const std::string& path) const;
  // The picture over the rectangle, tinted; a missing picture is a flat rectangle of `missing`.
  void Image(const std::string& path, platform::RectF rect, RGBA tint = {1, 1, 1, 1},
             RGBA missing = {0, 0, 0, 0}) const;
  // A bar: its background, and its fill from the left to `fill` (0..1).
  void Bar(platform::RectF rect, float fill, const std::string& fillPicture, RGBA tint = {1, 1, 1, 1}) const;
  // One line of plain text centred on a point, with a dark outline so it reads on any ground.
  void TextCentered(std::string_view text, Vec2 center, float pixelSize, RGBA color,
                    bool bold = false, float alpha = 1) const;
  // The same with its left edge at x.
  void TextLeft(std::string_view text, Vec2 leftMiddle, float pixelSize, RGBA color,
                bool bold = false, float alpha = 1) const;
  Vec2 Measure(std::string_view text, float pixelSize, bool bold = false) const;
};

// The part of a picture that is not transparent, in its pixels (the whole picture when it
// cannot be read). Drawing only that part spares blending the empty margins of a sprite.
platform::RectF OpaqueBounds(const std::string& resourcePath, int width, int height);

// Font sizes on the board are whole pixels, and a little coarser still, so that a zoom glide
// does not make a new glyph picture every frame.
int BoardFontSize(float pixels);

}  // namespace tx::client
