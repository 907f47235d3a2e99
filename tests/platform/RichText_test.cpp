/*
 * Follows marked-up text through its stages: ParseRichText turns a string into elements,
 * LayoutRichText places them as glyphs and link rectangles, and DrawRichText paints the layout,
 * which is compared with a golden picture. The parse tests need no renderer. The layout tests
 * measure real glyphs through the fixture's TextRenderer, so their expectations are mostly bounds
 * and relations, not exact positions. The last test covers the UTF-8 functions, one of which the
 * parse tests use to turn code points back into a string.
 */
#include "platform/RichText.h"

#include <gtest/gtest.h>

#include "platform/RenderTestSupport.h"
#include "platform/Utf8.h"

namespace tx::platform {
namespace {

// Flattens the elements into one string that can be compared at a glance: a line break becomes \n
// and any element that is neither a character nor a break becomes #. A # typed in the text looks
// the same as an icon here, so tests that care also check the element's kind.
std::string Chars(const RichParseResult& r) {
  std::vector<uint32_t> cps;
  for (const auto& e : r.elements)
    cps.push_back(e.kind == RichElement::Kind::Char        ? e.codePoint
                  : e.kind == RichElement::Kind::LineBreak ? uint32_t('\n')
                                                           : uint32_t('#'));
  return EncodeUtf8(cps);
}

TEST(RichTextParse, TagsSetSizeBoldColourLinksAndIcons) {
  RichTextOptions o;
  o.fontSize = 20;
  o.color = {1, 1, 1, 1};
  auto r = ParseRichText(
      "<size= 30><b>当前回合:3</b></size>\n<color=#FF000080>行动中:</color><size=50%>小</size>"
      "<size=+4>大</size><color=yellow>黄</color><sprite=\"资源图标精灵图集\" index=2>"
      "<link=\"单位_骑兵\">骑兵</link>",
      o);
  // This string is also the key to the indices below: 0 to 5 are the bold heading, 6 is the line
  // break, 7 to 10 the red text, 11 to 13 the single characters 小, 大 and 黄, 14 the icon, and 15
  // and 16 the link. Changing the input shifts them all.
  EXPECT_EQ(Chars(r), "当前回合:3\n行动中:小大黄#骑兵");
  const auto& e = r.elements;
  EXPECT_EQ(e[0].size, 30);
  EXPECT_TRUE(e[0].bold);
  EXPECT_EQ(e[6].size, 20);  // after </size>
  EXPECT_FALSE(e[7].bold);
  EXPECT_FLOAT_EQ(e[7].color.r, 1);
  // The last two hex digits are the alpha: 0x80 is 128, so 128 / 255, about 0.502.
  EXPECT_NEAR(e[7].color.a, 128 / 255.0, 1e-6);
  EXPECT_FLOAT_EQ(e[7].color.g, 0);
  EXPECT_EQ(e[11].size, 10);  // 50 % of the base size
  // A signed size is added to the base: 20 + 4 = 24. The earlier size=30 has been closed and has
  // no effect here.
  EXPECT_EQ(e[12].size, 24);
  EXPECT_EQ(e[13].color, (RGBA{1, 1, 0, 1}));
  ASSERT_EQ(e[14].kind, RichElement::Kind::Icon);
  EXPECT_EQ(e[14].sprite, "资源图标精灵图集");
  EXPECT_EQ(e[14].iconIndex, 2);
  ASSERT_EQ(r.linkIds.size(), 1u);
  EXPECT_EQ(r.linkIds[0], "单位_骑兵");
  // An element holds an index into linkIds, and -1 when it lies outside a link.
  EXPECT_EQ(e[15].link, 0);
  EXPECT_EQ(e[16].link, 0);
  EXPECT_EQ(e[14].link, -1);
}

// At interface scale 2 the base size doubles; a written size must double with it, or the leader's
// name beside the country shrinks to half its place.
TEST(RichTextParse, WrittenSizesFollowTheInterfaceScale) {
  RichTextOptions o;
  o.fontSize = 26;  // 13 at scale 2
  o.sizeScale = 2;
  auto r = ParseRichText("国<size= 19>名</size><size=+2>大</size><size=50%>小</size>", o);
  // The base of 26 is already scaled, so only sizes written in units are multiplied: 19 becomes
  // 38, and +2 becomes 26 + 4 = 30. The percentage is taken of the scaled base, giving 13; scaling
  // it again would give 26.
  ASSERT_EQ(r.elements.size(), 4u);
  EXPECT_EQ(r.elements[0].size, 26);
  EXPECT_EQ(r.elements[1].size, 38);
  EXPECT_EQ(r.elements[2].size, 30);
  EXPECT_EQ(r.elements[3].size, 13);
}

// An unknown tag stays in the text with its closer, while the closer of a known tag is dropped
// when nothing is open, even if its opener was refused and shown as text.
TEST(RichTextParse, WhatIsNotATagStaysText) {
  RichTextOptions o;
  struct Case {
    const char* in;
    const char* shown;
  } cases[] = {
      {"a < b", "a < b"},
      {"<unknown>x</unknown>", "<unknown>x</unknown>"},
      {"<color=#12>x</color>", "<color=#12>x"},  // not a colour; the stray closer goes
      {"<size=abc>x", "<size=abc>x"},
      {"1 <2> 3", "1 <2> 3"},
      {"</b></size></color>plain", "plain"},  // stray closers are dropped
      {"<b", "<b"},
  };
  for (const auto& c : cases) EXPECT_EQ(Chars(ParseRichText(c.in, o)), c.shown) << c.in;
}

TEST(RichTextParse, ColoursByHexAndName) {
  // Six digits mean full opacity: 0x33 is 51, so the red is 51 / 255 = 0.2. The next lines show
  // that quotes around the value are accepted, that eight digits carry the alpha, and that names
  // ignore case.
  EXPECT_EQ(ParseRichColor("#336699"), (RGBA{0x33 / 255.f, 0x66 / 255.f, 0x99 / 255.f, 1}));
  EXPECT_EQ(ParseRichColor("\"#FFFFFF00\""), (RGBA{1, 1, 1, 0}));
  EXPECT_EQ(ParseRichColor("RED"), (RGBA{1, 0, 0, 1}));
  EXPECT_FALSE(ParseRichColor("#GGGGGG").has_value());
  EXPECT_FALSE(ParseRichColor("teal-ish").has_value());
}

class RichTextLayoutTest : public ::testing::Test {
 protected:
  // Built anew for each test. The layout tests only measure and never draw, so the picture's size
  // does not matter.
  test::RenderFixture f{64, 64};
};

TEST_F(RichTextLayoutTest, WrapsChineseAndWordsWithinTheWidth) {
  RichTextOptions o;
  o.fontSize = 20;
  o.wrapWidth = 130;
  auto lay = LayoutRichText(*f.text, "天下大势，分久必合，合久必分。Rome was not built in a day", o);
  EXPECT_GT(lay.lineCount, 3);
  for (const auto& g : lay.glyphs) {
    // Spaces are exempt from the width check; every other glyph must end within 130 pixels, with
    // half a pixel allowed for rounding.
    if (g.element.codePoint == ' ') continue;
    EXPECT_LE(g.x + g.width, 130.5f);
  }
  // A line never starts with the Chinese comma or full stop, and words are not split.
  float lastBaseline = -1;
  std::string word;
  for (size_t i = 0; i < lay.glyphs.size(); ++i) {
    const auto& g = lay.glyphs[i];
    // A changed baseline marks the first glyph of a line. Starting from -1 makes the very first
    // glyph count as one too, which is why the look back at glyph i - 1 needs i > 0.
    if (g.baseline != lastBaseline) {
      EXPECT_NE(g.element.codePoint, 0xFF0Cu);
      EXPECT_NE(g.element.codePoint, 0x3002u);
      if (i > 0 && g.element.codePoint < 128 && g.element.codePoint != ' ') {
        EXPECT_EQ(lay.glyphs[i - 1].element.codePoint, uint32_t(' ')) << "split a word";
      }
      lastBaseline = g.baseline;
    }
  }
}

TEST_F(RichTextLayoutTest, LineBreaksAndLinksCanBeHit) {
  RichTextOptions o;
  o.fontSize = 24;
  auto lay = LayoutRichText(*f.text, "第一行\n点击<link=\"卡牌_火攻\">火攻</link>查看\n\n末行", o);
  // The empty line between the two breaks counts, so the lines are 第一行, the one with the link, an
  // empty one and 末行.
  EXPECT_EQ(lay.lineCount, 4);
  ASSERT_EQ(lay.links.size(), 1u);
  ASSERT_EQ(lay.links[0].rects.size(), 1u);
  RectF r = lay.links[0].rects[0];
  EXPECT_EQ(lay.LinkAt({r.x + r.w / 2, r.y + r.h / 2}), "卡牌_火攻");
  // Two pixels to the left lies the plain text before the link, which answers with an empty id.
  EXPECT_EQ(lay.LinkAt({r.x - 2, r.y + r.h / 2}), "");
  EXPECT_EQ(lay.LinkAt({r.x + r.w / 2, r.y - r.h}), "");  // the line above
  EXPECT_GT(r.y, 0);  // second line
  // A link broken over two lines answers on both.
  RichTextOptions narrow = o;
  // A Chinese glyph at size 24 is about 24 pixels wide, so about three fit in 80 and the six
  // glyphs need two lines, with the break inside the link.
  narrow.wrapWidth = 80;
  auto two = LayoutRichText(*f.text, "甲乙<link=\"建筑_长城\">万里长城</link>", narrow);
  // The broken link stays one entry with a rectangle for each line it touches.
  ASSERT_EQ(two.links[0].rects.size(), 2u);
  for (const RectF& part : two.links[0].rects)
    EXPECT_EQ(two.LinkAt({part.x + 2, part.y + part.h / 2}), "建筑_长城");
}

TEST_F(RichTextLayoutTest, AlignmentMovesLinesWithinTheWidth) {
  RichTextOptions o;
  o.fontSize = 20;
  // The wrap width is also the box to align in, even for a line too short to wrap: right-aligned
  // text ends at 300 and centred text has its middle at 150.
  o.wrapWidth = 300;
  o.align = TextAlign::Right;
  auto lay = LayoutRichText(*f.text, "右", o);
  ASSERT_EQ(lay.glyphs.size(), 1u);
  EXPECT_NEAR(lay.glyphs[0].x + lay.glyphs[0].width, 300, 0.5);
  o.align = TextAlign::Center;
  lay = LayoutRichText(*f.text, "中", o);
  EXPECT_NEAR(lay.glyphs[0].x + lay.glyphs[0].width / 2, 150, 1);
}

// Chinese in sizes, bold and colours, the resource icons, a link and wrapping by width.
TEST(RichTextRender, MatchesGolden) {
  test::RenderFixture f(420, 220);
  Renderer& r = *f.renderer;
  // The icon sheet: five 64×64 icons in a row, each a disc of its own colour.
  const uint32_t colours[5] = {0xE8C547, 0xB5651D, 0xF2D16B, 0x5B8DD9, 0x6CBF5A};
  // The sheet is registered under images/ui/ while the markup names it without that prefix. It is
  // added before the layout is made and drawn.
  r.AddTexture("images/ui/资源图标精灵图集", test::MakeTexture(r, 320, 64, [&](int x, int y) -> uint32_t {
                 int i = x / 64;
                 // 31.5 is the middle of pixels 0 to 63. For x = 70 the icon is 1 and dx is 6 -
                 // 31.5 = -25.5.
                 float dx = x % 64 - 31.5f, dy = y - 31.5f;
                 return dx * dx + dy * dy < 28 * 28 ? (colours[i] << 8) | 0xFF : 0;
               }));
  r.Clear({0.12f, 0.1f, 0.09f, 1});
  RichTextOptions o;
  o.fontSize = 20;
  o.color = {0.97f, 0.94f, 0.86f, 1};
  o.wrapWidth = 400;
  auto lay = LayoutRichText(
      *f.text,
      "<size=30><b>当前回合:12</b></size>\n<color=#D94A38FF>行动中:刘邦(大汉帝国)</color>\n"
      "<sprite=\"资源图标精灵图集\" index=0>粮 5 <sprite=\"资源图标精灵图集\" index=1>产 3 "
      "<sprite=\"资源图标精灵图集\" index=2>金 12 <sprite=\"资源图标精灵图集\" index=3>人 4 "
      "<sprite=\"资源图标精灵图集\" index=4>稳 8\n"
      "<color=yellow>影响力:75</color> 查看<link=\"卡牌_火攻\"><color=#7FC8FF>火攻</color></link>"
      "的说明：对目标城市造成伤害，并使周围的敌军单位陷入混乱。",
      o);
  DrawRichText(*f.text, lay, {10, 8});
  test::ExpectMatchesGolden(r, "richtext");
}

TEST(Utf8, DecodesEncodesAndSurvivesBrokenBytes) {
  EXPECT_EQ(DecodeUtf8("天a"), (std::vector<uint32_t>{0x5929, 'a'}));
  EXPECT_EQ(EncodeUtf8({0x5929, 0x1F600}), "天\xF0\x9F\x98\x80");
  // A sequence cut short gives one replacement character for each of its bytes, not one for the
  // whole.
  EXPECT_EQ(DecodeUtf8("\xE5\xA4"), (std::vector<uint32_t>{0xFFFD, 0xFFFD}));
  EXPECT_EQ(DecodeUtf8("\xFFok").size(), 3u);
  // The length is in bytes, not characters: 天 takes three. An empty string gives 0.
  EXPECT_EQ(LastCodePointLength("ab天"), 3u);
  EXPECT_EQ(LastCodePointLength(""), 0u);
  EXPECT_EQ(CodePointCount("天下a"), 3u);
}

}  // namespace
}  // namespace tx::platform
