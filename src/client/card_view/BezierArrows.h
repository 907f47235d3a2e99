// The aiming arrow of a pointed card: a chain of body nodes and a head along a cubic Bézier
// curve from the card to the pointer, each node turned along the curve and growing towards the
// head. Shown while a pointer-mode card is aimed.
#pragma once
#include <vector>

#include "core/types.h"
#include "ui/Widget.h"

namespace tx::client {

struct ArrowNode {
  Vec2 position;       // y up
  float rotation = 0;  // degrees counter-clockwise from pointing up
  float scale = 1;
};

// The nodes (body nodes, then the head) from p0 to p3 in y-up coordinates: the control points
// are p0 + (p3 − p0) scaled by (−0.3, 0.8) and by (0, 1); node i sits at u = log2(i / (n − 1) + 1)
// on the curve; every node after the first turns by the signed angle from up to the step from
// the node before it (0 for a step shorter than 1e-15), and the first takes the second's turn;
// node i is scaled by scaleFactor × (1 − 0.03 × (n − 1 − i)).
std::vector<ArrowNode> ComputeArrowNodes(Vec2 p0, Vec2 p3, int nodeCount, float scaleFactor);

class BezierArrows : public ui::Widget {
 public:
  static constexpr Vec2 kControlPointFactorA{-0.3f, 0.8f};
  static constexpr Vec2 kControlPointFactorB{0, 1};

  BezierArrows();

  int arrowNodeNum = 16;    // body nodes; the head comes after them
  float scaleFactor = 1;
  float nodeSize = 30;      // interface units of a body node at scale 1
  float headSize = 48;
  std::string arrowNodePicture = "images/ui/arrow_node";
  std::string arrowHeadPicture = "images/ui/arrow_head";

  // Where the arrow starts (the card), in window pixels.
  void SetArrowStartPosition(Vec2 screenPosition);
  Vec2 StartPosition() const { return origin_; }
  // The end follows the pointer; tests may pin it.
  void SetEndPosition(Vec2 screenPosition) { end_ = screenPosition; }
  Vec2 EndPosition() const { return end_; }
  // The nodes as last drawn, in window pixels with y down (rotation clockwise on screen).
  const std::vector<ArrowNode>& ScreenNodes() const { return screenNodes_; }

  void Update(ui::UpdateContext& ctx) override;
  void Draw(ui::DrawContext& ctx) override;

 private:
  void Recompute();
  Vec2 origin_{-1000, -1000};
  Vec2 end_{-1000, -1000};
  std::vector<ArrowNode> screenNodes_;
};

}  // namespace tx::client
