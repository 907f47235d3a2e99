/*
 * Places children inside a padded rectangle as a row, a column or a grid. Each ArrangeChildren
 * gathers the active children that don't ignore layout, works out the total extent, turns leftover
 * room into a starting offset, and hands every child its rectangle through SetLayoutRect. Rows and
 * columns start from PreferredSize, while the grid uses cellSize for all.
 */
#include "ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

namespace tx::ui {

std::vector<Widget*> LayoutGroup::LaidOutChildren() const {
  std::vector<Widget*> out;
  for (auto& c : Children())
    if (c->active && !c->ignoreLayout) out.push_back(c.get());
  return out;
}

namespace {

// GridLayoutGroup derives from Widget, not LayoutGroup, so it needs this filter of its own; keep
// the two conditions alike.
std::vector<Widget*> GridChildren(const Widget& w) {
  std::vector<Widget*> out;
  for (auto& c : w.Children())
    if (c->active && !c->ignoreLayout) out.push_back(c.get());
  return out;
}

}  // namespace

void HorizontalLayoutGroup::ArrangeChildren() {
  auto kids = LaidOutChildren();
  Vec2 size = Size();
  float innerW = size.x - padding.left - padding.right;
  float innerH = size.y - padding.top - padding.bottom;
  const int n = int(kids.size());
  std::vector<float> ws(n), hs(n);
  float total = 0;
  for (int i = 0; i < n; ++i) {
    Vec2 p = kids[i]->PreferredSize();
    // An equal share after the gaps: 320 wide with three children and spacing 10 gives (320 - 20)
    // / 3 = 100.
    ws[i] = controlChildWidth ? std::max(0.0f, (innerW - spacing * float(n - 1)) / float(n)) : p.x;
    hs[i] = controlChildHeight ? innerH : p.y;
    total += ws[i];
  }
  if (n > 1) total += spacing * float(n - 1);
  if (fitContent) sizeDelta.x = total + padding.left + padding.right;
  // Only spare room is shared out: inner 300, total 200 and alignment 0.5 start 50 in. Overflowing
  // content starts at the padding instead.
  float x = padding.left + std::max(0.0f, innerW - total) * childAlignment.x;
  for (int i = 0; i < n; ++i) {
    float y = padding.top + (innerH - hs[i]) * childAlignment.y;
    // Only the placed position is rounded; x keeps its fraction, so rounding errors don't add up
    // along the row.
    kids[i]->SetLayoutRect({std::round(x), std::round(y), ws[i], hs[i]});
    x += ws[i] + spacing;
  }
}

void VerticalLayoutGroup::ArrangeChildren() {
  auto kids = LaidOutChildren();
  Vec2 size = Size();
  float innerW = size.x - padding.left - padding.right;
  float innerH = size.y - padding.top - padding.bottom;
  const int n = int(kids.size());
  std::vector<float> ws(n), hs(n);
  float total = 0;
  for (int i = 0; i < n; ++i) {
    Vec2 p = kids[i]->PreferredSize();
    ws[i] = controlChildWidth ? innerW : p.x;
    hs[i] = controlChildHeight ? std::max(0.0f, (innerH - spacing * float(n - 1)) / float(n)) : p.y;
    total += hs[i];
  }
  if (n > 1) total += spacing * float(n - 1);
  if (fitContent) sizeDelta.y = total + padding.top + padding.bottom;
  float y = padding.top + std::max(0.0f, innerH - total) * childAlignment.y;
  for (int i = 0; i < n; ++i) {
    float x = padding.left + (innerW - ws[i]) * childAlignment.x;
    kids[i]->SetLayoutRect({std::round(x), std::round(y), ws[i], hs[i]});
    y += hs[i] + spacing;
  }
}

int GridLayoutGroup::ColumnCount() const {
  if (columns > 0) return columns;
  float inner = Size().x - padding.left - padding.right;
  // n columns have n - 1 gaps, hence the one extra spacing: inner 320, cells 100, spacing 10 gives
  // 330 / 110 = 3.
  return std::max(1, int(std::floor((inner + spacing.x) / std::max(1.0f, cellSize.x + spacing.x))));
}

void GridLayoutGroup::ArrangeChildren() {
  auto kids = GridChildren(*this);
  const int cols = ColumnCount();
  const int n = int(kids.size());
  // Rounds up: 7 children in 3 columns need 3 rows, and none need 0.
  const int rows = (n + cols - 1) / cols;
  Vec2 size = Size();
  float innerW = size.x - padding.left - padding.right;
  float innerH = size.y - padding.top - padding.bottom;
  // A single short row is aligned by the cells it fills, not by the full column count.
  int usedCols = std::min(cols, std::max(n, 1));
  float gridW = usedCols * cellSize.x + (usedCols - 1) * spacing.x;
  float gridH = rows * cellSize.y + std::max(0, rows - 1) * spacing.y;
  if (fitContent) sizeDelta.y = gridH + padding.top + padding.bottom;
  float x0 = padding.left + std::max(0.0f, innerW - gridW) * childAlignment.x;
  float y0 = padding.top + std::max(0.0f, innerH - gridH) * childAlignment.y;
  for (int i = 0; i < n; ++i) {
    int c = i % cols, r = i / cols;
    kids[i]->SetLayoutRect({std::round(x0 + c * (cellSize.x + spacing.x)),
                            std::round(y0 + r * (cellSize.y + spacing.y)), cellSize.x, cellSize.y});
  }
}

}  // namespace tx::ui
