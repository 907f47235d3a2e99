// Neighbourhoods of a square cell in the fixed orders the rules rely on, and the sprite facing
// of a step. Cells returned are built with z = 0 unless stated.
#pragma once
#include <vector>

#include "core/types.h"

namespace tx {

class SquareGridMethod {
 public:
  struct Neighbor {
    V3Int position;
    int direction = 0;
    Neighbor() = default;
    Neighbor(V3Int p, int d) : position(p), direction(d) {}
    bool operator==(const Neighbor&) const = default;
  };

  // +x, −y, −x, +y; then the position itself (its own z) when includeSelf.
  static std::vector<V3Int> GetSquareNeighbors(V3Int position, bool includeSelf);
  // The same four with directions 0 (+x), 1 (−y), 2 (−x), 3 (+y).
  static std::vector<Neighbor> GetSquareNeighborsWithDirection(V3Int position);
  // The eight surrounding cells clockwise on screen from +x; then the position when includeSelf.
  static std::vector<V3Int> GetSquareNeighborsWithDiagonals(V3Int position, bool includeSelf);
  static std::vector<Neighbor> GetSquareNeighborsWithDiagonalsWithDirection(V3Int position);
  // Every cell within Manhattan distance radius (dx outer, dy inner).
  static std::vector<V3Int> GetSquareFilledNeighbors(int radius, V3Int position, bool includeCenter);
  // Every cell of the (2·radius+1)² square (dx outer, dy inner).
  static std::vector<V3Int> GetSquareFilledNeighborsWithDiagonals(int radius, V3Int position,
                                                                  bool includeCenter);
  // The cells at Manhattan distance exactly radius.
  static std::vector<V3Int> GetSquareRingNeighbors(int radius, V3Int position);
  // The cells at Chebyshev distance exactly radius.
  static std::vector<V3Int> GetSquareRingNeighborsWithDiagonals(int radius, V3Int position);
  // −1: the unit faces left (a step along +y or −x); 1 otherwise.
  static int GetDirection(V3Int currentPos, V3Int targetPos);

  static int ManhattanDistance(V3Int a, V3Int b);
  static int ChebyshevDistance(V3Int a, V3Int b);
};

}  // namespace tx
