// The command-line match runner (--headless) and scenario runner (--scenario), and the match
// options they share with the game window's --match.
#pragma once
#include <string>
#include <vector>

#include "game/match/Match.h"

namespace tx::headless {

// A match given on the command line: its seats, map, winning influence, seed and rounds.
struct MatchOptions {
  struct Seat {
    bool ai;
    long long leader;  // −1: random
  };
  std::vector<Seat> seats;
  bool hasMap = false;
  long long mapId = 0;
  std::string mapArg;
  bool hasSeed = false;
  long long seed = 0;
  long long victory = 130;
  long long maxRounds = 100;
  long long startRound = 1;
  bool checkInvariants = false;
};

// Both return the process exit code: 0 when the match or scenario ran, 2 for bad arguments or
// a malformed scenario file.
int RunHeadlessMatch(const std::vector<std::string>& args);
int RunScenario(const std::vector<std::string>& args);

// Reads --map, --players, --victory, --seed, --max-rounds, --start-round and --check-invariants
// (--headless and --match themselves are skipped). Returns 0, or 2 after printing why an
// argument is bad.
int ParseMatchOptions(const std::vector<std::string>& args, MatchOptions& out);
// Seeds the random numbers, loads the data files and writes the match into GameManager as the
// configuration screen would. Returns 0; 2 with `why` for a choice that cannot be played (an
// unknown map or leader); 1 when the data cannot be read.
int ConfigureMatch(const MatchOptions& options, std::string& why);
// The match's options for the configured match: its first and last round, and whether computer
// players go on without a person (build it with Match(*GameManager::Instance(), these)).
Match::Options MatchOptionsOf(const MatchOptions& options);

}  // namespace tx::headless
