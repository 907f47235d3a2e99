#include "platform/ErrorMessage.h"

#include <SDL.h>

#include <cstdio>

namespace tx::platform {

void ShowErrorMessage(const std::string& title, const std::string& text) {
  std::fprintf(stderr, "tianxia: %s\n%s\n", title.c_str(), text.c_str());
  std::fflush(stderr);
  // Without a display (or with a video driver that has no message boxes) this fails at once;
  // the error stream has the message then.
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
}

}  // namespace tx::platform
