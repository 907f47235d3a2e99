#include "client/app_entry.h"

#include <cstdio>

namespace tx::client {

int RunApp(const std::vector<std::string>& args) {
  (void)args;
  std::printf("tianxia: the game window is not built yet\n");
  return 0;
}

}  // namespace tx::client
