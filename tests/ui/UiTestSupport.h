// A canvas with a pointer to drive: move, press, release, one frame at a time.
#pragma once
#include <SDL.h>

#include "platform/Input.h"
#include "platform/RenderTestSupport.h"
#include "ui/Canvas.h"

namespace tx::test {

struct PointerDriver {
  RenderFixture gfx{800, 600};
  platform::Input input;
  ui::Canvas canvas;
  PointerDriver() { canvas.SetScreenSize(800, 600); }
  // The canvas updates before BeginFrame moves the input on, so whatever was simulated ahead of
  // this call is what the update reads.
  void Frame(float dt = 1.0f / 60) {
    canvas.Update(input, *gfx.text, dt);
    input.BeginFrame();
  }
  void MoveTo(Vec2 p) {
    input.SimulatePointer(p);
    Frame();
  }
  void Press(Vec2 p) {
    input.SimulatePointer(p);
    input.SimulateButton(platform::PointerButton::Left, true);
    Frame();
  }
  void Release(Vec2 p) {
    input.SimulatePointer(p);
    input.SimulateButton(platform::PointerButton::Left, false);
    Frame();
  }
  // Press and Release run a frame apiece, so the canvas meets the two in separate updates.
  void Click(Vec2 p) {
    Press(p);
    Release(p);
  }
  void Key(int key) {
    input.SimulateKey(key, true);
    Frame();
    // Simulated after the frame, so the canvas first meets the key's release in the next Frame
    // call.
    input.SimulateKey(key, false);
  }
  void Type(const std::string& s) {
    input.SimulateText(s);
    Frame();
  }
};

}  // namespace tx::test
