// What the player did this frame: keys and pointer buttons going down, held and coming up, the
// pointer position (in output pixels) and movement, the wheel, touches (the first one also drives
// the pointer), typed text and the text being composed by an input method.
#pragma once
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/types.h"

union SDL_Event;

namespace tx::platform {

enum class PointerButton { Left = 0, Right = 1, Middle = 2 };

struct Touch {
  long long id = 0;
  Vec2 position;
};

class Input {
 public:
  // Forgets what happened last frame; held keys and buttons stay held.
  void BeginFrame();
  // `pixelScale` turns window points into output pixels (HiDPI).
  void HandleEvent(const SDL_Event& event, Vec2 pixelScale = {1, 1}, Vec2 outputSize = {0, 0});

  bool KeyDown(int keycode) const { return keysDown_.count(keycode) > 0; }
  // The key's press this frame, for one reader only: whoever takes it first answers it (the
  // top-most pop-up closes on Escape, not every pop-up under it too).
  bool TakeKeyDown(int keycode) { return keysDown_.erase(keycode) > 0; }
  bool KeyHeld(int keycode) const { return keysHeld_.count(keycode) > 0; }
  bool KeyUp(int keycode) const { return keysUp_.count(keycode) > 0; }
  bool AltHeld() const;
  // The modifier keys (SDL's KMOD_ bits) held at the last key event.
  int Modifiers() const { return modifiers_; }
  // The modifier keys held when the key went down this frame (a quick Ctrl+Z may have come and
  // gone within one frame, so the last event's modifiers no longer show the Ctrl); 0 when the
  // key did not go down.
  int ModifiersAtKeyDown(int keycode) const {
    auto it = downModifiers_.find(keycode);
    return it == downModifiers_.end() ? 0 : it->second;
  }

  bool ButtonDown(PointerButton b) const { return buttonsDown_[int(b)]; }
  bool ButtonHeld(PointerButton b) const { return buttonsHeld_[int(b)]; }
  bool ButtonUp(PointerButton b) const { return buttonsUp_[int(b)]; }

  Vec2 PointerPosition() const { return pointer_; }
  Vec2 PointerDelta() const { return pointer_ - lastPointer_; }
  // Wheel steps this frame, positive away from the player.
  float Wheel() const { return wheel_; }

  const std::vector<Touch>& Touches() const { return touches_; }
  int TouchCount() const { return int(touches_.size()); }

  // Text typed this frame (UTF-8), and the input method's text still being composed.
  const std::string& TextTyped() const { return text_; }
  const std::string& Composition() const { return composition_; }

  // Whether this frame still takes the event. A button changes at most once a frame: a release
  // that follows its press within one slow frame waits for the next frame, and so does a press
  // after a release, so every click has a frame with the button down and two quick clicks stay
  // two clicks.
  bool Takes(const SDL_Event& event) const;

  // Every press and release of each button, wheel step, key press and release and character
  // typed since the start (the end-to-end harness waits on them to know its input was seen).
  struct Counts {
    long long buttonDowns[3] = {}, buttonUps[3] = {};
    long long wheelSteps = 0, keyDowns = 0, keyUps = 0, characters = 0;
  };
  const Counts& EventCounts() const { return counts_; }

  bool QuitRequested() const { return quit_; }
  void RequestQuit() { quit_ = true; }
  void CancelQuit() { quit_ = false; }

  // Tests and tools drive the input directly.
  void SimulatePointer(Vec2 position) { pointer_ = position; }
  void SimulateButton(PointerButton b, bool down);
  void SimulateKey(int keycode, bool down);
  void SimulateWheel(float steps) { wheel_ += steps; }
  void SimulateText(const std::string& text) { text_ += text; }

 private:
  std::unordered_set<int> keysDown_, keysHeld_, keysUp_;
  std::unordered_map<int, int> downModifiers_;
  bool buttonsDown_[3] = {}, buttonsHeld_[3] = {}, buttonsUp_[3] = {};
  Vec2 pointer_, lastPointer_;
  float wheel_ = 0;
  std::vector<Touch> touches_;
  std::string text_, composition_;
  bool quit_ = false;
  int modifiers_ = 0;
  Counts counts_;
};

}  // namespace tx::platform
