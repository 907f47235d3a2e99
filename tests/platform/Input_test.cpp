/*
 * Feeds hand-made SDL events to Input and reads back the state a frame would see. Presses,
 * releases and the wheel last until BeginFrame, while held keys and buttons carry over from frame
 * to frame. Mouse, touch and typed text are covered, with pointer positions scaled to pixels.
 */
#include "platform/Input.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace tx::platform {
namespace {

SDL_Event Key(Uint32 type, SDL_Keycode k, Uint16 mod = 0, int repeat = 0) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = k;
  e.key.keysym.mod = mod;
  e.key.repeat = Uint8(repeat);
  return e;
}

// A quick Ctrl+Z: the Ctrl is down and up again before the frame looks at the keys.
TEST(Input, AKeyRemembersTheModifiersHeldWhenItWentDown) {
  Input in;
  in.HandleEvent(Key(SDL_KEYDOWN, SDLK_LCTRL, KMOD_LCTRL));
  in.HandleEvent(Key(SDL_KEYDOWN, SDLK_z, KMOD_LCTRL));
  in.HandleEvent(Key(SDL_KEYUP, SDLK_z, KMOD_LCTRL));
  in.HandleEvent(Key(SDL_KEYUP, SDLK_LCTRL, 0));
  EXPECT_TRUE(in.KeyDown(SDLK_z));
  EXPECT_EQ(in.Modifiers(), 0);
  // Ctrl is already up, so the current modifiers are 0. The answer comes from what was stored when
  // Z went down.
  EXPECT_TRUE(in.ModifiersAtKeyDown(SDLK_z) & KMOD_CTRL);
  // A key that was not pressed has no modifiers stored.
  EXPECT_EQ(in.ModifiersAtKeyDown(SDLK_y), 0);
  in.BeginFrame();
  EXPECT_EQ(in.ModifiersAtKeyDown(SDLK_z), 0);
}

TEST(Input, KeysAndButtonsAreDownHeldAndUpForOneFrame) {
  Input in;
  in.HandleEvent(Key(SDL_KEYDOWN, SDLK_f));
  EXPECT_TRUE(in.KeyDown(SDLK_f));
  EXPECT_TRUE(in.KeyHeld(SDLK_f));
  in.BeginFrame();
  in.HandleEvent(Key(SDL_KEYDOWN, SDLK_f, 0, 1));  // the key repeating is no new press
  EXPECT_FALSE(in.KeyDown(SDLK_f));
  EXPECT_TRUE(in.KeyHeld(SDLK_f));
  in.HandleEvent(Key(SDL_KEYUP, SDLK_f));
  EXPECT_TRUE(in.KeyUp(SDLK_f));
  EXPECT_FALSE(in.KeyHeld(SDLK_f));
  in.HandleEvent(Key(SDL_KEYDOWN, SDLK_RETURN, KMOD_LALT));
  EXPECT_TRUE(in.AltHeld());

  SDL_Event b{};
  b.type = SDL_MOUSEBUTTONDOWN;
  b.button.button = SDL_BUTTON_LEFT;
  b.button.x = 100;
  b.button.y = 50;
  in.BeginFrame();
  // The position is scaled on the way in: (100, 50) times 2 is (200, 100).
  in.HandleEvent(b, {2, 2});  // a high-density screen: two pixels per point
  EXPECT_TRUE(in.ButtonDown(PointerButton::Left));
  EXPECT_EQ(in.PointerPosition(), (Vec2{200, 100}));
  SDL_Event w{};
  w.type = SDL_MOUSEWHEEL;
  w.wheel.preciseY = 1;
  // SDL reports a flipped wheel with its sign turned round, so 1 must come out as -1.
  w.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
  in.HandleEvent(w);
  EXPECT_FLOAT_EQ(in.Wheel(), -1);
  in.BeginFrame();
  EXPECT_TRUE(in.ButtonHeld(PointerButton::Left));
  EXPECT_FALSE(in.ButtonDown(PointerButton::Left));
  EXPECT_FLOAT_EQ(in.Wheel(), 0);
}

TEST(Input, TheFirstTouchIsThePointerAndMouseCopiesOfTouchesAreIgnored) {
  Input in;
  SDL_Event f{};
  f.type = SDL_FINGERDOWN;
  f.tfinger.fingerId = 7;
  f.tfinger.x = 0.5f;
  f.tfinger.y = 0.25f;
  // Finger positions are fractions of the window: 0.5 × 1000 = 500 and 0.25 × 800 = 200.
  in.HandleEvent(f, {1, 1}, {1000, 800});
  EXPECT_TRUE(in.ButtonDown(PointerButton::Left));
  EXPECT_EQ(in.PointerPosition(), (Vec2{500, 200}));
  SDL_Event second = f;
  second.tfinger.fingerId = 8;
  second.tfinger.x = 0.9f;
  in.HandleEvent(second, {1, 1}, {1000, 800});
  EXPECT_EQ(in.TouchCount(), 2);
  EXPECT_EQ(in.PointerPosition(), (Vec2{500, 200}));  // the second finger does not move it
  SDL_Event copy{};
  copy.type = SDL_MOUSEMOTION;
  // SDL marks mouse events it makes from touches with this id; taking them would move the pointer
  // a second time.
  copy.motion.which = SDL_TOUCH_MOUSEID;
  copy.motion.x = 3;
  in.HandleEvent(copy);
  EXPECT_EQ(in.PointerPosition(), (Vec2{500, 200}));
  SDL_Event up = f;
  up.type = SDL_FINGERUP;
  in.BeginFrame();
  in.HandleEvent(up, {1, 1}, {1000, 800});
  // Lifting the first finger releases the button although the second still touches.
  EXPECT_TRUE(in.ButtonUp(PointerButton::Left));
  EXPECT_EQ(in.TouchCount(), 1);

  SDL_Event t{};
  t.type = SDL_TEXTEDITING;
  SDL_strlcpy(t.edit.text, "tian", sizeof t.edit.text);
  in.HandleEvent(t);
  EXPECT_EQ(in.Composition(), "tian");
  t.type = SDL_TEXTINPUT;
  SDL_strlcpy(t.text.text, "天", sizeof t.text.text);
  in.HandleEvent(t);
  EXPECT_EQ(in.TextTyped(), "天");
  // Committed text ends the composition, so the half-typed word does not stay on show beside it.
  EXPECT_EQ(in.Composition(), "");
}

}  // namespace
}  // namespace tx::platform
