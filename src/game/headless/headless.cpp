/*
 * Both entry points ignore their arguments, print a notice to stderr and return 2 without starting
 * a match or scenario.
 */
#include "game/headless/headless.h"

#include <cstdio>

namespace tx::headless {

int RunHeadlessMatch(const std::vector<std::string>& args) {
  (void)args;
  std::fprintf(stderr, "tianxia: --headless is not yet available\n");
  return 2;
}

int RunScenario(const std::vector<std::string>& args) {
  (void)args;
  std::fprintf(stderr, "tianxia: --scenario is not yet available\n");
  return 2;
}

}  // namespace tx::headless
