// The window's command line: unknown options and numbers out of range are refused before any
// window opens, with exit code 2, as the headless runners do.
#include <gtest/gtest.h>

#include "client/app_entry.h"

namespace tx::client {
namespace {

TEST(WindowCommandLine, UnknownOptionsAndBadNumbersAreRefused) {
  const std::vector<std::string> cases[] = {
      {"--bogus"},
      {"--map", "1", "--frobnicate"},
      {"extra"},
      {"--frames", "99999999999"},
      {"--frames", "0"},
      {"--frames", "3x"},
      {"--map", "4294967296"},
      {"--map", ""},
      {"--map"},
      {"--screenshot"},
  };
  for (const auto& args : cases) EXPECT_EQ(RunApp(args), 2) << args.front();
}

}  // namespace
}  // namespace tx::client
