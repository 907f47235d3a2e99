// The match HUD's pictures under images/ui/hud: the top band, plates, leader-head pieces, round
// buttons with their icons, the influence bar, the turn banner, tabs, rank medals and list rows.
// Nine-slice borders (the same on all four sides, in pixels):
//   top_bar: 20   plate, plate_warn: 14   name_plate: 12   tab_on, tab_off: 12
//   list_row, list_row_hover: 10   scroll_thumb: 3   bar_influence_fill, bar_track: 4
// Everything else is drawn at its own proportions.
#include <cmath>

#include "Hud.h"
#include "Painters.h"

namespace art {

namespace {

// Full white at full opacity, for the name plate that is tinted later and for the gloss on buttons
// and tabs.
const Col kWhite = Hex(0xffffff);

// Returns a colour function for the fills that take one. The amount is the full swing of the
// brightness, so 0.18 varies it between 0.91 and 1.09. Base, seed and amount are copied into the
// function because it is used after this call returns.
std::function<Col(float, float)> Lacquer(Col base, uint32_t seed, float amount = 0.18f) {
  return [base, seed, amount](float x, float y) {
    // The noise runs twice as fast down as across, which stretches the marks sideways like brushed
    // lacquer.
    float n = Fbm(x * 0.04f, y * 0.08f, seed, 3) - 0.5f;
    return Shade(base, 1 + n * amount);
  };
}

// Paints a band that is stretched as a nine-slice. The trim and shade take up the bottom 12
// pixels, inside the 20-pixel border, so they keep their thickness when the middle is stretched. A
// taller trim must stay within that border.
void TopBar(Canvas& c) {
  const float w = c.W(), h = c.H();
  c.FillFn(Rect(0, 0, w, h - 6), [](float x, float y) {
    float n = Fbm(x * 0.03f, y * 0.09f, 211, 3) - 0.5f;
    // The divisor is the height registered in HudPictures, not the canvas height, so the two must
    // be changed together. The fill ends at y = 58, where the gradient is about 91% of the way to
    // the darker brown.
    return Shade(Mix(Hex(0x2c1a12), Hex(0x1a100b), y / 64), 1 + n * 0.25f);
  });
  // Gold trim along the lower edge, a thin line above it, and a soft shade below.
  c.Fill(Rect(0, h - 9, w, 3), pal::gold);
  c.Fill(Rect(0, h - 12, w, 1), WithAlpha(pal::goldDark, 0.9f));
  // Nothing else is painted in these last 6 pixels, so they stay translucent and darken whatever
  // the bar is drawn over.
  c.Fill(Rect(0, h - 6, w, 6), Hex(0x000000, 0.25f));
  c.Fill(Rect(0, 0, w, 1.5f), WithAlpha(pal::goldDark, 0.6f));
}

// Serves both the normal and the warning plate, which differ only in the rim colour. The rounded
// corners and the rim's own corners end within 10 pixels of the edge, inside the 14-pixel slice
// border, so stretching leaves them undistorted.
void Plate(Canvas& c, Col rim) {
  const float w = c.W(), h = c.H();
  c.InkFn(RoundRect(1, 1, w - 2, h - 2, 8), Lacquer(Hex(0x2a1a12), 221, 0.22f), 1.6f);
  c.Stroke(RoundRect(4.5f, 4.5f, w - 9, h - 9, 5), 1.2f, rim, true);
  c.Fill(RoundRect(7, 6, w - 14, 3, 1.5f), WithAlpha(pal::white, 0.07f));
}

// White so that the player's colour tints it; a lighter band on top gives it a lacquer shine.
void NamePlate(Canvas& c) {
  const float w = c.W(), h = c.H();
  Poly body = RoundRect(1, 1, w - 2, h - 2, 7);
  c.InkFn(body, [h](float x, float y) {
    float n = Fbm(x * 0.05f, y * 0.1f, 231, 3) - 0.5f;
    float t = y / h;
    // The brightness falls from about 0.92 at the top to 0.70 at the bottom, give or take 0.04.
    // The shading is neutral grey so that it survives as light and dark once a colour is applied.
    return Shade(kWhite, 0.92f - t * 0.22f + n * 0.08f);
  }, 1.6f);
  c.Fill(RoundRect(5, 4, w - 10, h * 0.28f, 4), WithAlpha(kWhite, 0.35f));
}

// Takes its size from the width alone and so expects a square canvas. The middle is left
// unpainted, which lets the portrait show through.
void PortraitFrame(Canvas& c) {
  const float s = c.W();
  Poly outer = RoundRect(1, 1, s - 2, s - 2, 9);
  Poly inner = RoundRect(6, 6, s - 12, s - 12, 5);
  // A ring: the outer shape with the inner cut away, painted as four bands.
  c.Fill(Rect(1, 1, s - 2, 5), pal::gold);
  c.Fill(Rect(1, s - 6, s - 2, 5), pal::gold);
  c.Fill(Rect(1, 6, 5, s - 12), pal::gold);
  c.Fill(Rect(s - 6, 6, 5, s - 12), pal::gold);
  // The bands have square corners, and this cut rounds them to the outer shape. It comes before
  // the strokes because it clears everything outside the polygon, which would also take away the
  // outer half of the ink line.
  c.CutTo(outer);
  c.Stroke(outer, 1.6f, pal::ink, true);
  c.Stroke(inner, 1.2f, pal::ink, true);
  c.Stroke(RoundRect(3.5f, 3.5f, s - 7, s - 7, 7), 0.8f, WithAlpha(pal::goldLight, 0.9f), true);
  // The two loops visit the four corners, with each stud 5 pixels in from both edges.
  for (float x : {5.0f, s - 5}) for (float y : {5.0f, s - 5}) {
      c.Disc(x, y, 2.6f, pal::lacquer);
      c.Stroke(Ellipse(x, y, 2.6f, 2.6f, 12), 0.7f, pal::ink, true);
    }
}

// Coordinates are given on a 32-unit grid and multiplied by s, so the arrowhead follows the canvas
// size. The ink width is not scaled and stays 1.6 at any size.
void ControlMarker(Canvas& c) {
  const float s = c.W() / 32.0f;
  c.Fill({{6 * s, 5 * s}, {28 * s, 16 * s}, {6 * s, 27 * s}, {11 * s, 16 * s}}, Hex(0x000000, 0.3f));
  c.InkFn({{4 * s, 3 * s}, {27 * s, 15 * s}, {4 * s, 27 * s}, {10 * s, 15 * s}},
          [s](float x, float y) { return Mix(pal::goldLight, pal::goldDark, std::min(1.0f, (y / s) / 30)); }, 1.6f);
}

// A war drum seen from the front: the acting player's mark.
void ActingMarker(Canvas& c) {
  const float s = c.W() / 32.0f;
  // The shadow is a disc of the drum's own radius set one unit lower, so only a thin crescent
  // shows beneath it.
  c.Disc(16 * s, 17 * s, 14 * s, Hex(0x000000, 0.3f));
  c.InkFn(Ellipse(16 * s, 16 * s, 14 * s, 14 * s, 40), Lacquer(pal::lacquer, 241), 1.6f);
  c.InkFn(Ellipse(16 * s, 16 * s, 10 * s, 10 * s, 40),
          [s](float x, float y) { return Mix(pal::parchment, pal::parchmentDark, std::min(1.0f, std::hypot(x - 13 * s, y - 12 * s) / (14 * s))); }, 1.0f);
  // Ten studs sit at radius 12, midway between the skin's edge at 10 and the drum's edge at 14.
  for (int i = 0; i < 10; ++i) {
    float a = 6.28318f * i / 10;
    c.Disc(16 * s + std::cos(a) * 12 * s, 16 * s + std::sin(a) * 12 * s, 1.1f * s, pal::goldLight);
  }
  // Crossed drumsticks.
  c.Line({9 * s, 9 * s}, {23 * s, 23 * s}, 2.2f * s, pal::woodDark);
  c.Line({23 * s, 9 * s}, {9 * s, 23 * s}, 2.2f * s, pal::woodDark);
  c.Disc(9 * s, 9 * s, 2.2f * s, pal::lacquerDark);
  c.Disc(23 * s, 9 * s, 2.2f * s, pal::lacquerDark);
}

// Two dark-red brush strokes over the portrait of a fallen player.
void DeathMarker(Canvas& c) {
  const float s = c.W() / 64.0f;
  // Builds one brush stroke as a closed outline: out along one side from a to b, then back along
  // the other, 38 points in all. The two ends must differ, because the direction is divided by the
  // length between them.
  auto stroke = [&](P a, P b, uint32_t seed) {
    Poly p;
    const int n = 18;
    float dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
    float nx = -dy / len, ny = dx / len;
    for (int i = 0; i <= n; ++i) {
      float t = float(i) / n;
      // The half-width swells along the sine from 2.5 units at the ends to 7 in the middle, and
      // noise then varies it by up to 15%. The other edge reaches only 5.5 and reads a different
      // row of the noise, so the two sides waver separately.
      float wdt = (2.5f + 4.5f * std::sin(t * 3.14159f)) * s * (0.85f + 0.3f * Noise2(t * 6, 0, seed));
      p.push_back({a.x + dx * t + nx * wdt, a.y + dy * t + ny * wdt});
    }
    // Running backwards keeps the points in order round the outline. Counting up again would make
    // the polygon cross itself.
    for (int i = n; i >= 0; --i) {
      float t = float(i) / n;
      float wdt = (2.0f + 3.5f * std::sin(t * 3.14159f)) * s * (0.85f + 0.3f * Noise2(t * 6, 5, seed));
      p.push_back({a.x + dx * t - nx * wdt, a.y + dy * t - ny * wdt});
    }
    // The shadow is the same outline shifted down and to the right, so it has to be filled before
    // the stroke itself.
    c.Fill(Translate(p, 1.5f * s, 2 * s), Hex(0x000000, 0.35f));
    c.InkFn(p, [seed](float x, float y) { return Shade(Hex(0xa01c14), 0.85f + Noise2(x * 0.2f, y * 0.2f, seed) * 0.3f); }, 1.0f);
  };
  stroke({10 * s, 10 * s}, {54 * s, 54 * s}, 251);
  stroke({54 * s, 10 * s}, {10 * s, 54 * s}, 252);
}

// state: 0 normal, 1 hover, 2 pressed, 3 disabled.
void RoundButton(Canvas& c, int state) {
  const float s = c.W();
  // The margin of 3 leaves room for the drop shadow: on a 64-pixel canvas its lowest point is 34.5
  // + 29 = 63.5, just inside the picture.
  const float r = s / 2 - 3, cx = s / 2;
  float dy = state == 2 ? 1.5f : 0;
  Col face = state == 1 ? Shade(pal::lacquer, 1.12f) : state == 2 ? Shade(pal::lacquer, 0.8f) : state == 3 ? Hex(0x6a6058) : pal::lacquer;
  Col ring = state == 3 ? Hex(0x9a9288) : pal::gold;
  // A pressed button has no shadow and sits 1.5 pixels lower, and together these make it look
  // pushed in.
  if (state != 2) c.Disc(cx, cx + 2.5f, r, Hex(0x000000, 0.4f));
  c.InkFn(Ellipse(cx, cx + dy - 1, r, r, 56), [&](float x, float y) {
    float band = std::sin((x + y) * 0.09f) * 0.5f + 0.5f;
    return Shade(ring, 0.82f + band * 0.28f);
  }, 1.8f);
  c.InkFn(Ellipse(cx, cx + dy - 1, r - 5, r - 5, 56), [&](float x, float y) {
    // The light centre lies up and to the left of the middle and follows dy. On a 64-pixel button
    // the far edge gives about 0.6, so the face stops well short of the darkest tone.
    float d = std::hypot(x - cx * 0.8f, y - cx * 0.7f - dy) / (s * 0.9f);
    return Mix(Shade(face, 1.2f), Shade(face, 0.7f), std::min(1.0f, d));
  }, 1.2f);
  if (state != 3) c.Fill(Ellipse(cx, cx * 0.62f + dy, r * 0.55f, r * 0.2f, 24), WithAlpha(kWhite, state == 1 ? 0.22f : 0.14f));
}

// Icons are parchment with an ink outline, to read on the lacquer buttons and the dark band.
void IconSkill(Canvas& c) {  // a flowering tree of skills: trunk, branches, three blossoms
  const float s = c.W() / 48.0f;
  Col f = pal::parchment;
  // The order hides the joints: the branches start inside the trunk's upper part, and the blossoms
  // painted last cover the branches' outer ends.
  c.Ink({{21 * s, 44 * s}, {27 * s, 44 * s}, {26 * s, 26 * s}, {22 * s, 26 * s}}, pal::wood, 1.4f, 0);
  c.Stroke(Bezier({24 * s, 30 * s}, {18 * s, 24 * s}, {12 * s, 22 * s}, {10 * s, 16 * s}, 10), 3.2f * s, pal::wood);
  c.Stroke(Bezier({24 * s, 30 * s}, {30 * s, 24 * s}, {36 * s, 22 * s}, {38 * s, 16 * s}, 10), 3.2f * s, pal::wood);
  c.Stroke(Bezier({24 * s, 28 * s}, {24 * s, 20 * s}, {24 * s, 14 * s}, {24 * s, 8 * s}, 10), 3.2f * s, pal::wood);
  for (P p : {P{10 * s, 14 * s}, P{38 * s, 14 * s}, P{24 * s, 8 * s}}) {
    c.Ink(Ellipse(p.x, p.y, 6.5f * s, 6.5f * s, 24), f, 1.4f, 0);
    c.Disc(p.x, p.y, 2.4f * s, pal::gold);
  }
}

void IconCards(Canvas& c) {  // two cards fanned out
  const float s = c.W() / 48.0f;
  // The card is built round the origin, turned, and then moved to (cx, cy), because the canvas
  // view can only scale and shift. The inner panel goes through the same turn, which keeps it
  // aligned with the card.
  auto card = [&](float cx, float cy, float angle, Col fill) {
    float ca = std::cos(angle), sa = std::sin(angle);
    Poly p;
    for (P q : RoundRect(-10 * s, -15 * s, 20 * s, 30 * s, 3 * s)) p.push_back({cx + q.x * ca - q.y * sa, cy + q.x * sa + q.y * ca});
    c.Ink(p, fill, 1.5f, 0);
    Poly inner;
    for (P q : RoundRect(-6 * s, -11 * s, 12 * s, 14 * s, 2 * s)) inner.push_back({cx + q.x * ca - q.y * sa, cy + q.x * sa + q.y * ca});
    c.Fill(inner, WithAlpha(pal::lacquer, 0.85f));
  };
  // The darker card goes first and lies behind. A negative angle leans it to the left, and the
  // positive one below leans the front card to the right.
  card(18 * s, 25 * s, -0.28f, pal::parchmentDark);
  card(29 * s, 23 * s, 0.22f, pal::parchment);
}

void IconLog(Canvas& c) {  // an unrolled scroll with a red seal
  const float s = c.W() / 48.0f;
  // The sheet runs from 9 to 39 and the rollers, painted next, cover both of its ends.
  c.Ink(Rect(11 * s, 9 * s, 26 * s, 30 * s), pal::parchment, 1.5f, 0.04f);
  c.Ink(RoundRect(7 * s, 5 * s, 34 * s, 6 * s, 3 * s), pal::wood, 1.3f, 0);
  c.Ink(RoundRect(7 * s, 37 * s, 34 * s, 6 * s, 3 * s), pal::wood, 1.3f, 0);
  // The lines stand 5 units apart, and the last one stops at 24 instead of 33 to leave room for
  // the seal, which begins at 26.
  for (int i = 0; i < 4; ++i) c.Line({15 * s, (15 + i * 5) * s}, {(i == 3 ? 24 : 33) * s, (15 + i * 5) * s}, 1.6f * s, pal::inkSoft);
  c.Ink(RoundRect(26 * s, 28 * s, 8 * s, 8 * s, 1.5f * s), pal::lacquer, 1.0f, 0);
}

void IconHelp(Canvas& c) {  // a question mark on a jade disc
  const float s = c.W() / 48.0f;
  c.Ink(Ellipse(24 * s, 24 * s, 18 * s, 18 * s, 40), pal::jade, 1.5f, 0);
  c.Stroke(Bezier({16 * s, 19 * s}, {16 * s, 8 * s}, {32 * s, 8 * s}, {32 * s, 18 * s}, 14), 4.2f * s, pal::parchment);
  // This curve starts where the previous one ends, at (32, 18), so the two strokes read as one
  // hook. Moving that point means changing both.
  c.Stroke(Bezier({32 * s, 18 * s}, {32 * s, 24 * s}, {24 * s, 24 * s}, {24 * s, 30 * s}, 10), 4.2f * s, pal::parchment);
  c.Disc(24 * s, 36 * s, 2.8f * s, pal::parchment);
}

void IconMenu(Canvas& c) {  // a gear
  const float s = c.W() / 48.0f;
  Poly gear;
  const int teeth = 8;
  // Each tooth takes four points, two at radius 19 and two at 14. Points 0 and 1 form the first
  // crest, 2 and 3 the gap after it, and the next tooth starts at 4, which gives sloping flanks.
  for (int i = 0; i < teeth * 4; ++i) {
    float a = 6.28318f * i / (teeth * 4);
    float r = (i % 4 == 0 || i % 4 == 1) ? 19 * s : 14 * s;
    gear.push_back({24 * s + std::cos(a) * r, 24 * s + std::sin(a) * r});
  }
  c.Ink(gear, pal::parchment, 1.5f, 0.03f);
  c.Ink(Ellipse(24 * s, 24 * s, 6.5f * s, 6.5f * s, 24), pal::lacquerDark, 1.2f, 0);
}

void IconCity(Canvas& c) {  // a city gate with a tiered roof
  const float s = c.W() / 48.0f;
  // The building is stacked from the wall upwards, and the roofs come last so that their eaves
  // cover the seams: the lower roof, from 22 to 26, hides the joint at 24 between wall and upper
  // storey.
  c.Ink(Rect(8 * s, 24 * s, 32 * s, 18 * s), pal::stone, 1.4f, 0.05f);
  c.Ink({{20 * s, 42 * s}, {20 * s, 33 * s}, {24 * s, 29 * s}, {28 * s, 33 * s}, {28 * s, 42 * s}}, pal::woodDark, 1.2f, 0);
  c.Ink(Rect(13 * s, 15 * s, 22 * s, 9 * s), pal::lacquer, 1.3f, 0);
  c.Ink({{4 * s, 17 * s}, {24 * s, 6 * s}, {44 * s, 17 * s}, {38 * s, 17 * s}, {24 * s, 11 * s}, {10 * s, 17 * s}}, pal::roofGrey, 1.3f, 0);
  c.Ink({{6 * s, 26 * s}, {42 * s, 26 * s}, {38 * s, 22 * s}, {10 * s, 22 * s}}, pal::roofGrey, 1.2f, 0);
}

void IconUnit(Canvas& c) {  // a plumed helmet
  const float s = c.W() / 48.0f;
  // The last four points shape the cheek guards: they reach down to 40 at both sides, and the edge
  // between them rises to 32 to leave the face open.
  c.Ink({{10 * s, 30 * s}, {11 * s, 18 * s}, {18 * s, 10 * s}, {30 * s, 10 * s}, {37 * s, 18 * s}, {38 * s, 30 * s},
         {33 * s, 40 * s}, {29 * s, 32 * s}, {19 * s, 32 * s}, {15 * s, 40 * s}},
        pal::silver, 1.6f, 0.05f);
  c.Ink(Rect(14 * s, 22 * s, 20 * s, 4 * s), pal::gold, 1.0f, 0);
  c.Ink({{22 * s, 10 * s}, {24 * s, 2 * s}, {34 * s, 4 * s}, {26 * s, 10 * s}}, pal::lacquer, 1.2f, 0);
}

void IconInfluence(Canvas& c) {  // a square seal with a tassel
  const float s = c.W() / 48.0f;
  // The cord ends at y = 16, the top edge of the seal, and is painted first so that the seal's
  // outline closes over it.
  c.Stroke(Bezier({24 * s, 4 * s}, {20 * s, 10 * s}, {28 * s, 12 * s}, {24 * s, 16 * s}, 10), 2.2f * s, pal::gold);
  c.Ink(RoundRect(11 * s, 16 * s, 26 * s, 26 * s, 4 * s), pal::lacquer, 1.5f, 0.05f);
  c.Stroke(RoundRect(15 * s, 20 * s, 18 * s, 18 * s, 2 * s), 1.6f * s, pal::parchment, true);
  c.Line({24 * s, 22 * s}, {24 * s, 36 * s}, 2.0f * s, pal::parchment);
  c.Line({17 * s, 29 * s}, {31 * s, 29 * s}, 2.0f * s, pal::parchment);
}

void IconReady(Canvas& c) {  // a gold "!" on a lacquer disc: the unit may still strike this turn
  const float s = c.W() / 24.0f;
  c.Disc(12 * s, 12.8f * s, 10.5f * s, Hex(0x000000, 0.35f));
  c.InkFn(Ellipse(12 * s, 12 * s, 10.5f * s, 10.5f * s, 32), Lacquer(pal::lacquer, 291), 1.2f);
  c.Stroke(Ellipse(12 * s, 12 * s, 8.2f * s, 8.2f * s, 32), 0.9f * s, pal::gold, true);
  // The stem narrows from 3.6 units to 1.8 and ends at 14. The dot begins at 15.6, so a gap
  // remains between them.
  c.Fill({{10.2f * s, 5 * s}, {13.8f * s, 5 * s}, {12.9f * s, 14 * s}, {11.1f * s, 14 * s}}, pal::goldLight);
  c.Disc(12 * s, 17.3f * s, 1.7f * s, pal::goldLight);
}

// The trough of the influence bar: dark, with a gold rim so it reads on the dark band.
void BarTrack(Canvas& c) {
  const float w = c.W(), h = c.H();
  c.Fill(RoundRect(0.5f, 0.5f, w - 1, h - 1, 4), Hex(0x120a06, 0.95f));
  c.Stroke(RoundRect(0.5f, 0.5f, w - 1, h - 1, 4), 1.2f, pal::goldDark, true);
  c.Fill(RoundRect(2, 2, w - 4, 2, 1), WithAlpha(pal::white, 0.06f));
}

void InfluenceFill(Canvas& c) {
  // The canvas is captured by reference only to read its height, so this function must not be kept
  // beyond the FillFn call.
  c.FillFn(RoundRect(1, 1.5f, c.W() - 2, c.H() - 3, 3), [&c](float x, float y) {
    float t = (y - 1.5f) / (c.H() - 3);
    float n = Noise2(x * 0.15f, y * 0.3f, 261) - 0.5f;
    // The bar goes from 1.12 at the top to 0.82 at the bottom while the colour moves from light to
    // plain gold, so it looks like a rounded rod.
    return Shade(Mix(pal::goldLight, pal::gold, t), 1.12f - t * 0.3f + n * 0.08f);
  });
}

// A red silk banner with gold borders and rolled wooden ends.
void Banner(Canvas& c) {
  const float w = c.W(), h = c.H();
  c.Fill(RoundRect(14, 14, w - 28, h - 20, 6), Hex(0x000000, 0.35f));
  // Both sides are pinched in by 12 pixels at half height. The inner border below repeats that
  // shape with a smaller notch, so the two outlines should be changed together.
  Poly silk{{22, 10}, {w - 22, 10}, {w - 34, h / 2}, {w - 22, h - 10}, {22, h - 10}, {34, h / 2}};
  c.InkFn(silk, [h](float x, float y) {
    float n = Fbm(x * 0.02f, y * 0.1f, 271, 3) - 0.5f;
    // The folds repeat about every 140 pixels, a little over three across the silk, and each
    // changes the brightness by at most 0.06.
    float fold = std::sin(x * 0.045f) * 0.06f;
    return Shade(pal::lacquer, 1.0f + n * 0.2f + fold - std::abs(y - h / 2) / h * 0.25f);
  }, 2.0f);
  Poly inner{{36, 18}, {w - 36, 18}, {w - 46, h / 2}, {w - 36, h - 18}, {36, h - 18}, {46, h / 2}};
  c.Stroke(inner, 2.0f, pal::gold, true);
  c.Stroke(Translate(inner, 0, 0), 0.8f, WithAlpha(pal::goldLight, 0.6f), true);
  // The two rods are placed symmetrically: the left one spans 8 to 20, and the right one ends 8
  // pixels before the canvas edge.
  for (float x : {8.0f, w - 20}) {
    c.Ink(RoundRect(x, 2, 12, h - 4, 5), pal::woodDark, 1.6f, 0.04f);
    c.Ink(RoundRect(x - 2, 0, 16, 8, 3), pal::gold, 1.2f, 0);
    c.Ink(RoundRect(x - 2, h - 8, 16, 8, 3), pal::gold, 1.2f, 0);
  }
}

void Tab(Canvas& c, bool on) {
  const float w = c.W(), h = c.H();
  Col base = on ? pal::lacquer : Hex(0x3a2a20);
  // The two states use different noise seeds as well as different colours. Both keep their corners
  // inside the 12-pixel slice border, so the tab can be stretched to fit its label.
  c.InkFn(RoundRect(1, 1, w - 2, h - 2, 7), Lacquer(base, on ? 281 : 282), 1.6f);
  c.Stroke(RoundRect(4.5f, 4.5f, w - 9, h - 9, 4), 1.1f, on ? pal::goldLight : pal::goldDark, true);
  if (on) c.Fill(RoundRect(7, 6, w - 14, 4, 2), WithAlpha(kWhite, 0.18f));
}

// Rank medals: gold, silver, bronze and a plain iron one for the later places.
void Medal(Canvas& c, Col metal) {
  const float s = c.W() / 40.0f;
  // The ribbon strips slant towards each other and end at 14. The medal's top edge is at 11, so
  // the metal painted afterwards hides their cut ends.
  c.Fill({{12 * s, 2 * s}, {18 * s, 2 * s}, {22 * s, 14 * s}, {16 * s, 14 * s}}, pal::lacquer);
  c.Fill({{22 * s, 2 * s}, {28 * s, 2 * s}, {24 * s, 14 * s}, {18 * s, 14 * s}}, pal::lacquerDark);
  c.Disc(20 * s, 25 * s, 13 * s, Hex(0x000000, 0.3f));
  c.InkFn(Ellipse(20 * s, 24 * s, 13 * s, 13 * s, 40), [&](float x, float y) {
    // Light comes from the upper left at (16, 19). The farthest point of the disc gives about
    // 0.97, so nearly the whole range from bright to dark is used.
    float d = std::hypot(x - 16 * s, y - 19 * s) / (20 * s);
    return Mix(Shade(metal, 1.3f), Shade(metal, 0.7f), std::min(1.0f, d));
  }, 1.5f);
  c.Stroke(Ellipse(20 * s, 24 * s, 9.5f * s, 9.5f * s, 32), 1.0f * s, Shade(metal, 0.6f), true);
}

void MeMarker(Canvas& c) {
  const float s = c.W() / 24.0f;
  c.Ink({{12 * s, 2 * s}, {22 * s, 12 * s}, {12 * s, 22 * s}, {2 * s, 12 * s}}, pal::jade, 1.4f, 0);
  c.Ink({{12 * s, 7 * s}, {17 * s, 12 * s}, {12 * s, 17 * s}, {7 * s, 12 * s}}, pal::goldLight, 0.8f, 0);
}

// Both states use the same shape and differ only in colour, so a row does not seem to shift when
// it is hovered. The hovered fill is lighter and less transparent.
void ListRow(Canvas& c, bool hover) {
  const float w = c.W(), h = c.H();
  c.Fill(RoundRect(1, 1, w - 2, h - 2, 5), hover ? Col{0.36f, 0.24f, 0.16f, 0.95f} : Col{0.2f, 0.14f, 0.1f, 0.85f});
  c.Stroke(RoundRect(1, 1, w - 2, h - 2, 5), 1.0f, hover ? pal::gold : WithAlpha(pal::goldDark, 0.8f), true);
}

void Divider(Canvas& c) {
  const float w = c.W(), h = c.H();
  c.Fill(Rect(4, h / 2 - 0.7f, w - 8, 1.4f), WithAlpha(pal::gold, 0.9f));
  c.Ink(Diamond(w / 2, h / 2, 12, h - 1), pal::gold, 1.0f, 0);
}

}  // namespace

// Pairs each picture's name and size with its painter; nothing is drawn here. Painters that need
// more than a canvas are wrapped in a lambda that supplies the colour or flag. The sizes matter to
// the painters that use fixed numbers, such as the scroll thumb.
std::vector<UiPicture> HudPictures() {
  std::vector<UiPicture> v;
  v.push_back({"hud/top_bar", 128, 64, TopBar});
  v.push_back({"hud/plate", 64, 48, [](Canvas& c) { Plate(c, pal::goldDark); }});
  v.push_back({"hud/plate_warn", 64, 48, [](Canvas& c) { Plate(c, Hex(0xe05a40)); }});
  v.push_back({"hud/name_plate", 128, 40, NamePlate});
  v.push_back({"hud/portrait_frame", 72, 72, PortraitFrame});
  v.push_back({"hud/control_marker", 32, 32, ControlMarker});
  v.push_back({"hud/acting_marker", 32, 32, ActingMarker});
  v.push_back({"hud/death_marker", 64, 64, DeathMarker});
  // The order must match the state numbers RoundButton expects, because the index serves both as
  // the name and as the state. The loop variable is captured by value, as the painters run after
  // the loop has ended.
  const char* states[4] = {"normal", "hover", "pressed", "disabled"};
  for (int s = 0; s < 4; ++s)
    v.push_back({std::string("hud/round_button_") + states[s], 64, 64, [s](Canvas& c) { RoundButton(c, s); }});
  v.push_back({"hud/icon_skill", 48, 48, IconSkill});
  v.push_back({"hud/icon_cards", 48, 48, IconCards});
  v.push_back({"hud/icon_log", 48, 48, IconLog});
  v.push_back({"hud/icon_help", 48, 48, IconHelp});
  v.push_back({"hud/icon_menu", 48, 48, IconMenu});
  v.push_back({"hud/icon_city", 48, 48, IconCity});
  v.push_back({"hud/icon_unit", 48, 48, IconUnit});
  v.push_back({"hud/icon_influence", 48, 48, IconInfluence});
  v.push_back({"hud/icon_ready", 24, 24, IconReady});
  v.push_back({"hud/bar_influence_fill", 128, 12, InfluenceFill});
  v.push_back({"hud/bar_track", 64, 14, BarTrack});
  v.push_back({"hud/banner", 512, 96, Banner});
  v.push_back({"hud/tab_on", 128, 40, [](Canvas& c) { Tab(c, true); }});
  v.push_back({"hud/tab_off", 128, 40, [](Canvas& c) { Tab(c, false); }});
  v.push_back({"hud/medal_1", 40, 40, [](Canvas& c) { Medal(c, pal::gold); }});
  v.push_back({"hud/medal_2", 40, 40, [](Canvas& c) { Medal(c, pal::silver); }});
  v.push_back({"hud/medal_3", 40, 40, [](Canvas& c) { Medal(c, pal::bronze); }});
  v.push_back({"hud/medal_n", 40, 40, [](Canvas& c) { Medal(c, Hex(0x7a746c)); }});
  v.push_back({"hud/me_marker", 24, 24, MeMarker});
  v.push_back({"hud/list_row", 128, 36, [](Canvas& c) { ListRow(c, false); }});
  v.push_back({"hud/list_row_hover", 128, 36, [](Canvas& c) { ListRow(c, true); }});
  // This shape is written for exactly 8×32 and does not read the canvas size, so new dimensions
  // need new numbers here.
  v.push_back({"hud/scroll_thumb", 8, 32, [](Canvas& c) { c.Fill(RoundRect(1, 1, 6, 30, 3), WithAlpha(pal::gold, 0.85f)); }});
  v.push_back({"hud/divider", 256, 12, Divider});
  return v;
}

}  // namespace art
