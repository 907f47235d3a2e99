// Layout groups place their active children (those not marked ignoreLayout) in a row, a column
// or a grid, with padding, spacing and alignment; a row or column may stretch its children
// across and may grow to fit them.
#pragma once
#include "ui/Widget.h"

namespace tx::ui {

struct Padding {
  float left = 0, top = 0, right = 0, bottom = 0;
};

class LayoutGroup : public Widget {
 public:
  LayoutGroup() { raycastTarget = false; }
  Padding padding;
  float spacing = 0;
  Vec2 childAlignment{0, 0};  // 0..1 on each axis: (0, 0) top-left, (0.5, 0.5) centred
  bool controlChildWidth = false;   // children take the group's inner width (column) or share it (row)
  bool controlChildHeight = false;
  bool fitContent = false;          // the group grows or shrinks along its axis to its children

 protected:
  std::vector<Widget*> LaidOutChildren() const;
};

class HorizontalLayoutGroup : public LayoutGroup {
 public:
  void ArrangeChildren() override;
};

class VerticalLayoutGroup : public LayoutGroup {
 public:
  void ArrangeChildren() override;
};

class GridLayoutGroup : public Widget {
 public:
  GridLayoutGroup() { raycastTarget = false; }
  Padding padding;
  Vec2 cellSize{100, 100};
  Vec2 spacing{0, 0};
  int columns = 0;  // 0: as many as fit the width
  Vec2 childAlignment{0, 0};
  bool fitContent = false;  // the height grows to the rows
  void ArrangeChildren() override;
  int ColumnCount() const;
};

}  // namespace tx::ui
