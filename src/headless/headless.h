// The command-line match runner (--headless) and scenario runner (--scenario).
#pragma once
#include <string>
#include <vector>

namespace tx::headless {

// Both return the process exit code: 0 when the match or scenario ran, 2 for bad arguments or
// a malformed scenario file.
int RunHeadlessMatch(const std::vector<std::string>& args);
int RunScenario(const std::vector<std::string>& args);

}  // namespace tx::headless
