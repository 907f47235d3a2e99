// The tianxia binary: the game window by default, or a headless match or scenario.
#include <cstdio>
#include <string>
#include <vector>

#include "client/app_entry.h"
#include "core/files.h"
#include "headless/headless.h"

namespace {

// One format string holds the whole text and its single %s takes TIANXIA_VERSION, so a literal
// percent sign added here must be written %%.
void PrintHelp() {
  std::printf(
      "天下 Tianxia %s\n"
      "usage:\n"
      "  tianxia [--map ID] [--software] open the game window (--software: no GPU renderer)\n"
      "  tianxia --editor                open the map editor\n"
      "  tianxia --match [--map ID] [--players human,human,ai] [--victory N] [--seed N]\n"
      "                  [--max-rounds N]  play a match in the window\n"
      "  tianxia --headless [--map ID] [--players ai,ai:2,human] [--victory N] [--seed N]\n"
      "                     [--max-rounds N] [--start-round N]\n"
      "                                  play a whole match without a window\n"
      "  tianxia --scenario FILE.json [--seed N]\n"
      "                                  run a scripted scenario and print its log\n"
      "  tianxia --screenshot FILE --frames N\n"
      "                                  open the window, save a screenshot after N frames, quit\n"
      "  tianxia --version | --help\n",
      TIANXIA_VERSION);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (argc > 0) tx::Files::SetExecutablePath(argv[0]);
  // Both flags are looked for in the whole list before any mode starts, so "--headless --help"
  // prints the help and plays nothing.
  for (const auto& a : args) {
    if (a == "--version") {
      std::printf("tianxia %s\n", TIANXIA_VERSION);
      return 0;
    }
    if (a == "--help" || a == "-h") {
      PrintHelp();
      return 0;
    }
  }
  // The first of these two flags in the list decides; the runner gets the full list, its own flag
  // included, and its result becomes the exit code.
  for (const auto& a : args) {
    if (a == "--headless") return tx::headless::RunHeadlessMatch(args);
    if (a == "--scenario") return tx::headless::RunScenario(args);
  }
  // The other modes in the help, such as --editor and --match, have no branch here and go to
  // RunApp.
  return tx::client::RunApp(args);
}
