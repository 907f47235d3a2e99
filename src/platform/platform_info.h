// Facts about the SDL platform layer in use.
#pragma once
#include <string>

namespace tx::platform {

// "SDL x.y.z" of the linked library.
std::string SdlVersionString();

}  // namespace tx::platform
