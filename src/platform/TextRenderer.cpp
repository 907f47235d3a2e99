/*
 * Turns code points into tinted textures through caches that feed one another. A glyph request
 * picks a face by coverage, takes that face's font at the wanted size and weight, renders it once
 * in white and stores the result. Measuring and drawing both go through this path, so measuring a
 * text already fills the cache for drawing it. Fonts are available only once Open has set the
 * faces.
 */
#include "platform/TextRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "core/files.h"
#include "core/log.h"
#include "platform/Renderer.h"
#include "platform/Utf8.h"

namespace tx::platform {

FontFace DefaultPrimaryFace() { return {"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 2}; }
FontFace DefaultFallbackFace() { return {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", 0}; }

TextRenderer::TextRenderer(Renderer& renderer) : renderer_(renderer) {}

TextRenderer::~TextRenderer() {
  // The glyph textures belong to renderer_, so this object has to be destroyed while the SDL
  // renderer still exists.
  glyphs_.clear();
  for (auto& [k, f] : fonts_)
    if (f) TTF_CloseFont(f);
}

bool TextRenderer::Open(const FontFace& primary, const FontFace& fallback) {
  if (!TTF_WasInit() && TTF_Init() != 0) {
    Log::Error(std::string("字体库无法初始化：") + TTF_GetError());
    return false;
  }
  faces_[0] = primary;
  faces_[1] = fallback;
  // Set before the probe below, because Font returns null while opened_ is false.
  opened_ = true;
  if (!Font(0, 16, false)) {
    Log::Error("无法打开字体：" + primary.path);
    opened_ = false;
    return false;
  }
  if (!Font(1, 16, false)) Log::Warning("无法打开后备字体：" + fallback.path);
  return true;
}

TTF_Font* TextRenderer::Font(int face, int size, bool bold) {
  if (!opened_ || face < 0 || face > 1) return nullptr;
  size = std::clamp(size, 1, 512);
  auto key = std::make_tuple(face, size, bold);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second;
  TTF_Font* f = nullptr;
  if (!faces_[face].path.empty() && Files::Exists(faces_[face].path))
    f = TTF_OpenFontIndex(faces_[face].path.c_str(), size, faces_[face].index);
  if (f) {
    TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    if (bold) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
  }
  // A failed open is stored as null too, so a missing font file is not looked up again for every
  // glyph.
  fonts_[key] = f;
  return f;
}

int TextRenderer::FaceFor(uint32_t cp) {
  auto it = faceOf_.find(cp);
  if (it != faceOf_.end()) return it->second;
  // Coverage is tested at one fixed size since it does not depend on size. The answer −1 is cached
  // like the others.
  int face = -1;
  if (cp == '\n' || cp == '\t') {
    face = 0;
  } else {
    for (int f = 0; f < 2 && face < 0; ++f)
      if (TTF_Font* font = Font(f, 16, false); font && TTF_GlyphIsProvided32(font, cp)) face = f;
  }
  faceOf_[cp] = face;
  return face;
}

const Glyph& TextRenderer::GetGlyph(uint32_t cp, int size, bool bold) {
  size = std::clamp(size, 1, 512);
  // The fields cannot overlap: a code point needs 21 bits, and the clamped size (at most 512) ends
  // below bit 40. Bold 'A' at size 24 gives 0x10018000041.
  uint64_t key = uint64_t(cp) | (uint64_t(size) << 24) | (uint64_t(bold) << 40);
  auto it = glyphs_.find(key);
  if (it != glyphs_.end()) return it->second;
  Glyph g;
  int face = FaceFor(cp);
  g.face = face;
  // A character neither face has is drawn as the primary face's missing-glyph box, so the gap
  // is visible rather than silently dropped.
  TTF_Font* font = Font(face < 0 ? 0 : face, size, bold);
  if (font) {
    g.ascent = TTF_FontAscent(font);
    int minx, maxx, miny, maxy, adv;
    if (TTF_GlyphMetrics32(font, cp, &minx, &maxx, &miny, &maxy, &adv) == 0) g.advance = adv;
    if (cp == '\t') g.advance = size * 2;
    // Blanks, including the full-width space 0x3000, keep their advance but get no texture, which
    // DrawGlyph skips.
    if (cp != ' ' && cp != '\t' && cp != 0x3000) {
      if (SDL_Surface* s = TTF_RenderGlyph32_Blended(font, cp, SDL_Color{255, 255, 255, 255})) {
        g.texture = Texture::FromSurface(renderer_.Sdl(), s);
        SDL_FreeSurface(s);
      }
    }
  }
  // References to unordered_map elements survive later insertions, so a caller may hold this one
  // while fetching more glyphs.
  return glyphs_.emplace(key, std::move(g)).first->second;
}

LineMetrics TextRenderer::Metrics(int size) {
  LineMetrics m;
  if (TTF_Font* f = Font(0, size, false)) {
    m.ascent = TTF_FontAscent(f);
    m.descent = TTF_FontDescent(f);
    m.lineSkip = TTF_FontLineSkip(f);
  } else {
    // Without a font the pixel size stands in for ascent and line height, so lines still take up
    // room.
    m.ascent = size;
    m.lineSkip = size;
  }
  return m;
}

Vec2 TextRenderer::MeasurePlain(std::string_view text, int size, bool bold) {
  float w = 0;
  for (uint32_t cp : DecodeUtf8(text)) w += float(GetGlyph(cp, size, bold).advance);
  return {w, float(Metrics(size).lineSkip)};
}

void TextRenderer::DrawGlyph(const Glyph& g, float penX, float baseline, RGBA color) {
  if (!g.texture) return;
  SpriteStyle style;
  style.tint = color;
  // Whole-pixel positions keep the glyph from being smeared by linear filtering. With penX 10.6,
  // baseline 30.4 and ascent 20 the picture lands at (11, 10).
  renderer_.DrawTexture(*g.texture,
                        {std::round(penX), std::round(baseline) - float(g.ascent),
                         float(g.texture->Width()), float(g.texture->Height())},
                        style);
}

void TextRenderer::DrawPlain(std::string_view text, Vec2 topLeft, int size, RGBA color, bool bold) {
  float baseline = topLeft.y + float(Metrics(size).ascent);
  float pen = topLeft.x;
  for (uint32_t cp : DecodeUtf8(text)) {
    const Glyph& g = GetGlyph(cp, size, bold);
    DrawGlyph(g, pen, baseline, color);
    pen += float(g.advance);
  }
}

}  // namespace tx::platform
