// The painting surface: scanline polygon filling on a supersampled buffer, downsampled on save.
#include "Canvas.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace art {

// Takes 0xRRGGBB and ignores the top byte, since alpha comes in separately. 0xa83228 gives red
// 168/255, about 0.66.
Col Hex(uint32_t rgb, float a) {
  return {((rgb >> 16) & 255) / 255.0f, ((rgb >> 8) & 255) / 255.0f, (rgb & 255) / 255.0f, a};
}
Col Mix(Col a, Col b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
// Up to 1 the factor scales the colour towards black. Above 1 the excess becomes a blend towards
// white, so 1.25 moves each channel a quarter of the way and 2 or more gives pure white. Alpha is
// kept.
Col Shade(Col c, float f) {
  if (f <= 1) return {c.r * f, c.g * f, c.b * f, c.a};
  float t = std::min(1.0f, f - 1);
  return {c.r + (1 - c.r) * t, c.g + (1 - c.g) * t, c.b + (1 - c.b) * t, c.a};
}
Col WithAlpha(Col c, float a) { return {c.r, c.g, c.b, a}; }

// Each step is reversible, so distinct inputs never collide, and 0 maps to 0.
uint32_t Hash32(uint32_t x) {
  x ^= x >> 16;
  x *= 0x7feb352dU;
  x ^= x >> 15;
  x *= 0x846ca68bU;
  x ^= x >> 16;
  return x;
}
uint32_t HashStr(const std::string& s) {
  uint32_t h = 2166136261u;
  // Reading the bytes as unsigned keeps the hash the same whether plain char is signed or not.
  for (unsigned char c : s) h = (h ^ c) * 16777619u;
  return Hash32(h);
}

static float Lattice(int x, int y, uint32_t seed) {
  // Coordinates become unsigned before multiplying, so negative cells wrap instead of overflowing
  // a signed int.
  uint32_t h = Hash32(static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(y) * 19349663u ^ seed * 83492791u);
  // 24 bits fit a float exactly. The result covers 0 to 1 with both ends included.
  return (h & 0xFFFFFF) / float(0xFFFFFF);
}
float Noise2(float x, float y, uint32_t seed) {
  // floor, not a bare cast, keeps the fraction positive left of zero: x = -0.3 gives cell -1 and
  // fraction 0.7.
  int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
  float fx = x - ix, fy = y - iy;
  // The smoothed weights have zero slope at 0 and 1, so neighbouring cells join without visible
  // creases.
  float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
  float a = Lattice(ix, iy, seed), b = Lattice(ix + 1, iy, seed);
  float c = Lattice(ix, iy + 1, seed), d = Lattice(ix + 1, iy + 1, seed);
  return (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy;
}
// Sums octaves of halving strength and roughly doubling frequency. Dividing by the summed weights
// (0.875 for three octaves) keeps the result within 0 to 1. At least one octave is needed, or the
// division is 0/0.
float Fbm(float x, float y, uint32_t seed, int octaves) {
  float sum = 0, amp = 0.5f, norm = 0;
  for (int i = 0; i < octaves; ++i) {
    sum += Noise2(x, y, seed + i * 101) * amp;
    norm += amp;
    x *= 2.03f;
    y *= 2.03f;
    amp *= 0.5f;
  }
  return sum / norm;
}

// Xorshift step. A state of zero would stay zero for ever, so the state must start nonzero.
uint32_t Rng::Next() {
  s_ ^= s_ << 13;
  s_ ^= s_ >> 17;
  s_ ^= s_ << 5;
  return s_;
}
// Uses the top 24 bits, which a float holds exactly, so the result can reach 0 but never 1.
float Rng::F() { return (Next() >> 8) / float(1 << 24); }
float Rng::R(float lo, float hi) { return lo + (hi - lo) * F(); }
// hi is exclusive. An empty or reversed range returns lo without advancing the generator.
int Rng::I(int lo, int hi) { return hi <= lo ? lo : lo + static_cast<int>(Next() % static_cast<uint32_t>(hi - lo)); }

Poly Rect(float x, float y, float w, float h) { return {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}; }
// The first point is not repeated at the end, because Scan and a closed Stroke join the last point
// back to the first.
Poly Ellipse(float cx, float cy, float rx, float ry, int n) {
  Poly p;
  for (int i = 0; i < n; ++i) {
    float a = 6.2831853f * i / n;
    p.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
  }
  return p;
}
Poly Diamond(float cx, float cy, float w, float h) {
  return {{cx, cy - h / 2}, {cx + w / 2, cy}, {cx, cy + h / 2}, {cx - w / 2, cy}};
}
// Returns n + 1 points including both end points, so n must be at least 1.
Poly Bezier(P a, P b, P c, P d, int n) {
  Poly p;
  for (int i = 0; i <= n; ++i) {
    float t = float(i) / n, u = 1 - t;
    p.push_back({u * u * u * a.x + 3 * u * u * t * b.x + 3 * u * t * t * c.x + t * t * t * d.x,
                 u * u * u * a.y + 3 * u * u * t * b.y + 3 * u * t * t * c.y + t * t * t * d.y});
  }
  return p;
}
Poly RoundRect(float x, float y, float w, float h, float r) {
  Poly p;
  // Limiting the radius to half the shorter side stops opposite corners from overlapping.
  r = std::min(r, std::min(w, h) / 2);
  const float cx[4] = {x + w - r, x + w - r, x + r, x + r};
  const float cy[4] = {y + r, y + h - r, y + h - r, y + r};
  for (int k = 0; k < 4; ++k)
    for (int i = 0; i <= 6; ++i) {
      // Each corner sweeps a quarter turn in seven points, starting from straight up (y grows
      // downwards). The corner centres are therefore listed top right, bottom right, bottom left,
      // top left.
      float a = -1.5707963f + 1.5707963f * (k + i / 6.0f);
      p.push_back({cx[k] + r * std::cos(a), cy[k] + r * std::sin(a)});
    }
  return p;
}
Poly Translate(const Poly& p, float dx, float dy) {
  Poly q = p;
  for (auto& v : q) v.x += dx, v.y += dy;
  return q;
}
Poly Mirror(const Poly& p, float axisX) {
  Poly q = p;
  for (auto& v : q) v.x = 2 * axisX - v.x;
  return q;
}

// px_ is sized from sw_ and sh_, so both must be declared before it in the class. Memory grows
// with the square of ss.
Canvas::Canvas(int w, int h, int ss)
    : w_(w), h_(h), ss_(ss), sw_(w * ss), sh_(h * ss), px_(static_cast<size_t>(sw_) * sh_, Col{0, 0, 0, 0}) {}

// Source-over blending on colours that are not premultiplied, hence the division by the resulting
// alpha. Painting 0.5 over 0.5 gives alpha 0.75. There is no bounds check, so callers must pass
// coordinates inside the buffer, as Scan's clipping ensures.
void Canvas::Blend(int sx, int sy, Col c) {
  size_t i = static_cast<size_t>(sy) * sw_ + sx;
  if (masked_ && !mask_[i]) return;
  Col& d = px_[i];
  float a = c.a + d.a * (1 - c.a);
  if (a <= 0) return;
  d.r = (c.r * c.a + d.r * d.a * (1 - c.a)) / a;
  d.g = (c.g * c.a + d.g * d.a * (1 - c.a)) / a;
  d.b = (c.b * c.a + d.b * d.a * (1 - c.a)) / a;
  d.a = a;
}

// Calls f(sx, sy) for every sample whose centre lies inside the polygon (even-odd rule).
template <class F>
void Canvas::Scan(const Poly& poly, F&& f) {
  if (poly.size() < 3) return;
  std::vector<P> q;
  q.reserve(poly.size());
  float minY = 1e30f, maxY = -1e30f;
  for (const P& p : poly) {
    P m = Map(p);
    m.x *= ss_;
    m.y *= ss_;
    q.push_back(m);
    minY = std::min(minY, m.y);
    maxY = std::max(maxY, m.y);
  }
  // Clipping to the buffer leaves an empty range for a polygon wholly above or below it.
  int y0 = std::max(0, static_cast<int>(std::floor(minY))), y1 = std::min(sh_ - 1, static_cast<int>(std::ceil(maxY)));
  std::vector<float> xs;
  for (int sy = y0; sy <= y1; ++sy) {
    float yc = sy + 0.5f;
    xs.clear();
    for (size_t i = 0, n = q.size(); i < n; ++i) {
      P a = q[i], b = q[(i + 1) % n];
      // The half-open test counts a vertex lying exactly on the scanline once where the outline
      // passes through it. It also skips horizontal edges, so the divisor is never zero and the
      // crossings come in pairs.
      if ((a.y <= yc && b.y > yc) || (b.y <= yc && a.y > yc)) xs.push_back(a.x + (yc - a.y) / (b.y - a.y) * (b.x - a.x));
    }
    std::sort(xs.begin(), xs.end());
    for (size_t k = 0; k + 1 < xs.size(); k += 2) {
      // Selects samples by centre: a span from 2.3 to 5.5 covers samples 2 to 5, whose centres run
      // from 2.5 to 5.5.
      int xa = std::max(0, static_cast<int>(std::ceil(xs[k] - 0.5f)));
      int xb = std::min(sw_ - 1, static_cast<int>(std::floor(xs[k + 1] - 0.5f)));
      for (int sx = xa; sx <= xb; ++sx) f(sx, sy);
    }
  }
}

void Canvas::Fill(const Poly& p, Col c) {
  Scan(p, [&](int sx, int sy) { Blend(sx, sy, c); });
}

void Canvas::FillFn(const Poly& p, const std::function<Col(float, float)>& fn) {
  // The callback receives logical (untransformed) coordinates so that textures follow the shape.
  float inv = 1.0f / (ss_ * vs_);
  Scan(p, [&](int sx, int sy) {
    // Takes the sample centre back to logical units by undoing supersampling, then the view
    // offset, then the view scale.
    float lx = ((sx + 0.5f) / ss_ - vx_) / vs_, ly = ((sy + 0.5f) / ss_ - vy_) / vs_;
    (void)inv;
    Blend(sx, sy, fn(lx, ly));
  });
}

void Canvas::Line(P a, P b, float width, Col c) {
  float dx = b.x - a.x, dy = b.y - a.y, len = std::sqrt(dx * dx + dy * dy);
  // A near-zero length has no usable direction and would make the normal below divide by almost
  // nothing.
  if (len < 1e-5f) return;
  float nx = -dy / len * width / 2, ny = dx / len * width / 2;
  Fill({{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}}, c);
}

void Canvas::Disc(float cx, float cy, float r, Col c) { Fill(Ellipse(cx, cy, r, r, 24), c); }

void Canvas::Stroke(const Poly& p, float width, Col c, bool closed) {
  if (p.size() < 2 || width <= 0) return;
  // Strokes are painted into a temporary coverage so that joints do not double the alpha.
  std::vector<uint8_t> cov(px_.size(), 0);
  auto mark = [&](const Poly& s) { Scan(s, [&](int sx, int sy) { cov[static_cast<size_t>(sy) * sw_ + sx] = 1; }); };
  size_t n = p.size(), segs = closed ? n : n - 1;
  for (size_t i = 0; i < segs; ++i) {
    P a = p[i], b = p[(i + 1) % n];
    float dx = b.x - a.x, dy = b.y - a.y, len = std::sqrt(dx * dx + dy * dy);
    // A repeated point adds no segment, but the disc placed on it below still marks it.
    if (len < 1e-5f) continue;
    float nx = -dy / len * width / 2, ny = dx / len * width / 2;
    mark({{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}});
  }
  // Discs fill the wedge left open on the outer side of each corner and round off the ends of an
  // open stroke.
  for (size_t i = 0; i < n; ++i) mark(Ellipse(p[i].x, p[i].y, width / 2, width / 2, 12));
  // Each covered sample is blended once: at alpha 0.5 an overlap stays 0.5 instead of building up
  // to 0.75. The mask still applies, through Blend.
  for (size_t i = 0; i < cov.size(); ++i)
    if (cov[i]) Blend(static_cast<int>(i % sw_), static_cast<int>(i / sw_), c);
}

void Canvas::Ink(const Poly& p, Col fill, float inkWidth, float grain) {
  uint32_t seed = grainSeed;
  if (grain > 0) {
    FillFn(p, [&](float x, float y) {
      float n = Fbm(x * 0.09f, y * 0.09f, seed, 3) - 0.5f;
      // The low x and high y frequencies stretch this noise into streaks about 50 units long and 3
      // high.
      float streak = Noise2(x * 0.02f, y * 0.35f, seed + 7) - 0.5f;
      // With n and streak both 0.25 and grain 0.2, the factor is 1 + 0.55 * 0.2 = 1.11, which
      // Shade turns into an 11% blend towards white.
      return Shade(fill, 1 + (n * 1.6f + streak * 0.6f) * grain * (n > 0 ? 1.0f : 1.0f));
    });
  } else {
    Fill(p, fill);
  }
  // Drawn after the fill so the outline lies on top. It is centred on the edge, with half its
  // width inside the shape.
  if (inkWidth > 0) Stroke(p, inkWidth, pal::ink, true);
}

void Canvas::InkFn(const Poly& p, const std::function<Col(float, float)>& fn, float inkWidth) {
  FillFn(p, fn);
  if (inkWidth > 0) Stroke(p, inkWidth, pal::ink, true);
}

// Replaces any earlier mask instead of intersecting with it. Only painting through Blend obeys the
// mask; the whole-buffer operations below write samples directly. A polygon of fewer than three
// points blocks all painting until ClearMask.
void Canvas::MaskTo(const Poly& p) {
  mask_.assign(px_.size(), 0);
  masked_ = false;
  Scan(p, [&](int sx, int sy) { mask_[static_cast<size_t>(sy) * sw_ + sx] = 1; });
  masked_ = true;
}
void Canvas::ClearMask() {
  masked_ = false;
  mask_.clear();
}

void Canvas::PaperGrain(uint32_t seed, float amount) {
  for (int sy = 0; sy < sh_; ++sy)
    for (int sx = 0; sx < sw_; ++sx) {
      Col& c = px_[static_cast<size_t>(sy) * sw_ + sx];
      if (c.a <= 0) continue;
      float x = float(sx) / ss_, y = float(sy) / ss_;
      float n = Fbm(x * 0.35f, y * 0.35f, seed, 2) - 0.5f;
      // n lies within half a unit of zero, so the brightness factor stays between 1 - amount and 1
      // + amount.
      float f = 1 + n * amount * 2;
      c.r = std::clamp(c.r * f, 0.0f, 1.0f);
      c.g = std::clamp(c.g * f, 0.0f, 1.0f);
      c.b = std::clamp(c.b * f, 0.0f, 1.0f);
    }
}

// Erases everything outside the polygon, so one with fewer than three points clears the whole
// canvas.
void Canvas::CutTo(const Poly& p) {
  std::vector<uint8_t> in(px_.size(), 0);
  Scan(p, [&](int sx, int sy) { in[static_cast<size_t>(sy) * sw_ + sx] = 1; });
  for (size_t i = 0; i < px_.size(); ++i)
    if (!in[i]) px_[i] = Col{0, 0, 0, 0};
}

// Each pass blurs rows into t and then columns back into a. Running sums make the cost independent
// of r, and two passes give a softer falloff than a single box.
static void BoxBlur(std::vector<float>& a, int w, int h, int r) {
  if (r <= 0) return;
  std::vector<float> t(a.size());
  for (int pass = 0; pass < 2; ++pass) {
    for (int y = 0; y < h; ++y) {
      float s = 0;
      // The first window repeats the border value for positions outside the row.
      for (int x = -r; x <= r; ++x) s += a[static_cast<size_t>(y) * w + std::clamp(x, 0, w - 1)];
      for (int x = 0; x < w; ++x) {
        t[static_cast<size_t>(y) * w + x] = s / (2 * r + 1);
        // Slides the window one step: with r = 2 at x = 5 it covers 3 to 7, so 8 enters and 3
        // leaves.
        s += a[static_cast<size_t>(y) * w + std::min(x + r + 1, w - 1)] - a[static_cast<size_t>(y) * w + std::max(x - r, 0)];
      }
    }
    for (int x = 0; x < w; ++x) {
      float s = 0;
      for (int y = -r; y <= r; ++y) s += t[static_cast<size_t>(std::clamp(y, 0, h - 1)) * w + x];
      for (int y = 0; y < h; ++y) {
        a[static_cast<size_t>(y) * w + x] = s / (2 * r + 1);
        s += t[static_cast<size_t>(std::min(y + r + 1, h - 1)) * w + x] - t[static_cast<size_t>(std::max(y - r, 0)) * w + x];
      }
    }
  }
}

void Canvas::DropShadow(float dx, float dy, float radius, float alpha) {
  std::vector<float> a(px_.size(), 0);
  int ox = static_cast<int>(std::lround(dx * ss_)), oy = static_cast<int>(std::lround(dy * ss_));
  for (int y = 0; y < sh_; ++y)
    for (int x = 0; x < sw_; ++x) {
      int sx = x - ox, sy = y - oy;
      if (sx >= 0 && sy >= 0 && sx < sw_ && sy < sh_) a[static_cast<size_t>(y) * sw_ + x] = px_[static_cast<size_t>(sy) * sw_ + sx].a;
    }
  // Halved because two passes reach twice the box radius: a radius of 6 at ss 4 gives a box radius
  // of 12 and a reach of 24 samples, or 6 units.
  BoxBlur(a, sw_, sh_, static_cast<int>(radius * ss_ / 2));
  for (size_t i = 0; i < px_.size(); ++i) {
    Col top = px_[i];
    // The shadow goes underneath what is already painted, so shapes must be drawn first, and a
    // second call would also shade the first shadow.
    Col sh{0.1f, 0.06f, 0.04f, a[i] * alpha};
    float outA = top.a + sh.a * (1 - top.a);
    if (outA <= 0) continue;
    px_[i] = {(top.r * top.a + sh.r * sh.a * (1 - top.a)) / outA, (top.g * top.a + sh.g * sh.a * (1 - top.a)) / outA,
              (top.b * top.a + sh.b * sh.a * (1 - top.a)) / outA, outA};
  }
}

// Flips the finished samples only; the mask and later painting are not mirrored.
void Canvas::MirrorHorizontally() {
  for (int y = 0; y < sh_; ++y) std::reverse(px_.begin() + static_cast<long>(y) * sw_, px_.begin() + static_cast<long>(y + 1) * sw_);
}

bool Canvas::SavePng(const std::string& path) const {
  // This overload throws if a directory cannot be created, whereas the surface and PNG failures
  // below return false.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w_, h_, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return false;
  auto* out = static_cast<uint8_t*>(s->pixels);
  float n = float(ss_ * ss_);
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x) {
      float r = 0, g = 0, b = 0, a = 0;
      for (int j = 0; j < ss_; ++j)
        for (int i = 0; i < ss_; ++i) {
          const Col& c = px_[static_cast<size_t>(y * ss_ + j) * sw_ + x * ss_ + i];
          // Weighting by alpha keeps clear samples from darkening edges: one opaque red sample
          // among four gives pure red at alpha 64.
          r += c.r * c.a;
          g += c.g * c.a;
          b += c.b * c.a;
          a += c.a;
        }
      // Rows are stepped by pitch because SDL may pad them beyond four bytes per pixel.
      uint8_t* d = out + static_cast<size_t>(y) * s->pitch + x * 4;
      auto q = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
      if (a <= 0) {
        d[0] = d[1] = d[2] = d[3] = 0;
      } else {
        d[0] = q(r / a);
        d[1] = q(g / a);
        d[2] = q(b / a);
        d[3] = q(a / n);
        if (d[3] == 0) d[0] = d[1] = d[2] = 0;
      }
    }
  bool ok = IMG_SavePNG(s, path.c_str()) == 0;
  SDL_FreeSurface(s);
  return ok;
}

namespace pal {
// Outline colour for both Ink and InkFn, so changing it alters every outline they draw.
const Col ink = Hex(0x2a1c14);
const Col inkSoft = Hex(0x5a4030);
const Col parchment = Hex(0xecdcb4);
const Col parchmentDark = Hex(0xc8ac78);
const Col lacquer = Hex(0xa83228);
const Col lacquerDark = Hex(0x6e1c18);
const Col jade = Hex(0x3e8c6c);
const Col jadeDark = Hex(0x24604a);
const Col gold = Hex(0xd4a437);
const Col goldLight = Hex(0xf2d37a);
const Col goldDark = Hex(0x8c6420);
const Col bronze = Hex(0xcd7f32);
const Col silver = Hex(0xc0c0c0);
const Col special = Hex(0x87ceeb);
const Col skin = Hex(0xe8bf94);
const Col skinShade = Hex(0xc99870);
const Col white = Hex(0xf6f0e2);
const Col stone = Hex(0xb8ad98);
const Col wood = Hex(0x8a5a34);
const Col woodDark = Hex(0x5c3a22);
const Col roofGrey = Hex(0x4a4e58);
const Col cloth = Hex(0x6a7fa0);
const Col sky = Hex(0xa9c6cf);
const Col water = Hex(0x3f86a6);
// DropShadow uses its own built-in tint, so editing this colour does not affect it.
const Col shadow = Hex(0x1a120c, 0.35f);
}  // namespace pal

}  // namespace art
