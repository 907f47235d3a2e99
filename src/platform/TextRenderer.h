// The game's font and its glyph cache: Noto Sans CJK SC (the Simplified Chinese face of the
// collection), WenQuanYi Micro Hei for characters the first lacks; glyph pictures are made once
// per character, size and weight, and drawn tinted.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>

#include "core/types.h"
#include "platform/Texture.h"

typedef struct _TTF_Font TTF_Font;

namespace tx::platform {

class Renderer;

struct FontFace {
  std::string path;
  int index = 0;
};

// The Simplified Chinese face of Noto Sans CJK (face 0 of the collection is the Japanese one).
FontFace DefaultPrimaryFace();
FontFace DefaultFallbackFace();

struct Glyph {
  std::unique_ptr<Texture> texture;  // white on transparent; null for blanks
  int advance = 0;
  int ascent = 0;  // of the face the glyph comes from, to place the picture on the baseline
  int face = -1;   // 0 primary, 1 fallback, -1 neither has it
};

struct LineMetrics {
  int ascent = 0;
  int descent = 0;  // negative, below the baseline
  int lineSkip = 0;
};

class TextRenderer {
 public:
  explicit TextRenderer(Renderer& renderer);
  ~TextRenderer();
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;

  // Opens the two faces; false (with a log line) when the primary one cannot be opened.
  bool Open(const FontFace& primary = DefaultPrimaryFace(),
            const FontFace& fallback = DefaultFallbackFace());
  bool IsOpen() const { return opened_; }

  // 0 when the primary face draws the character, 1 when only the fallback does, −1 when neither.
  int FaceFor(uint32_t codePoint);
  bool HasGlyph(uint32_t codePoint) { return FaceFor(codePoint) >= 0; }

  const Glyph& GetGlyph(uint32_t codePoint, int pixelSize, bool bold);
  LineMetrics Metrics(int pixelSize);
  // Width and height of a plain one-line text.
  Vec2 MeasurePlain(std::string_view text, int pixelSize, bool bold = false);
  // A plain one-line text with its top-left corner at `topLeft`.
  void DrawPlain(std::string_view text, Vec2 topLeft, int pixelSize, RGBA color, bool bold = false);
  // Draws one cached glyph with its pen position on the baseline.
  void DrawGlyph(const Glyph& glyph, float penX, float baseline, RGBA color);

  Renderer& GetRenderer() { return renderer_; }
  size_t CachedGlyphCount() const { return glyphs_.size(); }

 private:
  TTF_Font* Font(int face, int pixelSize, bool bold);

  Renderer& renderer_;
  FontFace faces_[2];
  bool opened_ = false;
  std::map<std::tuple<int, int, bool>, TTF_Font*> fonts_;
  std::unordered_map<uint64_t, Glyph> glyphs_;
  std::unordered_map<uint32_t, int> faceOf_;
};

}  // namespace tx::platform
