/*
 * Turns SDL events into the input state of one frame: what is held, and what went down or up since
 * the frame began. BeginFrame has to run before the frame's events are handled, or their edges
 * would be wiped. Mouse buttons and the first finger both go through SimulateButton, so touch and
 * mouse look alike to readers.
 */
#include "platform/Input.h"

#include <SDL.h>

#include <algorithm>

namespace tx::platform {

// Clears only what belongs to one frame; held keys and buttons, touches, modifiers and the pointer
// position carry over.
void Input::BeginFrame() {
  keysDown_.clear();
  keysUp_.clear();
  downModifiers_.clear();
  for (int i = 0; i < 3; ++i) buttonsDown_[i] = buttonsUp_[i] = false;
  lastPointer_ = pointer_;
  wheel_ = 0;
  text_.clear();
}

bool Input::AltHeld() const {
  return KeyHeld(SDLK_LALT) || KeyHeld(SDLK_RALT) || (modifiers_ & KMOD_ALT) != 0;
}

// An edge is recorded only when the held state changes. A press and release within one frame leave
// both edges set, so a quick click is not lost.
void Input::SimulateButton(PointerButton b, bool down) {
  int i = int(b);
  if (down && !buttonsHeld_[i]) buttonsDown_[i] = true;
  if (!down && buttonsHeld_[i]) buttonsUp_[i] = true;
  buttonsHeld_[i] = down;
}

void Input::SimulateKey(int key, bool down) {
  if (down) {
    if (!keysHeld_.count(key)) keysDown_.insert(key);
    keysHeld_.insert(key);
  } else if (keysHeld_.erase(key)) {
    keysUp_.insert(key);
  }
}

void Input::HandleEvent(const SDL_Event& e, Vec2 scale, Vec2 output) {
  auto buttonIndex = [](Uint8 b) {
    return b == SDL_BUTTON_LEFT ? 0 : b == SDL_BUTTON_RIGHT ? 1 : b == SDL_BUTTON_MIDDLE ? 2 : -1;
  };
  switch (e.type) {
    case SDL_QUIT:
      quit_ = true;
      break;
    case SDL_KEYDOWN:
      modifiers_ = e.key.keysym.mod;
      // Auto-repeat is skipped, so it neither adds an edge nor replaces the modifiers stored with
      // the real press.
      if (!e.key.repeat) {
        SimulateKey(e.key.keysym.sym, true);
        downModifiers_[e.key.keysym.sym] = e.key.keysym.mod;
      }
      break;
    case SDL_KEYUP:
      modifiers_ = e.key.keysym.mod;
      SimulateKey(e.key.keysym.sym, false);
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;  // touches arrive as finger events
      pointer_ = {float(e.motion.x) * scale.x, float(e.motion.y) * scale.y};
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) break;
      int i = buttonIndex(e.button.button);
      pointer_ = {float(e.button.x) * scale.x, float(e.button.y) * scale.y};
      if (i >= 0) SimulateButton(PointerButton(i), e.type == SDL_MOUSEBUTTONDOWN);
      break;
    }
    case SDL_MOUSEWHEEL:
      // Adds up all wheel events of the frame; a flipped direction is negated so that the sign
      // means the same on every system.
      wheel_ += e.wheel.preciseY * (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Finger positions are fractions of the window, unlike mouse positions: 0.5 across a
      // 1920-pixel output is 960.
      Vec2 p{e.tfinger.x * output.x, e.tfinger.y * output.y};
      auto it = std::find_if(touches_.begin(), touches_.end(),
                             [&](const Touch& t) { return t.id == (long long)e.tfinger.fingerId; });
      // The front of the list is the finger down longest; the others are tracked but do not move
      // the pointer.
      bool first = !touches_.empty() && it == touches_.begin();
      if (e.type == SDL_FINGERDOWN) {
        // Tested before the finger is added below. Setting both positions keeps the jump to the
        // finger from counting as pointer movement.
        if (touches_.empty()) {
          // The first touch acts as the pointer's main button.
          pointer_ = lastPointer_ = p;
          SimulateButton(PointerButton::Left, true);
        }
        if (it == touches_.end()) touches_.push_back({(long long)e.tfinger.fingerId, p});
      } else if (e.type == SDL_FINGERMOTION) {
        if (it != touches_.end()) it->position = p;
        if (first) pointer_ = p;
      } else {
        if (first) {
          pointer_ = p;
          SimulateButton(PointerButton::Left, false);
        }
        if (it != touches_.end()) touches_.erase(it);
      }
      break;
    }
    case SDL_TEXTINPUT:
      text_ += e.text.text;
      // Committed text replaces the composition, which otherwise lasts across frames.
      composition_.clear();
      break;
    case SDL_TEXTEDITING:
      composition_ = e.edit.text;
      break;
    default:
      break;
  }
}

}  // namespace tx::platform
