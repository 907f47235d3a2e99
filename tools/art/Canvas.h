// A small supersampled painting surface: polygons, ellipses, strokes, value noise, masks and a
// view transform, written out as RGBA PNG. Everything is deterministic for the same inputs.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace art {

struct Col {
  float r = 0, g = 0, b = 0, a = 1;
};

Col Hex(uint32_t rgb, float a = 1.0f);
Col Mix(Col a, Col b, float t);
Col Shade(Col c, float f);  // f < 1 darker, f > 1 lighter (towards white)
Col WithAlpha(Col c, float a);

struct P {
  float x = 0, y = 0;
};
using Poly = std::vector<P>;

// Deterministic hashing and noise.
uint32_t Hash32(uint32_t x);
uint32_t HashStr(const std::string& s);
float Noise2(float x, float y, uint32_t seed);           // value noise in [0,1]
float Fbm(float x, float y, uint32_t seed, int octaves);  // fractal sum in [0,1]

class Rng {
 public:
  explicit Rng(uint32_t seed) : s_(seed * 2654435761u + 0x9E3779B9u) {}
  uint32_t Next();
  float F();                      // [0,1)
  float R(float lo, float hi);    // [lo,hi)
  int I(int lo, int hi);          // [lo,hi)

 private:
  uint32_t s_;
};

// Shapes built from simple parameters.
Poly Rect(float x, float y, float w, float h);
Poly Ellipse(float cx, float cy, float rx, float ry, int n = 48);
Poly Diamond(float cx, float cy, float w, float h);
Poly Bezier(P a, P b, P c, P d, int n = 16);  // cubic curve as a polyline
Poly RoundRect(float x, float y, float w, float h, float r);
Poly Translate(const Poly& p, float dx, float dy);
Poly Mirror(const Poly& p, float axisX);

class Canvas {
 public:
  Canvas(int w, int h, int ss = 4);

  int W() const { return w_; }
  int H() const { return h_; }

  // View transform applied to every coordinate: p' = p * scale + offset, mirrored about the
  // canvas' vertical middle when flipped.
  void SetView(float scale, float ox, float oy) { vs_ = scale; vx_ = ox; vy_ = oy; }
  void ResetView() { vs_ = 1; vx_ = vy_ = 0; }
  float ViewScale() const { return vs_; }

  void Fill(const Poly& p, Col c);
  // Fill where the colour depends on the logical position (gradients, textures).
  void FillFn(const Poly& p, const std::function<Col(float, float)>& fn);
  void Stroke(const Poly& p, float width, Col c, bool closed = false);
  void Line(P a, P b, float width, Col c);
  void Disc(float cx, float cy, float r, Col c);
  // Fill with an ink outline: the painted-look primitive used by every picture.
  void Ink(const Poly& p, Col fill, float inkWidth = 1.6f, float grain = 0.07f);
  void InkFn(const Poly& p, const std::function<Col(float, float)>& fn, float inkWidth = 1.6f);

  // Masks restrict painting to a polygon until cleared (applied in canvas coordinates).
  void MaskTo(const Poly& p);
  void ClearMask();

  // Multiplies the colour of every painted pixel by a soft noise, like paint on paper.
  void PaperGrain(uint32_t seed, float amount);
  // Restricts the whole picture to a polygon (everything outside becomes transparent).
  void CutTo(const Poly& p);
  // Adds a soft dark drop shadow behind everything painted so far.
  void DropShadow(float dx, float dy, float radius, float alpha);

  void MirrorHorizontally();
  bool SavePng(const std::string& path) const;

  uint32_t grainSeed = 1;

 private:
  void Blend(int sx, int sy, Col c);
  template <class F>
  void Scan(const Poly& p, F&& f);
  P Map(P p) const { return {p.x * vs_ + vx_, p.y * vs_ + vy_}; }

  int w_, h_, ss_, sw_, sh_;
  float vs_ = 1, vx_ = 0, vy_ = 0;
  std::vector<Col> px_;  // straight alpha at supersampled resolution
  std::vector<uint8_t> mask_;
  bool masked_ = false;
};

// Shared palette of the whole game.
namespace pal {
extern const Col ink, inkSoft, parchment, parchmentDark, lacquer, lacquerDark, jade, jadeDark,
    gold, goldLight, goldDark, bronze, silver, special, skin, skinShade, white, stone, wood,
    woodDark, roofGrey, cloth, sky, water, shadow;
}

}  // namespace art
