// The board's standing rules, checked between turns by the soak runs and the tests: every unit
// stands on its own cell and in its owner's list with health in bounds; every territory of a
// city carries the city's owner and belongs to it; a neutral cell belongs to no city; no dead
// unit is left on a cell once the frame is over; what the computer players' searches keep of the
// board matches the board.
#pragma once
#include <string>
#include <vector>

namespace tx {

class Match;

class BoardInvariants {
 public:
  // Every broken rule of the match as one readable line; empty when the board is sound.
  static std::vector<std::string> Check(Match& match);
};

}  // namespace tx
