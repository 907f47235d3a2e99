/*
 * Checks which widgets lie under the pointer and which of them receive its events. Canvas::Raycast
 * is asked directly for the list of hits. The event tests go through a PointerDriver, which feeds
 * simulated input to its canvas, and the callbacks note what reached them, so the order of events
 * is checked along with their number. Layout has to run after a widget is moved, turned or hidden
 * and before the next raycast.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/UiTestSupport.h"

namespace tx::ui {
namespace {

TEST(Raycast, ListsTheWidgetsUnderThePointerTopFirstWithTheirTags) {
  Canvas canvas;
  canvas.SetScreenSize(800, 600);
  auto* panel = canvas.Root().Add<Widget>();
  panel->SetRect(100, 100, 400, 300);
  panel->tags = {"Panel"};
  auto* card = panel->Add<Widget>();
  card->SetRect(50, 50, 100, 150);
  card->tags = {"HandCard", "Card"};
  auto* cardArt = card->Add<Widget>();
  cardArt->SetRect(0, 0, 100, 100);
  cardArt->raycastTarget = false;  // a picture that lets the pointer through
  auto* later = panel->Add<Widget>();  // a later sibling is drawn on top
  later->SetRect(120, 50, 100, 100);
  later->tags = {"Tip"};
  // The overlay lies above the whole root tree, so this widget comes first in the hits. It has no
  // tags and shows as "-" in the lists below.
  auto* popup = canvas.Overlay().Add<Widget>();
  popup->SetRect(140, 140, 30, 30);
  canvas.Layout();

  auto names = [&](Vec2 p) {
    std::vector<std::string> out;
    for (const auto& h : canvas.Raycast(p)) out.push_back(h.tags.empty() ? "-" : h.tags[0]);
    return out;
  };
  // On the screen the card spans (150, 150) to (250, 300), and its picture covers this point too
  // but is not listed. The next point, (230, 160), also falls within the later sibling, which
  // starts at x = 220.
  EXPECT_EQ(names({160, 160}), (std::vector<std::string>{"-", "HandCard", "Panel"}));
  EXPECT_EQ(names({230, 160}), (std::vector<std::string>{"Tip", "HandCard", "Panel"}));
  EXPECT_EQ(canvas.Raycast({230, 160})[1].tags, (std::vector<std::string>{"HandCard", "Card"}));
  EXPECT_TRUE(canvas.Raycast({20, 20}).empty());
  later->active = false;
  // The card drops out although it is still active and drawn; with the sibling inactive, only the
  // panel is left.
  card->blocksRaycasts = false;
  canvas.Layout();
  EXPECT_EQ(names({230, 160}), (std::vector<std::string>{"Panel"}));
  // A turned widget is hit inside its turned outline only.
  later->active = true;
  later->rotation = 45;
  later->pivot = {0.5f, 0.5f};
  later->anchoredPosition = {300, 200};
  canvas.Layout();
  Vec2 centre = later->LocalToScreen({50, 50});
  EXPECT_EQ(names(centre).front(), "Tip");
  // The turned square reaches about 70.7 from its centre along each axis, and a point is inside
  // when |dx| + |dy| is at most that. Here 48 + 48 = 96 is outside, though the point is within the
  // unturned box.
  EXPECT_EQ(names({centre.x + 48, centre.y - 48}).front(), "Panel");  // a corner of the box
}

// Notes events as "name.event" in the order they arrive. The callbacks keep a pointer to the
// recorder, so it must neither move nor go away while events can still come.
struct Recorder {
  std::vector<std::string> events;
  void Hook(Widget* w, const std::string& n) {
    w->onPointerDown = [this, n](PointerEventData&) { events.push_back(n + ".down"); };
    w->onPointerUp = [this, n](PointerEventData&) { events.push_back(n + ".up"); };
    w->onClick = [this, n](PointerEventData&) { events.push_back(n + ".click"); };
    w->onPointerEnter = [this, n](PointerEventData&) { events.push_back(n + ".enter"); };
    w->onPointerExit = [this, n](PointerEventData&) { events.push_back(n + ".exit"); };
  }
};

TEST(PointerEvents, ClickEnterExitAndPressOwnership) {
  test::PointerDriver d;
  auto* a = d.canvas.Root().Add<Widget>();
  a->SetRect(0, 0, 100, 100);
  auto* b = d.canvas.Root().Add<Widget>();
  b->SetRect(200, 0, 100, 100);
  Recorder r;
  r.Hook(a, "a");
  r.Hook(b, "b");
  d.MoveTo({50, 50});
  d.Click({50, 50});
  EXPECT_EQ(r.events, (std::vector<std::string>{"a.enter", "a.down", "a.up", "a.click"}));
  r.events.clear();
  // Released over another widget: no click for either.
  d.Press({50, 50});
  EXPECT_TRUE(d.canvas.PointerTaken());
  // The pointer moves with the button still down, so the canvas keeps it as taken.
  d.input.SimulatePointer({250, 50});
  d.Frame();
  EXPECT_TRUE(d.canvas.PointerTaken());
  d.Release({250, 50});
  // Leaving and entering follow the pointer, but the release goes to the widget that was pressed:
  // a gets the up event and b gets none.
  EXPECT_EQ(r.events, (std::vector<std::string>{"a.down", "a.exit", "b.enter", "a.up"}));
  // Over empty ground the pointer belongs to the map.
  d.MoveTo({500, 500});
  EXPECT_FALSE(d.canvas.PointerTaken());
  // A widget that cannot be used takes the press but does nothing.
  r.events.clear();
  a->interactable = false;
  d.MoveTo({50, 50});
  d.Click({50, 50});
  // Entering is still reported for a widget that is not interactable; down, up and click are not.
  EXPECT_EQ(r.events, (std::vector<std::string>{"a.enter"}));
  EXPECT_TRUE(d.canvas.PointerOverUI());
}

TEST(PointerEvents, DragsBeginPastTheThresholdAndGoToTheNearestHandler) {
  test::PointerDriver d;
  auto* list = d.canvas.Root().Add<Widget>();
  list->SetRect(0, 0, 400, 400);
  auto* item = list->Add<Button>();
  item->SetRect(0, 0, 100, 40);
  int clicks = 0;
  item->AddListener([&] { ++clicks; });
  std::vector<std::string> drag;
  Vec2 moved{0, 0};
  // The drag callbacks are on the list only. The press lands on the button, which has none, so the
  // drag goes up to its parent.
  list->onBeginDrag = [&](PointerEventData&) { drag.push_back("begin"); };
  list->onDrag = [&](PointerEventData& e) {
    drag.push_back("drag");
    moved = moved + e.delta;
  };
  list->onEndDrag = [&](PointerEventData&) { drag.push_back("end"); };
  d.Press({20, 20});
  d.MoveTo({22, 22});  // within the threshold: no drag yet
  EXPECT_TRUE(drag.empty());
  d.MoveTo({40, 30});
  d.MoveTo({60, 30});
  d.Release({60, 30});
  EXPECT_EQ(drag, (std::vector<std::string>{"begin", "drag", "drag", "end"}));
  // The small move before the threshold is not included: the deltas run from (22, 22) to (60, 30),
  // which is (18, 8) + (20, 0) = (38, 8). The first of them comes with the same move that sends
  // begin.
  EXPECT_EQ(moved, (Vec2{38, 8}));
  EXPECT_EQ(clicks, 0);  // the list took the drag: the button's press is no click
  d.Click({20, 20});
  EXPECT_EQ(clicks, 1);
}

TEST(PointerEvents, WidgetsRemovedDuringTheirOwnEventsAreSafe) {
  test::PointerDriver d;
  auto* b = d.canvas.Root().Add<Button>();
  b->SetRect(0, 0, 100, 100);
  // The button asks for its own removal while its click callback is running. DestroyLater puts the
  // removal off, and the widget is gone by the time Click returns.
  b->AddListener([&] { d.canvas.DestroyLater(b); });
  d.Click({10, 10});
  EXPECT_TRUE(d.canvas.Root().Children().empty());
  d.Click({10, 10});  // nothing left to hit
}

TEST(Tooltips, ShowAfterTheHoverDelayAndHideOnLeaving) {
  test::PointerDriver d;
  auto* w = d.canvas.Root().Add<Widget>();
  w->SetRect(0, 0, 100, 100);
  w->tooltip = "骑兵：移动 3";
  d.MoveTo({10, 10});
  EXPECT_EQ(d.canvas.ShownTooltip(), "");
  // Hovering counts up as frames run with the pointer at rest; 40 frames are enough to pass the
  // delay.
  for (int i = 0; i < 40; ++i) d.Frame();
  EXPECT_EQ(d.canvas.ShownTooltip(), "骑兵：移动 3");
  d.MoveTo({300, 300});
  EXPECT_EQ(d.canvas.ShownTooltip(), "");
}

}  // namespace
}  // namespace tx::ui
