/*
 * Checks where widgets end up on the screen once their anchors, pivots, scales, rotations and
 * layout groups have been worked out. The placement tests build a tree under a canvas's root, set
 * fields on the widgets, run Layout and only then read ScreenRect, so a field changed later needs
 * another Layout before it is checked. Parents own their children, and the tests hold plain
 * pointers into the tree. The last test needs no canvas, as it looks only at the order of
 * siblings.
 */
#include <gtest/gtest.h>

#include "ui/Canvas.h"
#include "ui/LayoutGroup.h"

namespace tx::ui {
namespace {

using platform::RectF;

// The size is the span between the anchors plus the size field, and the pivot is the point of the
// widget that the position places. Bottom-right case: x = 1000 - 16 - 300 = 684 and y = 600 - 16 -
// 30 = 554. Stretched across the top: the width is 1000 - 40 = 960.
TEST(RectTransform, AnchorsPivotPositionAndSizePlaceTheRectangle) {
  Canvas canvas;
  canvas.SetScreenSize(1000, 600);
  struct Case {
    Vec2 anchorMin, anchorMax, pivot, position, size;
    RectF expected;
  } cases[] = {
      // fixed size at the top-left corner
      {{0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {10, 20, 100, 50}},
      // centred
      {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {400, 250, 200, 100}},
      // bottom-right corner, pivot bottom-right, moved inwards
      {{1, 1}, {1, 1}, {1, 1}, {-16, -16}, {300, 30}, {684, 554, 300, 30}},
      // stretched across the top with insets
      {{0, 0}, {1, 0}, {0, 0}, {20, 0}, {-40, 56}, {20, 0, 960, 56}},
      // stretched both ways
      {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-100, -100}, {50, 50, 900, 500}},
  };
  for (const auto& c : cases) {
    // Widgets from earlier cases stay in the root; siblings do not affect each other's place here.
    auto* w = canvas.Root().Add<Widget>();
    w->anchorMin = c.anchorMin;
    w->anchorMax = c.anchorMax;
    w->pivot = c.pivot;
    w->anchoredPosition = c.position;
    w->sizeDelta = c.size;
    canvas.Layout();
    EXPECT_EQ(w->ScreenRect(), c.expected);
  }
}

TEST(RectTransform, ChildrenFollowTheirParentsScaleRotationAndTheInterfaceScale) {
  Canvas canvas;
  canvas.SetScreenSize(800, 600);
  canvas.uiScale = 2;
  EXPECT_EQ(canvas.Size(), (Vec2{400, 300}));
  auto* parent = canvas.Root().Add<Widget>();
  parent->SetRect(100, 50, 100, 100);
  auto* child = parent->Add<Widget>();
  child->SetRect(10, 10, 20, 20);
  canvas.Layout();
  // Offsets add up in canvas units before the interface scale applies: (100 + 10) × 2 = 220, (50 +
  // 10) × 2 = 120 and 20 × 2 = 40.
  EXPECT_EQ(child->ScreenRect(), (RectF{220, 120, 40, 40}));
  // Scaled about its pivot (the middle) the parent keeps its centre.
  parent->pivot = {0.5f, 0.5f};
  // With the pivot in the middle, the position must move by half the size, from (100, 50) to (150,
  // 100), to leave the parent where it was. At half scale it spans 125 to 175 across, which is 250
  // to 350 on the screen.
  parent->anchoredPosition = {150, 100};
  parent->scale = {0.5f, 0.5f};
  canvas.Layout();
  EXPECT_EQ(parent->ScreenRect(), (RectF{250, 150, 100, 100}));
  // Turned a quarter clockwise: the child's top-left corner moves to the top right.
  parent->scale = {1, 1};
  parent->rotation = 90;
  canvas.Layout();
  // The child's corner lies at (-40, -40) from the parent's centre. With y pointing down, a
  // clockwise quarter turn takes (x, y) to (-y, x), here (40, -40).
  Vec2 tl = child->LocalToScreen({0, 0});
  EXPECT_NEAR(tl.x, 2 * (150 + 40), 1e-3);
  EXPECT_NEAR(tl.y, 2 * (100 - 40), 1e-3);
  Vec2 back = child->ScreenToLocal(tl);
  EXPECT_NEAR(back.x, 0, 1e-3);
  EXPECT_NEAR(back.y, 0, 1e-3);
}

TEST(LayoutGroups, RowColumnAndGridPlaceActiveChildren) {
  Canvas canvas;
  canvas.SetScreenSize(1000, 1000);
  auto* row = canvas.Root().Add<HorizontalLayoutGroup>();
  row->SetRect(0, 0, 500, 100);
  row->padding = {10, 5, 10, 5};
  row->spacing = 8;
  row->childAlignment = {0, 0.5f};
  auto* a = row->Add<Widget>();
  a->sizeDelta = {50, 40};
  auto* hidden = row->Add<Widget>();
  hidden->active = false;
  auto* b = row->Add<Widget>();
  b->sizeDelta = {70, 90};
  auto* loose = row->Add<Widget>();
  loose->ignoreLayout = true;
  loose->SetRect(300, 0, 10, 10);
  canvas.Layout();
  // The padding leaves a height of 90, so a is centred at 5 + (90 - 40) / 2 = 30. Next, b starts
  // at 10 + 50 + 8 = 68: the hidden widget takes neither room nor spacing.
  EXPECT_EQ(a->ScreenRect(), (RectF{10, 30, 50, 40}));
  EXPECT_EQ(b->ScreenRect(), (RectF{68, 5, 70, 90}));
  EXPECT_EQ(loose->ScreenRect(), (RectF{300, 0, 10, 10}));

  auto* column = canvas.Root().Add<VerticalLayoutGroup>();
  column->SetRect(0, 200, 300, 400);
  column->spacing = 10;
  column->controlChildWidth = true;
  column->fitContent = true;
  for (int i = 0; i < 3; ++i) column->Add<Widget>()->sizeDelta = {10, 30};
  canvas.Layout();
  // Fitting changes the column's own height, from 400 to 3 × 30 + 2 × 10 = 110, so the checks are
  // made after a second pass.
  canvas.Layout();
  EXPECT_EQ(column->Children()[2]->ScreenRect(), (RectF{0, 280, 300, 30}));
  EXPECT_EQ(column->sizeDelta.y, 110);

  auto* grid = canvas.Root().Add<GridLayoutGroup>();
  grid->SetRect(0, 700, 350, 300);
  grid->cellSize = {100, 50};
  grid->spacing = {10, 5};
  for (int i = 0; i < 7; ++i) grid->Add<Widget>();
  canvas.Layout();
  EXPECT_EQ(grid->ColumnCount(), 3);  // 3 × 100 + 2 × 10 fits in 350
  // Cells fill row by row: index 4 is row 1, column 1, at x = 110 and y = 700 + 55. Index 6 begins
  // row 2, at 700 + 2 × 55 = 810.
  EXPECT_EQ(grid->Children()[4]->ScreenRect(), (RectF{110, 755, 100, 50}));
  EXPECT_EQ(grid->Children()[6]->ScreenRect(), (RectF{0, 810, 100, 50}));
}

TEST(WidgetTree, SiblingOrderCanBeChanged) {
  Widget root;
  auto* a = root.Add<Widget>();
  auto* b = root.Add<Widget>();
  auto* c = root.Add<Widget>();
  // The order goes from a, b, c to b, c, a, and then to c, b, a once c is moved to the front.
  a->SetAsLastSibling();
  EXPECT_EQ(root.Children()[2].get(), a);
  c->SetSiblingIndex(0);
  EXPECT_EQ(root.Children()[0].get(), c);
  EXPECT_EQ(b->SiblingIndex(), 1);
  b->name = "b";
  EXPECT_EQ(root.FindByName("b"), b);
}

}  // namespace
}  // namespace tx::ui
