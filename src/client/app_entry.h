// Opens the game window and runs the frame loop until the player quits.
#pragma once
#include <string>
#include <vector>

namespace tx::client {

// Returns the process exit code.
int RunApp(const std::vector<std::string>& args);

}  // namespace tx::client
