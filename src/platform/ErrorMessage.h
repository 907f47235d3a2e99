// A message the person can read when the game cannot start: a message box on the desktop, and
// the same text on the error stream (where there is no desktop, only there).
#pragma once
#include <string>

namespace tx::platform {

void ShowErrorMessage(const std::string& title, const std::string& text);

}  // namespace tx::platform
