/*
 * Formats the version that SDL itself reports at run time, not the headers' version.
 */
#include "platform/platform_info.h"

#include <SDL.h>

namespace tx::platform {

std::string SdlVersionString() {
  SDL_version v;
  SDL_GetVersion(&v);
  return "SDL " + std::to_string(v.major) + "." + std::to_string(v.minor) + "." +
         std::to_string(v.patch);
}

}  // namespace tx::platform
