/*
 * Lays a chain of nodes along a cubic curve from a set start to the pointer and draws it as body
 * pictures ending in a head. Update reads the pointer and Recompute rebuilds the whole chain,
 * which Draw then only reads. The curve is computed with y up but stored in window pixels with y
 * down, and Recompute converts between the two.
 */
#include "client/card_view/BezierArrows.h"

#include <cmath>

#include "platform/Input.h"
#include "platform/Renderer.h"
#include "ui/Canvas.h"

namespace tx::client {

namespace {

float SignedAngleFromUp(Vec2 step) {
  const float len = std::sqrt(step.x * step.x + step.y * step.y);
  if (len < 1e-15f) return 0;
  // Rounding can push the quotient just past 1, where acos would return NaN. A step to the right,
  // (1, 0), ends up as −90 and one straight down as 180.
  float cosA = std::clamp(step.y / len, -1.0f, 1.0f);
  float angle = std::acos(cosA) * 180.0f / float(M_PI);
  // The cross product of up (0, 1) with the step is −step.x: positive to the left.
  return step.x > 0 ? -angle : angle;
}

}  // namespace

std::vector<ArrowNode> ComputeArrowNodes(Vec2 p0, Vec2 p3, int n, float scaleFactor) {
  std::vector<ArrowNode> nodes;
  if (n <= 0) return nodes;
  const Vec2 d = p3 - p0;
  const Vec2 a = BezierArrows::kControlPointFactorA, b = BezierArrows::kControlPointFactorB;
  const Vec2 p1{p0.x + d.x * a.x, p0.y + d.y * a.y};
  const Vec2 p2{p0.x + d.x * b.x, p0.y + d.y * b.y};
  nodes.resize(size_t(n));
  for (int i = 0; i < n; ++i) {
    const float f = n == 1 ? 0.0f : float(i) / float(n - 1);
    // The logarithm crowds the nodes towards the head: halfway along the chain, f = 0.5 already
    // gives u ≈ 0.585.
    const float u = std::log2(f + 1);
    const float v = 1 - u;
    const float k1 = 3 * v * v * u, k2 = 3 * v * u * u, k3 = u * u * u;
    // (1 − u)³·P0 + 3(1 − u)²u·P1 + 3(1 − u)u²·P2 + u³·P3, written from P0 so that an arrow
    // whose ends meet has every node exactly on them.
    nodes[i].position = {p0.x + k1 * (p1.x - p0.x) + k2 * (p2.x - p0.x) + k3 * (p3.x - p0.x),
                         p0.y + k1 * (p1.y - p0.y) + k2 * (p2.y - p0.y) + k3 * (p3.y - p0.y)};
    // With 17 nodes and a factor of 1 the first node gets 0.52 and the head 1. Beyond 33 body
    // nodes the first scale would fall below zero.
    nodes[i].scale = scaleFactor * (1 - 0.03f * float(n - 1 - i));
    if (i > 0) nodes[i].rotation = SignedAngleFromUp(nodes[i].position - nodes[i - 1].position);
  }
  if (n > 1) nodes[0].rotation = nodes[1].rotation;
  return nodes;
}

BezierArrows::BezierArrows() {
  raycastTarget = false;
  blocksRaycasts = false;
  active = false;  // shown while a pointed card is aimed
  Stretch();
}

// Recomputes at once with the stored end, so an end set through SetEndPosition takes effect here,
// while the next Update replaces it with the pointer.
void BezierArrows::SetArrowStartPosition(Vec2 p) {
  origin_ = p;
  Recompute();
}

void BezierArrows::Update(ui::UpdateContext& ctx) {
  end_ = ctx.input.PointerPosition();
  Recompute();
}

void BezierArrows::Recompute() {
  // The curve is worked out with y up, as the arrow's shape is defined.
  std::vector<ArrowNode> nodes =
      ComputeArrowNodes({origin_.x, -origin_.y}, {end_.x, -end_.y}, arrowNodeNum + 1, scaleFactor);
  // Mirroring y also reverses the sense of turning, so the angle changes sign together with the
  // position.
  for (ArrowNode& n : nodes) {
    n.position.y = -n.position.y;
    n.rotation = -n.rotation;
  }
  screenNodes_ = std::move(nodes);
}

void BezierArrows::Draw(ui::DrawContext& ctx) {
  if (screenNodes_.empty()) return;
  const float ui = GetCanvas() ? GetCanvas()->uiScale : 1.0f;
  platform::Texture* body = ctx.renderer.LoadTexture(arrowNodePicture);
  platform::Texture* head = ctx.renderer.LoadTexture(arrowHeadPicture);
  for (size_t i = 0; i < screenNodes_.size(); ++i) {
    const ArrowNode& n = screenNodes_[i];
    const bool isHead = i + 1 == screenNodes_.size();
    platform::Texture* tex = isHead ? head : body;
    // Positions are already window pixels; only the size is in interface units and needs the
    // canvas scale.
    const float size = (isHead ? headSize : nodeSize) * n.scale * ui;
    if (!tex) {
      ctx.renderer.FillRect({n.position.x - size / 4, n.position.y - size / 4, size / 2, size / 2},
                            ui::MultiplyAlpha({0.9f, 0.7f, 0.3f, 1}, ctx.alpha));
      continue;
    }
    platform::SpriteStyle style;
    style.rotation = n.rotation;
    style.tint = {1, 1, 1, ctx.alpha};
    ctx.renderer.DrawTexture(*tex, {n.position.x - size / 2, n.position.y - size / 2, size, size}, style);
  }
}

}  // namespace tx::client
