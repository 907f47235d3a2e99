/*
 * Drives the widgets through simulated pointer, key and text input and checks their values, states
 * and callbacks. Each test builds its own PointerDriver, adds widgets under the canvas root,
 * places them, and hooks callbacks that record into locals, so the tests share no state and can
 * run in any order. The last test sends no input: it fills one panel with widgets, draws it and
 * compares the pixels with a stored picture.
 */
#include <gtest/gtest.h>

#include "ui/Button.h"
#include "ui/Dropdown.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/LayoutGroup.h"
#include "ui/Slider.h"
#include "ui/TextInput.h"
#include "ui/Toggle.h"
#include "ui/UiTestSupport.h"

namespace tx::ui {
namespace {

TEST(Slider, PressAndDragSetTheValueWithinItsRange) {
  test::PointerDriver d;
  auto* s = d.canvas.Root().Add<Slider>();
  s->SetRect(100, 100, 232, 32);  // the track runs from 116 to 316
  s->minValue = 0;
  s->maxValue = 10;
  s->wholeNumbers = true;
  std::vector<float> seen;
  s->onValueChanged = [&](float v) { seen.push_back(v); };
  // The track is 200 long for a range of 10, so x 216 is (216 - 116) / 200 * 10 = 5. The press
  // alone sets the value, before any drag.
  d.Press({216, 116});
  EXPECT_EQ(s->Value(), 5);
  // This is (256 - 116) / 200 * 10 = 7, the second entry in the list of seen values.
  d.MoveTo({256, 116});
  d.MoveTo({900, 116});  // past the end: the maximum
  d.Release({900, 116});
  EXPECT_EQ(s->Value(), 10);
  // Three entries exactly: the release at the place of the last move must not raise a fourth.
  EXPECT_EQ(seen, (std::vector<float>{5, 7, 10}));
  // Clamped to 0 and still reported, which makes the fourth entry. The silent call below rounds
  // 4.4 to 4 because of wholeNumbers and must leave the count at four.
  s->SetValue(-3);
  EXPECT_EQ(s->Value(), 0);
  s->SetValueWithoutNotify(4.4f);
  EXPECT_EQ(s->Value(), 4);
  EXPECT_EQ(seen.size(), 4u);
}

TEST(Toggle, ClicksFlipItUnlessItIsLocked) {
  test::PointerDriver d;
  auto* t = d.canvas.Root().Add<Toggle>("电脑玩家");
  t->SetRect(0, 0, 200, 36);
  int changes = 0;
  t->onValueChanged = [&](bool) { ++changes; };
  d.Click({10, 10});
  EXPECT_TRUE(t->IsOn());
  // The lock stops the pointer but not code: the second click leaves both the state and the count
  // alone, while SetIsOn further down still changes the toggle and raises the callback.
  t->isLocked = true;
  d.Click({10, 10});
  EXPECT_TRUE(t->IsOn());
  EXPECT_EQ(changes, 1);
  t->SetIsOn(false);  // the game may still set it
  EXPECT_FALSE(t->IsOn());
  EXPECT_EQ(changes, 2);
}

TEST(Button, DisabledButtonsIgnoreClicks) {
  test::PointerDriver d;
  auto* b = d.canvas.Root().Add<Button>("结束回合");
  b->SetRect(0, 0, 160, 48);
  int clicks = 0;
  b->AddListener([&] { ++clicks; });
  d.MoveTo({10, 10});
  EXPECT_EQ(b->CurrentState(), Button::State::Hover);
  d.Press({10, 10});
  EXPECT_EQ(b->CurrentState(), Button::State::Pressed);
  d.Release({10, 10});
  b->interactable = false;
  // Read with no frame in between, so the state has to follow interactable at once rather than at
  // the next update.
  EXPECT_EQ(b->CurrentState(), Button::State::Disabled);
  d.Click({10, 10});
  // The one click comes from the press and release before the button was disabled.
  EXPECT_EQ(clicks, 1);
}

TEST(Dropdown, ChoosingAnItemRaisesItAndReplacingItemsDoesNot) {
  test::PointerDriver d;
  auto* dd = d.canvas.Root().Add<Dropdown>();
  dd->SetRect(10, 10, 200, 40);
  std::vector<int> chosen;
  dd->onValueChanged = [&](int v) { chosen.push_back(v); };
  dd->SetOptions({{"凯撒", ""}, {"刘邦", ""}, {"成吉思汗", ""}});
  dd->SetValueWithoutNotify(2);
  dd->SetOptions({{"随机", ""}, {"曹操", ""}});  // index 2 is gone: back to 0, silently
  EXPECT_EQ(dd->Value(), 0);
  EXPECT_TRUE(chosen.empty());
  // The box covers y 10 to 50, so 30 is its middle. In the next click, 30 + 20 reaches its lower
  // edge, 40 more passes item 0 and the last 20 stops halfway down item 1, at y 110.
  d.Click({50, 30});
  ASSERT_TRUE(dd->IsOpen());
  // The list opens below: item 1 sits 40 units under item 0.
  d.Click({50, 30 + 20 + 40 + 20});
  EXPECT_FALSE(dd->IsOpen());
  EXPECT_EQ(dd->Value(), 1);
  EXPECT_EQ(chosen, (std::vector<int>{1}));
  // A click elsewhere closes an open list without a choice.
  d.Click({50, 30});
  ASSERT_TRUE(dd->IsOpen());
  d.Click({700, 500});
  EXPECT_FALSE(dd->IsOpen());
  EXPECT_EQ(chosen.size(), 1u);
  // Esc closes it too, without a choice.
  d.Click({50, 30});
  ASSERT_TRUE(dd->IsOpen());
  d.Key(SDLK_ESCAPE);
  EXPECT_FALSE(dd->IsOpen());
  EXPECT_EQ(chosen.size(), 1u);
  // The closed list has this one frame to leave the overlay; after it nothing may remain there.
  d.Frame();
  EXPECT_TRUE(d.canvas.Overlay().Children().empty());
}

TEST(TextInput, TypesChineseEditsByCharacterAndKeepsItsLimit) {
  test::PointerDriver d;
  auto* in = d.canvas.Root().Add<TextInput>();
  in->SetRect(0, 0, 300, 40);
  in->characterLimit = 6;
  std::string submitted;
  in->onSubmit = [&](const std::string& s) { submitted = s; };
  d.Click({10, 10});
  ASSERT_TRUE(in->IsFocused());
  d.Type("天下a");
  EXPECT_EQ(in->Text(), "天下a");
  // Puts the caret between 下 and a, so the backspace takes the character before it and leaves a
  // alone.
  d.Key(SDLK_LEFT);
  d.Key(SDLK_BACKSPACE);  // removes 下, not a byte of it
  EXPECT_EQ(in->Text(), "天a");
  // Two characters are there already, so four more fit: 三分归一 goes in at the caret, ahead of a, and
  // 统 is cut off.
  d.Type("三分\n归一统");  // the line break is dropped; six characters at most
  EXPECT_EQ(in->Text(), "天三分归一a");
  d.Key(SDLK_HOME);
  d.Key(SDLK_DELETE);
  EXPECT_EQ(in->Text(), "三分归一a");
  d.Key(SDLK_RETURN);
  EXPECT_EQ(submitted, "三分归一a");
  EXPECT_FALSE(in->IsFocused());
  d.Type("不进");  // no focus, no typing
  EXPECT_EQ(in->Text(), "三分归一a");
  // The first two bytes of a three-byte character: each comes back as U+FFFD, which is EF BF BD in
  // UTF-8.
  in->SetText("\xE4\xB8");  // broken bytes never reach the text
  EXPECT_EQ(in->Text(), "\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST(Label, LinkClicksNameTheLink) {
  test::PointerDriver d;
  auto* l = d.canvas.Root().Add<Label>("看<link=\"卡牌_火攻\">火攻</link>");
  l->SetRect(0, 0, 300, 40);
  l->fontSize = 24;
  std::string clicked;
  l->onLinkClick = [&](const std::string& id) { clicked = id; };
  d.Frame();
  d.Frame();
  d.Click({5, 15});  // on 看
  EXPECT_EQ(clicked, "");
  // At font size 24 the full-width character before the link is about 24 wide, so x 44 falls
  // inside the link while x 5 did not.
  d.Click({24 + 20, 15});  // on 火攻
  EXPECT_EQ(clicked, "卡牌_火攻");
}

// One panel holding every widget, drawn without pictures and with a generated item picture.
TEST(WidgetPanelRender, MatchesGolden) {
  test::PointerDriver d;
  auto& r = *d.gfx.renderer;
  // A checkerboard of four 16-pixel squares, so a flipped or badly turned picture shows up in the
  // comparison.
  r.AddTexture("test/flag", test::MakeTexture(r, 32, 32, [](int x, int y) -> uint32_t {
                 return (x < 16) == (y < 16) ? 0xC8302AFF : 0xE8C547FF;
               }));
  d.canvas.SetScreenSize(800, 600);
  auto* panel = d.canvas.Root().Add<Image>();
  panel->color = {0.13f, 0.11f, 0.10f, 0.94f};
  panel->SetRect(40, 30, 720, 540);
  auto* column = panel->Add<VerticalLayoutGroup>();
  column->Stretch(24, 20, 24, 20);
  column->spacing = 14;
  column->controlChildWidth = true;
  auto* title = column->Add<Label>("<b>对局设置</b> <size=60%><color=#C8B48C>每个控件各一</color></size>");
  title->sizeDelta = {0, 40};
  title->fontSize = 30;
  auto* row = column->Add<HorizontalLayoutGroup>();
  row->sizeDelta = {0, 48};
  row->spacing = 12;
  row->Add<Button>("开始游戏")->sizeDelta = {160, 48};
  auto* off = row->Add<Button>("商店");
  off->sizeDelta = {120, 48};
  off->interactable = false;
  auto* slider = column->Add<Slider>();
  slider->sizeDelta = {0, 32};
  slider->SetValueWithoutNotify(0.35f);
  auto* toggles = column->Add<HorizontalLayoutGroup>();
  toggles->sizeDelta = {0, 36};
  toggles->Add<Toggle>("电脑玩家", true)->sizeDelta = {220, 36};
  auto* locked = toggles->Add<Toggle>("已锁定");
  locked->isLocked = true;
  locked->sizeDelta = {220, 36};
  auto* dd = column->Add<Dropdown>();
  dd->sizeDelta = {0, 40};
  dd->SetOptions({{"大汉帝国", "test/flag"}, {"罗马帝国", ""}});
  auto* input = column->Add<TextInput>();
  input->sizeDelta = {0, 40};
  input->placeholder = "输入地图名称";
  auto* filled = column->Add<TextInput>();
  filled->sizeDelta = {0, 40};
  filled->SetText("天下大势");
  auto* bars = column->Add<HorizontalLayoutGroup>();
  bars->sizeDelta = {0, 60};
  bars->spacing = 20;
  auto* hp = bars->Add<Image>();
  hp->color = {0.75f, 0.2f, 0.18f, 1};
  hp->filled = true;
  hp->fillAmount = 0.6f;
  hp->sizeDelta = {240, 24};
  auto* ring = bars->Add<Image>();
  ring->color = {0.86f, 0.7f, 0.38f, 1};
  ring->filled = true;
  ring->fillMethod = platform::FillMethod::Radial360;
  // 0.7 of a full turn is 252 degrees, which leaves a visible gap.
  ring->fillAmount = 0.7f;
  ring->sizeDelta = {60, 60};
  auto* grid = column->Add<GridLayoutGroup>();
  grid->sizeDelta = {0, 70};
  grid->cellSize = {60, 30};
  grid->spacing = {8, 8};
  // Twelve cells of 60 with gaps of 8 would need 808, more than the 720 of the panel, so the grid
  // has to wrap. Two rows take 30 + 8 + 30 = 68 of its 70.
  for (int i = 0; i < 12; ++i) {
    auto* cell = grid->Add<Image>();
    cell->color = {0.2f + 0.05f * i, 0.3f, 0.5f - 0.03f * i, 1};
  }
  auto* turned = panel->Add<Image>("test/flag");
  // Both anchors sit on the panel's (1, 1) corner and the pivot is the picture's centre, so the
  // offset of -60 places that centre 60 in from both edges.
  turned->SetAnchors({1, 1}, {1, 1}, {0.5f, 0.5f});
  turned->anchoredPosition = {-60, -60};
  turned->sizeDelta = {48, 48};
  turned->rotation = 30;
  turned->alpha = 0.8f;
  d.Frame();
  d.Frame();
  r.Clear({0.05f, 0.06f, 0.08f, 1});
  d.canvas.Draw(r, *d.gfx.text);
  test::ExpectMatchesGolden(r, "widget_panel");
}

}  // namespace
}  // namespace tx::ui
