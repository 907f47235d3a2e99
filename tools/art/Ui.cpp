// Interface pictures. Nine-slice borders (left = right = top = bottom, in pixels):
//   panel, panel_dark: 24    tooltip: 16    button_*: 16    slider_track, slider_fill, bar_*: 4
//   skill_node: 16           toggle_*, markers, icons: not stretched
#include <cmath>

#include "Painters.h"
#include "Ui.h"

namespace art {

namespace {

// Builds the catalogue of interface pictures, where an entry holds a name, a size and a paint
// callback. Nothing is drawn while the list is built; the callback draws when it is invoked with a
// canvas. Helpers cover shapes that come in several states, and the list binds state and colour to
// them through small closures, while one-off pictures are drawn directly inside theirs. Some
// helpers measure the canvas and others use fixed coordinates, so the size in an entry and the
// drawing behind it have to agree.
std::function<Col(float, float)> Lacquer(Col base, uint32_t seed) {
  // Base and seed are captured by value because the returned function is used after this call has
  // ended. Subtracting 0.5 from the noise centres it, so values from 0 to 1 become shade factors
  // from 0.91 to 1.09.
  return [base, seed](float x, float y) {
    float n = Fbm(x * 0.04f, y * 0.08f, seed, 3) - 0.5f;
    return Shade(base, 1 + n * 0.18f);
  };
}

// Frames are nested at insets of 1, 6 and 10 pixels. Together with their rounded corners they fit
// inside the 24-pixel slice border, so stretching does not distort the corners.
void Panel(Canvas& c, bool dark) {
  const float w = c.W(), h = c.H();
  c.InkFn(RoundRect(1, 1, w - 2, h - 2, 10), Lacquer(dark ? Hex(0x3a2418) : pal::lacquerDark, 41), 2.0f);
  c.Stroke(RoundRect(6, 6, w - 12, h - 12, 7), 1.6f, pal::gold, true);
  Poly inner = RoundRect(10, 10, w - 20, h - 20, 5);
  if (dark)
    c.Fill(inner, Col{0.13f, 0.09f, 0.07f, 0.9f});
  else
    c.FillFn(inner, [&](float x, float y) { return Mix(pal::parchment, pal::parchmentDark, Fbm(x * 0.05f, y * 0.05f, 43, 3) * 0.45f); });
  c.Stroke(inner, 1.0f, pal::ink, true);
  // Gold studs in the corners.
  for (float x : {6.0f, w - 6}) for (float y : {6.0f, h - 6}) {
      c.Disc(x, y, 3.2f, pal::gold);
      c.Stroke(Ellipse(x, y, 3.2f, 3.2f, 12), 0.8f, pal::ink, true);
    }
}

// The gold line starts at 4 and its corner curve ends at 8, so both outlines turn within the
// 16-pixel border and only straight runs are stretched.
void Tooltip(Canvas& c) {
  const float w = c.W(), h = c.H();
  c.Fill(RoundRect(1, 1, w - 2, h - 2, 6), Col{0.16f, 0.11f, 0.08f, 0.94f});
  c.Stroke(RoundRect(1, 1, w - 2, h - 2, 6), 1.6f, pal::ink, true);
  c.Stroke(RoundRect(4, 4, w - 8, h - 8, 4), 1.0f, pal::gold, true);
}

// state: 0 normal, 1 hover, 2 pressed, 3 disabled.
void Button(Canvas& c, int state, Col base) {
  const float w = c.W(), h = c.H();
  // A pressed button moves down 2 pixels and loses its shadow, which makes it look pushed in. On a
  // 48-pixel canvas the body spans 1 to 43 normally and 3 to 45 when pressed.
  float dy = state == 2 ? 2 : 0;
  // Hover clamps each channel at 1, since multiplying by 1.18 can overshoot on bright colours. The
  // disabled grey ignores base, so the lacquer and jade buttons come out alike in that state.
  Col col = state == 1 ? Col{std::min(1.0f, base.r * 1.18f), std::min(1.0f, base.g * 1.18f), std::min(1.0f, base.b * 1.18f), 1} : state == 2 ? Shade(base, 0.8f) : state == 3 ? Hex(0x8a8278) : base;
  Col rim = state == 3 ? Hex(0xb0a898) : pal::gold;
  if (state != 2) c.Fill(RoundRect(2, 4, w - 4, h - 5, 8), Hex(0x1a120c, 0.5f));
  Poly body = RoundRect(2, 1 + dy, w - 4, h - 6, 8);
  c.InkFn(body, [&](float x, float y) {
    // Subtracting dy lets the gradient travel with the body, so a pressed button keeps the same
    // light-to-dark run instead of sliding under it.
    float t = (y - dy) / h;
    return Shade(col, 1.12f - t * 0.3f + (Noise2(x * 0.08f, y * 0.2f, 51) - 0.5f) * 0.08f);
  }, 1.8f);
  c.Stroke(RoundRect(6, 5 + dy, w - 12, h - 14, 5), 1.2f, rim, true);
  // The gloss strip lies between y 7 and 12, or 9 and 14 when pressed. This is inside the top
  // slice border, so it keeps its thickness when the button is stretched in height.
  if (state != 3) c.Fill(RoundRect(10, 7 + dy, w - 20, 5, 2.5f), WithAlpha(pal::white, state == 1 ? 0.28f : 0.18f));
}

// All coordinates assume a 128×128 canvas. State has the same meaning as for Button, but here the
// shadow stays in the pressed state and is merely fainter.
void EndTurn(Canvas& c, int state) {
  float dy = state == 2 ? 2 : 0;
  Col ring = state == 3 ? Hex(0x8a8278) : pal::gold;
  Col face = state == 1 ? Shade(pal::jade, 1.15f) : state == 2 ? Shade(pal::jade, 0.8f) : state == 3 ? Hex(0x6a6660) : pal::jade;
  // The shadow stays at y 67 while the disc moves from 62 to 64, so the visible offset shrinks on
  // pressing. Its lower edge at 127 still fits the canvas.
  c.Fill(Ellipse(64, 67, 60, 60, 64), Hex(0x1a120c, state == 2 ? 0.2f : 0.45f));
  c.InkFn(Ellipse(64, 62 + dy, 60, 60, 64), [&](float x, float y) {
    float band = std::sin((x + y) * 0.05f) * 0.5f + 0.5f;
    return Shade(ring, 0.8f + band * 0.3f);
  }, 2.2f);
  c.InkFn(Ellipse(64, 62 + dy, 48, 48, 64), [&](float x, float y) {
    // The highlight centre is up and left of the disc centre and shifts with dy. The farthest
    // point of the face is about 65 pixels away, giving d of about 0.93, so the opposite edge is
    // almost fully dark.
    float d = std::sqrt((x - 52) * (x - 52) + (y - 50 - dy) * (y - 50 - dy)) / 70;
    return Mix(Shade(face, 1.25f), Shade(face, 0.7f), std::min(1.0f, d));
  }, 1.8f);
  // Drum studs around the rim and a cloud curl in the centre.
  for (int i = 0; i < 16; ++i) {
    float a = 6.28318f * i / 16;
    // Radius 54 is midway between the face at 48 and the outer rim at 60, which centres the studs
    // on the ring.
    c.Disc(64 + std::cos(a) * 54, 62 + dy + std::sin(a) * 54, 2.4f, state == 3 ? Hex(0x5a5650) : pal::lacquerDark);
  }
  Poly spiral;
  for (int k = 0; k <= 30; ++k) {
    // Thirty steps of 0.42 radians make two turns, while the radius grows from 2 to 29 and so
    // stays well inside the face.
    float a = k * 0.42f, r = 2 + k * 0.9f;
    spiral.push_back({64 + std::cos(a) * r, 62 + dy + std::sin(a) * r});
  }
  c.Stroke(spiral, 3.0f, WithAlpha(pal::goldLight, state == 3 ? 0.4f : 0.85f));
}

void DiamondMarker(Canvas& c, Col fill, Col edge, float width, bool dashed) {
  Poly d = Diamond(64, 32, 124, 60);
  // A fill with zero alpha is skipped, which lets a caller lay a second outline over an earlier
  // marker.
  if (fill.a > 0) c.Fill(d, fill);
  if (!dashed) {
    c.Stroke(d, width, edge, true);
    return;
  }
  for (int side = 0; side < 4; ++side) {
    P a = d[side], b = d[(side + 1) % 4];
    for (int k = 0; k < 8; k += 2) {
      // Each side is cut into eighths and the even ones are drawn. The first dash starts at 0.03
      // and the last ends at 0.905, so the gap around a corner, 0.095 + 0.03, equals the 0.125
      // between dashes and the rhythm continues from side to side.
      float t0 = k / 8.0f + 0.03f, t1 = (k + 1) / 8.0f + 0.03f;
      c.Line({a.x + (b.x - a.x) * t0, a.y + (b.y - a.y) * t0}, {a.x + (b.x - a.x) * t1, a.y + (b.y - a.y) * t1}, width, edge);
    }
  }
}

void UnitTypeIcon(Canvas& c, int type) {
  // The shapes are laid out on a 48-unit grid and scaled by canvas width. A type other than 0, 1
  // or 2 leaves the canvas untouched.
  const float s = c.W() / 48.0f;
  Col ink = pal::white;
  switch (type) {
    case 0:  // Sword.
      c.Fill({{24 * s, 4 * s}, {28 * s, 10 * s}, {27 * s, 32 * s}, {21 * s, 32 * s}, {20 * s, 10 * s}}, ink);
      c.Fill(Rect(13 * s, 32 * s, 22 * s, 4 * s), ink);
      c.Fill(Rect(22 * s, 36 * s, 4 * s, 8 * s), ink);
      break;
    case 1:  // Horse head.
      c.Fill({{14 * s, 44 * s}, {16 * s, 26 * s}, {10 * s, 22 * s}, {8 * s, 16 * s}, {22 * s, 6 * s}, {26 * s, 2 * s}, {28 * s, 8 * s}, {38 * s, 14 * s}, {40 * s, 30 * s}, {36 * s, 44 * s}}, ink);
      c.Disc(19 * s, 13 * s, 1.8f * s, Hex(0x2a1c14));
      break;
    case 2:  // Bow and arrow.
      c.Stroke(Bezier({14 * s, 6 * s}, {40 * s, 12 * s}, {40 * s, 36 * s}, {14 * s, 42 * s}, 16), 4 * s, ink);
      c.Line({14 * s, 6 * s}, {14 * s, 42 * s}, 1.4f * s, ink);
      c.Line({8 * s, 24 * s}, {40 * s, 24 * s}, 2.2f * s, ink);
      c.Fill({{44 * s, 24 * s}, {36 * s, 19 * s}, {36 * s, 29 * s}}, ink);
      break;
  }
}

// The two flags are independent: locked greys the box and the tick, and on decides whether there
// is a tick. The coordinates assume a 36-pixel canvas.
void Toggle(Canvas& c, bool on, bool locked) {
  c.InkFn(RoundRect(2, 2, 32, 32, 6), Lacquer(locked ? Hex(0x8a8278) : pal::parchment, 61), 1.8f);
  c.Stroke(RoundRect(6, 6, 24, 24, 4), 1.0f, locked ? Hex(0x6a6660) : pal::goldDark, true);
  if (on) c.Stroke({{9, 18}, {15, 25}, {28, 9}}, 4.0f, locked ? Hex(0x5a5650) : pal::lacquer);
  if (locked) {
    // The shackle ends at y 18 and the lock body starts at 17, so drawing the body afterwards
    // hides the ends. Both come after the tick and cover part of it.
    c.Stroke(Bezier({13, 18}, {13, 8}, {23, 8}, {23, 18}, 10), 2.2f, pal::ink);
    c.Ink(RoundRect(11, 17, 14, 11, 2), pal::gold, 1.2f, 0);
  }
}

}  // namespace

std::vector<UiPicture> UiPictures() {
  std::vector<UiPicture> v;
  v.push_back({"panel", 96, 96, [](Canvas& c) { Panel(c, false); }});
  v.push_back({"panel_dark", 96, 96, [](Canvas& c) { Panel(c, true); }});
  v.push_back({"tooltip", 64, 64, Tooltip});
  const char* states[4] = {"normal", "hover", "pressed", "disabled"};
  // The index doubles as the state number of Button and EndTurn, so the order of the names above
  // has to match it. It is captured by value because the callbacks run after the loop has ended.
  for (int s = 0; s < 4; ++s) {
    v.push_back({std::string("button_") + states[s], 160, 48, [s](Canvas& c) { Button(c, s, pal::lacquer); }});
    v.push_back({std::string("button_jade_") + states[s], 160, 48, [s](Canvas& c) { Button(c, s, pal::jade); }});
    v.push_back({std::string("end_turn_") + states[s], 128, 128, [s](Canvas& c) { EndTurn(c, s); }});
  }
  v.push_back({"slider_track", 128, 16, [](Canvas& c) {
                 c.Fill(RoundRect(1, 3, 126, 10, 5), Hex(0x2a1c14, 0.85f));
                 c.Stroke(RoundRect(1, 3, 126, 10, 5), 1.2f, pal::goldDark, true);
               }});
  v.push_back({"slider_fill", 128, 16, [](Canvas& c) {
                 // The shape is the same as the slider track, so the two line up when overlaid.
                 // The shade falls from 1.2 at y 3 to 0.8 at y 13.
                 c.InkFn(RoundRect(1, 3, 126, 10, 5), [](float, float y) { return Shade(pal::gold, 1.2f - (y - 3) / 10 * 0.4f); }, 1.0f);
               }});
  v.push_back({"slider_handle", 28, 28, [](Canvas& c) {
                 c.Fill(Ellipse(14, 15.5f, 12, 12, 32), Hex(0x1a120c, 0.4f));
                 // The highlight sits at (10, 10), up and left of the centre. The far edge is
                 // about 17.7 pixels away, so dividing by 18 nearly reaches the dark gold there.
                 c.InkFn(Ellipse(14, 14, 12, 12, 32), [](float x, float y) { return Mix(pal::goldLight, pal::goldDark, std::min(1.0f, std::hypot(x - 10, y - 10) / 18)); }, 1.6f);
                 c.Disc(14, 14, 4, pal::lacquer);
               }});
  v.push_back({"dropdown_arrow", 24, 24, [](Canvas& c) { c.Ink({{4, 8}, {20, 8}, {12, 18}}, pal::gold, 1.4f, 0); }});
  v.push_back({"toggle_off", 36, 36, [](Canvas& c) { Toggle(c, false, false); }});
  v.push_back({"toggle_on", 36, 36, [](Canvas& c) { Toggle(c, true, false); }});
  v.push_back({"toggle_locked", 36, 36, [](Canvas& c) { Toggle(c, true, true); }});
  v.push_back({"close_button", 40, 40, [](Canvas& c) {
                 c.InkFn(Ellipse(20, 20, 17, 17, 40), Lacquer(pal::lacquer, 71), 1.8f);
                 c.Stroke(Ellipse(20, 20, 13.5f, 13.5f, 40), 1.0f, pal::gold, true);
                 c.Line({13, 13}, {27, 27}, 3.4f, pal::parchment);
                 c.Line({27, 13}, {13, 27}, 3.4f, pal::parchment);
               }});
  v.push_back({"pack_up", 48, 32, [](Canvas& c) {
                 c.InkFn(RoundRect(1, 1, 46, 30, 6), Lacquer(pal::lacquerDark, 72), 1.6f);
                 c.Ink({{12, 21}, {24, 9}, {36, 21}}, pal::gold, 1.2f, 0);
               }});
  v.push_back({"pack_down", 48, 32, [](Canvas& c) {
                 // The plate uses the same shape, colour and seed as pack_up, so the two pictures
                 // differ just in the direction of the triangle.
                 c.InkFn(RoundRect(1, 1, 46, 30, 6), Lacquer(pal::lacquerDark, 72), 1.6f);
                 c.Ink({{12, 11}, {24, 23}, {36, 11}}, pal::gold, 1.2f, 0);
               }});
  // Map markers on the 128×64 cell.
  v.push_back({"marker_select", 128, 64, [](Canvas& c) {
                 // The wide dark line goes down first and the narrower gold one over it, which
                 // leaves 1.2 pixels of dark edge on either side. The second call has a clear fill
                 // so the tint is not laid on twice.
                 DiamondMarker(c, WithAlpha(pal::goldLight, 0.18f), WithAlpha(pal::ink, 0.6f), 5.0f, false);
                 DiamondMarker(c, Col{0, 0, 0, 0}, pal::goldLight, 2.6f, false);
               }});
  v.push_back({"marker_range", 128, 64, [](Canvas& c) { DiamondMarker(c, WithAlpha(Hex(0x5ab8e0), 0.32f), WithAlpha(Hex(0xd8f0ff), 0.8f), 1.6f, false); }});
  v.push_back({"marker_move", 128, 64, [](Canvas& c) { DiamondMarker(c, WithAlpha(pal::jade, 0.35f), WithAlpha(Hex(0xc8f0d8), 0.85f), 1.6f, false); }});
  v.push_back({"marker_attack", 128, 64, [](Canvas& c) {
                 DiamondMarker(c, WithAlpha(pal::lacquer, 0.35f), Hex(0xf05a40), 2.4f, false);
                 // The ring is twice as wide as high, like the cell, so it appears to lie on the
                 // ground. The side ticks cross its edge at x 50 and 78.
                 c.Stroke(Ellipse(64, 32, 14, 7, 32), 2.0f, Hex(0xfff0e0), true);
                 c.Line({44, 32}, {56, 32}, 2.0f, Hex(0xfff0e0));
                 c.Line({72, 32}, {84, 32}, 2.0f, Hex(0xfff0e0));
               }});
  v.push_back({"marker_target", 128, 64, [](Canvas& c) { DiamondMarker(c, WithAlpha(pal::gold, 0.25f), pal::goldLight, 2.4f, true); }});
  v.push_back({"path_dot", 16, 16, [](Canvas& c) {
                 c.Disc(8, 8, 6, WithAlpha(pal::ink, 0.6f));
                 c.Disc(8, 8, 4.5f, pal::goldLight);
               }});
  v.push_back({"arrow_node", 24, 24, [](Canvas& c) {
                 c.Ink(Ellipse(12, 12, 7, 7, 24), pal::goldLight, 1.6f, 0);
                 c.Disc(12, 12, 3, pal::lacquer);
               }});
  v.push_back({"arrow_head", 48, 48, [](Canvas& c) {
                 c.Ink({{24, 2}, {44, 34}, {24, 26}, {4, 34}}, pal::goldLight, 2.0f, 0.05f);
                 // The red covers just the right half of the arrow, from the centre line outwards,
                 // which gives the head a fold along its axis.
                 c.Fill({{24, 8}, {36, 28}, {24, 22}}, WithAlpha(pal::lacquer, 0.8f));
               }});
  // Bars (nine-slice 4): a dark trough and fills for health, stability and a white one to tint.
  v.push_back({"bar_bg", 64, 12, [](Canvas& c) {
                 c.Fill(RoundRect(0.5f, 0.5f, 63, 11, 4), Hex(0x1a120c, 0.85f));
                 c.Stroke(RoundRect(0.5f, 0.5f, 63, 11, 4), 1.0f, pal::ink, true);
               }});
  // Returns a painter for one colour. The fill is inset one pixel further than the trough on each
  // side, so the dark edge stays visible around it. Its shade runs from 1.25 at the top to 0.75 at
  // the bottom.
  auto fill = [](Col col) {
    return [col](Canvas& c) {
      c.FillFn(RoundRect(1.5f, 1.5f, 61, 9, 3), [col](float, float y) { return Shade(col, 1.25f - (y - 1.5f) / 9 * 0.5f); });
    };
  };
  v.push_back({"bar_fill_hp", 64, 12, fill(Hex(0xc83a2a))});
  v.push_back({"bar_fill_stability", 64, 12, fill(Hex(0x4aa880))});
  v.push_back({"bar_fill_white", 64, 12, fill(Hex(0xd8d8d8))});
  // Unit type icons (white, to be laid on the owner-coloured badge) and the badge itself.
  const char* types[3] = {"步", "骑", "远程"};
  for (int t = 0; t < 3; ++t) v.push_back({std::string("unit_type_") + types[t], 48, 48, [t](Canvas& c) { UnitTypeIcon(c, t); }});
  v.push_back({"unit_type_badge", 48, 48, [](Canvas& c) {
                 c.Fill(Ellipse(24, 24, 22, 22, 40), pal::white);
                 c.Stroke(Ellipse(24, 24, 22, 22, 40), 2.0f, pal::ink, true);
               }});
  v.push_back({"hero_mark", 48, 48, [](Canvas& c) {
                 Poly star;
                 for (int i = 0; i < 10; ++i) {
                   // Ten corners at 36 degree steps alternate between radius 21 and 9, giving a
                   // star with five points. Starting at minus a quarter turn puts the first point
                   // straight up, at y 4.
                   float a = -1.5708f + 3.14159f * i / 5, r = i % 2 ? 9.0f : 21.0f;
                   star.push_back({24 + std::cos(a) * r, 25 + std::sin(a) * r});
                 }
                 c.InkFn(star, [](float x, float y) { return Mix(pal::goldLight, pal::goldDark, std::min(1.0f, std::hypot(x - 20, y - 18) / 26)); }, 1.8f);
               }});
  v.push_back({"capital_flag", 32, 48, [](Canvas& c) {
                 c.Line({6, 46}, {6, 3}, 2.4f, pal::woodDark);
                 c.Ink({{7, 4}, {29, 7}, {24, 14}, {29, 21}, {7, 22}}, pal::lacquer, 1.4f, 0.05f);
                 c.Disc(16, 13, 3.5f, pal::gold);
                 c.Disc(6, 3, 2.2f, pal::gold);
               }});
  v.push_back({"city_flag_bg", 128, 36, [](Canvas& c) {
                 // White so the owner's colour tints it.
                 c.Fill({{2, 2}, {126, 2}, {118, 18}, {126, 34}, {2, 34}, {10, 18}}, pal::white);
                 c.Stroke({{2, 2}, {126, 2}, {118, 18}, {126, 34}, {2, 34}, {10, 18}}, 1.6f, pal::ink, true);
               }});
  v.push_back({"unlock_flag", 32, 32, [](Canvas& c) {
                 c.InkFn(Ellipse(16, 16, 13, 13, 32), Lacquer(pal::lacquer, 81), 1.6f);
                 c.Stroke({{9, 16}, {14, 21}, {23, 10}}, 3.0f, pal::parchment);
               }});
  v.push_back({"skill_node", 96, 96, [](Canvas& c) {
                 // A radius of 14 starting at 2 finishes its curve at 16, exactly the slice
                 // border. A larger radius would bring the curve into the stretched part.
                 c.InkFn(RoundRect(2, 2, 92, 92, 14), Lacquer(pal::jadeDark, 82), 2.0f);
                 c.Stroke(RoundRect(7, 7, 82, 82, 10), 1.4f, pal::gold, true);
                 c.FillFn(RoundRect(12, 12, 72, 72, 8), [](float x, float y) { return Mix(pal::parchment, pal::parchmentDark, Fbm(x * 0.05f, y * 0.05f, 83, 3) * 0.5f); });
               }});
  // The outline is identical to that of skill_node, so the dark layer covers the node without a
  // bright rim. The two have to change together.
  v.push_back({"skill_node_mask", 96, 96, [](Canvas& c) { c.Fill(RoundRect(2, 2, 92, 92, 14), Col{0.08f, 0.06f, 0.05f, 0.6f}); }});
  v.push_back({"stage_marker", 32, 32, [](Canvas& c) { c.Ink({{4, 4}, {28, 16}, {4, 28}, {10, 16}}, pal::gold, 1.6f, 0.05f); }});
  return v;
}

}  // namespace art
