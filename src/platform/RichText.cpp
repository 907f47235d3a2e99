/*
 * Turns text with inline tags into positioned glyphs and draws them. ParseRichText walks the tags
 * and stamps each character, icon or line break with the size, weight, colour and link in force at
 * that point. LayoutRichText parses, groups these elements into words, fills lines up to the wrap
 * width, then sets baselines, alignment and link rectangles. Positions in a layout are relative to
 * its own top-left corner; DrawRichText adds the origin, so one layout can be drawn at several
 * places or opacities without parsing again.
 */
#include "platform/RichText.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/TextRenderer.h"
#include "platform/Utf8.h"

namespace tx::platform {

namespace {

std::string Lower(std::string_view s) {
  std::string out(s);
  // The cast matters because tolower is undefined for negative values, and the bytes of UTF-8 text
  // can be negative as plain char.
  for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

std::string_view Unquote(std::string_view s) {
  s = Trim(s);
  // Only a matching pair is removed: "red" in quotes loses both, while a lone quote or two
  // different ones stay. The length test keeps a single quote character from counting as its own
  // partner.
  if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front())
    return s.substr(1, s.size() - 2);
  return s;
}

// Attributes of a tag body after its name: key=value pairs, values quoted or bare.
struct TagAttributes {
  std::string first;  // the value right after the tag name ("<sprite=3>", "<link="a">")
  std::vector<std::pair<std::string, std::string>> named;
  // The first of several equal keys wins. Keys were stored in lower case, so ask for them in lower
  // case.
  std::optional<std::string> Get(const std::string& key) const {
    for (auto& [k, v] : named)
      if (k == key) return v;
    return std::nullopt;
  }
};

// Reads the part of a tag after its name, for example `=3 name="a b"`: a leading '=' fills `first`
// with 3, then the loop collects name → a b. A quoted value may hold spaces, a bare one ends at
// the first space, and a key without '=' gets an empty value.
TagAttributes ParseAttributes(std::string_view rest) {
  TagAttributes a;
  size_t i = 0;
  auto readValue = [&]() {
    while (i < rest.size() && rest[i] == ' ') ++i;
    std::string v;
    if (i < rest.size() && (rest[i] == '"' || rest[i] == '\'')) {
      char q = rest[i++];
      while (i < rest.size() && rest[i] != q) v += rest[i++];
      if (i < rest.size()) ++i;
    } else {
      while (i < rest.size() && rest[i] != ' ') v += rest[i++];
    }
    return v;
  };
  if (i < rest.size() && rest[i] == '=') {
    ++i;
    a.first = readValue();
  }
  while (i < rest.size()) {
    while (i < rest.size() && rest[i] == ' ') ++i;
    std::string key;
    while (i < rest.size() && rest[i] != '=' && rest[i] != ' ') key += rest[i++];
    while (i < rest.size() && rest[i] == ' ') ++i;
    std::string value;
    if (i < rest.size() && rest[i] == '=') {
      ++i;
      value = readValue();
    }
    // An empty key comes from trailing spaces or a stray '='. Either has already moved i forward,
    // so the loop still ends.
    if (!key.empty()) a.named.emplace_back(Lower(key), value);
  }
  return a;
}

// The whole string must be a number: "12" passes, "12px" fails because strtof stops at the p.
// `out` may be overwritten even when the result is false.
bool ParseFloat(std::string_view s, float& out) {
  std::string t(Trim(s));
  if (t.empty()) return false;
  char* end = nullptr;
  out = std::strtof(t.c_str(), &end);
  return end && *end == '\0';
}

// Characters that must not begin a line: they stay with the character before them.
bool NoBreakBefore(uint32_t cp) {
  static const uint32_t list[] = {',', '.', ';', ':', '!', '?', ')', ']', '}', '%',
                                  0x3001, 0x3002, 0xFF0C, 0xFF0E, 0xFF1B, 0xFF1A, 0xFF01,
                                  0xFF1F, 0xFF09, 0x300D, 0x300F, 0x300B, 0x3011, 0x2026};
  return std::find(std::begin(list), std::end(list), cp) != std::end(list);
}

}  // namespace

// Accepts #rgb, #rgba, #rrggbb, #rrggbbaa or a colour name in any letter case, quoted or not;
// anything else gives nullopt. Without alpha digits the colour is fully opaque.
std::optional<RGBA> ParseRichColor(std::string_view v) {
  v = Unquote(v);
  if (!v.empty() && v.front() == '#') {
    std::string_view h = v.substr(1);
    auto hex = [](char c) -> int {
      if (c >= '0' && c <= '9') return c - '0';
      c = char(std::tolower(static_cast<unsigned char>(c)));
      if (c >= 'a' && c <= 'f') return c - 'a' + 10;
      return -1;
    };
    // Every digit is checked first because hex returns -1 for a bad one, which the sums below
    // would silently mix into a colour.
    for (char c : h)
      if (hex(c) < 0) return std::nullopt;
    auto byte = [&](size_t i) { return float(hex(h[i]) * 16 + hex(h[i + 1])) / 255.0f; };
    if (h.size() == 6) return RGBA{byte(0), byte(2), byte(4), 1};
    if (h.size() == 8) return RGBA{byte(0), byte(2), byte(4), byte(6)};
    if (h.size() == 3 || h.size() == 4) {
      // One digit stands for itself doubled, as 16 * n + n = 17 * n: f gives 255 and 8 gives 136,
      // the same as 88.
      auto nib = [&](size_t i) { return float(hex(h[i]) * 17) / 255.0f; };
      return RGBA{nib(0), nib(1), nib(2), h.size() == 4 ? nib(3) : 1.0f};
    }
    return std::nullopt;
  }
  static const std::pair<const char*, RGBA> named[] = {
      {"black", {0, 0, 0, 1}},        {"white", {1, 1, 1, 1}},
      {"red", {1, 0, 0, 1}},          {"green", {0, 1, 0, 1}},
      {"blue", {0, 0, 1, 1}},         {"yellow", {1, 1, 0, 1}},
      {"orange", {1, 0.5f, 0, 1}},    {"purple", {0.63f, 0.13f, 0.94f, 1}},
      {"grey", {0.5f, 0.5f, 0.5f, 1}}, {"gray", {0.5f, 0.5f, 0.5f, 1}},
      {"cyan", {0, 1, 1, 1}},         {"magenta", {1, 0, 1, 1}},
  };
  std::string l = Lower(v);
  for (auto& [n, c] : named)
    if (l == n) return c;
  return std::nullopt;
}

RichParseResult ParseRichText(std::string_view text, const RichTextOptions& opt) {
  RichParseResult out;
  const int baseSize = std::max(1, int(std::lround(opt.fontSize)));
  // Open tags are kept as stacks with the defaults at the bottom. The closing tags leave that
  // bottom entry in place, so back() is valid even with more closings than openings. A link of -1
  // means no link.
  std::vector<int> sizes{baseSize};
  std::vector<RGBA> colors{opt.color};
  std::vector<int> links{-1};
  int boldDepth = opt.bold ? 1 : 0;

  auto emit = [&](RichElement e) {
    e.size = sizes.back();
    e.bold = boldDepth > 0;
    e.color = colors.back();
    e.link = links.back();
    out.elements.push_back(std::move(e));
  };
  auto emitChars = [&](std::string_view s) {
    for (uint32_t cp : DecodeUtf8(s)) {
      // Dropping the carriage return makes "\r\n" one line break instead of a break plus a stray
      // character.
      if (cp == '\r') continue;
      RichElement e;
      e.kind = cp == '\n' ? RichElement::Kind::LineBreak : RichElement::Kind::Char;
      e.codePoint = cp;
      emit(std::move(e));
    }
  };

  // Applies a tag; false when it is not one we know (it is then shown as text).
  auto applyTag = [&](std::string_view body) -> bool {
    body = Trim(body);
    if (body.empty()) return false;
    // Closing tags are matched by name, each against its own stack, so `<b><size=30></b></size>`
    // works although the tags cross. A closing tag with nothing open is swallowed without effect.
    bool closing = body.front() == '/';
    if (closing) body.remove_prefix(1);
    size_t nameEnd = 0;
    while (nameEnd < body.size() && body[nameEnd] != '=' && body[nameEnd] != ' ') ++nameEnd;
    std::string name = Lower(body.substr(0, nameEnd));
    std::string_view rest = body.substr(nameEnd);
    if (closing) {
      if (name == "size") {
        if (sizes.size() > 1) sizes.pop_back();
      } else if (name == "color") {
        if (colors.size() > 1) colors.pop_back();
      } else if (name == "b") {
        // The floor is 1 when the options ask for bold, so a stray closing tag can't make bold
        // text plain.
        if (boldDepth > (opt.bold ? 1 : 0)) --boldDepth;
      } else if (name == "link") {
        if (links.size() > 1) links.pop_back();
      } else if (name != "i" && name != "u" && name != "s") {
        return false;
      }
      return true;
    }
    if (name == "b") {
      ++boldDepth;
      return true;
    }
    if (name == "i" || name == "u" || name == "s") return true;  // drawn plain
    if (name == "br") {
      RichElement e;
      e.kind = RichElement::Kind::LineBreak;
      emit(e);
      return true;
    }
    TagAttributes attrs = ParseAttributes(rest);
    // Three forms: a percentage of the base size, a signed step from the current size, or an
    // absolute size; the last two are multiplied by sizeScale. With base 20, current 30 and scale
    // 2, 150% gives 30, +4 gives 38 and 12 gives 24. A bad number returns before the push, so the
    // tag shows as text and the size stays.
    if (name == "size") {
      std::string v(Unquote(attrs.first));
      float f = 0;
      int size = sizes.back();
      if (!v.empty() && v.back() == '%') {
        if (!ParseFloat(std::string_view(v).substr(0, v.size() - 1), f)) return false;
        size = int(std::lround(baseSize * f / 100.0f));
      } else if (!v.empty() && (v.front() == '+' || v.front() == '-')) {
        if (!ParseFloat(v, f)) return false;
        size = int(std::lround(sizes.back() + f * opt.sizeScale));
      } else {
        if (!ParseFloat(v, f)) return false;
        size = int(std::lround(f * opt.sizeScale));
      }
      sizes.push_back(std::clamp(size, 1, 400));
      return true;
    }
    if (name == "color") {
      auto c = ParseRichColor(attrs.first);
      if (!c) return false;
      colors.push_back(*c);
      return true;
    }
    if (name == "link") {
      // Each opening tag adds its own entry, even for a repeated id. Elements carry the index of
      // the entry, so linkIds must keep its order until layout has used it.
      out.linkIds.emplace_back(Unquote(attrs.first));
      links.push_back(int(out.linkIds.size()) - 1);
      return true;
    }
    if (name == "sprite") {
      RichElement e;
      e.kind = RichElement::Kind::Icon;
      e.sprite = "资源图标精灵图集";
      float f = 0;
      std::string first(Unquote(attrs.first));
      if (!first.empty()) {
        // The value after the tag name is an icon index when it reads as a number, otherwise the
        // sheet's name. Explicit name and index attributes come later and override it.
        if (ParseFloat(first, f)) e.iconIndex = int(f);
        else e.sprite = first;
      }
      if (auto n = attrs.Get("name")) e.sprite = *n;
      if (auto idx = attrs.Get("index")) {
        if (!ParseFloat(*idx, f)) return false;
        e.iconIndex = int(f);
      }
      emit(std::move(e));
      return true;
    }
    return false;
  };

  size_t i = 0;
  // Start of the text not yet emitted. Plain characters are only passed over and go out in one
  // piece before the next complete tag or at the end.
  size_t plainStart = 0;
  while (i < text.size()) {
    if (text[i] != '<') {
      ++i;
      continue;
    }
    size_t close = text.find('>', i + 1);
    size_t nextOpen = text.find('<', i + 1);
    // A '<' with no '>' after it, or with another '<' before the '>', is plain text: in "a < b
    // <b>c" only the second one opens a tag.
    if (close == std::string_view::npos || (nextOpen != std::string_view::npos && nextOpen < close)) {
      ++i;
      continue;
    }
    // The waiting text must go out before the tag is applied, or it would take on the new style.
    emitChars(text.substr(plainStart, i - plainStart));
    if (applyTag(text.substr(i + 1, close - i - 1))) {
      i = close + 1;
      plainStart = i;
    } else {
      // The rejected tag, brackets included, becomes the start of the next plain run.
      plainStart = i;  // shown as it stands
      i = close + 1;
    }
  }
  emitChars(text.substr(plainStart));
  return out;
}

// The point is in layout coordinates, so subtract the origin given to DrawRichText first. Returns
// an empty string when no link is hit.
std::string RichTextLayout::LinkAt(Vec2 p) const {
  for (const RichLink& l : links)
    for (const RectF& r : l.rects)
      if (r.Contains(p)) return l.id;
  return {};
}

RichTextLayout LayoutRichText(TextRenderer& text, std::string_view richText,
                              const RichTextOptions& opt) {
  RichParseResult parsed = ParseRichText(richText, opt);
  RichTextLayout out;
  const auto& els = parsed.elements;
  const float wrap = opt.wrapWidth;

  auto isSpace = [](const RichElement& e) {
    return e.kind == RichElement::Kind::Char &&
           (e.codePoint == ' ' || e.codePoint == '\t' || e.codePoint == 0x3000);
  };
  auto advanceOf = [&](const RichElement& e) -> float {
    if (e.kind == RichElement::Kind::Icon) return float(e.size) * 1.05f;
    if (e.kind == RichElement::Kind::LineBreak) return 0;
    return float(text.GetGlyph(e.codePoint, e.size, e.bold).advance);
  };

  // Words: a CJK character or an icon alone, a run of other characters, or a blank; closing
  // punctuation stays with the word before it.
  struct Word {
    size_t begin, end;
    float width;
    bool blank;
    bool lineBreak;
  };
  std::vector<Word> words;
  for (size_t i = 0; i < els.size();) {
    const RichElement& e = els[i];
    Word w{i, i + 1, advanceOf(e), isSpace(e), e.kind == RichElement::Kind::LineBreak};
    if (!w.blank && !w.lineBreak && e.kind == RichElement::Kind::Char && !IsCjk(e.codePoint)) {
      size_t j = i + 1;
      // The run ends at a blank, an icon, a line break or a CJK character, so a line may break
      // between Latin and CJK text without a space.
      while (j < els.size() && els[j].kind == RichElement::Kind::Char && !isSpace(els[j]) &&
             !IsCjk(els[j].codePoint) && els[j].codePoint != '\n') {
        w.width += advanceOf(els[j]);
        ++j;
      }
      w.end = j;
    }
    // Takes in all closing marks that follow, so a character with a bracket and a full stop after
    // it moves to the next line as one word.
    while (!w.blank && !w.lineBreak && w.end < els.size() &&
           els[w.end].kind == RichElement::Kind::Char && NoBreakBefore(els[w.end].codePoint)) {
      w.width += advanceOf(els[w.end]);
      ++w.end;
    }
    words.push_back(w);
    i = w.end;
  }

  struct Line {
    std::vector<PlacedGlyph> glyphs;
    float width = 0;  // without trailing blanks
  };
  std::vector<Line> lines(1);
  float pen = 0;
  bool wrapped = false;  // the current line began because the previous one was full
  auto newLine = [&](bool byWrap) {
    lines.emplace_back();
    pen = 0;
    wrapped = byWrap;
  };
  // Sets only the horizontal position. The baseline has to wait until the line is complete, since
  // a taller element may still join it.
  auto place = [&](const RichElement& e, float adv) {
    PlacedGlyph g;
    g.element = e;
    g.x = pen;
    g.width = adv;
    g.height = float(e.size);
    lines.back().glyphs.push_back(std::move(g));
    pen += adv;
    // Blanks move the pen but not the width: two 10-pixel letters and a 10-pixel space leave the
    // pen at 30 and the width at 20, so a trailing space doesn't shift centred or right-aligned
    // text.
    if (!isSpace(e)) lines.back().width = pen;
  };
  for (const Word& w : words) {
    if (w.lineBreak) {
      newLine(false);
      continue;
    }
    if (w.blank) {
      // Blanks at the start of the text or after an explicit break are kept, as an indent.
      if (pen == 0 && wrapped) continue;  // blanks do not start a wrapped line
      place(els[w.begin], w.width);
      continue;
    }
    // With a wrap of 100 and the pen at 80, a 20-pixel word still fits and a 21-pixel one moves
    // down. The width test keeps a line holding only an indent from being left behind empty.
    if (wrap > 0 && lines.back().width > 0 && pen + w.width > wrap) newLine(true);
    if (wrap > 0 && w.width > wrap) {
      // A word longer than the whole width is broken between its characters.
      for (size_t k = w.begin; k < w.end; ++k) {
        float adv = advanceOf(els[k]);
        // The pen test puts at least one character on each line; without it, a character wider
        // than the wrap width would leave an empty line before it.
        if (pen > 0 && pen + adv > wrap) newLine(true);
        place(els[k], adv);
      }
      continue;
    }
    for (size_t k = w.begin; k < w.end; ++k) place(els[k], advanceOf(els[k]));
  }

  const LineMetrics base = text.Metrics(std::max(1, int(std::lround(opt.fontSize))));
  float y = 0;
  float maxWidth = 0;
  for (const Line& l : lines) maxWidth = std::max(maxWidth, l.width);
  // Without wrapping, lines are aligned within the widest one.
  const float boxWidth = wrap > 0 ? wrap : maxWidth;
  std::vector<std::vector<RectF>> linkRects(parsed.linkIds.size());
  for (Line& l : lines) {
    int ascent = 0, descent = 0, skip = 0;
    // A line without glyphs, such as between two breaks or for empty text, takes its height from
    // the base font size.
    if (l.glyphs.empty()) {
      ascent = base.ascent, descent = base.descent, skip = base.lineSkip;
    }
    for (const PlacedGlyph& g : l.glyphs) {
      LineMetrics m = text.Metrics(g.element.size);
      ascent = std::max(ascent, m.ascent);
      // Descent is negative below the baseline, hence min here and the subtraction below. Ascent
      // 18, descent -5 and skip 22 give a height of 23 before line spacing.
      descent = std::min(descent, m.descent);
      skip = std::max(skip, m.lineSkip);
    }
    float height = float(std::max(skip, ascent - descent)) * opt.lineSpacing;
    float shift = 0;
    // Rounded down so that centring shifts by whole pixels: a spare 101 pixels gives 50, not 50.5.
    if (opt.align == TextAlign::Center) shift = std::floor((boxWidth - l.width) * 0.5f);
    else if (opt.align == TextAlign::Right) shift = boxWidth - l.width;
    float baseline = y + float(ascent);
    for (PlacedGlyph& g : l.glyphs) {
      g.x += shift;
      g.baseline = baseline;
      if (g.element.link >= 0) {
        auto& rects = linkRects[g.element.link];
        RectF r{g.x, y, g.width, height};
        // Neighbouring glyphs of a link on one line grow a single rectangle; a link that wraps
        // gets a separate one on each line. Comparing y exactly works because all glyphs of a line
        // use the same value.
        if (!rects.empty() && std::abs(rects.back().x + rects.back().w - g.x) < 0.5f &&
            rects.back().y == y)
          rects.back().w += g.width;
        else
          rects.push_back(r);
      }
      out.glyphs.push_back(g);
    }
    y += height;
  }
  out.width = maxWidth;
  out.height = y;
  out.lineCount = int(lines.size());
  for (size_t i = 0; i < parsed.linkIds.size(); ++i)
    out.links.push_back({parsed.linkIds[i], std::move(linkRects[i])});
  return out;
}

void DrawRichText(TextRenderer& text, const RichTextLayout& layout, Vec2 origin, float alpha) {
  for (const PlacedGlyph& g : layout.glyphs) {
    const RichElement& e = g.element;
    RGBA c = e.color;
    // The fade multiplies the text's own opacity: a colour at 0.5 drawn with alpha 0.5 ends at
    // 0.25.
    c.a *= alpha;
    if (e.kind == RichElement::Kind::Char) {
      text.DrawGlyph(text.GetGlyph(e.codePoint, e.size, e.bold), origin.x + g.x,
                     origin.y + g.baseline, c);
    } else if (e.kind == RichElement::Kind::Icon) {
      Texture* sheet = text.GetRenderer().LoadTexture("images/ui/" + e.sprite);
      // A skipped icon leaves its gap, because the positions were fixed in the layout.
      if (!sheet || sheet->Height() <= 0) continue;
      int cell = sheet->Height();  // square icons in a row
      // A sheet of 256 by 64 holds icons 0 to 3; index 4 would need 320 pixels and is skipped.
      if (e.iconIndex < 0 || (e.iconIndex + 1) * cell > sheet->Width()) continue;
      float s = float(e.size);
      SpriteStyle style;
      // White tint keeps the icon's own colours; the surrounding text colour doesn't affect it.
      style.tint = {1, 1, 1, alpha};
      style.source = {float(e.iconIndex * cell), 0, float(cell), float(cell)};
      // The 0.025 offset centres the icon in its advance of 1.05 times the size: at size 40, one
      // pixel on each side of 42. The 0.88 puts 88% of it above the baseline and the rest below.
      // Change these together with advanceOf in LayoutRichText.
      text.GetRenderer().DrawTexture(
          *sheet, {origin.x + g.x + s * 0.025f, origin.y + g.baseline - s * 0.88f, s, s}, style);
    }
  }
}

}  // namespace tx::platform
